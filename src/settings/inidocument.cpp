#include "settings/inidocument.h"

#include "settings/settingsvalues.h"
#include "base/filenames.h"

#include <QStringDecoder>

namespace zorvan {

namespace {

QByteArrayView trimmed(QByteArrayView text)
{
    return text.trimmed();
}

void appendEscaped(QByteArray &out, QByteArrayView utf8)
{
    for (char c : utf8) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
}

// The bytes a value is stored as: UTF-8, with backslashes and line breaks
// escaped, and a byte that is no UTF-8 (a raw byte of a file name) as \xHH.
QByteArray escaped(const QString &value)
{
    QByteArray out;
    out.reserve(value.size());
    qsizetype run = 0;
    for (qsizetype i = 0; i <= value.size(); ++i) {
        const std::optional<char> raw = i < value.size() ? rawByte(value[i]) : std::nullopt;
        if (i < value.size() && !raw)
            continue;
        appendEscaped(out, QStringView(value).sliced(run, i - run).toUtf8());
        if (raw)
            out += "\\x" + QByteArray(1, *raw).toHex().toUpper();
        run = i + 1;
    }
    return out;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The stored bytes of a value with its escapes undone; every other backslash
// stays as it is.
QByteArray unescaped(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c != '\\' || i + 1 == text.size()) {
            out += c;
        } else if (next == '\\' || next == 'n' || next == 'r') {
            out += next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
            ++i;
        } else if (next == 'x' && i + 3 < text.size() && hexDigit(text[i + 2]) >= 8 && hexDigit(text[i + 3]) >= 0) {
            out += char(hexDigit(text[i + 2]) * 16 + hexDigit(text[i + 3]));
            i += 3;
        } else {
            out += c;
        }
    }
    return out;
}

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

// The line's text as it is classified: without a byte-order mark on the first line.
QByteArrayView content(const QByteArray &text, qsizetype line)
{
    QByteArrayView view(text);
    if (line == 0 && view.startsWith(kUtf8Bom))
        view = view.sliced(3);
    return view;
}

struct KeyLine
{
    QString name;
    QByteArrayView value;
};

std::optional<KeyLine> keyLine(QByteArrayView text)
{
    const QByteArrayView t = trimmed(text);
    if (t.isEmpty() || t.startsWith(';') || t.startsWith('#') || t.startsWith('['))
        return std::nullopt;
    const qsizetype equals = text.indexOf('=');
    if (equals <= 0)
        return std::nullopt;
    const QString name = decodeIniText(trimmed(text.first(equals)));
    if (name.isEmpty())
        return std::nullopt;
    QByteArrayView value = text.sliced(equals + 1);
    if (value.endsWith('\r'))
        value.chop(1);
    return KeyLine{name, value};
}

// The normalized path of a "[group/path]" line.
std::optional<QString> groupPathOf(QByteArrayView line)
{
    const QByteArrayView t = trimmed(line);
    if (t.size() < 2 || !t.startsWith('[') || !t.endsWith(']'))
        return std::nullopt;
    return SettingsKeys::normalizedPath(decodeIniText(t.sliced(1, t.size() - 2)));
}

} // namespace

QString decodeIniText(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes.data(), bytes.size());
    return text;
}

IniDocument::IniDocument(const QByteArray &bytes)
{
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', start);
        if (lf < 0) {
            m_lines.append({bytes.mid(start), QByteArray()});
            break;
        }
        const bool crlf = lf > start && bytes[lf - 1] == '\r';
        const qsizetype textEnd = crlf ? lf - 1 : lf;
        m_lines.append({bytes.mid(start, textEnd - start), crlf ? QByteArray("\r\n") : QByteArray("\n")});
        start = lf + 1;
    }
}

IniDocument IniDocument::groupOf(const QByteArray &bytes, const QString &path, qsizetype maxBytes)
{
    const QString wanted = SettingsKeys::normalizedPath(path);
    QByteArray kept;
    bool inGroup = false;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        QByteArrayView line = QByteArrayView(bytes).sliced(start, end - start);
        if (start == 0 && line.startsWith(kUtf8Bom))
            line = line.sliced(3);
        start = end;
        if (const std::optional<QString> group = groupPathOf(line.trimmed())) {
            inGroup = group->compare(wanted, Qt::CaseInsensitive) == 0;
        }
        if (!inGroup)
            continue;
        if (kept.size() + line.size() > maxBytes)
            break;
        kept += line;
    }
    return IniDocument(kept);
}

bool IniDocument::isText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.startsWith(QByteArray("\0\0\xFE\xFF", 4)))
        return false;
    // UTF-16 and UTF-32 hold a NUL in every ASCII character, binary files
    // nearly always somewhere; 8-bit and UTF-8 text never.
    return !bytes.contains('\0');
}

std::optional<QString> IniDocument::groupPathAt(qsizetype line) const
{
    return groupPathOf(content(m_lines[line].text, line));
}

bool IniDocument::isGroupAt(qsizetype line, const QString &normalizedPath) const
{
    const std::optional<QString> path = groupPathAt(line);
    return path && path->compare(normalizedPath, Qt::CaseInsensitive) == 0;
}

bool IniDocument::hasGroup(const QString &path) const
{
    const QString wanted = SettingsKeys::normalizedPath(path);
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (isGroupAt(i, wanted))
            return true;
    }
    return false;
}

std::optional<IniDocument::Entry> IniDocument::find(const QString &path, const QString &name) const
{
    const QString wanted = SettingsKeys::normalizedPath(path);
    bool inGroup = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (groupPathAt(i)) {
            inGroup = isGroupAt(i, wanted);
            continue;
        }
        if (!inGroup)
            continue;
        const std::optional<KeyLine> key = keyLine(content(m_lines[i].text, i));
        if (key && key->name.compare(name, Qt::CaseInsensitive) == 0)
            return Entry{i, decodeFileName(unescaped(key->value))};
    }
    return std::nullopt;
}

std::optional<QString> IniDocument::value(const QString &path, const QString &name) const
{
    const std::optional<Entry> entry = find(path, name);
    if (!entry)
        return std::nullopt;
    return entry->value;
}

QByteArray IniDocument::lineEnd() const
{
    for (const Line &line : m_lines) {
        if (!line.end.isEmpty())
            return line.end;
    }
    return QByteArrayLiteral("\n");
}

qsizetype IniDocument::insertionPoint(qsizetype header) const
{
    qsizetype point = header + 1;
    for (qsizetype i = header + 1; i < m_lines.size() && !groupPathAt(i); ++i) {
        if (!trimmed(m_lines[i].text).isEmpty())
            point = i + 1;
    }
    return point;
}

void IniDocument::addGroup(const QString &path)
{
    if (hasGroup(path))
        return;
    const QByteArray end = lineEnd();
    if (!m_lines.isEmpty()) {
        if (m_lines.last().end.isEmpty())
            m_lines.last().end = end;
        m_lines.append({QByteArray(), end});
    }
    m_lines.append({'[' + SettingsKeys::normalizedPath(path).toUtf8() + ']', end});
}

void IniDocument::setValue(const QString &path, const QString &name, const QString &value)
{
    const QByteArray text = name.toUtf8() + '=' + escaped(value);
    if (const std::optional<Entry> entry = find(path, name)) {
        if (entry->value != value)
            m_lines[entry->line].text = text;
        return;
    }
    addGroup(path);
    const QString wanted = SettingsKeys::normalizedPath(path);
    qsizetype header = 0;
    while (!isGroupAt(header, wanted))
        ++header;
    const qsizetype at = insertionPoint(header);
    const QByteArray end = lineEnd();
    // The line before the new one needs an end of its own when it was the last.
    if (m_lines[at - 1].end.isEmpty())
        m_lines[at - 1].end = end;
    m_lines.insert(at, {text, end});
}

QByteArray IniDocument::bytes() const
{
    QByteArray out;
    for (const Line &line : m_lines)
        out += line.text + line.end;
    return out;
}

} // namespace zorvan
