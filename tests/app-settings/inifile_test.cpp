// The preferences file on disk: other programs' bytes survive a save, files that
// are no preferences are kept aside or refused, and a missing folder is made.
#include "app/settings/inidocument.h"
#include "app/settings/inisettingsstore.h"
#include "app/settings/settings.h"
#include "support/filesizelimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

Settings someSettings()
{
    Settings s;
    s.Language = 1;
    s.VektaPulsHigh = 190;
    s.VektaPictureMode = 1;
    s.VektaSnitPunkt = 4;
    return s;
}

// The lines of `bytes` that are not values of the program's own.
QList<QByteArray> foreignLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    for (const QByteArray &line : bytes.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        const QString name = QString::fromLatin1(line.left(equals)).trimmed();
        bool own = false;
        for (int i = 0; equals > 0 && i < SettingsValueCount; ++i)
            own = own || name.compare(settingsValueName(i), Qt::CaseInsensitive) == 0;
        if (!own)
            lines << line;
    }
    return lines;
}

} // namespace

TEST(IniDocument, SetValueChangesOnlyItsLine)
{
    struct Case
    {
        const char *what;
        QByteArray before;
        QByteArray after; // after setting a/b: X=1
    };
    const Case cases[] = {
        {"empty file", "", "[a/b]\nX=1\n"},
        {"replaced in place, CR LF kept", "[a/b]\r\nY=2\r\nx=0\r\n; end\r\n", "[a/b]\r\nY=2\r\nX=1\r\n; end\r\n"},
        {"same value: bytes untouched", "[A\\B]\nx=1\n", "[A\\B]\nx=1\n"},
        {"added after the group's last line, before the blank", "[a/b]\nY=2\n\n[c]\nX=9\n",
         "[a/b]\nY=2\nX=1\n\n[c]\nX=9\n"},
        {"last line without an end", "[a/b]\nY=2", "[a/b]\nY=2\nX=1\n"},
        {"new group after the others, in their line ends", "; note\r\n[c]\r\nX=9", "; note\r\n[c]\r\nX=9\r\n\r\n[a/b]\r\nX=1\r\n"},
        {"first of two counts", "[a/b]\nX=5\nX=6\n", "[a/b]\nX=1\nX=6\n"},
        {"UTF-8 byte-order mark before the group", "\xEF\xBB\xBF[a/b]\nX=0\n", "\xEF\xBB\xBF[a/b]\nX=1\n"},
        {"a comment that looks like a value is no value", "[a/b]\n;X=0\n", "[a/b]\n;X=0\nX=1\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        IniDocument document(c.before);
        document.setValue(QStringLiteral("a/b"), QStringLiteral("X"), QStringLiteral("1"));
        EXPECT_EQ(document.bytes(), c.after);
        EXPECT_EQ(IniDocument(document.bytes()).value(QStringLiteral("\\A\\B\\"), QStringLiteral("x")),
                  QStringLiteral("1"));
    }
}

TEST(IniDocument, TextIsUtf8WhereValidAndLatin1Elsewhere)
{
    const IniDocument document(QByteArray("[k]\nutf=S\xC3\xB8ren\nlatin=S\xF8ren\nbad=\xC3(\n"));
    EXPECT_EQ(document.value("k", "utf"), QStringLiteral("Søren"));
    EXPECT_EQ(document.value("k", "latin"), QStringLiteral("Søren"));
    EXPECT_EQ(document.value("k", "bad"), QString::fromLatin1("\xC3("));

    IniDocument written;
    written.setValue("k", "path", QStringLiteral("/home/søren/sky.bmp"));
    EXPECT_TRUE(written.bytes().contains("path=/home/s\xC3\xB8ren/sky.bmp"));
}

TEST(IniDocument, OnlyTextFilesCount)
{
    EXPECT_TRUE(IniDocument::isText(""));
    EXPECT_TRUE(IniDocument::isText("; S\xF8ren\r\n[k]\tx=1\f\n"));
    EXPECT_FALSE(IniDocument::isText(QByteArray("\xFF\xFE[\0k\0]\0", 8)));
    EXPECT_FALSE(IniDocument::isText(QByteArray("[k]\nx=1\0", 8)));
    EXPECT_FALSE(IniDocument::isText(QByteArray("\xFE\xFF\0[\0k\0]", 8)));
    // A stray control character does not cost the file its other values.
    EXPECT_TRUE(IniDocument::isText("[k]\nx=\x1b[1m\x01\n"));
}

TEST(IniStore, SaveKeepsEveryByteThatIsNotOneOfItsValues)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("HRM.ini");
    // Another program's comments, groups and values, CR LF line ends, Latin-1
    // text, and an own value of the program stored in Latin-1.
    const QByteArray before = "; Indstillinger for S\xF8ren\r\n"
                              "[other/tool]\r\nfarve=r\xF8\x64\r\n\r\n"
                              "[software/kestrom/HRM/1.0/generel]\r\n"
                              "# kept\r\n"
                              "Language=2\r\n"
                              "VektaPictureFileName=\r\n"
                              "Unknown=\xE6\xF8\xE5\r\n"
                              "VektaPath=/home/s\xF8ren/\r\n"
                              "\r\n"
                              "[last]\r\nx=1";
    writeFile(path, before);

    IniSettingsStore store(path);
    const RestoredSettings restored = LoadSettings(store, [](const QString &) { return true; });
    EXPECT_EQ(restored.settings.VektaPath, QStringLiteral("/home/søren/"));

    Settings changed = someSettings();
    changed.VektaPath = restored.settings.VektaPath; // unchanged: its Latin-1 bytes stay
    changed.VektaPictureFileName = QStringLiteral("/home/søren/sky.bmp");
    const SaveResult result = SaveSettings(store, changed);
    ASSERT_EQ(result.status, SaveResult::Status::Saved);
    EXPECT_TRUE(result.backupPath.isEmpty());

    const QByteArray after = fileBytes(path);
    EXPECT_EQ(foreignLines(after), foreignLines(before));
    EXPECT_TRUE(after.contains("VektaPath=/home/s\xF8ren/\r\n"));
    EXPECT_TRUE(after.contains("VektaPictureFileName=/home/s\xC3\xB8ren/sky.bmp\r\n"));
    EXPECT_FALSE(after.contains("\xEF\xBF\xBD")) << "no replacement characters";
    EXPECT_EQ(after.count("\r\n"), after.count('\n')) << "new lines take the file's line ends";

    IniSettingsStore again(path);
    const RestoredSettings reread = LoadSettings(again, [](const QString &) { return true; });
    EXPECT_TRUE(reread.restored.all());
    EXPECT_EQ(reread.settings, changed);
}

TEST(IniStore, FileThatIsNoTextIsKeptAsBackupOnce)
{
    struct Case
    {
        const char *what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"UTF-16", QByteArray("\xFF\xFE[\0s\0]\0\n\0L\0=\0001\0", 16)},
        {"binary", QByteArray("\x7F" "ELF\x02\x01\x01\0\0\0", 10)},
        {"too large", QByteArray(IniSettingsStore::MaxFileSize + 1, 'x')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("HRM.ini");
        writeFile(path, c.bytes);
        writeFile(path + ".bak", "an older copy");

        IniSettingsStore store(path);
        const RestoredSettings restored = LoadSettings(store, {});
        EXPECT_FALSE(restored.keyOpened);
        EXPECT_EQ(restored.settings, Settings());
        EXPECT_EQ(fileBytes(path), c.bytes) << "reading changes nothing";

        SaveResult result = SaveSettings(store, someSettings());
        ASSERT_EQ(result.status, SaveResult::Status::Saved);
        EXPECT_EQ(result.backupPath, path + ".bak");
        EXPECT_EQ(fileBytes(path + ".bak"), c.bytes);
        EXPECT_EQ(LoadSettings(store, {}).settings, someSettings());

        result = SaveSettings(store, someSettings());
        EXPECT_TRUE(result.backupPath.isEmpty()) << "said once";
        EXPECT_EQ(fileBytes(path + ".bak"), c.bytes);
    }
}

TEST(IniStore, FileThatCannotBeReadIsNotReplaced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("HRM.ini");
    writeFile(path, "[software/kestrom/HRM/1.0/generel]\nLanguage=1\n");
    QFile::setPermissions(path, QFileDevice::Permissions());
    if (QFile(path).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that ignore file permissions";
    IniSettingsStore store(path);
    EXPECT_FALSE(LoadSettings(store, {}).keyOpened);
    const SaveResult result = SaveSettings(store, someSettings());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_NE(result.status, SaveResult::Status::Saved);
    EXPECT_EQ(result.problem.kind, StoreProblem::Kind::CannotRead);
    EXPECT_FALSE(result.problem.reason.isEmpty());
    EXPECT_EQ(fileBytes(path), QByteArray("[software/kestrom/HRM/1.0/generel]\nLanguage=1\n"));
    EXPECT_FALSE(QFileInfo::exists(path + ".bak"));
}

TEST(IniStore, SpecialFilesAreRefusedWithoutBeingOpened)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct
    {
        const char *what;
        QString target; // the preferences path links here
    } cases[] = {{"FIFO", fifo}, {"link to a FIFO", fifo}, {"link to a device", QStringLiteral("/dev/zero")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QString path = c.target;
        if (QByteArray(c.what).startsWith("link")) {
            path = dir.filePath(QStringLiteral("HRM-%1.ini").arg(QByteArray(c.what).size()));
            ASSERT_TRUE(QFile::link(c.target, path));
        }
        // Reading a FIFO would wait for a writer: the check runs aside, and a
        // writer is let in to end the wait should it happen.
        auto attempt = std::async(std::launch::async, [&] {
            IniSettingsStore store(path);
            const RestoredSettings restored = LoadSettings(store, {});
            const SaveResult saved = SaveSettings(store, someSettings());
            return std::make_pair(restored.problem, saved.problem);
        });
        if (attempt.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            attempt.wait();
            if (writer >= 0)
                ::close(writer);
            ADD_FAILURE() << "the preferences path was opened and blocked";
            continue;
        }
        const auto [loadProblem, saveProblem] = attempt.get();
        EXPECT_EQ(loadProblem.kind, StoreProblem::Kind::NotARegularFile);
        EXPECT_EQ(saveProblem.kind, StoreProblem::Kind::NotARegularFile);
        EXPECT_FALSE(QFileInfo(c.target).isFile()) << "left as it was";
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(".bak"), QStringList());
}

TEST(IniStore, MissingConfigurationFolderIsCreated)
{
    QTemporaryDir dir;
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    const QString config = dir.filePath("fresh/config");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    IniSettingsStore store;
    if (old.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", old);
    ASSERT_EQ(store.filePath(), config + "/kestrom/HRM.ini");
    ASSERT_FALSE(QFileInfo::exists(config));
    const SaveResult result = SaveSettings(store, someSettings());
    ASSERT_EQ(result.status, SaveResult::Status::Saved);
    EXPECT_TRUE(QFileInfo(store.filePath()).isFile());
    EXPECT_EQ(LoadSettings(store, {}).settings, someSettings());
}

TEST(IniStore, WriteCutShortLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("HRM.ini");
    const QByteArray before = "; mine\n[software/kestrom/HRM/1.0/generel]\nLanguage=1\n";
    writeFile(path, before);
    IniSettingsStore store(path);
    SaveResult result;
    {
        const testing_support::FileSizeLimit limit(100);
        ASSERT_TRUE(limit.isActive());
        result = SaveSettings(store, someSettings());
    }
    EXPECT_EQ(result.status, SaveResult::Status::WriteFailed);
    EXPECT_EQ(result.problem.kind, StoreProblem::Kind::CannotWrite);
    EXPECT_FALSE(result.problem.reason.isEmpty());
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"HRM.ini"}) << "no temporary file is left";
}
