// File › Open folder shows the season window; a double click on a row opens that
// workout in the main window.

#include "view/seasonwindow.h"
#include "windowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QSpinBox>
#include <QDir>
#include <QPushButton>
#include <QImage>
#include <QPrinterInfo>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <cmath>

using namespace zorvan;

TEST_F(WindowTest, OpenFolderShowsTheSeasonAndADoubleClickOpensItsWorkout)
{
    QTemporaryDir cache;
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    const QString ride = writeFile(u"ride.hrm"_qs, "[Params]\nVersion=106\nSMode=000000000\nDate=20250303\n"
                                                   "Interval=60\n[HRData]\n125\n130\n135\n");
    script.folderAnswers.push_back(folder.path());
    find<QAction>("openFolderAction")->trigger();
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
    EXPECT_TRUE(text("trainingLoadLabel").startsWith(u"TRIMP "_qs));

    // Export PDF writes the season's report page where the save dialog says; the folder keeps its file.
    const QString pdf = cache.filePath(u"season.pdf"_qs);
    script.saveAnswers.push_back(pdf);
    season->pdfButton()->click();
    EXPECT_TRUE(readFile(pdf).startsWith("%PDF"));
    EXPECT_EQ(script.lastSaveRequest.directory, QDir(folder.path()).absolutePath());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);

    // Each chart saves as a picture at its size on the screen, offered under the
    // folder's name and the chart's in the folder, and prints as the workout's chart does.
    const QString picture = cache.filePath(u"weekly.png"_qs);
    script.saveAnswers.push_back(picture);
    season->saveChartButton(0)->click();
    EXPECT_EQ(script.lastSaveRequest.fileName, QDir(folder.path()).dirName() + u"-weekly-load.png"_qs);
    EXPECT_EQ(script.lastSaveRequest.directory, QDir(folder.path()).absolutePath());
    const QImage saved(picture);
    EXPECT_EQ(saved.size(), season->weeklyLoadChart()->size());
    const qsizetype messagesBefore = script.messages.size();
    season->printChartButton(2)->click();
    if (QPrinterInfo::defaultPrinter().isNull()) {
        ASSERT_EQ(script.messages.size(), messagesBefore + 1);
        EXPECT_EQ(script.messages.back(), u"No printer is installed; nothing was printed."_qs);
    }
    if (oldCache.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", oldCache);
}

// The athlete of the Settings tab weighs the load line at once: ten minutes at 125
// with rest 60 read 10 × 0.5 × 0.64 × e^0.96 = 8 (Edwards 20) with max 190;
// with max 160, HRr 0.65 and 78 % (band 3); a woman's factors then.
TEST_F(WindowTest, AthleteValuesWeighTheLoadLineAtOnce)
{
    QByteArray steady = "[Params]\nVersion=106\nSMode=000000000\nInterval=60\n[HRData]\n";
    for (int i = 0; i < 10; ++i)
        steady += "125\n";
    ASSERT_TRUE(window->openFile(writeFile(u"steady.hrm"_qs, steady)));
    EXPECT_EQ(text("trainingLoadLabel"), u"TRIMP 8 (Edwards 20)"_qs);

    auto *maximum = find<QSpinBox>("athleteMaximumHeartRateSpin");
    maximum->setValue(160);
    emit maximum->editingFinished();
    const long male = std::lround(10 * 0.65 * 0.64 * std::exp(1.92 * 0.65));
    EXPECT_EQ(text("trainingLoadLabel"), QStringLiteral("TRIMP %1 (Edwards 30)").arg(male));

    auto *sex = find<QComboBox>("athleteSexCombo");
    sex->setCurrentIndex(1);
    emit sex->activated(1);
    const long female = std::lround(10 * 0.65 * 0.86 * std::exp(1.67 * 0.65));
    EXPECT_NE(female, male);
    EXPECT_EQ(text("trainingLoadLabel"), QStringLiteral("TRIMP %1 (Edwards 30)").arg(female));
}
