#include "daytime.h"

#include <cmath>
#include <cstdint>

namespace zorvan {
namespace {

void appendNumber(QString &out, int value, bool twoDigits)
{
    if (twoDigits && value < 10)
        out += u'0';
    out += QString::number(value);
}

// Reads 1..maxDigits digits (any count when maxDigits is 0) below limit from
// text starting at pos; moves pos past them.
std::optional<int> readField(QStringView text, qsizetype &pos, int maxDigits, int limit)
{
    const qsizetype start = pos;
    std::int64_t value = 0;
    while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9') {
        value = value * 10 + (text[pos].unicode() - u'0');
        if (value >= limit)
            return std::nullopt;
        ++pos;
        if (maxDigits > 0 && pos - start > maxDigits)
            return std::nullopt;
    }
    if (pos == start)
        return std::nullopt;
    return int(value);
}

} // namespace

QString formatDayFraction(double days, QStringView pattern)
{
    double magnitude = std::isfinite(days) ? std::fabs(days) : 0.0;
    magnitude -= std::floor(magnitude);
    constexpr std::int64_t kMsPerDay = 86'400'000;
    const std::int64_t ms = std::llround(magnitude * double(kMsPerDay)) % kMsPerDay;
    const int seconds = int(ms / 1000);
    const int h = seconds / 3600;
    const int m = seconds / 60 % 60;
    const int s = seconds % 60;

    QString out;
    out.reserve(pattern.size() + 2);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        if (c == u'h' || c == u'm' || c == u's') {
            appendNumber(out, c == u'h' ? h : c == u'm' ? m : s, doubled);
            if (doubled)
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<int> parseTimeOfDay(QStringView text)
{
    qsizetype pos = 0;
    const auto h = readField(text, pos, 0, 24);
    if (!h || pos >= text.size() || text[pos] != u':')
        return std::nullopt;
    ++pos;
    const auto m = readField(text, pos, 2, 60);
    if (!m || pos >= text.size() || text[pos] != u':')
        return std::nullopt;
    ++pos;
    const auto s = readField(text, pos, 2, 60);
    if (!s || pos != text.size())
        return std::nullopt;
    return *h * 3600 + *m * 60 + *s;
}

} // namespace zorvan
