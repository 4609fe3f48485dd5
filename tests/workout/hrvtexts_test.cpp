// The words of α1's thresholds and of the corrected beats, as the HRV tab and the
// report give them, in both languages and in the default locale's numbers.
#include "workout/hrvtexts.h"
#include "ui/language/catalogues.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace zorvan;

namespace {

// Both rates and r² need rounding: 151.6 shows as 152, 168.2 as 168 and 0.834 as 0.83, so cutting
// off the decimals would fail on the first.
Alpha1Thresholds fitted()
{
    Alpha1Thresholds t;
    t.problem = Alpha1Thresholds::Problem::None;
    t.windows = 24;
    t.r2 = 0.834;
    t.aerobicHeartRate = 151.6;
    t.anaerobicHeartRate = 168.2;
    return t;
}

// The threshold heart rates keep their defaults, as a failed fit has none to show.
Alpha1Thresholds failed(Alpha1Thresholds::Problem problem, std::size_t windows, double r2)
{
    Alpha1Thresholds t;
    t.problem = problem;
    t.windows = windows;
    t.r2 = r2;
    return t;
}

} // namespace

TEST(ThresholdTexts, FitOrTheReasonInBothLanguages)
{
    using Problem = Alpha1Thresholds::Problem;
    // A default-constructed QLocale copies the current default, which the last line puts back for
    // the tests that follow. The checks between are EXPECTs, so a failure does not skip that line.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const struct
    {
        const char *name;
        Alpha1Thresholds thresholds;
        int language;
        const char *aerobic, *anaerobic, *fit;
    } rows[] = {
        {"fit", fitted(), 2, "Aerobic threshold ≈ 152 bpm (α1\u00a00.75)", "Anaerobic threshold ≈ 168 bpm (α1\u00a00.5)",
         "r² 0.83 over 24 windows"},
        {"fit in Danish", fitted(), 1, "Aerob tærskel ≈ 152 slag/min (α1\u00a00,75)",
         "Anaerob tærskel ≈ 168 slag/min (α1\u00a00,5)", "r² 0,83 over 24 vinduer"},
        {"too few", failed(Problem::TooFewWindows, 6, 0.9), 2,
         "No thresholds: only 6 windows with less than 5 % artefacts, 10 are needed", "", ""},
        {"weak", failed(Problem::WeakFit, 30, 0.314), 2, "No thresholds: r² 0.31 is below 0.5", "", ""},
        {"not falling", failed(Problem::NotFalling, 30, 0.7), 1, "Ingen tærskler: α1 falder ikke, når pulsen stiger",
         "", ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        installLanguage(row.language);
        const ThresholdTexts texts = thresholdTexts(row.thresholds);
        EXPECT_EQ(texts.aerobic, QString::fromUtf8(row.aerobic));
        EXPECT_EQ(texts.anaerobic, QString::fromUtf8(row.anaerobic));
        EXPECT_EQ(texts.fit, QString::fromUtf8(row.fit));
    }
    // The last row leaves Danish installed, while the report lines below are expected in English.
    installLanguage(English);
    // The report: α1 first, then the lines that say something.
    EXPECT_EQ(alpha1ReportLines(0.8712, fitted()),
              (QStringList{"DFA α1 0.87", thresholdTexts(fitted()).aerobic, thresholdTexts(fitted()).anaerobic,
                           "r² 0.83 over 24 windows"}));
    // A missing α1 gives a dash, and the two empty texts of the failed fit are dropped, leaving
    // two lines instead of four.
    EXPECT_EQ(alpha1ReportLines(std::nullopt, failed(Problem::NotFalling, 12, 0.7)),
              (QStringList{"DFA α1 –", "No thresholds: α1 does not fall as the heart rate rises"}));
    // Numbers, the levels 0.75 and 0.5 among them, in the default locale.
    QLocale::setDefault(QLocale(QLocale::German));
    // English words with a German comma show that the number format follows the locale and not the
    // language.
    EXPECT_EQ(thresholdTexts(fitted()).fit, QString::fromUtf8("r² 0,83 over 24 windows"));
    QLocale::setDefault(before);
}

TEST(CorrectedBeats, CountShareAndTheFivePercentWarning)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The share is found over beats: 2 of 300 is 0.67 %, shown as 0.7. With no beats at all the
    // share reads 0.0 instead of dividing by zero.
    const struct
    {
        std::size_t beats, found;
        const char *shown;
        bool tooHigh;
    } rows[] = {
        {300, 2, "2 (0.7 %)", false},
        {100, 5, "5 (5.0 %)", false}, // 5 % itself is not over
        {200, 11, "11 (5.5 %)", true},
        {0, 0, "0 (0.0 %)", false},
    };
    for (const auto &row : rows) {
        ArtefactDetection detection;
        detection.kinds.assign(row.beats, BeatKind::Normal);
        // The marked kinds must agree with the count set below, and no row may find more than it
        // has beats, or the index would leave the vector.
        for (std::size_t i = 0; i < row.found; ++i)
            detection.kinds[i] = BeatKind::OverThreshold;
        detection.found = row.found;
        EXPECT_EQ(correctedBeatsText(detection), QString::fromUtf8(row.shown));
        EXPECT_EQ(correctionTooHigh(detection), row.tooHigh) << row.shown;
    }
    QLocale::setDefault(before);
}
