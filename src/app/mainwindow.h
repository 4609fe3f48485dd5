#pragma once

#include "app/commands/filecommands.h"
#include "formats/hrm/recording.h"
#include "formats/workoutreader.h"
#include "report/outputactions.h"
#include "view/editorselection.h"
#include "view/viewcontrols.h"
#include "workout/workoutview.h"
#include "view/zonepanel.h"

#include <QMainWindow>
#include <QRect>
#include <QStringList>
#include <QTimer>

#include <memory>

class QToolButton;

// The main window: menu, action list, tool bar, the info panel on the left and
// the four tabs (graphics, editor, settings, split times). Its handlers are named
// by what they do (chooseAndOpenFile, zoomChartIn); their work is done by the file
// commands (app/commands) and the graph binding (view/).
//
// The window holds the state of the open file for the whole run: the Recording,
// CurrentFile, DataPerPoint and the open dialog's last choice. With the other
// preferences it keeps the recent files (File › Open Recent) and its own size,
// place, maximised state and tab from one Exit to the next start.
//
// Keys: the platform's standard keys for New, Open, Save, Save As, Print
// (the report preview) and Quit (Exit), F5 for Update; the chart's own keys
// are ChartWidget's.
namespace zorvan {

class ChartWidget;
class HrvTab;
class SeasonWindow;
class SettingsStore;
struct SettingsFormHooks;
class NewFileDialog;

namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT

  public:
    // `store` (not owned) keeps the preferences; without one the program's INI
    // file under the user's configuration folder is used.
    explicit MainWindow(SettingsStore *store = nullptr, QWidget *parent = nullptr);
    ~MainWindow() override;

    const Recording &recording() const { return m_recording; }
    const QString &CurrentFile() const { return m_currentFile; }
    int DataPerPoint() const { return m_dataPerPoint; }
    bool ChartPressed() const { return m_chartPressed; }
    double SavedBottomMin() const { return m_savedBottomMin; }
    double SavedBottomMax() const { return m_savedBottomMax; }
    const QString &pictureFileName() const { return m_pictureFileName; }
    const OpenDialogState &openDialog() const { return m_openDialog; }
    const QString &ReportComment() const { return m_reportComment; }
    // File › Open Recent, most recent first (at most eight full paths).
    const QStringList &recentFiles() const { return m_recentFiles; }
    // The main chart as shown.
    const ChartWidget &mainChartWidget() const;
    // What the window shows, as the report and the exports take it, with the
    // report comment `comment` (windowview.cpp).
    WorkoutView workoutView(const QString &comment) const;

    // Opens `path` as the Open command does after its dialog: asks about unsaved
    // edits, loads, rebuilds and shows the whole recording. False when nothing
    // was opened.
    bool openFile(const QString &path);

    // Shows the season window reading `folder`, with the athlete of the Settings tab;
    // a double click there opens that workout here.
    SeasonWindow *openSeason(const QString &folder);
    // The season window, once File › Open folder or --season made it.
    SeasonWindow *seasonWindow() const { return m_seasonWindow; }
    // The season's report page in a print preview (print and PDF from there), or
    // straight into a PDF file named in the save dialog.
    void previewSeasonReport(SeasonWindow &season);
    void exportSeasonPdf(SeasonWindow &season);
    void saveSeasonChart(SeasonWindow &season, const ChartWidget &chart, const QString &name);

    // Handlers.
    void exitProgram();
    void showAbout();
    void homepageClicked();
    void chooseAndOpenFile();
    void chooseAndOpenFolder();
    void updateGraphs();
    void saveEditedText();
    // Save As: the edited text to a new file, which becomes CurrentFile.
    void saveEditedTextAs();
    // A file chosen in File › Open Recent; one that no longer exists is removed
    // from the list with a message.
    void openRecentFile(const QString &path);
    void createNewFile();
    void switchBands();
    void curveCheckClicked(QObject *sender);
    // The button and the modifiers are passed on but not used.
    void mainChartPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &position);
    void mainChartMouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, const QPoint &position);
    void mainChartReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &position);
    void mainChartZoomed();
    void mainChartScrolled();
    void mainChartZoomUndone();
    void undoChartZoom();
    void zoomChartIn();
    void zoomChartOut();
    void leftAxisSlidersChanged();
    void rightAxisSlidersChanged();
    void timeRangeSlidersChanged();
    void depth3DChanged();
    void dataPerPointChanged();
    void toggleClockTime();
    void chooseBackgroundPicture();
    void pictureModeChanged();
    void chooseColor(QObject *sender);
    void toggleView3D();
    void previewReportPage();
    void previewGraphicsPage();
    void printGraph();
    void saveBitmap();

    // Keeps the window's minimum size within `available` (a screen's free area,
    // less the window frame): the designed 800 × 600 where there is room, less
    // on a small or scaled screen, where the panels scroll instead. A window
    // larger than that room is made to fit.
    void fitToScreen(const QRect &available);

    // Routines the handlers share.
    bool LoadHrmFile(const QString &path);
    void ResetInfoPanel();
    void SetFileActionsEnabled(bool enabled);
    void RebuildGraphs();
    void FillSplitTimes();
    void ShowSelectionValues();
    void LoadSettings();
    // False when a value could not be written (the error has been shown).
    bool SaveSettings();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

  private:
    // Loads `path` and shows it, without asking about unsaved edits.
    bool loadAndShow(const QString &path);
    void initializeWindow();
    void buildToolBar();
    void bindMenuItems();
    void setDesignColors();
    void connectHandlers();
    void linkLanguage();
    void retranslateCodeTexts();
    void addHrvTab();
    void setUpShortcuts();
    void rememberFile(const QString &path);
    void fillRecentMenu();
    void restoreWindowLayout();
    void sizeForFirstStart();
    void updateChartSummaries();
    void updateWindowTitle();
    void collectControls();
    SettingsFormHooks settingsHooks();

    std::unique_ptr<Ui::MainWindow> ui;
    FileControls m_fileControls;
    ViewControls m_viewControls;
    // What the window shows as its panels were last written: the report takes it.
    WorkoutView m_shownView;
    QToolButton *m_clockTimeButton = nullptr;
    HrvTab *m_hrvTab = nullptr;
    SeasonWindow *m_seasonWindow = nullptr;
    NewFileDialog *m_newFileDialog = nullptr;
    std::unique_ptr<SettingsStore> m_ownStore;
    SettingsStore *m_store = nullptr;
    QString m_pictureFileName; // openPictureDialog's file name
    QStringList m_recentFiles;
    // The window layout LoadSettings found, applied once the window is built.
    QByteArray m_storedGeometry;
    QByteArray m_storedState;
    int m_storedPage = 0;
    QRect m_splitChartDesign; // lapChart as designed: the least it covers
    QWidget *m_splitTimesContent = nullptr; // the Splittimes tab's scrolled controls
    bool m_screenWatched = false;
    QStringList m_startupMessages; // said once start-up is done

    Recording m_recording;
    QString m_currentFile;
    int m_dataPerPoint = 1;
    bool m_chartPressed = false;
    // A pan renews the charts' summaries once it pauses, not on every pointer step.
    QTimer m_panSummaryTimer;
    double m_savedBottomMin = 0; // SavedBottomMin
    double m_savedBottomMax = 0; // SavedBottomMax
    EditorSelection m_editorSelection;
    ZonePanelFigures m_zonePanel; // what the last rebuild found for the zone panel's toggle
    QString m_reportComment;
    OpenDialogState m_openDialog;
    SavePictureDialogState m_savePictureDialog;
    bool m_exitConfirmed = false;
};

} // namespace zorvan
