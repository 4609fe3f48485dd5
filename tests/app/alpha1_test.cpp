// The HRV tab's artefact correction, α1 over the workout on the tab and the main
// chart, the thresholds, the tachogram and the Poincaré ellipse, in the real window.
#include "windowfixture.h"

#include "settings/inisettingsstore.h"
#include "chart/chartlayout.h"
#include "chart/chartrenderer.h"
#include "report/outputactions.h"
#include "report/reportform.h"
#include "support/devicefixtures.h"
#include "support/pdftext.h"
#include "ui/language/language.h"
#include "view/hrvtab.h"
#include "view/mainchart.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QRegularExpression>
#include <QSpinBox>

#include <cmath>

using namespace zorvan;

namespace {

// An R-R recording whose beats `interval(i)` gives, starting 1 s after the start.
QByteArray rrRecording(int beats, const std::function<int(int)> &interval)
{
    QByteArray text = "[Params]\nVersion=106\nMonitor=34\nSMode=000000000\nDate=20120808\n"
                      "StartTime=18:00:00.0\nLength=00:05:00.0\nInterval=238\nStartDelay=1000\n"
                      "\n[Note]\n\n[HRData]\n";
    for (int i = 0; i < beats; ++i)
        text += QByteArray::number(interval(i)) + '\n';
    return text;
}

// 300 beats swinging smoothly between 783 and 817 ms, with beat 100 at 1200 ms (385 to
// 417 ms above the median of its 11 beats) and beat 200 at 1000 ms (183 to 217 above it,
// more than 20 % of the median).
int plantedInterval(int i)
{
    return i == 100 ? 1200 : i == 200 ? 1000 : 800 + int(std::lround(15.0 * std::sin(i / 5.0))) + (i * 7) % 5 - 2;
}

QByteArray plantedRecording()
{
    return rrRecording(300, plantedInterval);
}

class Alpha1WindowTest : public WindowTest
{
  protected:
    HrvTab *tab() const { return find<HrvTab>("hrvPageTab"); }
    const Series &mainSeries(int index) const { return chart("mainChartWidget")->chart().series(index); }
    void choose(int method, int level)
    {
        find<QComboBox>("artefactLevelCombo")->setCurrentIndex(level);
        find<QComboBox>("artefactMethodCombo")->setCurrentIndex(method);
    }
};

// Each way of finding artefacts counts the planted beats as worked out by hand, on the
// tab, on the main chart and in the tachogram at once; the choice is written to the
// preferences file and a new window finds the same beats.
TEST_F(Alpha1WindowTest, ArtefactChoiceActsAtOnceAndComesBackFromTheIniFile)
{
    const QString ini = folder.filePath(QStringLiteral("HRM.ini"));
    IniSettingsStore iniStore(ini);
    window = std::make_unique<MainWindow>(&iniStore);
    const QString rr = writeFile("planted.hrm", plantedRecording());
    openThroughDialog(rr);
    EXPECT_EQ(find<QComboBox>("artefactMethodCombo")->currentIndex(), 0) << "the 20 % rule by default";

    const struct
    {
        const char *name;
        int method, level;
        std::size_t found;
        const char *shown;
    } rows[] = {
        {"20 % of 810 is 162: both", 0, 2, 2, "2 (0.7 %)"},
        {"none", 1, 2, 0, "0 (0.0 %)"},
        {"very low, 450 ms: neither", 2, 0, 0, "0 (0.0 %)"},
        {"medium, 250 ms: the 1200", 2, 2, 1, "1 (0.3 %)"},
        {"strong, 150 ms: both", 2, 3, 2, "2 (0.7 %)"},
        {"medium again", 2, 2, 1, "1 (0.3 %)"},
    };
    ChartWidget *tachogram = tab()->tachogramChart();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        choose(row.method, row.level);
        EXPECT_EQ(find<QComboBox>("artefactLevelCombo")->isEnabled(), row.method == 2);
        EXPECT_EQ(tab()->series().artefacts().found, row.found);
        EXPECT_EQ(text("correctedBeatsValueLabel"), row.shown);
        EXPECT_EQ(text("artefactsValueLabel"), QString::number(row.found));
        EXPECT_EQ(std::size_t(mainSeries(MainSeries::ArtefactMarks).count()), row.found);
        const Series &corrected = tachogram->chart().series(1);
        ASSERT_EQ(std::size_t(corrected.count()), row.found);
        EXPECT_EQ(std::size_t(tachogram->chart().series(0).count()), 300u) << "every beat drawn";
        if (row.found == 0)
            continue;
        // The 1200-ms beat ends 1 s after the start and its intervals, and is drawn at its
        // corrected value, among its neighbours.
        double end = 1.0;
        for (int i = 0; i <= 100; ++i)
            end += plantedInterval(i) / 1000.0;
        EXPECT_NEAR((corrected.x(0) - tab()->clockOffset()) * 86400.0, end, 1e-6);
        EXPECT_GT(corrected.y(0), 780.0);
        EXPECT_LT(corrected.y(0), 820.0);
    }
    // The automatic method finds both planted beats, and the chart and the tachogram mark
    // what it finds.
    choose(3, 2);
    EXPECT_TRUE(tab()->series().isArtefact(100));
    EXPECT_TRUE(tab()->series().isArtefact(200));
    EXPECT_EQ(std::size_t(mainSeries(MainSeries::ArtefactMarks).count()), tab()->series().artefacts().found);
    EXPECT_EQ(std::size_t(tachogram->chart().series(1).count()), tab()->series().artefacts().found);
    choose(2, 2);

    ASSERT_TRUE(window->SaveSettings());
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    EXPECT_TRUE(stored.contains("HrvArtefactMethod=2")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("HrvArtefactLevel=2"));
    file.close();

    IniSettingsStore again(ini);
    window = std::make_unique<MainWindow>(&again);
    EXPECT_EQ(find<QComboBox>("artefactMethodCombo")->currentIndex(), 2);
    openThroughDialog(rr);
    EXPECT_EQ(tab()->series().artefacts().found, 1u);
    EXPECT_EQ(mainSeries(MainSeries::ArtefactMarks).count(), 1);
}

// Over 5 % of corrected beats the tab warns that α1 is unreliable.
TEST_F(Alpha1WindowTest, WarnsWhenOverFivePercentOfTheBeatsAreCorrected)
{
    // Every 16th of 200 beats is 1200 ms, and beat 100: 13 beats, 6.5 %.
    openThroughDialog(writeFile("many.hrm", rrRecording(200, [](int i) {
        return i % 16 == 8 ? 1200 : plantedInterval(i);
    })));
    auto *warning = find<QLabel>("correctionWarningLabel");
    EXPECT_EQ(text("correctedBeatsValueLabel"), "13 (6.5 %)");
    EXPECT_TRUE(warning->isVisibleTo(tab()));
    choose(1, 2);
    EXPECT_FALSE(warning->isVisibleTo(tab())) << "nothing corrected";
    choose(0, 2);
    EXPECT_TRUE(warning->isVisibleTo(tab()));
    for (const auto &[action, words] : {std::pair{"danishAction", "Over 5 % af slagene er rettet"},
                                        std::pair{"englishAction", "More than 5 % of the beats are corrected"}}) {
        find<QAction>(action)->trigger();
        EXPECT_TRUE(warning->text().startsWith(QString::fromUtf8(words))) << warning->text().toStdString();
    }
}

// The beat times of the ramp's intervals (s), as a plain running sum.
std::vector<double> rampTimes()
{
    std::vector<double> times;
    double t = 0.0; // the device fixture has no start delay
    for (int interval : testing_support::rampIntervals()) {
        t += interval / 1000.0;
        times.push_back(t);
    }
    return times;
}

// Windows every `step` from the first beat + `window` up to the last beat.
int windowCount(double window, double step)
{
    const std::vector<double> times = rampTimes();
    return int(std::floor((times.back() - times.front() - window) / step + 1e-9)) + 1;
}

// The ramp gives α1 over the workout on the main chart, on its own scale with its two
// guides, shown by its box; the window and step make the windows; the thresholds lie
// inside the ramp, the aerobic one below the anaerobic one, and reach the report.
TEST_F(Alpha1WindowTest, RampShowsAlpha1OverTheWorkoutAndBothThresholds)
{
    openThroughDialog(writeFile("ramp.hrm", testing_support::deviceRamp()));
    auto *box = find<QCheckBox>("alpha1Check");
    const Series &curve = mainSeries(MainSeries::Alpha1Curve);
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(curve.isActive());
    box->click();
    EXPECT_TRUE(curve.isActive());
    ASSERT_TRUE(curve.hasOwnScale());
    EXPECT_FALSE(curve.ownScale()->automatic);
    EXPECT_EQ(curve.ownScale()->minimum, 0.0);
    EXPECT_EQ(curve.ownScale()->maximum, 1.5);
    EXPECT_EQ(curve.scaleGuides(), (std::vector<double>{0.75, 0.5}));
    const std::vector<double> times = rampTimes();
    EXPECT_EQ(curve.count(), windowCount(120, 5));
    EXPECT_NEAR((curve.x(0) - tab()->clockOffset()) * 86400.0, times.front() + 120.0, 1e-6);
    EXPECT_EQ(tab()->alpha1Chart()->chart().series(0).count(), curve.count()) << "the tab's curve too";
    // α1 falls over the ramp: the first minute's windows lie above the last minute's.
    EXPECT_GT(curve.y(0) + curve.y(1) + curve.y(2), curve.y(curve.count() - 1) + curve.y(curve.count() - 2) +
                                                        curve.y(curve.count() - 3));

    const QRegularExpression aerobic(QStringLiteral("^Aerobic threshold ≈ (\\d+) bpm \\(α1\\x{a0}0.75\\)$"));
    const QRegularExpression anaerobic(QStringLiteral("^Anaerobic threshold ≈ (\\d+) bpm \\(α1\\x{a0}0.5\\)$"));
    const QRegularExpressionMatch low = aerobic.match(text("aerobicThresholdLabel"));
    const QRegularExpressionMatch high = anaerobic.match(text("anaerobicThresholdLabel"));
    ASSERT_TRUE(low.hasMatch()) << text("aerobicThresholdLabel").toStdString();
    ASSERT_TRUE(high.hasMatch()) << text("anaerobicThresholdLabel").toStdString();
    EXPECT_GT(low.captured(1).toInt(), 75);
    EXPECT_LT(low.captured(1).toInt(), high.captured(1).toInt());
    EXPECT_LT(high.captured(1).toInt(), 175);
    // No beat of the smooth ramp is corrected, so every window takes part in the fit.
    EXPECT_TRUE(text("thresholdFitLabel").endsWith(QStringLiteral(" over %1 windows").arg(curve.count())))
        << text("thresholdFitLabel").toStdString();
    EXPECT_NE(text("alpha1ValueLabel"), "–");

    const QStringList lines = window->workoutView(QString()).alpha1Lines;
    EXPECT_EQ(lines, (QStringList{"DFA α1 " + text("alpha1ValueLabel"), text("aerobicThresholdLabel"),
                                  text("anaerobicThresholdLabel"), text("thresholdFitLabel")}));
    for (const auto &[action, words] : {std::pair{"danishAction", "Aerob tærskel ≈ "},
                                        std::pair{"englishAction", "Aerobic threshold ≈ "}}) {
        find<QAction>(action)->trigger();
        EXPECT_TRUE(text("aerobicThresholdLabel").startsWith(QString::fromUtf8(words))) << text("aerobicThresholdLabel").toStdString();
        const QString pdf = writeFile("ramp.pdf", QByteArray());
        ASSERT_TRUE(writeReport(window->workoutView(QStringLiteral("ramp")), ReportChoice::Portrait, pdf).ok);
        const std::optional<QString> printed = testing_support::pdfText(pdf);
        if (!printed)
            GTEST_SKIP() << "pdftotext is not installed";
        const QString words_ = printed->simplified();
        EXPECT_TRUE(words_.contains(QString::fromUtf8(words) + low.captured(1) + u' ')) << words_.toStdString();
        EXPECT_TRUE(words_.contains("DFA α1 " + text("alpha1ValueLabel"))) << words_.toStdString();
    }

    // A longer step and a shorter window give the windows they make, on the chart at once.
    find<QSpinBox>("alpha1StepSpin")->setValue(10);
    EXPECT_EQ(curve.count(), windowCount(120, 10));
    find<QSpinBox>("alpha1WindowSpin")->setValue(60);
    EXPECT_EQ(curve.count(), windowCount(60, 10));
    EXPECT_TRUE(curve.isActive());

    // A recording of heart rates has no α1: the box is off limits and the curve empty.
    openThroughDialog(writeFile("plain.hrm", fixtureWorkout()));
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(mainSeries(MainSeries::Alpha1Curve).isEmpty());
    EXPECT_FALSE(mainSeries(MainSeries::Alpha1Curve).isActive());
    EXPECT_TRUE(window->workoutView(QString()).alpha1Lines.isEmpty());
}

// The tachogram shows the stretch the main chart shows.
TEST_F(Alpha1WindowTest, TachogramFollowsTheMainChartsZoom)
{
    openThroughDialog(writeFile("planted.hrm", plantedRecording()));
    window->zoomChartIn();
    ChartWidget *main = chart("mainChartWidget");
    const Chart &tachogram = tab()->tachogramChart()->chart();
    EXPECT_NEAR(tachogram.range(AxisId::Bottom).minimum, main->axisMinimum(AxisId::Bottom), 1e-9);
    EXPECT_NEAR(tachogram.range(AxisId::Bottom).maximum, main->axisMaximum(AxisId::Bottom), 1e-9);
    const auto [first, last] = tab()->series().beatsIn((main->axisMinimum(AxisId::Bottom) - tab()->clockOffset()) * 86400.0,
                                                       (main->axisMaximum(AxisId::Bottom) - tab()->clockOffset()) * 86400.0);
    EXPECT_EQ(std::size_t(tachogram.series(0).count()), last - first);
    EXPECT_LT(last - first, 300u);
}

// The Poincaré plot of beats cycling 600, 640, 680, 640 ms: the pairs lie 40 ms from
// their mean (640, 640), and SD1 = SD2 = 40 / √2 ms, so the ellipse is the circle of
// 28.3 ms about it, inside the pairs.
TEST_F(Alpha1WindowTest, PoincareEllipseIsDrawnAboutTheMeanWithSd1AndSd2)
{
    const int cycle[] = {600, 640, 680, 640};
    openThroughDialog(writeFile("cycle.hrm", rrRecording(200, [&cycle](int i) { return cycle[i % 4]; })));
    const HrvFigures &f = tab()->figures();
    ASSERT_TRUE(f.sd1 && f.sd2);
    EXPECT_NEAR(*f.sd1, 40.0 / std::sqrt(2.0), 0.2);
    EXPECT_NEAR(*f.sd2, 40.0 / std::sqrt(2.0), 0.2);
    const Chart &plot = tab()->poincareChart()->chart();
    const QSize size(400, 400);
    const QImage image = renderImage(plot, size);
    const ChartLayout layout = computeLayout(plot, QRectF(QPointF(0, 0), QSizeF(size)));
    auto orangeNear = [&](double x, double y) {
        const QPoint at(int(layout.mapping(AxisId::Bottom).toPixel(x)), int(layout.mapping(AxisId::Left).toPixel(y)));
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const QColor c = image.pixelColor(at + QPoint(dx, dy));
                if (c.red() > 180 && c.green() > 60 && c.green() < 170 && c.blue() < 90)
                    return true;
            }
        return false;
    };
    const double r = 40.0 / std::sqrt(2.0);
    EXPECT_TRUE(orangeNear(640.0 + r, 640.0));
    EXPECT_TRUE(orangeNear(640.0, 640.0 - r));
    EXPECT_TRUE(orangeNear(640.0 - r / std::sqrt(2.0), 640.0 + r / std::sqrt(2.0)));
    EXPECT_FALSE(orangeNear(640.0, 640.0)) << "the centre is empty";
    EXPECT_FALSE(orangeNear(600.0, 640.0)) << "a pair, outside the ellipse";
}

// The shared R-R recording opens with α1 of the whole recording among the figures; its
// two minutes give too few windows for thresholds, and the tab says so.
TEST_F(Alpha1WindowTest, SharedRRRecordingShowsAlpha1)
{
    const QString path = QStringLiteral(ZORVAN_DEVICE_DATA "/rr-intervals.hrm");
    if (!QFile::exists(path))
        GTEST_SKIP() << "The shared device recordings are not there: " << path.toStdString();
    openThroughDialog(path);
    bool number = false;
    const double alpha1 = text("alpha1ValueLabel").toDouble(&number);
    ASSERT_TRUE(number) << text("alpha1ValueLabel").toStdString();
    EXPECT_GT(alpha1, 0.3);
    EXPECT_LT(alpha1, 2.0);
    EXPECT_TRUE(text("aerobicThresholdLabel").startsWith("No thresholds: only ")) << text("aerobicThresholdLabel").toStdString();
    EXPECT_TRUE(text("anaerobicThresholdLabel").isEmpty());
    EXPECT_TRUE(find<QCheckBox>("alpha1Check")->isEnabled());
}

} // namespace
