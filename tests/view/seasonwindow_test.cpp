// The season window: the rows of a folder in a table that sorts, a double click
// that names the workout, a file added later that appears without a reload, and
// its charts drawn from the season's series.

#include "chart/chartwidget.h"
#include "ui/language/language.h"
#include "workout/seasoncharts.h"
#include "workout/seasonmodel.h"
#include "view/seasonwindow.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLocale>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace zorvan;

namespace {

// A monitor's recording of `minutes` at `rate` on `date`, rest 60 and max 190.
QByteArray workout(const char *date, int rate, int minutes)
{
    QByteArray text = "[Params]\nVersion=106\nSMode=000000000\nDate=" + QByteArray(date)
                      + "\nStartTime=07:30:00.0\nInterval=60\nRestHR=60\nMaxHR=190\n[Note]\nRun\n[HRData]\n";
    for (int i = 0; i < minutes; ++i)
        text += QByteArray::number(rate) + '\n';
    return text;
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

double trimpAt(int rate, int minutes)
{
    const double hrr = (rate - 60) / 130.0;
    return minutes * hrr * 0.64 * std::exp(1.92 * hrr);
}

class SeasonWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        ASSERT_TRUE(folder.isValid());
        write(folder.filePath(u"one.hrm"_qs), workout("20250303", 125, 10));   // TRIMP 8.4
        write(folder.filePath(u"two.hrm"_qs), workout("20250305", 160, 30));   // TRIMP 46.5
        write(folder.filePath(u"three.hrm"_qs), workout("20250311", 140, 20)); // TRIMP 22.8
        write(folder.filePath(u"broken.hrm"_qs), QByteArray());
        window.setIndexPath(cache.filePath(u"index.json"_qs));
    }
    void TearDown() override
    {
        Language::dispatcher().setLanguage(English);
        QLocale::setDefault(QLocale::c());
    }

    // Opens the folder and waits for its rows.
    void openAndWait()
    {
        QSignalSpy shown(&window, &SeasonWindow::seasonShown);
        window.openFolder(folder.path(), AthleteProfile{});
        ASSERT_TRUE(shown.wait(10000));
    }
    QString cell(int row, SeasonColumn column) const
    {
        return window.table()->model()->index(row, int(column)).data().toString();
    }

    QTemporaryDir folder;
    QTemporaryDir cache;
    SeasonWindow window;
};

} // namespace

TEST_F(SeasonWindowTest, TableShowsEveryFileAndSortsByItsColumns)
{
    openAndWait();
    QTableView *table = window.table();
    ASSERT_EQ(table->model()->rowCount(), 4);
    EXPECT_FALSE(window.progressBar()->isVisible());
    EXPECT_EQ(table->model()->headerData(int(SeasonColumn::Trimp), Qt::Horizontal).toString(), u"TRIMP"_qs);
    // By date at first, the undated broken file first of all.
    EXPECT_EQ(cell(0, SeasonColumn::SportOrNote), u"This file holds no samples."_qs);
    EXPECT_EQ(cell(1, SeasonColumn::Date), u"03/03/2025"_qs);
    EXPECT_EQ(cell(1, SeasonColumn::Start), u"7:30"_qs);
    EXPECT_EQ(cell(1, SeasonColumn::Duration), u"0:10:00"_qs);
    EXPECT_EQ(cell(1, SeasonColumn::Trimp), u"8"_qs);
    EXPECT_EQ(cell(2, SeasonColumn::Trimp), QString::number(std::lround(trimpAt(160, 30))));

    // The header sorts by the figure, not by its text ("8" after "46" as text).
    table->horizontalHeader()->setSortIndicator(int(SeasonColumn::Trimp), Qt::DescendingOrder);
    EXPECT_EQ(cell(0, SeasonColumn::Date), u"05/03/2025"_qs);
    EXPECT_EQ(cell(1, SeasonColumn::Date), u"11/03/2025"_qs);
    EXPECT_EQ(cell(2, SeasonColumn::Date), u"03/03/2025"_qs);

    Language::dispatcher().setLanguage(Danish);
    EXPECT_EQ(table->model()->headerData(int(SeasonColumn::Duration), Qt::Horizontal).toString(), u"Varighed"_qs);
    EXPECT_EQ(cell(3, SeasonColumn::SportOrNote), u"Filen indeholder ingen målinger."_qs);
    EXPECT_TRUE(window.windowTitle().startsWith(u"Sæson"_qs));
}

TEST_F(SeasonWindowTest, DoubleClickNamesTheWorkout)
{
    openAndWait();
    window.show();
    QTableView *table = window.table();
    QSignalSpy chosen(&window, &SeasonWindow::workoutChosen);
    const QRect row = table->visualRect(table->model()->index(2, int(SeasonColumn::Date)));
    // As a user's: a press and release, then the double click of the same row.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row.center());
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first().first().toString(), folder.filePath(u"two.hrm"_qs));
}

TEST_F(SeasonWindowTest, NewAndChangedFilesAppearWithoutAReload)
{
    openAndWait();
    QSignalSpy shown(&window, &SeasonWindow::seasonShown);
    QDir(folder.path()).mkdir(u"april"_qs);
    write(folder.filePath(u"april/four.hrm"_qs), workout("20250401", 150, 15));
    ASSERT_TRUE(shown.wait(10000));
    // The new folder's file may come with the folder's change or with the next one.
    if (window.rows().size() < 5)
        ASSERT_TRUE(shown.wait(10000));
    ASSERT_EQ(window.rows().size(), 5u);

    write(folder.filePath(u"one.hrm"_qs), workout("20250303", 125, 20));
    ASSERT_TRUE(shown.wait(10000));
    bool found = false;
    for (const WorkoutFigures &row : window.rows()) {
        if (row.path == folder.filePath(u"one.hrm"_qs)) {
            found = true;
            EXPECT_NEAR(*row.trimp, trimpAt(125, 20), 1e-9);
        }
    }
    EXPECT_TRUE(found);
}

// The charts hold the season's series: a bar per ISO week centred on its
// Thursday, a fitness line every day, no HRV points without beat recordings.
TEST_F(SeasonWindowTest, ChartsCarryTheWeeklyBarsAndTheDailyLines)
{
    openAndWait();
    const Series &bars = window.weeklyLoadChart()->chart().series(SeasonSeries::WeeklyBars);
    ASSERT_EQ(bars.count(), 2);
    EXPECT_TRUE(bars.isBars());
    EXPECT_EQ(bars.x(0), double(QDate(2025, 3, 6).toJulianDay()));
    EXPECT_NEAR(bars.y(0), trimpAt(125, 10) + trimpAt(160, 30), 1e-9);
    EXPECT_NEAR(bars.y(1), trimpAt(140, 20), 1e-9);
    EXPECT_EQ(window.fitnessChart()->chart().series(SeasonSeries::Fitness).count(), 9) << "3 to 11 March";
    EXPECT_EQ(window.hrvChart()->chart().series(SeasonSeries::HrvReadings).count(), 0);
    // Each chart is named by its caption for a screen reader, in the active language.
    EXPECT_EQ(window.weeklyLoadChart()->accessibleName(), u"Weekly training load (TRIMP)"_qs);
    Language::dispatcher().setLanguage(Danish);
    EXPECT_EQ(window.fitnessChart()->accessibleName(), u"Kondition, træthed og form"_qs);
}
