#include "windowfixture.h"

#include "app/settings/settings.h"
#include "app/splash.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace zorvan;

TEST_F(WindowTest, StartsWithDesignDefaultsAndEmptyInfoPanel)
{
    EXPECT_EQ(window->windowTitle(), "Zorvan 1.0");
    EXPECT_EQ(window->minimumSize(), QSize(800, 600));
    auto *pages = find<QTabWidget>("PageControl1");
    EXPECT_EQ(pages->currentWidget(), find("TabSheet1"));
    EXPECT_EQ(QStringList({pages->tabText(0), pages->tabText(1), pages->tabText(2), pages->tabText(3)}),
              QStringList({"Graphics", "Edit file", "Settings", "Splittimes"}));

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
    EXPECT_EQ(fileMenu, QStringList({"New", "Open", "Preview report", "Preview graphics", "Print graph only",
                                     "-", "Exit"}));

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
        bool hasImage;
    } actions[] = {
        {"Open", "File", "Open", true},
        {"Exit", "File", "Exit", true},
        {"Report", "File", "Preview report", true},
        {"Dansk1", "Language", "Dansk", false},
        {"English1", "Language", "English", false},
        {"New", "File", "New", true},
        {"Update", "Graph", "Update", true},
        {"Undo", "Graph", "Undo zoom", true},
        {"Zoomin", "Graph", "Zoom in", true},
        {"Zoomout", "Graph", "Zoom out", true},
        {"Bitmap", "Graph", "Save Bitmap", true},
        {"View3D", "Graph", "View3D", true},
        {"PrintGraph", "Graph", "Print graph only", true},
        {"PrintHR", "File", "Preview graphics", true},
    };
    for (const auto &a : actions) {
        auto *action = find<QAction>(a.name);
        EXPECT_EQ(action->property("category").toString(), a.category) << a.name;
        EXPECT_EQ(action->text(), a.caption) << a.name;
        EXPECT_EQ(!action->icon().isNull(), a.hasImage) << a.name;
        EXPECT_TRUE(action->shortcut().isEmpty()) << a.name;
    }
    EXPECT_TRUE(find<QAction>("View3D")->isChecked());
    EXPECT_TRUE(find<QAction>("English1")->isChecked());
    EXPECT_FALSE(find<QAction>("Dansk1")->isChecked());
    EXPECT_EQ(find<QAction>("New")->toolTip(), "Create new HRM file from scratch");
}

TEST_F(WindowTest, AboutIsAFreshWindowEachTimeWithLinkAndEmptyTitle)
{
    QList<QPointer<QWidget>> seen;
    for (int round = 0; round < 2; ++round) {
        QTimer::singleShot(0, [&] {
            QWidget *about = QApplication::activeModalWidget();
            ASSERT_NE(about, nullptr);
            seen << about;
            EXPECT_EQ(about->height(), 150);
            EXPECT_TRUE(about->windowTitle().isEmpty());
            EXPECT_TRUE(about->findChild<QLabel *>("WebLabel1")->isVisibleTo(about));
            EXPECT_TRUE(about->findChild<QLabel *>("siLabel3")->geometry().bottom() < 150);
            about->close();
        });
        find<QAction>("About1")->trigger();
    }
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[0].isNull()); // released when it was closed
    EXPECT_TRUE(seen[1].isNull());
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
