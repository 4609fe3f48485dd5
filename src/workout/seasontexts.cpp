/*
 * Supplies the season window's wording and turns a workout's figures into cell texts and sort
 * keys. Texts are found by key in one table of English sources and translated at each call, so a
 * newly installed catalogue takes effect without anything to refresh here. A cell and its sort key
 * come from two parallel switches over the columns: the one formats, with an empty string for a
 * missing figure, the other returns the bare value, with a low substitute for a missing one. A new
 * column needs a case in both and a title in the column table.
 */
#include "workout/seasontexts.h"

#include "base/daytime.h"
#include "base/numbers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QVariant>

#include <limits>

namespace zorvan {

namespace {

struct Row
{
    SeasonText key;
    const char *text; // the English source text in the context "Season"
};

// QT_TRANSLATE_NOOP leaves the plain English string in place and marks it for the translation
// tools; the context must be the one seasonText() looks up. Rows are found by key, so their order
// is free, but a key without a row yields an empty text.
const Row kTexts[] = {
    {SeasonText::WindowTitle, QT_TRANSLATE_NOOP("Season", "Season")},
    {SeasonText::OpenFolderTitle, QT_TRANSLATE_NOOP("Season", "Open a folder of workouts")},
    {SeasonText::Reading, QT_TRANSLATE_NOOP("Season", "Reading %1 of %2 files…")},
    {SeasonText::ProgressName, QT_TRANSLATE_NOOP("Season", "Reading the folder")},
    {SeasonText::WorkoutCount, QT_TRANSLATE_NOOP("Season", "%1 workouts")},
    {SeasonText::Date, QT_TRANSLATE_NOOP("Season", "Date")},
    {SeasonText::Start, QT_TRANSLATE_NOOP("Season", "Start")},
    {SeasonText::SportOrNote, QT_TRANSLATE_NOOP("Season", "Sport or note")},
    {SeasonText::Duration, QT_TRANSLATE_NOOP("Season", "Duration")},
    {SeasonText::Distance, QT_TRANSLATE_NOOP("Season", "Distance (km)")},
    {SeasonText::AverageHeartRate, QT_TRANSLATE_NOOP("Season", "Average HR")},
    {SeasonText::MaximumHeartRate, QT_TRANSLATE_NOOP("Season", "Maximum HR")},
    {SeasonText::Trimp, QT_TRANSLATE_NOOP("Season", "TRIMP")},
    {SeasonText::Rmssd, QT_TRANSLATE_NOOP("Season", "RMSSD (ms)")},
    {SeasonText::WeeklyLoadTitle, QT_TRANSLATE_NOOP("Season", "Weekly training load (TRIMP)")},
    {SeasonText::FitnessTitle, QT_TRANSLATE_NOOP("Season", "Fitness, fatigue and form")},
    {SeasonText::Fitness, QT_TRANSLATE_NOOP("Season", "Fitness (42 days)")},
    {SeasonText::Fatigue, QT_TRANSLATE_NOOP("Season", "Fatigue (7 days)")},
    {SeasonText::Form, QT_TRANSLATE_NOOP("Season", "Form")},
    {SeasonText::HrvTitle, QT_TRANSLATE_NOOP("Season", "Morning HRV (RMSSD, ms)")},
    {SeasonText::HrvReading, QT_TRANSLATE_NOOP("Season", "Reading")},
    {SeasonText::HrvMean, QT_TRANSLATE_NOOP("Season", "7-day mean")},
    {SeasonText::HrvBandLow, QT_TRANSLATE_NOOP("Season", "60 days ± 1 SD")},
    {SeasonText::HrvBandHigh, QT_TRANSLATE_NOOP("Season", "60 days + 1 SD")},
    {SeasonText::CannotRead, QT_TRANSLATE_NOOP("Season", "Cannot be read: %1")},
    {SeasonText::Unreadable, QT_TRANSLATE_NOOP("Season", "Cannot be read")},
    {SeasonText::NotRegular, QT_TRANSLATE_NOOP("Season", "Not a regular file")},
    {SeasonText::TooLarge, QT_TRANSLATE_NOOP("Season", "The file is too large")},
    {SeasonText::WideText, QT_TRANSLATE_NOOP("Season", "UTF-16 or UTF-32 text, no workout file")},
    {SeasonText::NoSamples, QT_TRANSLATE_NOOP("Season", "This file holds no samples.")},
    {SeasonText::NoFolder, QT_TRANSLATE_NOOP("Season", "%1 is no folder.")},
    {SeasonText::PreviewReport, QT_TRANSLATE_NOOP("Season", "Preview report…")},
    {SeasonText::ExportPdf, QT_TRANSLATE_NOOP("Season", "Export PDF…")},
    {SeasonText::PdfDialogTitle, QT_TRANSLATE_NOOP("Season", "Save the season's report as PDF")},
    {SeasonText::SaveChart, QT_TRANSLATE_NOOP("Season", "Save picture…")},
    {SeasonText::PrintChart, QT_TRANSLATE_NOOP("Season", "Print")},
    {SeasonText::ChartDialogTitle, QT_TRANSLATE_NOOP("Season", "Save the chart as a picture")},
};

// Indexed by the number of the SeasonColumn, so the order must follow that enum. Should
// SeasonColumnCount grow without an entry here, the new place would be zero, which is WindowTitle.
const SeasonText kColumnTexts[SeasonColumnCount] = {
    SeasonText::Date,     SeasonText::Start,           SeasonText::SportOrNote,      SeasonText::Duration,
    SeasonText::Distance, SeasonText::AverageHeartRate, SeasonText::MaximumHeartRate, SeasonText::Trimp,
    SeasonText::Rmssd,
};

// Gives the reason a row has no figures, empty for a row without a problem. The row's own reason,
// where there is one, goes into the %1 of CannotRead; without it the shorter Unreadable avoids a
// sentence that ends in a bare colon.
QString problemText(const WorkoutFigures &row, int language)
{
    switch (row.problem) {
    case WorkoutFigures::Problem::None:
        break;
    case WorkoutFigures::Problem::CannotRead:
        return row.reason.isEmpty() ? seasonText(SeasonText::Unreadable, language)
                                    : seasonText(SeasonText::CannotRead, language).arg(row.reason);
    case WorkoutFigures::Problem::NotRegular:
        return seasonText(SeasonText::NotRegular, language);
    case WorkoutFigures::Problem::TooLarge:
        return seasonText(SeasonText::TooLarge, language);
    case WorkoutFigures::Problem::WideText:
        return seasonText(SeasonText::WideText, language);
    case WorkoutFigures::Problem::NoSamples:
        return seasonText(SeasonText::NoSamples, language);
    }
    return {};
}

QString optionalNumber(const std::optional<double> &value, QStringView pattern)
{
    return value ? formatNumber(*value, pattern) : QString();
}

} // namespace

// Looks the key up by a linear search and translates the source text found;
// QCoreApplication::translate() returns the English source itself when no installed catalogue has
// it.
QString seasonText(SeasonText text, int)
{
    for (const Row &row : kTexts) {
        if (row.key == text)
            return QCoreApplication::translate("Season", row.text);
    }
    return {};
}

QString seasonColumnTitle(SeasonColumn column, int language)
{
    return seasonText(kColumnTexts[int(column)], language);
}

QString seasonCell(const WorkoutFigures &row, SeasonColumn column, int language)
{
    switch (column) {
    case SeasonColumn::Date:
        return row.date.isValid() ? QLocale().toString(row.date, QLocale::ShortFormat) : QString();
    case SeasonColumn::Start:
        // A 24-hour clock without a leading zero whatever the locale, such as 7:05.
        return row.start ? QLocale().toString(*row.start, QStringLiteral("H:mm")) : QString();
    case SeasonColumn::SportOrNote:
        return row.isReadable() ? row.description : problemText(row, language);
    case SeasonColumn::Duration:
        // The formatter takes a fraction of a day: 5400 s become 0.0625, shown as 1:30:00.
        return row.isReadable() ? formatDayFraction(row.durationSeconds / 86400.0, pattern::HMmSs) : QString();
    case SeasonColumn::Distance:
        return optionalNumber(row.distanceKm, pattern::Short1Dec);
    case SeasonColumn::AverageHeartRate:
        return optionalNumber(row.averageHeartRate, pattern::Int);
    case SeasonColumn::MaximumHeartRate:
        return optionalNumber(row.maximumHeartRate, pattern::Int);
    case SeasonColumn::Trimp:
        return optionalNumber(row.trimp, pattern::Int);
    case SeasonColumn::Rmssd:
        return optionalNumber(row.rmssd, pattern::Short1Dec);
    }
    return {};
}

QVariant seasonSortKey(const WorkoutFigures &row, SeasonColumn column)
{
    // Negative infinity puts a missing figure below a real zero, which a 0 in its place could not
    // do.
    const auto number = [](const std::optional<double> &v) {
        return QVariant(v.value_or(-std::numeric_limits<double>::infinity()));
    };
    switch (column) {
    case SeasonColumn::Date:
    case SeasonColumn::Start: {
        // Undated rows sort before every dated one.
        const qint64 day = row.date.isValid() ? row.date.toJulianDay() : std::numeric_limits<qint32>::min();
        // A start at 07:30 gives 27000; -1 keeps a row without a start below one that starts at
        // midnight.
        const int seconds = row.start ? row.start->msecsSinceStartOfDay() / 1000 : -1;
        // Day and seconds make one number, so rows of one date sort by their start: Julian day
        // 2460000 at 07:30 gives 212544027000. A double holds such whole numbers exactly, the one
        // for undated rows included.
        return column == SeasonColumn::Date ? QVariant(double(day) * 86400.0 + seconds) : QVariant(seconds);
    }
    case SeasonColumn::SportOrNote:
        // The fixed 2 has no effect, since seasonText() ignores the number: the key follows the
        // language shown, lowered so that case does not count.
        return (row.isReadable() ? row.description : problemText(row, 2)).toLower();
    case SeasonColumn::Duration:
        // The -1 sorts unreadable rows below a recording of zero length.
        return row.isReadable() ? QVariant(row.durationSeconds) : QVariant(-1.0);
    case SeasonColumn::Distance:
        return number(row.distanceKm);
    case SeasonColumn::AverageHeartRate:
        return number(row.averageHeartRate);
    case SeasonColumn::MaximumHeartRate:
        return number(row.maximumHeartRate);
    case SeasonColumn::Trimp:
        return number(row.trimp);
    case SeasonColumn::Rmssd:
        return number(row.rmssd);
    }
    return {};
}

} // namespace zorvan
