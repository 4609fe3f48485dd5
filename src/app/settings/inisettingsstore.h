#pragma once

#include "app/settings/inidocument.h"
#include "app/settings/settingsstore.h"

// The store of the program: a small INI file, by default
// "<generic configuration folder>/kestrom/HRM.ini", where each key is a
// "[key/path]" group of "name=value" lines (IniDocument). Names and group paths
// match without regard to case.
//
// The file is only ever read when it is a regular file: a device, FIFO or
// socket at its path (or behind a link there) is refused and left alone, for
// reading and writing alike. Saving rewrites only the values written, and keeps
// every other byte of the file. A file that is no INI text (UTF-16, binary, or
// too large to be one) reads as holding no key; the first save copies it to
// "HRM.ini.bak" next to it before a fresh file takes its place, and names that
// copy in backupPath(). A file that exists but cannot be read is not replaced.
//
// close() writes the whole file through QSaveFile: the new file replaces the
// old one only once it has been written completely, so a full disk or a folder
// that is read-only leaves the old file as it was. The folder is created when
// it is missing.
namespace zorvan {

class IniSettingsStore : public SettingsStore
{
public:
    explicit IniSettingsStore(QString filePath = defaultFilePath());

    // Empty when the system names no configuration folder; such a store opens nothing.
    static QString defaultFilePath();
    const QString &filePath() const { return m_filePath; }

    // Larger files are no preferences of this program.
    static constexpr qint64 MaxFileSize = 1 << 20;

    bool open(const QString &keyPath, OpenMode mode) override;
    std::optional<QString> readText(const QString &name) const override;
    bool writeText(const QString &name, const QString &value) override;
    bool close() override;
    void discard() override;
    StoreProblem problem() const override { return m_problem; }
    QString backupPath() const override { return m_backupPath; }

private:
    bool keepUnreadableFile();

    QString m_filePath;
    IniDocument m_document;
    QString m_keyPath;
    bool m_open = false;
    bool m_writable = false;
    bool m_changed = false;
    bool m_unreadable = false; // the file exists but is no INI text: to be kept aside before it is replaced
    StoreProblem m_problem;
    QString m_backupPath;
};

} // namespace zorvan
