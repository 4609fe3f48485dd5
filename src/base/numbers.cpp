#include "numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zorvan {
namespace {

bool isPlaceholder(QChar c) { return c == u'#' || c == u'0'; }

// What a pattern asks for, read once per call.
struct PatternShape
{
    qsizetype point = -1; // index of the decimal point, -1 when there is none
    int intPlaces = 0;    // placeholders before the point
    int minIntDigits = 0; // from the leftmost "0" before the point onwards
    int fracPlaces = 0;   // placeholders after the point
    int minFracDigits = 0; // up to the rightmost "0" after the point
};

PatternShape shapeOf(QStringView pattern)
{
    PatternShape shape;
    shape.point = pattern.indexOf(u'.');
    const qsizetype intEnd = shape.point < 0 ? pattern.size() : shape.point;
    bool zeroSeen = false;
    for (qsizetype i = 0; i < intEnd; ++i) {
        if (!isPlaceholder(pattern[i]))
            continue;
        ++shape.intPlaces;
        zeroSeen = zeroSeen || pattern[i] == u'0';
        if (zeroSeen)
            ++shape.minIntDigits;
    }
    if (shape.point >= 0) {
        for (qsizetype i = shape.point + 1; i < pattern.size(); ++i) {
            if (!isPlaceholder(pattern[i]))
                continue;
            ++shape.fracPlaces;
            if (pattern[i] == u'0')
                shape.minFracDigits = shape.fracPlaces;
        }
    }
    return shape;
}

// The decimal digits of |value| rounded to fracPlaces decimals, an exact half of
// its 15-significant-digit form away from zero. intDigits has no leading zeros
// (empty for a value below 1); fracDigits has exactly fracPlaces digits.
struct Digits
{
    std::string intDigits;
    std::string fracDigits;
    bool isZero() const
    {
        return intDigits.find_first_not_of('0') == std::string::npos
               && fracDigits.find_first_not_of('0') == std::string::npos;
    }
};

Digits roundedDigits(double magnitude, int fracPlaces)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", magnitude);
    // buf is d.dddddddddddddde±x: 15 significant digits and a decimal exponent.
    std::string mantissa;
    const char *p = buf;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            mantissa.push_back(*p);
    }
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    // The value is 0.mantissa × 10^(exponent + 1).
    const int intCount = exponent + 1;
    const long keep = long(intCount) + fracPlaces; // digits of the mantissa kept
    std::string kept;
    if (keep > 0) {
        kept = mantissa.substr(0, std::size_t(std::min<long>(keep, long(mantissa.size()))));
        kept.resize(std::size_t(keep), '0');
        const bool roundUp = keep < long(mantissa.size()) && mantissa[std::size_t(keep)] >= '5';
        if (roundUp) {
            long i = long(kept.size()) - 1;
            for (; i >= 0 && kept[std::size_t(i)] == '9'; --i)
                kept[std::size_t(i)] = '0';
            if (i >= 0)
                ++kept[std::size_t(i)];
            else
                kept.insert(kept.begin(), '1');
        }
    } else if (keep == 0 && !mantissa.empty() && mantissa[0] >= '5') {
        kept = "1"; // rounds up to one unit of the last place shown
    }
    // Left-pad so that there are at least fracPlaces digits, then split.
    if (long(kept.size()) < fracPlaces)
        kept.insert(0, std::size_t(fracPlaces) - kept.size(), '0');
    Digits d;
    d.intDigits = kept.substr(0, kept.size() - std::size_t(fracPlaces));
    d.fracDigits = kept.substr(kept.size() - std::size_t(fracPlaces));
    const auto first = d.intDigits.find_first_not_of('0');
    d.intDigits.erase(0, first == std::string::npos ? d.intDigits.size() : first);
    return d;
}

} // namespace

NumberSymbols::NumberSymbols(const QLocale &l)
    : locale(l), decimalPoint(l.decimalPoint()), negativeSign(l.negativeSign()), groupSeparator(l.groupSeparator())
{
}

namespace {

std::optional<QLocale> &keptFileTextLocale()
{
    static std::optional<QLocale> kept;
    return kept;
}

} // namespace

QLocale fileTextLocale()
{
    return keptFileTextLocale().value_or(QLocale());
}

void keepFileTextLocale()
{
    if (!keptFileTextLocale())
        keptFileTextLocale() = QLocale();
}

std::optional<double> textToReal(QStringView text, const QLocale &locale)
{
    return textToReal(text, NumberSymbols(locale));
}

std::optional<double> textToReal(QStringView text, const NumberSymbols &symbols)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Group separators are refused here rather than through a locale option,
    // which would copy the locale's data on every call.
    if (!symbols.groupSeparator.isEmpty() && trimmed.contains(symbols.groupSeparator))
        return std::nullopt;
    bool ok = false;
    const double value = symbols.locale.toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString formatNumber(double value, QStringView pattern, const QLocale &locale)
{
    return formatNumber(value, pattern, NumberSymbols(locale));
}

QString formatNumber(double value, QStringView pattern, const NumberSymbols &symbols)
{
    if (!std::isfinite(value))
        return symbols.locale.toString(value);
    const PatternShape shape = shapeOf(pattern);
    Digits digits = roundedDigits(std::fabs(value), shape.fracPlaces);

    std::string &intDigits = digits.intDigits;
    if (int(intDigits.size()) < shape.minIntDigits)
        intDigits.insert(0, std::size_t(shape.minIntDigits) - intDigits.size(), '0');
    std::string &fracDigits = digits.fracDigits;
    while (int(fracDigits.size()) > shape.minFracDigits && fracDigits.back() == '0')
        fracDigits.pop_back();

    QString out;
    if (value < 0 && !digits.isZero())
        out += symbols.negativeSign;

    // Integer digits are right-aligned on the placeholders; any surplus goes to the first one.
    const qsizetype intEnd = shape.point < 0 ? pattern.size() : shape.point;
    const int surplus = int(intDigits.size()) - shape.intPlaces;
    int place = 0;
    if (shape.intPlaces == 0)
        out += QLatin1String(intDigits.data(), qsizetype(intDigits.size()));
    for (qsizetype i = 0; i < intEnd; ++i) {
        if (!isPlaceholder(pattern[i])) {
            out += pattern[i];
            continue;
        }
        const int digitIndex = place + surplus;
        if (place == 0 && surplus > 0)
            out += QLatin1String(intDigits.data(), surplus + 1);
        else if (digitIndex >= 0)
            out += QChar(intDigits[std::size_t(digitIndex)]);
        ++place;
    }
    if (shape.point < 0)
        return out;
    if (!fracDigits.empty())
        out += symbols.decimalPoint;
    place = 0;
    for (qsizetype i = shape.point + 1; i < pattern.size(); ++i) {
        if (!isPlaceholder(pattern[i])) {
            out += pattern[i];
            continue;
        }
        if (place < int(fracDigits.size()))
            out += QChar(fracDigits[std::size_t(place)]);
        ++place;
    }
    return out;
}

QString formatShortest(double value, const QLocale &locale)
{
    if (!std::isfinite(value))
        return locale.toString(value);
    QString text = locale.toString(value, 'f', 6);
    const QString point = locale.decimalPoint();
    if (text.contains(point)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    // A value that rounds to zero shows no sign.
    if (text == locale.negativeSign() + u'0')
        return QStringLiteral("0");
    return text;
}

} // namespace zorvan
