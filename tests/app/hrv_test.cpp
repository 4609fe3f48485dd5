#include "windowfixture.h"

#include "analysis/hrv.h"
#include "ui/language/language.h"
#include "report/outputactions.h"
#include "report/reportform.h"
#include "support/pdftext.h"
#include "view/hrvtab.h"
#include "view/mainchart.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QTabWidget>

using namespace zorvan;

namespace {

// An R-R recording of 200 beats alternating 600 and 660 ms (127 s), with a
// 1200-ms artefact as beat 100, starting 1 s after the start.
QByteArray rrRecording()
{
    QByteArray text = "[Params]\nVersion=106\nMonitor=34\nSMode=000000000\nDate=20120808\n"
                      "StartTime=18:00:00.0\nLength=00:02:07.0\nInterval=238\nStartDelay=1000\n"
                      "\n[Note]\n\n[HRData]\n";
    for (int i = 0; i < 200; ++i)
        text += i == 100 ? "1200\n" : i % 2 == 0 ? "600\n" : "660\n";
    return text;
}

class HrvWindowTest : public WindowTest
{
  protected:
    HrvTab *tab() const { return find<HrvTab>("hrvPageTab"); }
    bool tabShown() const
    {
        auto *pages = find<QTabWidget>("pageTabs");
        return pages->isTabVisible(pages->indexOf(tab()));
    }
    const Series &marks() const { return chart("mainChartWidget")->chart().series(MainSeries::ArtefactMarks); }
};

TEST_F(HrvWindowTest, RRRecordingShowsItsFiguresMarksAndFollowsTheZoom)
{
    openThroughDialog(writeFile("rr.hrm", rrRecording()));
    ASSERT_TRUE(tabShown());
    const HrvFigures &whole = tab()->figures();
    EXPECT_EQ(whole.beats, 200u);
    EXPECT_EQ(whole.artefacts, 1u);
    EXPECT_NEAR(*whole.rmssd, 60.0, 1e-9);
    ASSERT_TRUE(whole.spectrum.has_value());
    EXPECT_EQ(text("beatsValueLabel"), "200");
    EXPECT_EQ(text("artefactsValueLabel"), "1");
    EXPECT_EQ(text("rmssdValueLabel"), "60.0");
    EXPECT_FALSE(find<QLabel>("spectrumNoteLabel")->isVisibleTo(tab()));

    // The artefact is marked at its beat's time and heart rate.
    ASSERT_EQ(marks().count(), 1);
    EXPECT_TRUE(marks().isActive());
    EXPECT_NEAR(marks().x(0) * 86400.0, 1.0 + 50 * 0.6 + 50 * 0.66 + 1.2, 1e-6);
    EXPECT_DOUBLE_EQ(marks().y(0), 50.0);
    EXPECT_EQ(tab()->poincareChart()->chart().series(1).count(), 197); // 199 pairs less the two with the artefact
    EXPECT_FALSE(tab()->spectrumChart()->chart().series(0).isEmpty());
    // The marks go with the heart-rate curve.
    find<QCheckBox>("heartRateCheck")->click();
    EXPECT_FALSE(marks().isActive());
    find<QCheckBox>("heartRateCheck")->click();
    EXPECT_TRUE(marks().isActive());

    // Zoomed in twice: 64 % of the span, about 81 s, the figures of that stretch only.
    window->zoomChartIn();
    window->zoomChartIn();
    ChartWidget *main = chart("mainChartWidget");
    const double from = main->axisMinimum(AxisId::Bottom) * 86400.0;
    const double to = main->axisMaximum(AxisId::Bottom) * 86400.0;
    const HrvFigures expected = computeHrv(tab()->series(), from, to);
    const HrvFigures &zoomed = tab()->figures();
    EXPECT_EQ(zoomed.beats, expected.beats);
    EXPECT_LT(zoomed.beats, 140u);
    EXPECT_GT(zoomed.beats, 110u);
    EXPECT_EQ(text("beatsValueLabel"), QString::number(expected.beats));
    EXPECT_FALSE(zoomed.spectrum.has_value());
    EXPECT_TRUE(find<QLabel>("spectrumNoteLabel")->isVisibleTo(tab()));
    EXPECT_EQ(text("lfValueLabel"), "–");

    window->undoChartZoom();
    EXPECT_EQ(tab()->figures().beats, 200u);

    // The report carries the figures in place of the cadence and speed averages, each named
    // as the tab names it with its unit after the value, on the page in both languages.
    const QStringList lines = window->workoutView(QString()).hrvLines;
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "Beats 200  Artefacts 1  Mean NN " + text("meanNnValueLabel") + " ms  Mean HR " +
                            text("meanHeartRateValueLabel") + " bpm");
    EXPECT_EQ(lines[1], "SDNN " + text("sdnnValueLabel") + " ms  RMSSD 60.0 ms  pNN50 " +
                            text("pnn50ValueLabel") + " %  SD1 " + text("sd1ValueLabel") + " ms");
    EXPECT_EQ(lines[2], "SD2 " + text("sd2ValueLabel") + " ms  LF " + text("lfValueLabel") +
                            QString::fromUtf8(" ms²  HF ") + text("hfValueLabel") +
                            QString::fromUtf8(" ms²  LF/HF ") + text("lfHfValueLabel"));
    const struct
    {
        int language;
        const char *beats, *meanHr, *rmssd;
    } printouts[] = {{English, "Beats 200 Artefacts 1", "Mean HR", "RMSSD 60.0 ms"},
                     {Danish, "Slag 200 Artefakter 1", "Middelpuls", "RMSSD 60,0 ms"}};
    for (const auto &page : printouts) {
        Language::dispatcher().setLanguage(page.language);
        const QString pdf = writeFile("rr.pdf", QByteArray());
        ASSERT_TRUE(
            writeReport(window->workoutView(QStringLiteral("rr")), ReportChoice::Portrait, pdf).ok);
        const std::optional<QString> printed = testing_support::pdfText(pdf);
        if (!printed)
            GTEST_SKIP() << "pdftotext is not installed";
        // pdftotext gives runs of blanks as one blank.
        const QString words = printed->simplified();
        EXPECT_TRUE(words.contains(QLatin1String(page.beats))) << words.toStdString();
        EXPECT_TRUE(words.contains(QLatin1String(page.meanHr) + u' ' + text("meanHeartRateValueLabel")))
            << words.toStdString();
        // The numbers in the language's own form.
        EXPECT_TRUE(words.contains(QLatin1String(page.rmssd))) << words.toStdString();
        EXPECT_TRUE(words.contains("LF/HF " + text("lfHfValueLabel"))) << words.toStdString();
    }
    Language::dispatcher().setLanguage(English);

    // A recording of heart rates has no HRV tab and no marks; a window showing the tab
    // shows another one.
    auto *pages = find<QTabWidget>("pageTabs");
    pages->setCurrentWidget(tab());
    openThroughDialog(writeFile("plain.hrm", fixtureWorkout()));
    EXPECT_FALSE(tabShown());
    EXPECT_TRUE(pages->isTabVisible(pages->currentIndex()));
    EXPECT_TRUE(marks().isEmpty());
    EXPECT_FALSE(marks().isActive());
    EXPECT_FALSE(tab()->hasBeats());
    EXPECT_TRUE(window->workoutView(QString()).hrvLines.isEmpty());
}

// At rest the heart rate lies below the filter's lower limit (80) and the chart draws
// nothing; the unzoomed figures still take every beat.
TEST_F(HrvWindowTest, RestingRecordingBelowTheHeartRateFilter)
{
    QByteArray text = "[Params]\nVersion=106\nSMode=000000000\nDate=20120808\nStartTime=06:00:00.0\n"
                      "Length=00:02:30.0\nInterval=238\nStartDelay=0\n\n[Note]\n\n[HRData]\n";
    for (int i = 0; i < 150; ++i)
        text += i % 2 == 0 ? "980\n" : "1020\n";
    openThroughDialog(writeFile("rest.hrm", text));
    ASSERT_TRUE(tabShown());
    EXPECT_EQ(tab()->figures().beats, 150u);
    EXPECT_NEAR(*tab()->figures().rmssd, 40.0, 1e-9);
    EXPECT_TRUE(tab()->figures().spectrum.has_value());
}

// Left on the HRV tab, the next start without an R-R recording shows a tab that is there.
TEST_F(HrvWindowTest, NextStartDoesNotOpenOnTheHiddenHrvTab)
{
    openThroughDialog(writeFile("rr.hrm", rrRecording()));
    auto *pages = find<QTabWidget>("pageTabs");
    pages->setCurrentWidget(tab());
    find<QAction>("exitAction")->trigger();
    window = std::make_unique<MainWindow>(&store);
    pages = find<QTabWidget>("pageTabs");
    EXPECT_FALSE(tabShown());
    EXPECT_TRUE(pages->isTabVisible(pages->currentIndex()));
    EXPECT_NE(pages->currentWidget(), tab());
}

TEST_F(HrvWindowTest, CaptionsInBothLanguages)
{
    openThroughDialog(writeFile("rr.hrm", rrRecording()));
    const struct
    {
        const char *action;
        const char *meanNn;
        const char *stretch;
    } rows[] = {{"danishAction", "Middel-NN (ms)", "Synligt udsnit"}, {"englishAction", "Mean NN (ms)", "Visible stretch"}};
    for (const auto &row : rows) {
        find<QAction>(row.action)->trigger();
        auto *pages = find<QTabWidget>("pageTabs");
        EXPECT_EQ(pages->tabText(pages->indexOf(tab())), "HRV");
        EXPECT_EQ(text("meanNnCaptionLabel"), row.meanNn);
        EXPECT_EQ(find<QGroupBox>("hrvFiguresGroup")->title(), row.stretch);
    }
}

} // namespace

// The tab's figures in the default locale, an en dash where a figure is not available.
TEST(HrvFigureTexts, FollowTheLocaleAndMarkMissingFigures)
{
    HrvFigures f;
    f.beats = 1234;
    f.meanNn = 661.17;
    f.rmssd = 26.04;
    HrvSpectrum spectrum;
    spectrum.lf = 1687.7;
    spectrum.hf = 234.1;
    spectrum.lfHf = 7.2094;
    f.spectrum = spectrum;
    const struct
    {
        QLocale::Language language;
        const char *meanNn, *lfHf;
    } rows[] = {{QLocale::English, "661.2", "7.21"}, {QLocale::Danish, "661,2", "7,21"}};
    const QLocale before;
    for (const auto &row : rows) {
        QLocale::setDefault(QLocale(row.language));
        const HrvFigureTexts t = hrvFigureTexts(f);
        EXPECT_EQ(t.meanNn, row.meanNn);
        EXPECT_EQ(t.lfHf, row.lfHf);
        EXPECT_EQ(t.lf, "1688");
        EXPECT_EQ(t.sdnn, "–");
        EXPECT_EQ(t.pnn50, "–");
    }
    QLocale::setDefault(before);
}

// To a screen reader each HRV chart says what it shows, and each figure is read with its caption.
TEST_F(HrvWindowTest, ChartsAndFiguresReadWhatTheyShow)
{
    openThroughDialog(writeFile("rr.hrm", rrRecording()));
    // 199 pairs of successive beats, less the two that hold the artefact.
    EXPECT_EQ(tab()->poincareChart()->accessibleName(), "Poincaré plot of the NN intervals, 197 points");
    EXPECT_EQ(tab()->tachogramChart()->accessibleName(), "Tachogram, 200 points");
    const QString spectrum = tab()->spectrumChart()->accessibleName();
    EXPECT_TRUE(spectrum.startsWith("Spectrum of the NN intervals, highest at ") && spectrum.endsWith(" Hz"))
        << spectrum.toStdString();
    const auto readAs = [](QWidget *widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    EXPECT_EQ(readAs(find("beatsValueLabel")), "Beats: 200");
    Language::dispatcher().setLanguage(Danish);
    EXPECT_EQ(readAs(find("beatsValueLabel")), text("beatsCaptionLabel") + ": 200");
    EXPECT_NE(text("beatsCaptionLabel"), "Beats");
}
