#include "settings/inisettingsstore.h"

#include "base/filenames.h"
#include "base/regularfile.h"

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
    m_open = false;
    m_changed = false;
    m_unreadable = false;
    m_problem = {};
    m_notice = {};
    m_backupPath.clear();
    m_document = IniDocument();
    if (m_filePath.isEmpty()) {
        m_problem = {StoreProblem::Kind::NoLocation, {}, {}};
        return false;
    }
    const bool writing = mode == OpenMode::CreateIfMissing;
    RegularFileRead read = readRegularFile(m_filePath, ReadLimit, Beyond::ReadFirstPart);
    switch (read.status) {
    case RegularFileRead::Status::Read:
        if (read.bytes.size() > MaxFileSize || read.isCut) {
            // Said at start; the values it holds are used until Exit puts it aside.
            m_notice = {StoreProblem::Kind::TooLarge, m_filePath, {}};
            m_unreadable = true;
            if (read.isCut) // a last line cut short is no value
                read.bytes.truncate(read.bytes.lastIndexOf('\n') + 1);
            if (IniDocument::isText(read.bytes))
                m_document = IniDocument::groupOf(read.bytes, keyPath, MaxFileSize);
        } else if (IniDocument::isText(read.bytes)) {
            m_document = IniDocument(read.bytes);
        } else {
            m_unreadable = true;
        }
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
        errno = 0;
        if (!QDir().mkpath(folder)) {
            const int error = errno;
            m_problem = {StoreProblem::Kind::CannotCreateFolder, folder,
                         error != 0 ? qt_error_string(error) : QString()};
            return false;
        }
        if (!m_document.hasGroup(keyPath)) {
            m_document.addGroup(keyPath);
            m_changed = true;
        }
        // A file to be put aside is replaced even when the values read from it stay.
        m_changed = m_changed || m_unreadable;
    }
    m_keyPath = keyPath;
    m_writable = writing;
    m_open = true;
    return true;
}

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
    const RegularFileRead old = readRegularFile(m_filePath, maxBackup);
    if (!old.isRead()) {
        m_problem = {StoreProblem::Kind::CannotBackUp, backup, old.reason};
        return false;
    }
    // A name of the program's own choosing: whatever link stands there is
    // replaced, never written through. A folder or device there is left alone.
    const FileWrite copy = writeFileAtomically(backup, old.bytes, LinkAtName::Replace);
    if (!copy.isWritten()) {
        m_problem = {StoreProblem::Kind::CannotBackUp, backup, copy.reason};
        return false;
    }
    m_backupPath = backup;
    return true;
}

std::optional<QString> IniSettingsStore::writeTarget()
{
    // A link (a dotfile manager's) is written through only to a regular file
    // of the user's own, by a link of the user's own: one planted to make a
    // run as another user (root) overwrite that user's files is left alone.
    if (const std::optional<SymbolicLink> link = symbolicLinkAt(m_filePath)) {
        if (link->leadsToRegularFile && link->isOwnedByUser)
            return link->target;
        m_problem = {StoreProblem::Kind::LinkRefused, m_filePath, link->target};
        return std::nullopt;
    }
    // The file may have been replaced since it was read.
    if (const FileKind kind = fileKindAt(m_filePath); kind == FileKind::Special || kind == FileKind::Folder) {
        m_problem = {kind == FileKind::Folder ? StoreProblem::Kind::IsAFolder : StoreProblem::Kind::NotARegularFile,
                     m_filePath, {}};
        return std::nullopt;
    }
    return m_filePath;
}

bool IniSettingsStore::close()
{
    if (!m_open)
        return false;
    m_open = false;
    if (!m_writable || !m_changed)
        return true;
    const std::optional<QString> target = writeTarget();
    if (!target)
        return false;
    if (m_unreadable && !keepUnreadableFile())
        return false;
    const FileWrite written = writeFileAtomically(*target, m_document.bytes(), LinkAtName::Replace);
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
