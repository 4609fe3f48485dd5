#include "app/summaryexport.h"

#include "analysis/seasonfigures.h"
#include "analysis/seasonreader.h"
#include "workout/filetexts.h"
#include "base/filenames.h"
#include "base/parallel.h"
#include "formats/activityread.h"
#include "formats/activitysummary.h"
#include "formats/hrm/header.h"
#include "formats/hrm/workoutfile.h"
#include "formats/workoutreader.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorvan {

namespace {

// Figures that come before the error column.
constexpr int kFigureColumns = 18;

QString number(double value, int decimals)
{
    return std::isnan(value) ? QString() : QString::number(value, 'f', decimals);
}

QString number(const std::optional<double> &value, int decimals)
{
    return value ? number(*value, decimals) : QString();
}

// The two TRIMP columns.
void addLoad(QStringList &f, const WorkoutFigures &figures)
{
    f << number(figures.trimp, 1) << number(figures.edwardsTrimp, 1);
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
QString field(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

struct Row
{
    QString line;
    bool failed = false;
};

Row row(const QString &file, const AthleteProfile &athlete, const FilterLimits &limits)
{
    const QString shown = displayFileName(file);
    const auto failed = [&shown](const QString &reason) {
        QStringList fields(kFigureColumns);
        fields[0] = field(shown);
        return Row{fields.join(u',') + u',' + field(reason), true};
    };
    ReadResult read = readWorkoutFile(absoluteFileName(file));
    if (read.failure)
        return failed(fileFailureReason(*read.failure));
    const SourceFormat format = workoutFormat(read.bytes, file);
    QStringList f;
    f << field(shown) << formatName(format);
    if (format == SourceFormat::Hrm) {
        HrmSummaryFigures more;
        const WorkoutFigures w = hrmWorkoutFigures(shown, read.bytes, athlete, limits, more);
        if (w.problem == WorkoutFigures::Problem::NoSamples)
            return failed(QStringLiteral("The file holds no samples."));
        QString start;
        if (w.date.isValid() && w.start)
            start = QDateTime(w.date, *w.start).toString(Qt::ISODate);
        // A monitor records without pauses: the moving time is the recorded time.
        const QString seconds = number(w.durationSeconds, 1);
        f << field(w.description) << start << seconds << seconds << number(w.distanceKm, 3)
          << number(more.averageHeartRate, 1) << number(w.maximumHeartRate, 0) << number(more.averageSpeedKmh, 2);
        if (more.altitude)
            f << number(more.altitude->lowest, 1) << number(more.altitude->highest, 1)
              << number(more.altitude->rise, 0);
        else
            f << QString() << QString() << QString();
        f << number(more.averagePower, 1) << QString::number(more.laps) << QString::number(more.beats);
        addLoad(f, w);
        return {f.join(u',') + u','};
    }
    const ActivityRead activity = readActivity(read.bytes);
    if (!activity.isRead()) {
        WorkoutRead failure;
        failure.format = format;
        failure.error = activity.error;
        return failed(workoutReadFailureReason(failure));
    }
    const Activity &a = activity.activity;
    const ActivitySummary s = summarize(a);
    QString start;
    if (a.clock == Activity::Clock::Utc && !std::isnan(s.start))
        start = QDateTime::fromSecsSinceEpoch(qint64(std::floor(s.start)), Qt::UTC).toString(Qt::ISODate);
    const double distance = std::isnan(s.summaryDistance) ? s.distance : s.summaryDistance;
    f << (a.sport == Sport::Unknown ? QString() : QLatin1String(sportName(a.sport))) << start
      << number(s.elapsedTime, 1) << number(s.timerTime, 1) << number(distance / 1000.0, 3)
      << number(s.averageHeartRate, 1) << number(s.maxHeartRate, 0) << number(s.averageSpeed * 3.6, 2)
      << number(s.minAltitude, 1) << number(s.maxAltitude, 1) << number(s.ascent, 0) << number(s.averagePower, 1)
      << QString::number(s.laps) << QString::number(s.rrCount);
    addLoad(f, activityWorkoutFigures(shown, a, s, athlete));
    QString damage;
    if (a.damage.isDamaged())
        damage = QStringLiteral("damaged: %1 records read").arg(a.damage.recordsRead);
    return {f.join(u',') + u',' + field(damage)};
}

} // namespace

QStringList summaryFiles(const QStringList &paths)
{
    QStringList files;
    for (const QString &path : paths) {
        if (!QFileInfo(absoluteFileName(path)).isDir()) {
            files << path;
            continue;
        }
        for (const SeasonFile &found : seasonFiles(path))
            files << found.path;
    }
    return files;
}

SummaryTable summaryTable(const QStringList &files, const AthleteProfile &athlete, const FilterLimits &limits)
{
    const std::size_t count = std::size_t(files.size());
    std::vector<Row> rows(count);
    forEachOnThreads(count, workerThreads(count, 0, 8), [&](std::size_t i) {
        rows[i] = row(files[qsizetype(i)], athlete, limits);
    });

    SummaryTable table;
    QString text = QStringLiteral("file,format,sport,start,elapsed_s,moving_s,distance_km,avg_hr_bpm,max_hr_bpm,"
                                  "avg_speed_kmh,min_altitude_m,max_altitude_m,ascent_m,avg_power_w,laps,rr_count,"
                                  "trimp_banister,trimp_edwards,error\n");
    for (const Row &r : rows) {
        text += r.line + u'\n';
        table.failed += r.failed;
    }
    table.csv = text.toUtf8();
    table.rows = int(rows.size());
    return table;
}

} // namespace zorvan
