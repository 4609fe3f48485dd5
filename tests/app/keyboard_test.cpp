/*
 * Checks that the main window can be worked from the keyboard: shortcuts, saving, the chart's
 * keys, Tab order and menu mnemonics. The tests send key events through QTest to the window or to
 * a focused widget, then read the result from action signals, label texts or saved files. The
 * shortcut test cuts the actions off from the window, whereas the save test lets them run and
 * answers the file dialog through the script.
 */
#include "windowfixture.h"

#include "ui/language/language.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <set>

using namespace zorvan;

namespace {

struct ShortcutCase
{
    // Object name by which the test finds the QAction in the window.
    const char *action;
    QKeySequence keys;    // what the user presses
    const char *menuItem; // the menu item that shows the keys; nullptr: on the tool bar only
};

const ShortcutCase kShortcuts[] = {
    {"openAction", QKeySequence(Qt::CTRL | Qt::Key_O), "openMenuItem"},
    {"newFileAction", QKeySequence(Qt::CTRL | Qt::Key_N), "newMenuItem"},
    {"saveAction", QKeySequence(Qt::CTRL | Qt::Key_S), "saveMenuItem"},
    {"saveAsAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "saveAsMenuItem"},
    {"previewReportAction", QKeySequence(Qt::CTRL | Qt::Key_P), "previewReportMenuItem"},
    {"exitAction", QKeySequence(Qt::CTRL | Qt::Key_Q), "exitMenuItem"},
    {"updateAction", QKeySequence(Qt::Key_F5), nullptr},
};

class KeyboardTest : public WindowTest
{
  protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->show();
        window->activateWindow();
        // Qt matches shortcuts against the active window, so a key sent earlier could trigger
        // nothing; the assertion ends the test here instead.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

} // namespace

// Each key, pressed wherever the focus is in the window, triggers its action once (a clash with
// the menu item's copy would trigger none); the menu item shows the same keys.
TEST_F(KeyboardTest, StandardKeysTriggerTheirActions)
{
    // The editor handles many keys itself, so a shortcut that works from the chart might still be
    // swallowed there.
    for (QWidget *focus : {static_cast<QWidget *>(chart("mainChartWidget")), find<QWidget>("fileTextMemo")}) {
        for (const ShortcutCase &c : kShortcuts) {
            SCOPED_TRACE(c.action);
            auto *action = find<QAction>(c.action);
            // Only the binding is under test here: the handlers would open dialogs.
            QObject::disconnect(action, &QAction::triggered, window.get(), nullptr);
            // Made after the disconnect, which removes only connections to the window, so the spy
            // still counts.
            QSignalSpy triggered(action, &QAction::triggered);
            // A widget on a hidden page can't take the focus, so its page is brought up first: 0
            // holds the chart, 1 the editor.
            find<QWidget>("pageTabs")->setProperty("currentIndex", focus == chart("mainChartWidget") ? 0 : 1);
            focus->setFocus();
            QTest::keySequence(window.get(), c.keys);
            EXPECT_EQ(triggered.count(), 1);
            EXPECT_TRUE(action->shortcuts().contains(c.keys));
            if (c.menuItem)
                EXPECT_EQ(find<QAction>(c.menuItem)->shortcuts(), action->shortcuts());
        }
    }
}

TEST_F(KeyboardTest, SaveKeysSaveTheEditedText)
{
    const QString path = writeFile("ride.hrm", fixtureWorkout());
    ASSERT_TRUE(window->openFile(path));
    auto *memo = find<QPlainTextEdit>("fileTextMemo");
    memo->setFocus();
    memo->appendPlainText(QStringLiteral("95\t90\t50"));
    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_S));
    // The line was appended without an ending; saving writes it with CR LF.
    EXPECT_TRUE(readFile(path).endsWith("95\t90\t50\r\n"));
    EXPECT_TRUE(script.messages.isEmpty());

    const QString copy = folder.filePath("copy.hrm");
    script.saveAnswers.push_back(copy);
    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // Counted over both saves, so Ctrl+S asked for no file name.
    EXPECT_EQ(script.saveQuestions, 1);
    EXPECT_EQ(readFile(copy), readFile(path));
    EXPECT_EQ(window->CurrentFile(), copy);
}

// Through the window, the chart's keys notify like the mouse: the selection box follows.
TEST_F(KeyboardTest, ChartKeysRefreshTheSelectionLikeTheMouse)
{
    ASSERT_TRUE(window->openFile(writeFile("ride.hrm", fixtureWorkout())));
    ChartWidget *mainChartView = chart("mainChartWidget");
    const QString whole = text("selectionDurationLabel");
    mainChartView->setFocus();
    QTest::keyClick(mainChartView, Qt::Key_Plus);
    const QString zoomed = text("selectionDurationLabel");
    EXPECT_NE(zoomed, whole);
    QTest::keyClick(mainChartView, Qt::Key_Right);
    EXPECT_FALSE(mainChartView->isAxisAutomatic(AxisId::Bottom));
    // Home brings back the full range, so the label must match the text read before zooming.
    QTest::keyClick(mainChartView, Qt::Key_Home);
    EXPECT_EQ(text("selectionDurationLabel"), whole);
}

TEST_F(KeyboardTest, TabReachesTheChart)
{
    QWidget *mainChartView = chart("mainChartWidget");
    // Steps back over widgets that Tab skips, to the one from which a single Tab should land on
    // the chart.
    QWidget *before = mainChartView->previousInFocusChain();
    while (before && !(before->focusPolicy() & Qt::TabFocus))
        before = before->previousInFocusChain();
    ASSERT_NE(before, nullptr);
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_TRUE(mainChartView->hasFocus());
}

// Menu mnemonics: every entry of the menu bar and of each menu has one, none taken twice, in both
// languages.
TEST_F(KeyboardTest, MenuMnemonicsAreUniquePerMenuInBothLanguages)
{
    // Gives the letter after the first single ampersand in lower case, or a null QChar. A doubled
    // one is a literal ampersand and is passed over whole: "A && &B" gives 'b'.
    auto mnemonic = [](const QString &text) -> QChar {
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] == u'&') {
                if (text[i + 1] != u'&')
                    return text[i + 1].toLower();
                ++i;
            }
        }
        return {};
    };
    for (int language : {Danish, English}) {
        Language::dispatcher().setLanguage(language);
        // The menu bar is not a QMenu, so the search below would miss it.
        QList<QWidget *> menus{find<QMenuBar>("mainMenu")};
        for (QMenu *menu : window->findChildren<QMenu *>())
            menus << menu;
        for (QWidget *menu : menus) {
            // Fresh for each menu: the same letter may serve in two menus, but not twice in one.
            std::set<QChar> taken;
            for (QAction *item : menu->actions()) {
                if (item->isSeparator() || item->property("recentFile").isValid())
                    continue;
                const QChar key = mnemonic(item->text());
                SCOPED_TRACE(item->text().toStdString());
                EXPECT_FALSE(key.isNull()) << "no mnemonic, language " << language;
                EXPECT_TRUE(taken.insert(key).second)
                    << "taken twice in " << menu->objectName().toStdString();
            }
        }
    }
}
