#pragma once

#include "analysis/hrv.h"
#include "workout/hrvtexts.h"
#include "workout/workouthrv.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

// The "HRV" tab of an R-R recording: the heart-rate variability figures of the
// stretch the main chart shows, with DFA α1 of that stretch; the choice of how
// artefacts are found and corrected, with the number and share of corrected
// beats; α1's window and step over the workout and the thresholds fitted to it;
// the tachogram (the corrected R-R intervals of the stretch, corrected beats
// marked), α1 over the workout with the stretch shaded, the Poincaré plot NN(i)
// against NN(i+1) with its SD1/SD2 ellipse, and the spectrum of the NN series
// (Hz against ms²/Hz) with the LF and HF bands shaded. The figures come from
// analysis/hrv.h.
//
// The tab shows the heart-rate variability that the workout's build made (setHrv(),
// workout/workouthrv.h); showStretch() then writes the figures of one stretch, which the
// window's refresh works out (workout/selectionrefresh.h) only when the stretch has changed,
// so that the tab can follow every zoom and scroll of the main chart. A change of the
// correction or of α1's window or step makes the series or α1 again at once with the build's
// functions and is announced by seriesChanged(). Its captions are retranslated with its
// form; the values are numbers in the default locale.
namespace zorvan {

class ChartWidget;
class Series;

namespace Ui {
class HrvTab;
}

class HrvTab : public QWidget
{
    Q_OBJECT

  public:
    explicit HrvTab(QWidget *parent = nullptr);
    ~HrvTab() override;

    // The heart-rate variability of a recording's beats as the build made it, shown over
    // every beat.
    void setHrv(WorkoutHrv hrv);
    void clear();
    bool hasBeats() const { return !m_hrv.isEmpty(); }
    const HrvSeries &series() const { return m_hrv.series; }

    // The correction and α1's window and step as the tab's controls hold them.
    ArtefactChoice artefactChoice() const;
    Alpha1Settings alpha1Settings() const;
    // α1 over the recording and the thresholds fitted to it.
    const std::vector<Alpha1Window> &alpha1Windows() const { return m_hrv.alpha1.windows; }
    const Alpha1Thresholds &thresholds() const { return m_hrv.alpha1.thresholds; }

    // Shows the figures of a stretch (seconds from the start of the recording, bounds
    // included) of the tab's beats.
    void showStretch(const HrvStretch &stretch);
    // The stretch shown, nothing before the first.
    const std::optional<std::pair<double, double>> &shownStretch() const { return m_shown; }
    const HrvFigures &figures() const { return m_figures; }
    // The figures of the shown stretch as the report lists them, in three lines; nothing
    // without beats.
    QStringList reportLines() const;
    // α1 of the shown stretch and the thresholds as the report lists them
    // (ui/hrvtexts.h); nothing without beats.
    QStringList alpha1ReportLines() const;

    // Where the recording starts on the main chart's time axis (day fraction),
    // for turning its stretch into seconds.
    double clockOffset() const { return m_clockOffset; }
    void setClockOffset(double dayFraction) { m_clockOffset = dayFraction; }

    ChartWidget *poincareChart() const;
    ChartWidget *spectrumChart() const;
    ChartWidget *tachogramChart() const;
    ChartWidget *alpha1Chart() const;
    // The pairs of the Poincaré plot and the intervals of the tachogram as drawn.
    const Series &poincarePairs() const;
    const Series &tachogramIntervals() const;

  signals:
    // The artefacts or α1 over the workout changed with the tab's controls.
    void seriesChanged();

  protected:
    void changeEvent(QEvent *event) override;

  private:
    void rebuildSeries();
    void rebuildWindows();
    void showWindows();
    void showFigures();
    void showCorrection();
    void showThresholds();
    void showPoincare(double fromSeconds, double toSeconds);
    void showSpectrum();
    void showTachogram(double fromSeconds, double toSeconds);
    void showAlpha1(double fromSeconds, double toSeconds);
    void showAgain();

    std::unique_ptr<Ui::HrvTab> ui;
    WorkoutHrv m_hrv;
    HrvFigures m_figures;
    std::optional<std::pair<double, double>> m_shown;
    double m_clockOffset = 0.0;
};

} // namespace zorvan
