// --export-summary over HRM and activity files and folders: the figures of a
// small recording worked by hand, the athlete of the preferences in the load,
// a folder with a file that cannot be read, and the recordings beside the
// project as the info panel and their README give them.

#include "app/batchexport.h"
#include "settings/memorysettingsstore.h"
#include "settings/settingsstore.h"

#include "../support/devicedata.h"
#include "../support/fitfixtures.h"
#include "../support/workoutdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace zorvan;

namespace {

// Six five-second samples (heart rate, speed in tenths of km/h, cadence,
// altitude, power), the athlete's RestHR 50 and MaxHR 200 in the file, two laps.
const QByteArray kHillRepeats = "[Params]\r\nVersion=106\r\nMonitor=12\r\nSMode=111100000\r\nDate=20261224\r\n"
                                "StartTime=10:00:00.0\r\nLength=00:00:30.0\r\nInterval=5\r\nUpper1=100\r\n"
                                "Lower1=50\r\nUpper2=150\r\nLower2=100\r\nUpper3=220\r\nLower3=150\r\n"
                                "RestHR=50\r\nMaxHR=200\r\n\r\n[Note]\r\nHill repeats\r\n\r\n[IntTimes]\r\n"
                                "00:00:15.0\t160\t100\t130\t160\r\n0\t0\t0\t0\t0\t0\r\n0\t0\t0\t0\t0\r\n"
                                "0\t0\t0\t0\t0\t0\r\n0\t0\t0\t0\t0\t0\r\n"
                                "00:00:30.0\t120\t120\t150\t180\r\n0\t0\t0\t0\t0\t0\r\n0\t0\t0\t0\t0\r\n"
                                "0\t0\t0\t0\t0\t0\r\n0\t0\t0\t0\t0\t0\r\n"
                                "\r\n[HRData]\r\n"
                                "100\t180\t80\t100\t150\r\n"
                                "130\t240\t85\t103\t200\r\n"
                                "160\t300\t90\t110\t250\r\n"
                                "180\t360\t90\t112\t300\r\n"
                                "150\t240\t85\t105\t200\r\n"
                                "120\t180\t80\t104\t150\r\n";

// Banister's TRIMP of (seconds, heart rate) stretches, written out plainly.
double banister(const std::vector<std::pair<double, double>> &stretches, double rest, double max, double a, double b)
{
    double sum = 0.0;
    for (const auto &[seconds, rate] : stretches) {
        const double x = (rate - rest) / (max - rest);
        sum += seconds / 60.0 * x * a * std::exp(b * x);
    }
    return sum;
}

using Row = QHash<QString, QString>;

class SummaryExportTest : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString path(const QString &name) const { return folder.filePath(name); }

    void write(const QString &name, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Runs the export into sum.csv; the rows by their header's column names.
    std::vector<Row> summary(const QStringList &paths, int expectedStatus)
    {
        QString messages;
        QTextStream stream(&messages);
        const int status =
            runBatchExport(QStringList{QStringLiteral("--export-summary"), path(QStringLiteral("sum.csv"))} + paths,
                           stream, &store);
        stream.flush();
        EXPECT_EQ(status, expectedStatus) << messages.toStdString();
        QFile file(path(QStringLiteral("sum.csv")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        EXPECT_EQ(lines.takeLast(), QString()) << "the last row ends its line";
        const QStringList header = lines.takeFirst().split(u',');
        std::vector<Row> rows;
        for (const QString &line : lines) {
            const QStringList fields = line.split(u',');
            EXPECT_EQ(fields.size(), header.size()) << line.toStdString();
            Row row;
            for (qsizetype i = 0; i < std::min(fields.size(), header.size()); ++i)
                row[header[i]] = fields[i];
            rows.push_back(row);
        }
        return rows;
    }

    void setAthlete(const char *sex, const char *rest, const char *max)
    {
        store.setValue(settingsKeyPath(), QStringLiteral("AthleteSex"), QLatin1String(sex));
        store.setValue(settingsKeyPath(), QStringLiteral("AthleteRestHR"), QLatin1String(rest));
        store.setValue(settingsKeyPath(), QStringLiteral("AthleteMaxHR"), QLatin1String(max));
    }

    MemorySettingsStore store;
    QTemporaryDir folder;
};

// Every figure of the small recording, worked by hand from its samples.
TEST_F(SummaryExportTest, AnHrmFileGivesItsFigures)
{
    write(QStringLiteral("hills.hrm"), kHillRepeats);
    // The file's RestHR and MaxHR count, not the preference's.
    setAthlete("1", "70", "180");
    const std::vector<Row> rows = summary({path(QStringLiteral("hills.hrm"))}, 0);
    ASSERT_EQ(rows.size(), 1u);
    const Row &r = rows[0];
    EXPECT_EQ(r["file"], path(QStringLiteral("hills.hrm")));
    EXPECT_EQ(r["format"], QStringLiteral("HRM"));
    EXPECT_EQ(r["sport"], QStringLiteral("Hill repeats"));
    EXPECT_EQ(r["start"], QStringLiteral("2026-12-24T10:00:00"));
    EXPECT_EQ(r["elapsed_s"], QStringLiteral("30.0")); // 6 samples of 5 s
    EXPECT_EQ(r["moving_s"], QStringLiteral("30.0"));
    // (18 + 24 + 30 + 36 + 24 + 18) km/h × 5 s / 3600 = 0.2083 km; their mean 150 / 6 = 25.
    EXPECT_EQ(r["distance_km"], QStringLiteral("0.208"));
    EXPECT_EQ(r["avg_speed_kmh"], QStringLiteral("25.00"));
    EXPECT_EQ(r["avg_hr_bpm"], QStringLiteral("140.0")); // 840 / 6
    EXPECT_EQ(r["max_hr_bpm"], QStringLiteral("180"));
    // 100 → 110 is the one step up of 4 m or more (103 and 112 are within 4 m of the last counted).
    EXPECT_EQ(r["min_altitude_m"], QStringLiteral("100.0"));
    EXPECT_EQ(r["max_altitude_m"], QStringLiteral("112.0"));
    EXPECT_EQ(r["ascent_m"], QStringLiteral("10"));
    EXPECT_EQ(r["avg_power_w"], QStringLiteral("208.3")); // 1250 / 6
    EXPECT_EQ(r["laps"], QStringLiteral("2"));
    EXPECT_EQ(r["rr_count"], QStringLiteral("0"));
    // The female factors of the preference, with the file's rest 50 and max 200.
    const double trimp =
        banister({{5, 100}, {5, 130}, {5, 160}, {5, 180}, {5, 150}, {5, 120}}, 50, 200, 0.86, 1.67);
    EXPECT_EQ(r["trimp_banister"].toDouble(), std::round(trimp * 10) / 10) << trimp;
    // Bands of 200: 100 → 1, 130 → 2, 160 → 4, 180 → 5, 150 → 3, 120 → 2: 17 × 5 s = 1.42 min.
    EXPECT_EQ(r["trimp_edwards"], QStringLiteral("1.4"));
    EXPECT_EQ(r["error"], QString());
}

// A folder gives every workout under it in path order; a file that cannot be read
// has its row with the reason, the others go on, and the run ends with status 1.
// The activity file's load takes the athlete of the preferences.
TEST_F(SummaryExportTest, AFolderGivesEveryWorkoutUnderItInPathOrder)
{
    write(QStringLiteral("season/b/ride.fit"), testing_support::fitRideWithPause());
    write(QStringLiteral("season/a.hrm"), kHillRepeats);
    write(QStringLiteral("season/broken.fit"), QByteArray("not a workout at all"));
    write(QStringLiteral("season/notes.txt"), QByteArray("kept out"));
    write(QStringLiteral("single.hrm"), kHillRepeats);
    setAthlete("1", "50", "200");

    const std::vector<Row> rows = summary({path(QStringLiteral("season")), path(QStringLiteral("single.hrm"))}, 1);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]["file"], path(QStringLiteral("season/a.hrm")));
    EXPECT_EQ(rows[0]["avg_hr_bpm"], QStringLiteral("140.0"));
    EXPECT_EQ(rows[1]["file"], path(QStringLiteral("season/b/ride.fit")));
    EXPECT_EQ(rows[2]["file"], path(QStringLiteral("season/broken.fit")));
    EXPECT_EQ(rows[3]["file"], path(QStringLiteral("single.hrm")));

    const Row &fit = rows[1];
    EXPECT_EQ(fit["format"], QStringLiteral("FIT"));
    EXPECT_EQ(fit["moving_s"], QStringLiteral("10.0"));
    EXPECT_EQ(fit["avg_hr_bpm"], QStringLiteral("133.3"));
    EXPECT_EQ(fit["rr_count"], QStringLiteral("4"));
    // Each record lasts the time since the one before (the 6 s across the pause
    // too): 3 s at 130, 1 at 160, 6 at 120, 2 at 140, 2 at 150; female, 50 and 200.
    const double trimp = banister({{3, 130}, {1, 160}, {6, 120}, {2, 140}, {2, 150}}, 50, 200, 0.86, 1.67);
    EXPECT_EQ(fit["trimp_banister"].toDouble(), std::round(trimp * 10) / 10) << trimp;
    // Bands of 200: 130 → 2, 160 → 4, 120 → 2, 140 → 3, 150 → 3: 34 s-weights = 0.57 min.
    EXPECT_EQ(fit["trimp_edwards"], QStringLiteral("0.6"));
    EXPECT_EQ(fit["error"], QString());

    const Row &broken = rows[2];
    EXPECT_FALSE(broken["error"].isEmpty());
    for (const char *column : {"format", "avg_hr_bpm", "laps", "trimp_banister"})
        EXPECT_EQ(broken[QLatin1String(column)], QString()) << column;
}

// The averages of an HRM file leave out the samples the dismiss limits of the
// preferences leave out, as the info panel does; the highest rate is of every sample.
TEST_F(SummaryExportTest, HrmAveragesKeepToTheStoredDismissLimits)
{
    write(QStringLiteral("hills.hrm"), kHillRepeats);
    store.setValue(settingsKeyPath(), QStringLiteral("VektaPulsLow"), QStringLiteral("110"));
    store.setValue(settingsKeyPath(), QStringLiteral("VektaHastLow"), QStringLiteral("20"));
    const std::vector<Row> rows = summary({path(QStringLiteral("hills.hrm"))}, 0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["avg_hr_bpm"], QStringLiteral("148.0")); // 100 left out: 740 / 5
    EXPECT_EQ(rows[0]["max_hr_bpm"], QStringLiteral("180"));
    EXPECT_EQ(rows[0]["avg_speed_kmh"], QStringLiteral("28.50")); // the two 18s left out: 114 / 4
}

// A recording without a sample is no workout: its row says so and the run fails.
TEST_F(SummaryExportTest, AnHrmFileWithoutSamplesHasAnError)
{
    QByteArray empty = kHillRepeats;
    empty.truncate(empty.indexOf("[HRData]\r\n") + 10);
    write(QStringLiteral("empty.hrm"), empty);
    const std::vector<Row> rows = summary({path(QStringLiteral("empty.hrm"))}, 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["error"], QStringLiteral("The file holds no samples."));
    EXPECT_EQ(rows[0]["elapsed_s"], QString());
}

// The recordings beside the project: the figures the info panel shows of them
// (heart rate, speed and power as whole-recording means, the rise), and rows
// of two activity files as their README gives them.
TEST_F(SummaryExportTest, SharedRecordingsGiveTheirKnownFigures)
{
    ZORVAN_SKIP_WITHOUT_DEVICE_DATA();
    ZORVAN_SKIP_WITHOUT_WORKOUT_DATA();
    const QString devices = testing_support::deviceDataFolder();
    const std::vector<Row> rows = summary({devices}, 0);
    QHash<QString, Row> byName;
    for (const Row &r : rows)
        byName[QFileInfo(r["file"]).fileName()] = r;

    const struct
    {
        const char *file;
        std::vector<std::pair<const char *, double>> figures; // rounded as the info panel shows them
    } hrm[] = {
        {"6columns-crlf.hrm", {{"avg_hr_bpm", 111}, {"avg_speed_kmh", 29.12}, {"avg_power_w", 92}, {"ascent_m", 0}}},
        {"cycling-4columns-lf.hrm", {{"ascent_m", 67}}},
        {"laps5-4columns.hrm", {{"avg_speed_kmh", 22.60}, {"ascent_m", 50}}},
        {"rr-intervals.hrm", {{"avg_hr_bpm", 97}, {"rr_count", 199}}},
    };
    for (const auto &f : hrm) {
        SCOPED_TRACE(f.file);
        ASSERT_TRUE(byName.contains(QLatin1String(f.file)));
        const Row &r = byName[QLatin1String(f.file)];
        EXPECT_EQ(r["format"], QStringLiteral("HRM"));
        EXPECT_EQ(r["error"], QString());
        for (const auto &[column, expected] : f.figures) {
            const double decimals = expected == std::round(expected) ? 1.0 : 100.0;
            EXPECT_EQ(std::round(r[QLatin1String(column)].toDouble() * decimals) / decimals, expected) << column;
        }
    }
    EXPECT_EQ(byName[QStringLiteral("laps5-4columns.hrm")]["laps"], QStringLiteral("5"));

    const QString workouts = testing_support::workoutDataFolder() + u'/';
    const std::vector<Row> activities =
        summary({workouts + QStringLiteral("ssaring_st-exerciseviewer_misc_testdata_garmin-fit_2010-07-04-06-07-36.fit"),
                 workouts + QStringLiteral("ssaring_st-exerciseviewer_misc_testdata_garmin-tcx_Edge705-Running-Heartrate-2Laps.tcx")},
                0);
    ASSERT_EQ(activities.size(), 2u);
    const struct
    {
        const char *start;
        double elapsed, timer, averageHr, maxHr, speed, km, lowest, highest;
        int laps;
    } expected[] = {
        {"2010-07-04T04:07:37Z", 16094, 14649.9, 120.5, 180, 26.28, 101.710, 127.2, 419.2, 5},
        {"2009-12-09T06:54:26Z", 35504, 5811.9, 155.5, 173, 11.76, 18.990, 94.3, 153.9, 2},
    };
    for (std::size_t i = 0; i < 2; ++i) {
        const Row &r = activities[i];
        const auto &e = expected[i];
        SCOPED_TRACE(r["file"].toStdString());
        EXPECT_EQ(r["start"], QLatin1String(e.start));
        EXPECT_NEAR(r["elapsed_s"].toDouble(), e.elapsed, 1.0);
        EXPECT_NEAR(r["moving_s"].toDouble(), e.timer, 1.0);
        EXPECT_NEAR(r["avg_hr_bpm"].toDouble(), e.averageHr, 0.5);
        EXPECT_EQ(r["max_hr_bpm"].toDouble(), e.maxHr);
        EXPECT_NEAR(r["avg_speed_kmh"].toDouble(), e.speed, 0.05);
        EXPECT_NEAR(r["distance_km"].toDouble(), e.km, 0.01);
        EXPECT_NEAR(r["min_altitude_m"].toDouble(), e.lowest, 0.5);
        EXPECT_NEAR(r["max_altitude_m"].toDouble(), e.highest, 0.5);
        EXPECT_EQ(r["laps"].toInt(), e.laps);
        EXPECT_FALSE(r["trimp_banister"].isEmpty());
    }
}

} // namespace
