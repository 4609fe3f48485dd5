/*
 * Checks what the main window remembers between starts and how it opens, lists and saves files,
 * along with its language and its layout. The tests trigger named actions, then read the outcome
 * from widgets, files on disk and the record of the scripted dialogs. A restart is played by
 * triggering exit and building another window on the same settings: the fixture's memory store, or
 * in two tests a real INI file below a temporary configuration folder. Recent file items carry
 * their path in a property, and the menu's aboutToShow signal comes before any lookup.
 */
#include "windowfixture.h"

#include "ui/language/language.h"
#include "settings/inisettingsstore.h"
#include "settings/settings.h"
#include "base/filenames.h"
#include "support/rawfolder.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

#include <functional>

#include <fcntl.h>
#include <unistd.h>

using namespace zorvan;

namespace {

// The items of File › Open Recent that name files: path and enabled state.
QList<std::pair<QString, bool>> recentItems(QMenu &menu)
{
    // Stands in for the user opening the menu, so the items are read in the state they would be
    // shown in.
    emit menu.aboutToShow();
    QList<std::pair<QString, bool>> items;
    for (QAction *item : menu.actions()) {
        // Items without the property, which name no file, are left out.
        if (item->property("recentFile").isValid())
            items.append({item->property("recentFile").toString(), item->isEnabled()});
    }
    return items;
}

// Does not emit aboutToShow itself: it sees the items as last filled, so call recentItems() first.
// Gives null when no item carries the path.
QAction *recentItem(QMenu &menu, const QString &path)
{
    for (QAction *item : menu.actions()) {
        if (item->property("recentFile").toString() == path)
            return item;
    }
    return nullptr;
}

} // namespace

// The list is kept in the program's real INI file: ten files opened, the eight last ones come
// back most recent first; opening a listed file again moves it up without a second entry.
TEST_F(WindowTest, RecentFilesAreKeptInThePreferencesFileCappedAtEight)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    // The program's own place for the file, under a configuration folder of the test's.
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // QStandardPaths heeds this variable only outside its test mode, so both have to change for
    // the INI file to land in `config`.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(false);
    // Runs on a failed ASSERT too, and before `config` is deleted, being declared after it. A null
    // value means the variable was not set, so it is removed again instead of being left empty.
    const auto restore = qScopeGuard([&] {
        QStandardPaths::setTestModeEnabled(true);
        if (oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    // Checked before a window exists: if the path were another one, the test stops here and writes
    // no preferences there.
    ASSERT_EQ(IniSettingsStore::defaultFilePath(), config.path() + "/kestrom/HRM.ini");

    QStringList opened;
    for (int i = 0; i < 10; ++i)
        opened << writeFile(QStringLiteral("ride%1.hrm").arg(i), fixtureWorkout());
    {
        // Without a store passed in, the window uses the INI file, unlike the fixture's own
        // window. The block ends its life before the file is read.
        MainWindow first;
        for (const QString &path : opened)
            ASSERT_TRUE(first.openFile(path));
        ASSERT_TRUE(first.openFile(opened[4]));
        first.findChild<QAction *>("exitAction")->trigger();
    }
    // After ten files the list is 9 8 7 6 5 4 3 2, with 0 and 1 pushed out. Opening 4 again lifts
    // it from sixth place to the front, which gives 4 9 8 7 6 5 3 2.
    const QStringList expected{opened[4], opened[9], opened[8], opened[7],
                               opened[6], opened[5], opened[3], opened[2]};
    IniSettingsStore file;
    ASSERT_TRUE(file.open(settingsKeyPath(), SettingsStore::OpenMode::ExistingOnly));
    EXPECT_EQ(file.readText("RecentFile1"), opened[4]);
    EXPECT_EQ(file.readText("RecentFile8"), opened[2]);
    file.close();

    // A listed file that is missing at the next start keeps its place but is disabled, so
    // recentFiles() still gives all eight.
    QFile::remove(opened[7]);
    MainWindow second;
    QList<std::pair<QString, bool>> shown;
    for (const QString &path : expected)
        shown.append({path, path != opened[7]});
    EXPECT_EQ(recentItems(*second.findChild<QMenu *>("openRecentMenu")), shown);
    EXPECT_EQ(second.recentFiles(), expected);
}

// A file that disappears after the menu was shown is taken off the list with a message in the
// active language, and the open file stays as it was.
TEST_F(WindowTest, ChoosingAVanishedRecentFileRemovesItWithAMessage)
{
    const QString kept = writeFile("kept.hrm", fixtureWorkout());
    const QString gone = writeFile("gone.hrm", fixtureWorkout());
    ASSERT_TRUE(window->openFile(gone));
    ASSERT_TRUE(window->openFile(kept));
    auto *menu = find<QMenu>("openRecentMenu");
    // Called for its signal alone; the file still exists now, so its item is enabled. With the
    // file deleted first the item would be disabled, and a disabled action ignores trigger().
    recentItems(*menu);
    QAction *item = recentItem(*menu, gone);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    QFile::remove(gone);
    // Switched after the menu was filled, so the message has to take the language current when the
    // item is chosen.
    Language::dispatcher().setLanguage(Danish);
    item->trigger();
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_TRUE(script.messages.front().startsWith("Filen ")) << script.messages.front().toStdString();
    EXPECT_TRUE(script.messages.front().contains(QDir::toNativeSeparators(gone)));
    EXPECT_EQ(window->recentFiles(), QStringList{kept});
    EXPECT_EQ(window->CurrentFile(), kept);

    find<QAction>("clearRecentAction")->trigger();
    EXPECT_TRUE(window->recentFiles().isEmpty());
    EXPECT_TRUE(recentItems(*menu).isEmpty());
}

TEST_F(WindowTest, ChoosingARecentFileOpensIt)
{
    const QString first = writeFile("first.hrm", fixtureWorkout());
    const QString second = writeFile("second.hrm", fixtureWorkout());
    ASSERT_TRUE(window->openFile(first));
    ASSERT_TRUE(window->openFile(second));
    auto *menu = find<QMenu>("openRecentMenu");
    recentItems(*menu);
    // The list was second, first; choosing the older entry swaps the two and adds none.
    recentItem(*menu, first)->trigger();
    EXPECT_EQ(window->CurrentFile(), first);
    EXPECT_EQ(window->recentFiles(), QStringList({first, second}));
    EXPECT_EQ(text("selectedFileText"), "first.hrm");
}

// Save As writes the edited text to the new file (CR LF lines, as Save), leaves the old file as it
// was, and carries on with the new one; the dialog starts at CurrentFile.
TEST_F(WindowTest, SaveAsWritesTheNewFileAndLeavesTheOld)
{
    const QString old = writeFile("old.hrm", fixtureWorkout());
    ASSERT_TRUE(window->openFile(old));
    auto *memo = find<QPlainTextEdit>("fileTextMemo");
    memo->appendPlainText(QStringLiteral("99\t100\t60"));
    const QString renamed = folder.filePath("renamed");
    script.saveAnswers.push_back(renamed + ".hrm");
    find<QAction>("saveAsAction")->trigger();

    EXPECT_EQ(script.lastSaveRequest.directory, QFileInfo(old).absolutePath());
    EXPECT_EQ(script.lastSaveRequest.fileName, "old.hrm");
    EXPECT_EQ(script.lastSaveRequest.defaultSuffix, "hrm");
    EXPECT_TRUE(script.lastSaveRequest.filter.contains("*.hrm"));
    // Still the LF bytes of the fixture: neither the appended line nor the change of line ends
    // reached the old file.
    EXPECT_EQ(readFile(old), fixtureWorkout());
    // The fixture holds bare LF only, so replacing each one gives CR LF without doubling a CR. The
    // appended line gets a line end as well.
    QByteArray expected = fixtureWorkout() + "99\t100\t60\n";
    expected.replace("\n", "\r\n");
    EXPECT_EQ(readFile(renamed + ".hrm"), expected);
    EXPECT_EQ(window->CurrentFile(), renamed + ".hrm");
    EXPECT_EQ(text("selectedFileText"), "renamed.hrm");
    EXPECT_FALSE(memo->document()->isModified());
    EXPECT_EQ(window->recentFiles().front(), renamed + ".hrm");

    // Save now writes to the new file only.
    memo->appendPlainText(QStringLiteral("98\t100\t60"));
    find<QAction>("saveAction")->trigger();
    EXPECT_EQ(readFile(old), fixtureWorkout());
    EXPECT_TRUE(readFile(renamed + ".hrm").endsWith("98\t100\t60\r\n"));
}

TEST_F(WindowTest, SaveAsThatCannotWriteChangesNothing)
{
    const QString old = writeFile("old.hrm", fixtureWorkout());
    ASSERT_TRUE(window->openFile(old));
    // Its parent folders do not exist, so the file cannot be created.
    script.saveAnswers.push_back(folder.filePath("no/such/folder/x.hrm"));
    find<QAction>("saveAsAction")->trigger();
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_TRUE(script.messages.front().startsWith("Did not find the attached file!"));
    EXPECT_EQ(window->CurrentFile(), old);
    EXPECT_EQ(window->recentFiles(), QStringList{old});
    script.saveAnswers.push_back(std::nullopt); // cancel
    find<QAction>("saveAsAction")->trigger();
    EXPECT_EQ(window->CurrentFile(), old);
    // Still the one message of the failed write: cancelling is silent.
    EXPECT_EQ(script.messages.size(), 1);
}

// Size, place, maximised state and tab come back at the next start; without them the window
// takes most of the screen, centred.
TEST_F(WindowTest, WindowLayoutIsRestoredAtTheNextStart)
{
    const QRect free = window->screen()->availableGeometry();
    // The bounds apply in this order, so the screen wins over the minimum size. A free area of
    // 1000 x 800 gives 800 x 640; a minimum width of 900 would make that 900 x 640, and one of
    // 1100 would end at 1000.
    QSize first =
        (QSizeF(free.size()) * 0.8).toSize().expandedTo(window->minimumSize()).boundedTo(free.size());
    EXPECT_EQ(window->size(), first);
    EXPECT_EQ(window->geometry().center(), free.center());

    // Larger than the minimum, so the window does not adjust the size, and placed off centre to
    // differ from the default layout.
    window->setGeometry(QRect(QPoint(20, 30), window->minimumSize() + QSize(40, 30)));
    window->findChild<QTabWidget *>("pageTabs")->setCurrentIndex(2);
    const QRect normal = window->geometry();
    window->findChild<QAction *>("exitAction")->trigger();
    // The new window is built before the assignment destroys the old one, so it can only find what
    // was stored by the time exit returned.
    window = std::make_unique<MainWindow>(&store);
    EXPECT_EQ(window->geometry(), normal);
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->findChild<QTabWidget *>("pageTabs")->currentIndex(), 2);

    window->showMaximized();
    window->findChild<QAction *>("exitAction")->trigger();
    window = std::make_unique<MainWindow>(&store);
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    // The rectangle from before maximising has to be stored beside the state, or leaving the
    // maximised state would not bring the old size back.
    EXPECT_EQ(window->normalGeometry(), normal);
}

// In Danish the toolkit's own buttons speak Danish, and switch back with the interface.
TEST_F(WindowTest, QtsOwnTextsFollowTheLanguage)
{
    const auto cancelText = [] {
        // A new box for each call, so that the button takes its text from the translations
        // installed at that moment. The mnemonic mark is removed, as its place differs between
        // languages and styles.
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text().remove(u'&');
    };
    EXPECT_EQ(cancelText(), "Cancel");
    Language::dispatcher().setLanguage(Danish);
    // An unchanged text is taken as a missing catalogue, and the test is skipped instead of
    // failed.
    if (cancelText() == "Cancel") {
        Language::dispatcher().setLanguage(English);
        GTEST_SKIP()
            << "Qt's Danish catalogue (qtbase_da.qm, package qt6-translations-l10n) is not installed";
    }
    EXPECT_EQ(cancelText(), "Annuller");
    Language::dispatcher().setLanguage(English);
    EXPECT_EQ(cancelText(), "Cancel");
}

// The charts and the editor take the room a larger window gives.
TEST_F(WindowTest, ChartsAndEditorGrowWithTheWindow)
{
    auto *pages = find<QTabWidget>("pageTabs");
    const char *grown[] = {"mainChartWidget", "fileTextMemo", "lapChart"};
    const auto sizes = [&] {
        QList<QSize> result;
        for (const char *name : grown) {
            QWidget *widget = find<QWidget>(name);
            for (int page = 0; page < pages->count(); ++page) {
                // A page that is not current may not have been laid out at the new size, so the
                // page holding the widget is brought up and pending events are handled before
                // measuring.
                if (pages->widget(page)->isAncestorOf(widget))
                    pages->setCurrentIndex(page);
            }
            QApplication::processEvents();
            result << widget->size();
        }
        return result;
    };
    window->resize(window->minimumSize());
    window->show();
    const QList<QSize> small = sizes();
    window->resize(window->minimumSize() + QSize(400, 300));
    const QList<QSize> large = sizes();
    for (int i = 0; i < small.size(); ++i) {
        SCOPED_TRACE(grown[i]);
        // The window grew by 400 x 300; each widget must gain at least 300 x 200 of that, which
        // leaves 100 pixels either way for its neighbours.
        EXPECT_GE(large[i].width(), small[i].width() + 300);
        EXPECT_GE(large[i].height(), small[i].height() + 200);
    }
}

// Each way of opening a file puts it first in the recent files.
TEST_F(WindowTest, EveryWayOfOpeningAddsToTheRecentFiles)
{
    const struct
    {
        const char *name;
        std::function<void(const QString &)> open;
    } ways[] = {
        {"Open", [this](const QString &path) { openThroughDialog(path); }},
        {"command line", [this](const QString &path) { window->openFile(path); }},
        {"drop",
         [this](const QString &path) {
             // Both events keep only a pointer to the data, so it has to outlive them. The enter
             // event goes first, as in a real drag.
             QMimeData mime;
             mime.setUrls({QUrl::fromLocalFile(path)});
             QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(window.get(), &enter);
             QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(window.get(), &drop);
         }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        const QString path =
            writeFile(QStringLiteral("%1.hrm").arg(QLatin1String(way.name)), fixtureWorkout());
        way.open(path);
        EXPECT_EQ(window->CurrentFile(), path);
        EXPECT_EQ(window->recentFiles().value(0), path);
    }
    // Three ways with three different file names, so no entry replaced another.
    EXPECT_EQ(window->recentFiles().size(), 3);
}

// File names that are not UTF-8 keep their bytes from the window to the real INI
// file and back: a Latin-1 name opened is stored in its escaped form (the file
// stays UTF-8) and comes back as a working item; a Latin-1 entry an older
// program wrote in raw bytes is shown as there and opens its file.
TEST_F(WindowTest, RecentFilesKeepNamesThatAreNotUtf8)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(false);
    const QByteArray folderBytes = QFile::encodeName(folder.path());
    const auto restore = qScopeGuard([&] {
        QStandardPaths::setTestModeEnabled(true);
        if (oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
        // By bytes, because a name with a lone 0xF8 does not survive Qt's usual decoding to
        // QString and back.
        removeFolderByBytes(folderBytes);
    });
    // 0xF8 is ø in Latin-1 and never occurs in valid UTF-8. The hex escapes end where they should
    // because r and n are not hex digits.
    const QByteArray opened = folderBytes + "/s\xf8ren.hrm";
    const QByteArray older = folderBytes + "/gr\xf8n.hrm";
    for (const QByteArray &name : {opened, older}) {
        // The system call takes the raw bytes, where QFile would encode a QString. O_EXCL makes
        // the call fail if the file is already there.
        const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(file, 0);
        const QByteArray content = fixtureWorkout();
        ASSERT_EQ(::write(file, content.constData(), size_t(content.size())), content.size());
        ::close(file);
    }
    // QFile creates the file but not its folder.
    ASSERT_TRUE(QDir().mkpath(config.path() + "/kestrom"));
    const QString ini = config.path() + "/kestrom/HRM.ini";
    {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The name goes in unescaped, so at this point the INI file is not valid UTF-8.
        file.write("[software/kestrom/HRM/1.0/generel]\nRecentFile1=" + older + "\n");
    }
    {
        MainWindow first;
        EXPECT_EQ(recentItems(*first.findChild<QMenu *>("openRecentMenu")),
                  (QList<std::pair<QString, bool>>{{decodeFileName(older), true}}));
        // Takes first place and moves the older entry to second, so both forms of name are in the
        // list when the window exits.
        ASSERT_TRUE(first.openFile(decodeFileName(opened)));
        first.findChild<QAction *>("exitAction")->trigger();
    }
    const QByteArray stored = readFile(ini);
    // The doubled backslash stands for one in the file: the byte 0xF8 is stored as the four
    // characters \xF8. The entry that was raw before has been rewritten the same way.
    EXPECT_TRUE(stored.contains("RecentFile1=" + folderBytes + "/s\\xF8ren.hrm\n")) << stored.constData();
    EXPECT_TRUE(stored.contains("RecentFile2=" + folderBytes + "/gr\\xF8n.hrm\n")) << stored.constData();
    QStringDecoder utf8(QStringDecoder::Utf8);
    // One raw 0xF8 left anywhere in the file would set the error flag.
    utf8.decode(stored);
    EXPECT_FALSE(utf8.hasError()) << "the file is UTF-8";

    MainWindow second;
    auto *menu = second.findChild<QMenu *>("openRecentMenu");
    EXPECT_EQ(recentItems(*menu), (QList<std::pair<QString, bool>>{{decodeFileName(opened), true},
                                                                    {decodeFileName(older), true}}));
    QAction *openedItem = recentItem(*menu, decodeFileName(opened));
    QAction *olderItem = recentItem(*menu, decodeFileName(older));
    ASSERT_TRUE(openedItem && olderItem);
    // The text shows U+FFFD for the byte that cannot be decoded, so it no longer identifies the
    // file. The path in the item's property does, and choosing the item opens by that.
    EXPECT_EQ(openedItem->text(),
              QStringLiteral(u"&1 ") + QDir::toNativeSeparators(folder.path()) + QStringLiteral(u"/s\ufffdren.hrm"));
    olderItem->trigger();
    EXPECT_EQ(second.CurrentFile(), decodeFileName(older));
    EXPECT_EQ(second.findChild<QLabel *>("selectedFileText")->text(), QStringLiteral(u"gr\ufffdn.hrm"));
    // The script answers for this window too, although the test built it itself, so a failed
    // opening would have left its message here.
    EXPECT_TRUE(script.messages.isEmpty()) << script.messages.join('|').toStdString();
}
