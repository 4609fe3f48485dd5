// The window as the desktop expects it: its title, its size on small and scaled
// screens, and its captions on any palette.
#include "windowfixture.h"

#include "ui/language/language.h"

#include <QAction>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

#include <tuple>

using namespace zorvan;

namespace {

const QString Dash = QStringLiteral(" \u2014 ");

} // namespace

TEST_F(WindowTest, TitleNamesTheOpenFileAndMarksUnsavedEditsInBothLanguages)
{
    EXPECT_EQ(window->windowTitle(), "Zorvan");
    EXPECT_TRUE(window->windowFilePath().isEmpty());

    const QString path = writeFile("ride.hrm", fixtureWorkout());
    ASSERT_TRUE(window->openFile(path));
    const QString title = "ride.hrm[*]" + Dash + "Zorvan";
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(window->windowFilePath(), path);
    EXPECT_FALSE(window->isWindowModified());

    auto *editor = find<QPlainTextEdit>("fileTextMemo");
    editor->appendPlainText("150\t300\t90");
    EXPECT_TRUE(window->isWindowModified());
    // Switching twice each way used to put the language table's caption in the title.
    for (int language : {Danish, English, Danish, English}) {
        Language::dispatcher().setLanguage(language);
        EXPECT_EQ(window->windowTitle(), title) << language;
        EXPECT_TRUE(window->isWindowModified()) << language;
    }
    find<QToolButton>("saveEditedButton")->click();
    EXPECT_FALSE(window->isWindowModified());

    // Save As, typed without an extension: the title follows the new name.
    script.saveAnswers.push_back(folder.filePath("copy"));
    find<QAction>("saveAsAction")->trigger();
    EXPECT_EQ(window->CurrentFile(), folder.filePath("copy.hrm"));
    EXPECT_EQ(window->windowTitle(), "copy.hrm[*]" + Dash + "Zorvan");
    EXPECT_EQ(window->windowFilePath(), folder.filePath("copy.hrm"));
}

TEST_F(WindowTest, ABracketedStarInTheFileNameIsNoMark)
{
    ASSERT_TRUE(window->openFile(writeFile("a[*]b.hrm", fixtureWorkout())));
    EXPECT_EQ(window->windowTitle(), "a[*][*]b.hrm[*]" + Dash + "Zorvan");
}

// 1280 × 1024 at QT_SCALE_FACTOR=2 leaves 640 × 512 for the window and its frame.
TEST_F(WindowTest, FitsAScreenOfHalfTheDesignedSizeAndItsPanelsScroll)
{
    window->show();
    const QRect scaledScreen(0, 0, 640, 512);
    window->fitToScreen(scaledScreen);
    const QSize least = window->minimumSize();
    EXPECT_LE(least.width(), 640);
    EXPECT_LE(least.height(), 512);
    EXPECT_LT(least.height(), 512) << "room is left for the title bar";
    EXPECT_LE(window->width(), least.width()) << "a larger window is made to fit";

    window->resize(least);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), least) << "the layout lets the window be that small";

    auto *pages = find<QTabWidget>("pageTabs");
    for (const auto &[page, area, vertical] :
         {std::tuple{0, "infoPanelScroll", true}, std::tuple{0, "curveControlsPanelScroll", false},
          std::tuple{2, "settingsTabScroll", true}}) {
        pages->setCurrentIndex(page);
        QCoreApplication::processEvents();
        auto *scroll = find<QScrollArea>(area);
        const QScrollBar *bar = vertical ? scroll->verticalScrollBar() : scroll->horizontalScrollBar();
        EXPECT_GT(bar->maximum(), 0) << area << ": the controls that do not fit are reached by scrolling";
        EXPECT_TRUE(window->rect().contains(QRect(scroll->mapTo(window.get(), QPoint()), scroll->size())))
            << area;
    }

    // The designed minimum comes back on a screen with room for it.
    window->fitToScreen(QRect(0, 0, 1920, 1080));
    EXPECT_EQ(window->minimumSize(), QSize(800, 600));
}

// The controls moved into the scroll areas keep the window's designed type; a
// widget moved under the tab widget's style sheet would take the application's.
TEST_F(WindowTest, ControlsInTheScrollingPanelsKeepTheDesignedType)
{
    const QFont designed = window->font();
    for (const char *name : {"selectionGroup", "averageHeartRateLabel", "pointCountLabel", "heartRateCheck", "heartRateDismissGroup", "heartRateSplitsTable"}) {
        const QFont font = find<QWidget>(name)->font();
        EXPECT_EQ(font.family(), designed.family()) << name;
        EXPECT_EQ(font.pointSizeF(), designed.pointSizeF()) << name;
    }
    EXPECT_TRUE(find<QWidget>("averageHeartRateLabel")->font().bold()) << "a designed bold stays";
}

TEST_F(WindowTest, PanelsDoNotScrollWhereTheWindowHasRoom)
{
    window->show();
    window->fitToScreen(QRect(0, 0, 1920, 1080));
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(find<QScrollArea>("infoPanelScroll")->width(), 185) << "no room kept for a scroll bar";
    EXPECT_EQ(find<QScrollArea>("infoPanelScroll")->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(find<QScrollArea>("curveControlsPanelScroll")->horizontalScrollBar()->maximum(), 0);
}
