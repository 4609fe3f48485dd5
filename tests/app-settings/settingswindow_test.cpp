// The settings binding on the real main window: the control names of its form
// and the click handlers of its check boxes.
#include "ui/language/language.h"
#include "settings/inisettingsstore.h"
#include "settings/memorysettingsstore.h"
#include "view/settingsform.h"
#include "app/mainwindow.h"
#include "chart/chartwidget.h"
#include "view/mainchart.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace zorvan;

TEST(SettingsOnTheMainWindow, RestoredValuesReachTheControlsAndComeBack)
{
    // The window restores from an empty store: no stored settings.
    MemorySettingsStore noSettings;
    MainWindow window(&noSettings);
    auto *mainChartView = window.findChild<ChartWidget *>("mainChartWidget");
    ASSERT_NE(mainChartView, nullptr);
    ASSERT_TRUE(mainChartView->series(MainSeries::mainHeartRateSeries).isActive());

    Settings saved;
    saved.heartRateCurveShown = false;
    saved.speedCurveShown = true;
    saved.heartRateUpperLimit = 190;
    saved.zone2Color = QColor(255, 0, 255);
    saved.cadenceBandLower = 60;
    saved.picturePlacement = 2;
    saved.speedBandUpper = 44;
    saved.dataPerPoint = 12;
    MemorySettingsStore store;
    ASSERT_EQ(SaveSettings(store, saved).status, SaveResult::Status::Saved);

    int placement = -2;
    int dataPerPoint = 0;
    SettingsFormHooks hooks;
    hooks.setPicturePlacement = [&](int mode) { placement = mode; };
    hooks.setDataPerPoint = [&](int n) { dataPerPoint = n; };
    LanguageDispatcher dispatcher;
    applySettings(window, LoadSettings(store, {}), hooks, dispatcher);

    EXPECT_FALSE(window.findChild<QCheckBox *>("heartRateCheck")->isChecked());
    EXPECT_FALSE(mainChartView->series(MainSeries::mainHeartRateSeries).isActive()) << "curveCheckClicked ran for the HR box";
    EXPECT_TRUE(mainChartView->series(MainSeries::mainSpeedSeries).isActive()) << "and for the speed box";
    EXPECT_EQ(window.findChild<QSpinBox *>("heartRateDismissOverSpin")->value(), 190);
    EXPECT_EQ(window.findChild<QSpinBox *>("cadenceBandLowerSpin")->value(), 60);
    EXPECT_EQ(window.findChild<QSpinBox *>("speedBandUpperSpin")->value(), 44);
    EXPECT_EQ(window.findChild<QSpinBox *>("dataPerPointSpin")->value(), 12);
    EXPECT_EQ(window.findChild<QPushButton *>("zone2ColorButton")->palette().color(QPalette::ButtonText),
              QColor(255, 0, 255));
    EXPECT_EQ(window.findChild<QComboBox *>("pictureModeCombo")->currentIndex(), 2);
    EXPECT_EQ(placement, 2);
    EXPECT_EQ(dataPerPoint, 12);

    SettingsFormState state;
    state.cadenceBandLower = saved.cadenceBandLower;
    state.cadenceBandUpper = saved.cadenceBandUpper;
    state.speedBandLower = saved.speedBandLower;
    state.speedBandUpper = saved.speedBandUpper;
    EXPECT_EQ(settingsFromForm(window, state, hooks), saved);
}

// The high-contrast look is off at the first start, acts at once when ticked,
// and comes back from the preferences file that Exit writes.
TEST(SettingsOnTheMainWindow, HighContrastChartComesBackFromTheIniFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("HRM.ini"));
    {
        IniSettingsStore store(path);
        MainWindow window(&store);
        auto *box = window.findChild<QCheckBox *>("highContrastCheck");
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isChecked()) << "the designed look by default";
        EXPECT_FALSE(window.mainChartWidget().chart().isHighContrast());
        box->click();
        EXPECT_TRUE(window.mainChartWidget().chart().isHighContrast()) << "at once, without a rebuild";
        ASSERT_TRUE(window.SaveSettings());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("HighContrastChart=1"));
    file.close();

    IniSettingsStore store(path);
    MainWindow window(&store);
    EXPECT_TRUE(window.findChild<QCheckBox *>("highContrastCheck")->isChecked());
    EXPECT_TRUE(window.mainChartWidget().chart().isHighContrast());
    window.updateGraphs();
    EXPECT_TRUE(window.mainChartWidget().chart().isHighContrast()) << "a rebuild keeps it";
}
