/*
 * Holds one key of an INI file in memory between open() and close(). open() reads the file into
 * m_document, readText() and writeText() work on that document alone, and close() puts its bytes
 * back on disk only when the session was writable and something changed. m_open guards reading,
 * writing and closing, so a caller must open again after close() or discard().
 */
#include "app/settings/inisettingsstore.h"

#include "format/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

namespace zorvan {

IniSettingsStore::IniSettingsStore(QString filePath)
    : m_filePath(std::move(filePath))
{
}

QString IniSettingsStore::defaultFilePath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Without a configuration folder there is no store, rather than a file
    // below the file system's root.
    if (config.isEmpty())
        return {};
    return config + QStringLiteral("/kestrom/HRM.ini");
}

bool IniSettingsStore::open(const QString &keyPath, OpenMode mode)
{
    // The last session's state is cleared before anything can fail, so a failed open() leaves no
    // old values or reason behind.
    m_open = false;
    m_changed = false;
    m_unreadable = false;
    m_problem = {};
    m_backupPath.clear();
    m_document = IniDocument();
    if (m_filePath.isEmpty()) {
        m_problem = {StoreProblem::Kind::NoLocation, {}, {}};
        return false;
    }
    const bool writing = mode == OpenMode::CreateIfMissing;
    const RegularFileRead read = readRegularFile(m_filePath, MaxFileSize);
    switch (read.status) {
    case RegularFileRead::Status::Read:
        if (IniDocument::isText(read.bytes))
            m_document = IniDocument(read.bytes);
        else
            m_unreadable = true;
        break;
    case RegularFileRead::Status::Missing:
        break;
    case RegularFileRead::Status::Special:
        m_problem = {StoreProblem::Kind::NotARegularFile, m_filePath, {}};
        return false;
    case RegularFileRead::Status::Folder:
        // Nothing to read; a save cannot put a file there.
        m_problem = {StoreProblem::Kind::IsAFolder, m_filePath, {}};
        return false;
    // Handled like a file that is not text: the document stays empty, and m_unreadable makes
    // close() copy the file aside first.
    case RegularFileRead::Status::TooLarge:
        m_unreadable = true;
        break;
    case RegularFileRead::Status::Failed:
        // Neither read nor replaced: what it holds could not be kept.
        m_problem = {StoreProblem::Kind::CannotRead, m_filePath, read.reason};
        return false;
    }
    if (!writing) {
        if (!m_document.hasGroup(keyPath))
            return false;
    } else {
        const QString folder = QFileInfo(m_filePath).absolutePath();
        // mkpath() returns only a bool; clearing errno first keeps a stale error of an earlier
        // call out of the reason.
        errno = 0;
        if (!QDir().mkpath(folder)) {
            const int error = errno;
            m_problem = {StoreProblem::Kind::CannotCreateFolder, folder,
                         error != 0 ? qt_error_string(error) : QString()};
            return false;
        }
        // Adding the group counts as a change, so a first save creates the file even when no value
        // follows.
        if (!m_document.hasGroup(keyPath)) {
            m_document.addGroup(keyPath);
            m_changed = true;
        }
    }
    m_keyPath = keyPath;
    m_writable = writing;
    m_open = true;
    return true;
}

// Only a store that is not open gives nullopt; a name missing from the group reads as an empty
// string.
std::optional<QString> IniSettingsStore::readText(const QString &name) const
{
    if (!m_open)
        return std::nullopt;
    return m_document.value(m_keyPath, name).value_or(QString());
}

bool IniSettingsStore::writeText(const QString &name, const QString &value)
{
    if (!m_open || !m_writable)
        return false;
    if (!isValidName(name)) {
        m_problem = {StoreProblem::Kind::ValueRefused, name, {}};
        return false;
    }
    // A missing name gives nullopt, which differs even from an empty value, so writing "" still
    // adds its line. An equal value leaves m_changed alone, so a session without changes does not
    // rewrite the file.
    if (m_document.value(m_keyPath, name) != value) {
        m_document.setValue(m_keyPath, name, value);
        m_changed = true;
    }
    return true;
}

// Copies the unreadable old file to "<file>.bak" (replacing an older copy only
// once the new one is complete); false, with the reason, when that fails.
bool IniSettingsStore::keepUnreadableFile()
{
    // Anything larger is no preferences file that needs keeping whole, and is left as it is.
    constexpr qint64 maxBackup = qint64(256) << 20;
    const QString backup = m_filePath + QStringLiteral(".bak");
    if (const FileKind kind = fileKindAt(backup); kind == FileKind::Special || kind == FileKind::Folder) {
        m_problem = {StoreProblem::Kind::CannotBackUp, backup, {}};
        return false;
    }
    // The document is empty for such a file, so its bytes are read again, now with a limit of 256
    // MiB.
    const RegularFileRead old = readRegularFile(m_filePath, maxBackup);
    if (!old.isRead()) {
        m_problem = {StoreProblem::Kind::CannotBackUp, backup, old.reason};
        return false;
    }
    const FileWrite copy = writeFileAtomically(backup, old.bytes);
    if (!copy.isWritten()) {
        m_problem = {StoreProblem::Kind::CannotBackUp, backup, copy.reason};
        return false;
    }
    m_backupPath = backup;
    return true;
}

bool IniSettingsStore::close()
{
    if (!m_open)
        return false;
    // Cleared first, so the session ends even when the save below fails.
    m_open = false;
    if (!m_writable || !m_changed)
        return true;
    // The file may have been replaced since it was read.
    if (const FileKind kind = fileKindAt(m_filePath); kind == FileKind::Special || kind == FileKind::Folder) {
        m_problem = {kind == FileKind::Folder ? StoreProblem::Kind::IsAFolder : StoreProblem::Kind::NotARegularFile,
                     m_filePath, {}};
        return false;
    }
    // The copy must be complete before the write below replaces the original; if copying fails,
    // the save stops and the old file stays.
    if (m_unreadable && !keepUnreadableFile())
        return false;
    const FileWrite written = writeFileAtomically(m_filePath, m_document.bytes());
    if (!written.isWritten()) {
        m_problem = {StoreProblem::Kind::CannotWrite, m_filePath, written.reason};
        return false;
    }
    return true;
}

void IniSettingsStore::discard()
{
    m_open = false;
}

} // namespace zorvan
