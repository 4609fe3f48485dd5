// File › Open folder shows the season window; a double click on a row opens that
// workout in the main window.

#include "view/seasonwindow.h"
#include "windowfixture.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace zorvan;

TEST_F(WindowTest, OpenFolderShowsTheSeasonAndADoubleClickOpensItsWorkout)
{
    QTemporaryDir cache;
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    const QString ride = writeFile(u"ride.hrm"_qs, "[Params]\nVersion=106\nSMode=000000000\nDate=20250303\n"
                                                   "Interval=60\n[HRData]\n125\n130\n135\n");
    script.folderAnswers.push_back(folder.path());
    find<QAction>("OpenFolder1")->trigger();
    SeasonWindow *season = window->seasonWindow();
    ASSERT_NE(season, nullptr);
    QSignalSpy shown(season, &SeasonWindow::seasonShown);
    ASSERT_TRUE(shown.wait(10000));
    ASSERT_EQ(season->rows().size(), 1u);
    EXPECT_EQ(season->rows().front().path, ride);

    QTableView *table = season->table();
    const QRect row = table->visualRect(table->model()->index(0, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(window->CurrentFile(), ride);
    EXPECT_TRUE(text("TrainingLoadLabel").startsWith(u"TRIMP "_qs));

    // Export PDF writes the season's report page where the save dialog says; the folder keeps its file.
    const QString pdf = cache.filePath(u"season.pdf"_qs);
    script.saveAnswers.push_back(pdf);
    season->pdfButton()->click();
    EXPECT_TRUE(readFile(pdf).startsWith("%PDF"));
    EXPECT_EQ(script.lastSaveRequest.directory, QDir(folder.path()).absolutePath());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
    if (oldCache.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", oldCache);
}
