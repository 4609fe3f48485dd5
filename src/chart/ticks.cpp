#include "chart/ticks.h"

#include <array>
#include <cmath>

namespace zorvan {

namespace {

constexpr double SecondsPerDay = 86400.0;
constexpr size_t MaxTicks = 1000;

// Step candidates in seconds for time axes: each divides the next unit evenly.
constexpr std::array<double, 19> TimeSteps = {1,    2,    5,    10,    15,    30,    60,    120,   300,  600,
                                              900,  1800, 3600, 7200,  10800, 21600, 43200, 86400, 172800};

double niceNumberStep(double wanted)
{
    const double magnitude = std::pow(10.0, std::floor(std::log10(wanted)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * magnitude >= wanted * (1 - 1e-9))
            return factor * magnitude;
    }
    return 10 * magnitude;
}

double niceTimeStep(double wantedDays)
{
    const double wantedSeconds = wantedDays * SecondsPerDay;
    for (double s : TimeSteps) {
        if (s >= wantedSeconds * (1 - 1e-9))
            return s / SecondsPerDay;
    }
    return std::ceil(wantedSeconds / 86400.0) * 86400.0 / SecondsPerDay;
}

} // namespace

TickSet computeTicks(const TickRequest &request)
{
    TickSet ticks;
    const double span = request.maximum - request.minimum;
    if (!(span > 0) || !std::isfinite(span) || !(request.pixelLength > 0))
        return ticks;
    const double labels = std::max(1.0, request.pixelLength / std::max(1.0, request.minimumSpacing));
    double wanted = std::max(span / labels, request.increment);
    if (request.dateTime)
        wanted = std::max(wanted, 1.0 / SecondsPerDay);
    double step = request.dateTime ? niceTimeStep(wanted) : niceNumberStep(wanted);
    // Very wide ranges with a tiny increment could still ask for too many ticks.
    while (span / step > static_cast<double>(MaxTicks))
        step *= 2;
    ticks.step = step;

    // Counted loops: near huge values adding a step may not change a double at all.
    const double first = std::ceil(request.minimum / step - 1e-9) * step;
    const double steps = std::max(0.0, (request.maximum - first) / step + 1e-9);
    const size_t count = first > request.maximum + step * 1e-9 ? 0 : std::min(MaxTicks, static_cast<size_t>(steps) + 1);
    for (size_t k = 0; k < count; ++k) {
        const double v = first + static_cast<double>(k) * step;
        ticks.major.push_back(std::abs(v) < step * 1e-9 ? 0.0 : v);
    }
    if (request.minorCount > 0) {
        const double minorStep = step / (request.minorCount + 1);
        for (size_t k = 0; k <= count; ++k) {
            const double base = first + (static_cast<double>(k) - 1) * step;
            for (int i = 1; i <= request.minorCount; ++i) {
                const double v = base + i * minorStep;
                if (v >= request.minimum && v <= request.maximum)
                    ticks.minor.push_back(v);
            }
        }
    }
    return ticks;
}

QString formatNumber(double value, const QString &pattern, const QLocale &locale)
{
    if (!std::isfinite(value))
        return QString();
    if (pattern.isEmpty()) {
        QString text = locale.toString(value, 'f', 6);
        const QChar point = locale.decimalPoint().at(0);
        if (text.contains(point)) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(point))
                text.chop(1);
        }
        return text == QLatin1String("-0") ? QStringLiteral("0") : text;
    }
    const bool percent = pattern.contains(QLatin1Char('%'));
    if (percent)
        value *= 100;
    const int dot = pattern.indexOf(QLatin1Char('.'));
    int decimals = 0;
    int optionalDecimals = 0;
    int requiredIntegers = 0;
    if (dot >= 0) {
        for (int i = dot + 1; i < pattern.size(); ++i) {
            if (pattern[i] == QLatin1Char('0'))
                ++decimals;
            else if (pattern[i] == QLatin1Char('#')) {
                ++decimals;
                ++optionalDecimals;
            }
        }
    }
    const int integerEnd = dot >= 0 ? dot : static_cast<int>(pattern.size());
    for (int i = 0; i < integerEnd; ++i) {
        if (pattern[i] == QLatin1Char('0'))
            ++requiredIntegers;
    }
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(std::abs(value) * scale); // std::round: halves away from zero
    if (!std::isfinite(rounded))
        return QString();
    const bool negative = value < 0 && rounded > 0;
    QString digits = QString::number(rounded, 'f', 0);
    while (digits.size() < decimals + 1)
        digits.prepend(QLatin1Char('0'));
    QString intDigits = digits.left(digits.size() - decimals);
    QString fracDigits = digits.right(decimals);
    // Integer digits: drop leading zeros beyond the required ones.
    while (intDigits.size() > requiredIntegers && intDigits.startsWith(QLatin1Char('0')))
        intDigits.remove(0, 1);
    while (intDigits.size() < requiredIntegers)
        intDigits.prepend(QLatin1Char('0'));
    for (int i = 0; i < optionalDecimals && fracDigits.endsWith(QLatin1Char('0')); ++i)
        fracDigits.chop(1);

    QString number = intDigits;
    if (!fracDigits.isEmpty())
        number += locale.decimalPoint() + fracDigits;
    if (negative)
        number.prepend(locale.negativeSign());

    // Literal characters before and after the digit block are copied.
    int firstDigit = 0;
    while (firstDigit < pattern.size() && !QStringLiteral("#0.").contains(pattern[firstDigit]))
        ++firstDigit;
    int lastDigit = static_cast<int>(pattern.size()) - 1;
    while (lastDigit >= 0 && !QStringLiteral("#0.").contains(pattern[lastDigit]))
        --lastDigit;
    return pattern.left(firstDigit) + number + pattern.mid(lastDigit + 1);
}

QString formatDayTime(double dayFraction, const QString &pattern)
{
    if (!std::isfinite(dayFraction))
        return QString();
    // Whole days are dropped anyway; dropping them first keeps huge values in range.
    const double withinDay = std::fmod(std::abs(dayFraction), 1.0);
    const long long dayMs = std::llround(withinDay * SecondsPerDay * 1000.0) % (24LL * 3600 * 1000);
    const int hours = static_cast<int>(dayMs / 3600000);
    const int minutes = static_cast<int>(dayMs / 60000 % 60);
    const int seconds = static_cast<int>(dayMs / 1000 % 60);
    QString out;
    for (int i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        int run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        auto two = [](int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
        if (c == QLatin1Char('h'))
            out += run >= 2 ? two(hours) : QString::number(hours);
        else if (c == QLatin1Char('m'))
            out += run >= 2 ? two(minutes) : QString::number(minutes);
        else if (c == QLatin1Char('s'))
            out += run >= 2 ? two(seconds) : QString::number(seconds);
        else
            out += QString(run, c);
        i += run;
    }
    return out;
}

} // namespace zorvan
