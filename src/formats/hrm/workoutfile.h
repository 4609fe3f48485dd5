#pragma once

#include "base/regularfile.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// Reading and writing a workout file as raw bytes, with the checks every caller
// needs (format/regularfile.h does the work): only regular files are read (a
// FIFO, a device or a folder is refused without blocking), and files beyond
// MaxWorkoutFileBytes are refused before any memory is taken for them, and so is
// UTF-16 or UTF-32 text, which no HRM file is. Writing
// goes through a temporary file beside the target that replaces it only once
// everything was written.
//
// Each read and write gives the file's stamp (size and modification time), so
// that a later save can tell whether another program changed the file since.
// Failures carry the reason: one of our own kinds, or the system's text.
namespace zorvan {

// Workout files larger than this (1 GiB) are not read.
constexpr std::int64_t MaxWorkoutFileBytes = std::int64_t(1) << 30;

struct FileFailure
{
    enum class Kind
    {
        System,     // `systemReason` says why (no such file, permission denied, no space ...)
        NotRegular, // a folder, a FIFO, a device or a socket
        TooLarge,   // more than MaxWorkoutFileBytes
        Utf16Text,  // UTF-16 text (format/widetext.h), which no HRM file is
        Utf32Text,  // UTF-32 text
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

} // namespace zorvan
