// The TCX and GPX readers and the recognition of a format by its bytes, on
// small documents written here.
#include "formats/activityread.h"
#include "formats/activitysummary.h"
#include "formats/fileformat.h"
#include "formats/geodistance.h"
#include "formats/xmlvalues.h"

#include "support/fitwriter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvan {
namespace {

struct RecognitionCase
{
    const char *name;
    QByteArray bytes;
    SourceFormat format;
};

class RecognitionTest : public testing::TestWithParam<RecognitionCase>
{
};

TEST_P(RecognitionTest, TellsTheFormatByContent)
{
    EXPECT_EQ(recognizeFormat(GetParam().bytes), GetParam().format);
}

QByteArray smallFit()
{
    testing_support::FitWriter w;
    w.define(0, 20, {{253, 4, testing_support::fit::kUint32}});
    w.data(0, {1'000'000'000u});
    return w.file();
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, RecognitionTest,
    testing::Values(
        RecognitionCase{"Fit", smallFit(), SourceFormat::Fit},
        RecognitionCase{"Tcx", "<?xml version=\"1.0\"?>\n<TrainingCenterDatabase/>", SourceFormat::Tcx},
        RecognitionCase{"TcxPrefixed",
                        "\xEF\xBB\xBF  <!-- c --><t:TrainingCenterDatabase xmlns:t=\"urn:x\"></t:TrainingCenterDatabase>",
                        SourceFormat::Tcx},
        RecognitionCase{"Gpx", "<gpx version=\"1.1\"><trk/></gpx>", SourceFormat::Gpx},
        RecognitionCase{"GpxPrefixed", "<g:gpx xmlns:g=\"http://www.topografix.com/GPX/1/1\"/>", SourceFormat::Gpx},
        RecognitionCase{"OtherXml", "<html><body/></html>", SourceFormat::Unknown},
        RecognitionCase{"Hrm", "[Params]\r\nVersion=106\r\n", SourceFormat::Unknown},
        RecognitionCase{"GpxNameDeeper", "<root><gpx/></root>", SourceFormat::Unknown},
        RecognitionCase{"Empty", "", SourceFormat::Unknown},
        RecognitionCase{"FitSignatureTooShort", QByteArray("\x0C\x10\x00\x00\x00\x00\x00\x00.FI", 11),
                        SourceFormat::Unknown}),
    [](const testing::TestParamInfo<RecognitionCase> &info) { return std::string(info.param.name); });

struct TimeCase
{
    const char *name;
    const char16_t *text;
    std::optional<double> unixSeconds;
};

class IsoTimeTest : public testing::TestWithParam<TimeCase>
{
};

TEST_P(IsoTimeTest, GivesUnixSeconds)
{
    const auto t = isoTimeToUnixSeconds(GetParam().text);
    ASSERT_EQ(t.has_value(), GetParam().unixSeconds.has_value());
    if (t) {
        EXPECT_NEAR(*t, *GetParam().unixSeconds, 1e-6);
    }
}

// 2009-12-09T06:54:26Z is 14587 days after 1970-01-01, plus 24866 s.
INSTANTIATE_TEST_SUITE_P(
    Texts, IsoTimeTest,
    testing::Values(TimeCase{"Utc", u"2009-12-09T06:54:26Z", 1260341666.0},
                    TimeCase{"Fraction", u"2009-12-09T06:54:26.250Z", 1260341666.25},
                    TimeCase{"Offset", u"2009-12-09T08:54:26+02:00", 1260341666.0},
                    TimeCase{"NegativeOffsetNoColon", u"2009-12-09T01:54:26-0500", 1260341666.0},
                    TimeCase{"NoZoneIsUtc", u"2009-12-09T06:54:26", 1260341666.0},
                    TimeCase{"LeapDay", u"2012-02-29T00:00:00Z", 1330473600.0},
                    TimeCase{"Blanks", u"  1970-01-01T00:00:00Z\n", 0.0},
                    TimeCase{"BadMonth", u"2009-13-09T06:54:26Z", std::nullopt},
                    TimeCase{"Trailing", u"2009-12-09T06:54:26Zx", std::nullopt},
                    TimeCase{"Text", u"yesterday", std::nullopt}),
    [](const testing::TestParamInfo<TimeCase> &info) { return std::string(info.param.name); });

// Two trackpoints in two laps, one with every value, one with few; written
// once without and once with namespace prefixes.
const char *const kTcx = R"(<?xml version="1.0" encoding="UTF-8"?>
<TrainingCenterDatabase xmlns="http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2"
    xmlns:ns3="http://www.garmin.com/xmlschemas/ActivityExtension/v2">
 <Activities><Activity Sport="Running"><Id>2020-05-01T10:00:00Z</Id>
  <Lap StartTime="2020-05-01T10:00:00Z"><TotalTimeSeconds>60.5</TotalTimeSeconds>
   <DistanceMeters>200</DistanceMeters><AverageHeartRateBpm><Value>99</Value></AverageHeartRateBpm>
   <Cadence>77</Cadence>
   <Track><Trackpoint><Time>2020-05-01T10:00:00Z</Time>
     <Position><LatitudeDegrees>55.5</LatitudeDegrees><LongitudeDegrees>12.25</LongitudeDegrees></Position>
     <AltitudeMeters>12.5</AltitudeMeters><DistanceMeters>0</DistanceMeters>
     <HeartRateBpm><Value>140</Value></HeartRateBpm><Cadence>85</Cadence><SensorState>Present</SensorState>
     <Extensions><ns3:TPX><ns3:Speed>3.5</ns3:Speed><ns3:Watts>250</ns3:Watts></ns3:TPX></Extensions>
    </Trackpoint></Track></Lap>
  <Lap StartTime="2020-05-01T10:01:00Z"><TotalTimeSeconds>30</TotalTimeSeconds><DistanceMeters>100</DistanceMeters>
   <Track><Trackpoint><Time>2020-05-01T10:01:30Z</Time><DistanceMeters>300</DistanceMeters>
     <Extensions><ns3:TPX><ns3:RunCadence>90</ns3:RunCadence></ns3:TPX></Extensions></Trackpoint>
    <Trackpoint><DistanceMeters>xx</DistanceMeters></Trackpoint></Track></Lap>
 </Activity></Activities></TrainingCenterDatabase>)";

QByteArray prefixed(QByteArray text)
{
    // Every element of the default namespace under the prefix "tc".
    text.replace("xmlns=", "xmlns:tc=");
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        out.push_back(text[i]);
        if (text[i] == '<' && i + 1 < text.size() && text[i + 1] != '?' && text[i + 1] != '!') {
            const bool closing = text[i + 1] == '/';
            if (closing)
                out.push_back(text[++i]);
            qsizetype end = i + 1;
            while (end < text.size() && !QByteArray(" \n>/").contains(text[end]))
                ++end;
            if (!text.mid(i + 1, end - i - 1).contains(':'))
                out += "tc:";
        }
    }
    return out;
}

TEST(TcxReader, ReadsTrackpointsAndLapsWithOrWithoutPrefixes)
{
    for (const QByteArray &text : {QByteArray(kTcx), prefixed(kTcx)}) {
        SCOPED_TRACE(text.left(400).constData());
        ASSERT_EQ(recognizeFormat(text), SourceFormat::Tcx);
        const ActivityRead read = readActivity(text);
        ASSERT_TRUE(read.isRead()) << int(read.error);
        const Activity &a = read.activity;
        EXPECT_EQ(a.format, SourceFormat::Tcx);
        EXPECT_EQ(a.sport, Sport::Running);
        ASSERT_EQ(a.records.size(), 3u);
        const ActivityRecord &r = a.records[0];
        EXPECT_EQ(r.time, 1588327200.0);
        EXPECT_NEAR(r.latitudeDegrees(), 55.5, 1e-7);
        EXPECT_NEAR(r.longitudeDegrees(), 12.25, 1e-7);
        EXPECT_FLOAT_EQ(r.altitude, 12.5f);
        EXPECT_EQ(r.heartRate, 140);
        EXPECT_EQ(r.cadence, 85);
        EXPECT_FLOAT_EQ(r.speed, 3.5f);
        EXPECT_EQ(r.power, 250);
        EXPECT_TRUE(r.has(ActivityRecord::Distance));
        const ActivityRecord &few = a.records[1];
        EXPECT_EQ(few.present, ActivityRecord::Time | ActivityRecord::Distance | ActivityRecord::Cadence);
        EXPECT_EQ(few.cadence, 90);
        EXPECT_EQ(a.records[2].present, 0); // an unreadable distance is none
        ASSERT_EQ(a.laps.size(), 2u);
        EXPECT_EQ(a.laps[0].start, 1588327200.0);
        EXPECT_DOUBLE_EQ(a.laps[0].timerTime, 60.5);
        EXPECT_DOUBLE_EQ(a.laps[0].distance, 200.0); // not the trackpoints' distances
        EXPECT_DOUBLE_EQ(a.laps[1].distance, 100.0);
        EXPECT_EQ(a.laps[1].sport, Sport::Running);
        const ActivitySummary s = summarize(a);
        EXPECT_DOUBLE_EQ(s.timerTime, 90.5);
        EXPECT_DOUBLE_EQ(s.distance, 300.0);
        EXPECT_DOUBLE_EQ(s.summaryDistance, 300.0);
        EXPECT_DOUBLE_EQ(s.elapsedTime, 90.0);
    }
}

// Points along a meridian: 0.001 degrees of latitude are 6371000 * pi / 180000 m.
const char *const kGpx = R"(<?xml version="1.0"?>
<gpx xmlns="http://www.topografix.com/GPX/1/1" xmlns:gpxtpx="http://www.garmin.com/xmlschemas/TrackPointExtension/v2">
 <wpt lat="1" lon="1"><ele>5</ele></wpt>
 <trk><trkseg>
  <trkpt lat="10.000" lon="20"><ele>100</ele><time>2020-05-01T10:00:00Z</time>
   <extensions><gpxtpx:TrackPointExtension><gpxtpx:hr>120</gpxtpx:hr><gpxtpx:cad>80</gpxtpx:cad>
    <gpxtpx:atemp>21.4</gpxtpx:atemp></gpxtpx:TrackPointExtension><power>200</power></extensions></trkpt>
  <trkpt lat="10.001" lon="20"><ele>90</ele><time>2020-05-01T10:00:10Z</time>
   <extensions><gpxtpx:TrackPointExtension><gpxtpx:wtemp>15.6</gpxtpx:wtemp></gpxtpx:TrackPointExtension></extensions></trkpt>
 </trkseg><trkseg>
  <trkpt lat="10.005" lon="20"><time>2020-05-01T10:00:30Z</time>
   <extensions><gpxtpx:TrackPointExtension><gpxtpx:wtemp>10</gpxtpx:wtemp><gpxtpx:atemp>-3.5</gpxtpx:atemp></gpxtpx:TrackPointExtension></extensions></trkpt>
  <trkpt lat="10.007" lon="20"><time>2020-05-01T10:00:40Z</time></trkpt>
 </trkseg></trk></gpx>)";

TEST(GpxReader, ReadsPointsAndMeasuresWithinEachSegment)
{
    const ActivityRead read = readActivity(kGpx);
    ASSERT_TRUE(read.isRead());
    const Activity &a = read.activity;
    EXPECT_EQ(a.format, SourceFormat::Gpx);
    ASSERT_EQ(a.records.size(), 4u); // the waypoint is no record
    EXPECT_EQ(a.segmentStarts, (std::vector<int>{0, 2}));
    const ActivityRecord &r = a.records[0];
    EXPECT_EQ(r.heartRate, 120);
    EXPECT_EQ(r.cadence, 80);
    EXPECT_EQ(r.power, 200);
    EXPECT_EQ(r.temperature, 21);
    // The water's temperature where the point has no air temperature; the air's wins.
    EXPECT_EQ(a.records[1].temperature, 16);
    EXPECT_EQ(a.records[2].temperature, -4);
    EXPECT_FALSE(a.records[3].has(ActivityRecord::Temperature));
    EXPECT_FLOAT_EQ(r.altitude, 100.0f);
    EXPECT_FALSE(a.records[2].has(ActivityRecord::Altitude));
    const double step = 6371000.0 * M_PI / 180000.0;
    const ActivitySummary s = summarize(a);
    EXPECT_NEAR(s.distance, 3 * step, 0.01); // 0.001 + 0.002 degrees; not the 0.004 between the segments
    EXPECT_TRUE(s.isSpeedDerived);
    EXPECT_NEAR(s.averageSpeed, 3 * step / 40.0, 1e-3); // positions are kept to about a centimetre
    EXPECT_TRUE(std::isnan(s.timerTime));
    EXPECT_DOUBLE_EQ(s.minAltitude, 90.0);
}

TEST(XmlReaders, ABrokenDocumentKeepsTheRecordsBeforeTheFault)
{
    QByteArray cut(kGpx);
    cut.truncate(cut.indexOf("</trkseg><trkseg>"));
    const ActivityRead read = readActivity(cut);
    ASSERT_TRUE(read.isRead());
    EXPECT_EQ(read.activity.records.size(), 2u);
    EXPECT_EQ(read.activity.damage.kind, ActivityDamage::NotWellFormed);
    EXPECT_EQ(read.activity.damage.recordsRead, 2);
    EXPECT_GT(read.activity.damage.line, 1);

    const ActivityRead early = readActivity("<gpx><trk><trkseg><trkpt lat=\"1\" lon=\"2\"><time>");
    EXPECT_EQ(early.error, ActivityReadError::NotWellFormed); // the point had not ended: no record
    EXPECT_EQ(readActivity("<gpx><trk></gpx>").error, ActivityReadError::NotWellFormed);
    EXPECT_EQ(readActivity("<TrainingCenterDatabase/>").error, ActivityReadError::NoRecords);
    EXPECT_EQ(readActivity("plain text").error, ActivityReadError::UnknownFormat);
}

} // namespace
} // namespace zorvan
