#include "app/mainwindow.h"

#include "ui/dialogs/dialogs.h"
#include "support/silentdialogs.h"
#include "chart/chartwidget.h"
#include "app/newfile/newfiledialog.h"
#include "view/mainchart.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "qtprinters.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

// Answers every save dialog with one path.
class SaveTo final : public SilentDialogs
{
public:
    explicit SaveTo(QString path) : m_path(std::move(path)) {}

    std::optional<QString> saveFileName(QWidget *, const FileDialogRequest &) override { return m_path; }
    UnsavedChoice askUnsaved(QWidget *, const QString &, const QString &, const QString &, const QString &) override
    {
        return UnsavedChoice::Discard;
    }

private:
    QString m_path;
};

TEST(NewFileOpen, SavedFileIsOpenedInTheMainWindow)
{
    QStandardPaths::setTestModeEnabled(true);
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    QTemporaryDir dir;
    const QString path = dir.filePath("typed.hrm");
    SaveTo dialogs(path);
    setDialogs(&dialogs);
    {
        MainWindow window;
        auto *form = window.findChild<NewFileDialog *>("newFileDialog");
        ASSERT_NE(form, nullptr);
        form->findChild<QDateEdit *>("workoutDatePicker")->setDate(QDate(1999, 12, 21));
        form->findChild<QComboBox *>("sampleIntervalCombo")->setCurrentIndex(2);
        form->findChild<QLineEdit *>("commentEdit")->setText("Hill");

        QTimer::singleShot(0, form, [form] {
            QTest::mouseClick(form->findChild<QPushButton *>("saveNewFileButton"), Qt::LeftButton);
        });
        window.createNewFile();

        EXPECT_EQ(window.CurrentFile(), path);
        EXPECT_EQ(window.openDialog().fileName, path);
        EXPECT_EQ(window.recording().Note, "Hill");
        EXPECT_TRUE(dialogs.messages.isEmpty());

        // The header labels as the English interface shows them.
        const struct
        {
            const char *name;
            const char *text;
        } labels[] = {{"dateLabel", "Date:21-12-1999"},   {"startTimeLabel", "Starttime: 13:30:00"},
                      {"totalTimeLabel", "Total time: 02:30:00"}, {"intervalLabel", "Interval 15"},
                      {"pointCountLabel", "Points: 4"}};
        for (const auto &l : labels) {
            const QLabel *shown = window.findChild<QLabel *>(l.name);
            ASSERT_NE(shown, nullptr) << l.name;
            EXPECT_EQ(shown->text(), l.text) << l.name;
        }

        // Three points every 15 seconds; the last row ("...") is no sample.
        const ChartWidget *chart = window.findChild<ChartWidget *>("mainChartWidget");
        ASSERT_NE(chart, nullptr);
        const struct
        {
            int series;
            std::vector<double> y;
        } curves[] = {{MainSeries::mainHeartRateSeries, {123, 126, 131}},
                      {MainSeries::mainSpeedSeries, {28.3, 29.1, 30.8}},
                      {MainSeries::mainCadenceSeries, {89, 94, 107}}};
        for (const auto &c : curves) {
            const Series &series = chart->series(c.series);
            ASSERT_EQ(series.count(), 3) << c.series;
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(series.x(i) * 86400, 15.0 * (i + 1), 1e-6) << c.series;
                EXPECT_NEAR(series.y(i), c.y[size_t(i)], 1e-4) << c.series;
            }
        }
        EXPECT_TRUE(chart->isAxisAutomatic(AxisId::Bottom));
    }
    setDialogs(nullptr);
    QLocale::setDefault(previous);
}

} // namespace
} // namespace zorvan
