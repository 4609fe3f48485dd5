// Switching the language on the real main window.
#include "ui/language/language.h"
#include "settings/memorysettingsstore.h"
#include "app/mainwindow.h"
#include "app/newfile/newfiledialog.h"
#include "chart/chartwidget.h"
#include "view/mainchart.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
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
    EXPECT_EQ(Language::text(u"IDS_10"), QStringLiteral("Vekta filer|*.hrm|Alle filer|*.*"));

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
    EXPECT_EQ(Language::text(u"IDS_10"), QStringLiteral("Vekta files|*.hrm|All files|*.*"));
}

TEST(LanguageOnTheMainWindow, NewFileDialogFollowsTheSwitch)
{
    MemorySettingsStore noSettings;
    ASSERT_EQ(Language::language(), English);
    MainWindow window(&noSettings);
    auto *newFile = window.findChild<NewFileDialog *>();
    ASSERT_NE(newFile, nullptr);
    // Designed in Danish, and left so until the first switch.
    EXPECT_EQ(newFile->windowTitle(), QStringLiteral("Opret ny pulsfil"));

    window.findChild<QAction *>("danishAction")->trigger();
    EXPECT_EQ(newFile->windowTitle(), QStringLiteral("Opret ny pulsfil"));
    window.findChild<QAction *>("englishAction")->trigger();
    EXPECT_EQ(newFile->windowTitle(), QStringLiteral("Create new HRM-file"));
}

namespace {

// What a Captions row sets on `object`: a tab's text, a "text" or a "title".
QString captionOf(const QObject &object)
{
    if (const auto *page = qobject_cast<const QWidget *>(&object); page && page->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget())) {
            if (const int index = tabs->indexOf(const_cast<QWidget *>(page)); index >= 0)
                return tabs->tabText(index);
        }
    }
    for (const char *name : {"text", "title"}) {
        const QVariant value = object.property(name);
        if (value.isValid())
            return value.toString();
    }
    return {};
}

// A cell of dots only is a placeholder for a value the window computes.
bool isPlaceholder(const QString &text)
{
    return text.count(u'.') == text.size();
}

// Every designed caption and hint of the window that has an English cell. The
// info panel's header labels, the band title and the zone check boxes are left
// out: the program writes them from the string table and the zone limits.
void expectEnglishTexts(const MainWindow &window)
{
    const QStringList writtenAtStart = {"dateLabel",    "startTimeLabel",    "totalTimeLabel",    "intervalLabel", "pointCountLabel",
                                        "bandsLabel",   "zone1Check", "zone2Check", "zone3Check"};
    const LanguageTable &table = LanguageTable::of(LanguageWindow::MainWindow);
    const QList<LanguageRow> &captions = table.rows(LanguageKind::Captions);
    for (qsizetype i = 1; i < captions.size(); ++i) {
        const LanguageRow &row = captions[i];
        const QObject *object = window.findChild<QObject *>(row.key);
        if (!object || row.english.isEmpty() || isPlaceholder(row.english) || writtenAtStart.contains(row.key))
            continue;
        EXPECT_EQ(captionOf(*object).toStdString(), row.english.toStdString()) << row.key.toStdString();
    }
    for (const LanguageRow &row : table.rows(LanguageKind::Hints)) {
        const auto *widget = window.findChild<QWidget *>(row.key);
        if (widget && !row.english.isEmpty()) {
            EXPECT_EQ(widget->toolTip().toStdString(), row.english.toStdString()) << row.key.toStdString();
        }
    }
}

} // namespace

TEST(LanguageOnTheMainWindow, EveryDesignedTextIsEnglishAtStartAndAfterARoundTrip)
{
    MemorySettingsStore noSettings;
    ASSERT_EQ(Language::language(), English);
    MainWindow window(&noSettings);
    {
        SCOPED_TRACE("fresh start");
        expectEnglishTexts(window);
    }
    window.findChild<QAction *>("danishAction")->trigger();
    window.findChild<QAction *>("englishAction")->trigger();
    {
        SCOPED_TRACE("after Danish and back");
        expectEnglishTexts(window);
    }
}
