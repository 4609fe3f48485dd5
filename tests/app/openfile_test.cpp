/*
 * Drives the main window through opening, dropping, editing, closing and switching language, and
 * compares its labels, tables and charts with values worked out by hand. A test writes a file into
 * the fixture's folder, opens it through the scripted dialog and reads the widgets back by object
 * name. The script object stands in for the user: it answers the unsaved-changes question and
 * collects the messages shown, so an answer has to be set before the action that asks. The sample
 * numbers rest on the eight samples of fixtureWorkout(), and a change there shifts times, shares,
 * pies and averages together.
 */
#include "windowfixture.h"

#include "settings/settings.h"
#include "view/mainchart.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>
#include <QUrl>

using namespace zorvan;
using namespace zorvan::MainSeries;

namespace {

// Chart x values are fractions of a day, so 30 s is 30 / 86400, about 0.000347. The double divisor
// matters: with two integers the result would be 0 for a time under one day.
double at(int seconds)
{
    return seconds / 86400.0;
}

} // namespace

// Eight samples of 30 s give the total of 00:04:00, and the later sums over zones, bands and
// selection all have to agree with that count.
TEST_F(WindowTest, OpeningAFileShowsItsHeaderCurvesZonesAndSplits)
{
    const QString path = writeFile("workout.hrm", fixtureWorkout());
    openThroughDialog(path);
    EXPECT_TRUE(script.messages.isEmpty());
    // The whole filter string is compared, so a new file type or another order has to be entered
    // here as well.
    EXPECT_EQ(script.lastOpenRequest.filter, "Workouts (*.hrm *.fit *.tcx *.gpx);;HRM files (*.hrm);;FIT files (*.fit);;TCX files (*.tcx);;GPX files (*.gpx);;All files (*.*)");

    EXPECT_EQ(window->CurrentFile(), path);
    EXPECT_EQ(window->openDialog().fileName, path);
    EXPECT_EQ(text("selectedFileText"), "workout.hrm");
    EXPECT_EQ(text("dateLabel"), "Date:21-12-99");
    EXPECT_EQ(text("startTimeLabel"), "Starttime: 13:30:00");
    EXPECT_EQ(text("totalTimeLabel"), "Total time: 00:04:00");
    EXPECT_EQ(text("intervalLabel"), "Interval 30");
    EXPECT_EQ(text("pointCountLabel"), "Points: 8");
    EXPECT_EQ(text("fileNoteText"), "Note: Hill intervals");
    EXPECT_EQ(find<QCheckBox>("zone1Check")->text(), "Zone 1: 50-150");
    EXPECT_EQ(find<QCheckBox>("zone2Check")->text(), "Zone 2: 151-170");
    EXPECT_EQ(find<QCheckBox>("zone3Check")->text(), "Zone 3: 171-220");
    // The spin boxes hold as numbers what the check boxes show as text. The zones adjoin without
    // overlap: 150 is followed by 151 and 170 by 171.
    const std::pair<const char *, int> spins[] = {{"zone1LowerSpin", 50},   {"zone1UpperSpin", 150},
                                                  {"zone2LowerSpin", 151},  {"zone2UpperSpin", 170},
                                                  {"zone3LowerSpin", 171}, {"zone3UpperSpin", 220}};
    for (const auto &[name, value] : spins)
        EXPECT_EQ(find<QSpinBox>(name)->value(), value) << name;

    // Zone 1 holds 100, 120, 140, 90; zone 2 155, 160; zone 3 175, 180 (30 s each).
    EXPECT_EQ(QStringList({text("zone1TimeLabel"), text("zone2TimeLabel"), text("zone3TimeLabel")}),
              QStringList({"0:02", "0:01", "0:01"}));
    // Zone 1 has 4 of the 8 samples, hence 50%. Its time above is 4 x 30 s = 120 s, shown in hours
    // and minutes as 0:02.
    EXPECT_EQ(QStringList({text("zone1ShareLabel"), text("zone2ShareLabel"), text("zone3ShareLabel")}),
              QStringList({"(50%)", "(25%)", "(25%)"}));
    // Cadence band 80-100: below 70, 0, 60; inside 85, 90, 95, 100; above 101.
    EXPECT_EQ(text("bandsLabel"), "Cadencezones:");
    // Seconds are cut off, not rounded: 3 samples are 90 s and show as 0:01, while the single one
    // above the band is 30 s and shows as 0:00.
    EXPECT_EQ(QStringList({text("belowBandTimeLabel"), text("inBandTimeLabel"), text("aboveBandTimeLabel")}),
              QStringList({"0:01", "0:02", "0:00"}));
    // Shares, unlike times, are rounded: 3 / 8 is 37.5% and becomes 38, 1 / 8 is 12.5% and becomes
    // 13. The three therefore add up to 101, which is expected.
    EXPECT_EQ(QStringList({text("belowBandShareLabel"), text("inBandShareLabel"), text("aboveBandShareLabel")}),
              QStringList({"(38%)", "(50%)", "(13%)"}));

    const Chart &main = chart("mainChartWidget")->chart();
    EXPECT_EQ(yValues(main.series(mainHeartRateSeries)), (std::vector<double>{100, 120, 140, 155, 160, 175, 180, 90}));
    // A sample is drawn at the end of its interval: the first at 30 s instead of 0, the eighth at
    // 8 x 30 = 240 s, which equals the total time.
    EXPECT_DOUBLE_EQ(main.series(mainHeartRateSeries).x(0), at(30));
    EXPECT_DOUBLE_EQ(main.series(mainHeartRateSeries).x(7), at(240));
    EXPECT_EQ(main.series(mainHeartRateSeries).pointColor(0), QColor(0, 0, 255));
    EXPECT_EQ(main.series(mainSpeedSeries).count(), 8);
    // Speeds are in tenths in the file and in whole units on the chart, so 40.0 here stands for
    // 400 in the sample row.
    EXPECT_DOUBLE_EQ(main.series(mainSpeedSeries).y(6), 40.0);
    // The curve has seven points where heart rate has eight, so an index into one series need not
    // mean the same sample in the other. The band counts above still include the dropped zero.
    EXPECT_EQ(yValues(main.series(mainCadenceSeries)),
              (std::vector<double>{85, 90, 95, 101, 100, 70, 60})); // 0 dismissed
    // Limit lines from the start to the last point.
    EXPECT_EQ(main.series(zone1UpperSeries).count(), 2);
    // The limit line begins at 0, ahead of the first sample at 30 s, and two points are enough
    // because its height is constant.
    EXPECT_DOUBLE_EQ(main.series(zone1UpperSeries).x(0), 0.0);
    EXPECT_DOUBLE_EQ(main.series(zone1UpperSeries).x(1), at(240));
    EXPECT_EQ(yValues(main.series(zone3LowerSeries)), (std::vector<double>{171, 171}));
    EXPECT_EQ(main.series(zone3UpperSeries).pointColor(0), QColor(255, 0, 0));

    const Series &zonePie = chart("zonePieChart")->chart().series(zonePieSeries);
    // The pies take sample counts, not percentages: 4 + 2 + 2 makes the eight samples.
    EXPECT_EQ(yValues(zonePie), (std::vector<double>{4, 2, 2}));
    EXPECT_EQ(zonePie.pointColor(1), QColor(255, 255, 0));
    const Series &bandPie = chart("bandPieChart")->chart().series(bandPieSeries);
    // Again eight in all, 3 + 4 + 1, because the zero cadence counts as below the band even though
    // the curve leaves it out.
    EXPECT_EQ(yValues(bandPie), (std::vector<double>{3, 4, 1}));
    EXPECT_EQ(QStringList({bandPie.pointLabel(0), bandPie.pointLabel(1), bandPie.pointLabel(2)}),
              QStringList({"below", "in", "above"}));

    EXPECT_EQ(lapTable(*find<QTableView>("heartRateSplitsTable")),
              (std::vector<QStringList>{{"0:01:15", "00:01:15", "152", "120", "140", "158"}}));
    // The speed follows from distance and time: 0.6 in 75 s is 0.6 x 3600 / 75 = 28.8 per hour.
    EXPECT_EQ(lapTable(*find<QTableView>("distanceSplitsTable")),
              (std::vector<QStringList>{{"0:01:15", "00:01:15", "00.6", "0.6", "28.8", "28.8"}}));
    const Chart &laps = chart("lapChart")->chart();
    // An assertion, not an expectation, because the next lines read point 0 and must not run on an
    // empty series.
    ASSERT_EQ(laps.series(lapSpeedSeries).count(), 1);
    EXPECT_DOUBLE_EQ(laps.series(lapSpeedSeries).x(0), 0.6);
    // This speed is the result of a calculation, so it is compared with a small tolerance where
    // the table above compares rounded text.
    EXPECT_NEAR(laps.series(lapSpeedSeries).y(0), 28.8, 1e-9);
    // The average line spans the distance from the start to the end of the only lap.
    EXPECT_EQ(laps.series(averageSpeedSeries).xValues(), (std::vector<double>{0.0, 0.6}));

    // The box describes the curves just built: the whole recording, 0:00 to
    // 4:00, every sample of it (cadence 0 is under the dismiss limit).
    EXPECT_EQ(text("selectionDurationLabel"), "Time: 00:04:00");
    EXPECT_EQ(text("averageHeartRateLabel"), "HR:    140"); // 1120 / 8
    EXPECT_EQ(text("averageCadenceLabel"), "Kad.:  86");   // 601 / 7
    EXPECT_EQ(text("averageSpeedLabel"), "Speed: 30.00"); // 2400 / 8 tenths
    // Opening a file must not leave a fixed range on the time axis.
    EXPECT_TRUE(chart("mainChartWidget")->isAxisAutomatic(AxisId::Bottom));
}

// The editor separates lines with \n whatever the file uses, and the file's final line break must
// not turn into an empty last line.
TEST_F(WindowTest, EditorHoldsTheFileTextWithoutAnExtraLastLine)
{
    openThroughDialog(writeFile("crlf.hrm", "[Params]\r\nInterval=1\r\n[HRData]\r\n120\r\n"));
    const QPlainTextEdit *editor = find<QPlainTextEdit>("fileTextMemo");
    EXPECT_EQ(editor->toPlainText(), "[Params]\nInterval=1\n[HRData]\n120");
    // Loading must not count as an edit, or the next open would ask about changes that nobody
    // made.
    EXPECT_FALSE(editor->document()->isModified());
    EXPECT_EQ(text("intervalLabel"), "Interval 60");
    EXPECT_EQ(text("dateLabel"), "Date:"); // no Date key
}

TEST_F(WindowTest, HeaderValuesOutsideTheZoneFieldsAreCutByTheRebuild)
{
    QByteArray bytes = fixtureWorkout();
    // Were the text not found, replace() would change nothing and the checks below would see 150
    // and fail, so the test cannot pass by accident.
    bytes.replace("Upper1=150", "Upper1=300");
    openThroughDialog(writeFile("wide.hrm", bytes));
    // The header's 300 is cut to 250 in the field, and the check box text is composed from the cut
    // value rather than from the header.
    EXPECT_EQ(find<QSpinBox>("zone1UpperSpin")->value(), 250);
    EXPECT_EQ(find<QCheckBox>("zone1Check")->text(), "Zone 1: 50-250");
}

// Takes the state after a good open as the baseline, then fails twice and expects file name,
// labels, editor and curve to be as before.
TEST_F(WindowTest, AFailedOpenChangesNothing)
{
    const QString path = writeFile("workout.hrm", fixtureWorkout());
    openThroughDialog(path);
    const QString editorText = find<QPlainTextEdit>("fileTextMemo")->toPlainText();
    const auto hr = yValues(chart("mainChartWidget")->chart().series(mainHeartRateSeries));

    // A folder with the .hrm ending shows that the name alone does not decide whether something
    // can be opened.
    QDir(folder.path()).mkdir("folder.hrm");
    openThroughDialog(folder.filePath("missing.hrm"));
    openThroughDialog(folder.filePath("folder.hrm"));
    // Messages pile up in the order of the attempts, so one comparison proves that each failure
    // spoke exactly once and gave its own reason.
    EXPECT_EQ(script.messages,
              QStringList({"Did not find the attached file!\n" + folder.filePath("missing.hrm") +
                               "\nNo such file or directory",
                           "Did not find the attached file!\n" + folder.filePath("folder.hrm") +
                               "\nThis is not an ordinary file (but a folder, a device or a pipe)."}));
    EXPECT_EQ(window->CurrentFile(), path);
    EXPECT_EQ(text("selectedFileText"), "workout.hrm");
    EXPECT_EQ(text("dateLabel"), "Date:21-12-99");
    EXPECT_EQ(find<QPlainTextEdit>("fileTextMemo")->toPlainText(), editorText);
    EXPECT_EQ(yValues(chart("mainChartWidget")->chart().series(mainHeartRateSeries)), hr);
}

TEST_F(WindowTest, CancellingTheOpenDialogChangesNothing)
{
    find<QAction>("openAction")->trigger(); // the script answers Cancel
    EXPECT_TRUE(window->CurrentFile().isEmpty());
    EXPECT_TRUE(script.messages.isEmpty());
}

// Goes through the three answers in turn on one window; the question counter is cumulative, which
// is why it stands at 3 near the end.
TEST_F(WindowTest, UnsavedEditsAreAskedAboutBeforeAnotherFileOpens)
{
    const QString first = writeFile("first.hrm", fixtureWorkout());
    const QString second = writeFile("second.hrm", "[Params]\nInterval=5\n[HRData]\n120\n");
    openThroughDialog(first);
    // The pointer is used across all the opens below, so the window has to keep this widget and
    // only replace its text.
    auto *editor = find<QPlainTextEdit>("fileTextMemo");

    editor->appendPlainText("130\t300\t90");
    script.unsavedAnswers = {UnsavedChoice::Cancel};
    openThroughDialog(second);
    EXPECT_EQ(window->CurrentFile(), first);
    EXPECT_TRUE(editor->toPlainText().endsWith("130\t300\t90"));

    // The edit survived the cancelled open, so the same question comes again; this time the first
    // file is written before the second is loaded.
    script.unsavedAnswers = {UnsavedChoice::Save};
    openThroughDialog(second);
    EXPECT_EQ(window->CurrentFile(), second);
    // Saving writes \r\n line ends and puts back the final line break that the editor does not
    // hold.
    EXPECT_TRUE(readFile(first).endsWith("90\t100\t60\r\n130\t300\t90\r\n"));

    editor->appendPlainText("140");
    script.unsavedAnswers = {UnsavedChoice::Discard};
    openThroughDialog(first);
    EXPECT_EQ(window->CurrentFile(), first);
    // Discard leaves the second file's bytes alone: neither the added 140 nor other line ends
    // reach it.
    EXPECT_EQ(readFile(second), "[Params]\nInterval=5\n[HRData]\n120\n");
    EXPECT_EQ(script.unsavedQuestions, 3);

    openThroughDialog(second); // nothing edited: no question
    EXPECT_EQ(script.unsavedQuestions, 3);
}

TEST_F(WindowTest, ClosingWithUnsavedEditsCanBeCancelled)
{
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    // The window has to be visible first, otherwise the isVisible() checks below would say nothing
    // about a refused close.
    window->show();
    find<QPlainTextEdit>("fileTextMemo")->appendPlainText("150");
    script.unsavedAnswers = {UnsavedChoice::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    script.unsavedAnswers = {UnsavedChoice::Cancel};
    find<QAction>("exitAction")->trigger();
    EXPECT_TRUE(window->isVisible());
    // A completed Exit saves the preferences, so a store without the key shows that Cancel stopped
    // it before that step.
    EXPECT_FALSE(LoadSettings(store, [](const QString &) { return false; }).keyOpened); // Exit did not go on
    script.unsavedAnswers = {UnsavedChoice::Discard};
    EXPECT_TRUE(window->close());
}

TEST_F(WindowTest, DroppingAnHrmFileOpensIt)
{
    const QString path = writeFile("dropped.hrm", fixtureWorkout());
    QMimeData mime;
    // The text file comes first in the list, so the window has to look through the URLs instead of
    // judging by the first one.
    mime.setUrls({QUrl::fromLocalFile(folder.filePath("notes.txt")), QUrl::fromLocalFile(path)});
    // The events only point to the mime data, so it has to outlive them. sendEvent() delivers at
    // once, and the result can be read on the next line.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_EQ(window->CurrentFile(), path);
    EXPECT_EQ(text("pointCountLabel"), "Points: 8");

    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(folder.filePath("notes.txt"))});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    // Clears the flag beforehand, so that it could only be set again by the window accepting the
    // drag.
    refused.setAccepted(false);
    QApplication::sendEvent(window.get(), &refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST_F(WindowTest, NewAsksAboutUnsavedEditsFirstAndCancelStopsIt)
{
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    find<QPlainTextEdit>("fileTextMemo")->appendPlainText("150");
    bool dialogShown = false;
    // Should the dialog open, this closes it so that the test goes on.
    QTimer guard;
    // A modal dialog runs its own event loop, in which this timer still fires. Without a dialog,
    // trigger() simply returns and the timer may never get a turn.
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            dialogShown = true;
            modal->close();
        }
    });
    guard.start(10);
    script.unsavedAnswers = {UnsavedChoice::Cancel};
    find<QAction>("newFileAction")->trigger();
    EXPECT_EQ(script.unsavedQuestions, 1);
    EXPECT_FALSE(dialogShown);
    EXPECT_TRUE(find<QPlainTextEdit>("fileTextMemo")->toPlainText().endsWith("150"));
}

TEST_F(WindowTest, DanishInterfaceComposesItsLabelsFromTheDanishTexts)
{
    // The language is chosen before the file is opened, so the labels are composed in Danish from
    // the start and not translated afterwards.
    find<QAction>("danishAction")->trigger();
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    // The space after the colon belongs to the Danish text; the English label has none.
    EXPECT_EQ(text("dateLabel"), "Dato: 21-12-99");
    EXPECT_EQ(text("pointCountLabel"), "Registreringer: 8");
    EXPECT_EQ(text("fileNoteText"), "Note: Hill intervals");
    EXPECT_EQ(find<QCheckBox>("zone1Check")->text(), "Zone 1: 50-150");
    EXPECT_TRUE(find<QAction>("danishAction")->isChecked());
    EXPECT_FALSE(find<QAction>("englishAction")->isChecked());
    EXPECT_EQ(chart("mainChartWidget")->chart().series(mainHeartRateSeries).title(), "Puls");
    EXPECT_EQ(find<QAction>("openMenuItem")->text(), find<QAction>("openAction")->text());
    openThroughDialog(folder.filePath("missing.hrm"));
    // The system's reason in the words of Qt's catalogue for the active language.
    EXPECT_EQ(script.messages, QStringList({"Kunne ikke finde den vedhæftede pulsfil!\n" +
                                            folder.filePath("missing.hrm") + "\n" + qt_error_string(ENOENT)}));
    // Switching back renames the existing curve without the file being opened again.
    find<QAction>("englishAction")->trigger();
    EXPECT_EQ(chart("mainChartWidget")->chart().series(mainHeartRateSeries).title(), "HR");
}
