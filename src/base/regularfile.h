#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// Reading and writing files that must be regular files, without ever opening
// anything else. A read looks at the path (following links) before it opens
// it, so a FIFO is never opened (which would wait for a writer) and a device
// never read (which may never end); the open is non-blocking and the opened
// file is checked again, in case the path was swapped in between. A write
// replaces only a regular file (or makes a new one), through a temporary file
// beside it that takes its place once every byte is on disk. Names may hold
// bytes that are not UTF-8 (see format/filenames.h). Sizes are in bytes.
namespace zorvan {

enum class FileKind {
    Missing, // nothing at the path (or a dangling link)
    Regular,
    Folder,
    Special, // a device, FIFO or socket
};

// What stands at `path`, links followed. Never opens it.
FileKind fileKindAt(const QString &path);

// What identifies one state of a file on disk.
struct FileStamp
{
    std::int64_t size = -1;
    std::int64_t modifiedNs = 0; // modification time in nanoseconds since the epoch
    bool operator==(const FileStamp &other) const { return size == other.size && modifiedNs == other.modifiedNs; }
    bool operator!=(const FileStamp &other) const { return !(*this == other); }
};

// The present stamp of the regular file at `path`, or nothing when there is none.
std::optional<FileStamp> fileStamp(const QString &path);

struct RegularFileRead
{
    enum class Status {
        Read,
        Missing,
        Folder,
        Special,
        TooLarge, // larger than the limit: not read
        Failed,   // it could not be opened or read; `reason` says why
    };
    Status status = Status::Failed;
    QByteArray bytes;
    QString reason;  // the system's words, when it gives any
    FileStamp stamp; // of the file as read
    bool isCut = false; // Beyond::ReadFirstPart: the file held more than `bytes`

    bool isRead() const { return status == Status::Read; }
};

// What a read does with a file larger than its limit.
enum class Beyond {
    Refuse,        // Status::TooLarge, nothing read
    ReadFirstPart, // Status::Read with the first `maxBytes` bytes and isCut set
};

// Reads the whole of `path` when it is a regular file of at most `maxBytes`.
RegularFileRead readRegularFile(const QString &path, qint64 maxBytes, Beyond beyond = Beyond::Refuse);

struct FileWrite
{
    enum class Status {
        Written,
        NotRegular, // a folder, device, FIFO or socket stands there: left alone
        Failed,     // `reason` says why; the file is as it was
    };
    Status status = Status::Failed;
    QString reason;  // the system's words
    FileStamp stamp; // of the written file

    bool isWritten() const { return status == Status::Written; }
};

// What a write does with a symbolic link at the name it writes.
enum class LinkAtName {
    // A link that leads to a regular file has that file replaced and stays; a
    // link that leads nowhere, or in a loop, is left alone (Status::NotRegular).
    Follow,
    // The link itself is replaced by the new file; whatever it leads to is
    // never opened. For names the program picks itself (a backup copy).
    Replace,
};

// Replaces the file at `path` by `bytes` (or creates it), keeping the old
// file's permissions; on any failure the file is left as it was. The new
// bytes go into a temporary file that is made new (never opened through
// something already at its name) and then takes the name. Once the file is
// written, the full copies that earlier saves of it left beside it when they
// were ended before their last step are removed.
FileWrite writeFileAtomically(const QString &path, const QByteArray &bytes, LinkAtName link = LinkAtName::Follow);

} // namespace zorvan
