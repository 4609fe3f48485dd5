#pragma once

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

struct ViewControls
{
    QWidget *form = nullptr;
    ChartWidget *Chart1 = nullptr;   // main chart
    ChartWidget *Chart2 = nullptr;   // heart-rate zone pie
    ChartWidget *Chart3 = nullptr;   // lap speeds
    ChartWidget *Chart4 = nullptr;   // band pie
    QPlainTextEdit *Memo1 = nullptr; // the editor, working copy of the file
    SplitTable *heartRateSplits = nullptr; // heart-rate lap table
    SplitTable *distanceSplits = nullptr;  // distance and speed lap table
    HrvTab *hrvTab = nullptr;        // heart-rate variability of R-R recordings

    QAbstractButton *SpeedButton9 = nullptr;  // clock-time mode, down = clock time
    QAbstractButton *SpeedButton13 = nullptr; // zone panel toggle, down = speed bands
    QAbstractButton *SpeedButton11 = nullptr; // background picture toggle
    QComboBox *ComboBox4 = nullptr;           // background picture placement

    QLabel *Label13 = nullptr;                                                             // "Points: "
    QLabel *StaticText2 = nullptr;                                                         // note
    QLabel *Label17 = nullptr;                                                             // band group title
    QLabel *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr;                     // zone times
    QLabel *Label14 = nullptr, *Label27 = nullptr, *Label28 = nullptr;                     // zone shares
    QLabel *Label18 = nullptr, *Label53 = nullptr, *Label54 = nullptr;                     // band times
    QLabel *Label55 = nullptr, *Label56 = nullptr, *Label57 = nullptr;                     // band shares
    QLabel *Label30 = nullptr, *Label31 = nullptr, *Label58 = nullptr, *Label89 = nullptr; // selection
    QLabel *Label46 = nullptr, *Label52 = nullptr, *Label60 = nullptr;                     // cursor readout
    QLabel *Label91 = nullptr, *Label92 = nullptr; // selection: altitude, power
    QLabel *Label90 = nullptr; // info panel: altitude rise and descent
    QLabel *Label93 = nullptr; // info panel, in Label90's place: the sample notice (no samples, no tabs)
    QLabel *TrainingLoadLabel = nullptr; // info panel: "TRIMP 87 (Edwards 112)"

    // The athlete of the training load: sex (0 male, 1 female), resting and maximum heart rate.
    QComboBox *AthleteSexBox = nullptr;
    QSpinBox *AthleteRestSpin = nullptr;
    QSpinBox *AthleteMaxSpin = nullptr;

    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr; // zone lines
    QCheckBox *CheckBox4 = nullptr, *CheckBox5 = nullptr, *CheckBox6 = nullptr; // curves
    QCheckBox *CheckBox13 = nullptr, *CheckBox14 = nullptr;                     // altitude, power curves
    QCheckBox *Alpha1Box = nullptr; // the α1 curve of an R-R recording
    QCheckBox *CheckBox7 = nullptr;                                             // horizontal grid lines
    QCheckBox *CheckBox8 = nullptr;                                             // vertical grid lines
    QCheckBox *CheckBox11 = nullptr;                                            // orthogonal
    QCheckBox *HighContrastBox = nullptr; // the chart's high-contrast look
    QCheckBox *CheckBox12 = nullptr;                                            // gradient

    // Dismiss limits: heart rate, speed (km/h), cadence; low then high.
    QSpinBox *SpinEdit1 = nullptr, *SpinEdit2 = nullptr, *SpinEdit3 = nullptr;
    QSpinBox *SpinEdit4 = nullptr, *SpinEdit5 = nullptr, *SpinEdit6 = nullptr;
    // Heart-rate zones: Lower1, Upper1, Lower2, Upper2, Lower3, Upper3.
    QSpinBox *SpinEdit7 = nullptr, *SpinEdit8 = nullptr, *SpinEdit9 = nullptr;
    QSpinBox *SpinEdit10 = nullptr, *SpinEdit11 = nullptr, *SpinEdit12 = nullptr;
    QSpinBox *SpinEdit14 = nullptr, *SpinEdit15 = nullptr; // cadence band
    QSpinBox *SpinEdit16 = nullptr, *SpinEdit17 = nullptr; // speed band
    // Own scales of the altitude and power curves: automatic, or lowest and highest value.
    QCheckBox *CheckBox15 = nullptr;                       // altitude scale automatic
    QSpinBox *SpinEdit19 = nullptr, *SpinEdit20 = nullptr; // altitude scale, metres
    QCheckBox *CheckBox16 = nullptr;                       // power scale automatic
    QSpinBox *SpinEdit21 = nullptr, *SpinEdit22 = nullptr; // power scale, watts

    // Colour buttons (their caption colour is the setting).
    QAbstractButton *BitBtn2 = nullptr;                                            // speed curve
    QAbstractButton *BitBtn3 = nullptr;                                            // cadence curve
    QAbstractButton *BitBtn4 = nullptr, *BitBtn6 = nullptr, *BitBtn7 = nullptr;    // zones 1-3
    QAbstractButton *BitBtn5 = nullptr;                                            // heart-rate curve
    QAbstractButton *BitBtn8 = nullptr, *BitBtn9 = nullptr, *BitBtn10 = nullptr;   // cadence bands
    QAbstractButton *BitBtn11 = nullptr, *BitBtn12 = nullptr;                      // gradient
    QAbstractButton *BitBtn13 = nullptr, *BitBtn14 = nullptr, *BitBtn15 = nullptr; // speed bands
    QAbstractButton *BitBtn16 = nullptr, *BitBtn17 = nullptr;                      // altitude, power curves

    // Value-axis sliders: left axis (TrackBar1 upper, TrackBar2 lower), right axis
    // (TrackBar3 upper, TrackBar4 lower).
    AxisSlider *TrackBar1 = nullptr, *TrackBar2 = nullptr;
    AxisSlider *TrackBar3 = nullptr, *TrackBar4 = nullptr;
    // Time sliders: start (TrackBar5) and end (TrackBar6), percent.
    QAbstractSlider *TrackBar5 = nullptr, *TrackBar6 = nullptr;
};

} // namespace zorvan
