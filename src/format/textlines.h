#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

// A text cut into lines without one heap string per line: the text is kept once
// and the lines are handed out as views into it.
//
// A CR LF pair, a lone LF and a lone CR each end a line. A line break at the very
// end of the text adds no empty last line; an empty line between two breaks
// counts. An empty text has no lines.
namespace zorvan {

class TextLines
{
public:
    TextLines() = default;
    explicit TextLines(QString text);

    qsizetype size() const { return qsizetype(m_starts.size()); }
    bool isEmpty() const { return m_starts.empty(); }

    // Line i without its line break; an index outside 0 .. size()-1 gives an empty view.
    QStringView line(qsizetype i) const
    {
        if (i < 0 || i >= size())
            return {};
        return QStringView(m_text).mid(m_starts[std::size_t(i)], m_lengths[std::size_t(i)]);
    }
    QStringView operator[](qsizetype i) const { return line(i); }

    const QString &text() const { return m_text; }

private:
    QString m_text;
    std::vector<qsizetype> m_starts;
    std::vector<std::int32_t> m_lengths;
};

} // namespace zorvan
