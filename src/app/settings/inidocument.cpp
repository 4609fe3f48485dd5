#include "app/settings/inidocument.h"

#include "app/settings/settingsvalues.h"

#include <QStringDecoder>

namespace zorvan {

namespace {

QByteArrayView trimmed(QByteArrayView text)
{
    return text.trimmed();
}

QString escaped(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (QChar c : value) {
        if (c == u'\\')
            out += QLatin1String("\\\\");
        else if (c == u'\n')
            out += QLatin1String("\\n");
        else if (c == u'\r')
            out += QLatin1String("\\r");
        else
            out += c;
    }
    return out;
}

QString unescaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text[i + 1];
        if (next == u'\\')
            out += u'\\';
        else if (next == u'n')
            out += u'\n';
        else if (next == u'r')
            out += u'\r';
        else {
            out += c;
            continue;
        }
        ++i;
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
    const QByteArrayView t = trimmed(content(m_lines[line].text, line));
    if (t.size() < 2 || !t.startsWith('[') || !t.endsWith(']'))
        return std::nullopt;
    return SettingsKeys::normalizedPath(decodeIniText(t.sliced(1, t.size() - 2)));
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
            return Entry{i, unescaped(decodeIniText(key->value))};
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
    const QByteArray text = name.toUtf8() + '=' + escaped(value).toUtf8();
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
