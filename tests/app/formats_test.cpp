// Workouts of watches and bike computers in the main window: a FIT, TCX or GPX
// file opens as the device recording made of it, with its pause as a gap, its
// laps, the line that says where it came from, and Save as an HRM file beside it.
#include "windowfixture.h"

#include "support/fitfixtures.h"
#include "view/mainchart.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

using namespace zorvan;
using namespace zorvan::MainSeries;
using namespace zorvan::testing_support;

namespace {

const QByteArray kTcxRun =
    "<?xml version=\"1.0\"?>\n<TrainingCenterDatabase xmlns=\"http://www.garmin.com/xmlschemas/"
    "TrainingCenterDatabase/v2\"><Activities><Activity Sport=\"Running\"><Lap StartTime=\"2020-01-01T10:00:00Z\">"
    "<TotalTimeSeconds>4</TotalTimeSeconds><DistanceMeters>12</DistanceMeters><Track>"
    "<Trackpoint><Time>2020-01-01T10:00:00Z</Time><HeartRateBpm><Value>110</Value></HeartRateBpm></Trackpoint>"
    "<Trackpoint><Time>2020-01-01T10:00:04Z</Time><HeartRateBpm><Value>130</Value></HeartRateBpm></Trackpoint>"
    "</Track></Lap></Activity></Activities></TrainingCenterDatabase>\n";

} // namespace

TEST_F(WindowTest, AFitRideOpensWithItsPauseAsAGapAndItsTimeWeightedAverages)
{
    const QString path = writeFile("ride.fit", fitRideWithPause());
    openThroughDialog(path);
    EXPECT_TRUE(script.messages.isEmpty()) << script.messages.join(u'\n').toStdString();
    EXPECT_EQ(window->CurrentFile(), path);
    EXPECT_EQ(text("Label13"), "Points: 15");
    EXPECT_EQ(text("Label5"), "Total time: 0:00:14.0"); // as a device writes it
    EXPECT_EQ(text("Label12"), "Interval 1");
    EXPECT_EQ(text("Label93"), "Converted from FIT, moving 0:00:10");
    // Averages of the recorded seconds, worked by hand in fitfixtures.h.
    EXPECT_EQ(text("Label31"), "HR:    134");
    EXPECT_EQ(text("Label89"), "Speed: 20.95");
    EXPECT_EQ(text("Label58"), "Kad.:  85");
    EXPECT_EQ(text("Label92"), "Power: 241 W");

    // Seconds 6-9 are the pause: no point there, and the line breaks across it.
    const Chart &main = chart("Chart1")->chart();
    EXPECT_EQ(yValues(main.series(Series1)),
              (std::vector<double>{100, 130, 130, 130, 160, 120, 120, 140, 140, 150, 150}));
    EXPECT_EQ(main.series(Series1).lineBreaks(), std::vector<int>{6});
    EXPECT_EQ(main.series(Series9).lineBreaks(), std::vector<int>{6});

    // The laps as the file has them: ending at 0:05 and 0:14.
    const QStringList laps = find<QPlainTextEdit>("Memo2")->toPlainText().split(u'\n');
    ASSERT_EQ(laps.size(), 2);
    EXPECT_TRUE(laps[0].startsWith(QStringLiteral("0:00:05\t00:00:05\t120\t120\t134\t160"))) << laps[0].toStdString();
    EXPECT_TRUE(laps[1].startsWith(QStringLiteral("0:00:14\t00:00:09\t150\t120\t140\t150"))) << laps[1].toStdString();

    // The editor shows the HRM text; the HRV tab the file's R-R values.
    EXPECT_TRUE(find<QPlainTextEdit>("Memo1")->toPlainText().startsWith(QStringLiteral("[Params]\nVersion=106")));
    auto *tabs = find<QTabWidget>("PageControl1");
    bool hrvShown = false;
    for (int i = 0; i < tabs->count(); ++i)
        hrvShown |= tabs->tabText(i) == QStringLiteral("HRV") && tabs->isTabVisible(i);
    EXPECT_TRUE(hrvShown);

    window->LanguageExecute(find<QAction>("Dansk1"));
    EXPECT_EQ(text("Label93"), QStringLiteral("Omdannet fra FIT, i bevægelse 0:00:10"));
}

TEST_F(WindowTest, ADamagedFitFileSaysHowMuchWasReadAndOneWithoutRecordsIsRefused)
{
    QByteArray cut = fitRideWithPause();
    cut.chop(2 + 42 + 5); // its CRC, its laps and the end of its last record
    openThroughDialog(writeFile("cut.fit", cut));
    // The timer ran 0-6 s and 10-12 s up to the last whole record.
    EXPECT_EQ(text("Label93"), "Converted from FIT, moving 0:00:08\nThe file ends early: 5 records read");

    FitWriter empty;
    empty.define(0, kFitRecord, {{253, 4, fit::kUint32}, {3, 1, fit::kUint8}});
    const QString emptyPath = writeFile("empty.fit", empty.file());
    script.openAnswers.push_back(emptyPath);
    find<QAction>("Open")->trigger();
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_TRUE(script.messages[0].endsWith(QStringLiteral("The FIT file holds no records."))) << script.messages[0].toStdString();
    EXPECT_TRUE(window->CurrentFile().endsWith(QStringLiteral("cut.fit"))) << "what was shown stays";
}

TEST_F(WindowTest, TcxAndGpxFilesOpenAsWell)
{
    openThroughDialog(writeFile("run.tcx", kTcxRun));
    EXPECT_EQ(text("Label13"), "Points: 5");
    EXPECT_EQ(text("Label93"), "Converted from TCX, moving 0:00:04");
    EXPECT_EQ(text("Label31"), "HR:    126"); // 110 for its own second, 130 for the 4 s up to it

    openThroughDialog(writeFile("tour.gpx", "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><trkseg>"
                                            "<trkpt lat=\"55\" lon=\"12\"><time>2020-01-01T10:00:00Z</time></trkpt>"
                                            "<trkpt lat=\"55\" lon=\"12\"><time>2020-01-01T10:00:02Z</time></trkpt>"
                                            "</trkseg></trk></gpx>"));
    EXPECT_EQ(text("Label13"), "Points: 3");
    EXPECT_EQ(text("Label93"), "Converted from GPX");
}

TEST_F(WindowTest, SavingAFitRideWritesAnHrmFileAndItsBeatsBesideItNeverTheFitFile)
{
    const QByteArray fit = fitRideWithPause();
    const QString path = writeFile("ride.fit", fit);
    openThroughDialog(path);
    const QString hrm = folder.filePath(QStringLiteral("ride.hrm"));
    script.saveAnswers.push_back(hrm);
    find<QToolButton>("SpeedButton6")->click();
    EXPECT_EQ(script.saveQuestions, 1) << "Save asks for an HRM file";
    EXPECT_EQ(script.lastSaveRequest.fileName, hrm);
    EXPECT_EQ(readFile(path), fit);
    EXPECT_TRUE(readFile(hrm).startsWith("[Params]\r\nVersion=106\r\n"));
    const QByteArray beats = readFile(folder.filePath(QStringLiteral("ride.rr.hrm")));
    EXPECT_TRUE(beats.contains("Interval=238\r\n"));
    EXPECT_TRUE(beats.endsWith("[HRData]\r\n600\r\n610\r\n590\r\n605\r\n"));
    EXPECT_EQ(window->CurrentFile(), hrm);

    // From now on Save writes the HRM file without asking.
    QPlainTextEdit *editor = find<QPlainTextEdit>("Memo1");
    editor->appendPlainText(QString());
    find<QToolButton>("SpeedButton6")->click();
    EXPECT_EQ(script.saveQuestions, 1);
    EXPECT_TRUE(readFile(hrm).endsWith("250\r\n\r\n"));

    // Save As onto the FIT file itself is refused.
    openThroughDialog(path);
    script.saveAnswers.push_back(path);
    find<QAction>("SaveAs")->trigger();
    EXPECT_EQ(readFile(path), fit);
    ASSERT_FALSE(script.messages.isEmpty());
    EXPECT_TRUE(script.messages.back().contains(QStringLiteral("is not written over")));
}
