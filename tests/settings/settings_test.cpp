// Restoring and saving the preferences against the in-memory store.
#include "settings/memorysettingsstore.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace zorvan;

namespace {

const QString kKey = settingsKeyPath();

// A record in which every value differs from its default.
Settings changedSettings()
{
    Settings s;
    s.openFolder = QStringLiteral("/home/ann/rides/");
    s.language = 1;
    s.zone1LinesShown = true;
    s.zone2LinesShown = true;
    s.zone3LinesShown = true;
    s.heartRateCurveShown = false;
    s.speedCurveShown = true;
    s.cadenceCurveShown = true;
    s.heartRateLowerLimit = 70;
    s.heartRateUpperLimit = 200;
    s.speedLowerLimit = 3;
    s.speedUpperLimit = 60;
    s.cadenceLowerLimit = 10;
    s.cadenceUpperLimit = 130;
    s.orthogonal3DView = false;
    s.horizontalGrid = false;
    s.verticalGrid = true;
    s.heartRateColor = QColor(1, 2, 3);
    s.speedColor = QColor(4, 5, 6);
    s.cadenceColor = QColor(7, 8, 9);
    s.cadenceBandLower = 70;
    s.cadenceBandUpper = 95;
    s.zone1Color = QColor(10, 11, 12);
    s.zone2Color = QColor(13, 14, 15);
    s.zone3Color = QColor(16, 17, 18);
    s.cadenceBelowColor = QColor(19, 20, 21);
    s.cadenceInBandColor = QColor(22, 23, 24);
    s.cadenceAboveColor = QColor(25, 26, 27);
    s.gradientStartColor = QColor(28, 29, 30);
    s.gradientEndColor = QColor(31, 32, 33);
    s.gradient = false;
    s.pictureFileName = QStringLiteral("/home/ann/pics/sky.bmp");
    s.picturePlacement = 2;
    s.speedBandLower = 25;
    s.speedBandUpper = 42;
    s.speedBelowColor = QColor(34, 35, 36);
    s.speedInBandColor = QColor(37, 38, 39);
    s.speedAboveColor = QColor(40, 41, 42);
    s.dataPerPoint = 10;
    s.setRecentFiles({QStringLiteral("/home/ann/a.hrm"), QStringLiteral("/home/ann/b c.hrm")});
    s.windowGeometry = QStringLiteral("AdnQywADAAAAAAAA");
    s.windowState = QStringLiteral("AAAA/wAAAAD9");
    s.activePage = 2;
    s.altitudeCurveShown = true;
    s.powerCurveShown = true;
    s.altitudeColor = QColor(43, 44, 45);
    s.powerColor = QColor(46, 47, 48);
    s.altitudeScaleAutomatic = false;
    s.altitudeScaleLowest = -20;
    s.altitudeScaleHighest = 2500;
    s.powerScaleAutomatic = false;
    s.powerScaleLowest = 50;
    s.powerScaleHighest = 900;
    s.artefactMethod = 2;
    s.artefactLevel = 4;
    s.alpha1WindowSeconds = 90;
    s.alpha1StepSeconds = 10;
    s.alpha1CurveShown = true;
    s.athleteSex = 1;
    s.athleteRestingHeartRate = 48;
    s.athleteMaximumHeartRate = 201;
    return s;
}

// A store holding `settings` as Exit writes them.
MemorySettingsStore storeWith(const Settings &settings)
{
    MemorySettingsStore store;
    EXPECT_EQ(SaveSettings(store, settings).status, SaveResult::Status::Saved);
    return store;
}

const PictureLoader kAnyPicture = [](const QString &) { return true; };

} // namespace

TEST(LoadSettings, NoKeyGivesEveryDefaultAndEnglish)
{
    MemorySettingsStore store;
    const RestoredSettings restored = LoadSettings(store, kAnyPicture);
    EXPECT_FALSE(restored.keyOpened);
    EXPECT_TRUE(restored.restored.empty());
    EXPECT_FALSE(restored.problem);
    EXPECT_EQ(restored.settings, Settings());
    EXPECT_EQ(restored.settings.language, 2);
    EXPECT_EQ(restored.dataPerPoint, 1);
    EXPECT_FALSE(store.isOpen());
}

TEST(LoadSettings, ValuesWrittenByExitComeBack)
{
    const Settings saved = changedSettings();
    MemorySettingsStore store = storeWith(saved);
    QStringList pictures;
    const RestoredSettings restored = LoadSettings(store, [&](const QString &name) {
        pictures << name;
        return true;
    });
    EXPECT_TRUE(restored.isEverythingRestored());
    EXPECT_EQ(restored.settings, saved);
    EXPECT_EQ(restored.settings.speedBandLower, 25);
    EXPECT_EQ(restored.settings.speedBandUpper, 42);
    EXPECT_EQ(restored.settings.speedAboveColor, QColor(40, 41, 42));
    EXPECT_EQ(restored.dataPerPoint, 10);
    EXPECT_EQ(pictures, QStringList{saved.pictureFileName});
    EXPECT_FALSE(store.isOpen());
}

TEST(LoadSettings, RunWithoutPictureRestoresEverything)
{
    Settings saved = changedSettings();
    saved.pictureFileName.clear();
    MemorySettingsStore store = storeWith(saved);
    bool loaderCalled = false;
    const RestoredSettings restored = LoadSettings(store, [&](const QString &) {
        loaderCalled = true;
        return false;
    });
    EXPECT_FALSE(loaderCalled);
    EXPECT_TRUE(restored.isEverythingRestored());
    EXPECT_EQ(restored.settings, saved);
}

TEST(SaveSettings, WritesEveryValueInItsStoredForm)
{
    MemorySettingsStore store = storeWith(Settings());
    const SettingsValues *key = store.key(kKey);
    ASSERT_NE(key, nullptr);
    // No folder in the record: every other value, Language first.
    ASSERT_EQ(key->entries().size(), settingsFields().size() - 1);
    EXPECT_EQ(key->entries().front().first, QStringLiteral("Language"));
    EXPECT_EQ(key->entries().back().first, QStringLiteral("VektaTemperaturAkseMax"));
    EXPECT_EQ(store.value(kKey, "HighContrastChart"), QStringLiteral("0")) << "off by default";
    // The 20 % rule, a medium level, α1 every 5 s over 120 s, its curve hidden.
    EXPECT_EQ(store.value(kKey, "HrvArtefactMethod"), QStringLiteral("0"));
    EXPECT_EQ(store.value(kKey, "HrvArtefactLevel"), QStringLiteral("2"));
    EXPECT_EQ(store.value(kKey, "Alpha1WindowSeconds"), QStringLiteral("120"));
    EXPECT_EQ(store.value(kKey, "Alpha1StepSeconds"), QStringLiteral("5"));
    EXPECT_EQ(store.value(kKey, "Alpha1Graf"), QStringLiteral("0"));
    EXPECT_EQ(store.value(kKey, "AthleteSex"), QStringLiteral("0")) << "male by default";
    EXPECT_EQ(store.value(kKey, "AthleteRestHR"), QStringLiteral("60"));
    EXPECT_EQ(store.value(kKey, "AthleteMaxHR"), QStringLiteral("190"));
    EXPECT_EQ(store.value(kKey, "RecentFile8"), QString());
    EXPECT_EQ(store.value(kKey, "Language"), QStringLiteral("2"));
    EXPECT_EQ(store.value(kKey, "VektaPulsGraf"), QStringLiteral("1"));
    EXPECT_EQ(store.value(kKey, "VektaZone1"), QStringLiteral("0"));
    EXPECT_EQ(store.value(kKey, "VektaPulsColor"), QString::number(0x00FF0000));
    EXPECT_EQ(store.value(kKey, "VektaZone2Color"), QString::number(0x0000FFFF));
    EXPECT_EQ(store.value(kKey, "VektaKadence3Color"), QString::number(0x00008080));
    EXPECT_EQ(store.value(kKey, "VektaPictureMode"), QStringLiteral("-1"));
    EXPECT_EQ(store.value(kKey, "VektaPictureFileName"), QString());
}

TEST(SaveSettings, FolderIsWrittenOnlyWhenAFileWasOpened)
{
    MemorySettingsStore store;
    store.setValue(kKey, "VektaPath", "/old/folder/");

    Settings noFile;
    ASSERT_EQ(SaveSettings(store, noFile).status, SaveResult::Status::Saved);
    EXPECT_EQ(store.value(kKey, "VektaPath"), QStringLiteral("/old/folder/"));

    Settings opened;
    opened.openFolder = folderOfPath("/new/folder/ride.hrm");
    EXPECT_EQ(opened.openFolder, QStringLiteral("/new/folder/"));
    ASSERT_EQ(SaveSettings(store, opened).status, SaveResult::Status::Saved);
    // Written as "Vektapath", found again as "VektaPath": one value.
    EXPECT_EQ(store.value(kKey, "VektaPath"), QStringLiteral("/new/folder/"));
    int folders = 0;
    for (const auto &entry : store.key(kKey)->entries())
        folders += entry.first.compare(QStringLiteral("vektapath"), Qt::CaseInsensitive) == 0;
    EXPECT_EQ(folders, 1);
    EXPECT_EQ(LoadSettings(store, kAnyPicture).settings.openFolder, QStringLiteral("/new/folder/"));
}

TEST(LoadSettings, EachMissingOrUnusableValueTakesItsDefaultAndTheOthersAreKept)
{
    struct Case
    {
        const char *name;
        std::optional<QString> stored; // nothing: the value is missing
    };
    const Case cases[] = {
        {"Language", std::nullopt},
        {"Language", QStringLiteral("7")},
        {"Language", QStringLiteral("0")},
        {"Language", QStringLiteral("Dansk")},
        {"Language", QStringLiteral("999")},
        {"Language", QStringLiteral("1676")},
        {"VektaZone1", std::nullopt},
        {"VektaGitterHor", QStringLiteral("yes")},
        {"VektaPulsLow", QStringLiteral("1.5")},
        {"VektaPulsHigh", QStringLiteral("2147483648")},
        {"VektaPulsColor", QString()},
        // The limits of a band are judged one by one, too.
        {"VektaKadenceUpper", std::nullopt},
        {"VektaHastLower", QStringLiteral("x")},
        {"VektaPictureMode", QStringLiteral("centre")},
        {"VektaSnitPunkt", std::nullopt},
        // A key written before the altitude and power values existed, and one that is unusable.
        {"VektaHoejdeGraf", std::nullopt},
        {"VektaKraftColor", QStringLiteral("orange")},
        // The correction's list items run from 0 to 3 and its levels from 0 to 4.
        {"HrvArtefactMethod", QStringLiteral("4")},
        {"HrvArtefactLevel", QStringLiteral("-1")},
        {"Alpha1Graf", std::nullopt},
        // The athlete: a key from before it existed, a sex that is neither, heart rates
        // beyond their fields.
        {"AthleteSex", std::nullopt},
        {"AthleteSex", QStringLiteral("2")},
        {"AthleteRestHR", QStringLiteral("10")},
        {"AthleteMaxHR", QStringLiteral("300")},
    };
    const Settings saved = changedSettings();
    const MemorySettingsStore defaults = storeWith(Settings());
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.stored.value_or("missing").toStdString());
        MemorySettingsStore store = storeWith(saved);
        if (c.stored)
            store.setValue(kKey, c.name, *c.stored);
        else
            store.removeValue(kKey, c.name);
        const RestoredSettings restored = LoadSettings(store, kAnyPicture);
        // The bad value holds its default, every other one the stored value;
        // compared in their stored form, value by value.
        const MemorySettingsStore result = storeWith(restored.settings);
        const MemorySettingsStore expected = storeWith(saved);
        for (const SettingsField &field : settingsFields()) {
            const QString name = settingsKeyName(field);
            const bool isBad = name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0;
            EXPECT_EQ(restored.isRestored(field), !isBad) << name.toStdString();
            EXPECT_EQ(result.value(kKey, name), (isBad ? defaults : expected).value(kKey, name)) << name.toStdString();
        }
        EXPECT_EQ(restored.dataPerPoint, restored.settings.dataPerPoint);
    }
}

// 1 Danish and 2 English as ever, 3 German, and a catalogue's two-letter code as 1000 and up.
TEST(LoadSettings, TheNumberOfEveryLanguageComesBack)
{
    for (const qint32 language : {1, 2, 3, 1000, 1675}) {
        Settings s = changedSettings();
        s.language = language;
        MemorySettingsStore store = storeWith(s);
        EXPECT_EQ(LoadSettings(store, kAnyPicture).settings.language, language);
    }
}

TEST(LoadSettings, BandLimitsStoredAsZeroAreReplaced)
{
    MemorySettingsStore store = storeWith(changedSettings());
    for (const char *name : {"VektaKadenceLower", "VektaKadenceUpper", "VektaHastLower", "VektaHastUpper"})
        store.setValue(kKey, name, "0");
    const RestoredSettings restored = LoadSettings(store, kAnyPicture);
    EXPECT_TRUE(restored.isEverythingRestored());
    EXPECT_EQ(restored.settings.cadenceBandLower, 80);
    EXPECT_EQ(restored.settings.cadenceBandUpper, 100);
    // The speed band takes the same replacements, not its defaults 30 and 35.
    EXPECT_EQ(restored.settings.speedBandLower, 80);
    EXPECT_EQ(restored.settings.speedBandUpper, 100);
}

TEST(LoadSettings, RangedValuesAreKeptInTheirFieldsRange)
{
    struct Case
    {
        const char *name;
        const char *stored;
        int Settings::*field;
        int expected;
    };
    const Case cases[] = {
        {"VektaSnitPunkt", "0", &Settings::dataPerPoint, 1},
        {"VektaSnitPunkt", "5000", &Settings::dataPerPoint, 1000},
        {"VektaKadenceUpper", "300", &Settings::cadenceBandUpper, 250},
        {"VektaHastLower", "-4", &Settings::speedBandLower, 0},
        // The filter fields have no limits.
        {"VektaPulsLow", "-4", &Settings::heartRateLowerLimit, -4},
        // α1's window and step spin boxes: 30 to 600 s and 1 to 60 s.
        {"Alpha1WindowSeconds", "10", &Settings::alpha1WindowSeconds, 30},
        {"Alpha1WindowSeconds", "9999", &Settings::alpha1WindowSeconds, 600},
        {"Alpha1StepSeconds", "0", &Settings::alpha1StepSeconds, 1},
        {"Alpha1StepSeconds", "90", &Settings::alpha1StepSeconds, 60},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.stored);
        MemorySettingsStore store = storeWith(changedSettings());
        store.setValue(kKey, c.name, c.stored);
        const RestoredSettings restored = LoadSettings(store, kAnyPicture);
        EXPECT_TRUE(restored.isEverythingRestored());
        EXPECT_EQ(restored.settings.*c.field, c.expected);
        EXPECT_EQ(restored.dataPerPoint, restored.settings.dataPerPoint);
    }
}

TEST(LoadSettings, PictureModeOutsideTheListSelectsNothing)
{
    const std::pair<const char *, int> cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"-1", -1}, {"7", -1}, {"3", -1}};
    for (const auto &[stored, expected] : cases) {
        SCOPED_TRACE(stored);
        MemorySettingsStore store = storeWith(changedSettings());
        store.setValue(kKey, "VektaPictureMode", stored);
        const RestoredSettings restored = LoadSettings(store, kAnyPicture);
        EXPECT_EQ(restored.settings.picturePlacement, expected);
        EXPECT_TRUE(restored.isEverythingRestored());
    }
}

TEST(SaveSettings, StretchIsWrittenBackUnchanged)
{
    MemorySettingsStore store = storeWith(changedSettings());
    store.setValue(kKey, "VektaPictureMode", "1");
    const RestoredSettings restored = LoadSettings(store, kAnyPicture);
    ASSERT_EQ(SaveSettings(store, restored.settings).status, SaveResult::Status::Saved);
    EXPECT_EQ(store.value(kKey, "VektaPictureMode"), QStringLiteral("1"));
}

TEST(LoadSettings, PictureThatCannotBeLoadedCostsOnlyThePicture)
{
    const Settings saved = changedSettings();
    MemorySettingsStore store = storeWith(saved);
    const RestoredSettings restored = LoadSettings(store, [](const QString &) { return false; });
    EXPECT_TRUE(restored.pictureFailed);
    EXPECT_FALSE(restored.isRestored(&Settings::pictureFileName));
    // No picture is in force, so none is written back; all the rest is kept.
    Settings expected = saved;
    expected.pictureFileName.clear();
    EXPECT_EQ(restored.settings, expected);
    EXPECT_EQ(restored.dataPerPoint, saved.dataPerPoint);
    ASSERT_EQ(SaveSettings(store, restored.settings).status, SaveResult::Status::Saved);
    EXPECT_EQ(store.value(kKey, "VektaPictureFileName"), QString());
    EXPECT_EQ(store.value(kKey, "VektaPictureMode"), QStringLiteral("2"));
}

TEST(SaveSettings, FailuresLeaveTheStoreAsItWas)
{
    struct Case
    {
        const char *what;
        void (*arrange)(MemorySettingsStore &);
        SaveResult::Status status;
    };
    const Case cases[] = {
        {"key cannot be opened", [](MemorySettingsStore &s) { s.setOpenFails(true); }, SaveResult::Status::NotOpened},
        {"a value cannot be written", [](MemorySettingsStore &s) { s.setFailingWrite("VektaGradient"); },
         SaveResult::Status::WriteFailed},
        {"closing fails", [](MemorySettingsStore &s) { s.setCloseFails(true); }, SaveResult::Status::WriteFailed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MemorySettingsStore store = storeWith(Settings());
        c.arrange(store);
        const SaveResult result = SaveSettings(store, changedSettings());
        EXPECT_EQ(result.status, c.status);
        EXPECT_TRUE(result.problem) << "every failure says why";
        EXPECT_FALSE(store.isOpen());
        EXPECT_EQ(store.value(kKey, "Language"), QStringLiteral("2"));
        EXPECT_EQ(store.value(kKey, "VektaZone1"), QStringLiteral("0"));
        EXPECT_FALSE(store.value(kKey, "VektaPath").has_value());
    }
}
