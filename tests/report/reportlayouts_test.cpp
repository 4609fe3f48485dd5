// Filling the two layouts from a snapshot of the main window.

#include "reportfixture.h"

#include "report/reportlayouts.h"
#include "report/reportoutput.h"
#include "chart/contrast.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace zorvan;
using namespace zorvan::test;

namespace {

// Searches the portrait page first, so a name used on both pages would give the portrait text. A
// missing label returns a null QString, which compares equal to an empty one; the ADD_FAILURE is
// what keeps a check for an empty text from passing on a label that does not exist.
QString text(const ReportLayouts &layouts, const char *name)
{
    for (const ReportPage *page : {&layouts.portraitPage, &layouts.landscapePage}) {
        if (const ReportLabel *label = page->find<ReportLabel>(QLatin1String(name)))
            return label->text();
    }
    ADD_FAILURE() << "no label " << name;
    return QString();
}

// The name must belong to a chart on this very page, as the other page is not searched. The result
// refers into the page, so callers keep their ReportLayouts in a local variable for as long as
// they use the chart.
const Chart &chart(const ReportPage &page, const char *name)
{
    const ReportChart *holder = page.find<ReportChart>(QLatin1String(name));
    EXPECT_NE(holder, nullptr) << name;
    return holder->chart();
}

// One label with the text expected of it in each language. The two texts are UTF-8 and are decoded
// with fromUtf8 before they are compared.
struct LabelCase
{
    const char *label;
    const char *english;
    const char *danish;
};

class FilledLabel : public ::testing::TestWithParam<LabelCase>
{
};

// Builds both pages twice from the sample, once a language, and reads the same label from each. As
// text() looks through both pages, a row need not say which one its label is on.
TEST_P(FilledLabel, ShowsTheWindowsValues)
{
    const LabelCase c = GetParam();
    EXPECT_EQ(text(bothPages(sampleInput(English)), c.label), QString::fromUtf8(c.english));
    EXPECT_EQ(text(bothPages(sampleInput(Danish)), c.label), QString::fromUtf8(c.danish));
}

// Each row becomes a test of its own, named after its label by the lambda at the end. GoogleTest
// wants these names unique and made of letters, digits and underscores, so a label can have only
// one row.
INSTANTIATE_TEST_SUITE_P(
    Labels, FilledLabel,
    ::testing::Values(
        LabelCase{"reportTitleLabel", "HRM Data", "Pulsdata"},
        LabelCase{"graphTitleLabel", "HRM Data", "Pulsdata"},
        // The language is applied first, so the comment is not overwritten by the caption.
        LabelCase{"reportCommentLabel", "Interval session on the track", "Interval session on the track"},
        LabelCase{"graphCommentLabel", "Interval session on the track", "Interval session on the track"},
        // The date as the language writes a day; the file keeps its own form.
        LabelCase{"reportDateLabel", "Date: 22 Dec 2026", "Dato: 22. dec. 2026"},
        LabelCase{"reportStartTimeLabel", "Starttime: 13:30:00.0", "Starttid: 13:30:00.0"},
        LabelCase{"reportTotalTimeLabel", "Total time: 01:00:00.0", "Total tid: 01:00:00.0"},
        LabelCase{"reportIntervalLabel", "Interval: 60", "Interval: 60"},
        LabelCase{"reportDataPerPointLabel", "Data per point: 2", "Data per punkt: 2"},
        LabelCase{"reportPointCountLabel", "Points: 30", "Points: 30"},
        LabelCase{"reportAverageHeartRateLabel", "HR:    142", "HR:    142"},
        LabelCase{"reportAverageCadenceLabel", "Kad.:  88", "Kad.:  88"},
        LabelCase{"reportAverageSpeedLabel", "Speed: 27.5", "Speed: 27.5"},
        LabelCase{"reportNoteLabel", "Note: easy legs", "Note: easy legs"},
        LabelCase{"heartRateSplitsCaption", "HR Splittimes", "Puls splittider"},
        LabelCase{"speedSplitsCaption", "Speed Splittimes", "Fart splittider"},
        LabelCase{"heartRateSplitsHeadings", "Total    Split   actual    min.   ave.   max.",
                  "Total    Omgang   aktuel    min.   gns.   maks."},
        LabelCase{"speedSplitsHeadings", "Total   Split  km   km tot.   km/t (split)  km/t (tot.)",
                  "Total   Omgang  km   km i alt   km/t (omgang)  km/t (i alt)"},
        LabelCase{"reportZone1Label", "Zone 1: 50-150  (0:42)", "Zone 1: 50-150  (0:42)"},
        LabelCase{"reportZone2Label", "Zone 2: 151-170  (0:31)", "Zone 2: 151-170  (0:31)"},
        LabelCase{"reportZone3Label", "Zone 3:171-220  (0:10)", "Zone 3:171-220  (0:10)"},
        LabelCase{"reportFileNameLabel", "12122201.hrm", "12122201.hrm"},
        LabelCase{"graphFileNameLabel", "12122201.hrm", "12122201.hrm"}),
    [](const auto &info) { return std::string(info.param.label); });

// Follows one form through three fills: without variability, with it, and without it again. The
// variability lines borrow the cadence and speed labels, while the heart rate average keeps its
// place.
TEST(ReportLayouts, BeatToBeatRecordingCarriesItsVariabilityInsteadOfCadenceAndSpeed)
{
    WorkoutView input = sampleInput(English);
    // The label has to exist and be empty here; a missing one would also give an empty text but is
    // reported by text().
    EXPECT_EQ(text(bothPages(input), "reportHrvThirdLineLabel"), QString()) << "no third line without variability";
    // The position in the list decides the label: the first line goes to the cadence label, the
    // second to the speed label and the third to the label that was empty above.
    input.hrvLines = QStringList{"Beats 199", "SDNN 100.9 ms", "LF 1688 ms²"};
    const ReportLayouts layouts = bothPages(input);
    EXPECT_EQ(text(layouts, "reportAverageCadenceLabel"), "Beats 199");
    EXPECT_EQ(text(layouts, "reportAverageSpeedLabel"), "SDNN 100.9 ms");
    EXPECT_EQ(text(layouts, "reportHrvThirdLineLabel"), "LF 1688 ms²");
    EXPECT_EQ(text(layouts, "reportAverageHeartRateLabel"), "HR:    142");
    // The three lines stand one under the other, inside the title band and clear of each other.
    const QImage device = renderReportPage(layouts.portraitPage, 150);
    // The size of a label's box depends on the device its font is measured on, so device and
    // mapping come from the same image. The context holds only the image's address, so the image
    // must outlive it.
    PaintContext context;
    context.device = &device;
    context.mapping = PageMapping::forDevice(device);
    const QRectF band = layouts.portraitPage.bandRects().front();
    // Stays null until the first label has been measured, so that label is not compared with
    // anything above it.
    QRectF above;
    for (const char *name : {"reportAverageCadenceLabel", "reportAverageSpeedLabel", "reportHrvThirdLineLabel"}) {
        const QRectF box = layouts.portraitPage.find<ReportLabel>(QLatin1String(name))->boxOnPage(band, context);
        EXPECT_LE(box.bottom(), band.bottom()) << name;
        // Boxes may touch; the 0.01 allows for rounding where one line begins exactly at the
        // bottom of the line before.
        if (!above.isNull())
            EXPECT_GE(box.top(), above.bottom() - 0.01) << name;
        above = box;
    }
    // The form fills its layout again for the next recording: without variability it is the plain page.
    ReportLayouts refilled = makeReportLayouts();
    // This fill leaves variability texts in the labels, and whatever it does to their fonts and
    // places. The second fill has to undo all of that, which is why the result is compared with
    // layouts that never held such a recording.
    fillReportLayout(refilled, input, ReportChoice::Portrait);
    const WorkoutView plain = sampleInput(English);
    fillReportLayout(refilled, plain, ReportChoice::Portrait);
    const ReportLayouts fresh = bothPages(plain);
    for (const char *name : {"reportAverageCadenceLabel", "reportAverageSpeedLabel", "reportHrvThirdLineLabel"}) {
        const ReportLabel *again = refilled.portraitPage.find<ReportLabel>(QLatin1String(name));
        const ReportLabel *first = fresh.portraitPage.find<ReportLabel>(QLatin1String(name));
        EXPECT_EQ(again->text(), first->text()) << name;
        EXPECT_EQ(again->font(), first->font()) << name;
        // Both boxes are worked out with the same band and context, so a difference can only come
        // from what the earlier fill left in the label.
        EXPECT_EQ(again->boxOnPage(band, context), first->boxOnPage(band, context)) << name;
    }
}

// The title band of an R-R recording with a long note and every average below it: no two texts
// meet, in any language, and every variability figure is printed whole.
TEST(ReportLayouts, TitleBandTextsNeverMeet)
{
    // Within a line, two spaces separate the figures and single spaces belong to a figure, as in
    // "Mean NN 453.3 ms". The check at the end splits on the two spaces, so new lines must keep to
    // this.
    struct Case
    {
        int language;
        QStringList hrvLines;
    };
    // The wording changes the widths: the Danish and German first lines are longer than the
    // English one, so a band that suits English proves nothing for them.
    const Case cases[] = {
        {English,
         {QStringLiteral("Beats 16572  Artefacts 340  Mean NN 453.3 ms  Mean HR 132.4 bpm"),
          QStringLiteral("SDNN 71.3 ms  RMSSD 8.2 ms  pNN50 0.0 %  SD1 5.8 ms"),
          QString::fromUtf8("SD2 100.6 ms  LF 43 ms²  HF 5 ms²  LF/HF 8.82")}},
        {Danish,
         {QStringLiteral("Slag 16572  Artefakter 340  Middel-NN 453,3 ms  Middelpuls 132,4 slag/min"),
          QStringLiteral("SDNN 71,3 ms  RMSSD 8,2 ms  pNN50 0,0 %  SD1 5,8 ms"),
          QString::fromUtf8("SD2 100,6 ms  LF 43 ms²  HF 5 ms²  LF/HF 8,82")}},
        {German,
         {QStringLiteral("Schläge 16572  Artefakte 340  Mittleres NN 453,3 ms  Mittlere HF 132,4 S/min"),
          QStringLiteral("SDNN 71,3 ms  RMSSD 8,2 ms  pNN50 0,0 %  SD1 5,8 ms"),
          QString::fromUtf8("SD2 100,6 ms  LF 43 ms²  HF 5 ms²  LF/HF 8,82")}},
    };
    // Nothing is painted on this image. One pixel is enough because only its resolution is used
    // for measuring: 11811 dots per metre times 0.0254 is 300 dots per inch.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(11811); // 300 dpi
    device.setDotsPerMeterY(11811);
    PaintContext context;
    context.device = &device;
    context.mapping = PageMapping::forDevice(device);
    for (const Case &c : cases) {
        // Runs each language with altitude and power averages present and again with them cleared,
        // so the temperature has to find a free place in both arrangements.
        for (const bool everyAverage : {true, false}) {
            WorkoutView input = sampleInput(c.language);
            // A single long file name with hardly a space to break at, chosen to be too long for
            // its label: the last check of the loop expects it to be cut with an ellipsis.
            input.noteText = QStringLiteral(
                "Note: FIT: ssaring_st-exerciseviewer_misc_testdata_garmin-fit_Garmin_Edge_820-Cycling.fit");
            input.hrvLines = c.hrvLines;
            input.channel(Channel::Temperature).averageText = QString::fromUtf8("Temp.: 18.0 °C");
            if (!everyAverage) {
                input.channel(Channel::Altitude).averageText.clear();
                input.channel(Channel::Power).averageText.clear();
            }
            const std::string where = "language " + std::to_string(c.language) + (everyAverage ? ", every average" : ", temperature only");
            const ReportLayouts layouts = bothPages(input);
            const ReportPage &page = layouts.portraitPage;
            const QRectF band = page.bandRects().front();
            // Collects the name and printed area of each label that shows something. Elements that
            // are not labels, hidden labels and empty ones take no part in the comparison.
            std::vector<std::pair<QString, QRectF>> boxes;
            QString figuresPrinted;
            for (const auto &element : page.bands().front()->elements()) {
                const auto *label = dynamic_cast<const ReportLabel *>(element.get());
                if (!label || label->text().isEmpty() || !label->isVisible())
                    continue;
                QRectF box = label->boxOnPage(band, context);
                // For a wrapped label the height is worked out anew from the lines it really
                // prints. Three lines take two line spacings plus the height of one line; dividing
                // by unitsPerMmY turns device units into the page's millimetres. The max keeps a
                // label without lines one line high.
                if (label->wraps()) {
                    const QStringList lines = label->printedLines(band, context);
                    const QFontMetricsF metrics(label->font(), &device);
                    box.setHeight((double(std::max<qsizetype>(1, lines.size()) - 1) * metrics.lineSpacing() + metrics.height()) /
                                  context.mapping.unitsPerMmY);
                    // Only wrapped labels set smaller than 9 points count as figures. Joining with
                    // two spaces and adding two more at the end means each whole figure is
                    // followed by two spaces, while one broken across lines has them in its middle
                    // and is not found below.
                    if (label->font().pointSizeF() < 9)
                        figuresPrinted += lines.join(QStringLiteral("  ")) + QStringLiteral("  ");
                }
                // The band is widened by 0.01 on each side, so a box lying exactly on its edge
                // does not fail through rounding.
                EXPECT_TRUE(band.adjusted(-0.01, -0.01, 0.01, 0.01).contains(box)) << where << ": " << label->name().toStdString();
                boxes.emplace_back(label->name(), box);
            }
            // Starting j after i compares each pair once and never a box with itself.
            for (std::size_t i = 0; i < boxes.size(); ++i)
                for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                    const QRectF overlap = boxes[i].second.intersected(boxes[j].second);
                    // Two boxes meet only if they overlap in both directions. Boxes side by side
                    // share height but no width, and boxes one above the other share width but no
                    // height, so one small measure is enough to pass.
                    EXPECT_TRUE(overlap.width() < 0.01 || overlap.height() < 0.01)
                        << where << ": " << boxes[i].first.toStdString() << " meets " << boxes[j].first.toStdString();
                }
            // Every figure is printed, whole and on one line.
            for (const QString &line : c.hrvLines)
                for (const QString &figure : line.split(QStringLiteral("  ")))
                    EXPECT_TRUE(figuresPrinted.contains(figure + QStringLiteral("  "))) << where << ": " << figure.toStdString();
            // The temperature stands inside the band, and the note ends in an ellipsis where cut.
            const QStringList noteLines = page.find<ReportLabel>(QStringLiteral("reportNoteLabel"))->printedLines(band, context);
            // Stops the test here if nothing was printed, because back() on the next line needs at
            // least one line.
            ASSERT_FALSE(noteLines.isEmpty()) << where;
            EXPECT_TRUE(noteLines.back().endsWith(QChar(0x2026))) << where;
        }
    }
}

// Looks at the layouts straight after they are made, before any fill. The placeholders are plain
// dots, while the file name starts empty, so an unfilled page names no file.
TEST(ReportLayouts, DesignedWithPlaceholdersAndEmptyFileName)
{
    const ReportLayouts layouts = makeReportLayouts();
    EXPECT_EQ(text(layouts, "reportDateLabel"), QStringLiteral("....."));
    EXPECT_EQ(text(layouts, "reportNoteLabel"), QStringLiteral("....."));
    EXPECT_EQ(text(layouts, "graphCommentLabel"), QStringLiteral(".........."));
    EXPECT_EQ(text(layouts, "reportFileNameLabel"), QString());
}

TEST(ReportLayouts, FileNameWithoutAnyFolder)
{
    // Both kinds of separator have to be understood whatever system the test runs on, and a bare
    // name must come through unchanged. The rest of the view is left at its defaults, so filling
    // has to cope with an otherwise empty one as well.
    for (const char *path : {"C:\\Monitor\\data\\run.hrm", "/data/run.hrm", "run.hrm"}) {
        WorkoutView input;
        input.fileNameText = QLatin1String(path);
        EXPECT_EQ(text(bothPages(input), "reportFileNameLabel"), QStringLiteral("run.hrm")) << path;
    }
}

TEST(ReportLayouts, ZoneLinesTakeTheZoneColoursInAShadeThatReadsOnPaper)
{
    const WorkoutView input = sampleInput(); // green, yellow, red
    const ReportLayouts layouts = bothPages(input);
    const char *names[] = {"reportZone1Label", "reportZone2Label", "reportZone3Label"};
    for (int zone = 0; zone < 3; ++zone) {
        const ReportLabel *label = layouts.portraitPage.find<ReportLabel>(QLatin1String(names[zone]));
        ASSERT_NE(label, nullptr);
        const QColor zoneColor = input.zoneColors[size_t(zone)];
        // A light yellow is far below a contrast of 3.0 on white, so it cannot be printed as it
        // is. The label may take another shade but must keep the hue, so that it is still
        // recognised as the zone's colour.
        EXPECT_GE(contrastRatio(label->color(), Qt::white), 3.0) << names[zone];
        EXPECT_EQ(label->color().hue(), zoneColor.hue()) << names[zone];
        // A zone colour that already reaches the limit has to arrive unchanged; only those below
        // it may be adjusted.
        if (contrastRatio(zoneColor, Qt::white) >= 3.0) {
            EXPECT_EQ(label->color(), zoneColor) << names[zone];
        }
        EXPECT_TRUE(label->font().bold());
    }
}

TEST(ReportLayouts, OnlyThePageAskedForIsFilled)
{
    const WorkoutView input = sampleInput();
    // With an empty heart rate curve the checks for an empty series below would say nothing about
    // which page was filled.
    ASSERT_FALSE(input.channel(Channel::HeartRate).series.isEmpty());
    for (const ReportChoice page : {ReportChoice::Portrait, ReportChoice::Landscape}) {
        ReportLayouts layouts = makeReportLayouts();
        fillReportLayout(layouts, input, page);
        const bool portrait = page == ReportChoice::Portrait;
        // Each comparison gives true or false and must match the page asked for: the filled page
        // shows the comment, and the other one must not.
        EXPECT_EQ(text(layouts, "reportCommentLabel") == input.comment, portrait);
        EXPECT_EQ(text(layouts, "graphCommentLabel") == input.comment, !portrait);
        EXPECT_EQ(layouts.portraitPage.find<ReportChart>(QStringLiteral("portraitChart"))->chart().series(HrCurve).isEmpty(),
                  !portrait);
        EXPECT_EQ(layouts.landscapePage.find<ReportChart>(QStringLiteral("graphChart"))->chart().series(HrCurve).isEmpty(),
                  portrait);
    }
}

TEST(ReportLayouts, SplitListsGoIntoTheMemoBoxes)
{
    const WorkoutView input = sampleInput();
    const ReportLayouts layouts = bothPages(input);
    EXPECT_EQ(layouts.portraitPage.find<ReportMemo>(QStringLiteral("heartRateSplitsMemo"))->lines(), input.hrSplitLines);
    EXPECT_EQ(layouts.portraitPage.find<ReportMemo>(QStringLiteral("speedSplitsMemo"))->lines(), input.speedSplitLines);
}

TEST(ReportLayouts, EveryLapIsListedUnderTheColumnHeadings)
{
    WorkoutView input = sampleInput();
    input.hrSplitLines.clear();
    input.speedSplitLines.clear();
    // Twelve laps give twelve rows in each list, with six tab-separated columns a row to match the
    // six headings expected below. The total is padded to two digits, so lap 1 gives "0:03:00" and
    // lap 12 gives "0:36:00".
    for (int lap = 1; lap <= 12; ++lap) {
        const QString total = QStringLiteral("0:%1:00").arg(lap * 3, 2, 10, QLatin1Char('0'));
        input.hrSplitLines.append(total + QStringLiteral("\t00:03:00\t168\t141\t158\t169"));
        input.speedSplitLines.append(total + QStringLiteral("\t00:03:00\t01.7\t%1.4\t34.0\t25.2").arg(lap));
    }
    for (int language : {English, Danish}) {
        // The language has to be installed before the pages are built, as the headings are
        // expected in it. The rows are the same in both passes.
        installLanguage(language);
        const ReportLayouts layouts = bothPages(input);
        const QImage device = renderReportPage(layouts.portraitPage, 150);
        PaintContext context;
        context.device = &device;
        context.mapping = PageMapping::forDevice(device);
        // Joins a memo with its heading label, the rows it was given and the headings it should
        // show. The rows are held by address and stay in input, which outlives the table.
        const struct
        {
            const char *memo;
            const char *heading;
            const QStringList *lines;
            QStringList headings;
        } tables[] = {
            {"heartRateSplitsMemo", "heartRateSplitsHeadings", &input.hrSplitLines,
             language == Danish ? QStringList{"Total", "Omgang", "aktuel", "min.", "gns.", "maks."}
                                                : QStringList{"Total", "Split", "actual", "min.", "ave.", "max."}},
            {"speedSplitsMemo", "speedSplitsHeadings", &input.speedSplitLines,
             language == Danish ? QStringList{"Total", "Omgang", "km", "km i alt", "km/t (omgang)", "km/t (i alt)"}
                                : QStringList{"Total", "Split", "km", "km tot.", "km/t (split)", "km/t (tot.)"}},
        };
        for (const auto &table : tables) {
            const ReportMemo *memo = layouts.portraitPage.find<ReportMemo>(QLatin1String(table.memo));
            ASSERT_NE(memo, nullptr);
            // Comparing with the whole list shows that the twelve rows all fit on the first page,
            // in order and with none cut off.
            EXPECT_EQ(memo->printedLines(context), *table.lines) << table.memo;
            EXPECT_EQ(memo->columnHeadings(), table.headings) << table.memo;
            // The table draws its headings; the caption label is not painted over them.
            EXPECT_FALSE(layouts.portraitPage.element(QLatin1String(table.heading))->isVisible());
        }
    }
}

// Rows that the first page cannot hold continue, in order and none twice, in the same tables
// with their column headings on further pages; a table whose rows have all been printed is
// left off those pages with its caption.
TEST(ReportLayouts, LapsBeyondTheFirstPageContinueOnFurtherPages)
{
    // An unfilled page will do, since only the resolution and the mapping of the image are used.
    // The same context serves for splitting the rows and for reading them back, because how many
    // rows fit depends on it.
    const QImage device = renderReportPage(makeReportLayouts().portraitPage, 150);
    PaintContext context;
    context.device = &device;
    context.mapping = PageMapping::forDevice(device);
    // The three cases are tables of equal length, a long one beside one that ends early, and a
    // table with no rows at all beside one that runs over.
    const struct
    {
        int hrLaps;
        int speedLaps;
    } cases[] = {{120, 120}, {200, 12}, {0, 90}};
    for (const auto &c : cases) {
        WorkoutView input = sampleInput();
        input.hrSplitLines = hrSplitLines(c.hrLaps);
        input.speedSplitLines = speedSplitLines(c.speedLaps);
        const ReportLayouts layouts = bothPages(input);
        const ReportPage &first = layouts.portraitPage;
        const std::deque<ReportPage> further = first.continuationPages(context);
        EXPECT_FALSE(further.empty()) << c.hrLaps << "/" << c.speedLaps;
        for (const auto &[memoName, all] :
             {std::pair{"heartRateSplitsMemo", &input.hrSplitLines}, std::pair{"speedSplitsMemo", &input.speedSplitLines}}) {
            const QString name = QLatin1String(memoName);
            const ReportMemo *memo = first.find<ReportMemo>(name);
            // Begins with the rows of the first page and grows page by page, so its size tells how
            // many rows have been printed before the page being looked at.
            QStringList printed = memo->printedLines(context);
            for (const ReportPage &page : further) {
                const ReportMemo *more = page.find<ReportMemo>(name);
                ASSERT_NE(more, nullptr);
                // Has to be worked out before this page's rows are added. With 12 speed laps, all
                // printed on the first page, 12 < 12 is false and the table must be hidden on each
                // further page; with 0 laps it is hidden from the start as well.
                const bool rowsLeft = printed.size() < all->size();
                EXPECT_EQ(more->isVisible(), rowsLeft) << memoName;
                // The caption on a further page is found under the memo's name with "Caption"
                // added, for example heartRateSplitsMemoCaption, and is shown or hidden together
                // with its table.
                EXPECT_EQ(page.element(name + QStringLiteral("Caption"))->isVisible(), rowsLeft) << memoName;
                if (!rowsLeft)
                    continue;
                EXPECT_EQ(more->columnHeadings(), memo->columnHeadings()) << memoName;
                const QStringList rows = more->printedLines(context);
                // A table that is shown must bring at least one row, or a page would be spent
                // without getting further through the list.
                EXPECT_FALSE(rows.isEmpty()) << memoName;
                printed += rows;
            }
            // Comparing the joined rows with the whole input finds a row that is lost, repeated or
            // out of order at a page break.
            EXPECT_EQ(printed, *all) << memoName << " " << c.hrLaps << "/" << c.speedLaps;
        }
        for (const ReportPage &page : further) {
            EXPECT_EQ(page.find<ReportLabel>(QStringLiteral("ContinuedTitle"))->text(),
                      QStringLiteral("12122201.hrm (continued)"));
            EXPECT_EQ(page.find<ReportLabel>(QStringLiteral("ContinuedFileName"))->text(),
                      QStringLiteral("12122201.hrm"));
        }
    }
    // The plain sample fits on its pages, so neither layout may produce a further one.
    EXPECT_TRUE(bothPages(sampleInput()).portraitPage.continuationPages(context).empty());
    EXPECT_TRUE(bothPages(sampleInput()).landscapePage.continuationPages(context).empty());
}

TEST(ReportLayouts, PortraitFollowsTheCheckBoxesLandscapeShowsAllCurves)
{
    WorkoutView input = sampleInput();
    // The second set is the opposite of the first, so each of the five channels is seen both
    // ticked and unticked on the portrait page.
    for (const auto &[hr, speed, cadence, altitude, power] :
         {std::tuple{true, false, true, false, true}, std::tuple{false, true, false, true, false}}) {
        input.channel(Channel::HeartRate).shown = hr;
        input.channel(Channel::Speed).shown = speed;
        input.channel(Channel::Cadence).shown = cadence;
        input.channel(Channel::Altitude).shown = altitude;
        input.channel(Channel::Power).shown = power;
        const ReportLayouts layouts = bothPages(input);
        const Chart &portrait = chart(layouts.portraitPage, "portraitChart");
        EXPECT_EQ(portrait.series(HrCurve).isActive(), hr);
        EXPECT_EQ(portrait.series(SpeedCurve).isActive(), speed);
        EXPECT_EQ(portrait.series(CadenceCurve).isActive(), cadence);
        EXPECT_EQ(portrait.series(AltitudeCurve).isActive(), altitude);
        EXPECT_EQ(portrait.series(PowerCurve).isActive(), power);
        const Chart &landscape = chart(layouts.landscapePage, "graphChart");
        for (int curve : {HrCurve, SpeedCurve, CadenceCurve, AltitudeCurve, PowerCurve})
            EXPECT_TRUE(landscape.series(curve).isActive()) << curve;
    }
    // The graph page leaves out the altitude and power curves of a file that has none.
    input.channel(Channel::Altitude).series.clear();
    const ReportLayouts layouts = bothPages(input);
    EXPECT_FALSE(chart(layouts.landscapePage, "graphChart").series(AltitudeCurve).isActive());
    EXPECT_TRUE(chart(layouts.landscapePage, "graphChart").series(PowerCurve).isActive());
}

TEST(ReportLayouts, ChartsCopyTheCurvesWithColoursTitlesAndAxes)
{
    const WorkoutView input = sampleInput();
    const ReportLayouts layouts = bothPages(input);
    for (const Chart *copy : {&chart(layouts.portraitPage, "portraitChart"), &chart(layouts.landscapePage, "graphChart")}) {
        // Stops the test if the count differs, because the loop below uses the same number as an
        // index into the copied curves and into the channels of the input.
        ASSERT_EQ(copy->seriesCount(), kAllChannelCount) << "a curve a channel; the zone limit lines are not copied";
        for (int curve = 0; curve < kAllChannelCount; ++curve) {
            const Series &series = copy->series(curve);
            const Series &source = input.channels[std::size_t(curve)].series;
            EXPECT_EQ(series.xValues(), source.xValues());
            EXPECT_EQ(series.yValues(), source.yValues());
            EXPECT_EQ(series.color(), source.color());
            EXPECT_EQ(series.title(), source.title());
        }
        // Altitude and power keep the scales the window gave them.
        EXPECT_EQ(copy->ownScaleRange(AltitudeCurve)->minimum, 380);
        EXPECT_EQ(copy->ownScaleRange(AltitudeCurve)->maximum, 440);
        EXPECT_EQ(copy->ownScaleRange(PowerCurve)->maximum, 260) << "automatic: the curve's own highest value";
        // Heart rate is read on the left axis, and speed and cadence share the right one. Altitude
        // and power are checked above against scales of their own instead.
        EXPECT_EQ(copy->series(HrCurve).verticalAxis(), VerticalAxis::Left);
        EXPECT_EQ(copy->series(SpeedCurve).verticalAxis(), VerticalAxis::Right);
        EXPECT_EQ(copy->series(CadenceCurve).verticalAxis(), VerticalAxis::Right);
        // The copy has to take its ranges from the main chart rather than work them out from the
        // curves, or a zoomed view would be printed as the whole recording.
        for (AxisId id : {AxisId::Bottom, AxisId::Left, AxisId::Right}) {
            EXPECT_DOUBLE_EQ(copy->range(id).minimum, input.mainChart.range(id).minimum);
            EXPECT_DOUBLE_EQ(copy->range(id).maximum, input.mainChart.range(id).maximum);
        }
        // The bottom axis counts in days, so 10.0 / 1440 is ten minutes after the start.
        EXPECT_DOUBLE_EQ(copy->range(AxisId::Bottom).minimum, 10.0 / 1440) << "the zoomed stretch";
        EXPECT_EQ(copy->legend().visible, input.mainChart.legend().visible);
        EXPECT_EQ(copy->view3D().enabled, input.mainChart.view3D().enabled);
        EXPECT_EQ(copy->view3D().depthPercent, input.mainChart.view3D().depthPercent);
        EXPECT_EQ(copy->gradient().visible, input.mainChart.gradient().visible);
        EXPECT_EQ(copy->gradient().start, input.mainChart.gradient().start);
    }
}

TEST(ReportLayouts, AutomaticAxesKeepTheRangeTheMainChartShows)
{
    WorkoutView input = sampleInput();
    // An automatic axis follows the curves of its own chart. The limit line added below widens the
    // main chart to 62 minutes but is not copied to the report, so a copy that scaled itself would
    // end earlier; it has to take over the range that is shown.
    input.mainChart.setAxisAutomatic(AxisId::Bottom, true);
    // A zone limit line of the main chart reaches from the start to one step past the end.
    Series limit;
    limit.add(0, 150);
    limit.add(62.0 / 1440, 150);
    input.mainChart.addSeries(limit);
    const ReportLayouts layouts = bothPages(input);
    const Chart &copy = chart(layouts.portraitPage, "portraitChart");
    EXPECT_DOUBLE_EQ(copy.range(AxisId::Bottom).minimum, 0);
    EXPECT_DOUBLE_EQ(copy.range(AxisId::Bottom).maximum, 62.0 / 1440);
}

TEST(ReportLayouts, PieTakesTheZoneSlices)
{
    const WorkoutView input = sampleInput();
    const ReportLayouts layouts = bothPages(input);
    const Series &slices = chart(layouts.portraitPage, "reportZonePieChart").series(PieSlices);
    // The points are read by index below, so the test stops if there are not three slices.
    ASSERT_EQ(slices.count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(slices.point(i).y, input.zonePie.point(i).y);
        EXPECT_EQ(slices.point(i).color, input.zonePie.point(i).color);
        EXPECT_EQ(slices.point(i).label, input.zonePie.point(i).label);
    }
    EXPECT_TRUE(slices.areMarksVisible());
    EXPECT_EQ(slices.percentFormat(), QStringLiteral("##0%"));
}

TEST(ReportLayouts, EveryElementFitsItsBandAndThePage)
{
    WorkoutView input = sampleInput();
    input.chartNoticeText = QStringLiteral("This file holds no samples.");
    // The same recording with variability lines in Danish, so that the labels these lines share
    // with the averages are measured with long texts too.
    WorkoutView beatToBeat = input;
    beatToBeat.hrvLines = {
        QStringLiteral("Slag 199  Artefakter 1  Middel-NN 661,2 ms  Middelpuls 90,8 slag/min"),
        QStringLiteral("SDNN 100,9 ms  RMSSD 26,0 ms  pNN50 5,1 %  SD1 18,4 ms"),
        QString::fromUtf8("SD2 141,6 ms  LF 1688 ms²  HF 234 ms²  LF/HF 7,21")};
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(11811); // 300 dpi
    device.setDotsPerMeterY(11811);
    PaintContext context;
    context.device = &device;
    context.mapping = PageMapping::forDevice(device);
    // A fixed time keeps the width of a printed date from depending on when the test runs.
    context.printedAt = QDateTime(QDate(2026, 12, 22), QTime(23, 59, 59));
    for (const WorkoutView &filled : {input, beatToBeat}) {
        const ReportLayouts layouts = bothPages(filled);
        for (const ReportPage *page : {&layouts.portraitPage, &layouts.landscapePage}) {
            // Band rectangles are measured from the corner of the printable area, so that area
            // starts at 0,0 here.
            const QRectF printable(QPointF(0, 0), page->printableSize());
            const std::vector<QRectF> bands = page->bandRects();
            for (size_t i = 0; i < bands.size(); ++i) {
                EXPECT_TRUE(printable.contains(bands[i])) << page->bands()[i]->name().toStdString();
                for (const auto &element : page->bands()[i]->elements()) {
                    // Stays null for an element that is neither label, memo nor chart.
                    // QRectF::contains is false for a null rectangle, so such an element fails the
                    // check below instead of passing unmeasured.
                    QRectF box;
                    if (auto *label = dynamic_cast<const ReportLabel *>(element.get())) {
                        // A ReportDateTime is measured even when its text is empty; other empty
                        // labels are passed over.
                        if (label->text().isEmpty() && !dynamic_cast<const ReportDateTime *>(label))
                            continue; // no box to place: the third figure line of other recordings
                        box = label->boxOnPage(bands[i], context);
                    } else if (auto *memo = dynamic_cast<const ReportMemo *>(element.get()))
                        box = QRectF(bands[i].topLeft() + QPointF(memo->left(), memo->top()), memo->size());
                    else if (auto *holder = dynamic_cast<const ReportChart *>(element.get()))
                        box = QRectF(bands[i].topLeft() + QPointF(holder->left(), holder->top()),
                                     holder->size());
                    EXPECT_TRUE(bands[i].adjusted(-0.01, -0.01, 0.01, 0.01).contains(box))
                        << element->name().toStdString() << " at " << box.left() << "," << box.top() << " "
                        << box.width() << "x" << box.height();
                }
            }
        }
    }
}

} // namespace

namespace {

TEST(ReportLayouts, TextsCanComeFromTheProgramsTables)
{
    WorkoutView input = sampleInput();
    // Asked by label name. An empty answer means there is no entry, and the label then keeps the
    // text it already had.
    input.texts.caption = [](const QString &name) {
        return name == QLatin1String("heartRateSplitsCaption") ? QStringLiteral("Heart splits") : QString();
    };
    // Asked by text id. Only the words in front of the date are known here; for any other id the
    // empty answer is used as it stands, so the start time appears without words in front of it.
    input.texts.string = [](const QString &id) {
        return id == QLatin1String("IDS_0") ? QStringLiteral("On ") : QString();
    };
    const ReportLayouts layouts = bothPages(input);
    EXPECT_EQ(text(layouts, "heartRateSplitsCaption"), QStringLiteral("Heart splits"));
    EXPECT_EQ(text(layouts, "speedSplitsCaption"), QStringLiteral("Speed Splittimes")) << "an empty cell keeps the text";
    EXPECT_EQ(text(layouts, "reportDateLabel"), QStringLiteral("On 22 Dec 2026"));
    EXPECT_EQ(text(layouts, "reportStartTimeLabel"), QStringLiteral("13:30:00.0")) << "an unknown id gives the value alone";
}

} // namespace
