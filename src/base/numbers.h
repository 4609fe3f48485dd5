#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <type_traits>

// Text to number and number to text, the way the HRM reader and every label of
// the program need them.
//
// Whole numbers: optional leading blanks, an optional sign, decimal digits and
// nothing else; a value outside the 32-bit range does not convert. Real numbers
// are read with the decimal separator of the given locale (the default locale
// unless a caller passes another).
//
// Number patterns ("##0.00" and the like): "0" is a digit that is always
// written, "#" a digit written only when the number needs it, the first "."
// marks the decimal separator, any other character is copied. Integer digits
// beyond the placeholders are written in full. The number is rounded to the
// digits shown, an exact half away from zero, judged on its 15-digit decimal
// form (so 2.675 is a half, as a user reading it would expect).
namespace zorvan {

// The whole number of a sign and a magnitude of at most 2^31 that a parser
// read, when it fits 32 bits (-2^31 does, 2^31 does not).
inline std::optional<std::int32_t> signedInt32(std::int64_t magnitude, bool negative)
{
    if (negative)
        magnitude = -magnitude;
    if (magnitude > INT32_MAX)
        return std::nullopt;
    return std::int32_t(magnitude);
}

// Parses [blanks][+|-]digits over [begin, end) of UTF-16 characters or 8-bit
// bytes. Hot loops call this directly.
template <typename Char>
inline std::optional<std::int32_t> parseWholeNumber(const Char *begin, const Char *end)
{
    const Char *p = begin;
    while (p != end && *p == u' ')
        ++p;
    bool negative = false;
    if (p != end && (*p == u'+' || *p == u'-')) {
        negative = *p == u'-';
        ++p;
    }
    if (p == end)
        return std::nullopt;
    std::int64_t value = 0;
    // 2^31 fits in 64 bits with room for one more digit, so the check after each
    // step is enough to stop before any overflow.
    constexpr std::int64_t kLimit = std::int64_t(1) << 31;
    for (; p != end; ++p) {
        const unsigned digit = unsigned(std::make_unsigned_t<Char>(*p)) - u'0';
        if (digit > 9)
            return std::nullopt;
        value = value * 10 + digit;
        if (value > kLimit)
            return std::nullopt;
    }
    return signedInt32(value, negative);
}

inline std::optional<std::int32_t> textToInt(QStringView text)
{
    const char16_t *b = text.utf16();
    return parseWholeNumber(b, b + text.size());
}

// The separators of a locale, read once. The system locale answers every such
// question through a look-up, so loops over many numbers take them from here.
struct NumberSymbols
{
    explicit NumberSymbols(const QLocale &locale = QLocale());
    QLocale locale;
    QString decimalPoint;
    QString negativeSign;
    QString groupSeparator;
};

// Blanks around the number are allowed; group separators, "inf" and "nan" are not.
// The locale of the numbers and dates in workout files (a lap's distance, the date of a file
// made with the new-file dialog): the default locale, until keepFileTextLocale pins the one
// in force then, so that a later default (the interface language's) leaves the files' texts
// as they are read and written.
QLocale fileTextLocale();
void keepFileTextLocale();

std::optional<double> textToReal(QStringView text, const QLocale &locale = QLocale());
std::optional<double> textToReal(QStringView text, const NumberSymbols &symbols);

// Formats value with a pattern as described above.
QString formatNumber(double value, QStringView pattern, const QLocale &locale = QLocale());
QString formatNumber(double value, QStringView pattern, const NumberSymbols &symbols);

// The shortest plain form with at most six decimals, for axes without a
// pattern: 0.1, -70, 2.5.
QString formatShortest(double value, const QLocale &locale = QLocale());

// The patterns the program uses.
namespace pattern {
inline constexpr QStringView Int = u"##0";
inline constexpr QStringView Int2Dec = u"##0.00";
inline constexpr QStringView OptionalInt = u"###";
inline constexpr QStringView Optional1Dec = u"###.0";
inline constexpr QStringView Short1Dec = u"#0.0";
inline constexpr QStringView TwoDigits1Dec = u"#00.0";
inline constexpr QStringView Int1Dec = u"##0.0";
inline constexpr QStringView ThreeDigits = u"000";
inline constexpr QStringView Percent = u"##0%";
} // namespace pattern

} // namespace zorvan
