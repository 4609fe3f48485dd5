#pragma once

#include "analysis/filterlimits.h"
#include "analysis/trainingload.h"
#include "formats/activity.h"
#include "formats/activitysummary.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>
#include <optional>
#include <vector>

// The figures of one workout file as a row of the season table: when it was,
// what it was, how long and far, its heart rates, its training load and, for a
// beat-to-beat recording, its RMSSD. Worked out from the file's bytes alone.
//
// Each file format gives its figures through one reader, registered in
// workoutFigureFormats() with the file name suffixes it reads: HRM, then FIT,
// TCX and GPX.
// A file that cannot be read carries its problem instead of figures.
namespace zorvan {

struct WorkoutFigures
{
    enum class Problem {
        None,
        CannotRead, // `reason` says why (the system's words)
        NotRegular, // a folder, FIFO, device or socket
        TooLarge,
        WideText,   // UTF-16 or UTF-32, which no workout file is
        NoSamples,  // read, but without a single sample
    };

    QString path;
    QDate date;                   // invalid when the file's date cannot be read
    std::optional<QTime> start;   // clock time of the start
    QString description;          // the sport, or the note where the format has no sport
    double durationSeconds = 0.0; // the recorded time
    std::optional<double> distanceKm;        // from the speed samples, when there are any
    std::optional<double> averageHeartRate;  // beats per minute
    std::optional<double> maximumHeartRate;
    std::optional<double> trimp;             // Banister's
    std::optional<double> edwardsTrimp;
    std::optional<double> rmssd;             // ms, beat-to-beat recordings only
    bool beatToBeat = false;
    Problem problem = Problem::None;
    QString reason;

    bool isReadable() const { return problem == Problem::None; }
    bool operator==(const WorkoutFigures &o) const;
};

// The figures of a file's bytes; `path` is only carried along.
using WorkoutFigureReader =
    std::function<WorkoutFigures(const QString &path, const QByteArray &bytes, const AthleteProfile &athlete)>;

struct WorkoutFigureFormat
{
    QStringList suffixes; // lower case, without the dot
    WorkoutFigureReader read;
};

// The formats whose files the season reads, in the order their suffixes are tried.
const std::vector<WorkoutFigureFormat> &workoutFigureFormats();

// The format of a file by its name's suffix (letter case ignored); nothing for others.
const WorkoutFigureFormat *workoutFigureFormatOf(const QString &fileName);

// The HRM reader: the header's Date (yyyymmdd as monitors write it, or
// dd.mm.yyyy, dd-mm-yyyy, yyyy-mm-dd) and StartTime, the note, and every
// sample (one a point, nothing dismissed).
WorkoutFigures hrmWorkoutFigures(const QString &path, const QByteArray &bytes, const AthleteProfile &athlete);

// What a summary of many files shows of an HRM file beyond its season row,
// worked out from the same build: the averages of heart rate, speed and power
// as the info panel takes them over the whole recording (the samples within
// the dismiss limits, see analysis/selection.h), the altitude's lowest,
// highest and rise as the info panel gives them (the monitor's ascent, else
// the hysteresis), the laps of [IntTimes] and the beats of an R-R recording.
struct HrmSummaryFigures
{
    std::optional<double> averageHeartRate;
    std::optional<double> averageSpeedKmh;
    std::optional<double> averagePower; // watts
    std::optional<AltitudeSummary> altitude;
    int laps = 0;
    int beats = 0;
};

// The season row of an HRM file and, in `more`, the figures above.
WorkoutFigures hrmWorkoutFigures(const QString &path, const QByteArray &bytes, const AthleteProfile &athlete,
                                 const FilterLimits &limits, HrmSummaryFigures &more);

// The FIT, TCX and GPX reader (formats/activityread.h): the first record's time
// in local time (none on a device's own clock), the sport, the timer time (else
// the elapsed time), the file's own distance (else the records'), the heart
// rates of the records, the load with each record lasting the time since the
// record before (steps of more than a minute are pauses and add none), and the
// RMSSD of the file's R-R intervals where it has them. The athlete's resting and
// maximum heart rate always come from the preference.
WorkoutFigures activityWorkoutFigures(const QString &path, const QByteArray &bytes, const AthleteProfile &athlete);
// The same of an activity already read and summed up (summarize), for a caller
// that shows more of it and need not read the file twice.
WorkoutFigures activityWorkoutFigures(const QString &path, const Activity &activity, const ActivitySummary &summary,
                                      const AthleteProfile &athlete);

// A date as HRM files write it; invalid when it is none of the forms above.
QDate hrmDate(const QString &text);

} // namespace zorvan
