#include "windowfixture.h"

#include "app/firstframe.h"
#include "settings/settings.h"
#include "app/splash.h"
#include "app/version.h"
#include "report/designfonts.h"
#include "ui/colors.h"
#include "view/mainchart.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace zorvan;

TEST_F(WindowTest, StartsWithDesignDefaultsAndEmptyInfoPanel)
{
    EXPECT_EQ(window->windowTitle(), "Zorvan");
    // The design's 800 × 600, or less where the screen has less room.
    EXPECT_EQ(window->minimumSize().expandedTo(QSize(800, 600)), QSize(800, 600));
    EXPECT_GE(window->minimumSize().width(), 700);
    auto *pages = find<QTabWidget>("pageTabs");
    EXPECT_EQ(pages->currentWidget(), find("graphicsTab"));
    EXPECT_EQ(QStringList({pages->tabText(0), pages->tabText(1), pages->tabText(2), pages->tabText(3)}),
              QStringList({"Graphics", "Edit file", "Settings", "Splittimes"}));
    // The HRV tab waits, hidden, for an R-R recording.
    ASSERT_EQ(pages->count(), 5);
    EXPECT_EQ(pages->widget(4), find("hrvPageTab"));
    EXPECT_FALSE(pages->isTabVisible(4));
    for (int tab = 0; tab < 4; ++tab)
        EXPECT_EQ(pages->tabBar()->tabRect(tab).width(), 80) << tab;

    EXPECT_EQ(text("dateLabel"), "Date:");
    EXPECT_EQ(text("startTimeLabel"), "Starttime: ");
    EXPECT_EQ(text("totalTimeLabel"), "Total time");
    EXPECT_EQ(text("intervalLabel"), "Interval: ");
    EXPECT_EQ(text("pointCountLabel"), "Points: 0"); // the start-up rebuild over the empty editor
    EXPECT_EQ(text("selectedFileText"), "");
    EXPECT_EQ(text("fileNoteText"), "Note: ");
    EXPECT_EQ(text("selectionDurationLabel"), "Time: 00:00:00");
    EXPECT_TRUE(find<QPlainTextEdit>("fileTextMemo")->toPlainText().isEmpty());
    EXPECT_FALSE(window->ChartPressed());
    EXPECT_TRUE(window->CurrentFile().isEmpty());

    const struct
    {
        const char *name;
        int value;
    } spins[] = {{"dataPerPointSpin", 1}, {"heartRateDismissBelowSpin", 80},  {"heartRateDismissOverSpin", 220},  {"speedDismissBelowSpin", 5},
                 {"speedDismissOverSpin", 80}, {"cadenceDismissBelowSpin", 20},  {"cadenceDismissOverSpin", 150},  {"zone1LowerSpin", 0},
                 {"zone3UpperSpin", 0}, {"cadenceBandLowerSpin", 80}, {"cadenceBandUpperSpin", 100}, {"speedBandLowerSpin", 30},
                 {"speedBandUpperSpin", 35}};
    for (const auto &spin : spins)
        EXPECT_EQ(find<QSpinBox>(spin.name)->value(), spin.value) << spin.name;
    EXPECT_EQ(find<QSpinBox>("dataPerPointSpin")->maximum(), 1000);
    EXPECT_EQ(find<QSpinBox>("zone1UpperSpin")->maximum(), 250);
    EXPECT_EQ(find<QSlider>("depth3DSlider")->value(), 5);
    EXPECT_EQ(window->DataPerPoint(), 1);

    for (const char *name : {"zone1Check", "zone2Check", "zone3Check", "speedCheck", "cadenceCheck", "verticalGridCheck"})
        EXPECT_FALSE(find<QCheckBox>(name)->isChecked()) << name;
    for (const char *name : {"heartRateCheck", "horizontalGridCheck", "orthogonalCheck", "gradientCheck"})
        EXPECT_TRUE(find<QCheckBox>(name)->isChecked()) << name;
    EXPECT_EQ(find<QCheckBox>("zone1Check")->text(), "Zone 1: 0-0");

    ChartWidget *main = chart("mainChartWidget");
    EXPECT_EQ(main->axisMinimum(AxisId::Left), -70);
    EXPECT_EQ(main->axisMaximum(AxisId::Left), 250);
    EXPECT_EQ(main->axisMinimum(AxisId::Right), 0);
    EXPECT_EQ(main->axisMaximum(AxisId::Right), 150);
    EXPECT_TRUE(main->isAxisAutomatic(AxisId::Bottom));
    EXPECT_TRUE(main->isView3D());
    EXPECT_EQ(main->toolTip(), "Click the graphs to get values for the selected area");
    EXPECT_TRUE(find<QToolButton>("saveEditedButton")->isEnabled());
    EXPECT_TRUE(find<QToolButton>("clockTimeButton")->isEnabled());
}

TEST_F(WindowTest, MenuToolBarAndActionsAreLaidOutAsDesigned)
{
    QStringList fileMenu;
    for (QAction *item : find<QMenu>("fileMenu")->actions())
        fileMenu << (item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(fileMenu, QStringList({"&New", "&Open", "Open &Recent", "Open &folder…", "&Save", "Save &As...", "-",
                                     "Preview r&eport", "Preview &graphics", "&Print graph only", "-", "E&xit"}));

    QStringList buttons;
    for (QToolButton *button :
         find<QToolBar>("mainToolBar")->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        if (!button->objectName().startsWith("qt_"))
            buttons << button->objectName();
    EXPECT_EQ(buttons, QStringList({"exitToolButton", "newToolButton", "openToolButton", "reportToolButton",
                                    "printGraphToolButton", "bitmapToolButton", "view3DToolButton", "clockTimeButton",
                                    "updateToolButton", "undoZoomToolButton", "zoomInToolButton", "zoomOutToolButton"}));
    EXPECT_EQ(find<QToolButton>("openToolButton")->defaultAction(), find<QAction>("openAction"));

    const struct
    {
        const char *name;
        const char *category;
        const char *caption;
        const char *hint; // nullptr: the action has no hint of its own
        int image;        // index in the shared image list, -1 for none
    } actions[] = {
        {"openAction", "File", "&Open", "Open HRM file", 12},
        {"exitAction", "File", "E&xit", "Exit program", 0},
        {"previewReportAction", "File", "Preview r&eport", "Print report", 15},
        {"danishAction", "Language", "&Dansk", nullptr, -1},
        {"englishAction", "Language", "&English", nullptr, -1},
        {"newFileAction", "File", "&New", "Create new HRM file from scratch", 13},
        {"updateAction", "Graph", "Update", "Update graphics", 2},
        {"undoZoomAction", "Graph", "Undo zoom", "Undo zoom", 3},
        {"zoomInAction", "Graph", "Zoom in", "Zoom in", 4},
        {"zoomOutAction", "Graph", "Zoom out", "Zoom out", 5},
        {"saveBitmapAction", "Graph", "Save Bitmap", "Save graphics as bitmap", 6},
        {"view3DAction", "Graph", "View3D", "Chart view 3D on/off", 14},
        {"printGraphAction", "Graph", "&Print graph only", "Print graphics", 1},
        {"previewGraphicsAction", "File", "Preview &graphics", nullptr, 15},
    };
    for (const auto &a : actions) {
        auto *action = find<QAction>(a.name);
        EXPECT_EQ(action->property("category").toString(), a.category) << a.name;
        EXPECT_EQ(action->text(), a.caption) << a.name;
        if (a.hint)
            EXPECT_EQ(action->toolTip(), a.hint) << a.name;
        EXPECT_EQ(!action->icon().isNull(), a.image >= 0) << a.name;
        if (a.image >= 0) {
            const QIcon expected(QStringLiteral(":/icons/image%1.svg").arg(a.image, 2, 10, QChar(u'0')));
            ASSERT_FALSE(expected.pixmap(16, 16).isNull()) << a.image;
            EXPECT_EQ(action->icon().pixmap(16, 16).toImage(), expected.pixmap(16, 16).toImage()) << a.name;
        }
    }
    EXPECT_TRUE(find<QAction>("view3DAction")->isChecked());
    EXPECT_TRUE(find<QAction>("englishAction")->isChecked());
    EXPECT_FALSE(find<QAction>("danishAction")->isChecked());
    EXPECT_EQ(find<QAction>("newFileAction")->toolTip(), "Create new HRM file from scratch");
}

// The caption of a label, button or group box, whichever the control is.
static QString captionOf(const QWidget *control)
{
    if (const auto *group = qobject_cast<const QGroupBox *>(control))
        return group->title();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return QStringLiteral("<no caption>");
}

TEST_F(WindowTest, ControlsCarryTheirDesignedCaptionsAndHints)
{
    const struct
    {
        const char *name;
        const char *caption;
    } captions[] = {
        {"selectedFileLabel", "Selected file:"},
        {"heartZonesLabel", "Heartzones"},
        {"bandsLabel", "Cadencezones:"},
        {"dataPerPointLabel", "Data per point"},
        {"depth3DLabel", "3D width"},
        {"heartRateCheck", "HR"},
        {"speedCheck", "Speed"},
        {"cadenceCheck", "Cadence"},
        {"altitudeCheck", "Altitude"},
        {"powerCheck", "Power"},
        {"selectionGroup", "Selection"},
        {"cursorTimeLabel", "...."},
        {"cursorLeftAxisLabel", "...."},
        {"cursorRightAxisLabel", "..."},
        {"heartRateDismissGroup", "Pulse"},
        {"speedDismissGroup", "Speed"},
        {"cadenceDismissGroup", "Cadence"},
        {"heartRateDismissBelowLabel", "Dismiss values below"},
        {"heartRateDismissOverLabel", "Dismiss values over"},
        {"speedDismissBelowLabel", "Dismiss values below"},
        {"speedDismissOverLabel", "Dismiss values over"},
        {"cadenceDismissBelowLabel", "Dismiss values below"},
        {"cadenceDismissOverLabel", "Dismiss values over"},
        {"heartZonesGroup", "Pulsezones"},
        {"zone1LimitsLabel", "Zone 1:"},
        {"zone2LimitsLabel", "Zone 2:"},
        {"zone3LimitsLabel", "Zone 3:"},
        {"speedBandGroup", "Speedzones"},
        {"speedBandBelowLabel", "Zone 1:   <"},
        {"speedBandAboveLabel", "Zone 3:  >"},
        {"cadenceBandGroup", "Cadencezones"},
        {"cadenceBandBelowLabel", "Zone 1:   <"},
        {"cadenceBandAboveLabel", "Zone 3:   >"},
        {"extrasGroup", "Extras"},
        {"orthogonalCheck", "Orthogonal"},
        {"gradientCheck", "Gradient"},
        {"horizontalGridCheck", "Hor. gridline"},
        {"verticalGridCheck", "Vert. gridline"},
        {"heartRateSplitsLabel", "HR values"},
        {"heartRateSplitsTotalLabel", "Totaltime"},
        {"heartRateSplitsSplitLabel", "Splittime"},
        {"heartRateSplitsActualLabel", "Actual"},
        {"heartRateSplitsMinimumLabel", "min."},
        {"heartRateSplitsAverageLabel", "ave."},
        {"heartRateSplitsMaximumLabel", "max."},
        {"distanceSplitsLabel", "Distances and speed"},
        {"distanceSplitsTotalLabel", "Totaltime"},
        {"distanceSplitsSplitLabel", "Splittime"},
        {"distanceSplitsKmLabel", "km"},
        {"distanceSplitsKmTotalLabel", "km total"},
        {"distanceSplitsSplitSpeedLabel", "km/t (split)"},
        {"distanceSplitsTotalSpeedLabel", "km/t (total)"},
    };
    for (const auto &row : captions)
        EXPECT_EQ(captionOf(find(row.name)), row.caption) << row.name;

    const struct
    {
        const char *name;
        const char *hint;
    } hints[] = {
        {"saveEditedButton", "Save the edited file"},
        {"clockTimeButton", "Clock time/training time"},
        {"backgroundPictureButton", "Picture"},
        {"mainChartWidget", "Click the graphs to get values for the selected area"},
    };
    for (const auto &row : hints)
        EXPECT_EQ(find(row.name)->toolTip(), QString::fromUtf8(row.hint)) << row.name;

    auto *placement = find<QComboBox>("pictureModeCombo");
    EXPECT_EQ(placement->count(), 3);
    EXPECT_EQ(QStringList({placement->itemText(0), placement->itemText(1), placement->itemText(2)}),
              QStringList({"Center", "Stretch", "Copy"}));
    EXPECT_EQ(placement->currentIndex(), -1);
    EXPECT_FALSE(placement->isEditable());
}

TEST_F(WindowTest, ColourButtonsStartWithTheirDesignedCaptionsAndColours)
{
    const struct
    {
        const char *name;
        const char *caption;
        QColor color;
    } buttons[] = {
        {"heartRateColorButton", "Pulsecolor", QColor(0, 0, 255)},     {"speedColorButton", "Speed", QColor(0, 128, 0)},
        {"cadenceColorButton", "Cadence", QColor(128, 0, 0)},        {"zone1ColorButton", "Heartzone 1", QColor(0, 128, 0)},
        {"zone2ColorButton", "Heartzone 2", QColor(255, 255, 0)},  {"zone3ColorButton", "Heartzone 3", QColor(255, 0, 0)},
        {"cadenceBelowColorButton", "Cadence <", QColor(128, 0, 0)},      {"cadenceInColorButton", "Cadence in", QColor(0, 128, 128)},
        {"cadenceAboveColorButton", "Cadence >", QColor(128, 128, 0)},   {"speedBelowColorButton", "Speed   <", QColor(128, 0, 0)},
        {"speedInColorButton", "Speed in", QColor(0, 128, 128)},    {"speedAboveColorButton", "Speed   >", QColor(128, 128, 0)},
        {"gradientStartColorButton", "Gradient 1", QColor(0, 255, 255)},  {"gradientEndColorButton", "Gradient 2", QColor(0, 128, 128)},
        {"altitudeColorButton", "Altitude", QColor(128, 0, 128)},    {"powerColorButton", "Power", QColor(255, 128, 0)},
    };
    for (const auto &row : buttons) {
        auto *button = find<QAbstractButton>(row.name);
        EXPECT_EQ(button->text(), row.caption) << row.name;
        EXPECT_EQ(buttonColor(button), row.color) << row.name;
    }
}

TEST_F(WindowTest, SlidersStartWithTheirDesignedRangesTicksAndPositions)
{
    const struct
    {
        const char *name;
        int minimum, maximum, tickInterval, position;
    } sliders[] = {
        {"leftAxisMaximumSlider", 0, 250, 20, 0}, {"leftAxisMinimumSlider", 0, 320, 20, 320}, {"rightAxisMaximumSlider", 0, 150, 20, 0},
        {"rightAxisMinimumSlider", 0, 150, 20, 150}, {"timeRangeStartSlider", 0, 100, 5, 0},  {"timeRangeEndSlider", 0, 100, 5, 100},
        {"depth3DSlider", 1, 80, 8, 5},
    };
    for (const auto &row : sliders) {
        auto *slider = find<QSlider>(row.name);
        EXPECT_EQ(slider->minimum(), row.minimum) << row.name;
        EXPECT_EQ(slider->maximum(), row.maximum) << row.name;
        EXPECT_EQ(slider->tickInterval(), row.tickInterval) << row.name;
        EXPECT_EQ(slider->value(), row.position) << row.name;
    }
    // Position 0 of a vertical slider is at its top.
    for (const char *name : {"leftAxisMaximumSlider", "leftAxisMinimumSlider", "rightAxisMaximumSlider", "rightAxisMinimumSlider"})
        EXPECT_TRUE(find<QSlider>(name)->invertedAppearance()) << name;
}

TEST_F(WindowTest, ChartSeriesStartWithTheirDesignedTitlesAxesAndLook)
{
    using namespace MainSeries;
    const struct
    {
        const char *chart;
        int index;
        const char *title;
        VerticalAxis axis;
        bool inLegend, active;
        PointMarks marks;
        QColor color; // invalid: not fixed by the design
    } rows[] = {
        {"mainChartWidget", mainHeartRateSeries, "HR", VerticalAxis::Left, true, true, PointMarks::None, {}},
        {"mainChartWidget", mainSpeedSeries, "Speed", VerticalAxis::Right, true, false, PointMarks::None, {}},
        {"mainChartWidget", mainCadenceSeries, "Cadence", VerticalAxis::Right, true, false, PointMarks::None, {}},
        {"mainChartWidget", zone1UpperSeries, "", VerticalAxis::Left, false, false, PointMarks::None, {}},
        {"mainChartWidget", zone2UpperSeries, "", VerticalAxis::Left, false, false, PointMarks::None, {}},
        {"mainChartWidget", zone3UpperSeries, "", VerticalAxis::Left, false, false, PointMarks::None, {}},
        {"mainChartWidget", zone1LowerSeries, "", VerticalAxis::Left, false, false, PointMarks::None, {}},
        {"mainChartWidget", zone2LowerSeries, "", VerticalAxis::Left, false, false, PointMarks::None, {}},
        {"mainChartWidget", zone3LowerSeries, "", VerticalAxis::Left, false, false, PointMarks::None, {}},
        {"mainChartWidget", mainAltitudeSeries, "Altitude", VerticalAxis::Right, true, false, PointMarks::None, QColor(128, 0, 128)},
        {"mainChartWidget", mainPowerSeries, "Power", VerticalAxis::Right, true, false, PointMarks::None, QColor(255, 128, 0)},
        {"lapChart", lapSpeedSeries, "Speed", VerticalAxis::Left, true, true, PointMarks::Circle, QColor(Qt::black)},
        {"lapChart", averageSpeedSeries, "Average", VerticalAxis::Left, true, true, PointMarks::None, QColor(Qt::red)},
    };
    for (const auto &row : rows) {
        const Series &series = chart(row.chart)->series(row.index);
        const std::string name = std::string(row.chart) + " #" + std::to_string(row.index);
        EXPECT_EQ(series.title(), row.title) << name;
        EXPECT_EQ(series.verticalAxis(), row.axis) << name;
        EXPECT_EQ(series.isShownInLegend(), row.inLegend) << name;
        EXPECT_EQ(series.isActive(), row.active) << name;
        EXPECT_EQ(series.pointMarks(), row.marks) << name;
        if (row.color.isValid())
            EXPECT_EQ(series.color(), row.color) << name;
    }
    for (int index : {mainAltitudeSeries, mainPowerSeries})
        EXPECT_TRUE(chart("mainChartWidget")->series(index).hasOwnScale()) << index;
    EXPECT_EQ(chart("lapChart")->series(lapSpeedSeries).markSize(), 2);
    EXPECT_EQ(chart("lapChart")->chart().axis(AxisId::Bottom).title(), "Distance");
    EXPECT_EQ(chart("lapChart")->chart().axis(AxisId::Left).title(), "km/t");
}

// The home page link and the Homepage menu item are there only when the build names
// a home page (ZORVAN_HOMEPAGE_URL); a build without one offers no empty link.
TEST_F(WindowTest, AboutIsAFreshWindowEachTimeWithEmptyTitleAndTheHomePageLinkOfTheBuild)
{
    const bool hasHomepage = !QString::fromUtf8(ZORVAN_HOMEPAGE).isEmpty();
    EXPECT_EQ(find<QAction>("homepageAction")->isEnabled(), hasHomepage);
    QList<QPointer<QWidget>> seen;
    for (int round = 0; round < 2; ++round) {
        QTimer::singleShot(0, [&] {
            QWidget *about = QApplication::activeModalWidget();
            ASSERT_NE(about, nullptr);
            seen << about;
            EXPECT_EQ(about->height(), 150);
            EXPECT_TRUE(about->windowTitle().isEmpty());
            EXPECT_EQ(about->findChild<QLabel *>("homepageLabel")->isVisibleTo(about), hasHomepage);
            EXPECT_TRUE(about->findChild<QLabel *>("visitLabel")->geometry().bottom() < 150);
            about->close();
        });
        find<QAction>("aboutAction")->trigger();
    }
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[0].isNull()); // released when it was closed
    EXPECT_TRUE(seen[1].isNull());
}

TEST(Splash, EveryLineFitsItsPlaceInTheDesignFonts)
{
    substituteDesignFonts();
    SplashScreen splash;
    for (const char *name : {"versionLabel", "teamLabel"}) {
        const auto *label = splash.findChild<QLabel *>(QLatin1String(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << name;
        EXPECT_LE(label->fontMetrics().height(), label->height()) << name;
        EXPECT_LE(label->geometry().right(), splash.width()) << name;
    }
    if (!QFontDatabase::hasFamily(QStringLiteral("Comic Neue")))
        GTEST_SKIP() << "Comic Neue is not installed (scripts/install-deps.sh installs it)";
    EXPECT_EQ(QFontInfo(splash.findChild<QLabel *>("versionLabel")->font()).family(), "Comic Neue");
}

TEST(Splash, StartUpSplashHidesItsLinkAndGoesWhenTheWindowIsBuilt)
{
    ScriptedDialogs script;
    MemorySettingsStore store;
    setDialogs(&script);
    showStartupSplash();
    QPointer<SplashScreen> splash = splashScreen;
    ASSERT_FALSE(splash.isNull());
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(splash->findChild<QLabel *>("homepageLabel")->isVisibleTo(splash));
    EXPECT_EQ(splash->size(), QSize(293, 69));
    EXPECT_EQ(splash->frameGeometry().center(), QApplication::primaryScreen()->availableGeometry().center());
    {
        MainWindow window(&store);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(splash.isNull());
    }
    setDialogs(nullptr);
}

TEST_F(WindowTest, ExitSavesThePreferencesWhileClosingTheWindowDoesNot)
{
    const auto noPicture = [](const QString &) { return false; };
    window->show();
    find<QSpinBox>("heartRateDismissBelowSpin")->setValue(90);
    window->close();
    EXPECT_FALSE(LoadSettings(store, noPicture).keyOpened);

    window->show();
    find<QAction>("exitAction")->trigger();
    EXPECT_FALSE(window->isVisible());
    const RestoredSettings restored = LoadSettings(store, noPicture);
    EXPECT_TRUE(restored.keyOpened);
    EXPECT_EQ(restored.settings.heartRateLowerLimit, 90);

    // The next start shows the stored value.
    MainWindow next(&store);
    EXPECT_EQ(next.findChild<QSpinBox *>("heartRateDismissBelowSpin")->value(), 90);
}

namespace {

// Counts the paint events of a widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// The file named on the command line is read after the window has drawn its frame and
// panels, never into a window still blank; a window that is never exposed still gets it.
TEST_F(WindowTest, StartFileWaitsForTheFirstFrame)
{
    PaintCounter chartPaints;
    chart("mainChartWidget")->installEventFilter(&chartPaints);
    window->show();
    int paintsBeforeOpening = -1;
    zorvan::afterFirstFrame(*window, [&] { paintsBeforeOpening = chartPaints.paints; });
    EXPECT_EQ(paintsBeforeOpening, -1) << "ran before the event loop";
    QElapsedTimer waited;
    waited.start();
    while (paintsBeforeOpening < 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GT(paintsBeforeOpening, 0);
    EXPECT_LT(waited.elapsed(), 1000) << "waited for the fallback instead of the frame";

    QWidget hidden;
    bool ran = false;
    zorvan::afterFirstFrame(hidden, [&] { ran = true; }, 50);
    waited.restart();
    while (!ran && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(ran);
}
