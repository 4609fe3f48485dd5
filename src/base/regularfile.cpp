#include "base/regularfile.h"

#include "base/filenames.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QScopeGuard>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zorvan {

#ifdef Q_OS_UNIX

namespace {

FileKind kindOf(const struct stat &st)
{
    if (S_ISREG(st.st_mode))
        return FileKind::Regular;
    if (S_ISDIR(st.st_mode))
        return FileKind::Folder;
    return FileKind::Special;
}

RegularFileRead::Status statusOf(FileKind kind)
{
    switch (kind) {
    case FileKind::Missing: return RegularFileRead::Status::Missing;
    case FileKind::Folder: return RegularFileRead::Status::Folder;
    case FileKind::Special: return RegularFileRead::Status::Special;
    case FileKind::Regular: break;
    }
    return RegularFileRead::Status::Read;
}

FileStamp stampOf(const struct stat &st)
{
    return {std::int64_t(st.st_size),
            std::int64_t(st.st_mtim.tv_sec) * 1000000000 + std::int64_t(st.st_mtim.tv_nsec)};
}

RegularFileRead failure(RegularFileRead::Status status, int error = 0)
{
    RegularFileRead result;
    result.status = status;
    if (error != 0)
        result.reason = qt_error_string(error);
    return result;
}

// QSaveFile writes beside the file under its name and a dot and six random letters
// (NAME.XXXXXX), and gives that copy the file's name as its last step. A name with only
// small or only capital letters is left alone: such a name is far likelier to be a user's
// own ("ride.hrm.backup") than one of ours, of which 1 in 32 looks so.
bool isOwnTemporaryName(const QByteArray &name, const QByteArray &base)
{
    constexpr qsizetype RandomLetters = 6;
    if (name.size() != base.size() + 1 + RandomLetters || !name.startsWith(base) || name[base.size()] != '.')
        return false;
    bool small = false, capital = false;
    for (const char c : name.mid(base.size() + 1)) {
        if (c >= 'a' && c <= 'z')
            small = true;
        else if (c >= 'A' && c <= 'Z')
            capital = true;
        else
            return false;
    }
    return small && capital;
}

// Removes the full copies that saves of the file at `path` left beside it when they were
// ended between writing the copy and renaming it: regular files of this user with one
// name only, named after the file as QSaveFile names its copies.
void removeStaleCopies(const QByteArray &path)
{
    char *const resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return;
    const QByteArray target(resolved);
    std::free(resolved);
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash <= 0 ? QByteArray("/") : target.left(slash);
    const QByteArray base = target.mid(slash + 1);
    DIR *const dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int folderFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        if (!isOwnTemporaryName(QByteArray(entry->d_name), base))
            continue;
        struct stat st;
        if (::fstatat(folderFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid() && st.st_nlink == 1)
            ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            if (wrote == 0)
                errno = ENOSPC;
            return false;
        }
        done += wrote;
    }
    return true;
}

// Writes `bytes` to a temporary file made new in the folder of `path` and
// renames it to the name: a link at the name is replaced, never followed, and
// a regular file there gives its permissions to the new one.
FileWrite replaceFile(const QString &path, const QByteArray &bytes)
{
    FileWrite result;
    const auto failed = [&result](int error) {
        result.status = FileWrite::Status::Failed;
        result.reason = qt_error_string(error);
        return result;
    };
    const QByteArray name = encodeFileName(path);
    const qsizetype slash = name.lastIndexOf('/');
    const QByteArray folderName = slash < 0 ? QByteArrayLiteral(".") : slash == 0 ? QByteArrayLiteral("/") : name.left(slash);
    const QByteArray base = name.mid(slash + 1);
    const int folder = ::open(folderName.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return failed(errno);
    const auto closeFolder = qScopeGuard([folder] { ::close(folder); });

    struct stat existing = {};
    const bool replacesFile = ::fstatat(folder, base.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (replacesFile && !S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode)) {
        result.status = FileWrite::Status::NotRegular;
        return result;
    }
    const bool keepsMode = replacesFile && S_ISREG(existing.st_mode);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = base + '.';
        // Named as QSaveFile names its copies, so that a copy left by an ended write is found as one.
        static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        for (int i = 0; i < 6; ++i)
            temporary += letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)];
        // Made new: O_EXCL fails on anything at the name, a link included.
        fd = ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      keepsMode ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return failed(errno);
    }
    if (fd < 0)
        return failed(EEXIST);
    bool written = writeAll(fd, bytes) && (!keepsMode || ::fchmod(fd, existing.st_mode & 07777) == 0) &&
                   ::fsync(fd) == 0;
    int error = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::renameat(folder, temporary.constData(), folder, base.constData()) == 0) {
        result.status = FileWrite::Status::Written;
        removeStaleCopies(name);
        if (const std::optional<FileStamp> stamp = fileStamp(path))
            result.stamp = *stamp;
        return result;
    }
    if (written)
        error = errno;
    ::unlinkat(folder, temporary.constData(), 0);
    return failed(error);
}

} // namespace

FileKind fileKindAt(const QString &path)
{
    struct stat st;
    if (path.isEmpty() || ::stat(encodeFileName(path).constData(), &st) != 0)
        return FileKind::Missing;
    return kindOf(st);
}

std::optional<FileStamp> fileStamp(const QString &path)
{
    struct stat st;
    if (path.isEmpty() || ::stat(encodeFileName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return stampOf(st);
}

RegularFileRead readRegularFile(const QString &path, qint64 maxBytes, Beyond beyond)
{
    const QByteArray name = encodeFileName(path);
    struct stat st;
    if (path.isEmpty() || ::stat(name.constData(), &st) != 0)
        return failure(errno == ENOENT || errno == ENOTDIR || path.isEmpty() ? RegularFileRead::Status::Missing
                                                         : RegularFileRead::Status::Failed,
                       path.isEmpty() ? 0 : errno);
    if (kindOf(st) != FileKind::Regular)
        return failure(statusOf(kindOf(st)));
    if (st.st_size > maxBytes && beyond == Beyond::Refuse)
        return failure(RegularFileRead::Status::TooLarge);

    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failure(RegularFileRead::Status::Failed, errno);
    RegularFileRead result;
    if (::fstat(fd, &st) != 0 || kindOf(st) != FileKind::Regular) {
        ::close(fd);
        return failure(RegularFileRead::Status::Special);
    }
    // The size is read up to one byte past the limit, so a file that grew in
    // the meantime is still caught. The bytes go straight into the array,
    // sized for the whole file, without a copy through a buffer.
    const qint64 kept = beyond == Beyond::Refuse ? maxBytes + 1 : maxBytes; // the most bytes read
    QByteArray bytes(qsizetype(std::min<qint64>(st.st_size, maxBytes) + 1), Qt::Uninitialized);
    qint64 used = 0;
    for (;;) {
        if (used == kept) {
            if (beyond == Beyond::Refuse) {
                ::close(fd);
                return failure(RegularFileRead::Status::TooLarge);
            }
            // The first part is read; one byte past it shows the file grew.
            char probe;
            ssize_t more;
            do
                more = ::read(fd, &probe, 1);
            while (more < 0 && errno == EINTR);
            result.isCut = more > 0;
            break;
        }
        if (used == bytes.size()) // the file grew since its size was read
            bytes.resize(qsizetype(std::min<qint64>(kept, 2 * used + 65536)));
        const qint64 wanted = std::min<qint64>({bytes.size() - used, kept - used, qint64(1) << 30});
        const ssize_t n = ::read(fd, bytes.data() + used, std::size_t(wanted));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return failure(RegularFileRead::Status::Failed, error);
        }
        if (n == 0)
            break;
        used += n;
    }
    bytes.resize(qsizetype(used));
    if (::fstat(fd, &st) == 0)
        result.stamp = stampOf(st);
    ::close(fd);
    result.status = RegularFileRead::Status::Read;
    result.bytes = std::move(bytes);
    return result;
}

FileWrite writeFileAtomically(const QString &path, const QByteArray &bytes, LinkAtName link)
{
    FileWrite result;
    const auto failed = [&result](int error) {
        result.status = FileWrite::Status::Failed;
        result.reason = qt_error_string(error);
        return result;
    };
    if (path.isEmpty())
        return failed(ENOENT);
    if (link == LinkAtName::Replace)
        return replaceFile(path, bytes);
    // Through a link only to a regular file: a link that leads nowhere would have its target made.
    if (outputTarget(path) == OutputTarget::NotRegular) {
        result.status = FileWrite::Status::NotRegular;
        return result;
    }
    // A name that is not valid UTF-8 is written beside it and then moved to its exact bytes.
    FileNameBridge bridge;
    const std::optional<FileNameBridge::Output> output = bridge.writePath(path);
    if (!output)
        return failed(errno);
    QSaveFile file(output->path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.reason = file.errorString();
        return result;
    }
    // Straight to the temporary file's descriptor: a short or failed write
    // (a full disk) is seen here with the system's reason, which QSaveFile
    // alone would not report for a buffered write failing at commit().
    const int fd = file.handle();
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            const int error = wrote < 0 ? errno : ENOSPC;
            file.cancelWriting();
            return failed(error);
        }
        done += wrote;
    }
    if (!file.commit()) {
        result.reason = file.errorString();
        FileNameBridge::finishWrite(*output, false);
        return result;
    }
    if (!FileNameBridge::finishWrite(*output, true))
        return failed(errno);
    result.status = FileWrite::Status::Written;
    // Only now: a failed save leaves an earlier copy, which may hold edits kept nowhere else.
    removeStaleCopies(encodeFileName(path));
    if (const std::optional<FileStamp> stamp = fileStamp(path))
        result.stamp = *stamp;
    return result;
}

#else

FileKind fileKindAt(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return FileKind::Missing;
    if (info.isDir())
        return FileKind::Folder;
    return info.isFile() ? FileKind::Regular : FileKind::Special;
}

RegularFileRead readRegularFile(const QString &path, qint64 maxBytes, Beyond beyond)
{
    RegularFileRead result;
    switch (fileKindAt(path)) {
    case FileKind::Missing: result.status = RegularFileRead::Status::Missing; return result;
    case FileKind::Folder: result.status = RegularFileRead::Status::Folder; return result;
    case FileKind::Special: result.status = RegularFileRead::Status::Special; return result;
    case FileKind::Regular: break;
    }
    QFile file(path);
    if (file.size() > maxBytes && beyond == Beyond::Refuse) {
        result.status = RegularFileRead::Status::TooLarge;
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.reason = file.errorString();
        return result;
    }
    result.bytes = file.read(maxBytes + 1);
    result.status = result.bytes.size() > maxBytes ? RegularFileRead::Status::TooLarge : RegularFileRead::Status::Read;
    if (result.bytes.size() > maxBytes && beyond == Beyond::ReadFirstPart) {
        result.bytes.truncate(qsizetype(maxBytes));
        result.status = RegularFileRead::Status::Read;
        result.isCut = true;
    }
    if (const std::optional<FileStamp> stamp = fileStamp(path))
        result.stamp = *stamp;
    return result;
}

std::optional<FileStamp> fileStamp(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return FileStamp{info.size(), info.lastModified().toMSecsSinceEpoch() * 1000000};
}

FileWrite writeFileAtomically(const QString &path, const QByteArray &bytes, LinkAtName)
{
    FileWrite result;
    if (const FileKind kind = fileKindAt(path); kind == FileKind::Folder || kind == FileKind::Special) {
        result.status = FileWrite::Status::NotRegular;
        return result;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size()
        || !file.commit()) {
        result.reason = file.errorString();
        file.cancelWriting();
        return result;
    }
    result.status = FileWrite::Status::Written;
    if (const std::optional<FileStamp> stamp = fileStamp(path))
        result.stamp = *stamp;
    return result;
}

#endif

} // namespace zorvan
