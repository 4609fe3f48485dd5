#pragma once

#include "settings/settings.h"
#include "workout/preferencetexts.h"

#include <QColor>
#include <QString>

#include <functional>

class QAbstractButton;
class QObject;
class QWidget;

// The binding of the Settings record to the main window's controls, found
// below `form` by objectName: the check boxes of the curves, the zone lines, the
// chart's extras and the automatic axes (...Check), the spin edits of the dismiss
// limits, the bands, the data per point and the axes (...Spin; any widget with an int
// "value" property), the colour buttons (...ColorButton), the list pictureModeCombo, and the athlete's
// athleteSexCombo (the item chosen), athleteRestingHeartRateSpin and athleteMaximumHeartRateSpin. A control that
// cannot be found is skipped. What is not a control (the dialogs, the chart's
// picture placement, DataPerPoint, the band limits of the last rebuild) the
// window hands over through SettingsFormHooks and SettingsFormState.
//
// The main window's initializeWindow runs
//     const RestoredSettings restored = LoadSettings(store, hooks.loadPicture);
//     applySettings(*this, restored, hooks);
// and its exitProgram
//     SaveSettings(store, settingsFromForm(*this, state, hooks));
namespace zorvan {

class LanguageDispatcher;

struct SettingsFormHooks
{
    // The open dialog openDialog: its starting folder.
    std::function<void(const QString &folder)> setOpenDialogFolder;
    // The picture dialog openPictureDialog: its file name.
    std::function<void(const QString &fileName)> setPictureDialogFileName;
    // The chart's picture placement: 0 centred, 1 stretched, 2 tiled.
    std::function<void(int mode)> setPicturePlacement;
    // DataPerPoint of the window.
    std::function<void(int dataPerPoint)> setDataPerPoint;
    // The caption colour of a colour button. Unset: the button's ButtonText
    // palette colour.
    std::function<QColor(const QAbstractButton &button)> buttonColor;
    std::function<void(QAbstractButton &button, const QColor &color)> setButtonColor;
};

// The object named `name` that belongs to `form` itself: found among its descendants,
// but not inside another window below it (the new-file dialog is a child of the main
// window and has controls of the same names).
QObject *findInWindow(const QObject &form, const QString &name);

// The restored values, applied to the controls in stored order (a value that
// was not restored leaves its control at its default): the folder (when not empty), the language (through
// `dispatcher`), the check boxes (a box whose state changes is clicked, so its
// click handler runs), spin edits, colours and the picture dialog's name.
// Then DataPerPoint takes the value dataPerPointSpin shows, and the placement is
// applied: the restored 0, 1 or 2 selects that item of pictureModeCombo (its signals
// blocked, so its change handler does not run); anything else leaves the
// picture centred and no item selected.
void applySettings(QWidget &form, const RestoredSettings &restored, const SettingsFormHooks &hooks,
                   LanguageDispatcher &dispatcher);

// What SaveSettings takes from the window besides its controls.
struct SettingsFormState
{
    QString openedFileName;  // openDialog's file name; empty when no file was opened or created
    QString pictureFileName; // openPictureDialog's file name
    int language = 2;        // the dispatcher's number
    // The band limits as the last RebuildGraphs took them.
    int cadenceBandLower = 80;
    int cadenceBandUpper = 100;
    int speedBandLower = 30;
    int speedBandUpper = 35;
};

// The record of what the window shows now, for SaveSettings.
Settings settingsFromForm(const QWidget &form, const SettingsFormState &state, const SettingsFormHooks &hooks);

} // namespace zorvan
