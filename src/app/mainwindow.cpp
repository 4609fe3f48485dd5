#include "app/mainwindow.h"

#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/savefilename.h"
#include "ui/language/language.h"
#include "workout/workoutbuild.h"
#include "settings/inisettingsstore.h"
#include "view/settingsform.h"
#include "app/splash.h"
#include "chart/chartwidget.h"
#include "base/filenames.h"
#include "app/newfile/newfiledialog.h"
#include "report/outputactions.h"
#include "report/seasonreport.h"
#include "report/reportoutput.h"
#include "view/axissliders.h"
#include "view/background.h"
#include "view/chartinteraction.h"
#include "view/chartsummary.h"
#include "ui/colors.h"
#include "workout/seasontexts.h"
#include "view/graphs.h"
#include "view/hrvbinding.h"
#include "view/formranges.h"
#include "view/hrvtab.h"
#include "view/mainchart.h"
#include "view/scrollpanel.h"
#include "view/seasonwindow.h"
#include "view/selectionbox.h"
#include "view/splittab.h"
#include "view/splittable.h"
#include "view/zonepanel.h"
#include "workout/channels.h"
#include "ui/accessibility.h"

#include "ui_mainwindow.h"

#include "base/filenames.h"
#include "base/regularfile.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QSpinBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QWindow>
#include <QTabBar>
#include <QToolButton>
#include <utility>

#include <algorithm>

namespace zorvan {

namespace {

// A dropped or dragged file that the window opens: the first local workout
// file by its name (".hrm", ".fit", ".tcx", ".gpx"); its content picks the reader.
QString droppedHrmFile(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    const QStringList patterns = workoutFilePatterns();
    for (const QUrl &url : mime->urls()) {
        const QString path = url.toLocalFile();
        if (path.isEmpty())
            continue;
        for (const QString &pattern : patterns) {
            if (path.endsWith(QStringView(pattern).mid(1), Qt::CaseInsensitive))
                return path;
        }
    }
    return {};
}

// The keys of a standard command on this platform, or `fallback` where the
// platform has none (Quit has none on some).
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, const QKeySequence &fallback)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty())
        keys << fallback;
    return keys;
}

// The share of the screen's free area the window takes at its first start.
constexpr double FirstStartShare = 0.8;

// The least size the window is designed for; smaller screens get less (fitToScreen).
constexpr QSize DesignMinimumSize(800, 600);

} // namespace

MainWindow::MainWindow(SettingsStore *store, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::MainWindow>()), m_store(store)
{
    if (!m_store) {
        m_ownStore = std::make_unique<IniSettingsStore>();
        m_store = m_ownStore.get();
    }
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    // Before any label can be asked how it reads.
    installAccessibility();
    ui->setupUi(this);
    ui->heartRateSplitsTable->setColumnCaptions(
        {ui->heartRateSplitsTotalLabel, ui->heartRateSplitsSplitLabel, ui->heartRateSplitsActualLabel, ui->heartRateSplitsMinimumLabel, ui->heartRateSplitsAverageLabel, ui->heartRateSplitsMaximumLabel});
    ui->distanceSplitsTable->setColumnCaptions(
        {ui->distanceSplitsTotalLabel, ui->distanceSplitsSplitLabel, ui->distanceSplitsKmLabel, ui->distanceSplitsKmTotalLabel, ui->distanceSplitsSplitSpeedLabel, ui->distanceSplitsTotalSpeedLabel});
    setWindowIcon(QIcon(QStringLiteral(":/icons/splash.svg")));
    ui->pageTabs->tabBar()->setAttribute(Qt::WA_Hover);
    setAcceptDrops(true);
    ui->fileTextMemo->setAcceptDrops(false);
    // The panels of fixed places scroll where the window is smaller than their design.
    scrollInPlace(*ui->infoPanel, true);
    scrollInPlace(*ui->curveControlsPanel, false);
    scrollPage(*ui->settingsTab);
    // The split-time chart keeps its designed corner and grows with its tab.
    m_splitChartDesign = ui->lapChart->geometry();
    m_splitTimesContent = scrollPage(*ui->splitTimesTab);
    m_splitTimesContent->installEventFilter(this);
    // Tabs of one width whatever their caption, highlighted under the pointer. The
    // style sheet comes after the panels have moved into their scroll areas: a
    // widget moved under a style sheet takes the application's font, not the
    // window's.
    ui->pageTabs->setStyleSheet(QStringLiteral("QTabBar::tab { width: 80px; }"));
    buildToolBar();
    bindMenuItems();
    addHrvTab();
    // The ranges of the number controls come from their one table, not the form's design.
    applyControlRanges(*this);
    collectControls();
    setUpCharts(*ui->mainChartWidget, *ui->zonePieChart, *ui->lapChart, *ui->bandPieChart);
    setDesignColors();
    connectHandlers();
    linkLanguage();
    setUpShortcuts();
    initializeWindow();
    restoreWindowLayout();
    m_newFileDialog = new NewFileDialog(
        ui->fileTextMemo, [this](const QString &path) { m_openDialog.fileName = path; }, this);
    m_newFileDialog->hide();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildToolBar()
{
    const struct
    {
        const char *name;
        QAction *action;
    } buttons[] = {
        {"exitToolButton", ui->exitAction},    {"newToolButton", ui->newFileAction},         {"openToolButton", ui->openAction},
        {"reportToolButton", ui->previewReportAction},  {"printGraphToolButton", ui->printGraphAction}, {"bitmapToolButton", ui->saveBitmapAction},
        {"view3DToolButton", ui->view3DAction}, {"clockTimeButton", nullptr},        {"updateToolButton", ui->updateAction},
        {"undoZoomToolButton", ui->undoZoomAction},    {"zoomInToolButton", ui->zoomInAction},      {"zoomOutToolButton", ui->zoomOutAction},
    };
    for (const auto &entry : buttons) {
        auto *button = new QToolButton(ui->mainToolBar);
        button->setObjectName(QLatin1String(entry.name));
        button->setAutoRaise(true);
        button->setFixedSize(23, 22);
        button->setIconSize(QSize(16, 16));
        if (entry.action) {
            button->setDefaultAction(entry.action);
        } else {
            QIcon clock(QStringLiteral(":/icons/clock.svg"));
            clock.addFile(QStringLiteral(":/icons/clock-disabled.svg"), QSize(), QIcon::Disabled);
            button->setIcon(clock);
            button->setCheckable(true);
            m_clockTimeButton = button;
        }
        ui->mainToolBar->addWidget(button);
    }
    ui->mainToolBar->setFixedHeight(29);
}

// Menu items bound to an action take its caption, hint and picture, and run it.
void MainWindow::bindMenuItems()
{
    const std::pair<QAction *, QAction *> bound[] = {
        {ui->newMenuItem, ui->newFileAction},
        {ui->openMenuItem, ui->openAction},
        {ui->previewReportMenuItem, ui->previewReportAction},
        {ui->previewGraphicsMenuItem, ui->previewGraphicsAction},
        {ui->printGraphMenuItem, ui->printGraphAction},
        {ui->exitMenuItem, ui->exitAction},
        {ui->saveMenuItem, ui->saveAction},
        {ui->saveAsMenuItem, ui->saveAsAction},
    };
    for (const auto &[item, action] : bound) {
        auto copy = [item = item, action = action] {
            item->setText(action->text());
            item->setToolTip(action->toolTip());
            item->setStatusTip(action->statusTip());
            item->setIcon(action->icon());
            item->setCheckable(action->isCheckable());
            item->setChecked(action->isChecked());
            item->setEnabled(action->isEnabled());
            // Shown beside the item; the action's own binding does the work, so the
            // item's copy acts only inside the open menu and never clashes with it.
            item->setShortcuts(action->shortcuts());
            item->setShortcutContext(Qt::WidgetShortcut);
        };
        copy();
        connect(action, &QAction::changed, item, copy);
        connect(item, &QAction::triggered, action, [action = action] {
            // The item's own check toggle is undone by the copy; the action decides.
            action->trigger();
        });
    }
}

// The "HRV" tab stands after the split times and is shown only while an R-R
// recording is open.
void MainWindow::addHrvTab()
{
    m_hrvTab = new HrvTab(ui->pageTabs);
    const int index = ui->pageTabs->addTab(m_hrvTab, m_hrvTab->windowTitle());
    ui->pageTabs->setTabVisible(index, false);
}

void MainWindow::collectControls()
{
    FileControls &f = m_fileControls;
    f.form = this;
    f.fileTextMemo = ui->fileTextMemo;
    f.selectedFileText = ui->selectedFileText;
    f.fileNoteText = ui->fileNoteText;
    f.dateLabel = ui->dateLabel;
    f.startTimeLabel = ui->startTimeLabel;
    f.totalTimeLabel = ui->totalTimeLabel;
    f.intervalLabel = ui->intervalLabel;
    f.pointCountLabel = ui->pointCountLabel;
    f.zone1TimeLabel = ui->zone1TimeLabel;
    f.zone2TimeLabel = ui->zone2TimeLabel;
    f.zone3TimeLabel = ui->zone3TimeLabel;
    f.zone1Check = ui->zone1Check;
    f.zone2Check = ui->zone2Check;
    f.zone3Check = ui->zone3Check;
    f.zone1LowerSpin = ui->zone1LowerSpin;
    f.zone1UpperSpin = ui->zone1UpperSpin;
    f.zone2LowerSpin = ui->zone2LowerSpin;
    f.zone2UpperSpin = ui->zone2UpperSpin;
    f.zone3LowerSpin = ui->zone3LowerSpin;
    f.zone3UpperSpin = ui->zone3UpperSpin;
    f.athleteMaximumHeartRateSpin = ui->athleteMaximumHeartRateSpin;
    f.saveEditedButton = ui->saveEditedButton;
    f.clockTimeButton = m_clockTimeButton;
    f.editorNoticeLabel = ui->editorNoticeLabel;
    f.editorProgressBar = ui->editorProgressBar;
    f.saveActions = {ui->saveAction, ui->saveAsAction};
    f.shown = &m_shownView;

    ViewControls &v = m_viewControls;
    v.form = this;
    v.mainChartWidget = ui->mainChartWidget;
    v.zonePieChart = ui->zonePieChart;
    v.lapChart = ui->lapChart;
    v.bandPieChart = ui->bandPieChart;
    v.fileTextMemo = ui->fileTextMemo;
    v.heartRateSplits = ui->heartRateSplitsTable;
    v.distanceSplits = ui->distanceSplitsTable;
    v.hrvTab = m_hrvTab;
    v.shown = &m_shownView;
    for (const ChannelRow &row : kChannels) {
        const auto ch = std::size_t(row.channel);
        v.curveBoxes[ch] = findChild<QCheckBox *>(QLatin1String(row.curveBox));
        v.curveColorButtons[ch] = findChild<QAbstractButton *>(QLatin1String(row.colorButton));
        v.averageLabels[ch] = findChild<QLabel *>(QLatin1String(row.averageLabel));
        if (row.ownScaleBox)
            v.ownScales[ch] = {findChild<QCheckBox *>(QLatin1String(row.ownScaleBox)),
                               findChild<QSpinBox *>(QLatin1String(row.ownScaleLowest)),
                               findChild<QSpinBox *>(QLatin1String(row.ownScaleHighest))};
    }
    v.clockTimeButton = m_clockTimeButton;
    v.switchBandsButton = ui->switchBandsButton;
    v.backgroundPictureButton = ui->backgroundPictureButton;
    v.pictureModeCombo = ui->pictureModeCombo;
    v.pointCountLabel = ui->pointCountLabel;
    v.fileNoteText = ui->fileNoteText;
    v.bandsLabel = ui->bandsLabel;
    v.zone1TimeLabel = ui->zone1TimeLabel;
    v.zone2TimeLabel = ui->zone2TimeLabel;
    v.zone3TimeLabel = ui->zone3TimeLabel;
    v.zone1ShareLabel = ui->zone1ShareLabel;
    v.zone2ShareLabel = ui->zone2ShareLabel;
    v.zone3ShareLabel = ui->zone3ShareLabel;
    v.belowBandTimeLabel = ui->belowBandTimeLabel;
    v.inBandTimeLabel = ui->inBandTimeLabel;
    v.aboveBandTimeLabel = ui->aboveBandTimeLabel;
    v.belowBandShareLabel = ui->belowBandShareLabel;
    v.inBandShareLabel = ui->inBandShareLabel;
    v.aboveBandShareLabel = ui->aboveBandShareLabel;
    v.selectionDurationLabel = ui->selectionDurationLabel;
    v.cursorTimeLabel = ui->cursorTimeLabel;
    v.cursorLeftAxisLabel = ui->cursorLeftAxisLabel;
    v.cursorRightAxisLabel = ui->cursorRightAxisLabel;
    v.riseAndDescentLabel = ui->riseAndDescentLabel;
    v.sampleNoticeLabel = ui->sampleNoticeLabel;
    v.trainingLoadLabel = ui->trainingLoadLabel;
    v.athleteSexCombo = ui->athleteSexCombo;
    v.athleteRestingHeartRateSpin = ui->athleteRestingHeartRateSpin;
    v.athleteMaximumHeartRateSpin = ui->athleteMaximumHeartRateSpin;
    v.zone1Check = ui->zone1Check;
    v.zone2Check = ui->zone2Check;
    v.zone3Check = ui->zone3Check;
    v.alpha1Check = ui->alpha1Check;
    v.horizontalGridCheck = ui->horizontalGridCheck;
    v.verticalGridCheck = ui->verticalGridCheck;
    v.orthogonalCheck = ui->orthogonalCheck;
    v.gradientCheck = ui->gradientCheck;
    v.highContrastCheck = ui->highContrastCheck;
    v.heartRateDismissBelowSpin = ui->heartRateDismissBelowSpin;
    v.heartRateDismissOverSpin = ui->heartRateDismissOverSpin;
    v.speedDismissBelowSpin = ui->speedDismissBelowSpin;
    v.speedDismissOverSpin = ui->speedDismissOverSpin;
    v.cadenceDismissBelowSpin = ui->cadenceDismissBelowSpin;
    v.cadenceDismissOverSpin = ui->cadenceDismissOverSpin;
    v.zone1LowerSpin = ui->zone1LowerSpin;
    v.zone1UpperSpin = ui->zone1UpperSpin;
    v.zone2LowerSpin = ui->zone2LowerSpin;
    v.zone2UpperSpin = ui->zone2UpperSpin;
    v.zone3LowerSpin = ui->zone3LowerSpin;
    v.zone3UpperSpin = ui->zone3UpperSpin;
    v.cadenceBandLowerSpin = ui->cadenceBandLowerSpin;
    v.cadenceBandUpperSpin = ui->cadenceBandUpperSpin;
    v.speedBandLowerSpin = ui->speedBandLowerSpin;
    v.speedBandUpperSpin = ui->speedBandUpperSpin;
    v.zone1ColorButton = ui->zone1ColorButton;
    v.zone2ColorButton = ui->zone2ColorButton;
    v.zone3ColorButton = ui->zone3ColorButton;
    v.cadenceBelowColorButton = ui->cadenceBelowColorButton;
    v.cadenceInColorButton = ui->cadenceInColorButton;
    v.cadenceAboveColorButton = ui->cadenceAboveColorButton;
    v.gradientStartColorButton = ui->gradientStartColorButton;
    v.gradientEndColorButton = ui->gradientEndColorButton;
    v.speedBelowColorButton = ui->speedBelowColorButton;
    v.speedInColorButton = ui->speedInColorButton;
    v.speedAboveColorButton = ui->speedAboveColorButton;
    v.leftAxisMaximumSlider = ui->leftAxisMaximumSlider;
    v.leftAxisMinimumSlider = ui->leftAxisMinimumSlider;
    v.rightAxisMaximumSlider = ui->rightAxisMaximumSlider;
    v.rightAxisMinimumSlider = ui->rightAxisMinimumSlider;
    v.timeRangeStartSlider = ui->timeRangeStartSlider;
    v.timeRangeEndSlider = ui->timeRangeEndSlider;
}

void MainWindow::setDesignColors()
{
    const QColor green(0, 128, 0), maroon(128, 0, 0), yellow(255, 255, 0), red(255, 0, 0), teal(0, 128, 128),
        olive(128, 128, 0), aqua(0, 255, 255);
    const std::pair<QAbstractButton *, QColor> buttons[] = {
        {ui->zone1ColorButton, green},  {ui->zone2ColorButton, yellow},  {ui->zone3ColorButton, red},   {ui->cadenceBelowColorButton, maroon},
        {ui->cadenceInColorButton, teal},   {ui->cadenceAboveColorButton, olive},  {ui->speedBelowColorButton, maroon}, {ui->speedInColorButton, teal},
        {ui->speedAboveColorButton, olive}, {ui->gradientStartColorButton, aqua},   {ui->gradientEndColorButton, teal},
    };
    for (const auto &[button, color] : buttons)
        setButtonColor(button, color);
    const std::pair<QWidget *, QColor> texts[] = {
        {ui->zone1TimeLabel, green},  {ui->zone1ShareLabel, green},   {ui->belowBandTimeLabel, green},    {ui->belowBandShareLabel, green},
        {ui->zone2TimeLabel, yellow}, {ui->zone2ShareLabel, yellow},  {ui->inBandTimeLabel, yellow},   {ui->inBandShareLabel, yellow},
        {ui->zone3TimeLabel, red},    {ui->zone3ShareLabel, red},     {ui->aboveBandTimeLabel, red},      {ui->aboveBandShareLabel, red},
        {ui->alpha1Check, mainChartDesign().series(MainSeries::Alpha1Curve).color()},
    };
    for (const auto &[widget, color] : texts)
        setFontColor(widget, color);
    // Each curve's colour button and check box in the curve's designed colour.
    for (const ChannelRow &row : kChannels) {
        const auto ch = std::size_t(row.channel);
        setButtonColor(m_viewControls.curveColorButtons[ch], QColor::fromRgb(row.designColor));
        setFontColor(m_viewControls.curveBoxes[ch], QColor::fromRgb(row.designColor));
    }
    m_shownView.zoneColors = {green, yellow, red};
}

void MainWindow::connectHandlers()
{
    connect(ui->openAction, &QAction::triggered, this, &MainWindow::chooseAndOpenFile);
    connect(ui->openFolderAction, &QAction::triggered, this, &MainWindow::chooseAndOpenFolder);
    // The high-contrast look is a matter of legibility: it applies at once, not at the next rebuild.
    connect(ui->highContrastCheck, &QCheckBox::toggled, this, [this](bool on) {
        ui->mainChartWidget->chart().setHighContrast(on);
        ui->mainChartWidget->update();
    });
    // The title's mark of unsaved edits follows the editor, whichever document it holds.
    // Without a file the title is the program's name alone, and there is nothing to mark
    // (updateWindowTitle takes the editor's state when a file's title is put up).
    connect(ui->fileTextMemo, &QPlainTextEdit::modificationChanged, this, [this](bool modified) {
        if (windowTitle().contains(QLatin1String("[*]")))
            setWindowModified(modified);
    });
    connect(ui->exitAction, &QAction::triggered, this, &MainWindow::exitProgram);
    connect(ui->previewReportAction, &QAction::triggered, this, &MainWindow::previewReportPage);
    connect(ui->newFileAction, &QAction::triggered, this, &MainWindow::createNewFile);
    connect(ui->updateAction, &QAction::triggered, this, &MainWindow::updateGraphs);
    // The athlete's heart rates weigh the training load: a changed value redraws an open workout.
    const auto reckonAgain = [this] {
        if (!m_currentFile.isEmpty())
            RebuildGraphs();
    };
    connect(ui->athleteSexCombo, &QComboBox::activated, this, reckonAgain);
    connect(ui->athleteRestingHeartRateSpin, &QSpinBox::editingFinished, this, reckonAgain);
    connect(ui->athleteMaximumHeartRateSpin, &QSpinBox::editingFinished, this, reckonAgain);
    connect(ui->undoZoomAction, &QAction::triggered, this, &MainWindow::undoChartZoom);
    connect(ui->zoomInAction, &QAction::triggered, this, &MainWindow::zoomChartIn);
    connect(ui->zoomOutAction, &QAction::triggered, this, &MainWindow::zoomChartOut);
    connect(ui->saveBitmapAction, &QAction::triggered, this, &MainWindow::saveBitmap);
    connect(ui->view3DAction, &QAction::triggered, this, &MainWindow::toggleView3D);
    connect(ui->printGraphAction, &QAction::triggered, this, &MainWindow::printGraph);
    connect(ui->previewGraphicsAction, &QAction::triggered, this, &MainWindow::previewGraphicsPage);
    connect(ui->danishAction, &QAction::triggered, this, [] { Language::dispatcher().setLanguage(Danish); });
    connect(ui->englishAction, &QAction::triggered, this, [] { Language::dispatcher().setLanguage(English); });
    connect(ui->saveAction, &QAction::triggered, this, &MainWindow::saveEditedText);
    connect(ui->saveAsAction, &QAction::triggered, this, &MainWindow::saveEditedTextAs);
    connect(ui->openRecentMenu, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    connect(ui->clearRecentAction, &QAction::triggered, this, [this] {
        m_recentFiles.clear();
        fillRecentMenu();
    });
    connect(ui->homepageAction, &QAction::triggered, this, &MainWindow::homepageClicked);
    // A build that names no home page has nothing for Homepage to open.
    ui->homepageAction->setEnabled(!homepageUrl().isEmpty());
    connect(ui->aboutAction, &QAction::triggered, this, &MainWindow::showAbout);

    connect(ui->saveEditedButton, &QAbstractButton::clicked, this, &MainWindow::saveEditedText);
    connect(m_clockTimeButton, &QAbstractButton::clicked, this, &MainWindow::toggleClockTime);
    connect(ui->switchBandsButton, &QAbstractButton::clicked, this, &MainWindow::switchBands);
    connect(ui->backgroundPictureButton, &QAbstractButton::clicked, this, &MainWindow::chooseBackgroundPicture);
    std::vector<QCheckBox *> curveAndZoneBoxes = {ui->zone1Check, ui->zone2Check, ui->zone3Check};
    curveAndZoneBoxes.insert(curveAndZoneBoxes.end(), m_viewControls.curveBoxes.begin(),
                             m_viewControls.curveBoxes.end());
    for (QCheckBox *box : curveAndZoneBoxes)
        connect(box, &QCheckBox::toggled, this, [this, box] { curveCheckClicked(box); });
    std::vector<QAbstractButton *> colorButtons = {ui->zone1ColorButton,  ui->zone2ColorButton,  ui->zone3ColorButton,  ui->cadenceBelowColorButton,
                                                   ui->cadenceInColorButton,  ui->cadenceAboveColorButton, ui->gradientStartColorButton, ui->gradientEndColorButton,
                                                   ui->speedBelowColorButton, ui->speedInColorButton, ui->speedAboveColorButton};
    colorButtons.insert(colorButtons.end(), m_viewControls.curveColorButtons.begin(),
                        m_viewControls.curveColorButtons.end());
    for (QAbstractButton *button : colorButtons)
        connect(button, &QAbstractButton::clicked, this, [this, button] { chooseColor(button); });
    connect(ui->alpha1Check, &QCheckBox::toggled, this, [this] { followAlpha1Check(m_viewControls); });
    // A new correction, window or step of the HRV tab reaches the main chart at once.
    connect(m_hrvTab, &HrvTab::seriesChanged, this, [this] { showHrvOnChart(m_viewControls); });
    for (const ViewControls::OwnScaleControls &scale : m_viewControls.ownScales) {
        if (!scale.automatic)
            continue;
        connect(scale.automatic, &QCheckBox::toggled, this, [this] { applyOwnScales(m_viewControls); });
        for (QSpinBox *spin : {scale.lowest, scale.highest})
            connect(spin, &QSpinBox::valueChanged, this, [this] { applyOwnScales(m_viewControls); });
    }

    for (QSlider *slider : {ui->leftAxisMaximumSlider, ui->leftAxisMinimumSlider})
        connect(slider, &QSlider::valueChanged, this, &MainWindow::leftAxisSlidersChanged);
    for (QSlider *slider : {ui->rightAxisMaximumSlider, ui->rightAxisMinimumSlider})
        connect(slider, &QSlider::valueChanged, this, &MainWindow::rightAxisSlidersChanged);
    for (QSlider *slider : {ui->timeRangeStartSlider, ui->timeRangeEndSlider})
        connect(slider, &QSlider::valueChanged, this, &MainWindow::timeRangeSlidersChanged);
    connect(ui->depth3DSlider, &QSlider::valueChanged, this, &MainWindow::depth3DChanged);
    connect(ui->dataPerPointSpin, &QSpinBox::valueChanged, this, &MainWindow::dataPerPointChanged);
    connect(ui->pictureModeCombo, &QComboBox::activated, this, &MainWindow::pictureModeChanged);

    connect(ui->mainChartWidget, &ChartWidget::mousePressed, this, &MainWindow::mainChartPressed);
    connect(ui->mainChartWidget, &ChartWidget::mouseMoved, this, &MainWindow::mainChartMouseMoved);
    connect(ui->mainChartWidget, &ChartWidget::mouseReleased, this, &MainWindow::mainChartReleased);
    connect(ui->mainChartWidget, &ChartWidget::zoomed, this, &MainWindow::mainChartZoomed);
    connect(ui->mainChartWidget, &ChartWidget::scrolled, this, &MainWindow::mainChartScrolled);
    // A summary is a pass over the points in view: once a pan has paused for a moment.
    m_panSummaryTimer.setSingleShot(true);
    m_panSummaryTimer.setInterval(150);
    connect(&m_panSummaryTimer, &QTimer::timeout, this, &MainWindow::updateChartSummaries);
    connect(ui->mainChartWidget, &ChartWidget::undoZoomed, this, &MainWindow::mainChartZoomUndone);
}

// The languages of Setup › Language, and what a switch does besides retranslateUi
// (changeEvent): the open file's values are shown again in the new language.
void MainWindow::linkLanguage()
{
    ui->danishAction->setProperty("languageCode", QStringLiteral("da"));
    ui->englishAction->setProperty("languageCode", QStringLiteral("en"));
    ui->danishMenuItem->setProperty("languageCode", QStringLiteral("da"));
    ui->englishMenuItem->setProperty("languageCode", QStringLiteral("en"));
    fillLanguageMenu(*ui->languageMenu);
    retranslateCodeTexts();
    connect(&Language::dispatcher(), &LanguageDispatcher::languageChanged, this, [this](int language) {
        setLanguageChecks(*this, language);
        showFileHeader(m_fileControls, m_recording, m_currentFile);
        showPanelValues(m_viewControls, m_recording, m_dataPerPoint, m_zonePanel);
        ShowSelectionValues();
        refreshEditorNotice(m_fileControls);
        updateChartSummaries();
    });
}

// The texts of the window that its form does not hold.
void MainWindow::retranslateCodeTexts()
{
    for (const ChannelRow &row : kChannels)
        ui->mainChartWidget->series(row.mainSeries).setTitle(channelTitle(row));
    for (int index : {MainSeries::ArtefactMarks, MainSeries::Alpha1Curve})
        ui->mainChartWidget->series(index).setTitle(mainSeriesTitle(index));
    for (int index : {MainSeries::lapSpeedSeries, MainSeries::averageSpeedSeries})
        ui->lapChart->series(index).setTitle(splitSeriesTitle(index));
    ui->lapChart->chart().axis(AxisId::Bottom).setTitle(QCoreApplication::translate("MainChart", "Distance"));
    ui->lapChart->chart().axis(AxisId::Left).setTitle(
        QCoreApplication::translate("MainChart", "km/t", "the unit of speed"));
    // The chart repeats the info panel's line that the file holds no samples.
    if (!ui->mainChartWidget->notice().isEmpty()) {
        m_shownView.chartNoticeText = ui->sampleNoticeLabel->text();
        ui->mainChartWidget->setNotice(m_shownView.chartNoticeText);
    }
    const std::pair<const char *, const char *> buttons[] = {
        {"exitToolButton", QT_TR_NOOP("Exit the program")},
        {"newToolButton", QT_TR_NOOP("Create a new HRM file from scratch")},
        {"openToolButton", QT_TR_NOOP("Open an HRM file")},
        {"reportToolButton", QT_TR_NOOP("Preview the report")},
        {"printGraphToolButton", QT_TR_NOOP("Print the graphics")},
        {"bitmapToolButton", QT_TR_NOOP("Save the graphics as a bitmap")},
        {"view3DToolButton", QT_TR_NOOP("Turn the chart's 3D view on or off")},
        {"clockTimeButton", QT_TR_NOOP("Switch the time axis between clock time and training time")},
        {"updateToolButton", QT_TR_NOOP("Draw the charts again from the edited text")},
        {"undoZoomToolButton", QT_TR_NOOP("Undo zoom")},
        {"zoomInToolButton", QT_TR_NOOP("Zoom in")},
        {"zoomOutToolButton", QT_TR_NOOP("Zoom out")},
    };
    for (const auto &[name, description] : buttons) {
        if (auto *button = ui->mainToolBar->findChild<QToolButton *>(QLatin1String(name)))
            button->setAccessibleDescription(tr(description));
    }
    if (m_clockTimeButton) {
        m_clockTimeButton->setToolTip(tr("Clock time/training time"));
        m_clockTimeButton->setAccessibleName(tr("Clock time"));
    }
    if (auto *more = ui->mainToolBar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(tr("More buttons"));
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslateCodeTexts();
        updateWindowTitle();
    }
    QMainWindow::changeEvent(event);
}

// The standard keys of the file commands, F5 for Update. The actions are the
// window's own, so their keys work wherever the focus is in the window.
void MainWindow::setUpShortcuts()
{
    const struct
    {
        QAction *action;
        QKeySequence::StandardKey key;
        QKeySequence fallback;
    } bindings[] = {
        {ui->openAction, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {ui->newFileAction, QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {ui->saveAction, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {ui->saveAsAction, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {ui->previewReportAction, QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {ui->exitAction, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {ui->updateAction, QKeySequence::UnknownKey, QKeySequence(Qt::Key_F5)}, // F5 alone, on every platform
    };
    for (const auto &b : bindings) {
        b.action->setShortcuts(standardKeys(b.key, b.fallback));
        b.action->setShortcutContext(Qt::WindowShortcut);
        addAction(b.action);
    }
}

void MainWindow::rememberFile(const QString &path)
{
    m_recentFiles = withRecentFile(m_recentFiles, path);
    fillRecentMenu();
}

// One item a file, "&1" to "&8" for the keyboard; a file that is not there now
// is greyed. The list's own "Clear list" stays at the end.
void MainWindow::fillRecentMenu()
{
    QMenu *menu = ui->openRecentMenu;
    for (QAction *item : menu->actions()) {
        if (item->property("recentFile").isValid()) {
            menu->removeAction(item);
            item->deleteLater();
        }
    }
    QAction *before = menu->actions().value(0);
    for (int i = 0; i < m_recentFiles.size(); ++i) {
        const QString path = m_recentFiles[i];
        QString shown = QDir::toNativeSeparators(displayFileName(path));
        shown.replace(u'&', QStringLiteral("&&"));
        auto *item = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown), menu);
        item->setProperty("recentFile", path);
        // By the name's exact bytes, which QFileInfo loses when they are not UTF-8.
        item->setEnabled(fileKindAt(path) != FileKind::Missing);
        connect(item, &QAction::triggered, this, [this, path] { openRecentFile(path); });
        menu->insertAction(before, item);
    }
    ui->clearRecentAction->setEnabled(!m_recentFiles.isEmpty());
}

void MainWindow::openRecentFile(const QString &path)
{
    if (fileKindAt(path) == FileKind::Missing) {
        m_recentFiles.removeAll(path);
        fillRecentMenu();
        dialogs().message(this, QCoreApplication::translate("Mainwindow", "The file %1 no longer exists and has been removed from the recent files.").arg(QDir::toNativeSeparators(displayFileName(path))));
        return;
    }
    openFile(path);
}

void MainWindow::updateChartSummaries()
{
    ShowChartSummaries(m_viewControls);
}

void MainWindow::initializeWindow()
{
    ui->selectionDurationLabel->setText(QStringLiteral("...."));
    m_chartPressed = false;
    LoadSettings();
    applyOwnScales(m_viewControls);
    setLanguageChecks(*this, Language::language());
    ui->pageTabs->setCurrentWidget(ui->graphicsTab);
    ResetInfoPanel();
    ShowSelectionValues();
    leftAxisSlidersChanged();
    rightAxisSlidersChanged();
    SetFileActionsEnabled(true);
    updateWindowTitle();
    releaseSplash();
    // What went wrong in restoring the preferences is said once the splash is gone.
    for (const QString &message : std::exchange(m_startupMessages, {}))
        dialogs().message(this, message);
    RebuildGraphs();
}

bool MainWindow::openFile(const QString &path)
{
    if (!confirmUnsavedEdits(m_fileControls, m_currentFile))
        return false;
    m_openDialog.fileName = path;
    // The graphs are built from the text just read while the editor's document
    // is being built from the same text, so the chart shows first.
    return loadAndShow(path);
}

bool MainWindow::loadAndShow(const QString &path)
{
    // The graphs are built from the text just read while the editor's document
    // is being built from the same text, so the chart shows first.
    const bool loaded = zorvan::LoadHrmFile(
        m_fileControls, m_recording, m_currentFile, path,
        [this](const TextLines &lines) {
            zorvan::RebuildGraphs(m_viewControls, m_recording, m_dataPerPoint, lines, &m_editorSelection,
                                  &m_zonePanel);
        },
        [this] {
            // The selection cache holds the lines the editor has only now been filled with.
            m_editorSelection.attach(ui->fileTextMemo->document());
        });
    if (!loaded)
        return false;
    ui->mainChartWidget->setAxisAutomatic(AxisId::Bottom, true);
    updateChartSummaries();
    rememberFile(path);
    updateWindowTitle();
    return true;
}

// "ride.hrm — Zorvan", with the platform's mark of unsaved edits where "[*]"
// stands; the program's name alone while no file is open.
void MainWindow::updateWindowTitle()
{
    const QString program = QStringLiteral("Zorvan");
    setWindowFilePath(m_currentFile);
    if (m_currentFile.isEmpty()) {
        setWindowTitle(program);
    } else {
        // "[*]" in the name itself is shown as it stands, not as the mark.
        QString name = displayFileName(QFileInfo(m_currentFile).fileName());
        name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
        setWindowTitle(name + QStringLiteral("[*] \u2014 ") + program);
    }
    setWindowModified(!m_currentFile.isEmpty() && ui->fileTextMemo->document()->isModified());
}

void MainWindow::exitProgram()
{
    if (!confirmUnsavedEdits(m_fileControls, m_currentFile))
        return;
    // Preferences that cannot be written have been reported; Exit still quits,
    // and the old preferences file is left as it was.
    SaveSettings();
    m_exitConfirmed = true;
    close();
}

void MainWindow::showAbout()
{
    showAboutBox(this);
}

void MainWindow::homepageClicked()
{
    openHomepage(this);
}

void MainWindow::chooseAndOpenFile()
{
    OpenDialogState choice = m_openDialog;
    const std::optional<QString> path = chooseHrmFile(this, choice);
    if (!path)
        return;
    openFile(*path);
}

void MainWindow::chooseAndOpenFolder()
{
    FileDialogRequest request;
    request.title = seasonText(SeasonText::OpenFolderTitle, Language::language());
    request.directory = m_openDialog.directory;
    if (const std::optional<QString> folder = dialogs().folderName(this, request))
        openSeason(*folder);
}

SeasonWindow *MainWindow::openSeason(const QString &folder)
{
    if (!m_seasonWindow) {
        m_seasonWindow = new SeasonWindow(this);
        connect(m_seasonWindow, &SeasonWindow::workoutChosen, this, [this](const QString &path) {
            if (openFile(path)) {
                raise();
                activateWindow();
            }
        });
        connect(m_seasonWindow, &SeasonWindow::previewRequested, this, [this] {
            previewSeasonReport(*m_seasonWindow);
        });
        connect(m_seasonWindow, &SeasonWindow::pdfRequested, this, [this] { exportSeasonPdf(*m_seasonWindow); });
        connect(m_seasonWindow, &SeasonWindow::chartSaveRequested, this,
                [this](const ChartWidget *chart, const QString &name) {
                    saveSeasonChart(*m_seasonWindow, *chart, name);
                });
        connect(m_seasonWindow, &SeasonWindow::chartPrintRequested, this,
                [this](const ChartWidget *chart) { zorvan::printGraph(m_seasonWindow, *chart); });
    }
    m_seasonWindow->openFolder(folder, athleteFrom(m_viewControls));
    m_seasonWindow->show();
    m_seasonWindow->raise();
    return m_seasonWindow;
}

void MainWindow::previewSeasonReport(SeasonWindow &season)
{
    auto page = std::make_shared<ReportPage>(seasonReportPage(season.folder(), season.rows(), Language::language()));
    auto *preview = new QPrintPreviewDialog(&season);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->printer()->setPageOrientation(QPageLayout::Portrait);
    connect(preview, &QPrintPreviewDialog::paintRequested, preview, [page](QPrinter *printer) {
        printReportPage(*printer, *page);
    });
    preview->open();
}

void MainWindow::exportSeasonPdf(SeasonWindow &season)
{
    FileDialogRequest request;
    request.title = seasonText(SeasonText::PdfDialogTitle, Language::language());
    request.directory = season.folder();
    request.fileName = QDir(season.folder()).dirName() + QStringLiteral(".pdf");
    request.filter = QStringLiteral("PDF (*.pdf)");
    request.defaultSuffix = QStringLiteral("pdf");
    const std::optional<QString> fileName = askSaveFileName(&season, request);
    if (!fileName)
        return;
    const OutputResult written =
        writeReportPdf(seasonReportPage(season.folder(), season.rows(), Language::language()), *fileName);
    if (!written.ok)
        dialogs().message(&season, written.message);
}

// A chart of the season as a picture: PNG or Windows bitmap by the name's
// extension, at its size on the screen, as the workout's chart is saved.
void MainWindow::saveSeasonChart(SeasonWindow &season, const ChartWidget &chart, const QString &name)
{
    FileDialogRequest request;
    request.title = seasonText(SeasonText::ChartDialogTitle, Language::language());
    request.directory = season.folder();
    request.fileName = QDir(season.folder()).dirName() + u'-' + name + QStringLiteral(".png");
    request.filter = QStringLiteral("PNG (*.png);;Bitmaps (*.bmp)");
    request.defaultSuffix = QStringLiteral("png");
    const std::optional<QString> fileName = askSaveFileName(&season, request);
    if (!fileName)
        return;
    const OutputResult written = writeChartPicture(chart.chart(), chart.size(), *fileName);
    if (!written.ok)
        dialogs().message(&season, written.message);
}

void MainWindow::updateGraphs()
{
    RebuildGraphs();
}

void MainWindow::saveEditedText()
{
    // A FIT, TCX or GPX file is never written over: Save is Save As an HRM file.
    if (isConvertedDocument(*ui->fileTextMemo)) {
        saveEditedTextAs();
        return;
    }
    switch (saveEditorToCurrentFile(m_fileControls, m_currentFile)) {
    case SaveOutcome::Saved:
        RebuildGraphs();
        break;
    case SaveOutcome::Reload:
        loadAndShow(m_currentFile);
        break;
    case SaveOutcome::Failed:
    case SaveOutcome::Cancelled:
        break;
    }
}

void MainWindow::saveEditedTextAs()
{
    FileDialogRequest request;
    request.title = QCoreApplication::translate("Mainwindow", "Save As");
    request.directory = m_currentFile.isEmpty() ? m_openDialog.directory : QFileInfo(m_currentFile).absolutePath();
    request.fileName = m_currentFile.isEmpty() ? QString() : QFileInfo(m_currentFile).fileName();
    request.filter = fileDialogFilter(QCoreApplication::translate("Mainwindow", "Vekta files|*.hrm|All files|*.*"));
    request.defaultSuffix = QStringLiteral("hrm");
    // A workout read from another format is offered as NAME.hrm beside it.
    const bool converted = isConvertedDocument(*ui->fileTextMemo);
    if (converted)
        request = convertedSaveRequest(m_currentFile);
    const std::optional<QString> chosen = askSaveFileName(this, request);
    if (!chosen)
        return;
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    // The one save routine, with its questions; the chosen file may not exist yet.
    const SaveOutcome saved =
        converted ? saveConvertedText(m_fileControls, path) : saveEditorText(m_fileControls, path);
    if (saved != SaveOutcome::Saved)
        return;
    m_currentFile = path;
    m_shownView.fileNameText = QFileInfo(path).fileName();
    ui->selectedFileText->setText(m_shownView.fileNameText);
    m_openDialog.fileName = path;
    rememberFile(path);
    updateWindowTitle();
    RebuildGraphs();
}

void MainWindow::createNewFile()
{
    if (!confirmUnsavedEdits(m_fileControls, m_currentFile))
        return;
    NewFileOpening opening;
    opening.loadHrmFile = [this](const QString &path) {
        const bool loaded = LoadHrmFile(path);
        if (loaded)
            rememberFile(path);
        return loaded;
    };
    opening.rebuildGraphs = [this] { RebuildGraphs(); };
    opening.setBottomAxisAutomatic = [this] { ui->mainChartWidget->setAxisAutomatic(AxisId::Bottom, true); };
    executeNewFile(*m_newFileDialog, opening);
}

void MainWindow::switchBands()
{
    zorvan::switchBands(m_viewControls, m_recording, m_dataPerPoint, m_zonePanel);
    updateChartSummaries();
}

void MainWindow::curveCheckClicked(QObject *sender)
{
    zorvan::curveCheckClicked(m_viewControls, sender);
    followHeartRateCurve(m_viewControls);
    // What the chart shows changed: the Selection box and the chart's summary say so at once.
    ShowSelectionValues();
    updateChartSummaries();
}

void MainWindow::mainChartPressed(Qt::MouseButton, Qt::KeyboardModifiers, const QPoint &)
{
    ShowSelectionValues();
    m_chartPressed = true;
}

void MainWindow::mainChartMouseMoved(Qt::MouseButtons, Qt::KeyboardModifiers, const QPoint &position)
{
    if (m_chartPressed)
        mainChartPressed(Qt::NoButton, Qt::NoModifier, position);
    else
        showCursorReadout(m_viewControls, position);
}

void MainWindow::mainChartReleased(Qt::MouseButton, Qt::KeyboardModifiers, const QPoint &)
{
    m_chartPressed = false;
}

void MainWindow::mainChartZoomed()
{
    ShowSelectionValues();
    updateChartSummaries();
}

void MainWindow::mainChartScrolled()
{
    ShowSelectionValues();
    m_panSummaryTimer.start();
}

void MainWindow::mainChartZoomUndone()
{
    ShowSelectionValues();
    updateChartSummaries();
}

void MainWindow::undoChartZoom()
{
    ui->mainChartWidget->setAxisAutomatic(AxisId::Bottom, true);
    ui->mainChartWidget->undoZoom();
    ShowSelectionValues();
}

void MainWindow::zoomChartIn()
{
    ui->mainChartWidget->zoomPercent(110);
    ShowSelectionValues();
}

void MainWindow::zoomChartOut()
{
    ui->mainChartWidget->zoomPercent(90);
    ShowSelectionValues();
}

void MainWindow::leftAxisSlidersChanged()
{
    zorvan::leftAxisSlidersChanged(m_viewControls);
}

void MainWindow::rightAxisSlidersChanged()
{
    zorvan::rightAxisSlidersChanged(m_viewControls);
}

void MainWindow::timeRangeSlidersChanged()
{
    zorvan::timeRangeSlidersChanged(m_viewControls, m_savedBottomMin, m_savedBottomMax);
    updateChartSummaries();
}

void MainWindow::depth3DChanged()
{
    ui->mainChartWidget->setDepthPercent(ui->depth3DSlider->value());
}

void MainWindow::dataPerPointChanged()
{
    m_dataPerPoint = ui->dataPerPointSpin->value();
}

void MainWindow::toggleClockTime()
{
    RebuildGraphs();
}

void MainWindow::chooseBackgroundPicture()
{
    zorvan::chooseBackgroundPicture(m_viewControls, m_pictureFileName);
}

void MainWindow::pictureModeChanged()
{
    zorvan::pictureModeChanged(m_viewControls);
}

void MainWindow::chooseColor(QObject *sender)
{
    auto *button = qobject_cast<QAbstractButton *>(sender);
    if (!button)
        return;
    // The dialog opens on the colour the button stands for now.
    const std::optional<QColor> chosen = dialogs().color(this, buttonColor(button));
    if (!chosen)
        return;
    setButtonColor(button, *chosen);
}

void MainWindow::toggleView3D()
{
    ui->mainChartWidget->setView3D(ui->view3DAction->isChecked());
}

void MainWindow::previewReportPage()
{
    zorvan::previewReportPage(this, [this](const QString &comment) { return workoutView(comment); }, m_reportComment,
                          m_currentFile);
}

void MainWindow::previewGraphicsPage()
{
    zorvan::previewGraphicsPage(this, [this](const QString &comment) { return workoutView(comment); }, m_reportComment,
                           m_currentFile);
}

void MainWindow::printGraph()
{
    zorvan::printGraph(this, *ui->mainChartWidget);
}

void MainWindow::saveBitmap()
{
    zorvan::saveBitmap(this, *ui->mainChartWidget, m_savePictureDialog, m_currentFile);
}

bool MainWindow::LoadHrmFile(const QString &path)
{
    const bool loaded = zorvan::LoadHrmFile(m_fileControls, m_recording, m_currentFile, path);
    updateWindowTitle();
    return loaded;
}

void MainWindow::ResetInfoPanel()
{
    zorvan::ResetInfoPanel(m_fileControls);
    clearInfoPanelSeries(*ui->mainChartWidget, *ui->zonePieChart);
}

void MainWindow::SetFileActionsEnabled(bool enabled)
{
    zorvan::SetFileActionsEnabled(m_fileControls, enabled);
}

void MainWindow::RebuildGraphs()
{
    zorvan::RebuildGraphs(m_viewControls, m_recording, m_dataPerPoint, &m_editorSelection, &m_zonePanel);
    updateChartSummaries();
}

void MainWindow::FillSplitTimes()
{
    zorvan::FillSplitTimes(m_viewControls, editorLines(*ui->fileTextMemo), m_recording.layout);
    updateChartSummaries();
}

void MainWindow::ShowSelectionValues()
{
    zorvan::ShowSelectionValues(m_viewControls, m_recording, m_editorSelection);
}

SettingsFormHooks MainWindow::settingsHooks()
{
    SettingsFormHooks hooks;
    hooks.setOpenDialogFolder = [this](const QString &folder) { m_openDialog.directory = folder; };
    hooks.setPictureDialogFileName = [this](const QString &fileName) { m_pictureFileName = fileName; };
    hooks.setPicturePlacement = [this](int mode) {
        const PicturePlacement placements[] = {PicturePlacement::Center, PicturePlacement::Stretch,
                                               PicturePlacement::Tile};
        ui->mainChartWidget->setBackgroundPlacement(mode >= 0 && mode <= 2 ? placements[mode]
                                                                  : PicturePlacement::Center);
    };
    hooks.setDataPerPoint = [this](int dataPerPoint) { m_dataPerPoint = dataPerPoint; };
    hooks.buttonColor = [](const QAbstractButton &button) { return zorvan::buttonColor(&button); };
    hooks.setButtonColor = [](QAbstractButton &button, const QColor &color) {
        zorvan::setButtonColor(&button, color);
    };
    return hooks;
}

void MainWindow::LoadSettings()
{
    QString failedPicture;
    PictureLoad pictureFailure;
    const auto loadPicture = [&](const QString &fileName) {
        PictureLoad load = loadBackgroundPicture(fileName);
        if (load.picture.isNull()) {
            failedPicture = fileName;
            pictureFailure = std::move(load);
            return false;
        }
        ui->mainChartWidget->setBackgroundImage(load.picture);
        return true;
    };
    const RestoredSettings restored = zorvan::LoadSettings(*m_store, loadPicture);
    applySettings(*this, restored, settingsHooks(), Language::dispatcher());
    m_recentFiles = restored.settings.recentFiles();
    fillRecentMenu();
    m_storedGeometry = QByteArray::fromBase64(restored.settings.windowGeometry.toLatin1());
    m_storedState = QByteArray::fromBase64(restored.settings.windowState.toLatin1());
    m_storedPage = restored.settings.activePage;
    // Put into words now that the restored language is in force. A file that
    // is not one is refused; the other reasons for nothing being stored (first
    // run, no access) are no news at start-up, and Exit reports what keeps it
    // from saving.
    if (restored.problem.kind == StoreProblem::Kind::NotARegularFile)
        m_startupMessages << storeProblemText(restored.problem);
    if (restored.notice)
        m_startupMessages << storeProblemText(restored.notice);
    if (!failedPicture.isEmpty())
        m_startupMessages << pictureLoadMessage(failedPicture, pictureFailure);
}

// The size, place, maximised state and tab of the last Exit; at the first start
// (or when the stored geometry does not fit any screen) a large share of the screen.
void MainWindow::restoreWindowLayout()
{
    if (const QScreen *shown = screen())
        fitToScreen(shown->availableGeometry());
    if (m_storedGeometry.isEmpty() || !restoreGeometry(m_storedGeometry))
        sizeForFirstStart();
    if (!m_storedState.isEmpty())
        restoreState(m_storedState);
    // The HRV tab is hidden until an R-R recording is open.
    if (m_storedPage > 0 && m_storedPage < ui->pageTabs->count() &&
        ui->pageTabs->isTabVisible(m_storedPage))
        ui->pageTabs->setCurrentIndex(m_storedPage);
}

void MainWindow::fitToScreen(const QRect &available)
{
    // Before the window manager has framed the window, a title bar and borders
    // of the style's size are allowed for.
    QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isEmpty() || !isVisible()) {
        const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
        frame = QSize(2 * border, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 2 * border);
    }
    const QSize room = (available.size() - frame).expandedTo(QSize(0, 0));
    setMinimumSize(DesignMinimumSize.boundedTo(room));
    if (isVisible() && !isMaximized() && !isFullScreen() && (width() > room.width() || height() > room.height()))
        resize(size().boundedTo(room));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (const QScreen *shown = screen())
        fitToScreen(shown->availableGeometry());
    if (!m_screenWatched && windowHandle()) {
        m_screenWatched = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen *now) {
            if (now)
                fitToScreen(now->availableGeometry());
        });
    }
}

void MainWindow::sizeForFirstStart()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QSize size = (QSizeF(free.size()) * FirstStartShare).toSize().expandedTo(minimumSize()).boundedTo(free.size());
    QRect frame(QPoint(), size);
    frame.moveCenter(free.center());
    setGeometry(frame);
}

bool MainWindow::SaveSettings()
{
    SettingsFormState state;
    state.openedFileName = m_openDialog.fileName;
    state.pictureFileName = m_pictureFileName;
    state.language = Language::language();
    state.cadenceBandLower = m_recording.CadenceLower;
    state.cadenceBandUpper = m_recording.CadenceUpper;
    state.speedBandLower = m_recording.SpeedLower;
    state.speedBandUpper = m_recording.SpeedUpper;
    Settings settings = settingsFromForm(*this, state, settingsHooks());
    settings.setRecentFiles(m_recentFiles);
    settings.windowGeometry = QString::fromLatin1(saveGeometry().toBase64());
    settings.windowState = QString::fromLatin1(saveState().toBase64());
    settings.activePage = ui->pageTabs->currentIndex();
    const SaveResult result = zorvan::SaveSettings(*m_store, settings);
    if (!result.backupPath.isEmpty())
        dialogs().message(this, backupNoticeText(result.backupPath));
    if (result.status != SaveResult::Status::Saved) {
        dialogs().message(this, storeProblemText(result.problem));
        return false;
    }
    return true;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_splitTimesContent && event->type() == QEvent::Resize) {
        const QRect design = m_splitChartDesign;
        const QSize tab = m_splitTimesContent->size();
        const int margin = design.left() - ui->distanceSplitsSeparator->geometry().right() - 1;
        QRect grown = design;
        grown.setRight(std::max(design.right(), tab.width() - 1 - margin));
        grown.setBottom(std::max(design.bottom(), tab.height() - 1 - margin));
        ui->lapChart->setGeometry(grown);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!m_exitConfirmed && !confirmUnsavedEdits(m_fileControls, m_currentFile)) {
        event->ignore();
        return;
    }
    m_exitConfirmed = false;
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedHrmFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString path = droppedHrmFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    openFile(path);
}

} // namespace zorvan
