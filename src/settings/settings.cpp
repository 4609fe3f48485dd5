/*
 * Loads and saves the program's settings through a SettingsStore, driven by one table that pairs
 * each stored name with a field and a rule for judging what is read. Loading visits the rows in
 * order and notes which fields were restored; a missing or unusable value leaves the field's
 * default. Saving visits the same rows and commits with close(), or drops the session at the first
 * failed write. Comparison and the list of fields walk the table too, so a field without a row is
 * neither stored nor compared.
 */
#include "settings/settings.h"

#include "base/filenames.h"
#include "settings/controlranges.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <variant>

namespace zorvan {

namespace {

using namespace ControlRanges;

// How a stored integer is judged on reading.
enum class Rule {
    AsStored,       // any value of the field's type
    Within,         // a number outside `range` is unusable
    Language,       // Within, or else a catalogue code's number (ui/language/catalogues.h)
    Clamped,        // a number outside `range` is moved to its nearest end
    BandLimit,      // a stored 0 is `zeroMeans`, then Clamped
    PlacementItem,  // a number outside `range` means no item (-1)
    PictureFile,    // a name that is not empty must load as a picture
};

// Ties a stored name to a member of Settings. The type of the member pointer held in `field` picks
// the way the value is read and written. The integer rules other than AsStored use `range`; only
// BandLimit uses `zeroMeans`.
struct KeyRow
{
    const char *key; // the stored name
    SettingsField field;
    Rule rule = Rule::AsStored;
    IntRange range{};
    int zeroMeans = 0;
};

// The stored values in the order in which they are read and written; the
// defaults are the initial values of the fields.
const KeyRow kKeys[] = {
    {"VektaPath", &Settings::openFolder},
    {"Language", &Settings::language, Rule::Language, LanguageNumber},
    {"VektaZone1", &Settings::zone1LinesShown},
    {"VektaZone2", &Settings::zone2LinesShown},
    {"VektaZone3", &Settings::zone3LinesShown},
    {"VektaPulsGraf", &Settings::heartRateCurveShown},
    {"VektaHastGraf", &Settings::speedCurveShown},
    {"VektaKadeGraf", &Settings::cadenceCurveShown},
    {"VektaPulsLow", &Settings::heartRateLowerLimit},
    {"VektaPulsHigh", &Settings::heartRateUpperLimit},
    {"VektaHastLow", &Settings::speedLowerLimit},
    {"VektaHastHigh", &Settings::speedUpperLimit},
    {"VektaKadeLow", &Settings::cadenceLowerLimit},
    {"VektaKadeHigh", &Settings::cadenceUpperLimit},
    {"VektaAnimatedZoom", &Settings::orthogonal3DView},
    {"VektaGitterHor", &Settings::horizontalGrid},
    {"VektaGitterVer", &Settings::verticalGrid},
    {"VektaPulsColor", &Settings::heartRateColor},
    {"VektaHastColor", &Settings::speedColor},
    {"VektaKadeColor", &Settings::cadenceColor},
    {"VektaKadenceLower", &Settings::cadenceBandLower, Rule::BandLimit, BandLimit, 80},
    {"VektaKadenceUpper", &Settings::cadenceBandUpper, Rule::BandLimit, BandLimit, 100},
    {"VektaZone1Color", &Settings::zone1Color},
    {"VektaZone2Color", &Settings::zone2Color},
    {"VektaZone3Color", &Settings::zone3Color},
    {"VektaKadence1Color", &Settings::cadenceBelowColor},
    {"VektaKadence2Color", &Settings::cadenceInBandColor},
    {"VektaKadence3Color", &Settings::cadenceAboveColor},
    {"VektaGradient1Color", &Settings::gradientStartColor},
    {"VektaGradient2Color", &Settings::gradientEndColor},
    {"VektaGradient", &Settings::gradient},
    {"VektaPictureFileName", &Settings::pictureFileName, Rule::PictureFile},
    {"VektaPictureMode", &Settings::picturePlacement, Rule::PlacementItem, PicturePlacementItem},
    // The speed band takes the cadence band's replacements, not its own defaults.
    {"VektaHastLower", &Settings::speedBandLower, Rule::BandLimit, BandLimit, 80},
    {"VektaHastUpper", &Settings::speedBandUpper, Rule::BandLimit, BandLimit, 100},
    {"VektaHast1Color", &Settings::speedBelowColor},
    {"VektaHast2Color", &Settings::speedInBandColor},
    {"VektaHast3Color", &Settings::speedAboveColor},
    {"VektaSnitPunkt", &Settings::dataPerPoint, Rule::Clamped, DataPerPoint},
    {"RecentFile1", &Settings::recentFile1},
    {"RecentFile2", &Settings::recentFile2},
    {"RecentFile3", &Settings::recentFile3},
    {"RecentFile4", &Settings::recentFile4},
    {"RecentFile5", &Settings::recentFile5},
    {"RecentFile6", &Settings::recentFile6},
    {"RecentFile7", &Settings::recentFile7},
    {"RecentFile8", &Settings::recentFile8},
    {"WindowGeometry", &Settings::windowGeometry},
    {"WindowState", &Settings::windowState},
    {"ActivePage", &Settings::activePage},
    {"VektaHoejdeGraf", &Settings::altitudeCurveShown},
    {"VektaKraftGraf", &Settings::powerCurveShown},
    {"VektaHoejdeColor", &Settings::altitudeColor},
    {"VektaKraftColor", &Settings::powerColor},
    {"VektaHoejdeAkseAuto", &Settings::altitudeScaleAutomatic},
    {"VektaHoejdeAkseMin", &Settings::altitudeScaleLowest},
    {"VektaHoejdeAkseMax", &Settings::altitudeScaleHighest},
    {"VektaKraftAkseAuto", &Settings::powerScaleAutomatic},
    {"VektaKraftAkseMin", &Settings::powerScaleLowest},
    {"VektaKraftAkseMax", &Settings::powerScaleHighest},
    {"HighContrastChart", &Settings::highContrastChart},
    {"HrvArtefactMethod", &Settings::artefactMethod, Rule::Within, ArtefactMethodItem},
    {"HrvArtefactLevel", &Settings::artefactLevel, Rule::Within, ArtefactLevelItem},
    {"Alpha1WindowSeconds", &Settings::alpha1WindowSeconds, Rule::Clamped, Alpha1Window},
    {"Alpha1StepSeconds", &Settings::alpha1StepSeconds, Rule::Clamped, Alpha1Step},
    {"Alpha1Graf", &Settings::alpha1CurveShown},
    {"AthleteSex", &Settings::athleteSex, Rule::Within, AthleteSexItem},
    {"AthleteRestHR", &Settings::athleteRestingHeartRate, Rule::Within, RestingHeartRate},
    {"AthleteMaxHR", &Settings::athleteMaximumHeartRate, Rule::Within, MaximumHeartRate},
    {"VektaTemperaturGraf", &Settings::temperatureCurveShown},
    {"VektaTemperaturColor", &Settings::temperatureColor},
    {"VektaTemperaturAkseAuto", &Settings::temperatureScaleAutomatic},
    {"VektaTemperaturAkseMin", &Settings::temperatureScaleLowest},
    {"VektaTemperaturAkseMax", &Settings::temperatureScaleHighest},
};

// The folder is written under a name of its own: an old file's reader expects that spelling.
constexpr const char *kOpenFolderWrittenAs = "Vektapath";

// Slot i is stored as RecentFile(i + 1), so the order here is the order of the list that
// recentFiles() and setRecentFiles() work with.
QString Settings::*const kRecentFields[RecentFileCount] = {
    &Settings::recentFile1, &Settings::recentFile2, &Settings::recentFile3, &Settings::recentFile4,
    &Settings::recentFile5, &Settings::recentFile6, &Settings::recentFile7, &Settings::recentFile8,
};

// The match needs the same member, not just the same type. Null for a field that has no row.
const KeyRow *rowOf(const SettingsField &field)
{
    for (const KeyRow &row : kKeys) {
        if (row.field == field)
            return &row;
    }
    return nullptr;
}

// Reads one value by the type of its field; false when missing or unusable.
bool readInto(const SettingsStore &store, const QString &name, QString &target)
{
    // `target` changes only when the store gives a value, so a default survives; the overloads
    // below keep to this too.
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

// Out of line: once inlined into the visit, GCC 12 loses track of which
// member the pointer names and warns about a write into the QString field.
[[gnu::noinline]] bool readInto(const SettingsStore &store, const QString &name, QColor &target)
{
    const std::optional<qint32> v = store.readInteger(name);
    if (v)
        target = colorFromStored(*v);
    return v.has_value();
}

// An integer judged by the row's rule.
bool readInteger(const SettingsStore &store, const QString &name, const KeyRow &row, int &target)
{
    const std::optional<qint32> v = store.readInteger(name);
    if (!v)
        return false;
    switch (row.rule) {
    case Rule::Within:
    case Rule::Language:
        // Only Language rows get a second chance with the catalogue code numbers. A refused number
        // leaves `target` as it was, and the field does not count as restored.
        if (!row.range.contains(*v) && !(row.rule == Rule::Language && CatalogueCodeNumber.contains(*v)))
            return false;
        target = *v;
        return true;
    case Rule::Clamped:
        target = row.range.clamped(*v);
        return true;
    case Rule::BandLimit:
        // The replacement is chosen before clamping, so it is held to the range as well. A 0
        // stored for VektaKadenceLower becomes 80 and is then clamped; any other number goes
        // straight to the clamp.
        target = row.range.clamped(*v == 0 ? row.zeroMeans : *v);
        return true;
    case Rule::PlacementItem:
        // Unlike Within, a number out of range still counts as restored, with -1 put in the field
        // in place of the default.
        target = row.range.contains(*v) ? *v : -1;
        return true;
    // PictureFile rows hold text and are dealt with in readValue() before this point; they are
    // named here so that the switch covers every rule.
    case Rule::AsStored:
    case Rule::PictureFile:
        break;
    }
    target = *v;
    return true;
}

// Restores the value of `row` into `settings`; false (the field untouched) when it
// is missing or unusable.
bool readValue(const SettingsStore &store, const KeyRow &row, const PictureLoader &loadPicture, Settings &settings)
{
    const QString name = QLatin1String(row.key);
    if (row.rule == Rule::PictureFile) {
        const std::optional<QString> fileName = store.readText(name);
        // An empty name is accepted without loading anything and restores the choice of no
        // picture. Without a loader, a name that is not empty is refused.
        if (!fileName || (!fileName->isEmpty() && !(loadPicture && loadPicture(*fileName))))
            return false;
        // std::get throws when the row's member is not a QString, so Rule::PictureFile may stand
        // on text rows only.
        settings.*std::get<QString Settings::*>(row.field) = *fileName;
        return true;
    }
    return std::visit(
        [&](auto member) {
            using T = std::decay_t<decltype(settings.*member)>;
            // Only integers are judged by the row's rule. Other types go to the readInto()
            // overload for their type, so a rule set on such a row would have no effect here.
            if constexpr (std::is_same_v<T, int>)
                return readInteger(store, name, row, settings.*member);
            else
                return readInto(store, name, settings.*member);
        },
        row.field);
}

// The member's type decides the stored form, with colors going out as integers. The row's rule is
// not applied: a value is written as it stands and judged when it is next read.
bool writeValue(SettingsStore &store, const KeyRow &row, const Settings &settings)
{
    const QString name = QLatin1String(row.key);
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
        row.field);
}

} // namespace

// Empty slots are skipped, so the result can be shorter than RecentFileCount and holds no gaps.
QStringList Settings::recentFiles() const
{
    QStringList files;
    for (QString Settings::*field : kRecentFields) {
        if (!(this->*field).isEmpty())
            files << this->*field;
    }
    return files;
}

// Slots past the end of the list are emptied, so no earlier name lingers: three files clear slots
// 4 to 8. Entries beyond RecentFileCount are dropped.
void Settings::setRecentFiles(const QStringList &files)
{
    for (int i = 0; i < RecentFileCount; ++i)
        this->*kRecentFields[i] = i < files.size() ? files[i] : QString();
}

bool Settings::operator==(const Settings &other) const
{
    for (const KeyRow &row : kKeys) {
        // One member pointer is applied to both objects, so the comparison needs no case for each
        // type.
        const bool same = std::visit([&](auto member) { return this->*member == other.*member; }, row.field);
        if (!same)
            return false;
    }
    return true;
}

// Puts the file, as an absolute name, in front and keeps the others in their order behind it.
// Entries that lead to the same absolute name are left out, so a file that is already listed moves
// to the front instead of appearing twice.
QStringList withRecentFile(const QStringList &files, const QString &path)
{
    // By the names' exact bytes: QFileInfo loses those of a relative name that are not UTF-8.
    const QString file = absoluteFileName(path);
    QStringList result{file};
    for (const QString &other : files) {
        // Tested before adding, and the new file is already counted: with eight other files in a
        // full list, the last of them drops out.
        if (result.size() == RecentFileCount)
            break;
        // The absolute form serves the comparison only; the entry keeps its own spelling.
        if (absoluteFileName(other) != file)
            result << other;
    }
    return result;
}

// Built on the first call and returned by reference from then on, in the order of the table.
const std::vector<SettingsField> &settingsFields()
{
    static const std::vector<SettingsField> fields = [] {
        std::vector<SettingsField> all;
        for (const KeyRow &row : kKeys)
            all.push_back(row.field);
        return all;
    }();
    return fields;
}

// Gives the name used for reading. For openFolder that is VektaPath, although SaveSettings()
// writes Vektapath; the INI store matches the two because it ignores case.
QString settingsKeyName(const SettingsField &field)
{
    const KeyRow *row = rowOf(field);
    return row ? QLatin1String(row->key) : QString();
}

// Tells a stored value that happens to equal the default from a field that was left at its
// default.
bool RestoredSettings::isRestored(const SettingsField &field) const
{
    return std::find(restored.begin(), restored.end(), field) != restored.end();
}

// Packs red into the lowest byte, green into the next and blue into the third; transparency is not
// kept. The top byte stays 0, so the result is not negative. The color (255, 128, 0) gives 255 +
// 128 * 256 = 33023.
qint32 storedColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return qint32(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}

// Reverses storedColor() and ignores the top byte, so every number gives a valid, opaque color:
// 33023 gives (255, 128, 0) and -1 gives white.
QColor colorFromStored(qint32 value)
{
    const quint32 bits = quint32(value);
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

// The result ends in a separator, so a file name can be appended directly. A relative path is
// resolved against the current folder. An empty path returns early, before a separator could be
// added to it.
QString folderOfPath(const QString &filePath)
{
    if (filePath.isEmpty())
        return {};
    QString folder = QDir::toNativeSeparators(QFileInfo(filePath).absolutePath());
    // The root already ends in a separator: "/ride.hrm" gives "/" and not "//", while
    // "/data/ride.hrm" gives "/data/".
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder;
}

// Opens with ExistingOnly, so loading creates no key. The memory and INI stores refuse a missing
// key without setting a problem, which lets the caller tell a first start from a real failure.
RestoredSettings LoadSettings(SettingsStore &store, const PictureLoader &loadPicture)
{
    RestoredSettings result;
    if (store.open(settingsKeyPath(), SettingsStore::OpenMode::ExistingOnly)) {
        result.keyOpened = true;
        for (const KeyRow &row : kKeys) {
            if (readValue(store, row, loadPicture, result.settings))
                result.restored.push_back(row.field);
        }
        // Has to run before close(), since a closed store gives no text. An absent or empty name
        // is no failure; a stored name whose picture could not be loaded is.
        result.pictureFailed =
            !result.isRestored(&Settings::pictureFileName) &&
            !store.readText(settingsKeyName(&Settings::pictureFileName)).value_or(QString()).isEmpty();
        store.close();
    } else {
        result.problem = store.problem();
    }
    // Fetched on both paths, because a store can open well and still have something to report, as
    // the INI store does for a file that is too large.
    result.notice = store.notice();
    result.dataPerPoint = result.settings.dataPerPoint;
    return result;
}

// Writes stay pending in the store until close() succeeds, so a failure halfway leaves the earlier
// settings complete.
SaveResult SaveSettings(SettingsStore &store, const Settings &settings)
{
    SaveResult result;
    if (!store.open(settingsKeyPath(), SettingsStore::OpenMode::CreateIfMissing)) {
        result.status = SaveResult::Status::NotOpened;
        result.problem = store.problem();
        return result;
    }
    bool written = true;
    for (const KeyRow &row : kKeys) {
        // An empty folder is skipped and counts as written, so a folder stored earlier stays.
        // Wrapping the member pointer in SettingsField makes it comparable with the row's field.
        if (row.field == SettingsField(&Settings::openFolder))
            written = settings.openFolder.isEmpty() ||
                      store.writeText(QLatin1String(kOpenFolderWrittenAs), settings.openFolder);
        else
            written = writeValue(store, row, settings);
        if (!written)
            break;
    }
    if (!written) {
        result.status = SaveResult::Status::WriteFailed;
        // Copied before the session is dropped, so that the reason of the refused write is the one
        // reported.
        result.problem = store.problem();
        store.discard();
        return result;
    }
    // The INI store touches the disk here, so a full disk or a refused link shows up now and not
    // in the loop above.
    if (!store.close()) {
        result.status = SaveResult::Status::WriteFailed;
        result.problem = store.problem();
        return result;
    }
    // With the INI store this names the copy made of a file that was put aside, and is empty when
    // none was needed.
    result.backupPath = store.backupPath();
    return result;
}

} // namespace zorvan
