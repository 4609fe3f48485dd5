#include "format/regularfile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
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

RegularFileRead failure(RegularFileRead::Status status, int error = 0)
{
    RegularFileRead result;
    result.status = status;
    if (error != 0)
        result.reason = qt_error_string(error);
    return result;
}

} // namespace

FileKind fileKindAt(const QString &path)
{
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return FileKind::Missing;
    return kindOf(st);
}

RegularFileRead readRegularFile(const QString &path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (path.isEmpty() || ::stat(name.constData(), &st) != 0)
        return failure(errno == ENOENT || errno == ENOTDIR || path.isEmpty() ? RegularFileRead::Status::Missing
                                                         : RegularFileRead::Status::Failed,
                       path.isEmpty() ? 0 : errno);
    if (kindOf(st) != FileKind::Regular)
        return failure(statusOf(kindOf(st)));
    if (st.st_size > maxBytes)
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
    // the meantime is still caught.
    QByteArray bytes;
    bytes.reserve(qsizetype(std::min<qint64>(st.st_size, maxBytes) + 1));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return failure(RegularFileRead::Status::Failed, error);
        }
        if (n == 0)
            break;
        bytes.append(buffer, qsizetype(n));
        if (bytes.size() > maxBytes) {
            ::close(fd);
            return failure(RegularFileRead::Status::TooLarge);
        }
    }
    ::close(fd);
    result.status = RegularFileRead::Status::Read;
    result.bytes = std::move(bytes);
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

RegularFileRead readRegularFile(const QString &path, qint64 maxBytes)
{
    RegularFileRead result;
    switch (fileKindAt(path)) {
    case FileKind::Missing: result.status = RegularFileRead::Status::Missing; return result;
    case FileKind::Folder: result.status = RegularFileRead::Status::Folder; return result;
    case FileKind::Special: result.status = RegularFileRead::Status::Special; return result;
    case FileKind::Regular: break;
    }
    QFile file(path);
    if (file.size() > maxBytes) {
        result.status = RegularFileRead::Status::TooLarge;
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.reason = file.errorString();
        return result;
    }
    result.bytes = file.read(maxBytes + 1);
    result.status = result.bytes.size() > maxBytes ? RegularFileRead::Status::TooLarge : RegularFileRead::Status::Read;
    return result;
}

#endif

} // namespace zorvan
