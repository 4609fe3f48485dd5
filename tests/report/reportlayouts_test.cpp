// Filling the two layouts from a snapshot of the main window.

#include "reportfixture.h"

#include "report/reportlayouts.h"
#include "report/reportoutput.h"
#include "chart/contrast.h"

#include <gtest/gtest.h>

using namespace zorvan;
using namespace zorvan::test;

namespace {

QString text(const ReportLayouts &layouts, const char *name)
{
    for (const ReportPage *page : {&layouts.QuickRep1, &layouts.QuickRep2}) {
        if (const ReportLabel *label = page->find<ReportLabel>(QLatin1String(name)))
            return label->text();
    }
    ADD_FAILURE() << "no label " << name;
    return QString();
}

const Chart &chart(const ReportPage &page, const char *name)
{
    const ReportChart *holder = page.find<ReportChart>(QLatin1String(name));
    EXPECT_NE(holder, nullptr) << name;
    return holder->chart();
}

struct LabelCase
{
    const char *label;
    const char *english;
    const char *danish;
};

class FilledLabel : public ::testing::TestWithParam<LabelCase>
{
};

TEST_P(FilledLabel, ShowsTheWindowsValues)
{
    const LabelCase c = GetParam();
    EXPECT_EQ(text(bothPages(sampleInput(ReportLanguage::English)), c.label), QString::fromUtf8(c.english));
    EXPECT_EQ(text(bothPages(sampleInput(ReportLanguage::Danish)), c.label), QString::fromUtf8(c.danish));
}

INSTANTIATE_TEST_SUITE_P(
    Labels, FilledLabel,
    ::testing::Values(
        LabelCase{"QRLabel1", "HRM Data", "Pulsdata"},
        LabelCase{"QRLabel18", "HRM Data", "Pulsdata"},
        // The language is applied first, so the comment is not overwritten by the caption.
        LabelCase{"QRLabel16", "Interval session on the track", "Interval session on the track"},
        LabelCase{"QRLabel34", "Interval session on the track", "Interval session on the track"},
        LabelCase{"QRLabel3", "Date: 20261222", "Dato: 20261222"},
        LabelCase{"QRLabel4", "Starttime: 13:30:00.0", "Starttid: 13:30:00.0"},
        LabelCase{"QRLabel5", "Total time: 01:00:00.0", "Total tid: 01:00:00.0"},
        LabelCase{"QRLabel6", "Interval: 60", "Interval: 60"},
        LabelCase{"QRLabel25", "Data per point: 2", "Data per punkt: 2"},
        LabelCase{"QRLabel12", "Points: 30", "Points: 30"},
        LabelCase{"QRLabel9", "HR:    142", "HR:    142"},
        LabelCase{"QRLabel10", "Kad.:  88", "Kad.:  88"},
        LabelCase{"QRLabel11", "Speed: 27.5", "Speed: 27.5"},
        LabelCase{"QRLabel13", "Note: easy legs", "Note: easy legs"},
        LabelCase{"QRLabel7", "HR Splittimes", "Puls splittider"},
        LabelCase{"QRLabel21", "Speed Splittimes", "Fart splittider"},
        LabelCase{"QRLabel22", "Total    Split   actual    min.   ave.   max.",
                  "Total    Split   aktual    min.   ave.   max."},
        LabelCase{"QRLabel23", "Total   Split  km   km tot.   km/t (split)  km/t (tot.)",
                  "Total   Split  km   km tot.   km/t (split)  km/t (tot.)"},
        LabelCase{"QRLabel8", "Zone 1: 50-150  (0:42)", "Zone 1: 50-150  (0:42)"},
        LabelCase{"QRLabel14", "Zone 2: 151-170  (0:31)", "Zone 2: 151-170  (0:31)"},
        LabelCase{"QRLabel15", "Zone 3:171-220  (0:10)", "Zone 3:171-220  (0:10)"},
        LabelCase{"QRLabel2", "12122201.hrm", "12122201.hrm"},
        LabelCase{"QRLabel43", "12122201.hrm", "12122201.hrm"}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(ReportLayouts, BeatToBeatRecordingCarriesItsVariabilityInsteadOfCadenceAndSpeed)
{
    WorkoutView input = sampleInput(ReportLanguage::English);
    EXPECT_EQ(text(bothPages(input), "QRLabel29"), QString()) << "no third line without variability";
    input.hrvLines = QStringList{"Beats 199", "SDNN 100.9 ms", "LF 1688 ms²"};
    const ReportLayouts layouts = bothPages(input);
    EXPECT_EQ(text(layouts, "QRLabel10"), "Beats 199");
    EXPECT_EQ(text(layouts, "QRLabel11"), "SDNN 100.9 ms");
    EXPECT_EQ(text(layouts, "QRLabel29"), "LF 1688 ms²");
    EXPECT_EQ(text(layouts, "QRLabel9"), "HR:    142");
    // The three lines stand one under the other, inside the title band and clear of each other.
    const QImage device = renderReportPage(layouts.QuickRep1, 150);
    PaintContext context;
    context.device = &device;
    context.mapping = PageMapping::forDevice(device);
    const QRectF band = layouts.QuickRep1.bandRects().front();
    QRectF above;
    for (const char *name : {"QRLabel10", "QRLabel11", "QRLabel29"}) {
        const QRectF box = layouts.QuickRep1.find<ReportLabel>(QLatin1String(name))->boxOnPage(band, context);
        EXPECT_LE(box.bottom(), band.bottom()) << name;
        if (!above.isNull())
            EXPECT_GE(box.top(), above.bottom() - 0.01) << name;
        above = box;
    }
}

TEST(ReportLayouts, DesignedWithPlaceholdersAndEmptyFileName)
{
    const ReportLayouts layouts = makeReportLayouts();
    EXPECT_EQ(text(layouts, "QRLabel3"), QStringLiteral("....."));
    EXPECT_EQ(text(layouts, "QRLabel13"), QStringLiteral("....."));
    EXPECT_EQ(text(layouts, "QRLabel34"), QStringLiteral(".........."));
    EXPECT_EQ(text(layouts, "QRLabel2"), QString());
}

TEST(ReportLayouts, FileNameWithoutAnyFolder)
{
    for (const char *path : {"C:\\Monitor\\data\\run.hrm", "/data/run.hrm", "run.hrm"}) {
        WorkoutView input;
        input.fileNameText = QLatin1String(path);
        EXPECT_EQ(text(bothPages(input), "QRLabel2"), QStringLiteral("run.hrm")) << path;
    }
}

TEST(ReportLayouts, ZoneLinesTakeTheZoneColoursInAShadeThatReadsOnPaper)
{
    const WorkoutView input = sampleInput(); // green, yellow, red
    const ReportLayouts layouts = bothPages(input);
    const char *names[] = {"QRLabel8", "QRLabel14", "QRLabel15"};
    for (int zone = 0; zone < 3; ++zone) {
        const ReportLabel *label = layouts.QuickRep1.find<ReportLabel>(QLatin1String(names[zone]));
        ASSERT_NE(label, nullptr);
        const QColor zoneColor = input.zoneColors[size_t(zone)];
        EXPECT_GE(contrastRatio(label->color(), Qt::white), 3.0) << names[zone];
        EXPECT_EQ(label->color().hue(), zoneColor.hue()) << names[zone];
        if (contrastRatio(zoneColor, Qt::white) >= 3.0) {
            EXPECT_EQ(label->color(), zoneColor) << names[zone];
        }
        EXPECT_TRUE(label->font().bold());
    }
}

TEST(ReportLayouts, OnlyThePageAskedForIsFilled)
{
    const WorkoutView input = sampleInput();
    ASSERT_FALSE(input.hrSeries.isEmpty());
    for (const ReportChoice page : {ReportChoice::QuickRep1, ReportChoice::QuickRep2}) {
        ReportLayouts layouts = makeReportLayouts();
        fillReportLayout(layouts, input, page);
        const bool portrait = page == ReportChoice::QuickRep1;
        EXPECT_EQ(text(layouts, "QRLabel16") == input.comment, portrait);
        EXPECT_EQ(text(layouts, "QRLabel34") == input.comment, !portrait);
        EXPECT_EQ(layouts.QuickRep1.find<ReportChart>(QStringLiteral("QRChart1"))->chart().series(HrCurve).isEmpty(),
                  !portrait);
        EXPECT_EQ(layouts.QuickRep2.find<ReportChart>(QStringLiteral("QRChart3"))->chart().series(HrCurve).isEmpty(),
                  portrait);
    }
}

TEST(ReportLayouts, SplitListsGoIntoTheMemoBoxes)
{
    const WorkoutView input = sampleInput();
    const ReportLayouts layouts = bothPages(input);
    EXPECT_EQ(layouts.QuickRep1.find<ReportMemo>(QStringLiteral("QRMemo1"))->lines(), input.hrSplitLines);
    EXPECT_EQ(layouts.QuickRep1.find<ReportMemo>(QStringLiteral("QRMemo2"))->lines(), input.speedSplitLines);
}

TEST(ReportLayouts, EveryLapIsListedUnderTheColumnHeadings)
{
    WorkoutView input = sampleInput();
    input.hrSplitLines.clear();
    input.speedSplitLines.clear();
    for (int lap = 1; lap <= 12; ++lap) {
        const QString total = QStringLiteral("0:%1:00").arg(lap * 3, 2, 10, QLatin1Char('0'));
        input.hrSplitLines.append(total + QStringLiteral("\t00:03:00\t168\t141\t158\t169"));
        input.speedSplitLines.append(total + QStringLiteral("\t00:03:00\t01.7\t%1.4\t34.0\t25.2").arg(lap));
    }
    for (ReportLanguage language : {ReportLanguage::English, ReportLanguage::Danish}) {
        input.language = language;
        const ReportLayouts layouts = bothPages(input);
        const QImage device = renderReportPage(layouts.QuickRep1, 150);
        PaintContext context;
        context.device = &device;
        context.mapping = PageMapping::forDevice(device);
        const struct
        {
            const char *memo;
            const char *heading;
            const QStringList *lines;
            QStringList headings;
        } tables[] = {
            {"QRMemo1", "QRLabel22", &input.hrSplitLines,
             language == ReportLanguage::Danish ? QStringList{"Total", "Split", "aktual", "min.", "ave.", "max."}
                                                : QStringList{"Total", "Split", "actual", "min.", "ave.", "max."}},
            {"QRMemo2", "QRLabel23", &input.speedSplitLines,
             {"Total", "Split", "km", "km tot.", "km/t (split)", "km/t (tot.)"}},
        };
        for (const auto &table : tables) {
            const ReportMemo *memo = layouts.QuickRep1.find<ReportMemo>(QLatin1String(table.memo));
            ASSERT_NE(memo, nullptr);
            EXPECT_EQ(memo->printedLines(context), *table.lines) << table.memo;
            EXPECT_EQ(memo->columnHeadings(), table.headings) << table.memo;
            // The table draws its headings; the caption label is not painted over them.
            EXPECT_FALSE(layouts.QuickRep1.element(QLatin1String(table.heading))->isVisible());
        }
    }
}

// Rows that the first page cannot hold continue, in order and none twice, in the same tables
// with their column headings on further pages; a table whose rows have all been printed is
// left off those pages with its caption.
TEST(ReportLayouts, LapsBeyondTheFirstPageContinueOnFurtherPages)
{
    const QImage device = renderReportPage(makeReportLayouts().QuickRep1, 150);
    PaintContext context;
    context.device = &device;
    context.mapping = PageMapping::forDevice(device);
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
        const ReportPage &first = layouts.QuickRep1;
        const std::deque<ReportPage> further = first.continuationPages(context);
        EXPECT_FALSE(further.empty()) << c.hrLaps << "/" << c.speedLaps;
        for (const auto &[memoName, all] :
             {std::pair{"QRMemo1", &input.hrSplitLines}, std::pair{"QRMemo2", &input.speedSplitLines}}) {
            const QString name = QLatin1String(memoName);
            const ReportMemo *memo = first.find<ReportMemo>(name);
            QStringList printed = memo->printedLines(context);
            for (const ReportPage &page : further) {
                const ReportMemo *more = page.find<ReportMemo>(name);
                ASSERT_NE(more, nullptr);
                const bool rowsLeft = printed.size() < all->size();
                EXPECT_EQ(more->isVisible(), rowsLeft) << memoName;
                EXPECT_EQ(page.element(name + QStringLiteral("Caption"))->isVisible(), rowsLeft) << memoName;
                if (!rowsLeft)
                    continue;
                EXPECT_EQ(more->columnHeadings(), memo->columnHeadings()) << memoName;
                const QStringList rows = more->printedLines(context);
                EXPECT_FALSE(rows.isEmpty()) << memoName;
                printed += rows;
            }
            EXPECT_EQ(printed, *all) << memoName << " " << c.hrLaps << "/" << c.speedLaps;
        }
        for (const ReportPage &page : further) {
            EXPECT_EQ(page.find<ReportLabel>(QStringLiteral("ContinuedTitle"))->text(),
                      QStringLiteral("12122201.hrm (continued)"));
            EXPECT_EQ(page.find<ReportLabel>(QStringLiteral("ContinuedFileName"))->text(),
                      QStringLiteral("12122201.hrm"));
        }
    }
    EXPECT_TRUE(bothPages(sampleInput()).QuickRep1.continuationPages(context).empty());
    EXPECT_TRUE(bothPages(sampleInput()).QuickRep2.continuationPages(context).empty());
}

TEST(ReportLayouts, PortraitFollowsTheCheckBoxesLandscapeShowsAllCurves)
{
    WorkoutView input = sampleInput();
    for (const auto &[hr, speed, cadence, altitude, power] :
         {std::tuple{true, false, true, false, true}, std::tuple{false, true, false, true, false}}) {
        input.showHr = hr;
        input.showSpeed = speed;
        input.showCadence = cadence;
        input.showAltitude = altitude;
        input.showPower = power;
        const ReportLayouts layouts = bothPages(input);
        const Chart &portrait = chart(layouts.QuickRep1, "QRChart1");
        EXPECT_EQ(portrait.series(HrCurve).isActive(), hr);
        EXPECT_EQ(portrait.series(SpeedCurve).isActive(), speed);
        EXPECT_EQ(portrait.series(CadenceCurve).isActive(), cadence);
        EXPECT_EQ(portrait.series(AltitudeCurve).isActive(), altitude);
        EXPECT_EQ(portrait.series(PowerCurve).isActive(), power);
        const Chart &landscape = chart(layouts.QuickRep2, "QRChart3");
        for (int curve : {HrCurve, SpeedCurve, CadenceCurve, AltitudeCurve, PowerCurve})
            EXPECT_TRUE(landscape.series(curve).isActive()) << curve;
    }
    // The graph page leaves out the altitude and power curves of a file that has none.
    input.altitudeSeries.clear();
    const ReportLayouts layouts = bothPages(input);
    EXPECT_FALSE(chart(layouts.QuickRep2, "QRChart3").series(AltitudeCurve).isActive());
    EXPECT_TRUE(chart(layouts.QuickRep2, "QRChart3").series(PowerCurve).isActive());
}

TEST(ReportLayouts, ChartsCopyTheCurvesWithColoursTitlesAndAxes)
{
    const WorkoutView input = sampleInput();
    const ReportLayouts layouts = bothPages(input);
    const Series *sources[] = {&input.hrSeries, &input.speedSeries, &input.cadenceSeries, &input.altitudeSeries,
                               &input.powerSeries};
    for (const Chart *copy : {&chart(layouts.QuickRep1, "QRChart1"), &chart(layouts.QuickRep2, "QRChart3")}) {
        ASSERT_EQ(copy->seriesCount(), 5) << "the five curves; the zone limit lines are not copied";
        for (int curve = 0; curve < 5; ++curve) {
            const Series &series = copy->series(curve);
            EXPECT_EQ(series.xValues(), sources[curve]->xValues());
            EXPECT_EQ(series.yValues(), sources[curve]->yValues());
            EXPECT_EQ(series.color(), sources[curve]->color());
            EXPECT_EQ(series.title(), sources[curve]->title());
        }
        // Altitude and power keep the scales the window gave them.
        EXPECT_EQ(copy->ownScaleRange(AltitudeCurve)->minimum, 380);
        EXPECT_EQ(copy->ownScaleRange(AltitudeCurve)->maximum, 440);
        EXPECT_EQ(copy->ownScaleRange(PowerCurve)->maximum, 260) << "automatic: the curve's own highest value";
        EXPECT_EQ(copy->series(HrCurve).verticalAxis(), VerticalAxis::Left);
        EXPECT_EQ(copy->series(SpeedCurve).verticalAxis(), VerticalAxis::Right);
        EXPECT_EQ(copy->series(CadenceCurve).verticalAxis(), VerticalAxis::Right);
        for (AxisId id : {AxisId::Bottom, AxisId::Left, AxisId::Right}) {
            EXPECT_DOUBLE_EQ(copy->range(id).minimum, input.mainChart.range(id).minimum);
            EXPECT_DOUBLE_EQ(copy->range(id).maximum, input.mainChart.range(id).maximum);
        }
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
    input.mainChart.setAxisAutomatic(AxisId::Bottom, true);
    // A zone limit line of the main chart reaches from the start to one step past the end.
    Series limit;
    limit.add(0, 150);
    limit.add(62.0 / 1440, 150);
    input.mainChart.addSeries(limit);
    const ReportLayouts layouts = bothPages(input);
    const Chart &copy = chart(layouts.QuickRep1, "QRChart1");
    EXPECT_DOUBLE_EQ(copy.range(AxisId::Bottom).minimum, 0);
    EXPECT_DOUBLE_EQ(copy.range(AxisId::Bottom).maximum, 62.0 / 1440);
}

TEST(ReportLayouts, PieTakesTheZoneSlices)
{
    const WorkoutView input = sampleInput();
    const ReportLayouts layouts = bothPages(input);
    const Series &slices = chart(layouts.QuickRep1, "QRChart2").series(PieSlices);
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
    context.printedAt = QDateTime(QDate(2026, 12, 22), QTime(23, 59, 59));
    for (const WorkoutView &filled : {input, beatToBeat}) {
        const ReportLayouts layouts = bothPages(filled);
        for (const ReportPage *page : {&layouts.QuickRep1, &layouts.QuickRep2}) {
            const QRectF printable(QPointF(0, 0), page->printableSize());
            const std::vector<QRectF> bands = page->bandRects();
            for (size_t i = 0; i < bands.size(); ++i) {
                EXPECT_TRUE(printable.contains(bands[i])) << page->bands()[i]->name().toStdString();
                for (const auto &element : page->bands()[i]->elements()) {
                    QRectF box;
                    if (auto *label = dynamic_cast<const ReportLabel *>(element.get())) {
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
    input.texts.caption = [](const QString &name) {
        return name == QLatin1String("QRLabel7") ? QStringLiteral("Heart splits") : QString();
    };
    input.texts.string = [](const QString &id) {
        return id == QLatin1String("IDS_0") ? QStringLiteral("On ") : QString();
    };
    const ReportLayouts layouts = bothPages(input);
    EXPECT_EQ(text(layouts, "QRLabel7"), QStringLiteral("Heart splits"));
    EXPECT_EQ(text(layouts, "QRLabel21"), QStringLiteral("Speed Splittimes")) << "an empty cell keeps the text";
    EXPECT_EQ(text(layouts, "QRLabel3"), QStringLiteral("On 20261222"));
    EXPECT_EQ(text(layouts, "QRLabel4"), QStringLiteral("13:30:00.0")) << "an unknown id gives the value alone";
}

} // namespace
