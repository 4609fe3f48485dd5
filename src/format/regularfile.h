#pragma once

#include <QByteArray>
#include <QString>

// Reading a file that must be a regular file, without ever opening anything
// else: the path is looked at (following links) before it is opened, so a FIFO
// is never opened (which would wait for a writer) and a device never read (which
// may never end); the open is non-blocking and the opened file is checked again,
// in case the path was swapped in between. Sizes are in bytes.
namespace zorvan {

enum class FileKind {
    Missing, // nothing at the path (or a dangling link)
    Regular,
    Folder,
    Special, // a device, FIFO or socket
};

// What stands at `path`, links followed. Never opens it.
FileKind fileKindAt(const QString &path);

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
    QString reason; // the system's words, when it gives any

    bool isRead() const { return status == Status::Read; }
};

// Reads the whole of `path` when it is a regular file of at most `maxBytes`.
RegularFileRead readRegularFile(const QString &path, qint64 maxBytes);

} // namespace zorvan
