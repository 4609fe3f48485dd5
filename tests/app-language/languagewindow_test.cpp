// Switching the language on the real main window.
#include "app/language/language.h"
#include "app/settings/memorysettingsstore.h"
#include "app/vektaunit.h"
#include "hrm/newfile/newfileUnit.h"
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
    TVektaForm window(&noSettings);
    auto *dansk1 = window.findChild<QAction *>("Dansk1");
    auto *english1 = window.findChild<QAction *>("English1");
    auto *tabs = window.findChild<QTabWidget *>("PageControl1");
    auto *label16 = window.findChild<QLabel *>("Label16");
    auto *comboBox4 = window.findChild<QComboBox *>("ComboBox4");
    auto *chart1 = window.findChild<ChartWidget *>("Chart1");
    for (const QObject *o : std::initializer_list<const QObject *>{dansk1, english1, tabs, label16, comboBox4, chart1})
        ASSERT_NE(o, nullptr);
    EXPECT_TRUE(english1->isChecked());
    EXPECT_FALSE(dansk1->isChecked());

    dansk1->trigger();
    EXPECT_EQ(Language::language(), Danish);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vis pulsfil"));
    EXPECT_EQ(tabTexts(*tabs), QStringList({"Grafik", "Rediger fil", "Indstillinger", "Splittider"}));
    EXPECT_EQ(label16->text(), QStringLiteral("Pulszoner:"));
    EXPECT_TRUE(dansk1->isChecked());
    EXPECT_FALSE(english1->isChecked());
    EXPECT_EQ(items(*comboBox4), QStringList({"Centreret", "Strukket", "Kopieret"}));
    EXPECT_EQ(chart1->series(MainSeries::Series1).title(), QStringLiteral("Puls"));
    EXPECT_EQ(chart1->series(MainSeries::Series14).title(), QStringLiteral("Højde"));
    EXPECT_EQ(chart1->series(MainSeries::Series15).title(), QStringLiteral("Kraft"));
    for (const auto &[name, caption] : {std::pair{"CheckBox13", "Højde"}, std::pair{"BitBtn17", "Kraft"},
                                        std::pair{"CheckBox16", "Automatisk"}})
        EXPECT_EQ(window.findChild<QAbstractButton *>(name)->text(), QString::fromUtf8(caption)) << name;
    EXPECT_EQ(window.findChild<QGroupBox *>("GroupBox9")->title(), QStringLiteral("Højdeakse"));
    EXPECT_EQ(Language::text(u"IDS_10"), QStringLiteral("Vekta filer|*.hrm|Alle filer|*.*"));

    english1->trigger();
    EXPECT_EQ(Language::language(), English);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Show HR-file"));
    EXPECT_EQ(tabTexts(*tabs), QStringList({"Graphics", "Edit file", "Settings", "Splittimes"}));
    EXPECT_EQ(label16->text(), QStringLiteral("Heartzones"));
    EXPECT_TRUE(english1->isChecked());
    EXPECT_FALSE(dansk1->isChecked());
    EXPECT_EQ(items(*comboBox4), QStringList({"Center", "Stretch", "Copy"}));
    EXPECT_EQ(chart1->series(MainSeries::Series1).title(), QStringLiteral("HR"));
    EXPECT_EQ(chart1->series(MainSeries::Series14).title(), QStringLiteral("Altitude"));
    EXPECT_EQ(Language::text(u"IDS_10"), QStringLiteral("Vekta files|*.hrm|All files|*.*"));
}

TEST(LanguageOnTheMainWindow, NewFileDialogFollowsTheSwitch)
{
    MemorySettingsStore noSettings;
    ASSERT_EQ(Language::language(), English);
    TVektaForm window(&noSettings);
    auto *newFile = window.findChild<TNewFileForm *>();
    ASSERT_NE(newFile, nullptr);
    // Designed in Danish, and left so until the first switch.
    EXPECT_EQ(newFile->windowTitle(), QStringLiteral("Opret ny pulsfil"));

    window.findChild<QAction *>("Dansk1")->trigger();
    EXPECT_EQ(newFile->windowTitle(), QStringLiteral("Opret ny pulsfil"));
    window.findChild<QAction *>("English1")->trigger();
    EXPECT_EQ(newFile->windowTitle(), QStringLiteral("Create new HRM-file"));
}
