#pragma once

#include "settings/settingsstore.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <variant>
#include <vector>

// The preferences kept between runs, and their restore and save.
//
// Settings has one field per stored value, named by what it holds and starting at
// the value's default. The names the values are stored under (the INI keys that
// existing files carry) and the order in which
// they are read and written appear only in the key table of settings.cpp.
// LoadSettings and SaveSettings work on a record and a store only; the binding to
// the main window's controls is in view/settingsform.h. Colours are stored as
// integers 0x00BBGGRR.
namespace zorvan {

constexpr int RecentFileCount = 8;

struct Settings
{
    // The open dialog's starting folder, ending with a path separator. Saving
    // writes it only when it is not empty, so the window leaves it empty in a
    // run in which no file was opened or created and the stored folder stays.
    QString openFolder;
    int language = 2; // 1 Danish, 2 English, 3 German, others by code (ui/language/catalogues.h)
    // The chart: the zones' limit lines, the curves shown and their filter limits
    // (samples outside are not drawn).
    bool zone1LinesShown = false;
    bool zone2LinesShown = false;
    bool zone3LinesShown = false;
    bool heartRateCurveShown = true;
    bool speedCurveShown = false;
    bool cadenceCurveShown = false;
    int heartRateLowerLimit = 80;
    int heartRateUpperLimit = 220;
    int speedLowerLimit = 5;
    int speedUpperLimit = 80;
    int cadenceLowerLimit = 20;
    int cadenceUpperLimit = 150;
    bool orthogonal3DView = true; // the 3D chart seen straight on (stored under a name of old)
    bool horizontalGrid = true;
    bool verticalGrid = false;
    QColor heartRateColor = QColor(0, 0, 255);
    QColor speedColor = QColor(0, 128, 0);
    QColor cadenceColor = QColor(128, 0, 0);
    // The cadence band (rpm) and the colours of below, in and above it.
    int cadenceBandLower = 80;
    int cadenceBandUpper = 100;
    QColor zone1Color = QColor(0, 128, 0);
    QColor zone2Color = QColor(255, 255, 0);
    QColor zone3Color = QColor(255, 0, 0);
    QColor cadenceBelowColor = QColor(128, 0, 0);
    QColor cadenceInBandColor = QColor(0, 128, 128);
    QColor cadenceAboveColor = QColor(128, 128, 0);
    QColor gradientStartColor = QColor(0, 255, 255);
    QColor gradientEndColor = QColor(0, 128, 128);
    bool gradient = true;
    // The background picture's file; empty: no picture.
    QString pictureFileName;
    // 0 centred, 1 stretched, 2 tiled (the item of the placement list); -1: centred, no item.
    int picturePlacement = -1;
    // The speed band (km/h) and the colours of below, in and above it.
    int speedBandLower = 30;
    int speedBandUpper = 35;
    QColor speedBelowColor = QColor(128, 0, 0);
    QColor speedInBandColor = QColor(0, 128, 128);
    QColor speedAboveColor = QColor(128, 128, 0);
    int dataPerPoint = 1;
    // File › Open Recent, most recent first; empty: no file in that place.
    QString recentFile1, recentFile2, recentFile3, recentFile4, recentFile5, recentFile6, recentFile7,
        recentFile8;
    // The main window's size, place and maximised state (QWidget::saveGeometry), and its tool
    // bar state (QMainWindow::saveState), both in base 64; empty: the first start's size.
    QString windowGeometry;
    QString windowState;
    // The tab of the page control shown last.
    int activePage = 0;
    bool altitudeCurveShown = false;
    bool powerCurveShown = false;
    QColor altitudeColor = QColor(128, 0, 128); // purple
    QColor powerColor = QColor(255, 128, 0);    // orange
    // The own scales of the altitude (metres) and power (watts) curves: automatic spans
    // the file's values, otherwise from lowest to highest.
    bool altitudeScaleAutomatic = true;
    int altitudeScaleLowest = 0;
    int altitudeScaleHighest = 1000;
    bool powerScaleAutomatic = true;
    int powerScaleLowest = 0;
    int powerScaleHighest = 500;
    // The temperature curve (degrees Celsius, of watches' files), as those of altitude and power.
    bool temperatureCurveShown = false;
    QColor temperatureColor = QColor(64, 64, 64); // dark grey
    bool temperatureScaleAutomatic = true;
    int temperatureScaleLowest = -10;
    int temperatureScaleHighest = 40;
    // The chart's high-contrast look (captions at 4.5:1 on a plain background); off, the
    // designed look.
    bool highContrastChart = false;
    // R-R recordings: how artefacts are found and corrected (0 the 20 % rule, 1 none,
    // 2 threshold, 3 automatic; the items of the HRV tab's list), the threshold's level
    // (0 very low 450 ms to 4 very strong 50 ms), α1's window and step in seconds, and
    // whether the α1 curve is shown on the main chart.
    int artefactMethod = 0;
    int artefactLevel = 2;
    int alpha1WindowSeconds = 120;
    int alpha1StepSeconds = 5;
    bool alpha1CurveShown = false;
    // The athlete whose training load is reckoned where a file does not give the heart
    // rates: 0 male, 1 female; resting and maximum heart rate in beats per minute.
    int athleteSex = 0;
    int athleteRestingHeartRate = 60;
    int athleteMaximumHeartRate = 190;

    QStringList recentFiles() const; // without the empty places
    void setRecentFiles(const QStringList &files); // the first RecentFileCount of `files`

    bool operator==(const Settings &other) const;
    bool operator!=(const Settings &other) const { return !(*this == other); }
};

// One field of Settings, as the key table and the window binding name it.
using SettingsField = std::variant<QString Settings::*, int Settings::*, bool Settings::*, QColor Settings::*>;

// Every field of Settings in the order the values are read and written.
const std::vector<SettingsField> &settingsFields();
// The name `field` is stored under.
QString settingsKeyName(const SettingsField &field);

// `files` with `path` put first: an entry naming the same file is dropped, and
// the list keeps at most RecentFileCount entries.
QStringList withRecentFile(const QStringList &files, const QString &path);

// Colours as stored: red in the lowest byte, then green, then blue.
qint32 storedColor(const QColor &color);
QColor colorFromStored(qint32 value);

// The folder part of `filePath`, ending with a path separator.
QString folderOfPath(const QString &filePath);

// What LoadSettings found.
struct RestoredSettings
{
    Settings settings;      // the restored values; defaults for the others
    bool keyOpened = false; // false: first run, no access or a refused file; nothing restored
    // The fields that came from the store, in stored order; the others hold their defaults.
    std::vector<SettingsField> restored;
    // A stored picture name whose picture could not be loaded: no picture, and
    // pictureFileName is empty, so that Exit writes what is in force.
    bool pictureFailed = false;
    int dataPerPoint = 1;   // the value "Data per point" shows after the restore
    // Why the key could not be opened (None when there simply is nothing stored).
    StoreProblem problem;
    // What the store had to say although it was read (a file too large to be preferences).
    StoreProblem notice;

    bool isRestored(const SettingsField &field) const;
    bool isEverythingRestored() const { return restored.size() == settingsFields().size(); }
};

// Loads `fileName` as the chart's background picture; false when it cannot.
using PictureLoader = std::function<bool(const QString &fileName)>;

// Reads the key in stored order. Each value is judged by itself: one that is
// missing or unusable keeps its default, and the others are restored all the same.
// The ranges are those of settings/controlranges.h.
//  - language: 1 Danish, 2 English, 3 German, or 1000 to 1675 (a catalogue's two-letter
//    code); whether its catalogue is there is for the language switch to judge.
//  - The band limits: a stored 0 becomes 80 (lower) or 100 (upper), for the
//    cadence and the speed band alike; then they are kept in the band fields'
//    range 0 to 250.
//  - pictureFileName: a name that is not empty is handed to `loadPicture`; when
//    that fails, there is no picture and the name is empty.
//  - picturePlacement: 0, 1 or 2; any other number reads as -1 (no item).
//  - dataPerPoint is kept in 1 to 1000; RestoredSettings::dataPerPoint takes it.
//  - artefactMethod: 0 to 3 and artefactLevel: 0 to 4; another number is unusable.
//  - alpha1WindowSeconds is kept in 30 to 600, alpha1StepSeconds in 1 to 60.
//  - athleteSex: only 0 or 1 is usable; the athlete's resting heart rate 20 to
//    150 and maximum 80 to 250 (the ranges of their fields), others keep the default.
RestoredSettings LoadSettings(SettingsStore &store, const PictureLoader &loadPicture);

struct SaveResult
{
    enum class Status {
        Saved,
        NotOpened,   // the key could not be opened or created: nothing written
        WriteFailed, // nothing was changed in the store
    };
    Status status = Status::Saved;
    StoreProblem problem;  // why, when not saved
    QString backupPath;    // when saved: the name an unreadable old file was kept under before it was replaced
};

// Writes the open folder when it is not empty, then every other value in stored
// order, and closes the key.
SaveResult SaveSettings(SettingsStore &store, const Settings &settings);

} // namespace zorvan
