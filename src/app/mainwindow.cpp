#include "app/mainwindow.h"

#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/savefilename.h"
#include "ui/language/language.h"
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
#include "view/hrvtab.h"
#include "view/mainchart.h"
#include "view/scrollpanel.h"
#include "view/seasonwindow.h"
#include "view/selectionbox.h"
#include "view/splittab.h"
#include "view/splittable.h"
#include "view/zonepanel.h"
#include "ui/accessibility.h"

#include "ui_mainwindow.h"

#include "ui/language/ids.h"
#include "base/filenames.h"
#include "base/regularfile.h"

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

TVektaForm::TVektaForm(SettingsStore *store, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TVektaForm>()), m_store(store)
{
    if (!m_store) {
        m_ownStore = std::make_unique<IniSettingsStore>();
        m_store = m_ownStore.get();
    }
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    // Before any label can be asked how it reads.
    installAccessibility();
    ui->setupUi(this);
    ui->HeartRateSplitTable->setColumnCaptions(
        {ui->Label35, ui->Label36, ui->Label34, ui->Label41, ui->Label42, ui->Label43});
    ui->DistanceSplitTable->setColumnCaptions(
        {ui->Label37, ui->Label38, ui->Label39, ui->Label40, ui->Label44, ui->Label45});
    setWindowIcon(QIcon(QStringLiteral(":/icons/splash.svg")));
    ui->PageControl1->tabBar()->setAttribute(Qt::WA_Hover);
    setAcceptDrops(true);
    ui->Memo1->setAcceptDrops(false);
    // The panels of fixed places scroll where the window is smaller than their design.
    scrollInPlace(*ui->Panel1, true);
    scrollInPlace(*ui->Panel3, false);
    scrollPage(*ui->TabSheet3);
    // The split-time chart keeps its designed corner and grows with its tab.
    m_splitChartDesign = ui->Chart3->geometry();
    m_splitTimesContent = scrollPage(*ui->TabSheet4);
    m_splitTimesContent->installEventFilter(this);
    // Tabs of one width whatever their caption, highlighted under the pointer. The
    // style sheet comes after the panels have moved into their scroll areas: a
    // widget moved under a style sheet takes the application's font, not the
    // window's.
    ui->PageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { width: 80px; }"));
    buildToolBar();
    bindMenuItems();
    addHrvTab();
    collectControls();
    setUpCharts(*ui->Chart1, *ui->Chart2, *ui->Chart3, *ui->Chart4);
    setDesignColors();
    connectHandlers();
    linkLanguage();
    setUpShortcuts();
    FormCreate();
    restoreWindowLayout();
    m_newFileForm = new TNewFileForm(
        ui->Memo1, [this](const QString &path) { m_openDialog.fileName = path; }, this);
    m_newFileForm->hide();
    // The dialog keeps its designed Danish texts until the language is first switched.
    auto *newFileLanguage = new LanguageLink(LanguageWindow::NewFileForm, m_newFileForm);
    // What the user typed into the sample lists and time fields stays there: a
    // switch changes the captions only.
    for (const char *typed : {"Memo1.Lines", "Memo2.Lines", "Memo3.Lines"})
        newFileLanguage->setListSetter(QLatin1String(typed), [](const QStringList &) {});
    for (const char *typed : {"MaskEdit1.Text", "MaskEdit2.Text"})
        newFileLanguage->setTextSetter(QLatin1String(typed), [](const QString &) {});
    Language::dispatcher().link(*newFileLanguage);
}

TVektaForm::~TVektaForm() = default;

void TVektaForm::buildToolBar()
{
    const struct
    {
        const char *name;
        QAction *action;
    } buttons[] = {
        {"ToolButton1", ui->Exit},    {"ToolButton4", ui->New},         {"ToolButton2", ui->Open},
        {"ToolButton3", ui->Report},  {"ToolButton11", ui->PrintGraph}, {"ToolButton9", ui->Bitmap},
        {"ToolButton10", ui->View3D}, {"SpeedButton9", nullptr},        {"ToolButton5", ui->Update},
        {"ToolButton6", ui->Undo},    {"ToolButton7", ui->Zoomin},      {"ToolButton8", ui->Zoomout},
    };
    for (const auto &entry : buttons) {
        auto *button = new QToolButton(ui->ToolBar1);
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
            button->setToolTip(QStringLiteral("Klokkeslæt/træningstid"));
            m_speedButton9 = button;
        }
        ui->ToolBar1->addWidget(button);
    }
    ui->ToolBar1->setFixedHeight(29);
}

// Menu items bound to an action take its caption, hint and picture, and run it.
void TVektaForm::bindMenuItems()
{
    const std::pair<QAction *, QAction *> bound[] = {
        {ui->New1, ui->New},
        {ui->Open1, ui->Open},
        {ui->Print1, ui->Report},
        {ui->Printgraphics1, ui->PrintHR},
        {ui->PrintGraph1, ui->PrintGraph},
        {ui->Exit1, ui->Exit},
        {ui->Save1, ui->Save},
        {ui->SaveAs1, ui->SaveAs},
        {ui->Dansk2, ui->Dansk1},
        {ui->English2, ui->English1},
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
void TVektaForm::addHrvTab()
{
    m_hrvTab = new HrvTab(ui->PageControl1);
    const int index = ui->PageControl1->addTab(m_hrvTab, m_hrvTab->windowTitle());
    ui->PageControl1->setTabVisible(index, false);
}

void TVektaForm::collectControls()
{
    FileControls &f = m_fileControls;
    f.form = this;
    f.Memo1 = ui->Memo1;
    f.StaticText1 = ui->StaticText1;
    f.StaticText2 = ui->StaticText2;
    f.Label3 = ui->Label3;
    f.Label4 = ui->Label4;
    f.Label5 = ui->Label5;
    f.Label12 = ui->Label12;
    f.Label13 = ui->Label13;
    f.Label19 = ui->Label19;
    f.Label20 = ui->Label20;
    f.Label21 = ui->Label21;
    f.CheckBox1 = ui->CheckBox1;
    f.CheckBox2 = ui->CheckBox2;
    f.CheckBox3 = ui->CheckBox3;
    f.SpinEdit7 = ui->SpinEdit7;
    f.SpinEdit8 = ui->SpinEdit8;
    f.SpinEdit9 = ui->SpinEdit9;
    f.SpinEdit10 = ui->SpinEdit10;
    f.SpinEdit11 = ui->SpinEdit11;
    f.SpinEdit12 = ui->SpinEdit12;
    f.SpeedButton6 = ui->SpeedButton6;
    f.SpeedButton9 = m_speedButton9;
    f.EditorNotice = ui->EditorNotice;
    f.EditorProgress = ui->EditorProgress;
    f.saveActions = {ui->Save, ui->SaveAs};

    ViewControls &v = m_viewControls;
    v.form = this;
    v.Chart1 = ui->Chart1;
    v.Chart2 = ui->Chart2;
    v.Chart3 = ui->Chart3;
    v.Chart4 = ui->Chart4;
    v.Memo1 = ui->Memo1;
    v.heartRateSplits = ui->HeartRateSplitTable;
    v.distanceSplits = ui->DistanceSplitTable;
    v.hrvTab = m_hrvTab;
    v.SpeedButton9 = m_speedButton9;
    v.SpeedButton13 = ui->SpeedButton13;
    v.SpeedButton11 = ui->SpeedButton11;
    v.ComboBox4 = ui->ComboBox4;
    v.Label13 = ui->Label13;
    v.StaticText2 = ui->StaticText2;
    v.Label17 = ui->Label17;
    v.Label19 = ui->Label19;
    v.Label20 = ui->Label20;
    v.Label21 = ui->Label21;
    v.Label14 = ui->Label14;
    v.Label27 = ui->Label27;
    v.Label28 = ui->Label28;
    v.Label18 = ui->Label18;
    v.Label53 = ui->Label53;
    v.Label54 = ui->Label54;
    v.Label55 = ui->Label55;
    v.Label56 = ui->Label56;
    v.Label57 = ui->Label57;
    v.Label30 = ui->Label30;
    v.Label31 = ui->Label31;
    v.Label58 = ui->Label58;
    v.Label89 = ui->Label89;
    v.Label46 = ui->Label46;
    v.Label52 = ui->Label52;
    v.Label60 = ui->Label60;
    v.Label90 = ui->Label90;
    v.Label93 = ui->Label93;
    v.TrainingLoadLabel = ui->TrainingLoadLabel;
    v.AthleteSexBox = ui->AthleteSexBox;
    v.AthleteRestSpin = ui->AthleteRestSpin;
    v.AthleteMaxSpin = ui->AthleteMaxSpin;
    v.Label91 = ui->Label91;
    v.Label92 = ui->Label92;
    v.CheckBox1 = ui->CheckBox1;
    v.CheckBox2 = ui->CheckBox2;
    v.CheckBox3 = ui->CheckBox3;
    v.CheckBox4 = ui->CheckBox4;
    v.CheckBox5 = ui->CheckBox5;
    v.CheckBox6 = ui->CheckBox6;
    v.CheckBox13 = ui->CheckBox13;
    v.CheckBox14 = ui->CheckBox14;
    v.Alpha1Box = ui->Alpha1Box;
    v.CheckBox15 = ui->CheckBox15;
    v.CheckBox16 = ui->CheckBox16;
    v.CheckBox7 = ui->CheckBox7;
    v.CheckBox8 = ui->CheckBox8;
    v.CheckBox11 = ui->CheckBox11;
    v.CheckBox12 = ui->CheckBox12;
    v.HighContrastBox = ui->HighContrastBox;
    v.SpinEdit1 = ui->SpinEdit1;
    v.SpinEdit2 = ui->SpinEdit2;
    v.SpinEdit3 = ui->SpinEdit3;
    v.SpinEdit4 = ui->SpinEdit4;
    v.SpinEdit5 = ui->SpinEdit5;
    v.SpinEdit6 = ui->SpinEdit6;
    v.SpinEdit7 = ui->SpinEdit7;
    v.SpinEdit8 = ui->SpinEdit8;
    v.SpinEdit9 = ui->SpinEdit9;
    v.SpinEdit10 = ui->SpinEdit10;
    v.SpinEdit11 = ui->SpinEdit11;
    v.SpinEdit12 = ui->SpinEdit12;
    v.SpinEdit14 = ui->SpinEdit14;
    v.SpinEdit15 = ui->SpinEdit15;
    v.SpinEdit16 = ui->SpinEdit16;
    v.SpinEdit17 = ui->SpinEdit17;
    v.SpinEdit19 = ui->SpinEdit19;
    v.SpinEdit20 = ui->SpinEdit20;
    v.SpinEdit21 = ui->SpinEdit21;
    v.SpinEdit22 = ui->SpinEdit22;
    v.BitBtn2 = ui->BitBtn2;
    v.BitBtn3 = ui->BitBtn3;
    v.BitBtn4 = ui->BitBtn4;
    v.BitBtn5 = ui->BitBtn5;
    v.BitBtn6 = ui->BitBtn6;
    v.BitBtn7 = ui->BitBtn7;
    v.BitBtn8 = ui->BitBtn8;
    v.BitBtn9 = ui->BitBtn9;
    v.BitBtn10 = ui->BitBtn10;
    v.BitBtn11 = ui->BitBtn11;
    v.BitBtn12 = ui->BitBtn12;
    v.BitBtn13 = ui->BitBtn13;
    v.BitBtn14 = ui->BitBtn14;
    v.BitBtn15 = ui->BitBtn15;
    v.BitBtn16 = ui->BitBtn16;
    v.BitBtn17 = ui->BitBtn17;
    v.TrackBar1 = ui->TrackBar1;
    v.TrackBar2 = ui->TrackBar2;
    v.TrackBar3 = ui->TrackBar3;
    v.TrackBar4 = ui->TrackBar4;
    v.TrackBar5 = ui->TrackBar5;
    v.TrackBar6 = ui->TrackBar6;
}

void TVektaForm::setDesignColors()
{
    const QColor blue(0, 0, 255), green(0, 128, 0), maroon(128, 0, 0), yellow(255, 255, 0), red(255, 0, 0),
        teal(0, 128, 128), olive(128, 128, 0), aqua(0, 255, 255), purple(128, 0, 128), orange(255, 128, 0);
    const std::pair<QAbstractButton *, QColor> buttons[] = {
        {ui->BitBtn5, blue},   {ui->BitBtn2, green},   {ui->BitBtn3, maroon}, {ui->BitBtn4, green},
        {ui->BitBtn6, yellow}, {ui->BitBtn7, red},     {ui->BitBtn8, maroon}, {ui->BitBtn9, teal},
        {ui->BitBtn10, olive}, {ui->BitBtn13, maroon}, {ui->BitBtn14, teal},  {ui->BitBtn15, olive},
        {ui->BitBtn11, aqua},  {ui->BitBtn12, teal},    {ui->BitBtn16, purple}, {ui->BitBtn17, orange},
    };
    for (const auto &[button, color] : buttons)
        setButtonColor(button, color);
    const std::pair<QWidget *, QColor> texts[] = {
        {ui->Label19, green},  {ui->Label14, green},   {ui->Label18, green},    {ui->Label55, green},
        {ui->Label20, yellow}, {ui->Label27, yellow},  {ui->Label53, yellow},   {ui->Label56, yellow},
        {ui->Label21, red},    {ui->Label28, red},     {ui->Label54, red},      {ui->Label57, red},
        {ui->CheckBox4, blue}, {ui->CheckBox5, green}, {ui->CheckBox6, maroon},
        {ui->CheckBox13, purple}, {ui->CheckBox14, orange},
        {ui->Alpha1Box, mainChartDesign().series(MainSeries::Alpha1Curve).color()},
    };
    for (const auto &[widget, color] : texts)
        setFontColor(widget, color);
}

void TVektaForm::connectHandlers()
{
    connect(ui->Open, &QAction::triggered, this, &TVektaForm::OpenExecute);
    connect(ui->OpenFolder1, &QAction::triggered, this, &TVektaForm::OpenFolderExecute);
    // The high-contrast look is a matter of legibility: it applies at once, not at the next rebuild.
    connect(ui->HighContrastBox, &QCheckBox::toggled, this, [this](bool on) {
        ui->Chart1->chart().setHighContrast(on);
        ui->Chart1->update();
    });
    // The title's mark of unsaved edits follows the editor, whichever document it holds.
    // Without a file the title is the program's name alone, and there is nothing to mark
    // (updateWindowTitle takes the editor's state when a file's title is put up).
    connect(ui->Memo1, &QPlainTextEdit::modificationChanged, this, [this](bool modified) {
        if (windowTitle().contains(QLatin1String("[*]")))
            setWindowModified(modified);
    });
    connect(ui->Exit, &QAction::triggered, this, &TVektaForm::ExitExecute);
    connect(ui->Report, &QAction::triggered, this, &TVektaForm::ReportExecute);
    connect(ui->New, &QAction::triggered, this, &TVektaForm::NewExecute);
    connect(ui->Update, &QAction::triggered, this, &TVektaForm::UpdateExecute);
    // The athlete's heart rates weigh the training load: a changed value redraws an open workout.
    const auto reckonAgain = [this] {
        if (!m_currentFile.isEmpty())
            RebuildGraphs();
    };
    connect(ui->AthleteSexBox, &QComboBox::activated, this, reckonAgain);
    connect(ui->AthleteRestSpin, &QSpinBox::editingFinished, this, reckonAgain);
    connect(ui->AthleteMaxSpin, &QSpinBox::editingFinished, this, reckonAgain);
    connect(ui->Undo, &QAction::triggered, this, &TVektaForm::UndoExecute);
    connect(ui->Zoomin, &QAction::triggered, this, &TVektaForm::ZoominExecute);
    connect(ui->Zoomout, &QAction::triggered, this, &TVektaForm::ZoomoutExecute);
    connect(ui->Bitmap, &QAction::triggered, this, &TVektaForm::BitmapExecute);
    connect(ui->View3D, &QAction::triggered, this, &TVektaForm::View3DExecute);
    connect(ui->PrintGraph, &QAction::triggered, this, &TVektaForm::PrintGraphExecute);
    connect(ui->PrintHR, &QAction::triggered, this, &TVektaForm::PrintHRExecute);
    for (QAction *language : {ui->Dansk1, ui->English1})
        connect(language, &QAction::triggered, this, [this, language] { LanguageExecute(language); });
    connect(ui->Save, &QAction::triggered, this, &TVektaForm::SpeedButton6Click);
    connect(ui->SaveAs, &QAction::triggered, this, &TVektaForm::SaveAsExecute);
    connect(ui->OpenRecent1, &QMenu::aboutToShow, this, &TVektaForm::fillRecentMenu);
    connect(ui->ClearRecent1, &QAction::triggered, this, [this] {
        m_recentFiles.clear();
        fillRecentMenu();
    });
    connect(ui->Homepage1, &QAction::triggered, this, &TVektaForm::Homepage1Click);
    // A build that names no home page has nothing for Homepage to open.
    ui->Homepage1->setEnabled(!homepageUrl().isEmpty());
    connect(ui->About1, &QAction::triggered, this, &TVektaForm::About1Click);

    connect(ui->SpeedButton6, &QAbstractButton::clicked, this, &TVektaForm::SpeedButton6Click);
    connect(m_speedButton9, &QAbstractButton::clicked, this, &TVektaForm::SpeedButton9Click);
    connect(ui->SpeedButton13, &QAbstractButton::clicked, this, &TVektaForm::SpeedButton13Click);
    connect(ui->SpeedButton11, &QAbstractButton::clicked, this, &TVektaForm::SpeedButton11Click);
    for (QCheckBox *box : {ui->CheckBox1, ui->CheckBox2, ui->CheckBox3, ui->CheckBox4, ui->CheckBox5,
                           ui->CheckBox6, ui->CheckBox13, ui->CheckBox14})
        connect(box, &QCheckBox::toggled, this, [this, box] { CheckBox1Click(box); });
    for (QAbstractButton *button :
         {ui->BitBtn2, ui->BitBtn3, ui->BitBtn4, ui->BitBtn5, ui->BitBtn6, ui->BitBtn7, ui->BitBtn8, ui->BitBtn9,
          ui->BitBtn10, ui->BitBtn11, ui->BitBtn12, ui->BitBtn13, ui->BitBtn14, ui->BitBtn15, ui->BitBtn16,
          ui->BitBtn17})
        connect(button, &QAbstractButton::clicked, this, [this, button] { BitBtn5Click(button); });
    connect(ui->Alpha1Box, &QCheckBox::toggled, this, [this] { followAlpha1Box(m_viewControls); });
    // A new correction, window or step of the HRV tab reaches the main chart at once.
    connect(m_hrvTab, &HrvTab::seriesChanged, this, [this] { showHrvOnChart(m_viewControls); });
    for (QCheckBox *box : {ui->CheckBox15, ui->CheckBox16})
        connect(box, &QCheckBox::toggled, this, [this] { applyOwnScales(m_viewControls); });
    for (QSpinBox *spin : {ui->SpinEdit19, ui->SpinEdit20, ui->SpinEdit21, ui->SpinEdit22})
        connect(spin, &QSpinBox::valueChanged, this, [this] { applyOwnScales(m_viewControls); });

    for (QSlider *slider : {ui->TrackBar1, ui->TrackBar2})
        connect(slider, &QSlider::valueChanged, this, &TVektaForm::TrackBar1Change);
    for (QSlider *slider : {ui->TrackBar3, ui->TrackBar4})
        connect(slider, &QSlider::valueChanged, this, &TVektaForm::TrackBar4Change);
    for (QSlider *slider : {ui->TrackBar5, ui->TrackBar6})
        connect(slider, &QSlider::valueChanged, this, &TVektaForm::TrackBar5Change);
    connect(ui->TrackBar7, &QSlider::valueChanged, this, &TVektaForm::TrackBar7Change);
    connect(ui->SpinEdit18, &QSpinBox::valueChanged, this, &TVektaForm::SpinEdit18Change);
    connect(ui->ComboBox4, &QComboBox::activated, this, &TVektaForm::ComboBox4Change);

    connect(ui->Chart1, &ChartWidget::mousePressed, this, &TVektaForm::Chart1MouseDown);
    connect(ui->Chart1, &ChartWidget::mouseMoved, this, &TVektaForm::Chart1MouseMove);
    connect(ui->Chart1, &ChartWidget::mouseReleased, this, &TVektaForm::Chart1MouseUp);
    connect(ui->Chart1, &ChartWidget::zoomed, this, &TVektaForm::Chart1Zoom);
    connect(ui->Chart1, &ChartWidget::scrolled, this, &TVektaForm::Chart1Scroll);
    // A summary is a pass over the points in view: once a pan has paused for a moment.
    m_panSummaryTimer.setSingleShot(true);
    m_panSummaryTimer.setInterval(150);
    connect(&m_panSummaryTimer, &QTimer::timeout, this, &TVektaForm::updateChartSummaries);
    connect(ui->Chart1, &ChartWidget::undoZoomed, this, &TVektaForm::Chart1UndoZoom);
}

// The window's localisation component, linked to the program's dispatcher; texts
// that are no property of a widget are routed to their holders.
void TVektaForm::linkLanguage()
{
    m_language = new LanguageLink(LanguageWindow::VektaForm, this);
    const std::pair<const char *, int> titles[] = {
        {"Series1.Title", MainSeries::Series1},   {"Series9.Title", MainSeries::Series9},
        {"Series10.Title", MainSeries::Series10}, {"Series14.Title", MainSeries::Series14},
        {"Series15.Title", MainSeries::Series15}};
    for (const auto &[key, index] : titles)
        m_language->setTextSetter(QLatin1String(key), [this, index = index](const QString &text) {
            ui->Chart1->series(index).setTitle(text);
        });
    // The chart repeats the info panel's line that the file holds no samples.
    m_language->setTextSetter(QStringLiteral("Chart1.Notice"), [this](const QString &text) {
        if (!ui->Chart1->notice().isEmpty())
            ui->Chart1->setNotice(text);
    });
    m_language->setTextSetter(QStringLiteral("Series11.Title"), [this](const QString &text) {
        ui->Chart3->series(MainSeries::Series11).setTitle(text);
    });
    m_language->setTextSetter(QStringLiteral("Series12.Title"), [this](const QString &text) {
        ui->Chart3->series(MainSeries::Series12).setTitle(text);
    });
    m_language->setTextSetter(QStringLiteral("ArtefactMarks.Title"), [this](const QString &text) {
        ui->Chart1->series(MainSeries::ArtefactMarks).setTitle(text);
    });
    m_language->setTextSetter(QStringLiteral("Alpha1Curve.Title"), [this](const QString &text) {
        ui->Chart1->series(MainSeries::Alpha1Curve).setTitle(text);
    });
    for (const char *ignored :
         {"OpenDialog1.Title", "OpenDialog1.Filter", "OpenDialog1.DefaultExt", "OpenPictureDialog1.Title",
          "OpenPictureDialog1.Filter", "SavePictureDialog1.Title", "SavePictureDialog1.Filter",
          "SavePictureDialog1.DefaultExt"})
        m_language->setTextSetter(QLatin1String(ignored), [](const QString &) {});
    // The title names the open file and the program in every language (updateWindowTitle).
    m_language->setTextSetter(QStringLiteral("VektaForm"), [](const QString &) {});
    Language::dispatcher().link(*m_language);
    // The designed texts are the table's English ones; applying the active
    // language once keeps every caption in one language even where the form
    // and the table drift apart. The start-up writes the value labels after this.
    m_language->apply();
    // A switch puts the captions of the value labels back; the open file's
    // values are shown again in the new language.
    connect(&Language::dispatcher(), &LanguageDispatcher::languageChanged, this, [this] {
        showFileHeader(m_fileControls, m_recording, m_currentFile);
        showPanelValues(m_viewControls, m_recording, m_dataPerPoint, m_zonePanel);
        ShowSelectionValues();
        updateChartSummaries();
    });
}

// The standard keys of the file commands, F5 for Update. The actions are the
// window's own, so their keys work wherever the focus is in the window.
void TVektaForm::setUpShortcuts()
{
    const struct
    {
        QAction *action;
        QKeySequence::StandardKey key;
        QKeySequence fallback;
    } bindings[] = {
        {ui->Open, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {ui->New, QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {ui->Save, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {ui->SaveAs, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {ui->Report, QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {ui->Exit, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {ui->Update, QKeySequence::UnknownKey, QKeySequence(Qt::Key_F5)}, // F5 alone, on every platform
    };
    for (const auto &b : bindings) {
        b.action->setShortcuts(standardKeys(b.key, b.fallback));
        b.action->setShortcutContext(Qt::WindowShortcut);
        addAction(b.action);
    }
}

void TVektaForm::rememberFile(const QString &path)
{
    m_recentFiles = withRecentFile(m_recentFiles, path);
    fillRecentMenu();
}

// One item a file, "&1" to "&8" for the keyboard; a file that is not there now
// is greyed. The list's own "Clear list" stays at the end.
void TVektaForm::fillRecentMenu()
{
    QMenu *menu = ui->OpenRecent1;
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
    ui->ClearRecent1->setEnabled(!m_recentFiles.isEmpty());
}

void TVektaForm::openRecentFile(const QString &path)
{
    if (fileKindAt(path) == FileKind::Missing) {
        m_recentFiles.removeAll(path);
        fillRecentMenu();
        dialogs().message(this, ids(u"IDS_RecentMissing").arg(QDir::toNativeSeparators(displayFileName(path))));
        return;
    }
    openFile(path);
}

void TVektaForm::updateChartSummaries()
{
    ShowChartSummaries(m_viewControls);
}

void TVektaForm::FormCreate()
{
    ui->Label30->setText(QStringLiteral("...."));
    m_chartPressed = false;
    LoadSettings();
    applyOwnScales(m_viewControls);
    setLanguageChecks(*this, Language::language());
    ui->PageControl1->setCurrentWidget(ui->TabSheet1);
    ResetInfoPanel();
    ShowSelectionValues();
    TrackBar1Change();
    TrackBar4Change();
    SetFileActionsEnabled(true);
    updateWindowTitle();
    releaseSplash();
    // What went wrong in restoring the preferences is said once the splash is gone.
    for (const QString &message : std::exchange(m_startupMessages, {}))
        dialogs().message(this, message);
    RebuildGraphs();
}

bool TVektaForm::openFile(const QString &path)
{
    if (!confirmUnsavedEdits(m_fileControls, m_currentFile))
        return false;
    m_openDialog.fileName = path;
    // The graphs are built from the text just read while the editor's document
    // is being built from the same text, so the chart shows first.
    return loadAndShow(path);
}

bool TVektaForm::loadAndShow(const QString &path)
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
            m_editorSelection.attach(ui->Memo1->document());
        });
    if (!loaded)
        return false;
    ui->Chart1->setAxisAutomatic(AxisId::Bottom, true);
    updateChartSummaries();
    rememberFile(path);
    updateWindowTitle();
    return true;
}

// "ride.hrm — Zorvan", with the platform's mark of unsaved edits where "[*]"
// stands; the program's name alone while no file is open.
void TVektaForm::updateWindowTitle()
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
    setWindowModified(!m_currentFile.isEmpty() && ui->Memo1->document()->isModified());
}

void TVektaForm::ExitExecute()
{
    if (!confirmUnsavedEdits(m_fileControls, m_currentFile))
        return;
    // Preferences that cannot be written have been reported; Exit still quits,
    // and the old preferences file is left as it was.
    SaveSettings();
    m_exitConfirmed = true;
    close();
}

void TVektaForm::About1Click()
{
    showAboutBox(this);
}

void TVektaForm::Homepage1Click()
{
    openHomepage(this);
}

void TVektaForm::LanguageExecute(QObject *Sender)
{
    zorvan::LanguageExecute(*this, Sender);
    refreshEditorNotice(m_fileControls);
}

void TVektaForm::OpenExecute()
{
    OpenDialogState choice = m_openDialog;
    const std::optional<QString> path = chooseHrmFile(this, choice);
    if (!path)
        return;
    openFile(*path);
}

void TVektaForm::OpenFolderExecute()
{
    FileDialogRequest request;
    request.title = seasonText(SeasonText::OpenFolderTitle, Language::language());
    request.directory = m_openDialog.directory;
    if (const std::optional<QString> folder = dialogs().folderName(this, request))
        openSeason(*folder);
}

SeasonWindow *TVektaForm::openSeason(const QString &folder)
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
                [this](const ChartWidget *chart) { zorvan::PrintGraphExecute(m_seasonWindow, *chart); });
    }
    m_seasonWindow->openFolder(folder, athleteFrom(m_viewControls));
    m_seasonWindow->show();
    m_seasonWindow->raise();
    return m_seasonWindow;
}

void TVektaForm::previewSeasonReport(SeasonWindow &season)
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

void TVektaForm::exportSeasonPdf(SeasonWindow &season)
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
void TVektaForm::saveSeasonChart(SeasonWindow &season, const ChartWidget &chart, const QString &name)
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

void TVektaForm::UpdateExecute()
{
    RebuildGraphs();
}

void TVektaForm::SpeedButton6Click()
{
    // A FIT, TCX or GPX file is never written over: Save is Save As an HRM file.
    if (isConvertedDocument(*ui->Memo1)) {
        SaveAsExecute();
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

void TVektaForm::SaveAsExecute()
{
    FileDialogRequest request;
    request.title = ids(u"IDS_SaveAsTitle");
    request.directory = m_currentFile.isEmpty() ? m_openDialog.directory : QFileInfo(m_currentFile).absolutePath();
    request.fileName = m_currentFile.isEmpty() ? QString() : QFileInfo(m_currentFile).fileName();
    request.filter = fileDialogFilter(ids(u"IDS_10"));
    request.defaultSuffix = QStringLiteral("hrm");
    // A workout read from another format is offered as NAME.hrm beside it.
    const bool converted = isConvertedDocument(*ui->Memo1);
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
    ui->StaticText1->setText(QFileInfo(path).fileName());
    m_openDialog.fileName = path;
    rememberFile(path);
    updateWindowTitle();
    RebuildGraphs();
}

void TVektaForm::NewExecute()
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
    opening.setBottomAxisAutomatic = [this] { ui->Chart1->setAxisAutomatic(AxisId::Bottom, true); };
    executeNewFile(*m_newFileForm, opening);
}

void TVektaForm::SpeedButton13Click()
{
    zorvan::SpeedButton13Click(m_viewControls, m_recording, m_dataPerPoint, m_zonePanel);
    updateChartSummaries();
}

void TVektaForm::CheckBox1Click(QObject *Sender)
{
    zorvan::CheckBox1Click(m_viewControls, Sender);
    followHeartRateCurve(m_viewControls);
    // What the chart shows changed: the Selection box and the chart's summary say so at once.
    ShowSelectionValues();
    updateChartSummaries();
}

void TVektaForm::Chart1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, const QPoint &)
{
    ShowSelectionValues();
    m_chartPressed = true;
}

void TVektaForm::Chart1MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, const QPoint &position)
{
    if (m_chartPressed)
        Chart1MouseDown(Qt::NoButton, Qt::NoModifier, position);
    else
        showCursorReadout(m_viewControls, position);
}

void TVektaForm::Chart1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, const QPoint &)
{
    m_chartPressed = false;
}

void TVektaForm::Chart1Zoom()
{
    ShowSelectionValues();
    updateChartSummaries();
}

void TVektaForm::Chart1Scroll()
{
    ShowSelectionValues();
    m_panSummaryTimer.start();
}

void TVektaForm::Chart1UndoZoom()
{
    ShowSelectionValues();
    updateChartSummaries();
}

void TVektaForm::UndoExecute()
{
    ui->Chart1->setAxisAutomatic(AxisId::Bottom, true);
    ui->Chart1->undoZoom();
    ShowSelectionValues();
}

void TVektaForm::ZoominExecute()
{
    ui->Chart1->zoomPercent(110);
    ShowSelectionValues();
}

void TVektaForm::ZoomoutExecute()
{
    ui->Chart1->zoomPercent(90);
    ShowSelectionValues();
}

void TVektaForm::TrackBar1Change()
{
    zorvan::TrackBar1Change(m_viewControls);
}

void TVektaForm::TrackBar4Change()
{
    zorvan::TrackBar4Change(m_viewControls);
}

void TVektaForm::TrackBar5Change()
{
    zorvan::TrackBar5Change(m_viewControls, m_savedBottomMin, m_savedBottomMax);
    updateChartSummaries();
}

void TVektaForm::TrackBar7Change()
{
    ui->Chart1->setDepthPercent(ui->TrackBar7->value());
}

void TVektaForm::SpinEdit18Change()
{
    m_dataPerPoint = ui->SpinEdit18->value();
}

void TVektaForm::SpeedButton9Click()
{
    RebuildGraphs();
}

void TVektaForm::SpeedButton11Click()
{
    zorvan::SpeedButton11Click(m_viewControls, m_pictureFileName);
}

void TVektaForm::ComboBox4Change()
{
    zorvan::ComboBox4Change(m_viewControls);
}

void TVektaForm::BitBtn5Click(QObject *Sender)
{
    auto *button = qobject_cast<QAbstractButton *>(Sender);
    if (!button)
        return;
    // The dialog opens on the colour the button stands for now.
    const std::optional<QColor> chosen = dialogs().color(this, buttonColor(button));
    if (!chosen)
        return;
    setButtonColor(button, *chosen);
}

void TVektaForm::View3DExecute()
{
    ui->Chart1->setView3D(ui->View3D->isChecked());
}

void TVektaForm::ReportExecute()
{
    zorvan::ReportExecute(this, [this](const QString &comment) { return workoutView(comment); }, m_reportComment,
                          m_currentFile);
}

void TVektaForm::PrintHRExecute()
{
    zorvan::PrintHRExecute(this, [this](const QString &comment) { return workoutView(comment); }, m_reportComment,
                           m_currentFile);
}

void TVektaForm::PrintGraphExecute()
{
    zorvan::PrintGraphExecute(this, *ui->Chart1);
}

void TVektaForm::BitmapExecute()
{
    zorvan::BitmapExecute(this, *ui->Chart1, m_savePictureDialog, m_currentFile);
}

bool TVektaForm::LoadHrmFile(const QString &path)
{
    const bool loaded = zorvan::LoadHrmFile(m_fileControls, m_recording, m_currentFile, path);
    updateWindowTitle();
    return loaded;
}

void TVektaForm::ResetInfoPanel()
{
    zorvan::ResetInfoPanel(m_fileControls);
    clearInfoPanelSeries(*ui->Chart1, *ui->Chart2);
}

void TVektaForm::SetFileActionsEnabled(bool enabled)
{
    zorvan::SetFileActionsEnabled(m_fileControls, enabled);
}

void TVektaForm::RebuildGraphs()
{
    zorvan::RebuildGraphs(m_viewControls, m_recording, m_dataPerPoint, &m_editorSelection, &m_zonePanel);
    updateChartSummaries();
}

void TVektaForm::FillSplitTimes()
{
    zorvan::FillSplitTimes(m_viewControls, editorLines(*ui->Memo1), m_recording.layout);
    updateChartSummaries();
}

void TVektaForm::ShowSelectionValues()
{
    zorvan::ShowSelectionValues(m_viewControls, m_recording, m_editorSelection);
    followHrvStretch(m_viewControls);
}

SettingsFormHooks TVektaForm::settingsHooks()
{
    SettingsFormHooks hooks;
    hooks.setOpenDialogFolder = [this](const QString &folder) { m_openDialog.directory = folder; };
    hooks.setPictureDialogFileName = [this](const QString &fileName) { m_pictureFileName = fileName; };
    hooks.setPicturePlacement = [this](int mode) {
        const PicturePlacement placements[] = {PicturePlacement::Center, PicturePlacement::Stretch,
                                               PicturePlacement::Tile};
        ui->Chart1->setBackgroundPlacement(mode >= 0 && mode <= 2 ? placements[mode]
                                                                  : PicturePlacement::Center);
    };
    hooks.setDataPerPoint = [this](int dataPerPoint) { m_dataPerPoint = dataPerPoint; };
    hooks.buttonColor = [](const QAbstractButton &button) { return zorvan::buttonColor(&button); };
    hooks.setButtonColor = [](QAbstractButton &button, const QColor &color) {
        zorvan::setButtonColor(&button, color);
    };
    return hooks;
}

void TVektaForm::LoadSettings()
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
        ui->Chart1->setBackgroundImage(load.picture);
        return true;
    };
    const RestoredSettings restored = zorvan::LoadSettings(*m_store, loadPicture);
    applySettings(*this, restored, settingsHooks(), Language::dispatcher());
    m_recentFiles = restored.settings.recentFiles();
    fillRecentMenu();
    m_storedGeometry = QByteArray::fromBase64(restored.settings.WindowGeometry.toLatin1());
    m_storedState = QByteArray::fromBase64(restored.settings.WindowState.toLatin1());
    m_storedPage = restored.settings.ActivePage;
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
void TVektaForm::restoreWindowLayout()
{
    if (const QScreen *shown = screen())
        fitToScreen(shown->availableGeometry());
    if (m_storedGeometry.isEmpty() || !restoreGeometry(m_storedGeometry))
        sizeForFirstStart();
    if (!m_storedState.isEmpty())
        restoreState(m_storedState);
    // The HRV tab is hidden until an R-R recording is open.
    if (m_storedPage > 0 && m_storedPage < ui->PageControl1->count() &&
        ui->PageControl1->isTabVisible(m_storedPage))
        ui->PageControl1->setCurrentIndex(m_storedPage);
}

void TVektaForm::fitToScreen(const QRect &available)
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

void TVektaForm::showEvent(QShowEvent *event)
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

void TVektaForm::sizeForFirstStart()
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

bool TVektaForm::SaveSettings()
{
    SettingsFormState state;
    state.openedFileName = m_openDialog.fileName;
    state.pictureFileName = m_pictureFileName;
    state.language = Language::language();
    state.CadenceLower = m_recording.CadenceLower;
    state.CadenceUpper = m_recording.CadenceUpper;
    state.SpeedLower = m_recording.SpeedLower;
    state.SpeedUpper = m_recording.SpeedUpper;
    Settings settings = settingsFromForm(*this, state, settingsHooks());
    settings.setRecentFiles(m_recentFiles);
    settings.WindowGeometry = QString::fromLatin1(saveGeometry().toBase64());
    settings.WindowState = QString::fromLatin1(saveState().toBase64());
    settings.ActivePage = ui->PageControl1->currentIndex();
    const SaveResult result = zorvan::SaveSettings(*m_store, settings);
    if (!result.backupPath.isEmpty())
        dialogs().message(this, backupNoticeText(result.backupPath));
    if (result.status != SaveResult::Status::Saved) {
        dialogs().message(this, storeProblemText(result.problem));
        return false;
    }
    return true;
}

bool TVektaForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_splitTimesContent && event->type() == QEvent::Resize) {
        const QRect design = m_splitChartDesign;
        const QSize tab = m_splitTimesContent->size();
        const int margin = design.left() - ui->Bevel4->geometry().right() - 1;
        QRect grown = design;
        grown.setRight(std::max(design.right(), tab.width() - 1 - margin));
        grown.setBottom(std::max(design.bottom(), tab.height() - 1 - margin));
        ui->Chart3->setGeometry(grown);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TVektaForm::closeEvent(QCloseEvent *event)
{
    if (!m_exitConfirmed && !confirmUnsavedEdits(m_fileControls, m_currentFile)) {
        event->ignore();
        return;
    }
    m_exitConfirmed = false;
    event->accept();
}

void TVektaForm::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedHrmFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TVektaForm::dropEvent(QDropEvent *event)
{
    const QString path = droppedHrmFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    openFile(path);
}

} // namespace zorvan
