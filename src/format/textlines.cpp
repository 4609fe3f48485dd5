#include "textlines.h"

#include <utility>

namespace zorvan {

TextLines::TextLines(QString text) : m_text(std::move(text))
{
    const char16_t *data = reinterpret_cast<const char16_t *>(m_text.constData());
    const qsizetype n = m_text.size();
    m_starts.clear();
    // Sample lines are rarely shorter than 8 characters; this avoids most regrowth.
    m_starts.reserve(std::size_t(n / 8 + 2));
    m_starts.push_back(0);
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = data[i];
        // Both break characters are below 14; one compare rejects nearly every character.
        if (c > u'\r')
            continue;
        if (c == u'\n') {
            m_starts.push_back(i + 1);
        } else if (c == u'\r') {
            if (i + 1 < n && data[i + 1] == u'\n')
                ++i;
            m_starts.push_back(i + 1);
        }
    }
    // A text that does not end with a break has a last line that ends at the end.
    if (m_starts.back() != n)
        m_starts.push_back(n);
}

} // namespace zorvan
