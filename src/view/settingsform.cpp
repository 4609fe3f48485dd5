/*
 * Carries the Settings record to and from the main window's widgets. Tables pair a widget's object
 * name with the Settings member it shows. Loading takes the restored fields one by one and looks
 * up the row of each; saving runs over the rows and reads the widgets. What is not a widget goes
 * through the hooks, the language dispatcher or the state struct. Loading has to write the spin
 * edits before it hands on the data per point, which is read back from one of them.
 */
#include "view/settingsform.h"

#include "base/filenames.h"
#include "settings/controlranges.h"
#include "ui/language/language.h"

#include <QCoreApplication>
#include <QMenu>
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QSignalBlocker>
#include <QWidget>

namespace zorvan {

namespace {

template<typename T>
struct Binding
{
    const char *control;
    T Settings::*field;
};

const Binding<bool> kCheckBoxes[] = {
    {"zone1Check", &Settings::zone1LinesShown},         {"zone2Check", &Settings::zone2LinesShown},
    {"zone3Check", &Settings::zone3LinesShown},         {"heartRateCheck", &Settings::heartRateCurveShown},
    {"speedCheck", &Settings::speedCurveShown},         {"cadenceCheck", &Settings::cadenceCurveShown},
    {"orthogonalCheck", &Settings::orthogonal3DView},           {"horizontalGridCheck", &Settings::horizontalGrid},
    {"verticalGridCheck", &Settings::verticalGrid},            {"gradientCheck", &Settings::gradient},
    {"altitudeCheck", &Settings::altitudeCurveShown},     {"powerCheck", &Settings::powerCurveShown},
    {"altitudeAxisAutoCheck", &Settings::altitudeScaleAutomatic}, {"powerAxisAutoCheck", &Settings::powerScaleAutomatic},
    {"temperatureCheck", &Settings::temperatureCurveShown}, {"temperatureAxisAutoCheck", &Settings::temperatureScaleAutomatic},
    {"highContrastCheck", &Settings::highContrastChart}, {"alpha1Check", &Settings::alpha1CurveShown},
};

// The band limits are shown in their spin edits on loading but saved from the
// last rebuild, not from the spin edits.
const Binding<int> kSpinEdits[] = {
    {"heartRateDismissBelowSpin", &Settings::heartRateLowerLimit},     {"heartRateDismissOverSpin", &Settings::heartRateUpperLimit},
    {"speedDismissBelowSpin", &Settings::speedLowerLimit},         {"speedDismissOverSpin", &Settings::speedUpperLimit},
    {"cadenceDismissBelowSpin", &Settings::cadenceLowerLimit},       {"cadenceDismissOverSpin", &Settings::cadenceUpperLimit},
    {"cadenceBandLowerSpin", &Settings::cadenceBandLower},       {"cadenceBandUpperSpin", &Settings::cadenceBandUpper},
    {"speedBandLowerSpin", &Settings::speedBandLower},         {"speedBandUpperSpin", &Settings::speedBandUpper},
    {"dataPerPointSpin", &Settings::dataPerPoint},
    {"altitudeAxisMinimumSpin", &Settings::altitudeScaleLowest},    {"altitudeAxisMaximumSpin", &Settings::altitudeScaleHighest},
    {"powerAxisMinimumSpin", &Settings::powerScaleLowest},       {"powerAxisMaximumSpin", &Settings::powerScaleHighest},
    {"temperatureAxisMinimumSpin", &Settings::temperatureScaleLowest}, {"temperatureAxisMaximumSpin", &Settings::temperatureScaleHighest},
    {"alpha1WindowSpin", &Settings::alpha1WindowSeconds}, {"alpha1StepSpin", &Settings::alpha1StepSeconds},
    {"athleteRestingHeartRateSpin", &Settings::athleteRestingHeartRate}, {"athleteMaximumHeartRateSpin", &Settings::athleteMaximumHeartRate},
};

// Lists whose stored value is the index of the chosen item.
const Binding<int> kLists[] = {
    {"artefactMethodCombo", &Settings::artefactMethod},
    {"artefactLevelCombo", &Settings::artefactLevel},
    {"athleteSexCombo", &Settings::athleteSex},
};

const Binding<QColor> kColourButtons[] = {
    {"heartRateColorButton", &Settings::heartRateColor},      {"speedColorButton", &Settings::speedColor},
    {"cadenceColorButton", &Settings::cadenceColor},        {"zone1ColorButton", &Settings::zone1Color},
    {"zone2ColorButton", &Settings::zone2Color},          {"zone3ColorButton", &Settings::zone3Color},
    {"cadenceBelowColorButton", &Settings::cadenceBelowColor},   {"cadenceInColorButton", &Settings::cadenceInBandColor},
    {"cadenceAboveColorButton", &Settings::cadenceAboveColor},  {"gradientStartColorButton", &Settings::gradientStartColor},
    {"gradientEndColorButton", &Settings::gradientEndColor},   {"speedBelowColorButton", &Settings::speedBelowColor},
    {"speedInColorButton", &Settings::speedInBandColor},   {"speedAboveColorButton", &Settings::speedAboveColor},
    {"altitudeColorButton", &Settings::altitudeColor},      {"powerColorButton", &Settings::powerColor},
    {"temperatureColorButton", &Settings::temperatureColor},
};

// The control `name` of the form itself, not of the new-file dialog below it.
template<typename T>
T *control(const QWidget &form, const char *name)
{
    // The cast gives null both for a missing object and for one of another class, so callers test
    // a single pointer. The search stops at the first object of that name, whatever its class.
    return qobject_cast<T *>(findInWindow(form, QString::fromLatin1(name)));
}

QColor buttonColor(const QAbstractButton &button, const SettingsFormHooks &hooks)
{
    if (hooks.buttonColor)
        return hooks.buttonColor(button);
    return button.palette().color(QPalette::ButtonText);
}

void setButtonColor(QAbstractButton &button, const QColor &color, const SettingsFormHooks &hooks)
{
    if (hooks.setButtonColor) {
        hooks.setButtonColor(button, color);
        return;
    }
    QPalette palette = button.palette();
    palette.setColor(QPalette::ButtonText, color);
    button.setPalette(palette);
}

// Sets a check box the way a user click would, so that its click handler runs
// when (and only when) the state changes.
void setCheckBox(QAbstractButton &box, bool checked)
{
    // A click toggles, so clicking a box that is already right would turn it wrong and run its
    // handler for nothing.
    if (box.isChecked() == checked)
        return;
    box.click();
    // click() does nothing on a disabled box, and a handler may put the state back. setChecked
    // then sets the value without the clicked signal.
    if (box.isChecked() != checked)
        box.setChecked(checked);
}

// The binding of `field` in `bindings`, if it has one there.
template<typename T, std::size_t N>
const Binding<T> *bindingOf(const Binding<T> (&bindings)[N], const SettingsField &field)
{
    // A linear search by member pointer. Null means the field belongs to another table or to none,
    // and applyValue goes on to the next table.
    for (const Binding<T> &b : bindings) {
        if (SettingsField(b.field) == field)
            return &b;
    }
    return nullptr;
}

// Applies `field` of `settings` to its control, if it has one.
void applyValue(QWidget &form, const SettingsField &field, const Settings &settings, const SettingsFormHooks &hooks)
{
    // A field sits in at most one table, so the first hit decides. A field in none of them ends
    // here without effect.
    if (const auto *b = bindingOf(kCheckBoxes, field)) {
        if (auto *box = control<QAbstractButton>(form, b->control))
            setCheckBox(*box, settings.*b->field);
    } else if (const auto *b = bindingOf(kSpinEdits, field)) {
        // Written through the Qt property, so the widget need not be a QSpinBox. A QSpinBox pulls
        // a value outside its range to the nearest limit, so what it then shows can differ from
        // the stored number.
        if (auto *spin = control<QWidget>(form, b->control))
            spin->setProperty("value", settings.*b->field);
    } else if (const auto *b = bindingOf(kColourButtons, field)) {
        if (auto *button = control<QAbstractButton>(form, b->control))
            setButtonColor(*button, settings.*b->field, hooks);
    } else if (const auto *b = bindingOf(kLists, field)) {
        if (auto *list = control<QComboBox>(form, b->control))
            list->setCurrentIndex(settings.*b->field);
    }
}

} // namespace

// Another window below the form (the new-file dialog is a child of the main window)
// owns its objects; menus are windows too in Qt, but belong to the form.
namespace {

bool isOtherWindow(const QObject *object)
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    // An object that is not a widget, such as a layout, fails the cast and counts as the form's
    // own, so the search goes on below it.
    return widget && widget->isWindow() && !qobject_cast<const QMenu *>(widget);
}

} // namespace

QObject *findInWindow(const QObject &parent, const QString &name)
{
    // Direct children are tried before going deeper, so of two objects with the same name a direct
    // child wins over a grandchild.
    const QObjectList &children = parent.children();
    for (QObject *child : children) {
        if (child->objectName() == name && !isOtherWindow(child))
            return child;
    }
    for (QObject *child : children) {
        if (isOtherWindow(child))
            continue;
        if (QObject *found = findInWindow(*child, name))
            return found;
    }
    return nullptr;
}

void applySettings(QWidget &form, const RestoredSettings &restored, const SettingsFormHooks &hooks,
                   LanguageDispatcher &dispatcher)
{
    const Settings &s = restored.settings;
    // Values go in one at a time, and handlers set off by one may run before the next is applied.
    // They can therefore see controls whose own value is still to come.
    for (const SettingsField &field : restored.restored) {
        if (field == SettingsField(&Settings::openFolder)) {
            if (!s.openFolder.isEmpty() && hooks.setOpenDialogFolder)
                hooks.setOpenDialogFolder(s.openFolder);
        } else if (field == SettingsField(&Settings::language)) {
            dispatcher.setLanguage(s.language);
        } else if (field == SettingsField(&Settings::pictureFileName)) {
            if (hooks.setPictureDialogFileName)
                hooks.setPictureDialogFileName(s.pictureFileName);
        } else if (field != SettingsField(&Settings::picturePlacement)) { // applied last, below
            applyValue(form, field, s, hooks);
        }
    }

    if (hooks.setDataPerPoint) {
        // Read back from the widget after the loop, so that the window works with the number on
        // show, even if the widget has limited it or nothing was restored. restored.dataPerPoint
        // counts only when there is no such widget.
        const QWidget *dataPerPointField = control<QWidget>(form, "dataPerPointSpin");
        hooks.setDataPerPoint(dataPerPointField ? dataPerPointField->property("value").toInt() : restored.dataPerPoint);
    }

    // -1 stands for not restored. A restored 1 goes to the hook as 1 and selects item 1; a
    // restored 7 is not listed, so the hook gets 0 and the list shows no item.
    const int mode = restored.isRestored(&Settings::picturePlacement) ? s.picturePlacement : -1;
    const bool listed = ControlRanges::PicturePlacementItem.contains(mode);
    if (hooks.setPicturePlacement)
        hooks.setPicturePlacement(listed ? mode : 0);
    if (auto *pictureModeBox = control<QComboBox>(form, "pictureModeCombo")) {
        const QSignalBlocker blocker(pictureModeBox);
        pictureModeBox->setCurrentIndex(listed ? mode : -1);
    }
}

Settings settingsFromForm(const QWidget &form, const SettingsFormState &state, const SettingsFormHooks &hooks)
{
    // Starts from the record's defaults, which stay wherever a widget is missing, no file was
    // opened or a list has no choice.
    Settings s;
    if (!state.openedFileName.isEmpty())
        s.openFolder = folderOfPath(state.openedFileName);
    s.language = state.language;
    for (const Binding<bool> &b : kCheckBoxes) {
        if (const auto *box = control<QAbstractButton>(form, b.control))
            s.*b.field = box->isChecked();
    }
    for (const Binding<int> &b : kSpinEdits) {
        if (const auto *spin = control<QWidget>(form, b.control))
            s.*b.field = spin->property("value").toInt();
    }
    for (const Binding<QColor> &b : kColourButtons) {
        if (const auto *button = control<QAbstractButton>(form, b.control))
            s.*b.field = buttonColor(*button, hooks);
    }
    // Must come after the spin edit loop, which has just stored the same four fields. If the lower
    // cadence spin edit shows 85 but the last rebuild used 80, 80 is saved.
    s.cadenceBandLower = state.cadenceBandLower;
    s.cadenceBandUpper = state.cadenceBandUpper;
    s.speedBandLower = state.speedBandLower;
    s.speedBandUpper = state.speedBandUpper;
    for (const Binding<int> &b : kLists) {
        // An index of -1 means no item is chosen; it is not stored, and the field keeps its
        // default.
        if (const auto *list = control<QComboBox>(form, b.control); list && list->currentIndex() >= 0)
            s.*b.field = list->currentIndex();
    }
    s.pictureFileName = state.pictureFileName;
    // Unlike for the lists above, -1 is stored here. On the next loading it does not count as a
    // listed item, so the picture is centred and the list again shows no choice.
    if (const auto *pictureModeBox = control<QComboBox>(form, "pictureModeCombo"))
        s.picturePlacement = pictureModeBox->currentIndex();
    return s;
}

} // namespace zorvan
