// The window as the desktop expects it: its title, its size on small and scaled
// screens, and its captions on any palette.
#include "windowfixture.h"

#include "ui/language/language.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QToolButton>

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

    auto *editor = find<QPlainTextEdit>("Memo1");
    editor->appendPlainText("150\t300\t90");
    EXPECT_TRUE(window->isWindowModified());
    // Switching twice each way used to put the language table's caption in the title.
    for (int language : {Danish, English, Danish, English}) {
        Language::dispatcher().setLanguage(language);
        EXPECT_EQ(window->windowTitle(), title) << language;
        EXPECT_TRUE(window->isWindowModified()) << language;
    }
    find<QToolButton>("SpeedButton6")->click();
    EXPECT_FALSE(window->isWindowModified());

    // Save As, typed without an extension: the title follows the new name.
    script.saveAnswers.push_back(folder.filePath("copy"));
    find<QAction>("SaveAs")->trigger();
    EXPECT_EQ(window->CurrentFile(), folder.filePath("copy.hrm"));
    EXPECT_EQ(window->windowTitle(), "copy.hrm[*]" + Dash + "Zorvan");
    EXPECT_EQ(window->windowFilePath(), folder.filePath("copy.hrm"));
}

TEST_F(WindowTest, ABracketedStarInTheFileNameIsNoMark)
{
    ASSERT_TRUE(window->openFile(writeFile("a[*]b.hrm", fixtureWorkout())));
    EXPECT_EQ(window->windowTitle(), "a[*][*]b.hrm[*]" + Dash + "Zorvan");
}
