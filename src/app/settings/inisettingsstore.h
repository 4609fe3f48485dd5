#pragma once

#include "app/settings/settingsstore.h"
#include "app/settings/settingsvalues.h"

// The store of the program: a small INI file, by default
// "<generic configuration folder>/kestrom/HRM.ini", where each key is a
// "[key/path]" group of "name=value" lines in UTF-8. Names and group paths
// match without regard to case. Backslashes and line breaks in values are
// written as \\, \n and \r, so every text survives a round trip.
//
// close() writes the whole file through QSaveFile: the new file replaces the
// old one only once it has been written completely, so a failing disk or a
// folder that is read-only leaves the old file as it was. Groups other than
// the key that was opened are kept.
namespace zorvan {

class IniSettingsStore : public SettingsStore
{
public:
    explicit IniSettingsStore(QString filePath = defaultFilePath());

    // Empty when the system names no configuration folder; such a store opens nothing.
    static QString defaultFilePath();
    const QString &filePath() const { return m_filePath; }

    bool open(const QString &keyPath, OpenMode mode) override;
    std::optional<QString> readText(const QString &name) const override;
    bool writeText(const QString &name, const QString &value) override;
    bool close() override;
    void discard() override;
    QString errorString() const override { return m_error; }

    // The file text of `keys`, and back.
    static QByteArray serialize(const SettingsKeys &keys);
    static SettingsKeys parse(const QByteArray &text);

private:
    QString m_filePath;
    SettingsKeys m_keys;
    QString m_keyPath;
    bool m_open = false;
    bool m_writable = false;
    QString m_error;
};

} // namespace zorvan
