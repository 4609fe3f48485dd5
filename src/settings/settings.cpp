#include "settings/settings.h"

#include "base/filenames.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <variant>

namespace zorvan {

namespace {

using Field = std::variant<QString Settings::*, int Settings::*, bool Settings::*, QColor Settings::*>;

struct Row
{
    const char *name;
    Field field;
};

// The stored values in the order in which they are read and written.
const Row kRows[SettingsValueCount] = {
    {"VektaPath", &Settings::VektaPath},
    {"Language", &Settings::Language},
    {"VektaZone1", &Settings::VektaZone1},
    {"VektaZone2", &Settings::VektaZone2},
    {"VektaZone3", &Settings::VektaZone3},
    {"VektaPulsGraf", &Settings::VektaPulsGraf},
    {"VektaHastGraf", &Settings::VektaHastGraf},
    {"VektaKadeGraf", &Settings::VektaKadeGraf},
    {"VektaPulsLow", &Settings::VektaPulsLow},
    {"VektaPulsHigh", &Settings::VektaPulsHigh},
    {"VektaHastLow", &Settings::VektaHastLow},
    {"VektaHastHigh", &Settings::VektaHastHigh},
    {"VektaKadeLow", &Settings::VektaKadeLow},
    {"VektaKadeHigh", &Settings::VektaKadeHigh},
    {"VektaAnimatedZoom", &Settings::VektaAnimatedZoom},
    {"VektaGitterHor", &Settings::VektaGitterHor},
    {"VektaGitterVer", &Settings::VektaGitterVer},
    {"VektaPulsColor", &Settings::VektaPulsColor},
    {"VektaHastColor", &Settings::VektaHastColor},
    {"VektaKadeColor", &Settings::VektaKadeColor},
    {"VektaKadenceLower", &Settings::VektaKadenceLower},
    {"VektaKadenceUpper", &Settings::VektaKadenceUpper},
    {"VektaZone1Color", &Settings::VektaZone1Color},
    {"VektaZone2Color", &Settings::VektaZone2Color},
    {"VektaZone3Color", &Settings::VektaZone3Color},
    {"VektaKadence1Color", &Settings::VektaKadence1Color},
    {"VektaKadence2Color", &Settings::VektaKadence2Color},
    {"VektaKadence3Color", &Settings::VektaKadence3Color},
    {"VektaGradient1Color", &Settings::VektaGradient1Color},
    {"VektaGradient2Color", &Settings::VektaGradient2Color},
    {"VektaGradient", &Settings::VektaGradient},
    {"VektaPictureFileName", &Settings::VektaPictureFileName},
    {"VektaPictureMode", &Settings::VektaPictureMode},
    {"VektaHastLower", &Settings::VektaHastLower},
    {"VektaHastUpper", &Settings::VektaHastUpper},
    {"VektaHast1Color", &Settings::VektaHast1Color},
    {"VektaHast2Color", &Settings::VektaHast2Color},
    {"VektaHast3Color", &Settings::VektaHast3Color},
    {"VektaSnitPunkt", &Settings::VektaSnitPunkt},
    {"RecentFile1", &Settings::RecentFile1},
    {"RecentFile2", &Settings::RecentFile2},
    {"RecentFile3", &Settings::RecentFile3},
    {"RecentFile4", &Settings::RecentFile4},
    {"RecentFile5", &Settings::RecentFile5},
    {"RecentFile6", &Settings::RecentFile6},
    {"RecentFile7", &Settings::RecentFile7},
    {"RecentFile8", &Settings::RecentFile8},
    {"WindowGeometry", &Settings::WindowGeometry},
    {"WindowState", &Settings::WindowState},
    {"ActivePage", &Settings::ActivePage},
    {"VektaHoejdeGraf", &Settings::VektaHoejdeGraf},
    {"VektaKraftGraf", &Settings::VektaKraftGraf},
    {"VektaHoejdeColor", &Settings::VektaHoejdeColor},
    {"VektaKraftColor", &Settings::VektaKraftColor},
    {"VektaHoejdeAkseAuto", &Settings::VektaHoejdeAkseAuto},
    {"VektaHoejdeAkseMin", &Settings::VektaHoejdeAkseMin},
    {"VektaHoejdeAkseMax", &Settings::VektaHoejdeAkseMax},
    {"VektaKraftAkseAuto", &Settings::VektaKraftAkseAuto},
    {"VektaKraftAkseMin", &Settings::VektaKraftAkseMin},
    {"VektaKraftAkseMax", &Settings::VektaKraftAkseMax},
    {"HighContrastChart", &Settings::HighContrastChart},
    {"HrvArtefactMethod", &Settings::HrvArtefactMethod},
    {"HrvArtefactLevel", &Settings::HrvArtefactLevel},
    {"Alpha1WindowSeconds", &Settings::Alpha1WindowSeconds},
    {"Alpha1StepSeconds", &Settings::Alpha1StepSeconds},
    {"Alpha1Graf", &Settings::Alpha1Graf},
    {"AthleteSex", &Settings::AthleteSex},
    {"AthleteRestHR", &Settings::AthleteRestHR},
    {"AthleteMaxHR", &Settings::AthleteMaxHR},
};

QString Settings::*const kRecentFields[RecentFileCount] = {
    &Settings::RecentFile1, &Settings::RecentFile2, &Settings::RecentFile3, &Settings::RecentFile4,
    &Settings::RecentFile5, &Settings::RecentFile6, &Settings::RecentFile7, &Settings::RecentFile8,
};

constexpr int kLanguage = SettingsIndex::Language;
constexpr int kCadenceLower = SettingsIndex::CadenceLower;
constexpr int kPictureFileName = SettingsIndex::PictureFileName;
constexpr int kPictureMode = SettingsIndex::PictureMode;
constexpr int kSpeedLower = SettingsIndex::SpeedLower;
constexpr int kSnitPunkt = SettingsIndex::SnitPunkt;

// Ranges of the spin edits the band limits and "Data per point" are shown in.
constexpr int kBandMin = 0;
constexpr int kBandMax = 250;
constexpr int kDataPerPointMin = 1;
constexpr int kDataPerPointMax = 1000;
// The ranges of α1's window and step spin boxes, in seconds.
constexpr int kAlpha1WindowMin = 30;
constexpr int kAlpha1WindowMax = 600;
constexpr int kAlpha1StepMin = 1;
constexpr int kAlpha1StepMax = 60;

// An integer value that is usable only within [lowest, highest].
bool readIntIn(const SettingsStore &store, const QString &name, int lowest, int highest, int &target)
{
    const std::optional<qint32> v = store.readInteger(name);
    if (!v || *v < lowest || *v > highest)
        return false;
    target = *v;
    return true;
}

// Reads one value by the type of its field; false when missing or unusable.
bool readInto(const SettingsStore &store, const QString &name, QString &target)
{
    const std::optional<QString> v = store.readText(name);
    if (v)
        target = *v;
    return v.has_value();
}

bool readInto(const SettingsStore &store, const QString &name, bool &target)
{
    const std::optional<bool> v = store.readBoolean(name);
    if (v)
        target = *v;
    return v.has_value();
}

bool readInto(const SettingsStore &store, const QString &name, int &target)
{
    const std::optional<qint32> v = store.readInteger(name);
    if (v)
        target = *v;
    return v.has_value();
}

// Out of line: once inlined into the visit, GCC 12 loses track of which
// member the pointer names and warns about a write into the QString field.
[[gnu::noinline]] bool readInto(const SettingsStore &store, const QString &name, QColor &target)
{
    const std::optional<qint32> v = store.readInteger(name);
    if (v)
        target = colorFromStored(*v);
    return v.has_value();
}

bool readPlain(const SettingsStore &store, int index, Settings &settings)
{
    const QString name = QLatin1String(kRows[index].name);
    return std::visit([&](auto member) { return readInto(store, name, settings.*member); }, kRows[index].field);
}

bool writePlain(SettingsStore &store, int index, const Settings &settings)
{
    const QString name = QLatin1String(kRows[index].name);
    return std::visit(
        [&](auto member) {
            using T = std::decay_t<decltype(settings.*member)>;
            if constexpr (std::is_same_v<T, QString>)
                return store.writeText(name, settings.*member);
            else if constexpr (std::is_same_v<T, bool>)
                return store.writeBoolean(name, settings.*member);
            else if constexpr (std::is_same_v<T, int>)
                return store.writeInteger(name, settings.*member);
            else
                return store.writeInteger(name, storedColor(settings.*member));
        },
        kRows[index].field);
}

// A band limit: a stored 0 is replaced (80 for a lower, 100 for an upper
// limit, in both bands), then the value is kept in the band fields' range.
bool readBandLimit(const SettingsStore &store, int index, int &target)
{
    const std::optional<qint32> v = store.readInteger(QLatin1String(kRows[index].name));
    if (!v)
        return false;
    const bool isLower = index == kCadenceLower || index == kSpeedLower;
    target = std::clamp(*v == 0 ? (isLower ? 80 : 100) : *v, kBandMin, kBandMax);
    return true;
}

// Restores value `index` into `settings`; false (the field untouched) when it
// is missing or unusable.
bool readValue(const SettingsStore &store, int index, const PictureLoader &loadPicture, Settings &settings)
{
    const QString name = QLatin1String(kRows[index].name);
    switch (index) {
    case kLanguage: {
        const std::optional<qint32> language = store.readInteger(name);
        if (!language || (*language != 1 && *language != 2))
            return false;
        settings.Language = *language;
        return true;
    }
    case kCadenceLower:
        return readBandLimit(store, index, settings.VektaKadenceLower);
    case kCadenceLower + 1:
        return readBandLimit(store, index, settings.VektaKadenceUpper);
    case kSpeedLower:
        return readBandLimit(store, index, settings.VektaHastLower);
    case kSpeedLower + 1:
        return readBandLimit(store, index, settings.VektaHastUpper);
    case kPictureFileName: {
        const std::optional<QString> fileName = store.readText(name);
        if (!fileName || (!fileName->isEmpty() && !(loadPicture && loadPicture(*fileName))))
            return false;
        settings.VektaPictureFileName = *fileName;
        return true;
    }
    case kPictureMode: {
        const std::optional<qint32> mode = store.readInteger(name);
        if (!mode)
            return false;
        settings.VektaPictureMode = *mode >= 0 && *mode <= 2 ? *mode : -1;
        return true;
    }
    case kSnitPunkt: {
        const std::optional<qint32> perPoint = store.readInteger(name);
        if (!perPoint)
            return false;
        settings.VektaSnitPunkt = std::clamp<int>(*perPoint, kDataPerPointMin, kDataPerPointMax);
        return true;
    }
    case SettingsIndex::ArtefactMethod:
    case SettingsIndex::ArtefactLevel: {
        const std::optional<qint32> item = store.readInteger(name);
        const int last = index == SettingsIndex::ArtefactMethod ? 3 : 4;
        if (!item || *item < 0 || *item > last)
            return false;
        (index == SettingsIndex::ArtefactMethod ? settings.HrvArtefactMethod : settings.HrvArtefactLevel) = *item;
        return true;
    }
    case SettingsIndex::Alpha1Window:
    case SettingsIndex::Alpha1Step: {
        const std::optional<qint32> seconds = store.readInteger(name);
        if (!seconds)
            return false;
        if (index == SettingsIndex::Alpha1Window)
            settings.Alpha1WindowSeconds = std::clamp<int>(*seconds, kAlpha1WindowMin, kAlpha1WindowMax);
        else
            settings.Alpha1StepSeconds = std::clamp<int>(*seconds, kAlpha1StepMin, kAlpha1StepMax);
        return true;
    }
    case SettingsIndex::AthleteSex:
        return readIntIn(store, name, 0, 1, settings.AthleteSex);
    case SettingsIndex::AthleteRestHR:
        return readIntIn(store, name, AthleteRestHRMin, AthleteRestHRMax, settings.AthleteRestHR);
    case SettingsIndex::AthleteMaxHR:
        return readIntIn(store, name, AthleteMaxHRMin, AthleteMaxHRMax, settings.AthleteMaxHR);
    default:
        return readPlain(store, index, settings);
    }
}

} // namespace

QStringList Settings::recentFiles() const
{
    QStringList files;
    for (QString Settings::*field : kRecentFields) {
        if (!(this->*field).isEmpty())
            files << this->*field;
    }
    return files;
}

void Settings::setRecentFiles(const QStringList &files)
{
    for (int i = 0; i < RecentFileCount; ++i)
        this->*kRecentFields[i] = i < files.size() ? files[i] : QString();
}

bool Settings::operator==(const Settings &other) const
{
    for (const Row &row : kRows) {
        const bool same = std::visit([&](auto member) { return this->*member == other.*member; }, row.field);
        if (!same)
            return false;
    }
    return true;
}

QStringList withRecentFile(const QStringList &files, const QString &path)
{
    // By the names' exact bytes: QFileInfo loses those of a relative name that are not UTF-8.
    const QString file = absoluteFileName(path);
    QStringList result{file};
    for (const QString &other : files) {
        if (result.size() == RecentFileCount)
            break;
        if (absoluteFileName(other) != file)
            result << other;
    }
    return result;
}

QString settingsValueName(int index)
{
    if (index < 0 || index >= SettingsValueCount)
        return {};
    return QLatin1String(kRows[index].name);
}

qint32 storedColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return qint32(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}

QColor colorFromStored(qint32 value)
{
    const quint32 bits = quint32(value);
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

QString folderOfPath(const QString &filePath)
{
    if (filePath.isEmpty())
        return {};
    QString folder = QDir::toNativeSeparators(QFileInfo(filePath).absolutePath());
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder;
}

RestoredSettings LoadSettings(SettingsStore &store, const PictureLoader &loadPicture)
{
    RestoredSettings result;
    if (store.open(settingsKeyPath(), SettingsStore::OpenMode::ExistingOnly)) {
        result.keyOpened = true;
        for (int index = 0; index < SettingsValueCount; ++index)
            result.restored.set(size_t(index), readValue(store, index, loadPicture, result.settings));
        result.pictureFailed = !result.isRestored(kPictureFileName) &&
                               !store.readText(QLatin1String(kRows[kPictureFileName].name)).value_or(QString()).isEmpty();
        store.close();
    } else {
        result.problem = store.problem();
    }
    result.notice = store.notice();
    result.DataPerPoint = result.settings.VektaSnitPunkt;
    return result;
}

SaveResult SaveSettings(SettingsStore &store, const Settings &settings)
{
    SaveResult result;
    if (!store.open(settingsKeyPath(), SettingsStore::OpenMode::CreateIfMissing)) {
        result.status = SaveResult::Status::NotOpened;
        result.problem = store.problem();
        return result;
    }
    bool written = settings.VektaPath.isEmpty() || store.writeText(QStringLiteral("Vektapath"), settings.VektaPath);
    for (int index = 1; written && index < SettingsValueCount; ++index)
        written = writePlain(store, index, settings);
    if (!written) {
        result.status = SaveResult::Status::WriteFailed;
        result.problem = store.problem();
        store.discard();
        return result;
    }
    if (!store.close()) {
        result.status = SaveResult::Status::WriteFailed;
        result.problem = store.problem();
        return result;
    }
    result.backupPath = store.backupPath();
    return result;
}

} // namespace zorvan
