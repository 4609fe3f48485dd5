#pragma once

#include "app/settings/settingsstore.h"

#include <QColor>
#include <QString>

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
//   38 VektaSnitPunkt, 39-40 the altitude and power curves shown, 41-42 their
//   colours, 43-45 the altitude scale (automatic, lowest, highest metres),
//   46-48 the power scale (automatic, lowest, highest watts).
// Colours are stored as integers 0x00BBGGRR.
namespace zorvan {

constexpr int SettingsValueCount = 49;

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
    // 0 centred, 1 stretched, 2 tiled (the item of ComboBox4); -1: centred, no item.
    int VektaPictureMode = -1;
    int VektaHastLower = 30;
    int VektaHastUpper = 35;
    QColor VektaHast1Color = QColor(128, 0, 0);
    QColor VektaHast2Color = QColor(0, 128, 128);
    QColor VektaHast3Color = QColor(128, 128, 0);
    int VektaSnitPunkt = 1;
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

    bool operator==(const Settings &other) const;
    bool operator!=(const Settings &other) const { return !(*this == other); }
};

// The name value `index` (0 to 38) is read under.
QString settingsValueName(int index);

// Colours as stored: red in the lowest byte, then green, then blue.
qint32 storedColor(const QColor &color);
QColor colorFromStored(qint32 value);

// The folder part of `filePath`, ending with a path separator.
QString folderOfPath(const QString &filePath);

// What LoadSettings found.
struct RestoredSettings
{
    Settings settings;       // the restored values; defaults for the others
    bool keyOpened = false;  // false: first run or no access, nothing restored
    int restoredCount = 0;   // values 0 .. restoredCount-1 were restored, in table order
    int DataPerPoint = 1;    // the value "Data per point" shows after the restore

    bool isRestored(int index) const { return index < restoredCount; }
};

// Loads `fileName` as the chart's background picture; false when it cannot.
using PictureLoader = std::function<bool(const QString &fileName)>;

// Reads the key in table order. The first value that is missing or unusable
// ends the restore silently: it and the values after it keep their defaults.
//  - Language: only 1 or 2 is usable.
//  - The band limits are read in pairs; a stored 0 becomes 80 (lower) or 100
//    (upper), for the cadence and the speed band alike; then they are kept in
//    the band fields' range 0 to 250.
//  - VektaPictureFileName: a name that is not empty is handed to
//    `loadPicture`; when that fails, the restore ends there.
//  - VektaPictureMode: 0, 1 or 2; any other number reads as -1 (no item).
//  - VektaSnitPunkt is kept in 1 to 1000; DataPerPoint takes it.
RestoredSettings LoadSettings(SettingsStore &store, const PictureLoader &loadPicture);

struct SaveResult
{
    enum class Status {
        Saved,
        NotOpened,   // the key could not be opened or created: nothing written, no message
        WriteFailed, // to be reported; nothing was changed in the store
    };
    Status status = Status::Saved;
    QString errorString;
};

// Writes VektaPath as "Vektapath" when not empty, then Language, then the
// values 2 to 38 in table order, and closes the key.
SaveResult SaveSettings(SettingsStore &store, const Settings &settings);

} // namespace zorvan
