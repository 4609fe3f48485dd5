#include "view/seasonwindow.h"

#include "chart/chartwidget.h"
#include "ui/language/language.h"
#include "workout/seasoncharts.h"
#include "workout/seasonmodel.h"
#include "workout/seasontexts.h"

#include <QDir>
#include <QDirIterator>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace zorvan {

namespace {

// Changes come in bursts (a copy of many files): one read after they settle.
constexpr int ChangeSettleMs = 300;
constexpr int ProgressPollMs = 50;
// The inotify watches one window takes at most; beyond them new folders still show.
constexpr int MaxWatchedFiles = 8000;

// A chart under its caption, with the buttons that save and print it beside the caption.
QWidget *titledChart(QLabel *&title, ChartWidget *&chart, QPushButton *&save, QPushButton *&print, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *head = new QHBoxLayout;
    title = new QLabel(box);
    title->setAlignment(Qt::AlignCenter);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    save = new QPushButton(box);
    print = new QPushButton(box);
    head->addWidget(title, 1);
    head->addWidget(save);
    head->addWidget(print);
    chart = new ChartWidget(box);
    chart->setMinimumSize(280, 220);
    layout->addLayout(head);
    layout->addWidget(chart, 1);
    return box;
}

} // namespace

SeasonWindow::SeasonWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("SeasonWindow"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    m_status = new QLabel(this);
    m_progress = new QProgressBar(this);
    m_progress->setVisible(false);
    m_previewButton = new QPushButton(this);
    m_pdfButton = new QPushButton(this);
    connect(m_previewButton, &QPushButton::clicked, this, &SeasonWindow::previewRequested);
    connect(m_pdfButton, &QPushButton::clicked, this, &SeasonWindow::pdfRequested);
    top->addWidget(m_status, 1);
    top->addWidget(m_progress);
    top->addWidget(m_previewButton);
    top->addWidget(m_pdfButton);
    layout->addLayout(top);

    auto *split = new QSplitter(Qt::Vertical, this);
    m_model = new SeasonTableModel(this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(SeasonTableModel::SortRole);
    m_table = new QTableView(split);
    m_table->setObjectName(QStringLiteral("SeasonTable"));
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(int(SeasonColumn::Date), Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->setVisible(false);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    m_table->horizontalHeader()->setSectionResizeMode(int(SeasonColumn::SportOrNote), QHeaderView::Stretch);
    connect(m_table, &QTableView::doubleClicked, this, &SeasonWindow::chooseRow);

    auto *charts = new QWidget(split);
    auto *row = new QHBoxLayout(charts);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(titledChart(m_weeklyTitle, m_weekly, m_saveChartButtons[0], m_printChartButtons[0], charts));
    row->addWidget(titledChart(m_fitnessTitle, m_fitness, m_saveChartButtons[1], m_printChartButtons[1], charts));
    row->addWidget(titledChart(m_hrvTitle, m_hrv, m_saveChartButtons[2], m_printChartButtons[2], charts));
    const std::pair<ChartWidget *, const char *> named[] = {
        {m_weekly, "weekly-load"}, {m_fitness, "fitness"}, {m_hrv, "morning-hrv"}};
    for (int i = 0; i < 3; ++i) {
        ChartWidget *chart = named[i].first;
        const QString name = QString::fromLatin1(named[i].second);
        m_saveChartButtons[i]->setObjectName(QStringLiteral("SaveChart") + QString::number(i));
        m_printChartButtons[i]->setObjectName(QStringLiteral("PrintChart") + QString::number(i));
        connect(m_saveChartButtons[i], &QPushButton::clicked, this,
                [this, chart, name] { emit chartSaveRequested(chart, name); });
        connect(m_printChartButtons[i], &QPushButton::clicked, this,
                [this, chart] { emit chartPrintRequested(chart); });
    }
    split->addWidget(m_table);
    split->addWidget(charts);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);

    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &SeasonWindow::folderChanged);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &SeasonWindow::folderChanged);
    m_changeTimer = new QTimer(this);
    m_changeTimer->setSingleShot(true);
    m_changeTimer->setInterval(ChangeSettleMs);
    connect(m_changeTimer, &QTimer::timeout, this, &SeasonWindow::startRead);
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(ProgressPollMs);
    connect(m_progressTimer, &QTimer::timeout, this, &SeasonWindow::showProgress);
    connect(&Language::dispatcher(), &LanguageDispatcher::languageChanged, this, &SeasonWindow::retranslate);

    resize(1200, 800);
    retranslate();
}

SeasonWindow::~SeasonWindow()
{
    if (m_thread) {
        m_readProgress->cancel = true;
        m_thread->wait();
    }
}

const std::vector<WorkoutFigures> &SeasonWindow::rows() const
{
    return m_model->rows();
}

void SeasonWindow::openFolder(const QString &folder, const AthleteProfile &athlete)
{
    m_folder = QDir(folder).absolutePath();
    m_athlete = athlete;
    m_model->setRows({});
    showCharts();
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    retranslate();
    startRead();
}

void SeasonWindow::startRead()
{
    if (m_folder.isEmpty())
        return;
    if (m_thread) {
        // The read in hand finishes first; then the folder is read again.
        m_readAgain = true;
        return;
    }
    m_readAgain = false;
    m_readProgress = std::make_shared<SeasonProgress>();
    m_read = std::make_shared<SeasonRead>();
    SeasonReadOptions options;
    options.athlete = m_athlete;
    options.indexPath = m_indexPath;
    options.progress = m_readProgress.get();
    m_thread = QThread::create([folder = m_folder, options, read = m_read, progress = m_readProgress] {
        *read = readSeason(folder, options);
    });
    connect(m_thread, &QThread::finished, this, &SeasonWindow::showRead);
    m_progress->setValue(0);
    m_progress->setVisible(true);
    m_progressTimer->start();
    m_thread->start();
}

void SeasonWindow::showProgress()
{
    if (!m_readProgress)
        return;
    const int total = m_readProgress->total;
    const int done = m_readProgress->done;
    m_progress->setMaximum(std::max(1, total));
    m_progress->setValue(done);
    m_status->setText(seasonText(SeasonText::Reading, Language::language()).arg(done).arg(total));
}

void SeasonWindow::showRead()
{
    m_progressTimer->stop();
    m_thread->deleteLater();
    m_thread = nullptr;
    m_progress->setVisible(false);
    m_model->setRows(std::move(m_read->rows));
    m_read.reset();
    showCharts();
    retranslate();
    watchFolder();
    if (m_readAgain)
        startRead();
    else
        emit seasonShown();
}

void SeasonWindow::showCharts()
{
    const SeasonCharts charts = seasonCharts(m_model->rows(), Language::language());
    m_weekly->setChart(charts.weeklyLoad);
    m_fitness->setChart(charts.fitness);
    m_hrv->setChart(charts.hrv);
    // The captions name the charts for assistive technology too.
    const std::pair<QLabel *, ChartWidget *> titled[] = {{m_weeklyTitle, m_weekly}, {m_fitnessTitle, m_fitness},
                                                         {m_hrvTitle, m_hrv}};
    const QString titles[] = {charts.weeklyLoadTitle, charts.fitnessTitle, charts.hrvTitle};
    for (int i = 0; i < 3; ++i) {
        titled[i].first->setText(titles[i]);
        titled[i].second->setAccessibleName(titles[i]);
    }
}

void SeasonWindow::watchFolder()
{
    QStringList paths{m_folder};
    QDirIterator folders(m_folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (folders.hasNext())
        paths << folders.next();
    for (const WorkoutFigures &row : m_model->rows()) {
        if (paths.size() >= MaxWatchedFiles)
            break;
        paths << row.path;
    }
    QStringList fresh;
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    for (const QString &path : paths) {
        if (!watched.contains(path))
            fresh << path;
    }
    if (!fresh.isEmpty())
        m_watcher->addPaths(fresh);
}

void SeasonWindow::folderChanged()
{
    m_changeTimer->start();
}

void SeasonWindow::chooseRow(const QModelIndex &index)
{
    const QString path = m_sorted->data(index, SeasonTableModel::PathRole).toString();
    if (!path.isEmpty())
        emit workoutChosen(path);
}

void SeasonWindow::retranslate()
{
    const int language = Language::language();
    m_model->setLanguage(language);
    m_previewButton->setText(seasonText(SeasonText::PreviewReport, language));
    m_pdfButton->setText(seasonText(SeasonText::ExportPdf, language));
    for (int i = 0; i < 3; ++i) {
        m_saveChartButtons[i]->setText(seasonText(SeasonText::SaveChart, language));
        m_printChartButtons[i]->setText(seasonText(SeasonText::PrintChart, language));
    }
    const QString title = seasonText(SeasonText::WindowTitle, language);
    m_table->setAccessibleName(title);
    m_progress->setAccessibleName(seasonText(SeasonText::ProgressName, language));
    setWindowTitle(m_folder.isEmpty() ? title
                                      : title + QStringLiteral(" \u2014 ") + QDir::toNativeSeparators(m_folder));
    if (!m_thread)
        m_status->setText(m_folder.isEmpty() ? QString()
                                             : seasonText(SeasonText::WorkoutCount, language).arg(m_model->rowCount()));
    if (!m_thread)
        showCharts();
}

} // namespace zorvan
