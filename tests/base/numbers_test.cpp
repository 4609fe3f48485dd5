/*
 * Checks the conversions between text and numbers: textToInt for whole numbers, textToReal for
 * decimals in a locale, and formatNumber for writing by a pattern. The last two also have a form
 * without a locale, which follows QLocale's default. That default is shared by the whole process,
 * so tests that change it set the C locale before they end. The formatting table is written once
 * and run in two locales, with its expected texts adapted to each.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zorvan {
namespace {

struct IntCase
{
    const char *name;
    const char16_t *text;
    std::optional<std::int32_t> value;
};

// Takes each row as a parameter; an empty value in the row means the text must be refused.
class TextToIntTest : public testing::TestWithParam<IntCase>
{
};

TEST_P(TextToIntTest, ConvertsOnlyBlanksSignAndDigits)
{
    EXPECT_EQ(textToInt(GetParam().text), GetParam().value);
}

// The limits are exact: 2147483647 converts and one more does not, while the negative side reaches
// one further, to -2147483648. Length alone decides nothing, since a long run of zeros before 42
// is fine. U+FF11 is a digit to Unicode, so a general digit test would wrongly let it through.
INSTANTIATE_TEST_SUITE_P(
    Whole, TextToIntTest,
    testing::Values(IntCase{"Plain", u"123", 123}, IntCase{"LeadingBlanks", u"   12", 12},
                    IntCase{"Minus", u"-5", -5}, IntCase{"Plus", u"+7", 7}, IntCase{"Zero", u"0", 0},
                    IntCase{"TrailingBlank", u"12 ", std::nullopt}, IntCase{"Empty", u"", std::nullopt},
                    IntCase{"Blank", u" ", std::nullopt}, IntCase{"SignOnly", u"-", std::nullopt},
                    IntCase{"BlankAfterSign", u"- 5", std::nullopt}, IntCase{"Letter", u"1a", std::nullopt},
                    IntCase{"LeadingTab", u"\t5", std::nullopt}, IntCase{"Hex", u"0x10", std::nullopt},
                    IntCase{"Decimal", u"1.0", std::nullopt}, IntCase{"Max", u"2147483647", 2147483647},
                    IntCase{"OverMax", u"2147483648", std::nullopt},
                    IntCase{"Min", u"-2147483648", std::numeric_limits<std::int32_t>::min()},
                    IntCase{"UnderMin", u"-2147483649", std::nullopt},
                    IntCase{"LeadingZeros", u"0000000000000000000000000042", 42},
                    IntCase{"ThirtyDigits", u"123456789012345678901234567890", std::nullopt},
                    IntCase{"FullWidthDigit", u"\uFF11", std::nullopt}),
    [](const testing::TestParamInfo<IntCase> &info) { return std::string(info.param.name); });

// The locales the number tests run in: one with a decimal point, one with a comma.
const QLocale kPoint(QLocale::English, QLocale::UnitedStates);
// Here the comma separates decimals and the point groups digits, the reverse of the locale above.
const QLocale kComma(QLocale::Danish, QLocale::Denmark);

TEST(TextToReal, UsesTheLocaleDecimalSeparator)
{
    EXPECT_EQ(textToReal(u"1.5", kPoint), 1.5);
    EXPECT_EQ(textToReal(u"1,5", kComma), 1.5);
    // Blanks are allowed on both sides, whereas textToInt refuses a trailing one.
    EXPECT_EQ(textToReal(u" -2,25 ", kComma), -2.25);
    EXPECT_EQ(textToReal(u"6", kComma), 6.0);
    EXPECT_EQ(textToReal(u"1.5", kComma), std::nullopt); // "." groups digits there
    EXPECT_EQ(textToReal(u"1,5", kPoint), std::nullopt);
    EXPECT_EQ(textToReal(u"", kPoint), std::nullopt);
    EXPECT_EQ(textToReal(u"abc", kPoint), std::nullopt);
    EXPECT_EQ(textToReal(u"inf", kPoint), std::nullopt);
    // Too large for a double; the result must be empty, not infinity.
    EXPECT_EQ(textToReal(u"1e999", kPoint), std::nullopt);
    // Neighbouring doubles of this size lie about 1.8e13 apart, so the tolerance allows a few
    // dozen steps of rounding error.
    EXPECT_NEAR(*textToReal(u"123456789012345678901234567890", kPoint), 1.2345678901234568e29, 1e15);
}

TEST(TextToReal, FollowsTheDefaultLocale)
{
    QLocale::setDefault(kComma);
    EXPECT_EQ(textToReal(u"2,5"), 2.5);
    QLocale::setDefault(kPoint);
    EXPECT_EQ(textToReal(u"2.5"), 2.5);
    QLocale::setDefault(QLocale::c());
}

struct FormatCase
{
    const char *name;
    double value;
    const char16_t *pattern;
    const char *expected; // with "." for the decimal separator
};

class FormatNumberTest : public testing::TestWithParam<std::tuple<FormatCase, QLocale>>
{
};

TEST_P(FormatNumberTest, WritesThePatternInTheLocale)
{
    const auto &[c, locale] = GetParam();
    QString expected = QString::fromLatin1(c.expected);
    // Rows are written with a point and a hyphen, then given the locale's own signs: 28.30 is
    // expected as 28,30 in the Danish locale.
    expected.replace(u'.', locale.decimalPoint());
    expected.replace(u'-', locale.negativeSign());
    EXPECT_EQ(formatNumber(c.value, c.pattern, locale), expected);
    // The same row again through the default locale, which must give the same text as passing the
    // locale.
    QLocale::setDefault(locale);
    EXPECT_EQ(formatNumber(c.value, c.pattern), expected);
    QLocale::setDefault(QLocale::c());
}

const FormatCase kFormatCases[] = {
    {"IntZero", 0, u"##0", "0"},
    {"IntHalfUp", 12.5, u"##0", "13"},
    {"IntHalfDownIsAway", -12.5, u"##0", "-13"},
    {"IntBelowHalf", 12.49, u"##0", "12"},
    {"IntWide", 1234.4, u"##0", "1234"},
    {"IntRoundsToNextPower", 99.5, u"##0", "100"},
    {"IntNegativeZeroHasNoSign", -0.4, u"##0", "0"},
    {"TwoDecimals", 28.3, u"##0.00", "28.30"},
    {"TwoDecimalsZero", 0, u"##0.00", "0.00"},
    {"TwoDecimalsHalf", 0.125, u"##0.00", "0.13"},
    {"TwoDecimalsDecimalHalf", 2.675, u"##0.00", "2.68"},
    {"TwoDecimalsLarge", 1e6, u"##0.00", "1000000.00"},
    {"OptionalZeroIsEmpty", 0, u"###", ""},
    {"OptionalRoundsToZero", 0.4, u"###", ""},
    {"OptionalRoundsUp", 0.5, u"###", "1"},
    {"Optional", 187.6, u"###", "188"},
    {"OptionalDecimalFraction", 0.4, u"###.0", ".4"},
    {"OptionalDecimalZero", 0, u"###.0", ".0"},
    {"OptionalDecimal", 25.25, u"###.0", "25.3"},
    {"OptionalDecimalNegative", -2.5, u"###.0", "-2.5"},
    {"ShortDecimal", 5.25, u"#0.0", "5.3"},
    {"ShortDecimalSmall", 0.04, u"#0.0", "0.0"},
    {"PaddedDecimal", 5.25, u"#00.0", "05.3"},
    {"PaddedDecimalLap", 0.6, u"#00.0", "00.6"},
    {"PaddedDecimalWide", 123.45, u"#00.0", "123.5"},
    {"OneDecimal", 5.25, u"##0.0", "5.3"},
    {"OneDecimalSmall", 0.6, u"##0.0", "0.6"},
    {"ThreeDigits", 7, u"000", "007"},
    {"ThreeDigitsWide", 12345, u"000", "12345"},
    {"PercentHalf", 37.5, u"##0%", "38%"},
    {"PercentEighth", 12.5, u"##0%", "13%"},
    {"PercentFull", 100, u"##0%", "100%"},
    {"PercentZero", 0, u"##0%", "0%"},
    {"Huge", 1e20, u"##0", "100000000000000000000"},
    {"Tiny", 1e-20, u"##0.00", "0.00"},
};

INSTANTIATE_TEST_SUITE_P(Patterns, FormatNumberTest,
                         testing::Combine(testing::ValuesIn(kFormatCases), testing::Values(kPoint, kComma)),
                         [](const testing::TestParamInfo<std::tuple<FormatCase, QLocale>> &info) {
                             // Every row runs once per locale, so the suffix keeps the test names
                             // distinct, as GoogleTest requires.
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param).decimalPoint() == u"," ? "_Comma" : "_Point");
                         });

TEST(FormatNumber, LiteralsAndNonNumbers)
{
    EXPECT_EQ(formatNumber(5, u"(##0)", kPoint), u"(5)");
    // A pattern without digit places still writes the number, followed by the literal.
    EXPECT_EQ(formatNumber(5, u"x", kPoint), u"5x");
    // For values that are not finite only a non-empty text is required; its wording is left open.
    EXPECT_FALSE(formatNumber(std::nan(""), u"##0", kPoint).isEmpty());
    EXPECT_FALSE(formatNumber(INFINITY, u"##0.00", kPoint).isEmpty());
}

} // namespace
} // namespace zorvan
