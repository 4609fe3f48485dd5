#include "hrm/workoutfile.h"

#include "format/filenames.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvan {

namespace {

FileFailure systemFailure(int error)
{
    return {FileFailure::Kind::System, QString::fromLocal8Bit(std::strerror(error))};
}

FileStamp stampOf(const struct stat &info)
{
    return {std::int64_t(info.st_size),
            std::int64_t(info.st_mtim.tv_sec) * 1000000000 + std::int64_t(info.st_mtim.tv_nsec)};
}

std::optional<FileFailure> refusal(const struct stat &info)
{
    if (!S_ISREG(info.st_mode))
        return FileFailure{FileFailure::Kind::NotRegular, {}};
    if (std::int64_t(info.st_size) > MaxWorkoutFileBytes)
        return FileFailure{FileFailure::Kind::TooLarge, {}};
    return std::nullopt;
}

// Closes the descriptor when the read ends, however it ends.
struct Descriptor
{
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

ReadResult readWorkoutFile(const QString &path)
{
    ReadResult result;
    const QByteArray name = encodeFileName(path);
    // Looked at before opening, so that opening itself never waits on a FIFO
    // or wakes a device; and again through the descriptor, in case the path
    // was swapped in between (the open does not block either way).
    struct stat info {};
    if (name.isEmpty() || ::stat(name.constData(), &info) != 0) {
        result.failure = systemFailure(name.isEmpty() ? ENOENT : errno);
        return result;
    }
    if ((result.failure = refusal(info)))
        return result;
    const Descriptor file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) {
        result.failure = systemFailure(errno);
        return result;
    }
    if (::fstat(file.fd, &info) != 0) {
        result.failure = systemFailure(errno);
        return result;
    }
    if ((result.failure = refusal(info)))
        return result;

    // The file may grow while it is read: read on to its end, within the limit.
    QByteArray bytes;
    bytes.resize(qsizetype(info.st_size));
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > MaxWorkoutFileBytes) {
                result.failure = FileFailure{FileFailure::Kind::TooLarge, {}};
                return result;
            }
            bytes.resize(std::min<qsizetype>(bytes.size() + 64 * 1024, MaxWorkoutFileBytes + 1));
        }
        const ssize_t got = ::read(file.fd, bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.failure = systemFailure(errno);
            return result;
        }
        if (got == 0)
            break;
        filled += got;
    }
    bytes.resize(filled);
    if (::fstat(file.fd, &info) == 0)
        result.stamp = stampOf(info);
    result.bytes = std::move(bytes);
    return result;
}

WriteResult writeWorkoutFile(const QString &path, const QByteArray &bytes)
{
    WriteResult result;
    if (path.isEmpty()) {
        result.failure = systemFailure(ENOENT);
        return result;
    }
    // Only a regular file (or none yet) is replaced: a folder, a FIFO or a
    // device at that path stays as it is.
    struct stat info {};
    if (::stat(encodeFileName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        result.failure = FileFailure{FileFailure::Kind::NotRegular, {}};
        return result;
    }
    // A name that is not valid UTF-8 is written beside it and then moved to its exact bytes.
    FileNameBridge bridge;
    const std::optional<FileNameBridge::Output> output = bridge.writePath(path);
    if (!output) {
        result.failure = systemFailure(errno);
        return result;
    }
    QSaveFile file(output->path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.failure = FileFailure{FileFailure::Kind::System, file.errorString()};
        return result;
    }
    // Written straight to the temporary file's descriptor, so that a failure
    // reports the system's own reason.
    const int fd = file.handle();
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            result.failure = systemFailure(wrote < 0 ? errno : ENOSPC);
            file.cancelWriting();
            return result;
        }
        done += wrote;
    }
    if (!file.commit()) {
        result.failure = FileFailure{FileFailure::Kind::System, file.errorString()};
        FileNameBridge::finishWrite(*output, false);
        return result;
    }
    if (!FileNameBridge::finishWrite(*output, true)) {
        result.failure = systemFailure(errno);
        return result;
    }
    if (const std::optional<FileStamp> stamp = fileStamp(path))
        result.stamp = *stamp;
    return result;
}

std::optional<FileStamp> fileStamp(const QString &path)
{
    struct stat info {};
    if (path.isEmpty() || ::stat(encodeFileName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return stampOf(info);
}

} // namespace zorvan
