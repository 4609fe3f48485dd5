#pragma once

#include "formats/hrm/samplelayout.h"

#include <array>

class QAbstractButton;
class QAbstractSlider;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QWidget;

// The controls of the main window that the graph binding reads and writes,
// as plain pointers (not owned) to the window's widgets, under their names.
namespace zorvan {

class AxisSlider;
class ChartWidget;
class HrvTab;
class SplitTable;
struct WorkoutView;

struct ViewControls
{
    QWidget *form = nullptr;
    ChartWidget *mainChartWidget = nullptr;   // main chart
    ChartWidget *zonePieChart = nullptr;   // heart-rate zone pie
    ChartWidget *lapChart = nullptr;   // lap speeds
    ChartWidget *bandPieChart = nullptr;   // band pie
    QPlainTextEdit *fileTextMemo = nullptr; // the editor, working copy of the file
    SplitTable *heartRateSplits = nullptr; // heart-rate lap table
    SplitTable *distanceSplits = nullptr;  // distance and speed lap table
    HrvTab *hrvTab = nullptr;        // heart-rate variability of R-R recordings
    // What the window shows, kept as its widgets are written (the report and the previews take
    // it; nothing is read back from the widgets for them). Owned by the window.
    WorkoutView *shown = nullptr;

    // Each channel's controls, in Channel order (workout/channels.h names them): the curve's
    // check box, its colour button (the caption colour is the setting) and its average in the
    // Selection box.
    std::array<QCheckBox *, kAllChannelCount> curveBoxes{};
    std::array<QAbstractButton *, kAllChannelCount> curveColorButtons{};
    std::array<QLabel *, kAllChannelCount> averageLabels{};
    // A curve's own scale on the Settings tab: automatic, or from the lowest to the highest
    // value; null for a curve on the left or right axis.
    struct OwnScaleControls
    {
        QCheckBox *automatic = nullptr;
        QSpinBox *lowest = nullptr;
        QSpinBox *highest = nullptr;
    };
    std::array<OwnScaleControls, kAllChannelCount> ownScales{};

    QAbstractButton *clockTimeButton = nullptr;  // clock-time mode, down = clock time
    QAbstractButton *switchBandsButton = nullptr; // zone panel toggle, down = speed bands
    QAbstractButton *backgroundPictureButton = nullptr; // background picture toggle
    QComboBox *pictureModeCombo = nullptr;           // background picture placement

    QLabel *pointCountLabel = nullptr;                                                             // "Points: "
    QLabel *fileNoteText = nullptr;                                                         // note
    QLabel *bandsLabel = nullptr;                                                             // band group title
    QLabel *zone1TimeLabel = nullptr, *zone2TimeLabel = nullptr, *zone3TimeLabel = nullptr;                     // zone times
    QLabel *zone1ShareLabel = nullptr, *zone2ShareLabel = nullptr, *zone3ShareLabel = nullptr;                     // zone shares
    QLabel *belowBandTimeLabel = nullptr, *inBandTimeLabel = nullptr, *aboveBandTimeLabel = nullptr;                     // band times
    QLabel *belowBandShareLabel = nullptr, *inBandShareLabel = nullptr, *aboveBandShareLabel = nullptr;                     // band shares
    QLabel *selectionDurationLabel = nullptr;                                                             // selection: duration
    QLabel *cursorTimeLabel = nullptr, *cursorLeftAxisLabel = nullptr, *cursorRightAxisLabel = nullptr;                     // cursor readout
    QLabel *riseAndDescentLabel = nullptr; // info panel: altitude rise and descent
    QLabel *sampleNoticeLabel = nullptr; // info panel, in riseAndDescentLabel's place: the sample notice (no samples, no tabs)
    QLabel *trainingLoadLabel = nullptr; // info panel: "TRIMP 87 (Edwards 112)"

    // The athlete of the training load: sex (0 male, 1 female), resting and maximum heart rate.
    QComboBox *athleteSexCombo = nullptr;
    QSpinBox *athleteRestingHeartRateSpin = nullptr;
    QSpinBox *athleteMaximumHeartRateSpin = nullptr;

    QCheckBox *zone1Check = nullptr, *zone2Check = nullptr, *zone3Check = nullptr; // zone lines
    QCheckBox *alpha1Check = nullptr; // the α1 curve of an R-R recording
    QCheckBox *horizontalGridCheck = nullptr;                                             // horizontal grid lines
    QCheckBox *verticalGridCheck = nullptr;                                             // vertical grid lines
    QCheckBox *orthogonalCheck = nullptr;                                            // orthogonal
    QCheckBox *highContrastCheck = nullptr; // the chart's high-contrast look
    QCheckBox *gradientCheck = nullptr;                                            // gradient

    // Dismiss limits: heart rate, speed (km/h), cadence; low then high.
    QSpinBox *heartRateDismissBelowSpin = nullptr, *heartRateDismissOverSpin = nullptr, *speedDismissBelowSpin = nullptr;
    QSpinBox *speedDismissOverSpin = nullptr, *cadenceDismissBelowSpin = nullptr, *cadenceDismissOverSpin = nullptr;
    // Heart-rate zones: Lower1, Upper1, Lower2, Upper2, Lower3, Upper3.
    QSpinBox *zone1LowerSpin = nullptr, *zone1UpperSpin = nullptr, *zone2LowerSpin = nullptr;
    QSpinBox *zone2UpperSpin = nullptr, *zone3LowerSpin = nullptr, *zone3UpperSpin = nullptr;
    QSpinBox *cadenceBandLowerSpin = nullptr, *cadenceBandUpperSpin = nullptr; // cadence band
    QSpinBox *speedBandLowerSpin = nullptr, *speedBandUpperSpin = nullptr; // speed band

    // Colour buttons (their caption colour is the setting).
    QAbstractButton *zone1ColorButton = nullptr, *zone2ColorButton = nullptr, *zone3ColorButton = nullptr;    // zones 1-3
    QAbstractButton *cadenceBelowColorButton = nullptr, *cadenceInColorButton = nullptr, *cadenceAboveColorButton = nullptr;   // cadence bands
    QAbstractButton *gradientStartColorButton = nullptr, *gradientEndColorButton = nullptr;                      // gradient
    QAbstractButton *speedBelowColorButton = nullptr, *speedInColorButton = nullptr, *speedAboveColorButton = nullptr; // speed bands

    // Value-axis sliders: left axis (leftAxisMaximumSlider upper, leftAxisMinimumSlider lower), right axis
    // (rightAxisMaximumSlider upper, rightAxisMinimumSlider lower).
    AxisSlider *leftAxisMaximumSlider = nullptr, *leftAxisMinimumSlider = nullptr;
    AxisSlider *rightAxisMaximumSlider = nullptr, *rightAxisMinimumSlider = nullptr;
    // Time sliders: start (timeRangeStartSlider) and end (timeRangeEndSlider), percent.
    QAbstractSlider *timeRangeStartSlider = nullptr, *timeRangeEndSlider = nullptr;
};

} // namespace zorvan
