#include "view/settingsform.h"

#include "base/filenames.h"
#include "ui/language/ids.h"
#include "ui/language/language.h"
#include "ui/language/languagelink.h"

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
    int index;         // the value's place in the table
    const char *control;
    T Settings::*field;
};

const Binding<bool> kCheckBoxes[] = {
    {2, "zone1Check", &Settings::VektaZone1},         {3, "zone2Check", &Settings::VektaZone2},
    {4, "zone3Check", &Settings::VektaZone3},         {5, "heartRateCheck", &Settings::VektaPulsGraf},
    {6, "speedCheck", &Settings::VektaHastGraf},      {7, "cadenceCheck", &Settings::VektaKadeGraf},
    {14, "orthogonalCheck", &Settings::VektaAnimatedZoom}, {15, "horizontalGridCheck", &Settings::VektaGitterHor},
    {16, "verticalGridCheck", &Settings::VektaGitterVer},    {30, "gradientCheck", &Settings::VektaGradient},
    {50, "altitudeCheck", &Settings::VektaHoejdeGraf},   {51, "powerCheck", &Settings::VektaKraftGraf},
    {54, "altitudeAxisAutoCheck", &Settings::VektaHoejdeAkseAuto}, {57, "powerAxisAutoCheck", &Settings::VektaKraftAkseAuto},
    {60, "HighContrastBox", &Settings::HighContrastChart}, {65, "Alpha1Box", &Settings::Alpha1Graf},
};

// The band limits (20, 21, 33, 34) are shown in their spin edits on loading but
// saved from the last rebuild, not from the spin edits.
const Binding<int> kSpinEdits[] = {
    {8, "heartRateDismissBelowSpin", &Settings::VektaPulsLow},       {9, "heartRateDismissOverSpin", &Settings::VektaPulsHigh},
    {10, "speedDismissBelowSpin", &Settings::VektaHastLow},      {11, "speedDismissOverSpin", &Settings::VektaHastHigh},
    {12, "cadenceDismissBelowSpin", &Settings::VektaKadeLow},      {13, "cadenceDismissOverSpin", &Settings::VektaKadeHigh},
    {20, "cadenceBandLowerSpin", &Settings::VektaKadenceLower}, {21, "cadenceBandUpperSpin", &Settings::VektaKadenceUpper},
    {33, "speedBandLowerSpin", &Settings::VektaHastLower},   {34, "speedBandUpperSpin", &Settings::VektaHastUpper},
    {38, "dataPerPointSpin", &Settings::VektaSnitPunkt},
    {55, "altitudeAxisMinimumSpin", &Settings::VektaHoejdeAkseMin}, {56, "altitudeAxisMaximumSpin", &Settings::VektaHoejdeAkseMax},
    {58, "powerAxisMinimumSpin", &Settings::VektaKraftAkseMin}, {59, "powerAxisMaximumSpin", &Settings::VektaKraftAkseMax},
    {63, "Alpha1WindowSpin", &Settings::Alpha1WindowSeconds}, {64, "Alpha1StepSpin", &Settings::Alpha1StepSeconds},
    {67, "AthleteRestSpin", &Settings::AthleteRestHR}, {68, "AthleteMaxSpin", &Settings::AthleteMaxHR},
};

// Lists whose stored value is the index of the chosen item.
const Binding<int> kLists[] = {
    {61, "HrvArtefactMethodBox", &Settings::HrvArtefactMethod},
    {62, "HrvArtefactLevelBox", &Settings::HrvArtefactLevel},
    {66, "AthleteSexBox", &Settings::AthleteSex},
};

const Binding<QColor> kColourButtons[] = {
    {17, "heartRateColorButton", &Settings::VektaPulsColor},       {18, "speedColorButton", &Settings::VektaHastColor},
    {19, "cadenceColorButton", &Settings::VektaKadeColor},       {22, "zone1ColorButton", &Settings::VektaZone1Color},
    {23, "zone2ColorButton", &Settings::VektaZone2Color},      {24, "zone3ColorButton", &Settings::VektaZone3Color},
    {25, "cadenceBelowColorButton", &Settings::VektaKadence1Color},   {26, "cadenceInColorButton", &Settings::VektaKadence2Color},
    {27, "cadenceAboveColorButton", &Settings::VektaKadence3Color},  {28, "gradientStartColorButton", &Settings::VektaGradient1Color},
    {29, "gradientEndColorButton", &Settings::VektaGradient2Color}, {35, "speedBelowColorButton", &Settings::VektaHast1Color},
    {36, "speedInColorButton", &Settings::VektaHast2Color},     {37, "speedAboveColorButton", &Settings::VektaHast3Color},
    {52, "altitudeColorButton", &Settings::VektaHoejdeColor},    {53, "powerColorButton", &Settings::VektaKraftColor},
};

constexpr int kFolder = SettingsIndex::Folder;
constexpr int kLanguage = SettingsIndex::Language;
constexpr int kPictureFileName = SettingsIndex::PictureFileName;
constexpr int kPictureMode = SettingsIndex::PictureMode;

// The control `name` of the form itself, not of the new-file dialog below it.
template<typename T>
T *control(const QWidget &form, const char *name)
{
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
    if (box.isChecked() == checked)
        return;
    box.click();
    if (box.isChecked() != checked)
        box.setChecked(checked);
}

// Applies value `index` of `settings` to its control, if it has one.
void applyValue(QWidget &form, int index, const Settings &settings, const SettingsFormHooks &hooks)
{
    for (const Binding<bool> &b : kCheckBoxes) {
        if (b.index != index)
            continue;
        if (auto *box = control<QAbstractButton>(form, b.control))
            setCheckBox(*box, settings.*b.field);
        return;
    }
    for (const Binding<int> &b : kSpinEdits) {
        if (b.index != index)
            continue;
        if (auto *spin = control<QWidget>(form, b.control))
            spin->setProperty("value", settings.*b.field);
        return;
    }
    for (const Binding<QColor> &b : kColourButtons) {
        if (b.index != index)
            continue;
        if (auto *button = control<QAbstractButton>(form, b.control))
            setButtonColor(*button, settings.*b.field, hooks);
        return;
    }
    for (const Binding<int> &b : kLists) {
        if (b.index != index)
            continue;
        if (auto *list = control<QComboBox>(form, b.control))
            list->setCurrentIndex(settings.*b.field);
        return;
    }
}

} // namespace

void applySettings(QWidget &form, const RestoredSettings &restored, const SettingsFormHooks &hooks,
                   LanguageDispatcher &dispatcher)
{
    const Settings &s = restored.settings;
    for (int index = 0; index < SettingsValueCount; ++index) {
        if (!restored.isRestored(index))
            continue;
        switch (index) {
        case kFolder:
            if (!s.VektaPath.isEmpty() && hooks.setOpenDialogFolder)
                hooks.setOpenDialogFolder(s.VektaPath);
            break;
        case kLanguage:
            dispatcher.setLanguage(s.Language);
            break;
        case kPictureFileName:
            if (hooks.setPictureDialogFileName)
                hooks.setPictureDialogFileName(s.VektaPictureFileName);
            break;
        case kPictureMode:
            break; // applied last, below
        default:
            applyValue(form, index, s, hooks);
            break;
        }
    }

    if (hooks.setDataPerPoint) {
        const QWidget *dataPerPointField = control<QWidget>(form, "dataPerPointSpin");
        hooks.setDataPerPoint(dataPerPointField ? dataPerPointField->property("value").toInt() : restored.DataPerPoint);
    }

    const int mode = restored.isRestored(kPictureMode) ? s.VektaPictureMode : -1;
    const bool listed = mode >= 0 && mode <= 2;
    if (hooks.setPicturePlacement)
        hooks.setPicturePlacement(listed ? mode : 0);
    if (auto *pictureModeBox = control<QComboBox>(form, "pictureModeCombo")) {
        const QSignalBlocker blocker(pictureModeBox);
        pictureModeBox->setCurrentIndex(listed ? mode : -1);
    }
}

Settings settingsFromForm(const QWidget &form, const SettingsFormState &state, const SettingsFormHooks &hooks)
{
    Settings s;
    if (!state.openedFileName.isEmpty())
        s.VektaPath = folderOfPath(state.openedFileName);
    s.Language = state.language;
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
    s.VektaKadenceLower = state.CadenceLower;
    s.VektaKadenceUpper = state.CadenceUpper;
    s.VektaHastLower = state.SpeedLower;
    s.VektaHastUpper = state.SpeedUpper;
    for (const Binding<int> &b : kLists) {
        if (const auto *list = control<QComboBox>(form, b.control); list && list->currentIndex() >= 0)
            s.*b.field = list->currentIndex();
    }
    s.VektaPictureFileName = state.pictureFileName;
    if (const auto *pictureModeBox = control<QComboBox>(form, "pictureModeCombo"))
        s.VektaPictureMode = pictureModeBox->currentIndex();
    return s;
}

namespace {

QString inActiveLanguage(const char *danish, const char *english)
{
    return Language::language() == Danish ? QString::fromUtf8(danish) : QString::fromUtf8(english);
}

} // namespace

QString storeProblemText(const StoreProblem &problem)
{
    using Kind = StoreProblem::Kind;
    QString text;
    switch (problem.kind) {
    case Kind::None:
        return {};
    case Kind::NoLocation:
        return inActiveLanguage("Der er ingen mappe til indstillingerne, så de kan ikke gemmes.",
                                "There is no configuration folder, so the preferences cannot be saved.");
    case Kind::CannotCreateFolder:
        text = inActiveLanguage("Mappen til indstillingerne kunne ikke oprettes:",
                                "The folder for the preferences could not be created:");
        break;
    case Kind::NotARegularFile:
        text = inActiveLanguage("Indstillingsfilen er ikke en almindelig fil og bliver ikke brugt:",
                                "The preferences file is not a regular file and is not used:");
        break;
    case Kind::IsAFolder:
        text = inActiveLanguage("Indstillingerne kunne ikke gemmes, for der er en mappe med filens navn:",
                                "The preferences could not be saved: a folder has the file's name:");
        break;
    case Kind::CannotRead:
        text = inActiveLanguage("Indstillingsfilen kunne ikke læses og bliver ikke ændret:",
                                "The preferences file could not be read and is left unchanged:");
        break;
    case Kind::CannotBackUp:
        text = inActiveLanguage("Den ulæselige indstillingsfil kunne ikke kopieres til",
                                "The unreadable preferences file could not be copied to");
        text += u'\n' + QDir::toNativeSeparators(problem.path) + u'\n' +
                inActiveLanguage("Den bliver ikke ændret.", "It is left unchanged.");
        return problem.reason.isEmpty() ? text : text + u'\n' + problem.reason;
    case Kind::CannotWrite:
        text = inActiveLanguage("Indstillingerne kunne ikke gemmes i", "The preferences could not be saved to");
        break;
    case Kind::LinkRefused:
        return ids(u"IDS_PrefsLinkRefused")
            .arg(QDir::toNativeSeparators(displayFileName(problem.path)),
                 QDir::toNativeSeparators(displayFileName(problem.reason)));
    case Kind::TooLarge:
        return ids(u"IDS_PrefsTooLarge")
            .arg(QDir::toNativeSeparators(displayFileName(problem.path)),
                 QDir::toNativeSeparators(displayFileName(problem.path + QStringLiteral(".bak"))));
    case Kind::ValueRefused: // path: the value's name
        text = inActiveLanguage("Denne indstilling kunne ikke gemmes:", "This preference could not be saved:");
        break;
    }
    text += u'\n' + QDir::toNativeSeparators(problem.path);
    if (!problem.reason.isEmpty())
        text += u'\n' + problem.reason;
    return text;
}

QString backupNoticeText(const QString &backupPath)
{
    return inActiveLanguage("Den gamle indstillingsfil kunne ikke læses. Den er gemt som",
                            "The old preferences file could not be read. It has been kept as") +
           u'\n' + QDir::toNativeSeparators(backupPath) + u'\n' +
           inActiveLanguage("og en ny fil er skrevet.", "and a new file has been written.");
}

} // namespace zorvan
