// Switching the language on the real main window.
#include "ui/language/language.h"
#include "settings/memorysettingsstore.h"
#include "settings/settings.h"
#include "app/mainwindow.h"
#include "app/newfile/newfiledialog.h"
#include "chart/chartwidget.h"
#include "view/mainchart.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLocale>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>

using namespace zorvan;

namespace {

QStringList tabTexts(const QTabWidget &tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs.count(); ++i)
        texts << tabs.tabText(i);
    return texts;
}

QStringList items(const QComboBox &combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

} // namespace

TEST(LanguageOnTheMainWindow, DanishAndBack)
{
    // The window restores from an empty store: no stored settings.
    MemorySettingsStore noSettings;
    ASSERT_EQ(Language::language(), English);
    MainWindow window(&noSettings);
    auto *danishItem = window.findChild<QAction *>("danishAction");
    auto *englishItem = window.findChild<QAction *>("englishAction");
    auto *tabs = window.findChild<QTabWidget *>("pageTabs");
    auto *heartZonesCaption = window.findChild<QLabel *>("heartZonesLabel");
    auto *pictureModeBox = window.findChild<QComboBox *>("pictureModeCombo");
    auto *mainChartView = window.findChild<ChartWidget *>("mainChartWidget");
    for (const QObject *o : std::initializer_list<const QObject *>{danishItem, englishItem, tabs, heartZonesCaption, pictureModeBox, mainChartView})
        ASSERT_NE(o, nullptr);
    EXPECT_TRUE(englishItem->isChecked());
    EXPECT_FALSE(danishItem->isChecked());

    danishItem->trigger();
    EXPECT_EQ(Language::language(), Danish);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zorvan")) << "the title names the program, not the table's caption";
    EXPECT_EQ(tabTexts(*tabs), QStringList({"Grafik", "Rediger fil", "Indstillinger", "Splittider", "HRV"}));
    EXPECT_EQ(heartZonesCaption->text(), QStringLiteral("Pulszoner:"));
    EXPECT_TRUE(danishItem->isChecked());
    EXPECT_FALSE(englishItem->isChecked());
    EXPECT_EQ(items(*pictureModeBox), QStringList({"Centreret", "Strukket", "Kopieret"}));
    EXPECT_EQ(mainChartView->series(MainSeries::mainHeartRateSeries).title(), QStringLiteral("Puls"));
    EXPECT_EQ(mainChartView->series(MainSeries::mainAltitudeSeries).title(), QStringLiteral("Højde"));
    EXPECT_EQ(mainChartView->series(MainSeries::mainPowerSeries).title(), QStringLiteral("Kraft"));
    for (const auto &[name, caption] : {std::pair{"altitudeCheck", "Højde"}, std::pair{"powerColorButton", "Kraft"},
                                        std::pair{"powerAxisAutoCheck", "Automatisk"}})
        EXPECT_EQ(window.findChild<QAbstractButton *>(name)->text(), QString::fromUtf8(caption)) << name;
    EXPECT_EQ(window.findChild<QGroupBox *>("altitudeAxisGroup")->title(), QStringLiteral("Højdeakse"));

    // German from the menu, which lists every catalogue in its own name.
    auto *deutsch = window.findChild<QAction *>("Language_de");
    ASSERT_NE(deutsch, nullptr);
    QStringList menu;
    for (const QAction *item : window.findChild<QMenu *>("languageMenu")->actions())
        menu << item->text();
    EXPECT_EQ(menu, QStringList({"&Dansk", "De&utsch", "&English"}));
    deutsch->trigger();
    EXPECT_EQ(Language::language(), German);
    EXPECT_TRUE(deutsch->isChecked());
    EXPECT_FALSE(danishItem->isChecked());
    EXPECT_EQ(tabTexts(*tabs), QStringList({"Grafik", "Bearbeiten", "Optionen", "Runden", "HRV"}));
    EXPECT_EQ(mainChartView->series(MainSeries::mainHeartRateSeries).title(), QStringLiteral("Herzfrequenz"));
    EXPECT_EQ(items(*pictureModeBox), QStringList({"Zentriert", "Gestreckt", "Gekachelt"}));

    englishItem->trigger();
    EXPECT_EQ(Language::language(), English);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zorvan"));
    EXPECT_EQ(tabTexts(*tabs), QStringList({"Graphics", "Edit file", "Settings", "Splittimes", "HRV"}));
    EXPECT_EQ(heartZonesCaption->text(), QStringLiteral("Heartzones"));
    EXPECT_TRUE(englishItem->isChecked());
    EXPECT_FALSE(danishItem->isChecked());
    EXPECT_EQ(items(*pictureModeBox), QStringList({"Center", "Stretch", "Copy"}));
    EXPECT_EQ(mainChartView->series(MainSeries::mainHeartRateSeries).title(), QStringLiteral("HR"));
    EXPECT_EQ(mainChartView->series(MainSeries::mainAltitudeSeries).title(), QStringLiteral("Altitude"));
}

TEST(LanguageOnTheMainWindow, NewFileDialogFollowsTheSwitch)
{
    MemorySettingsStore noSettings;
    ASSERT_EQ(Language::language(), English);
    MainWindow window(&noSettings);
    auto *newFile = window.findChild<NewFileDialog *>();
    ASSERT_NE(newFile, nullptr);
    auto *heartRatesField = newFile->findChild<QPlainTextEdit *>("heartRatesMemo");
    auto *sampleIntervalBox = newFile->findChild<QComboBox *>("sampleIntervalCombo");
    auto *heartRatesLabel = newFile->findChild<QLabel *>("heartRatesLabel");
    ASSERT_TRUE(heartRatesField && sampleIntervalBox && heartRatesLabel);
    EXPECT_EQ(newFile->windowTitle(), QStringLiteral("Create new HRM-file"));
    EXPECT_EQ(heartRatesLabel->text(), QStringLiteral("HR values"));
    // What the user typed stays through every switch; the captions change.
    heartRatesField->setPlainText(QStringLiteral("140\n141"));
    sampleIntervalBox->setCurrentIndex(2);

    window.findChild<QAction *>("danishAction")->trigger();
    EXPECT_EQ(newFile->windowTitle(), QStringLiteral("Opret ny pulsfil"));
    EXPECT_EQ(heartRatesLabel->text(), QStringLiteral("Pulsværdier"));
    EXPECT_EQ(sampleIntervalBox->itemText(1), QStringLiteral("5 sek"));
    window.findChild<QAction *>("Language_de")->trigger();
    EXPECT_EQ(newFile->windowTitle(), QStringLiteral("Neue HRM-Datei anlegen"));
    EXPECT_EQ(heartRatesLabel->text(), QStringLiteral("HF-Werte"));
    // The date field shows the language's own short date.
    EXPECT_EQ(newFile->findChild<QDateEdit *>("workoutDatePicker")->displayFormat(),
              QLocale(QLocale::German).dateFormat(QLocale::ShortFormat));
    window.findChild<QAction *>("englishAction")->trigger();
    EXPECT_EQ(newFile->windowTitle(), QStringLiteral("Create new HRM-file"));
    EXPECT_EQ(heartRatesField->toPlainText(), QStringLiteral("140\n141"));
    EXPECT_EQ(sampleIntervalBox->currentIndex(), 2);
}


// A stored German comes back German; a number whose catalogue is gone falls back to English.
TEST(LanguageOnTheMainWindow, StoredLanguageAtStart)
{
    const struct
    {
        int stored, shown;
        const char *tab;
    } rows[] = {{German, German, "Bearbeiten"},
                {Danish, Danish, "Rediger fil"},
                {languageNumber(QStringLiteral("fr")), English, "Edit file"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.stored);
        Settings settings;
        settings.language = row.stored;
        MemorySettingsStore store;
        ASSERT_EQ(SaveSettings(store, settings).status, SaveResult::Status::Saved);
        MainWindow window(&store);
        EXPECT_EQ(Language::language(), row.shown);
        EXPECT_EQ(window.findChild<QTabWidget *>("pageTabs")->tabText(1), QString::fromUtf8(row.tab));
        Language::dispatcher().setLanguage(English);
    }
}
