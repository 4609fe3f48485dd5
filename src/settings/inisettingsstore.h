#pragma once

#include "settings/inidocument.h"
#include "settings/settingsstore.h"

// The store of the program: a small INI file, by default
// "<generic configuration folder>/kestrom/HRM.ini", where each key is a
// "[key/path]" group of "name=value" lines (IniDocument). Names and group paths
// match without regard to case.
//
// The file is only ever read when it is a regular file: a device, FIFO or
// socket at its path (or behind a link there) is refused and left alone, for
// reading and writing alike. Saving rewrites only the values written, and keeps
// every other byte of the file. A file that is no INI text (UTF-16, binary)
// reads as holding no key; the first save copies it to "HRM.ini.bak" next to it
// before a fresh file takes its place, and names that copy in backupPath(). A
// file larger than MaxFileSize is no preferences file as it stands either: the
// program's own group is read from its first ReadLimit bytes (so its values are
// used), open() gives a notice(), and the first save keeps the file as
// "HRM.ini.bak" and writes the group alone. A file that exists but cannot be
// read is not replaced.
//
// close() writes the whole file into a temporary file made new beside it, which
// replaces the old one only once it has been written completely, so a full disk
// or a folder that is read-only leaves the old file as it was. The backup copy
// is written the same way and replaces a link at its name instead of writing
// through it. When the file itself is a symbolic link, the file it leads to is
// written (and the link kept) only when both are the user's own and that file
// is a regular file; else nothing is written (StoreProblem::Kind::LinkRefused).
// The folder is created when it is missing.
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
    // How much of a larger file is looked through for the program's values.
    static constexpr qint64 ReadLimit = qint64(16) << 20;

    bool open(const QString &keyPath, OpenMode mode) override;
    std::optional<QString> readText(const QString &name) const override;
    bool writeText(const QString &name, const QString &value) override;
    bool close() override;
    void discard() override;
    StoreProblem problem() const override { return m_problem; }
    StoreProblem notice() const override { return m_notice; }
    QString backupPath() const override { return m_backupPath; }

private:
    bool keepUnreadableFile();
    // Where close() writes the file: the path, or the file a link there leads to; nothing (and
    // the problem set) when it must not be written.
    std::optional<QString> writeTarget();

    QString m_filePath;
    IniDocument m_document;
    QString m_keyPath;
    bool m_open = false;
    bool m_writable = false;
    bool m_changed = false;
    bool m_unreadable = false; // the file exists but is no INI text, or too large: kept aside before it is replaced
    StoreProblem m_problem;
    StoreProblem m_notice;
    QString m_backupPath;
};

} // namespace zorvan
