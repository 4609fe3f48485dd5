// The interface languages: their numbers, the catalogues found, the switch and its menu.
#include "ui/language/language.h"

#include "base/numbers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

using namespace zorvan;

namespace {

// Puts the program's language back when a test ends.
struct LanguageGuard
{
    ~LanguageGuard() { Language::dispatcher().setLanguage(English); }
};

QStringList names(const QList<InterfaceLanguage> &languages)
{
    QStringList list;
    for (const InterfaceLanguage &l : languages)
        list << l.name;
    return list;
}

// Counts the LanguageChange events a widget gets.
class Listener : public QWidget
{
public:
    int changes = 0;

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++changes;
        QWidget::changeEvent(event);
    }
};

} // namespace

TEST(LanguageNumbers, StoredNumbersAndCodesBothWays)
{
    // Kept in preference files as ever: 1 Danish, 2 English; German is 3.
    const struct
    {
        const char *code;
        int number;
    } rows[] = {{"da", 1}, {"en", 2}, {"de", 3}, {"aa", 1000}, {"fr", 1000 + 26 * 5 + 17}, {"zz", 1675}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(languageNumber(QLatin1String(row.code)), row.number);
        EXPECT_EQ(languageCode(row.number), QLatin1String(row.code));
    }
    for (int number : {0, 4, 999, 1676, -1})
        EXPECT_TRUE(languageCode(number).isEmpty()) << number;
    // The codes with numbers of their own are never stored by code.
    EXPECT_TRUE(languageCode(1000 + 26 * 3 + 4).isEmpty()); // "de"
    EXPECT_TRUE(languageCode(1000 + 26 * 4 + 13).isEmpty()); // "en"
    for (const char *bad : {"", "d", "deu", "DE", "d1"})
        EXPECT_EQ(languageNumber(QLatin1String(bad)), 0) << bad;
}

TEST(LanguageCatalogues, BuiltInLanguagesEachInItsOwnName)
{
    qunsetenv("ZORVAN_TRANSLATIONS");
    const QList<InterfaceLanguage> languages = availableLanguages();
    EXPECT_EQ(names(languages), QStringList({"Dansk", "Deutsch", "English"}));
    for (const InterfaceLanguage &l : languages)
        EXPECT_EQ(languageNumber(l.code), l.number) << l.code.toStdString();
}

TEST(LanguageSwitch, InstallsTheCataloguesAndTheLocale)
{
    const LanguageGuard guard;
    LanguageDispatcher &dispatcher = Language::dispatcher();
    Listener window;
    int told = 0;
    QObject::connect(&dispatcher, &LanguageDispatcher::languageChanged, &window, [&told] { ++told; });
    const struct
    {
        int language;
        const char *season, *qtCancel, *number;
    } rows[] = {
        {German, "Saison", "Abbrechen", "9,12"},
        {Danish, "Sæson", "Annuller", "9,12"},
        {English, "Season", "Cancel", "9.12"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        const int before = window.changes;
        ASSERT_TRUE(dispatcher.setLanguage(row.language));
        EXPECT_EQ(dispatcher.language(), row.language);
        // Every window has had its change before the switch returns.
        EXPECT_GT(window.changes, before);
        EXPECT_EQ(QCoreApplication::translate("Season", "Season"), QString::fromUtf8(row.season));
        EXPECT_EQ(QLocale().toString(9.12, 'f', 2), QLatin1String(row.number));
        // Qt's own dialogs, when its catalogue is on the system.
        if (row.language == English || QFile::exists(QStringLiteral("/usr/share/qt6/translations/qtbase_de.qm")))
            EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(row.qtCancel));
    }
    EXPECT_EQ(told, 3);
}

TEST(LanguageSwitch, ANumberWithoutACatalogueChangesNothing)
{
    const LanguageGuard guard;
    LanguageDispatcher &dispatcher = Language::dispatcher();
    ASSERT_TRUE(dispatcher.setLanguage(Danish));
    for (int number : {0, 4, -2, languageNumber(QStringLiteral("fr"))}) {
        EXPECT_FALSE(dispatcher.setLanguage(number)) << number;
        EXPECT_EQ(dispatcher.language(), Danish);
        EXPECT_EQ(QCoreApplication::translate("Season", "Season"), QStringLiteral("Sæson"));
    }
}

// A catalogue in the folder ZORVAN_TRANSLATIONS names is used without installing it: it
// is in the menu, and it wins over the built-in one of the same code.
TEST(LanguageSwitch, ACatalogueInTheTryOutFolderIsListedAndUsed)
{
    const LanguageGuard guard;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The German catalogue under another code, as a translator's new one would be.
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/i18n/zorvan_de.qm"), folder.filePath(QStringLiteral("zorvan_fr.qm"))));
    qputenv("ZORVAN_TRANSLATIONS", folder.path().toLocal8Bit());
    EXPECT_EQ(names(availableLanguages()), QStringList({"Dansk", "Deutsch", "English", "Français"}));

    QMenu menu;
    fillLanguageMenu(menu);
    QStringList items;
    for (const QAction *action : menu.actions())
        items << action->text();
    EXPECT_EQ(items, QStringList({"&Dansk", "D&eutsch", "E&nglish", "&Français"}));
    menu.findChild<QAction *>(QStringLiteral("Language_fr"))->trigger();
    EXPECT_EQ(Language::language(), languageNumber(QStringLiteral("fr")));
    EXPECT_EQ(QCoreApplication::translate("Season", "Season"), QStringLiteral("Saison"));
    EXPECT_EQ(QLocale().language(), QLocale::French);
    EXPECT_TRUE(menu.findChild<QAction *>(QStringLiteral("Language_fr"))->isChecked());
    EXPECT_FALSE(menu.findChild<QAction *>(QStringLiteral("Language_en"))->isChecked());
    qunsetenv("ZORVAN_TRANSLATIONS");
}

// A catalogue dropped into the user's translations folder (zorvan/translations in the data
// folder, ~/.local/share) is listed as well, with no variable set.
TEST(LanguageSwitch, ACatalogueInTheUsersTranslationsFolderIsListed)
{
    const LanguageGuard guard;
    qunsetenv("ZORVAN_TRANSLATIONS");
    // The tests run with Qt's test locations, so this is a folder of the tests' own.
    QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                QStringLiteral("/zorvan/translations"));
    folder.removeRecursively();
    EXPECT_FALSE(names(availableLanguages()).contains(QStringLiteral("Français")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/i18n/zorvan_de.qm"), folder.filePath(QStringLiteral("zorvan_fr.qm"))));
    EXPECT_EQ(names(availableLanguages()), QStringList({"Dansk", "Deutsch", "English", "Français"}));
    EXPECT_TRUE(installLanguage(languageNumber(QStringLiteral("fr"))));
    EXPECT_EQ(QCoreApplication::translate("Season", "Season"), QStringLiteral("Saison"));
    folder.removeRecursively();
}

// Items of a form that stand for a language (the main window's Dansk and English) are
// kept; the others are added, in order of their names.
TEST(LanguageMenu, KeepsTheFormsItemsAndChecksTheActiveOne)
{
    const LanguageGuard guard;
    qunsetenv("ZORVAN_TRANSLATIONS");
    QWidget form;
    auto *menu = new QMenu(&form);
    auto *dansk = new QAction(QStringLiteral("&Dansk"), menu);
    dansk->setObjectName(QStringLiteral("danishMenuItem"));
    dansk->setProperty("languageCode", QStringLiteral("da"));
    menu->addAction(dansk);
    fillLanguageMenu(*menu);
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions()[0], dansk);
    EXPECT_EQ(menu->actions()[1]->objectName(), QStringLiteral("Language_de"));
    EXPECT_TRUE(menu->actions()[2]->isChecked()) << "English, active at start";
    dansk->trigger();
    EXPECT_EQ(Language::language(), Danish);
    EXPECT_TRUE(dansk->isChecked());
    EXPECT_FALSE(menu->actions()[2]->isChecked());
    setLanguageChecks(form, German);
    EXPECT_TRUE(menu->actions()[1]->isChecked());
}

// The interface language's locale shows the numbers; what files hold is read and written
// as before any language was chosen.
TEST(LanguageSwitch, FileTextsKeepTheirLocale)
{
    const LanguageGuard guard;
    ASSERT_TRUE(Language::dispatcher().setLanguage(English));
    const QLocale files = fileTextLocale();
    for (int language : {Danish, German, English}) {
        ASSERT_TRUE(Language::dispatcher().setLanguage(language));
        EXPECT_EQ(fileTextLocale(), files) << language;
        EXPECT_EQ(textToReal(files.toString(4.5, 'f', 1), fileTextLocale()), 4.5) << language;
    }
    ASSERT_TRUE(Language::dispatcher().setLanguage(German));
    EXPECT_EQ(QLocale().toString(4.5, 'f', 1), QStringLiteral("4,5"));
}
