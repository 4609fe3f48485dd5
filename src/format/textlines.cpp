#include "textlines.h"

#include <utility>

namespace zorvan {

TextLines::TextLines(QString text) : m_text(std::move(text))
{
    const char16_t *data = reinterpret_cast<const char16_t *>(m_text.constData());
    const qsizetype n = m_text.size();
    // Roughly one line per 12 characters in sample data; avoids most regrowth.
    m_starts.reserve(std::size_t(n / 12 + 1));
    m_lengths.reserve(std::size_t(n / 12 + 1));
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = data[i];
        if (c == u'\n' || c == u'\r') {
            m_starts.push_back(start);
            m_lengths.push_back(std::int32_t(i - start));
            if (c == u'\r' && i + 1 < n && data[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < n) {
        m_starts.push_back(start);
        m_lengths.push_back(std::int32_t(n - start));
    }
}

} // namespace zorvan
