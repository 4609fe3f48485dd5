#pragma once

#include "base/defaultinit.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <utility>
#include <vector>

// A text cut into lines without one heap string per line: the text is kept once
// and the lines are handed out as views into it. One entry per line is stored
// (4 bytes a line, 8 for a text of more than 1 G characters): the start of the
// line, shifted up by two bits that hold the length of the break (0, 1 or 2)
// that ends the line before it.
//
// A CR LF pair, a lone LF and a lone CR each end a line. A line break at the very
// end of the text adds no empty last line; an empty line between two breaks
// counts. An empty text has no lines. text() gives the text back unchanged, line
// breaks included.
namespace zorvan {

// The line starts of one text, shared by TextLines (UTF-16) and ByteLines
// (8-bit bytes): entry i is the start of line i shifted up by two bits plus
// the length of the break before it, entry size() the end of the text.
class LineStarts
{
public:
    // Cuts the n characters at data (char16_t or char), reusing the storage.
    template <typename Char>
    void cut(const Char *data, qsizetype n);

    qsizetype size() const { return qsizetype(m_wide ? m_starts64.size() : m_starts32.size()) - 1; }
    qsizetype entry(qsizetype i) const
    {
        return m_wide ? m_starts64[std::size_t(i)] : qsizetype(m_starts32[std::size_t(i)]);
    }
    // Start and end of line i (its break left out); i within 0 .. size()-1.
    std::pair<qsizetype, qsizetype> bounds(qsizetype i) const
    {
        const qsizetype next = entry(i + 1);
        return {entry(i) >> 2, (next >> 2) - (next & 3)};
    }
    const std::uint32_t *narrowTable() const { return m_wide ? nullptr : m_starts32.data(); }
    std::size_t tableBytes() const
    {
        return m_starts32.capacity() * sizeof(std::uint32_t) + m_starts64.capacity() * sizeof(qsizetype);
    }

private:
    template <typename Offset>
    using Table = std::vector<Offset, DefaultInitAllocator<Offset>>;
    template <typename Char, typename Offset>
    static void cutInto(const Char *data, qsizetype n, Table<Offset> &starts);

    bool m_wide = false;
    // Per line: start << 2 | length of the break before it; then one entry for
    // the end of the text.
    Table<std::uint32_t> m_starts32{0};
    Table<qsizetype> m_starts64;
};

class TextLines
{
public:
    TextLines() = default;
    explicit TextLines(QString text) { assign(std::move(text)); }

    // Replaces the text, reusing the line table's storage.
    void assign(QString text);

    qsizetype size() const { return m_starts.size(); }
    bool isEmpty() const { return size() == 0; }

    // Line i without its line break; an index outside 0 .. size()-1 gives an empty view.
    QStringView line(qsizetype i) const
    {
        if (i < 0 || i >= size())
            return {};
        const auto [start, end] = m_starts.bounds(i);
        return QStringView(reinterpret_cast<const char16_t *>(m_text.constData()) + start, end - start);
    }
    QStringView operator[](qsizetype i) const { return line(i); }

    const QString &text() const { return m_text; }

    // The line table itself, for readers that walk long runs of lines: entry i
    // is the start of line i shifted up by two bits plus the length of the break
    // before it (so line i ends at (entry(i + 1) >> 2) - (entry(i + 1) & 3)), and
    // entry size() is the end of the text. Null for a text of more than 1 G
    // characters, whose table has 64-bit entries.
    const std::uint32_t *narrowTable() const { return m_starts.narrowTable(); }

    // Bytes held besides the text itself (the line table), for memory budgets.
    std::size_t tableBytes() const { return m_starts.tableBytes(); }

private:
    QString m_text;
    LineStarts m_starts;
};

// The same lines over a text of 8-bit bytes, as a file holds it, for the
// readers that need no UTF-16 (the curves, the averages, the exports): the
// lines are views into the bytes, cut by the same rules and the same table as
// TextLines, so line i here decodes to line i of TextLines(decode8Bit(bytes)).
// `from` skips that many leading bytes (a byte-order mark), which belong to
// no line.
class ByteLines
{
public:
    ByteLines() = default;
    explicit ByteLines(QByteArray bytes, qsizetype from = 0) { assign(std::move(bytes), from); }

    void assign(QByteArray bytes, qsizetype from = 0);

    qsizetype size() const { return m_starts.size(); }
    bool isEmpty() const { return size() == 0; }

    QByteArrayView line(qsizetype i) const
    {
        if (i < 0 || i >= size())
            return {};
        const auto [start, end] = m_starts.bounds(i);
        return text().sliced(start, end - start);
    }
    QByteArrayView operator[](qsizetype i) const { return line(i); }

    // The text, the skipped bytes left out.
    QByteArrayView text() const { return QByteArrayView(m_bytes).sliced(m_from); }
    // Lines first .. last - 1 with their breaks, as bytes (the break after
    // the last of them included).
    QByteArrayView span(qsizetype first, qsizetype last) const;

    const std::uint32_t *narrowTable() const { return m_starts.narrowTable(); }
    std::size_t tableBytes() const { return m_starts.tableBytes(); }

private:
    QByteArray m_bytes;
    qsizetype m_from = 0;
    LineStarts m_starts;
};

// Turns every paragraph separator (U+2029) and line separator (U+2028) of
// `text` into a line feed: a text document's own text, as lines. The vector
// form runs in a build with ZORVAN_SIMD; the plain twin gives the same text.
void separatorsToLineFeeds(QString &text);
void separatorsToLineFeedsPlain(QString &text);

} // namespace zorvan
