#pragma once

// File names from the command line as the system gives them: bytes.
//
// Qt turns a file name into bytes as UTF-8, so a name that is not valid UTF-8 (an old
// Latin-1 "s\xf8ren.hrm") cannot be reached through a QString as it stands. Here such a
// name keeps its exact bytes: every byte that is not part of valid UTF-8 becomes the lone
// surrogate U+DC00 + byte, which no valid UTF-8 text decodes to, and encoding turns it
// back. Such names are read with the system's calls on encodeFileName(), and written by
// Qt's file classes through the paths that FileNameBridge gives.

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace zorvan {

// The name of `bytes`, every byte kept.
QString decodeFileName(const QByteArray &bytes);
// The exact bytes of a name from decodeFileName (or of any name: as UTF-8).
QByteArray encodeFileName(const QString &name);
// Whether `name` holds bytes that are not valid UTF-8.
bool hasRawBytes(const QString &name);
// The byte that `c` stands for in a name from decodeFileName, when it stands for one.
std::optional<char> rawByte(QChar c);
// `name` for the eye: every such byte shown as U+FFFD.
QString displayFileName(const QString &name);

// What stands at a name that is to be written.
enum class OutputTarget
{
    New,        // nothing: a new file
    Regular,    // a regular file, or a link that leads to one
    NotRegular, // a folder, device, FIFO, socket, or a link that leads nowhere or loops
};
OutputTarget outputTarget(const QString &name);

// `name` as a full path, its bytes kept: a relative name is taken from the current
// folder, and "." and ".." are resolved in the text (QFileInfo::absoluteFilePath
// loses the bytes of a relative name that are not UTF-8).
QString absoluteFileName(const QString &name);

// Whether `name` leads to a regular file (through links).
bool isRegularFile(const QString &name);

// A symbolic link at a name, judged for writing through it.
struct SymbolicLink
{
    QString target;                  // the full path it finally leads to; else what it names itself
    bool leadsToRegularFile = false; // through every link in the chain
    bool isOwnedByUser = false;      // the link and that file belong to the user the program runs as
};
// Nothing when `name` is not a symbolic link.
std::optional<SymbolicLink> symbolicLinkAt(const QString &name);

// Whether both names lead to one existing file.
bool isSameFile(const QString &first, const QString &second);

// Paths through which Qt's file classes write names with raw bytes. The descriptors
// behind them stay open while the bridge lives.
class FileNameBridge
{
  public:
    FileNameBridge() = default;
    ~FileNameBridge();
    FileNameBridge(const FileNameBridge &) = delete;
    FileNameBridge &operator=(const FileNameBridge &) = delete;

    // Writing `name`: the path to write (the name itself when it has no raw bytes, else a
    // new file beside it), and then finishWrite(), which moves that file to the exact name.
    struct Output
    {
        QString path;
        int folder = -1;      // descriptor of the folder; -1: `path` is the name itself
        QByteArray temporary; // name of the file written, in the folder
        QByteArray finalName; // the exact name, in the folder
    };
    std::optional<Output> writePath(const QString &name);
    // After the file at output.path was written (`written`): gives it its exact name and the
    // permissions of the file it replaces, or removes it when it was not written or cannot
    // be moved. True when the name holds it; else errno says why.
    static bool finishWrite(const Output &output, bool written);

  private:
    std::vector<int> m_descriptors;
};

// The name of the file of R-R beats beside the HRM file `hrmPath`:
// "ride.hrm" gives "ride.rr.hrm".
QString beatsFileName(const QString &hrmPath);

} // namespace zorvan
