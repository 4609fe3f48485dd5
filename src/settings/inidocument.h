#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// An INI file held as its bytes, line by line, so that changing some values
// leaves every other byte as it was: comments, blank lines, other groups,
// unknown names, line ends, and text in any 8-bit encoding.
//
// A "[group/path]" line opens a group; "name=value" lines belong to the group
// above them; lines starting with ';' or '#' are comments. Group paths and names
// match without regard to case, and "\a\b" is the same path as "a/b". Where a
// name occurs twice, the first one counts.
//
// Group paths and names are decoded as UTF-8 where the bytes are valid UTF-8
// and as Latin-1 otherwise. Values keep their exact bytes: valid UTF-8 reads as
// such, and every other byte (of a file name in Latin-1, say) as the character
// decodeFileName gives it (format/filenames.h), so that the name reaches its
// file. Values this class writes are UTF-8, with backslashes and line breaks
// as \\, \n and \r and such a byte as \xHH (two hex digits, 80 to FF).
namespace zorvan {

class IniDocument
{
public:
    IniDocument() = default;
    // The bytes are taken as they are; check isText() first.
    explicit IniDocument(const QByteArray &bytes);

    // Only the lines of the group(s) at `path` in `bytes`, their group lines
    // included, up to `maxBytes` of them: what a file too large to be held
    // line by line is read for.
    static IniDocument groupOf(const QByteArray &bytes, const QString &path, qsizetype maxBytes);

    // Whether `bytes` can be an INI text: no UTF-16 or UTF-32 byte-order mark
    // and no NUL. Other control characters are kept like any other byte.
    static bool isText(const QByteArray &bytes);

    bool hasGroup(const QString &path) const;
    std::optional<QString> value(const QString &path, const QString &name) const;
    // Replaces the first line of that name in the group (its line end kept), or
    // adds a line at the group's end, or a new group at the end of the file. A
    // value that already reads as `value` is left untouched, bytes and all.
    void setValue(const QString &path, const QString &name, const QString &value);
    // Adds the group, empty, when there is none of that path.
    void addGroup(const QString &path);

    QByteArray bytes() const;

private:
    struct Line
    {
        QByteArray text; // without its line end
        QByteArray end;  // "\n", "\r\n" or "" for a last line without one
    };
    struct Entry
    {
        qsizetype line;
        QString value;
    };

    std::optional<QString> groupPathAt(qsizetype line) const;
    bool isGroupAt(qsizetype line, const QString &normalizedPath) const;
    std::optional<Entry> find(const QString &path, const QString &name) const;
    // The first line after the group opened at `header` that belongs to no entry
    // of it (where a new entry goes: after its last non-blank line).
    qsizetype insertionPoint(qsizetype header) const;
    QByteArray lineEnd() const;

    QList<Line> m_lines;
};

// Decodes bytes of a file that may be UTF-8 or an 8-bit encoding.
QString decodeIniText(QByteArrayView bytes);

} // namespace zorvan
