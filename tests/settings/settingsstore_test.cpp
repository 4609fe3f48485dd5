// The stores themselves: value types, case-blind names, and the INI file on disk.
#include "settings/inisettingsstore.h"
#include "settings/memorysettingsstore.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace zorvan;

namespace {

const QString kKey = settingsKeyPath();

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(StoredInteger, OnlyWhole32BitNumbersConvert)
{
    const std::pair<const char *, std::optional<qint32>> cases[] = {
        {"0", 0},
        {"-1", -1},
        {"+17", 17},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<qint32>::min()},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1.5", std::nullopt},
        {"12abc", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(parseStoredInteger(QString::fromLatin1(text)), expected) << text;
}

TEST(MemoryStore, TypesAndCaseBlindNames)
{
    MemorySettingsStore store;
    store.setValue(kKey, "VektaPath", "/a/");
    store.setValue(kKey, "Flag", "5");
    store.setValue(kKey, "Word", "abc");
    ASSERT_TRUE(store.open(kKey, SettingsStore::OpenMode::ExistingOnly));
    EXPECT_EQ(store.readText("vektapath"), QStringLiteral("/a/"));
    EXPECT_EQ(store.readText("Missing"), QString());
    EXPECT_EQ(store.readText("Flag"), QStringLiteral("5"));
    EXPECT_EQ(store.readBoolean("FLAG"), true);
    EXPECT_EQ(store.readInteger("Missing"), std::nullopt);
    EXPECT_EQ(store.readBoolean("Word"), std::nullopt);
    EXPECT_FALSE(store.writeText("Word", "x")) << "a key opened for reading is not written";
    store.close();
    EXPECT_FALSE(store.open(QStringLiteral("software/other"), SettingsStore::OpenMode::ExistingOnly));
}

TEST(IniStore, DefaultFileLivesInTheConfigurationFolder)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_EQ(IniSettingsStore::defaultFilePath(), config + QStringLiteral("/kestrom/HRM.ini"));
    QStandardPaths::setTestModeEnabled(false);
}

TEST(IniStore, RoundTripThroughTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("kestrom/HRM.ini");

    Settings saved;
    saved.openFolder = QStringLiteral("C:\\Users\\Åse\\ture\\");
    saved.language = 1;
    saved.pictureFileName = QStringLiteral(" odd=name\\n\nline.bmp ");
    saved.speedBandLower = 12;
    saved.speedInBandColor = QColor(200, 100, 50);
    saved.dataPerPoint = 7;
    {
        IniSettingsStore store(path);
        const SaveResult result = SaveSettings(store, saved);
        ASSERT_EQ(result.status, SaveResult::Status::Saved) << result.problem.reason.toStdString();
    }
    EXPECT_TRUE(fileBytes(path).contains("[software/kestrom/HRM/1.0/generel]"));
    EXPECT_TRUE(fileBytes(path).contains("Vektapath="));

    IniSettingsStore store(path);
    const RestoredSettings restored = LoadSettings(store, [](const QString &) { return true; });
    EXPECT_TRUE(restored.isEverythingRestored());
    EXPECT_EQ(restored.settings, saved);
}

TEST(IniStore, NamesAndKeysMatchWithoutRegardToCaseAndOtherKeysSurvive)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("HRM.ini");
    writeFile(path, "; kept apart\r\n[other/key]\r\nkeep=me\r\n\r\n"
                    "[\\SOFTWARE\\Kestrom\\HRM\\1.0\\GENEREL]\r\nvektapath=/old/\r\nLANGUAGE=1\r\n");
    IniSettingsStore store(path);
    ASSERT_TRUE(store.open(kKey, SettingsStore::OpenMode::ExistingOnly));
    EXPECT_EQ(store.readText("VektaPath"), QStringLiteral("/old/"));
    EXPECT_EQ(store.readInteger("Language"), 1);
    store.close();

    ASSERT_TRUE(store.open(kKey, SettingsStore::OpenMode::CreateIfMissing));
    ASSERT_TRUE(store.writeText("Vektapath", "/new/"));
    ASSERT_TRUE(store.close());

    IniSettingsStore other(path);
    ASSERT_TRUE(other.open(QStringLiteral("other/key"), SettingsStore::OpenMode::ExistingOnly));
    EXPECT_EQ(other.readText("keep"), QStringLiteral("me"));
    other.close();
    ASSERT_TRUE(other.open(kKey, SettingsStore::OpenMode::ExistingOnly));
    EXPECT_EQ(other.readText("VEKTAPATH"), QStringLiteral("/new/"));
    EXPECT_EQ(fileBytes(path).count("ektapath="), 1);
}

TEST(IniStore, NoFileMeansNoKey)
{
    QTemporaryDir dir;
    IniSettingsStore store(dir.filePath("none/HRM.ini"));
    const RestoredSettings restored = LoadSettings(store, [](const QString &) { return true; });
    EXPECT_FALSE(restored.keyOpened);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("none")));
}

TEST(IniStore, WithoutAFileNameNothingOpens)
{
    IniSettingsStore store{QString()};
    EXPECT_FALSE(LoadSettings(store, {}).keyOpened);
    const SaveResult result = SaveSettings(store, Settings());
    EXPECT_EQ(result.status, SaveResult::Status::NotOpened);
    EXPECT_EQ(result.problem.kind, StoreProblem::Kind::NoLocation) << "said, not silent";
}

TEST(IniStore, FolderWhereTheFileShouldBeIsReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("HRM.ini");
    ASSERT_TRUE(QDir().mkpath(path));
    IniSettingsStore store(path);
    const SaveResult result = SaveSettings(store, Settings());
    EXPECT_NE(result.status, SaveResult::Status::Saved);
    EXPECT_EQ(result.problem.kind, StoreProblem::Kind::IsAFolder);
    EXPECT_EQ(result.problem.path, path);
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList()) << "no temporary file is left";
}

TEST(IniStore, FolderThatCannotBeCreatedMeansNotOpened)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("plain"), "a file, not a folder");
    IniSettingsStore store(dir.filePath("plain/HRM.ini"));
    const SaveResult result = SaveSettings(store, Settings());
    EXPECT_EQ(result.status, SaveResult::Status::NotOpened);
    EXPECT_EQ(result.problem.kind, StoreProblem::Kind::CannotCreateFolder);
    EXPECT_EQ(result.problem.path, dir.filePath("plain"));
    EXPECT_FALSE(result.problem.reason.isEmpty());
    EXPECT_EQ(fileBytes(dir.filePath("plain")), QByteArray("a file, not a folder"));
}

TEST(IniStore, FailedWriteLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("cfg");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/HRM.ini");
    {
        IniSettingsStore store(path);
        ASSERT_EQ(SaveSettings(store, Settings()).status, SaveResult::Status::Saved);
    }
    const QByteArray before = fileBytes(path);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(path, QFile::ReadOwner);
    if (QFileInfo(path).isWritable()) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "running with rights that ignore file permissions";
    }
    Settings changed;
    changed.language = 1;
    IniSettingsStore store(path);
    const SaveResult result = SaveSettings(store, changed);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(result.status, SaveResult::Status::WriteFailed);
    EXPECT_EQ(result.problem.kind, StoreProblem::Kind::CannotWrite);
    EXPECT_EQ(result.problem.path, path);
    EXPECT_FALSE(result.problem.reason.isEmpty());
    EXPECT_EQ(fileBytes(path), before);
}
