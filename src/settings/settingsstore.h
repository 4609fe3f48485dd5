#pragma once

#include <QString>

#include <optional>

// Where the preferences live between runs: one key of named values. The key is
// opened, read or written, and closed within one load or one save.
//
// Value names match without regard to case ("Language" and "language" are
// one value). Every value is kept as text: a text read accepts any stored
// value, an integer read accepts only a whole 32-bit number in decimal, and a
// boolean is an integer where non-zero means true.
//
// Writes are gathered and made durable all together by close(): either every
// value written since open() is kept, or none is and close() says why.
namespace zorvan {

// Why a store could not be opened, read or written: what went wrong, the file
// or folder concerned and the system's reason, for the window to put into words
// in the active language.
struct StoreProblem
{
    enum class Kind {
        None,
        NoLocation,         // the system names no configuration folder
        CannotCreateFolder, // path: the folder
        NotARegularFile,    // path names a device, a FIFO or a socket: never opened
        IsAFolder,          // a folder stands where the file should be
        CannotRead,         // an existing file that cannot be read, so it is not replaced
        CannotBackUp,       // an unreadable old file could not be copied aside; path: the copy
        CannotWrite,
        ValueRefused,       // a value the store cannot hold; path: the value's name
        LinkRefused,        // path: a link to no regular file of the user's own; reason: where it leads. Neither is written
        TooLarge,           // a notice: the file is larger than preferences ever are (IniSettingsStore)
    };
    Kind kind = Kind::None;
    QString path;
    QString reason; // the system's words; may be empty

    explicit operator bool() const { return kind != Kind::None; }
};

// The key path of the program's preferences.
inline QString settingsKeyPath() { return QStringLiteral("software/kestrom/HRM/1.0/generel"); }

class SettingsStore
{
public:
    enum class OpenMode {
        ExistingOnly,    // reading: fails when the key does not exist
        CreateIfMissing, // writing: creates the key (and its path) if needed
    };

    virtual ~SettingsStore() = default;

    // Opens the key at `keyPath`; false when it cannot be opened (or created).
    virtual bool open(const QString &keyPath, OpenMode mode) = 0;

    // A missing value reads as empty text. Nothing when no key is open.
    virtual std::optional<QString> readText(const QString &name) const = 0;
    // A missing value, or one that is not a whole 32-bit number, gives nothing.
    std::optional<qint32> readInteger(const QString &name) const;
    std::optional<bool> readBoolean(const QString &name) const;

    // False when the value cannot be written (no key open, a name the store
    // cannot hold); the values written before are still pending.
    virtual bool writeText(const QString &name, const QString &value) = 0;
    bool writeInteger(const QString &name, qint32 value);
    bool writeBoolean(const QString &name, bool value);

    // Ends the access and makes the pending writes durable. False when they
    // could not be: then the stored values are those from before open().
    virtual bool close() = 0;
    // Ends the access and drops the pending writes.
    virtual void discard() = 0;

    // Why the last open(), write or close() failed. None after a failed
    // ExistingOnly open() means that there is simply nothing stored.
    virtual StoreProblem problem() const = 0;
    // What the last open() found worth saying although it went on (a file too
    // large to be preferences, of which the values that could be read are used).
    virtual StoreProblem notice() const { return {}; }
    // The copy an unreadable old file was kept as by the last close(); empty when none was made.
    virtual QString backupPath() const { return {}; }

protected:
    // Whether a value name can be stored: not empty, no line break, no '=', no
    // '[', ';' or '#' at the start, no blank at either end.
    static bool isValidName(const QString &name);
};

// Parses a whole 32-bit number: an optional sign and decimal digits, nothing else.
std::optional<qint32> parseStoredInteger(QStringView text);

} // namespace zorvan
