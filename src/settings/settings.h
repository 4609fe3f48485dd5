#pragma once

#include "settings/settingsstore.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <bitset>
#include <functional>

// The preferences kept between runs, and their restore and save.
//
// Settings has one field per stored value, named like the value and starting
// at the value's default. LoadSettings and SaveSettings work on a record and a
// store only; the binding to the main window's controls is in settingsform.h.
//
// The values, in the order they are read and written (index: name):
//   0 VektaPath (written as "Vektapath"), 1 Language, 2-4 VektaZone1-3,
//   5 VektaPulsGraf, 6 VektaHastGraf, 7 VektaKadeGraf, 8-13 the filter limits,
//   14 VektaAnimatedZoom, 15 VektaGitterHor, 16 VektaGitterVer, 17-19 the curve
//   colours, 20-21 the cadence band, 22-27 the zone and cadence band colours,
//   28-29 the gradient colours, 30 VektaGradient, 31 VektaPictureFileName,
//   32 VektaPictureMode, 33-34 the speed band, 35-37 the speed band colours,
//   38 VektaSnitPunkt, 39-46 RecentFile1-8, 47 WindowGeometry, 48 WindowState,
//   49 ActivePage, 50-51 the altitude and power curves shown, 52-53 their
//   colours, 54-56 the altitude scale (automatic, lowest, highest metres),
//   57-59 the power scale (automatic, lowest, highest watts), 60 HighContrastChart,
//   61 HrvArtefactMethod, 62 HrvArtefactLevel, 63 Alpha1WindowSeconds,
//   64 Alpha1StepSeconds, 65 Alpha1Graf, 66 AthleteSex (0 male, 1 female),
//   67 AthleteRestHR, 68 AthleteMaxHR.
// Colours are stored as integers 0x00BBGGRR.
namespace zorvan {

constexpr int SettingsValueCount = 69;

// The table indices of the values that are read or applied in a way of their own.
namespace SettingsIndex {
constexpr int Folder = 0;
constexpr int Language = 1;
constexpr int CadenceLower = 20;
constexpr int PictureFileName = 31;
constexpr int PictureMode = 32;
constexpr int SpeedLower = 33;
constexpr int SnitPunkt = 38;
constexpr int ArtefactMethod = 61;
constexpr int ArtefactLevel = 62;
constexpr int Alpha1Window = 63;
constexpr int Alpha1Step = 64;
constexpr int AthleteSex = 66;
constexpr int AthleteRestHR = 67;
constexpr int AthleteMaxHR = 68;
} // namespace SettingsIndex
constexpr int RecentFileCount = 8;
// The ranges of the athlete's heart-rate fields.
constexpr int AthleteRestHRMin = 20, AthleteRestHRMax = 150;
constexpr int AthleteMaxHRMin = 80, AthleteMaxHRMax = 250;

struct Settings
{
    // The open dialog's starting folder, ending with a path separator. Saving
    // writes it only when it is not empty, so the window leaves it empty in a
    // run in which no file was opened or created and the stored folder stays.
    QString VektaPath;
    int Language = 2;
    bool VektaZone1 = false;
    bool VektaZone2 = false;
    bool VektaZone3 = false;
    bool VektaPulsGraf = true;
    bool VektaHastGraf = false;
    bool VektaKadeGraf = false;
    int VektaPulsLow = 80;
    int VektaPulsHigh = 220;
    int VektaHastLow = 5;
    int VektaHastHigh = 80;
    int VektaKadeLow = 20;
    int VektaKadeHigh = 150;
    bool VektaAnimatedZoom = true;
    bool VektaGitterHor = true;
    bool VektaGitterVer = false;
    QColor VektaPulsColor = QColor(0, 0, 255);
    QColor VektaHastColor = QColor(0, 128, 0);
    QColor VektaKadeColor = QColor(128, 0, 0);
    int VektaKadenceLower = 80;
    int VektaKadenceUpper = 100;
    QColor VektaZone1Color = QColor(0, 128, 0);
    QColor VektaZone2Color = QColor(255, 255, 0);
    QColor VektaZone3Color = QColor(255, 0, 0);
    QColor VektaKadence1Color = QColor(128, 0, 0);
    QColor VektaKadence2Color = QColor(0, 128, 128);
    QColor VektaKadence3Color = QColor(128, 128, 0);
    QColor VektaGradient1Color = QColor(0, 255, 255);
    QColor VektaGradient2Color = QColor(0, 128, 128);
    bool VektaGradient = true;
    // The background picture's file; empty: no picture.
    QString VektaPictureFileName;
    // 0 centred, 1 stretched, 2 tiled (the item of pictureModeCombo); -1: centred, no item.
    int VektaPictureMode = -1;
    int VektaHastLower = 30;
    int VektaHastUpper = 35;
    QColor VektaHast1Color = QColor(128, 0, 0);
    QColor VektaHast2Color = QColor(0, 128, 128);
    QColor VektaHast3Color = QColor(128, 128, 0);
    int VektaSnitPunkt = 1;
    // File › Open Recent, most recent first; empty: no file in that place.
    QString RecentFile1, RecentFile2, RecentFile3, RecentFile4, RecentFile5, RecentFile6, RecentFile7,
        RecentFile8;
    // The main window's size, place and maximised state (QWidget::saveGeometry), and its tool
    // bar state (QMainWindow::saveState), both in base 64; empty: the first start's size.
    QString WindowGeometry;
    QString WindowState;
    // The tab of the page control shown last.
    int ActivePage = 0;
    bool VektaHoejdeGraf = false;
    bool VektaKraftGraf = false;
    QColor VektaHoejdeColor = QColor(128, 0, 128); // purple
    QColor VektaKraftColor = QColor(255, 128, 0);  // orange
    bool VektaHoejdeAkseAuto = true; // the altitude scale spans the file's altitudes
    int VektaHoejdeAkseMin = 0;
    int VektaHoejdeAkseMax = 1000;
    bool VektaKraftAkseAuto = true;
    int VektaKraftAkseMin = 0;
    int VektaKraftAkseMax = 500;
    // The chart's high-contrast look (captions at 4.5:1 on a plain background); off, the
    // designed look.
    bool HighContrastChart = false;
    // R-R recordings: how artefacts are found and corrected (0 the 20 % rule, 1 none,
    // 2 threshold, 3 automatic; the items of the HRV tab's list), the threshold's level
    // (0 very low 450 ms to 4 very strong 50 ms), α1's window and step in seconds, and
    // whether the α1 curve is shown on the main chart.
    int HrvArtefactMethod = 0;
    int HrvArtefactLevel = 2;
    int Alpha1WindowSeconds = 120;
    int Alpha1StepSeconds = 5;
    bool Alpha1Graf = false;
    // The athlete whose training load is reckoned where a file does not give the heart
    // rates: 0 male, 1 female; resting and maximum heart rate in beats per minute.
    int AthleteSex = 0;
    int AthleteRestHR = 60;
    int AthleteMaxHR = 190;

    QStringList recentFiles() const; // without the empty places
    void setRecentFiles(const QStringList &files); // the first RecentFileCount of `files`

    bool operator==(const Settings &other) const;
    bool operator!=(const Settings &other) const { return !(*this == other); }
};

// `files` with `path` put first: an entry naming the same file is dropped, and
// the list keeps at most RecentFileCount entries.
QStringList withRecentFile(const QStringList &files, const QString &path);

// The name value `index` (0 to SettingsValueCount - 1) is read under.
QString settingsValueName(int index);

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
    // Which values (by table index) came from the store; the others hold their defaults.
    std::bitset<SettingsValueCount> restored;
    // A stored picture name whose picture could not be loaded: no picture, and
    // VektaPictureFileName is empty, so that Exit writes what is in force.
    bool pictureFailed = false;
    int DataPerPoint = 1;   // the value "Data per point" shows after the restore
    // Why the key could not be opened (None when there simply is nothing stored).
    StoreProblem problem;
    // What the store had to say although it was read (a file too large to be preferences).
    StoreProblem notice;

    bool isRestored(int index) const { return index >= 0 && index < SettingsValueCount && restored.test(size_t(index)); }
};

// Loads `fileName` as the chart's background picture; false when it cannot.
using PictureLoader = std::function<bool(const QString &fileName)>;

// Reads the key in table order. Each value is judged by itself: one that is
// missing or unusable keeps its default, and the others are restored all the same.
//  - Language: only 1 or 2 is usable.
//  - The band limits: a stored 0 becomes 80 (lower) or 100 (upper), for the
//    cadence and the speed band alike; then they are kept in the band fields'
//    range 0 to 250.
//  - VektaPictureFileName: a name that is not empty is handed to
//    `loadPicture`; when that fails, there is no picture and the name is empty.
//  - VektaPictureMode: 0, 1 or 2; any other number reads as -1 (no item).
//  - VektaSnitPunkt is kept in 1 to 1000; DataPerPoint takes it.
//  - HrvArtefactMethod: 0 to 3 and HrvArtefactLevel: 0 to 4; another number is unusable.
//  - Alpha1WindowSeconds is kept in 30 to 600, Alpha1StepSeconds in 1 to 60.
//  - AthleteSex: only 0 or 1 is usable; AthleteRestHR 20 to 150 and AthleteMaxHR
//    80 to 250 (the ranges of their fields), others keep the default.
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

// Writes VektaPath as "Vektapath" when not empty, then Language, then the
// values 2 to 38 in table order, and closes the key.
SaveResult SaveSettings(SettingsStore &store, const Settings &settings);

} // namespace zorvan
