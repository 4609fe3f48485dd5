#pragma once

#include "analysis/hrv.h"
#include "ui/hrvtexts.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

// The "HRV" tab of an R-R recording: the heart-rate variability figures of the
// stretch the main chart shows, the Poincaré plot NN(i) against NN(i+1) (ms on
// both axes) and the spectrum of the NN series (Hz against ms²/Hz) with the LF
// and HF bands shaded. The figures come from analysis/hrv.h.
//
// The tab owns the beat series of the open recording: setBeats() marks its
// artefacts once; showStretch() then computes the figures of one stretch only,
// and does nothing when the stretch has not changed, so that it can follow
// every zoom and scroll of the main chart. Its captions carry object names for
// the language tables; the values are numbers in the default locale.
namespace zorvan {

class ChartWidget;

namespace Ui {
class HrvTab;
}

class HrvTab : public QWidget
{
    Q_OBJECT

  public:
    explicit HrvTab(QWidget *parent = nullptr);
    ~HrvTab() override;

    // The beats of a recording: intervals in ms and beat times in seconds.
    void setBeats(std::vector<double> intervalsMs, std::vector<double> beatTimes);
    void clear();
    bool hasBeats() const { return !m_series.isEmpty(); }
    const HrvSeries &series() const { return m_series; }

    // Stretch in seconds from the start of the recording, bounds included.
    void showStretch(double fromSeconds, double toSeconds);
    const HrvFigures &figures() const { return m_figures; }
    // The figures of the shown stretch as the report lists them, in three lines;
    // nothing without beats.
    QStringList reportLines() const;

    // Where the recording starts on the main chart's time axis (day fraction),
    // for turning its stretch into seconds.
    double clockOffset() const { return m_clockOffset; }
    void setClockOffset(double dayFraction) { m_clockOffset = dayFraction; }

    ChartWidget *poincareChart() const;
    ChartWidget *spectrumChart() const;

  private:
    void showFigures();
    void showPoincare(double fromSeconds, double toSeconds);
    void showSpectrum();

    std::unique_ptr<Ui::HrvTab> ui;
    HrvSeries m_series;
    HrvFigures m_figures;
    std::optional<std::pair<double, double>> m_shown;
    double m_clockOffset = 0.0;
};

} // namespace zorvan
