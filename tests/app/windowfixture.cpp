/*
 * Builds a fresh main window for each test on scripted dialogs and settings held in memory, and
 * takes it down again. SetUp and TearDown mirror each other around state that outlives a test: the
 * default locale, the installed dialogs and the interface language. The other functions move files
 * in and out of the test folder, answer the Open dialog, flatten a table model to strings and
 * supply a sample workout.
 */
#include "windowfixture.h"

#include "ui/language/language.h"

#include <QAction>
#include <QFile>
#include <QLocale>

void WindowTest::SetUp()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    zorvan::setDialogs(&script);
    ASSERT_TRUE(folder.isValid());
    window = std::make_unique<zorvan::MainWindow>(&store);
}

void WindowTest::TearDown()
{
    // The window goes first, while the script that answers its dialogs is still installed.
    window.reset();
    zorvan::setDialogs(nullptr);
    zorvan::Language::dispatcher().setLanguage(zorvan::English);
    QLocale::setDefault(QLocale::c());
}

QString WindowTest::writeFile(const QString &name, const QByteArray &bytes) const
{
    const QString path = folder.filePath(name);
    QFile file(path);
    // EXPECT, since ASSERT needs a function returning void. The bytes are flushed when `file` is
    // destroyed on return.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QByteArray WindowTest::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void WindowTest::openThroughDialog(const QString &path)
{
    // Queued before the trigger, because the action asks for its answer while it runs.
    script.openAnswers.push_back(path);
    find<QAction>("openAction")->trigger();
}

std::vector<QStringList> lapTable(const QTableView &table)
{
    const QAbstractItemModel &model = *table.model();
    std::vector<QStringList> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows.push_back(cells);
    }
    return rows;
}

QByteArray fixtureWorkout()
{
    return "[Params]\n"
           "Date=21-12-99\n"
           "StartTime=13:30:00\n"
           "Length=00:04:00\n"
           "Interval=30\n"
           "Upper3=220\n"
           "Lower3=171\n"
           "Upper2=170\n"
           "Lower2=151\n"
           "Upper1=150\n"
           "Lower1=50\n"
           "[Note]\n"
           "Hill intervals\n"
           "[IntTimes]\n"
           "0:01:15.0\t152\t120\t140\t158\n"
           "0\t0\t0\t0\t0\t0\n"
           "0\t0\t0\t0\t6\n"
           "[IntNotes]\n"
           "[HRData]\n"
           "100\t250\t85\n"
           "120\t300\t90\n"
           "140\t320\t95\n"
           "155\t330\t101\n"
           "160\t340\t100\n"
           "175\t360\t70\n"
           "180\t400\t0\n"
           "90\t100\t60\n";
}
