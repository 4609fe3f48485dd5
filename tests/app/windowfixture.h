#pragma once

#include "settings/memorysettingsstore.h"
#include "app/mainwindow.h"
#include "chart/chartwidget.h"
#include "scripteddialogs.h"

#include <QByteArray>
#include <QLabel>
#include <QStringList>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable failure output for Qt strings.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// An offscreen main window with scripted dialogs and a folder for files.
class WindowTest : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

    template <typename T = QWidget> T *find(const char *name) const
    {
        T *child = window->findChild<T *>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QString text(const char *labelName) const { return find<QLabel>(labelName)->text(); }
    zorvan::ChartWidget *chart(const char *name) const { return find<zorvan::ChartWidget>(name); }
    // y values of a series as a list, for comparisons.
    static std::vector<double> yValues(const zorvan::Series &series) { return series.yValues(); }

    // Writes `bytes` to a file in the test folder and gives its path.
    QString writeFile(const QString &name, const QByteArray &bytes) const;
    static QByteArray readFile(const QString &path);
    // Opens `path` through the Open action with the dialog answering it.
    void openThroughDialog(const QString &path);

    ScriptedDialogs script;
    zorvan::MemorySettingsStore store;
    QTemporaryDir folder;
    std::unique_ptr<zorvan::MainWindow> window;
};

// The cells of a table view, row by row, as its model gives them.
std::vector<QStringList> lapTable(const QTableView &table);

// A hand-made workout: interval 30 s, zones 50-150, 151-170, 171-220, one lap of
// 0.6 km after 1:15, eight samples; lines end in LF.
QByteArray fixtureWorkout();
