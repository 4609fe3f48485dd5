// Restoring and saving the preferences against the in-memory store.
#include "app/settings/memorysettingsstore.h"
#include "app/settings/settings.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace zorvan;

namespace {

const QString kKey = settingsKeyPath();

// A record in which every value differs from its default.
Settings changedSettings()
{
    Settings s;
    s.VektaPath = QStringLiteral("/home/ann/rides/");
    s.Language = 1;
    s.VektaZone1 = true;
    s.VektaZone2 = true;
    s.VektaZone3 = true;
    s.VektaPulsGraf = false;
    s.VektaHastGraf = true;
    s.VektaKadeGraf = true;
    s.VektaPulsLow = 70;
    s.VektaPulsHigh = 200;
    s.VektaHastLow = 3;
    s.VektaHastHigh = 60;
    s.VektaKadeLow = 10;
    s.VektaKadeHigh = 130;
    s.VektaAnimatedZoom = false;
    s.VektaGitterHor = false;
    s.VektaGitterVer = true;
    s.VektaPulsColor = QColor(1, 2, 3);
    s.VektaHastColor = QColor(4, 5, 6);
    s.VektaKadeColor = QColor(7, 8, 9);
    s.VektaKadenceLower = 70;
    s.VektaKadenceUpper = 95;
    s.VektaZone1Color = QColor(10, 11, 12);
    s.VektaZone2Color = QColor(13, 14, 15);
    s.VektaZone3Color = QColor(16, 17, 18);
    s.VektaKadence1Color = QColor(19, 20, 21);
    s.VektaKadence2Color = QColor(22, 23, 24);
    s.VektaKadence3Color = QColor(25, 26, 27);
    s.VektaGradient1Color = QColor(28, 29, 30);
    s.VektaGradient2Color = QColor(31, 32, 33);
    s.VektaGradient = false;
    s.VektaPictureFileName = QStringLiteral("/home/ann/pics/sky.bmp");
    s.VektaPictureMode = 2;
    s.VektaHastLower = 25;
    s.VektaHastUpper = 42;
    s.VektaHast1Color = QColor(34, 35, 36);
    s.VektaHast2Color = QColor(37, 38, 39);
    s.VektaHast3Color = QColor(40, 41, 42);
    s.VektaSnitPunkt = 10;
    s.VektaHoejdeGraf = true;
    s.VektaKraftGraf = true;
    s.VektaHoejdeColor = QColor(43, 44, 45);
    s.VektaKraftColor = QColor(46, 47, 48);
    s.VektaHoejdeAkseAuto = false;
    s.VektaHoejdeAkseMin = -20;
    s.VektaHoejdeAkseMax = 2500;
    s.VektaKraftAkseAuto = false;
    s.VektaKraftAkseMin = 50;
    s.VektaKraftAkseMax = 900;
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
    EXPECT_EQ(restored.restoredCount, 0);
    EXPECT_EQ(restored.settings, Settings());
    EXPECT_EQ(restored.settings.Language, 2);
    EXPECT_EQ(restored.DataPerPoint, 1);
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
    EXPECT_EQ(restored.restoredCount, SettingsValueCount);
    EXPECT_EQ(restored.settings, saved);
    EXPECT_EQ(restored.settings.VektaHastLower, 25);
    EXPECT_EQ(restored.settings.VektaHastUpper, 42);
    EXPECT_EQ(restored.settings.VektaHast3Color, QColor(40, 41, 42));
    EXPECT_EQ(restored.DataPerPoint, 10);
    EXPECT_EQ(pictures, QStringList{saved.VektaPictureFileName});
    EXPECT_FALSE(store.isOpen());
}

TEST(LoadSettings, RunWithoutPictureRestoresEverything)
{
    Settings saved = changedSettings();
    saved.VektaPictureFileName.clear();
    MemorySettingsStore store = storeWith(saved);
    bool loaderCalled = false;
    const RestoredSettings restored = LoadSettings(store, [&](const QString &) {
        loaderCalled = true;
        return false;
    });
    EXPECT_FALSE(loaderCalled);
    EXPECT_EQ(restored.restoredCount, SettingsValueCount);
    EXPECT_EQ(restored.settings, saved);
}

TEST(SaveSettings, WritesEveryValueInItsStoredForm)
{
    MemorySettingsStore store = storeWith(Settings());
    const SettingsValues *key = store.key(kKey);
    ASSERT_NE(key, nullptr);
    // No folder in the record: every other value, Language first.
    ASSERT_EQ(key->entries().size(), SettingsValueCount - 1);
    EXPECT_EQ(key->entries().front().first, QStringLiteral("Language"));
    EXPECT_EQ(key->entries().back().first, QStringLiteral("VektaKraftAkseMax"));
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
    opened.VektaPath = folderOfPath("/new/folder/ride.hrm");
    EXPECT_EQ(opened.VektaPath, QStringLiteral("/new/folder/"));
    ASSERT_EQ(SaveSettings(store, opened).status, SaveResult::Status::Saved);
    // Written as "Vektapath", found again as "VektaPath": one value.
    EXPECT_EQ(store.value(kKey, "VektaPath"), QStringLiteral("/new/folder/"));
    int folders = 0;
    for (const auto &entry : store.key(kKey)->entries())
        folders += entry.first.compare(QStringLiteral("vektapath"), Qt::CaseInsensitive) == 0;
    EXPECT_EQ(folders, 1);
    EXPECT_EQ(LoadSettings(store, kAnyPicture).settings.VektaPath, QStringLiteral("/new/folder/"));
}

TEST(LoadSettings, LanguageMissingOrUnusableRestoresOnlyTheFolder)
{
    const std::optional<QString> cases[] = {std::nullopt, QStringLiteral("3"), QStringLiteral("0"),
                                            QStringLiteral("Dansk")};
    for (const std::optional<QString> &language : cases) {
        SCOPED_TRACE(language.value_or("missing").toStdString());
        MemorySettingsStore store = storeWith(changedSettings());
        if (language)
            store.setValue(kKey, "Language", *language);
        else
            store.removeValue(kKey, "Language");
        const RestoredSettings restored = LoadSettings(store, kAnyPicture);
        Settings expected;
        expected.VektaPath = changedSettings().VektaPath;
        EXPECT_EQ(restored.restoredCount, 1);
        EXPECT_EQ(restored.settings, expected);
        EXPECT_EQ(restored.DataPerPoint, 1);
    }
}

TEST(LoadSettings, FirstMissingOrUnusableValueEndsTheRestore)
{
    struct Case
    {
        const char *name;
        std::optional<QString> stored; // nothing: the value is missing
        int restoredCount;
    };
    const Case cases[] = {
        {"VektaZone1", std::nullopt, 2},
        {"VektaGitterHor", QStringLiteral("yes"), 15},
        {"VektaPulsLow", QStringLiteral("1.5"), 8},
        {"VektaPulsHigh", QStringLiteral("2147483648"), 9},
        {"VektaPulsColor", QString(), 17},
        // The upper limit is read before the pair is applied: the lower stays default too.
        {"VektaKadenceUpper", std::nullopt, 20},
        {"VektaHastLower", QStringLiteral("x"), 33},
        {"VektaSnitPunkt", std::nullopt, 38},
        // A key written before the altitude and power values existed.
        {"VektaHoejdeGraf", std::nullopt, 39},
        {"VektaKraftColor", QStringLiteral("orange"), 42},
    };
    const Settings saved = changedSettings();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MemorySettingsStore store = storeWith(saved);
        if (c.stored)
            store.setValue(kKey, c.name, *c.stored);
        else
            store.removeValue(kKey, c.name);
        const RestoredSettings restored = LoadSettings(store, kAnyPicture);
        EXPECT_EQ(restored.restoredCount, c.restoredCount);
        // Values before the failing one hold the stored value, the others the
        // default; compared in their stored form, value by value.
        const MemorySettingsStore defaults = storeWith(Settings());
        const MemorySettingsStore result = storeWith(restored.settings);
        for (int i = 1; i < SettingsValueCount; ++i) {
            const QString name = settingsValueName(i);
            const MemorySettingsStore &expected = i < c.restoredCount ? store : defaults;
            EXPECT_EQ(result.value(kKey, name), expected.value(kKey, name)) << name.toStdString();
        }
        EXPECT_EQ(restored.DataPerPoint, restored.settings.VektaSnitPunkt);
    }
}

TEST(LoadSettings, BandLimitsStoredAsZeroAreReplaced)
{
    MemorySettingsStore store = storeWith(changedSettings());
    for (const char *name : {"VektaKadenceLower", "VektaKadenceUpper", "VektaHastLower", "VektaHastUpper"})
        store.setValue(kKey, name, "0");
    const RestoredSettings restored = LoadSettings(store, kAnyPicture);
    EXPECT_EQ(restored.restoredCount, SettingsValueCount);
    EXPECT_EQ(restored.settings.VektaKadenceLower, 80);
    EXPECT_EQ(restored.settings.VektaKadenceUpper, 100);
    // The speed band takes the same replacements, not its defaults 30 and 35.
    EXPECT_EQ(restored.settings.VektaHastLower, 80);
    EXPECT_EQ(restored.settings.VektaHastUpper, 100);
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
        {"VektaSnitPunkt", "0", &Settings::VektaSnitPunkt, 1},
        {"VektaSnitPunkt", "5000", &Settings::VektaSnitPunkt, 1000},
        {"VektaKadenceUpper", "300", &Settings::VektaKadenceUpper, 250},
        {"VektaHastLower", "-4", &Settings::VektaHastLower, 0},
        // The filter fields have no limits.
        {"VektaPulsLow", "-4", &Settings::VektaPulsLow, -4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.stored);
        MemorySettingsStore store = storeWith(changedSettings());
        store.setValue(kKey, c.name, c.stored);
        const RestoredSettings restored = LoadSettings(store, kAnyPicture);
        EXPECT_EQ(restored.restoredCount, SettingsValueCount);
        EXPECT_EQ(restored.settings.*c.field, c.expected);
        EXPECT_EQ(restored.DataPerPoint, restored.settings.VektaSnitPunkt);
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
        EXPECT_EQ(restored.settings.VektaPictureMode, expected);
        EXPECT_EQ(restored.restoredCount, SettingsValueCount);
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

TEST(LoadSettings, PictureThatCannotBeLoadedEndsTheRestore)
{
    const Settings saved = changedSettings();
    MemorySettingsStore store = storeWith(saved);
    const RestoredSettings restored = LoadSettings(store, [](const QString &) { return false; });
    EXPECT_EQ(restored.restoredCount, 31);
    EXPECT_EQ(restored.settings.VektaGradient, saved.VektaGradient);
    EXPECT_TRUE(restored.settings.VektaPictureFileName.isEmpty());
    EXPECT_EQ(restored.settings.VektaPictureMode, -1);
    EXPECT_EQ(restored.settings.VektaHastLower, 30);
    EXPECT_EQ(restored.settings.VektaHastUpper, 35);
    EXPECT_EQ(restored.settings.VektaHast1Color, Settings().VektaHast1Color);
    EXPECT_EQ(restored.DataPerPoint, 1);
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
        EXPECT_EQ(result.errorString.isEmpty(), c.status == SaveResult::Status::NotOpened);
        EXPECT_FALSE(store.isOpen());
        EXPECT_EQ(store.value(kKey, "Language"), QStringLiteral("2"));
        EXPECT_EQ(store.value(kKey, "VektaZone1"), QStringLiteral("0"));
        EXPECT_FALSE(store.value(kKey, "VektaPath").has_value());
    }
}
