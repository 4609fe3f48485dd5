#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

// Reading and writing a workout file as raw bytes, with the checks every caller
// needs: only regular files are read (a FIFO, a device or a folder is refused
// without blocking), and files beyond MaxWorkoutFileBytes are refused before
// any memory is taken for them. Writing goes through a temporary file beside
// the target that replaces it only once everything was written.
//
// Each read and write gives the file's stamp (size and modification time), so
// that a later save can tell whether another program changed the file since.
// Failures carry the reason: one of our own kinds, or the system's text.
namespace zorvan {

// Workout files larger than this (1 GiB) are not read.
constexpr std::int64_t MaxWorkoutFileBytes = std::int64_t(1) << 30;

// What identifies one state of a file on disk.
struct FileStamp
{
    std::int64_t size = -1;
    std::int64_t modifiedNs = 0; // modification time in nanoseconds since the epoch
    bool operator==(const FileStamp &other) const
    {
        return size == other.size && modifiedNs == other.modifiedNs;
    }
    bool operator!=(const FileStamp &other) const { return !(*this == other); }
};

struct FileFailure
{
    enum class Kind
    {
        System,     // `systemReason` says why (no such file, permission denied, no space ...)
        NotRegular, // a folder, a FIFO, a device or a socket
        TooLarge,   // more than MaxWorkoutFileBytes
    };
    Kind kind = Kind::System;
    QString systemReason;
};

struct ReadResult
{
    QByteArray bytes;
    FileStamp stamp;
    std::optional<FileFailure> failure; // set when nothing was read
};

struct WriteResult
{
    FileStamp stamp;                    // the written file's
    std::optional<FileFailure> failure; // set when the file on disk is as it was
};

// Reads the whole file at `path` (see the header comment for what is refused).
ReadResult readWorkoutFile(const QString &path);

// Replaces the file at `path` by `bytes`, or leaves it as it was.
WriteResult writeWorkoutFile(const QString &path, const QByteArray &bytes);

// The present stamp of the regular file at `path`, or nothing when there is none.
std::optional<FileStamp> fileStamp(const QString &path);

} // namespace zorvan
