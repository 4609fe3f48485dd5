#pragma once

#include "analysis/seasonfigures.h"

#include <QString>
#include <QVariant>

// The season window's texts in Danish (1) and English (2), and the cells of its
// table as they are shown, in the default locale. Window-free.
namespace zorvan {

enum class SeasonText {
    WindowTitle,     // "Season"
    OpenFolderTitle, // the folder dialog's title
    Reading,         // "Reading %1 of %2 files…"
    ProgressName,    // the progress bar's name for assistive technology
    WorkoutCount,    // "%1 workouts"
    Date,
    Start,
    SportOrNote,
    Duration,
    Distance,
    AverageHeartRate,
    MaximumHeartRate,
    Trimp,
    Rmssd,
    WeeklyLoadTitle,
    FitnessTitle,
    Fitness,
    Fatigue,
    Form,
    HrvTitle,
    HrvReading,
    HrvMean,
    HrvBandLow,
    HrvBandHigh,
    CannotRead,      // "Cannot be read: %1"
    Unreadable,      // the same without a reason
    NotRegular,
    TooLarge,
    WideText,
    NoSamples,
    NoFolder,        // "%1 is no folder."
    PreviewReport,   // the button that previews the season's report page
    ExportPdf,       // the button that saves it as PDF
    PdfDialogTitle,
    SaveChart,       // the button under a chart that saves it as a picture
    PrintChart,      // the button that prints it on the default printer
    ChartDialogTitle,
};

// The text in the interface language (the catalogue installed). `language` is the number of
// that language, which callers pass so that a switch redraws; it selects nothing itself.
QString seasonText(SeasonText text, int language);

// The columns of the season table, in order.
enum class SeasonColumn { Date, Start, SportOrNote, Duration, Distance, AverageHeartRate, MaximumHeartRate, Trimp, Rmssd };
constexpr int SeasonColumnCount = 9;

QString seasonColumnTitle(SeasonColumn column, int language);

// The cell as shown: dates in the locale's short form, the start as h:mm, the
// duration as h:mm:ss, the distance to 0.1 km, heart rates and TRIMP whole, RMSSD
// to 0.1 ms; empty where the figure is missing. A row that cannot be read says
// why in its sport-or-note column.
QString seasonCell(const WorkoutFigures &row, SeasonColumn column, int language);

// The value a column sorts by: the figure itself (a missing one lowest), the
// date with the start, texts without regard to case.
QVariant seasonSortKey(const WorkoutFigures &row, SeasonColumn column);

} // namespace zorvan
