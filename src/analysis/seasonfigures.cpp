#include "analysis/seasonfigures.h"

#include "analysis/curves.h"
#include "analysis/hrv.h"
#include "analysis/selection.h"
#include "analysis/splits.h"
#include "base/textcodec.h"
#include "base/textlines.h"
#include "formats/hrm/header.h"

#include <QFileInfo>

#include <algorithm>

namespace zorvan {

bool WorkoutFigures::operator==(const WorkoutFigures &o) const
{
    return path == o.path && date == o.date && start == o.start && description == o.description
           && durationSeconds == o.durationSeconds && distanceKm == o.distanceKm
           && averageHeartRate == o.averageHeartRate && maximumHeartRate == o.maximumHeartRate
           && trimp == o.trimp && edwardsTrimp == o.edwardsTrimp && rmssd == o.rmssd && beatToBeat == o.beatToBeat
           && problem == o.problem && reason == o.reason;
}

QDate hrmDate(const QString &text)
{
    const QString t = text.trimmed();
    for (const char *format : {"yyyyMMdd", "dd.MM.yyyy", "d.M.yyyy", "dd-MM-yyyy", "yyyy-MM-dd"}) {
        const QDate date = QDate::fromString(t, QLatin1String(format));
        if (date.isValid())
            return date;
    }
    return {};
}

namespace {

// Heart rates, time and RMSSD of the beats of an R-R recording.
void takeBeats(WorkoutFigures &f, const BeatSeries &beats)
{
    f.beatToBeat = true;
    double sum = 0.0;
    for (const double rr : beats.rrIntervalsMs)
        sum += rr;
    f.durationSeconds = sum / 1000.0;
    if (sum > 0)
        f.averageHeartRate = 60000.0 * double(beats.size()) / sum;
    const HrvSeries series(beats.rrIntervalsMs, beats.beatTimes);
    // The highest rate of the beats kept, so that one missed beat does not read as 250.
    double shortest = 0.0;
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (!series.isArtefact(i) && (shortest == 0.0 || series.intervalsMs()[i] < shortest))
            shortest = series.intervalsMs()[i];
    }
    if (shortest > 0.0)
        f.maximumHeartRate = 60000.0 / shortest;
    f.rmssd = computeHrv(series, series.beatTimes().front(), series.beatTimes().back()).rmssd;
}

void takeSamples(WorkoutFigures &f, const CurveResult &result, std::int32_t interval)
{
    f.durationSeconds = double(result.PointCount) * interval;
    double sum = 0.0;
    int count = 0;
    int highest = 0;
    for (std::int32_t point = 1; point <= result.PointCount; ++point) {
        const int rate = result.HrPoints[std::size_t(point)];
        if (rate <= 0)
            continue;
        sum += rate;
        ++count;
        highest = std::max(highest, rate);
    }
    if (count > 0) {
        f.averageHeartRate = sum / count;
        f.maximumHeartRate = highest;
    }
    if (result.hasChannel(Channel::Speed)) {
        double km = 0.0;
        for (qsizetype i = 0; i < result.speed.size(); ++i)
            km += double(result.speed.y(i)) * interval / 3600.0;
        f.distanceKm = km;
    }
}

} // namespace

WorkoutFigures hrmWorkoutFigures(const QString &path, const QByteArray &bytes, const AthleteProfile &athlete)
{
    HrmSummaryFigures unused;
    return hrmWorkoutFigures(path, bytes, athlete, FilterLimits(), unused);
}

WorkoutFigures hrmWorkoutFigures(const QString &path, const QByteArray &bytes, const AthleteProfile &athlete,
                                 const FilterLimits &limits, HrmSummaryFigures &more)
{
    more = {};
    WorkoutFigures f;
    f.path = path;
    const TextLines lines(decode8Bit(withoutByteOrderMark(bytes)));
    const RecordingHeader header = readHeader(lines);
    f.date = hrmDate(header.Date);
    if (const auto clock = splitStartTime(header.StartTime);
        clock && QTime::isValid(clock->hours, clock->minutes, clock->seconds))
        f.start = QTime(clock->hours, clock->minutes, clock->seconds);

    const CurveSettings settings = singleSampleSettings(header);
    const CurveResult result = BuildCurves(lines, settings);
    if (result.Note)
        f.description = result.Note->trimmed();
    if (!result.hasSamples()) {
        f.problem = WorkoutFigures::Problem::NoSamples;
        return f;
    }
    if (!result.beats.isEmpty())
        takeBeats(f, result.beats);
    else
        takeSamples(f, result, header.Interval);
    if (result.SampleStartLine) {
        // The whole recording as the selection.
        SelectionInput whole;
        whole.SampleStartLine = *result.SampleStartLine;
        whole.ScanEndLine = result.ScanEndLine;
        whole.Interval = header.Interval;
        whole.ClockOffset = settings.ClockOffset;
        whole.bottomMin = -1.0;
        whole.bottomMax = 1e6;
        whole.limits = limits;
        whole.layout = settings.layout;
        const SelectionValues averages = averageSelection(lines, whole);
        more.averageHeartRate = averages.heartRate;
        more.averageSpeedKmh = averages.speed;
        more.averagePower = averages.power;
    }
    more.altitude = result.altitudeSummary;
    more.laps = int(ReadSplits(lines, settings.layout, QLocale::c()).rows.size());
    more.beats = int(result.beats.size());
    if (const auto load = trainingLoadOf(result, header.Interval, heartRateReference(header, athlete));
        load && load->minutes > 0.0) {
        f.trimp = load->banister;
        f.edwardsTrimp = load->edwards;
    }
    return f;
}

const std::vector<WorkoutFigureFormat> &workoutFigureFormats()
{
    static const std::vector<WorkoutFigureFormat> formats = {
        {{QStringLiteral("hrm")},
         [](const QString &path, const QByteArray &bytes, const AthleteProfile &athlete) {
             return hrmWorkoutFigures(path, bytes, athlete);
         }},
        {{QStringLiteral("fit"), QStringLiteral("tcx"), QStringLiteral("gpx")},
         [](const QString &path, const QByteArray &bytes, const AthleteProfile &athlete) {
             return activityWorkoutFigures(path, bytes, athlete);
         }},
    };
    return formats;
}

const WorkoutFigureFormat *workoutFigureFormatOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const WorkoutFigureFormat &format : workoutFigureFormats()) {
        if (format.suffixes.contains(suffix))
            return &format;
    }
    return nullptr;
}

} // namespace zorvan
