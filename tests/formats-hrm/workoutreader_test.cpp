// The reader seam and the HRM text of a watch's workout: which reader the
// content picks, and the one-second grid, pauses, laps and beats of the text.
#include "formats/hrm/activitytext.h"
#include "formats/hrm/header.h"
#include "formats/workoutreader.h"

#include "base/textcodec.h"

#include "support/fitfixtures.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

namespace zorvan {
namespace {

using namespace testing_support;

// The lines of `section` ("[HRData]") up to the next section or an empty line.
QStringList sectionLines(const TextLines &lines, QStringView section)
{
    QStringList found;
    bool in = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines.line(i);
        if (in && (line.startsWith(u'[') || line.isEmpty()))
            break;
        if (in)
            found << line.toString();
        in = in || line == section;
    }
    return found;
}

QString param(const TextLines &lines, QStringView key)
{
    return profileValue(lines, u"Params", key).value_or(QStringView()).toString();
}

const QByteArray kTcx = "<?xml version=\"1.0\"?>\n<TrainingCenterDatabase xmlns=\"http://www.garmin.com/xmlschemas/"
                        "TrainingCenterDatabase/v2\"><Activities><Activity Sport=\"Running\"><Lap "
                        "StartTime=\"2020-01-01T10:00:00Z\"><TotalTimeSeconds>2</TotalTimeSeconds><Track>"
                        "<Trackpoint><Time>2020-01-01T10:00:00Z</Time><HeartRateBpm><Value>110</Value>"
                        "</HeartRateBpm></Trackpoint><Trackpoint><Time>2020-01-01T10:00:02Z</Time><HeartRateBpm>"
                        "<Value>120</Value></HeartRateBpm></Trackpoint></Track></Lap></Activity></Activities>"
                        "</TrainingCenterDatabase>\n";
const QByteArray kGpx = "<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><trkseg>"
                        "<trkpt lat=\"55.0\" lon=\"12.0\"><ele>10</ele><time>2020-01-01T10:00:00Z</time></trkpt>"
                        "<trkpt lat=\"55.001\" lon=\"12.0\"><ele>12</ele><time>2020-01-01T10:00:01Z</time></trkpt>"
                        "</trkseg></trk></gpx>";

TEST(WorkoutReaderPick, ContentPicksTheReaderAndHrmStaysTheFallback)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        const char *fileName;
        SourceFormat format;
    } cases[] = {
        {"FIT under an .hrm name", fitRideWithPause(), "ride.hrm", SourceFormat::Fit},
        {"FIT without a name", fitRideWithPause(), "", SourceFormat::Fit},
        {"[Params] first", "[Params]\r\nInterval=5\r\n", "notes.txt", SourceFormat::Hrm},
        {"[Params] after a byte-order mark", "\xEF\xBB\xBF[Params]\n", "x", SourceFormat::Hrm},
        {"an .hrm name", "anything", "RIDE.HRM", SourceFormat::Hrm},
        {"TCX", kTcx, "run.xml", SourceFormat::Tcx},
        {"GPX", kGpx, "tour", SourceFormat::Gpx},
        {"TCX under an .hrm name is read as HRM", kTcx, "run.hrm", SourceFormat::Hrm},
        {"other text", "hello\n", "hello.txt", SourceFormat::Hrm},
        {"other XML", "<html/>", "page.html", SourceFormat::Hrm},
    };
    for (const auto &c : cases)
        EXPECT_EQ(workoutFormat(c.bytes, QString::fromUtf8(c.fileName)), c.format) << c.name;
}

TEST(WorkoutReaderPick, HrmTextComesAsItIsAndAFitFileWithoutRecordsIsAnError)
{
    const WorkoutRead hrm = readWorkout("\xEF\xBB\xBF[Params]\r\nInterval=5\r\n[HRData]\r\n100\r\n", u"a.hrm");
    ASSERT_TRUE(hrm.isRead());
    EXPECT_FALSE(hrm.isConverted());
    EXPECT_TRUE(hrm.byteOrderMark);
    EXPECT_EQ(hrm.lines.text(), QStringLiteral("[Params]\r\nInterval=5\r\n[HRData]\r\n100\r\n"));

    FitWriter empty;
    empty.define(0, kFitRecord, {{253, 4, fit::kUint32}, {3, 1, fit::kUint8}});
    const WorkoutRead none = readWorkout(empty.file(), u"empty.fit");
    EXPECT_EQ(none.format, SourceFormat::Fit);
    EXPECT_EQ(none.error, ActivityReadError::NoRecords);
}

// The lines as bytes are the editor's lines: no byte-order mark, no empty
// line for a break alone or a final break.
TEST(WorkoutLines, BytesGiveTheEditorsLines)
{
    for (const char *text : {"", "\n", "\r\n", "\r", "\xEF\xBB\xBF", "\xEF\xBB\xBF\r\n", "\xEF\xBB\xBF[Params]\r\n",
                             "[Params]\r\nInterval=5\r\n\xE6", "\n\n", "a\rb"}) {
        const TextLines lines = workoutLines(QByteArray(text));
        const ByteLines bytes = workoutByteLines(QByteArray(text));
        ASSERT_EQ(bytes.size(), lines.size()) << text;
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_EQ(decode8Bit(bytes.line(i)), lines.line(i)) << text;
    }
}

TEST(ActivityText, RecordsGoOntoTheSecondGridWithThePauseLeftEmpty)
{
    const WorkoutRead read = readWorkout(fitRideWithPause(), u"/somewhere/ride.fit");
    ASSERT_TRUE(read.isRead());
    EXPECT_TRUE(read.isConverted());
    // Heart rate, speed in tenths of a km/h, cadence, altitude, power; each
    // second takes the record that ends it; paused seconds 6-9 hold a heart rate of 0
    // and no other value.
    const QStringList expected = {
        "100\t180\t80\t100\t200", "130\t216\t85\t102\t250", "130\t216\t85\t102\t250", "130\t216\t85\t102\t250",
        "160\t252\t90\t104\t300", "120\t180\t80\t104\t200", "0\t\t\t\t",         "0\t\t\t\t",
        "0\t\t\t\t",           "0\t\t\t\t",           "120\t180\t80\t104\t200", "140\t216\t85\t103\t250",
        "140\t216\t85\t103\t250", "150\t216\t90\t103\t250", "150\t216\t90\t103\t250",
    };
    EXPECT_EQ(sectionLines(read.lines, u"[HRData]"), expected);

    const RecordingHeader header = readHeader(read.lines);
    EXPECT_EQ(header.Version, 106);
    EXPECT_EQ(header.Interval, 1);
    EXPECT_EQ(header.SMode, QStringLiteral("111100000"));
    EXPECT_EQ(header.Length, QStringLiteral("0:00:14.0"));
    const QDateTime start = QDateTime::fromSecsSinceEpoch(kFitStartUnix, Qt::UTC).toLocalTime();
    EXPECT_EQ(header.Date, start.toString(QStringLiteral("yyyyMMdd")));
    EXPECT_EQ(header.StartTime, start.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral(".0"));
    EXPECT_EQ(param(read.lines, u"ConvertedFrom"), QStringLiteral("FIT"));
    EXPECT_EQ(param(read.lines, u"TimerTime"), QStringLiteral("0:00:10.0"));
    EXPECT_EQ(param(read.lines, u"RecordsRead"), QStringLiteral("6"));
    EXPECT_TRUE(param(read.lines, u"Damage").isEmpty());
    EXPECT_EQ(sectionLines(read.lines, u"[Note]"), QStringList{"FIT: ride.fit"});
    EXPECT_TRUE(isConvertedText(read.lines));
    EXPECT_DOUBLE_EQ(read.elapsedSeconds, 14.0);
    EXPECT_DOUBLE_EQ(read.movingSeconds, 10.0);
}

// Temperature has no SMode column: a section of its own before [HRData], one
// line a second as the samples, keeps the samples those of a standard recording.
TEST(ActivityText, TemperatureIsASectionOfOneLineASampleBeforeTheSamples)
{
    using namespace fit;
    FitWriter w;
    w.define(0, kFitRecord, {{253, 4, kUint32}, {3, 1, kUint8}, {13, 1, kSint8}});
    w.define(1, kFitEvent, {{253, 4, kUint32}, {0, 1, kEnum}, {1, 1, kEnum}});
    // -2 °C, no value (0x7F), 5 °C; the timer stopped from 3 to 6 s; 7 °C, 8 °C.
    w.data(1, {kFitStart, 0, 0});
    w.data(0, {kFitStart + 0, 100, 0xFE});
    w.data(0, {kFitStart + 1, 101, 0x7F});
    w.data(0, {kFitStart + 2, 102, 5});
    w.data(1, {kFitStart + 3, 0, 4});
    w.data(1, {kFitStart + 6, 0, 0});
    w.data(0, {kFitStart + 6, 106, 7});
    w.data(0, {kFitStart + 8, 108, 8});
    const WorkoutRead read = readWorkout(w.file(), u"cold.fit");
    ASSERT_TRUE(read.isRead());
    const TextLines &lines = read.lines;
    // A record without one keeps the temperature before it; the pause is empty.
    const QStringList temperatures = {"-2", "-2", "5", "", "", "", "7", "8", "8"};
    QStringList section;
    qsizetype at = 0;
    while (at < lines.size() && lines.line(at) != u"[Temperature]")
        ++at;
    ASSERT_LT(at, lines.size());
    for (qsizetype i = at + 1; i < lines.size() && !lines.line(i).startsWith(u'['); ++i)
        section << lines.line(i).toString();
    EXPECT_EQ(section, temperatures);
    EXPECT_EQ(lines.line(at + 1 + temperatures.size()), QStringLiteral("[HRData]"));
    EXPECT_EQ(sectionLines(lines, u"[HRData]"),
              (QStringList{"100", "101", "102", "0", "0", "0", "106", "108", "108"}));
    EXPECT_EQ(readHeader(lines).SMode, QStringLiteral("000000000")) << "no column of its own";

    // A file without temperature has no such section.
    const WorkoutRead ride = readWorkout(fitRideWithPause(), u"ride.fit");
    EXPECT_FALSE(ride.lines.text().contains(QStringLiteral("[Temperature]")));
}

TEST(ActivityText, LapsAreFiveRowRecordsWithTheirHeartRates)
{
    const WorkoutRead read = readWorkout(fitRideWithPause(), u"ride.fit");
    const QStringList laps = sectionLines(read.lines, u"[IntTimes]");
    ASSERT_EQ(laps.size(), 10);
    // Lap 1 ends at 5 s: seconds 1-5 hold 130, 130, 130, 160, 120.
    EXPECT_EQ(laps[0], QStringLiteral("0:00:05.0\t120\t120\t134\t160"));
    // Lap 2 ends at 14 s: seconds 6-14 without the pause hold 120, 140, 140, 150, 150.
    EXPECT_EQ(laps[5], QStringLiteral("0:00:14.0\t150\t120\t140\t150"));
    for (const int row : {1, 2, 3, 4, 6, 7, 8, 9})
        EXPECT_TRUE(laps[row].startsWith(QStringLiteral("0\t0\t0\t0\t0"))) << row;
}

// A multi-sport file: each lap's sport in [IntNotes], its own or its session's;
// a file of one sport has none there.
TEST(ActivityText, TheLapsOfSeveralSportsCarryTheirSportInTheLapNotes)
{
    const WorkoutRead read = readWorkout(fitDuathlon(), u"duathlon.fit");
    ASSERT_TRUE(read.isRead());
    EXPECT_EQ(sectionLines(read.lines, u"[IntNotes]"), (QStringList{"1\trunning", "2\trunning", "3\tcycling"}));
    EXPECT_EQ(sectionLines(read.lines, u"[IntTimes]").size(), 15);
    EXPECT_TRUE(sectionLines(readWorkout(fitRideWithPause(), u"ride.fit").lines, u"[IntNotes]").isEmpty());
}

TEST(ActivityText, TheSecondsBeforeARecordAfterAGapAreEmptyButItKeepsItsOwn)
{
    Activity activity;
    activity.format = SourceFormat::Gpx;
    activity.clock = Activity::Clock::DeviceRelative;
    for (const auto &[time, hr] : {std::pair{0.0, 110}, {2.0, 112}, {20.0, 130}}) {
        ActivityRecord r;
        r.time = time;
        r.set(ActivityRecord::Time);
        r.heartRate = std::uint8_t(hr);
        r.set(ActivityRecord::HeartRate);
        activity.records.push_back(r);
    }
    const TextLines lines(activityHrmText(activity, QStringLiteral("t.gpx")));
    QStringList expected = {"110", "112", "112"};
    for (int k = 3; k < 20; ++k)
        expected << "0";
    expected << "130";
    EXPECT_EQ(sectionLines(lines, u"[HRData]"), expected);
    EXPECT_EQ(readHeader(lines).SMode, QStringLiteral("000000000"));
    EXPECT_TRUE(readHeader(lines).Date.isEmpty());
}

TEST(ActivityText, BeatsAreABeatToBeatRecording)
{
    const WorkoutRead read = readWorkout(fitRideWithPause(), u"ride.fit");
    ASSERT_TRUE(read.hasBeats());
    const TextLines beats(read.beatsText);
    const RecordingHeader header = readHeader(beats);
    EXPECT_EQ(header.Interval, 238);
    EXPECT_TRUE(header.layout.beatToBeat);
    EXPECT_EQ(sectionLines(beats, u"[HRData]"), (QStringList{"600", "610", "590", "605"}));
    EXPECT_FALSE(readWorkout(fitRideWithPause(false), u"ride.fit").hasBeats());
}

TEST(ActivityText, ADamagedFileSaysHowMuchWasRead)
{
    // Without its CRC, its two laps (21 bytes each) and the end of its last record.
    QByteArray cut = fitRideWithPause();
    cut.chop(2 + 42 + 5);
    const WorkoutRead read = readWorkout(cut, u"cut.fit");
    ASSERT_TRUE(read.isRead());
    EXPECT_EQ(read.damage.kind, ActivityDamage::EndsEarly);
    EXPECT_EQ(param(read.lines, u"Damage"), QStringLiteral("EndsEarly"));
    EXPECT_EQ(param(read.lines, u"RecordsRead"), QString::number(read.records));
    EXPECT_EQ(read.records, 5);
}

} // namespace
} // namespace zorvan

namespace zorvan {
namespace {

TEST(ActivityText, ARecordOfAWildTimeIsLeftOutNotGivenGigabytes)
{
    Activity activity;
    activity.format = SourceFormat::Fit;
    for (const auto &[time, hr] : {std::pair{1e9, 100}, {1e9 + 1, 101}, {1e9 + 1e9, 102}}) {
        ActivityRecord r;
        r.time = time;
        r.set(ActivityRecord::Time);
        r.heartRate = std::uint8_t(hr);
        r.set(ActivityRecord::HeartRate);
        activity.records.push_back(r);
    }
    const TextLines lines(activityHrmText(activity, QStringLiteral("wild.fit")));
    EXPECT_EQ(sectionLines(lines, u"[HRData]"), (QStringList{"100", "101"}));
    EXPECT_EQ(param(lines, u"Damage"), QStringLiteral("TooManyValues"));
    EXPECT_EQ(param(lines, u"RecordsRead"), QStringLiteral("2"));
}

} // namespace
} // namespace zorvan
