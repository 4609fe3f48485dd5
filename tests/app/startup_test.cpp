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
    auto *pages = find<QTabWidget>("PageControl1");
    EXPECT_EQ(pages->currentWidget(), find("TabSheet1"));
    EXPECT_EQ(QStringList({pages->tabText(0), pages->tabText(1), pages->tabText(2), pages->tabText(3)}),
              QStringList({"Graphics", "Edit file", "Settings", "Splittimes"}));
    // The HRV tab waits, hidden, for an R-R recording.
    ASSERT_EQ(pages->count(), 5);
    EXPECT_EQ(pages->widget(4), find("TabSheet5"));
    EXPECT_FALSE(pages->isTabVisible(4));
    for (int tab = 0; tab < 4; ++tab)
        EXPECT_EQ(pages->tabBar()->tabRect(tab).width(), 80) << tab;

    EXPECT_EQ(text("Label3"), "Date:");
    EXPECT_EQ(text("Label4"), "Starttime: ");
    EXPECT_EQ(text("Label5"), "Total time");
    EXPECT_EQ(text("Label12"), "Interval: ");
    EXPECT_EQ(text("Label13"), "Points: 0"); // the start-up rebuild over the empty editor
    EXPECT_EQ(text("StaticText1"), "");
    EXPECT_EQ(text("StaticText2"), "Note: ");
    EXPECT_EQ(text("Label30"), "Time: 00:00:00");
    EXPECT_TRUE(find<QPlainTextEdit>("Memo1")->toPlainText().isEmpty());
    EXPECT_FALSE(window->ChartPressed());
    EXPECT_TRUE(window->CurrentFile().isEmpty());

    const struct
    {
        const char *name;
        int value;
    } spins[] = {{"SpinEdit18", 1}, {"SpinEdit1", 80},  {"SpinEdit2", 220},  {"SpinEdit3", 5},
                 {"SpinEdit4", 80}, {"SpinEdit5", 20},  {"SpinEdit6", 150},  {"SpinEdit7", 0},
                 {"SpinEdit12", 0}, {"SpinEdit14", 80}, {"SpinEdit15", 100}, {"SpinEdit16", 30},
                 {"SpinEdit17", 35}};
    for (const auto &spin : spins)
        EXPECT_EQ(find<QSpinBox>(spin.name)->value(), spin.value) << spin.name;
    EXPECT_EQ(find<QSpinBox>("SpinEdit18")->maximum(), 1000);
    EXPECT_EQ(find<QSpinBox>("SpinEdit8")->maximum(), 250);
    EXPECT_EQ(find<QSlider>("TrackBar7")->value(), 5);
    EXPECT_EQ(window->DataPerPoint(), 1);

    for (const char *name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox5", "CheckBox6", "CheckBox8"})
        EXPECT_FALSE(find<QCheckBox>(name)->isChecked()) << name;
    for (const char *name : {"CheckBox4", "CheckBox7", "CheckBox11", "CheckBox12"})
        EXPECT_TRUE(find<QCheckBox>(name)->isChecked()) << name;
    EXPECT_EQ(find<QCheckBox>("CheckBox1")->text(), "Zone 1: 0-0");

    ChartWidget *main = chart("Chart1");
    EXPECT_EQ(main->axisMinimum(AxisId::Left), -70);
    EXPECT_EQ(main->axisMaximum(AxisId::Left), 250);
    EXPECT_EQ(main->axisMinimum(AxisId::Right), 0);
    EXPECT_EQ(main->axisMaximum(AxisId::Right), 150);
    EXPECT_TRUE(main->isAxisAutomatic(AxisId::Bottom));
    EXPECT_TRUE(main->isView3D());
    EXPECT_EQ(main->toolTip(), "Click the graphs to get values for the selected area");
    EXPECT_TRUE(find<QToolButton>("SpeedButton6")->isEnabled());
    EXPECT_TRUE(find<QToolButton>("SpeedButton9")->isEnabled());
}

TEST_F(WindowTest, MenuToolBarAndActionsAreLaidOutAsDesigned)
{
    QStringList fileMenu;
    for (QAction *item : find<QMenu>("File1")->actions())
        fileMenu << (item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(fileMenu, QStringList({"&New", "&Open", "Open &Recent", "Open &folder…", "&Save", "Save &As...", "-",
                                     "Preview r&eport", "Preview &graphics", "&Print graph only", "-", "E&xit"}));

    QStringList buttons;
    for (QToolButton *button :
         find<QToolBar>("ToolBar1")->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        if (!button->objectName().startsWith("qt_"))
            buttons << button->objectName();
    EXPECT_EQ(buttons, QStringList({"ToolButton1", "ToolButton4", "ToolButton2", "ToolButton3",
                                    "ToolButton11", "ToolButton9", "ToolButton10", "SpeedButton9",
                                    "ToolButton5", "ToolButton6", "ToolButton7", "ToolButton8"}));
    EXPECT_EQ(find<QToolButton>("ToolButton2")->defaultAction(), find<QAction>("Open"));

    const struct
    {
        const char *name;
        const char *category;
        const char *caption;
        const char *hint; // nullptr: the action has no hint of its own
        int image;        // index in the shared image list, -1 for none
    } actions[] = {
        {"Open", "File", "&Open", "Open HRM file", 12},
        {"Exit", "File", "E&xit", "Exit program", 0},
        {"Report", "File", "Preview r&eport", "Print report", 15},
        {"Dansk1", "Language", "&Dansk", nullptr, -1},
        {"English1", "Language", "&English", nullptr, -1},
        {"New", "File", "&New", "Create new HRM file from scratch", 13},
        {"Update", "Graph", "Update", "Update graphics", 2},
        {"Undo", "Graph", "Undo zoom", "Undo zoom", 3},
        {"Zoomin", "Graph", "Zoom in", "Zoom in", 4},
        {"Zoomout", "Graph", "Zoom out", "Zoom out", 5},
        {"Bitmap", "Graph", "Save Bitmap", "Save graphics as bitmap", 6},
        {"View3D", "Graph", "View3D", "Chart view 3D on/off", 14},
        {"PrintGraph", "Graph", "&Print graph only", "Print graphics", 1},
        {"PrintHR", "File", "Preview &graphics", nullptr, 15},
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
    EXPECT_TRUE(find<QAction>("View3D")->isChecked());
    EXPECT_TRUE(find<QAction>("English1")->isChecked());
    EXPECT_FALSE(find<QAction>("Dansk1")->isChecked());
    EXPECT_EQ(find<QAction>("New")->toolTip(), "Create new HRM file from scratch");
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
        {"Label2", "Selected file:"},
        {"Label16", "Heartzones"},
        {"Label17", "Cadencezones:"},
        {"Label6", "Data per point"},
        {"Label1", "3D width"},
        {"CheckBox4", "HR"},
        {"CheckBox5", "Speed"},
        {"CheckBox6", "Cadence"},
        {"CheckBox13", "Altitude"},
        {"CheckBox14", "Power"},
        {"GroupBox8", "Selection"},
        {"Label46", "...."},
        {"Label52", "...."},
        {"Label60", "..."},
        {"GroupBox1", "Pulse"},
        {"GroupBox2", "Speed"},
        {"GroupBox3", "Cadence"},
        {"Label15", "Dismiss values below"},
        {"Label22", "Dismiss values over"},
        {"Label23", "Dismiss values below"},
        {"Label24", "Dismiss values over"},
        {"Label25", "Dismiss values below"},
        {"Label26", "Dismiss values over"},
        {"GroupBox6", "Pulsezones"},
        {"Label48", "Zone 1:"},
        {"Label49", "Zone 2:"},
        {"Label50", "Zone 3:"},
        {"GroupBox4", "Speedzones"},
        {"Label59", "Zone 1:   <"},
        {"Label62", "Zone 3:  >"},
        {"GroupBox7", "Cadencezones"},
        {"Label61", "Zone 1:   <"},
        {"Label63", "Zone 3:   >"},
        {"GroupBox5", "Extras"},
        {"CheckBox11", "Orthogonal"},
        {"CheckBox12", "Gradient"},
        {"CheckBox7", "Hor. gridline"},
        {"CheckBox8", "Vert. gridline"},
        {"Label32", "HR values"},
        {"Label35", "Totaltime"},
        {"Label36", "Splittime"},
        {"Label34", "Actual"},
        {"Label41", "min."},
        {"Label42", "ave."},
        {"Label43", "max."},
        {"Label33", "Distances and speed"},
        {"Label37", "Totaltime"},
        {"Label38", "Splittime"},
        {"Label39", "km"},
        {"Label40", "km total"},
        {"Label44", "km/t (split)"},
        {"Label45", "km/t (total)"},
    };
    for (const auto &row : captions)
        EXPECT_EQ(captionOf(find(row.name)), row.caption) << row.name;

    const struct
    {
        const char *name;
        const char *hint;
    } hints[] = {
        {"SpeedButton6", "Save the edited file"},
        {"SpeedButton9", "Klokkeslæt/træningstid"},
        {"SpeedButton11", "Billede"},
        {"Chart1", "Click the graphs to get values for the selected area"},
    };
    for (const auto &row : hints)
        EXPECT_EQ(find(row.name)->toolTip(), QString::fromUtf8(row.hint)) << row.name;

    auto *placement = find<QComboBox>("ComboBox4");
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
        {"BitBtn5", "Pulsecolor", QColor(0, 0, 255)},     {"BitBtn2", "Speed", QColor(0, 128, 0)},
        {"BitBtn3", "Cadence", QColor(128, 0, 0)},        {"BitBtn4", "Heartzone 1", QColor(0, 128, 0)},
        {"BitBtn6", "Heartzone 2", QColor(255, 255, 0)},  {"BitBtn7", "Heartzone 3", QColor(255, 0, 0)},
        {"BitBtn8", "Cadence <", QColor(128, 0, 0)},      {"BitBtn9", "Cadence in", QColor(0, 128, 128)},
        {"BitBtn10", "Cadence >", QColor(128, 128, 0)},   {"BitBtn13", "Speed   <", QColor(128, 0, 0)},
        {"BitBtn14", "Speed in", QColor(0, 128, 128)},    {"BitBtn15", "Speed   >", QColor(128, 128, 0)},
        {"BitBtn11", "Gradient 1", QColor(0, 255, 255)},  {"BitBtn12", "Gradient 2", QColor(0, 128, 128)},
        {"BitBtn16", "Altitude", QColor(128, 0, 128)},    {"BitBtn17", "Power", QColor(255, 128, 0)},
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
        {"TrackBar1", 0, 250, 20, 0}, {"TrackBar2", 0, 320, 20, 320}, {"TrackBar3", 0, 150, 20, 0},
        {"TrackBar4", 0, 150, 20, 150}, {"TrackBar5", 0, 100, 5, 0},  {"TrackBar6", 0, 100, 5, 100},
        {"TrackBar7", 1, 80, 8, 5},
    };
    for (const auto &row : sliders) {
        auto *slider = find<QSlider>(row.name);
        EXPECT_EQ(slider->minimum(), row.minimum) << row.name;
        EXPECT_EQ(slider->maximum(), row.maximum) << row.name;
        EXPECT_EQ(slider->tickInterval(), row.tickInterval) << row.name;
        EXPECT_EQ(slider->value(), row.position) << row.name;
    }
    // Position 0 of a vertical slider is at its top.
    for (const char *name : {"TrackBar1", "TrackBar2", "TrackBar3", "TrackBar4"})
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
        {"Chart1", Series1, "HR", VerticalAxis::Left, true, true, PointMarks::None, {}},
        {"Chart1", Series9, "Speed", VerticalAxis::Right, true, false, PointMarks::None, {}},
        {"Chart1", Series10, "Cadence", VerticalAxis::Right, true, false, PointMarks::None, {}},
        {"Chart1", Series2, "", VerticalAxis::Left, false, false, PointMarks::None, {}},
        {"Chart1", Series3, "", VerticalAxis::Left, false, false, PointMarks::None, {}},
        {"Chart1", Series4, "", VerticalAxis::Left, false, false, PointMarks::None, {}},
        {"Chart1", Series6, "", VerticalAxis::Left, false, false, PointMarks::None, {}},
        {"Chart1", Series7, "", VerticalAxis::Left, false, false, PointMarks::None, {}},
        {"Chart1", Series8, "", VerticalAxis::Left, false, false, PointMarks::None, {}},
        {"Chart1", Series14, "Altitude", VerticalAxis::Right, true, false, PointMarks::None, QColor(128, 0, 128)},
        {"Chart1", Series15, "Power", VerticalAxis::Right, true, false, PointMarks::None, QColor(255, 128, 0)},
        {"Chart3", Series11, "Speed", VerticalAxis::Left, true, true, PointMarks::Circle, QColor(Qt::black)},
        {"Chart3", Series12, "Average", VerticalAxis::Left, true, true, PointMarks::None, QColor(Qt::red)},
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
    for (int index : {Series14, Series15})
        EXPECT_TRUE(chart("Chart1")->series(index).hasOwnScale()) << index;
    EXPECT_EQ(chart("Chart3")->series(Series11).markSize(), 2);
    EXPECT_EQ(chart("Chart3")->chart().axis(AxisId::Bottom).title(), "Distance");
    EXPECT_EQ(chart("Chart3")->chart().axis(AxisId::Left).title(), "km/t");
}

// The home page link and the Homepage menu item are there only when the build names
// a home page (ZORVAN_HOMEPAGE_URL); a build without one offers no empty link.
TEST_F(WindowTest, AboutIsAFreshWindowEachTimeWithEmptyTitleAndTheHomePageLinkOfTheBuild)
{
    const bool hasHomepage = !QString::fromUtf8(ZORVAN_HOMEPAGE).isEmpty();
    EXPECT_EQ(find<QAction>("Homepage1")->isEnabled(), hasHomepage);
    QList<QPointer<QWidget>> seen;
    for (int round = 0; round < 2; ++round) {
        QTimer::singleShot(0, [&] {
            QWidget *about = QApplication::activeModalWidget();
            ASSERT_NE(about, nullptr);
            seen << about;
            EXPECT_EQ(about->height(), 150);
            EXPECT_TRUE(about->windowTitle().isEmpty());
            EXPECT_EQ(about->findChild<QLabel *>("WebLabel1")->isVisibleTo(about), hasHomepage);
            EXPECT_TRUE(about->findChild<QLabel *>("siLabel3")->geometry().bottom() < 150);
            about->close();
        });
        find<QAction>("About1")->trigger();
    }
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[0].isNull()); // released when it was closed
    EXPECT_TRUE(seen[1].isNull());
}

TEST(Splash, EveryLineFitsItsPlaceInTheDesignFonts)
{
    substituteDesignFonts();
    TSplashscreen splash;
    for (const char *name : {"siLabel1", "siLabel2"}) {
        const auto *label = splash.findChild<QLabel *>(QLatin1String(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << name;
        EXPECT_LE(label->fontMetrics().height(), label->height()) << name;
        EXPECT_LE(label->geometry().right(), splash.width()) << name;
    }
    if (!QFontDatabase::hasFamily(QStringLiteral("Comic Neue")))
        GTEST_SKIP() << "Comic Neue is not installed (scripts/install-deps.sh installs it)";
    EXPECT_EQ(QFontInfo(splash.findChild<QLabel *>("siLabel1")->font()).family(), "Comic Neue");
}

TEST(Splash, StartUpSplashHidesItsLinkAndGoesWhenTheWindowIsBuilt)
{
    ScriptedDialogs script;
    MemorySettingsStore store;
    setDialogs(&script);
    showStartupSplash();
    QPointer<TSplashscreen> splash = Splashscreen;
    ASSERT_FALSE(splash.isNull());
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(splash->findChild<QLabel *>("WebLabel1")->isVisibleTo(splash));
    EXPECT_EQ(splash->size(), QSize(293, 69));
    EXPECT_EQ(splash->frameGeometry().center(), QApplication::primaryScreen()->availableGeometry().center());
    {
        TVektaForm window(&store);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(splash.isNull());
    }
    setDialogs(nullptr);
}

TEST_F(WindowTest, ExitSavesThePreferencesWhileClosingTheWindowDoesNot)
{
    const auto noPicture = [](const QString &) { return false; };
    window->show();
    find<QSpinBox>("SpinEdit1")->setValue(90);
    window->close();
    EXPECT_FALSE(LoadSettings(store, noPicture).keyOpened);

    window->show();
    find<QAction>("Exit")->trigger();
    EXPECT_FALSE(window->isVisible());
    const RestoredSettings restored = LoadSettings(store, noPicture);
    EXPECT_TRUE(restored.keyOpened);
    EXPECT_EQ(restored.settings.VektaPulsLow, 90);

    // The next start shows the stored value.
    TVektaForm next(&store);
    EXPECT_EQ(next.findChild<QSpinBox *>("SpinEdit1")->value(), 90);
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
    chart("Chart1")->installEventFilter(&chartPaints);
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
