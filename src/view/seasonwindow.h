#pragma once

#include "analysis/seasonreader.h"
#include "analysis/trainingload.h"

#include <QWidget>

#include <memory>
#include <vector>

class QFileSystemWatcher;
class QLabel;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QThread;
class QTimer;

// The season window: every workout under a folder as a sortable table, with
// the weekly load, fitness-fatigue-form and morning HRV charts below it.
//
// The folder is read on a thread of its own (analysis/seasonreader.h, with the
// index in the cache folder) while a progress bar counts the files; the table
// and the charts are filled once the read is done. The folder, its subfolders
// and its files are watched: a new or changed file starts another read, which
// takes the unchanged files from the index. A double click on a row asks for
// that workout to be opened (workoutChosen), the two buttons at the top for the
// report page (previewRequested, pdfRequested). The window owns its model, charts
// and thread; the folder is never written.
namespace zorvan {

class ChartWidget;
class SeasonTableModel;

class SeasonWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SeasonWindow(QWidget *parent = nullptr);
    ~SeasonWindow() override;

    // Reads `folder` with `athlete` for the training load; a read in progress is
    // cancelled first.
    void openFolder(const QString &folder, const AthleteProfile &athlete);
    QString folder() const { return m_folder; }
    // The index file ("-": none), for tests; empty: the user's cache folder.
    void setIndexPath(const QString &path) { m_indexPath = path; }

    bool isReading() const { return m_thread != nullptr; }
    const std::vector<WorkoutFigures> &rows() const;
    QTableView *table() const { return m_table; }
    QProgressBar *progressBar() const { return m_progress; }
    ChartWidget *weeklyLoadChart() const { return m_weekly; }
    ChartWidget *fitnessChart() const { return m_fitness; }
    ChartWidget *hrvChart() const { return m_hrv; }

    // The texts in the active language.
    void retranslate();

    QPushButton *previewButton() const { return m_previewButton; }
    QPushButton *pdfButton() const { return m_pdfButton; }
    // The buttons under chart `index` (0 weekly load, 1 fitness, 2 HRV) that save it
    // as a picture and print it.
    QPushButton *saveChartButton(int index) const { return m_saveChartButtons[index]; }
    QPushButton *printChartButton(int index) const { return m_printChartButtons[index]; }

signals:
    void workoutChosen(const QString &path);
    // The buttons that ask for the season's report page: a preview, or a PDF file.
    void previewRequested();
    void pdfRequested();
    // A chart's own buttons: save it as a picture (`name` says which chart, for a
    // file name), or print it, as the workout's chart is saved and printed.
    void chartSaveRequested(const ChartWidget *chart, const QString &name);
    void chartPrintRequested(const ChartWidget *chart);
    // A read has ended and its rows are shown.
    void seasonShown();

private:
    void startRead();
    void showRead();
    void showProgress();
    void showCharts();
    void watchFolder();
    void folderChanged();
    void chooseRow(const QModelIndex &index);

    QString m_folder;
    QString m_indexPath;
    AthleteProfile m_athlete;
    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_previewButton = nullptr;
    QPushButton *m_pdfButton = nullptr;
    QTableView *m_table = nullptr;
    SeasonTableModel *m_model = nullptr;
    QSortFilterProxyModel *m_sorted = nullptr;
    QLabel *m_weeklyTitle = nullptr, *m_fitnessTitle = nullptr, *m_hrvTitle = nullptr;
    ChartWidget *m_weekly = nullptr, *m_fitness = nullptr, *m_hrv = nullptr;
    QPushButton *m_saveChartButtons[3] = {};
    QPushButton *m_printChartButtons[3] = {};
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_progressTimer = nullptr;
    QTimer *m_changeTimer = nullptr;
    QThread *m_thread = nullptr;
    std::shared_ptr<SeasonProgress> m_readProgress;
    std::shared_ptr<SeasonRead> m_read;
    bool m_readAgain = false;
};

} // namespace zorvan
