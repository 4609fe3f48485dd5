#include "workout/seasontexts.h"

#include "base/daytime.h"
#include "base/numbers.h"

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
    const char *danish;
    const char *english;
};

const Row kTexts[] = {
    {SeasonText::WindowTitle, "Sæson", "Season"},
    {SeasonText::OpenFolderTitle, "Åbn en mappe med træninger", "Open a folder of workouts"},
    {SeasonText::Reading, "Læser %1 af %2 filer…", "Reading %1 of %2 files…"},
    {SeasonText::ProgressName, "Læsning af mappen", "Reading the folder"},
    {SeasonText::WorkoutCount, "%1 træninger", "%1 workouts"},
    {SeasonText::Date, "Dato", "Date"},
    {SeasonText::Start, "Start", "Start"},
    {SeasonText::SportOrNote, "Sport eller note", "Sport or note"},
    {SeasonText::Duration, "Varighed", "Duration"},
    {SeasonText::Distance, "Distance (km)", "Distance (km)"},
    {SeasonText::AverageHeartRate, "Middelpuls", "Average HR"},
    {SeasonText::MaximumHeartRate, "Maks. puls", "Maximum HR"},
    {SeasonText::Trimp, "TRIMP", "TRIMP"},
    {SeasonText::Rmssd, "RMSSD (ms)", "RMSSD (ms)"},
    {SeasonText::WeeklyLoadTitle, "Træningsbelastning pr. uge (TRIMP)", "Weekly training load (TRIMP)"},
    {SeasonText::FitnessTitle, "Kondition, træthed og form", "Fitness, fatigue and form"},
    {SeasonText::Fitness, "Kondition (42 dage)", "Fitness (42 days)"},
    {SeasonText::Fatigue, "Træthed (7 dage)", "Fatigue (7 days)"},
    {SeasonText::Form, "Form", "Form"},
    {SeasonText::HrvTitle, "Morgen-HRV (RMSSD, ms)", "Morning HRV (RMSSD, ms)"},
    {SeasonText::HrvReading, "Måling", "Reading"},
    {SeasonText::HrvMean, "Gennemsnit 7 dage", "7-day mean"},
    {SeasonText::HrvBandLow, "60 dage ± 1 SD", "60 days ± 1 SD"},
    {SeasonText::HrvBandHigh, "60 dage + 1 SD", "60 days + 1 SD"},
    {SeasonText::CannotRead, "Kan ikke læses: %1", "Cannot be read: %1"},
    {SeasonText::Unreadable, "Kan ikke læses", "Cannot be read"},
    {SeasonText::NotRegular, "Ikke en almindelig fil", "Not a regular file"},
    {SeasonText::TooLarge, "Filen er for stor", "The file is too large"},
    {SeasonText::WideText, "UTF-16- eller UTF-32-tekst, ingen træningsfil", "UTF-16 or UTF-32 text, no workout file"},
    {SeasonText::NoSamples, "Filen indeholder ingen målinger.", "This file holds no samples."},
    {SeasonText::NoFolder, "%1 er ikke en mappe.", "%1 is no folder."},
    {SeasonText::PreviewReport, "Vis rapport…", "Preview report…"},
    {SeasonText::ExportPdf, "Eksportér PDF…", "Export PDF…"},
    {SeasonText::PdfDialogTitle, "Gem sæsonens rapport som PDF", "Save the season's report as PDF"},
    {SeasonText::SaveChart, "Gem billede…", "Save picture…"},
    {SeasonText::PrintChart, "Udskriv", "Print"},
    {SeasonText::ChartDialogTitle, "Gem grafen som billede", "Save the chart as a picture"},
};

const SeasonText kColumnTexts[SeasonColumnCount] = {
    SeasonText::Date,     SeasonText::Start,           SeasonText::SportOrNote,      SeasonText::Duration,
    SeasonText::Distance, SeasonText::AverageHeartRate, SeasonText::MaximumHeartRate, SeasonText::Trimp,
    SeasonText::Rmssd,
};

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

QString seasonText(SeasonText text, int language)
{
    for (const Row &row : kTexts) {
        if (row.key == text)
            return QString::fromUtf8(language == 1 ? row.danish : row.english);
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
        return row.start ? QLocale().toString(*row.start, QStringLiteral("H:mm")) : QString();
    case SeasonColumn::SportOrNote:
        return row.isReadable() ? row.description : problemText(row, language);
    case SeasonColumn::Duration:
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
    const auto number = [](const std::optional<double> &v) {
        return QVariant(v.value_or(-std::numeric_limits<double>::infinity()));
    };
    switch (column) {
    case SeasonColumn::Date:
    case SeasonColumn::Start: {
        // Undated rows sort before every dated one.
        const qint64 day = row.date.isValid() ? row.date.toJulianDay() : std::numeric_limits<qint32>::min();
        const int seconds = row.start ? row.start->msecsSinceStartOfDay() / 1000 : -1;
        return column == SeasonColumn::Date ? QVariant(double(day) * 86400.0 + seconds) : QVariant(seconds);
    }
    case SeasonColumn::SportOrNote:
        return (row.isReadable() ? row.description : problemText(row, 2)).toLower();
    case SeasonColumn::Duration:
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
