// A season read from a folder: the rows of its files, the index that spares a
// second read, and the daily, weekly and HRV series, against figures worked by
// hand or by a plain computation of their own here.

#include "analysis/seasonload.h"
#include "analysis/seasonreader.h"

#include "support/devicedata.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <map>

using namespace zorvan;
using namespace zorvan::testing_support;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A monitor's recording of heart rates (or beats, interval 238) on `date`.
QByteArray recording(const char *date, const char *start, int interval, const QByteArray &sample, int count,
                     const QByteArray &note = "Run", const QByteArray &other = {})
{
    QByteArray text = "[Params]\r\nVersion=106\r\nSMode=000000000\r\nDate=" + QByteArray(date) + "\r\nStartTime="
                      + start + "\r\nInterval=" + QByteArray::number(interval)
                      + "\r\nRestHR=60\r\nMaxHR=190\r\n\r\n[Note]\r\n" + note + "\r\n\r\n[HRData]\r\n";
    for (int i = 0; i < count; ++i)
        text += (other.isEmpty() || i % 2 == 0 ? sample : other) + "\r\n";
    return text;
}

// Per minute at 125 with rest 60 and max 190: HRr 0.5, 0.5 × 0.64 × e^0.96 = 0.8357.
const double kMinuteAt125 = 0.5 * 0.64 * std::exp(0.96);

// The daily values by the sum of the weights of every earlier day,
// chronic_d = Σ load_k × α (1 − α)^(d − k) with α = 1 − e^(−1/τ): the same
// average written out rather than stepped.
double weighted(const std::map<QDate, double> &loads, const QDate &day, double tau)
{
    const double alpha = 1.0 - std::exp(-1.0 / tau);
    double sum = 0.0;
    for (const auto &[k, load] : loads) {
        if (k <= day)
            sum += load * alpha * std::pow(1.0 - alpha, double(k.daysTo(day)));
    }
    return sum;
}

struct OwnSeason
{
    QTemporaryDir folder;
    QString path(const char *name) const { return folder.filePath(QLatin1String(name)); }
};

// Mon 3 March 2025: 10 min at 125; Wed 5 March: 20 min at 125 (in a subfolder);
// Mon 10 March, 07:00: two minutes of beats alternating 500 and 520 ms (RMSSD 20,
// 240 beats in 122.4 s: 117.6 per minute); an empty file, a UTF-16 text, and a
// file that is no workout.
void fillOwnSeason(const OwnSeason &s)
{
    writeFile(s.path("a-ride.hrm"), recording("20250303", "18:00:00.0", 60, "125", 10));
    writeFile(s.path("march/b-run.hrm"), recording("20250305", "06:30:00.0", 5, "125", 240, "Long run"));
    writeFile(s.path("c-morning.hrm"), recording("20250310", "07:00:00.0", 238, "500", 240, "", "520"));
    writeFile(s.path("d-empty.hrm"), QByteArray());
    writeFile(s.path("e-wide.hrm"), QByteArray("\xFF\xFE[\0P\0", 6));
    writeFile(s.path("notes.txt"), "not a workout");
    QFile::link(s.path("gone/nowhere.hrm"), s.path("f-link.hrm"));
}

SeasonReadOptions noIndex()
{
    SeasonReadOptions o;
    o.indexPath = QStringLiteral("-");
    return o;
}

} // namespace

TEST(Season, RowsOfEveryWorkoutFileWithTheProblemsOfThoseThatCannotBeRead)
{
    OwnSeason s;
    fillOwnSeason(s);
    const SeasonRead season = readSeason(s.folder.path(), noIndex());
    ASSERT_EQ(season.rows.size(), 6u) << "notes.txt is no workout";
    const auto &rows = season.rows;
    EXPECT_EQ(rows[0].path, s.path("a-ride.hrm"));
    EXPECT_EQ(rows[0].date, QDate(2025, 3, 3));
    EXPECT_EQ(rows[0].start, QTime(18, 0));
    EXPECT_EQ(rows[0].description, u"Run"_qs);
    EXPECT_DOUBLE_EQ(rows[0].durationSeconds, 600);
    EXPECT_DOUBLE_EQ(*rows[0].averageHeartRate, 125);
    EXPECT_DOUBLE_EQ(*rows[0].maximumHeartRate, 125);
    EXPECT_NEAR(*rows[0].trimp, 10 * kMinuteAt125, 1e-9);
    EXPECT_NEAR(*rows[0].edwardsTrimp, 20, 1e-9);
    EXPECT_FALSE(rows[0].rmssd);
    EXPECT_FALSE(rows[0].distanceKm) << "no speed column";

    EXPECT_EQ(rows[1].path, s.path("c-morning.hrm"));
    EXPECT_TRUE(rows[1].beatToBeat);
    EXPECT_NEAR(rows[1].durationSeconds, 122.4, 1e-9);
    EXPECT_NEAR(*rows[1].averageHeartRate, 240 * 60000.0 / 122400, 1e-9);
    EXPECT_NEAR(*rows[1].maximumHeartRate, 120, 1e-9);
    EXPECT_NEAR(*rows[1].rmssd, 20, 1e-9);
    EXPECT_EQ(rows[1].description, QString());

    EXPECT_EQ(rows[2].problem, WorkoutFigures::Problem::NoSamples);
    EXPECT_EQ(rows[3].problem, WorkoutFigures::Problem::WideText);
    // A link that leads nowhere: the system's reason.
    EXPECT_EQ(rows[4].problem, WorkoutFigures::Problem::CannotRead);
    EXPECT_FALSE(rows[4].reason.isEmpty());
    EXPECT_EQ(rows[5].path, s.path("march/b-run.hrm"));
    EXPECT_EQ(rows[5].description, u"Long run"_qs);
    EXPECT_NEAR(*rows[5].trimp, 20 * kMinuteAt125, 1e-9);
}

TEST(Season, DistanceFromTheSpeedSamples)
{
    QTemporaryDir folder;
    // Heart rate and speed; 36.0 km/h for 10 s and 18.0 for 10 s: 100 m + 50 m.
    QByteArray text = "[Params]\nVersion=106\nSMode=100000000\nDate=20250301\nInterval=5\n[HRData]\n";
    text += "120\t360\n120\t360\n120\t180\n120\t180\n";
    writeFile(folder.filePath(u"ride.hrm"_qs), text);
    const SeasonRead season = readSeason(folder.path(), noIndex());
    ASSERT_EQ(season.rows.size(), 1u);
    ASSERT_TRUE(season.rows[0].distanceKm);
    EXPECT_NEAR(*season.rows[0].distanceKm, 0.15, 1e-9);
}

TEST(Season, IndexSparesTheSecondReadAndNoticesChangedFiles)
{
    OwnSeason s;
    fillOwnSeason(s);
    QTemporaryDir cache;
    std::atomic<int> reads{0};
    SeasonReadOptions options;
    options.indexPath = cache.filePath(u"index.json"_qs);
    options.readFile = [&reads](const QString &path) {
        ++reads;
        return readWorkoutFile(path);
    };
    const auto folderState = [&s] {
        QStringList state;
        for (const SeasonFile &f : seasonFiles(s.folder.path()))
            state << f.path + u' ' + QString::number(f.stamp.size) + u' ' + QString::number(f.stamp.modifiedNs);
        return state;
    };
    const QStringList before = folderState();

    const SeasonRead first = readSeason(s.folder.path(), options);
    EXPECT_EQ(reads, 6);
    EXPECT_EQ(first.filesRead, 6);

    reads = 0;
    const SeasonRead second = readSeason(s.folder.path(), options);
    // The wide text and the link could not be read and are tried again; the rest come
    // from the index.
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(second.rows, first.rows);

    // A file touched by another program is read again.
    QFile touched(s.path("a-ride.hrm"));
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    touched.close();
    reads = 0;
    EXPECT_EQ(readSeason(s.folder.path(), options).rows, first.rows);
    EXPECT_EQ(reads, 3);

    // Another athlete weighs the load otherwise: the index does not count.
    reads = 0;
    SeasonReadOptions other = options;
    other.athlete.sex = AthleteSex::Female;
    EXPECT_EQ(readSeason(s.folder.path(), other).rows.size(), 6u);
    EXPECT_EQ(reads, 6);

    // A damaged index is ignored and made anew.
    for (const QByteArray &damage : {QByteArray("{\"version\":1,\"files\":[{\"pa"), QByteArray("\x00\x01", 2)}) {
        writeFile(options.indexPath, damage);
        reads = 0;
        EXPECT_EQ(readSeason(s.folder.path(), options).rows, first.rows);
        EXPECT_EQ(reads, 6);
    }
    reads = 0;
    readSeason(s.folder.path(), options);
    EXPECT_EQ(reads, 2);

    // Nothing in the folder was written but the one file touched by the test.
    QStringList after = folderState();
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
        if (!after[i].contains(u"a-ride"_qs))
            EXPECT_EQ(after[i], before[i]);
    }
    EXPECT_EQ(QDir(s.folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 6)
        << "no file added";
}

TEST(Season, DailyAndWeeklyLoadOfOwnSeason)
{
    OwnSeason s;
    fillOwnSeason(s);
    const SeasonRead season = readSeason(s.folder.path(), noIndex());
    // The beats: 120 beats at 500 ms (120 per minute) and 120 at 520 ms (115.4 per
    // minute), rest 60 and max 190.
    const auto minute = [](double rate) {
        const double hrr = (rate - 60) / 130;
        return hrr * 0.64 * std::exp(1.92 * hrr);
    };
    const double beatLoad = 120 * 0.5 / 60 * minute(120) + 120 * 0.52 / 60 * minute(60000.0 / 520);
    const std::map<QDate, double> loads = {{QDate(2025, 3, 3), 10 * kMinuteAt125},
                                           {QDate(2025, 3, 5), 20 * kMinuteAt125},
                                           {QDate(2025, 3, 10), beatLoad}};

    const std::vector<WeeklyLoad> weeks = weeklyLoads(season.rows);
    ASSERT_EQ(weeks.size(), 2u);
    EXPECT_EQ(weeks[0].week, 10);
    EXPECT_EQ(weeks[0].isoYear, 2025);
    EXPECT_EQ(weeks[0].monday, QDate(2025, 3, 3));
    EXPECT_NEAR(weeks[0].load, 30 * kMinuteAt125, 1e-9);
    EXPECT_EQ(weeks[1].week, 11);
    EXPECT_NEAR(weeks[1].load, beatLoad, 1e-9);

    const std::vector<DailyLoad> days = dailyLoads(season.rows, QDate(2025, 3, 20));
    ASSERT_EQ(days.size(), 18u) << "3 to 20 March";
    // By hand for the first day: 8.357 × (1 − e^(−1/42)) = 0.1966, 8.357 × (1 − e^(−1/7)) = 1.1126.
    EXPECT_NEAR(days[0].chronic, 0.1966, 1e-4);
    EXPECT_NEAR(days[0].acute, 1.1126, 1e-4);
    EXPECT_DOUBLE_EQ(days[1].load, 0.0);
    for (const DailyLoad &d : days) {
        SCOPED_TRACE(d.day.toString(Qt::ISODate).toStdString());
        EXPECT_NEAR(d.chronic, weighted(loads, d.day, 42), 1e-9);
        EXPECT_NEAR(d.acute, weighted(loads, d.day, 7), 1e-9);
        EXPECT_NEAR(d.form, d.chronic - d.acute, 1e-12);
    }
}

// Readings of 10 minutes or less only, in time order, the 7-day mean and the
// 60-day band of the readings up to their day.
TEST(Season, MorningHrvTrend)
{
    std::vector<WorkoutFigures> rows;
    const auto reading = [&rows](QDate day, double rmssd, double seconds = 300) {
        WorkoutFigures f;
        f.date = day;
        f.start = QTime(7, 0);
        f.beatToBeat = true;
        f.durationSeconds = seconds;
        f.rmssd = rmssd;
        rows.push_back(f);
    };
    const QDate d0(2025, 1, 1);
    reading(d0.addDays(70), 50);      // 60 days after the next: the band starts anew
    reading(d0, 40);
    reading(d0.addDays(6), 60);
    reading(d0.addDays(7), 80);
    reading(d0.addDays(8), 99, 601);  // longer than a morning reading
    WorkoutFigures ride;
    ride.date = d0;
    ride.durationSeconds = 300;
    rows.push_back(ride);             // no beats

    const std::vector<HrvTrendPoint> trend = morningHrvTrend(rows);
    ASSERT_EQ(trend.size(), 4u);
    EXPECT_EQ(trend[0].day, d0);
    EXPECT_DOUBLE_EQ(trend[0].rollingMean, 40);
    EXPECT_FALSE(trend[0].bandLow) << "one reading has no spread";
    EXPECT_DOUBLE_EQ(trend[1].rollingMean, 50);                 // days 0 and 6
    EXPECT_DOUBLE_EQ(*trend[1].bandLow, 50 - std::sqrt(200.0)); // SD of 40 and 60: √200
    EXPECT_DOUBLE_EQ(trend[2].rollingMean, 70);                 // day 0 is 7 days back: out
    EXPECT_DOUBLE_EQ(*trend[2].bandLow, 60 - 20);               // 40, 60, 80: SD 20
    EXPECT_DOUBLE_EQ(*trend[2].bandHigh, 60 + 20);
    EXPECT_DOUBLE_EQ(trend[3].rollingMean, 50);
    EXPECT_FALSE(trend[3].bandLow) << "day 7 lies 63 days back";
}

namespace {

// A plain TRIMP of a monitor's file, by its own reading: RestHR, MaxHR and
// Interval from the header, the first value of each line after [HRData] as
// the heart rate (or, for Interval=238, as the beat's milliseconds).
double plainTrimp(const QByteArray &bytes)
{
    const QString text = QString::fromLatin1(bytes);
    const auto key = [&text](const char *name) {
        const QRegularExpression re(QStringLiteral("^%1=(\\d+)").arg(QLatin1String(name)),
                                    QRegularExpression::MultilineOption);
        return re.match(text).captured(1).toDouble();
    };
    const double rest = key("RestHR"), max = key("MaxHR"), interval = key("Interval");
    const auto add = [&](double minutes, double rate) {
        const double hrr = std::clamp((rate - rest) / (max - rest), 0.0, 1.0);
        return rate > 0 ? minutes * hrr * 0.64 * std::exp(1.92 * hrr) : 0.0;
    };
    double sum = 0;
    const QStringList lines = text.section(u"[HRData]"_qs, 1).split(QRegularExpression(u"\r?\n"_qs));
    for (const QString &line : lines) {
        const QString first = line.trimmed().section(QRegularExpression(u"\\s+"_qs), 0, 0);
        if (first.isEmpty())
            continue;
        const double value = first.toDouble();
        sum += interval == 238 ? add(value / 60000, 60000 / value) : add(interval / 60, value);
    }
    return sum;
}

} // namespace

// The monitors' recordings, copied at run time with their dates moved into one
// season of five weeks; the weekly and daily loads against the plain TRIMP of
// each file and the weighted sums above.
TEST(Season, SharedRecordingsWithTheirDatesMoved)
{
    ZORVAN_SKIP_WITHOUT_DEVICE_DATA();
    const struct
    {
        const char *file;
        QDate day;
    } moved[] = {
        {"laps5-4columns.hrm", QDate(2025, 9, 1)},    // Monday, week 36
        {"cycling-4columns-lf.hrm", QDate(2025, 9, 3)},
        {"interval1-8laps.hrm", QDate(2025, 9, 3)},   // the same day
        {"6columns-crlf.hrm", QDate(2025, 9, 21)},    // Sunday, week 38
        {"rr-intervals.hrm", QDate(2025, 10, 2)},     // week 40; week 39 has none
    };
    QTemporaryDir folder;
    std::map<QDate, double> loads;
    for (const auto &m : moved) {
        QFile source(deviceDataFolder() + u'/' + QLatin1String(m.file));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << m.file;
        QByteArray bytes = source.readAll();
        bytes.replace(QRegularExpression(u"Date=\\d+"_qs).match(QString::fromLatin1(bytes)).captured(0).toLatin1(),
                      "Date=" + m.day.toString(u"yyyyMMdd"_qs).toLatin1());
        loads[m.day] += plainTrimp(bytes);
        writeFile(folder.filePath(QLatin1String(m.file)), bytes);
    }
    const SeasonRead season = readSeason(folder.path(), noIndex());
    ASSERT_EQ(season.rows.size(), 5u);
    for (const WorkoutFigures &row : season.rows)
        EXPECT_TRUE(row.isReadable()) << row.path.toStdString();

    const std::vector<WeeklyLoad> weeks = weeklyLoads(season.rows);
    ASSERT_EQ(weeks.size(), 5u);
    const double expectedWeeks[] = {loads[QDate(2025, 9, 1)] + loads[QDate(2025, 9, 3)], 0,
                                    loads[QDate(2025, 9, 21)], 0, loads[QDate(2025, 10, 2)]};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(weeks[std::size_t(i)].week, 36 + i);
        EXPECT_NEAR(weeks[std::size_t(i)].load, expectedWeeks[i], 1e-6 * std::max(1.0, expectedWeeks[i]));
    }
    EXPECT_GT(weeks[0].load, 100) << "three real workouts weigh something";

    const std::vector<DailyLoad> days = dailyLoads(season.rows);
    ASSERT_EQ(days.size(), 32u) << "1 September to 2 October";
    for (const DailyLoad &d : days) {
        SCOPED_TRACE(d.day.toString(Qt::ISODate).toStdString());
        EXPECT_NEAR(d.chronic, weighted(loads, d.day, 42), 1e-6);
        EXPECT_NEAR(d.acute, weighted(loads, d.day, 7), 1e-6);
    }
    // The R-R recording lasts 2:13, so it is a morning reading.
    EXPECT_EQ(morningHrvTrend(season.rows).size(), 1u);
}

#include "support/workoutdata.h"

// The FIT, TCX and GPX recordings beside the project, read in place: the figures of
// their README (start in UTC shown in local time, timer time, heart rates, the
// file's distance), no date on a device's own clock, and the R-R intervals' RMSSD.
TEST(Season, FitTcxAndGpxFilesGiveTheirFigures)
{
    ZORVAN_SKIP_WITHOUT_WORKOUT_DATA();
    const SeasonRead season = readSeason(workoutDataFolder(), noIndex());
    ASSERT_EQ(season.rows.size(), 12u) << "the README is no workout";
    std::map<QString, const WorkoutFigures *> byName;
    for (const WorkoutFigures &row : season.rows)
        byName[QFileInfo(row.path).fileName()] = &row;
    const auto row = [&](const char *suffix) -> const WorkoutFigures & {
        for (const auto &[name, figures] : byName) {
            if (name.endsWith(QLatin1String(suffix)))
                return *figures;
        }
        static const WorkoutFigures none;
        ADD_FAILURE() << suffix;
        return none;
    };
    const auto localStart = [](const char *utc) {
        return QDateTime::fromString(QLatin1String(utc), Qt::ISODate).toLocalTime();
    };

    const WorkoutFigures &edge = row("Garmin_Edge_820-Cycling.fit");
    ASSERT_TRUE(edge.isReadable());
    EXPECT_EQ(edge.date, localStart("2017-05-13T06:18:55Z").date());
    EXPECT_EQ(edge.start, localStart("2017-05-13T06:18:55Z").time());
    EXPECT_EQ(edge.description, u"Cycling"_qs);
    EXPECT_NEAR(edge.durationSeconds, 7096.3, 1.0);
    EXPECT_NEAR(*edge.distanceKm, 51.110, 0.01);
    EXPECT_NEAR(*edge.averageHeartRate, 134.0, 0.5);
    EXPECT_NEAR(*edge.maximumHeartRate, 173, 0.5);
    EXPECT_TRUE(edge.trimp && *edge.trimp > 0);
    EXPECT_TRUE(edge.beatToBeat && edge.rmssd) << "16,572 R-R intervals";

    const WorkoutFigures &tcx = row("Forerunner405-Running_CadenceSensor.tcx");
    EXPECT_EQ(tcx.date, localStart("2017-01-16T19:02:01Z").date());
    EXPECT_NEAR(*tcx.distanceKm, 5.599, 0.01);
    EXPECT_NEAR(*tcx.averageHeartRate, 172.2, 0.5);

    const WorkoutFigures &gpx = row("bike-tour-gpsies.gpx");
    EXPECT_NEAR(*gpx.distanceKm, 16.484, 0.01);
    EXPECT_FALSE(gpx.averageHeartRate) << "no heart rates";
    EXPECT_FALSE(gpx.trimp);

    EXPECT_FALSE(row("compressed-speed-distance.fit").date.isValid()) << "a device's own clock";
    // Weeks of FIT, TCX and GPX workouts count like those of HRM files.
    EXPECT_FALSE(weeklyLoads(season.rows).empty());
}
