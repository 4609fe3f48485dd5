// The preferences file on disk: other programs' bytes survive a save, files that
// are no preferences are kept aside or refused, and a missing folder is made.
#include "settings/inidocument.h"
#include "settings/inisettingsstore.h"
#include "settings/settings.h"
#include "base/filenames.h"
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

// Puts exact bytes into preferences files in temporary folders, loads and saves them through the
// settings store, and compares what is then on disk byte for byte. The IniDocument tests work on
// bytes in memory and fix the rules for lines, groups and escapes; the IniStore tests go through
// LoadSettings and SaveSettings and add what the file system brings: permissions, links, special
// files, size limits and backups. A save is judged by its status, its reported problem and backup
// path, and by the entries left in the folder. Several tests save twice or read again, since a
// first save changes what the next one meets.
const QString kKey = settingsKeyPath();

// A file that cannot be opened gives the same empty array as an empty file, so the comparisons
// that matter here are against contents that are not empty.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is closed when the helper returns, so the bytes are on disk before a store looks at
// them. ASSERT_TRUE leaves only this helper, not the test that called it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The values must differ from a default Settings, or a test could not tell restored values from
// defaults: the upper limit is 190 here, while the default is 220.
Settings someSettings()
{
    Settings s;
    s.language = 1;
    s.heartRateUpperLimit = 190;
    s.picturePlacement = 1;
    s.dataPerPoint = 4;
    return s;
}

// The lines of `bytes` that are not values of the program's own.
QList<QByteArray> foreignLines(const QByteArray &bytes)
{
    // Splitting at the line feed leaves a carriage return on its line, so a changed line end shows
    // up as a difference. The group is not looked at: a line counts as the program's own by its
    // name alone.
    QList<QByteArray> lines;
    for (const QByteArray &line : bytes.split('\n')) {
        // Without an equals sign the index is -1 and left() returns the whole line; the test for
        // equals > 0 then keeps such a line as foreign, as it does one that starts with the sign.
        const qsizetype equals = line.indexOf('=');
        const QString name = QString::fromLatin1(line.left(equals)).trimmed();
        bool own = false;
        for (const SettingsField &field : settingsFields())
            own = own || (equals > 0 && name.compare(settingsKeyName(field), Qt::CaseInsensitive) == 0);
        // Own values are dropped whether they were changed or newly added, so the lists before and
        // after a save must match exactly: "Language=2" goes, "x=1" stays.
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
    // A replaced line takes the spelling of the name that was passed in, so x=0 becomes X=1, but a
    // line that already has the value keeps its bytes, small x included. In the new-group case the
    // unfinished last line first gets its CR LF, then come an empty line and the group.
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

// Values keep their exact bytes through a read and a write (a file name in
// Latin-1 reaches its file): UTF-8 as it stands, any other byte written back
// as \xHH so that the file stays UTF-8. Names match in UTF-8 or Latin-1.
TEST(IniDocument, ValuesKeepTheirExactBytes)
{
    // What is written may differ from what was stored, because writing settles on one spelling;
    // the bytes in the middle are what both must stand for.
    struct Case
    {
        const char *what;
        QByteArray stored;  // after "v="
        QByteArray bytes;   // the value's bytes as read
        QByteArray written; // what writing that value stores
    };
    // A doubled backslash in these literals is one backslash in the file. In "both in one name"
    // the bytes C3 A6 form a UTF-8 character and stay, while E6 and the final C3 have no
    // continuation byte and are written as escapes. An escape below 80 hex is not decoded, so
    // C:\x41 stays text and its backslash is doubled on writing.
    const Case cases[] = {
        {"UTF-8", "/home/s\xC3\xB8ren.hrm", "/home/s\xC3\xB8ren.hrm", "/home/s\xC3\xB8ren.hrm"},
        {"Latin-1 of another program", "/home/s\xF8ren.hrm", "/home/s\xF8ren.hrm", "/home/s\\xF8ren.hrm"},
        {"escaped byte", "/s\\xf8ren", "/s\xF8ren", "/s\\xF8ren"},
        {"escaped UTF-8 is UTF-8", "/s\\xC3\\xB8ren", "/s\xC3\xB8ren", "/s\xC3\xB8ren"},
        {"both in one name", "/\xC3\xA6/\xE6\xC3", "/\xC3\xA6/\xE6\xC3", "/\xC3\xA6/\\xE6\\xC3"},
        {"a backslash before ASCII hex stays", "C:\\x41", "C:\\x41", "C:\\\\x41"},
        {"an escaped backslash before x", "a\\\\xF8", "a\\xF8", "a\\\\xF8"},
        {"line breaks and a last backslash", "a\\nb\\r\\", "a\nb\r\\", "a\\nb\\r\\\\"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const IniDocument document("[k]\nv=" + c.stored + "\n");
        const std::optional<QString> value = document.value("k", "v");
        ASSERT_TRUE(value);
        // The value is held as a QString, so it is turned back into file name bytes before the
        // comparison; a byte lost in decoding would show here.
        EXPECT_EQ(encodeFileName(*value), c.bytes);

        IniDocument written;
        written.setValue("k", "v", *value);
        EXPECT_EQ(written.bytes(), "[k]\nv=" + c.written + "\n");
        // The written spelling has to decode to the same string, or a value would change a little
        // with every load and save.
        EXPECT_EQ(IniDocument(written.bytes()).value("k", "v"), value) << "reads back the same";
    }
    // One document mixes a Latin-1 group and a UTF-8 group, so the encoding has to be settled name
    // by name and not once for the file. The lookup with capital Ø shows that case is ignored
    // beyond ASCII too.
    const IniDocument names(QByteArray("[gr\xF8n]\nn\xF8gle=1\n[bl\xC3\xA5]\nn\xC3\xB8gle=2\n"));
    EXPECT_EQ(names.value(QStringLiteral(u"grøn"), QStringLiteral(u"NØGLE")), QStringLiteral("1"));
    EXPECT_EQ(names.value(QStringLiteral(u"blå"), QStringLiteral(u"nøgle")), QStringLiteral("2"));
}

TEST(IniDocument, OnlyTextFilesCount)
{
    EXPECT_TRUE(IniDocument::isText(""));
    EXPECT_TRUE(IniDocument::isText("; S\xF8ren\r\n[k]\tx=1\f\n"));
    // The length is given because the literal holds zero bytes, at which a QByteArray made from a
    // plain C string would end. In the next check a single zero byte at the very end is enough to
    // refuse the file.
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
    // The callback says yes to any path, so the result does not depend on the folder existing on
    // the machine that runs the test.
    const RestoredSettings restored = LoadSettings(store, [](const QString &) { return true; });
    EXPECT_EQ(encodeFileName(restored.settings.openFolder), QByteArray("/home/s\xF8ren/")) << "the folder's own bytes";

    Settings changed = someSettings();
    changed.openFolder = restored.settings.openFolder; // unchanged: its Latin-1 bytes stay
    changed.pictureFileName = QStringLiteral("/home/søren/sky.bmp");
    const SaveResult result = SaveSettings(store, changed);
    ASSERT_EQ(result.status, SaveResult::Status::Saved);
    // The file is text and can be edited line by line, so no copy is put aside.
    EXPECT_TRUE(result.backupPath.isEmpty());

    const QByteArray after = fileBytes(path);
    // The last line, x=1, has no line end; one added there would give an extra empty entry and
    // fail the comparison.
    EXPECT_EQ(foreignLines(after), foreignLines(before));
    // The unchanged value keeps its raw F8 byte and is not rewritten as an escape, while the new
    // picture name beside it is stored as UTF-8. The file therefore holds both encodings after the
    // save.
    EXPECT_TRUE(after.contains("VektaPath=/home/s\xF8ren/\r\n"));
    EXPECT_TRUE(after.contains("VektaPictureFileName=/home/s\xC3\xB8ren/sky.bmp\r\n"));
    // These three bytes are U+FFFD in UTF-8, the trace that decoding Latin-1 as UTF-8 would leave.
    EXPECT_FALSE(after.contains("\xEF\xBF\xBD")) << "no replacement characters";
    EXPECT_EQ(after.count("\r\n"), after.count('\n')) << "new lines take the file's line ends";

    // A second store reads the file from disk, so nothing the first one may remember can help.
    // Everything counts as restored only now, because the save added the values the original
    // lacked.
    IniSettingsStore again(path);
    const RestoredSettings reread = LoadSettings(again, [](const QString &) { return true; });
    EXPECT_TRUE(reread.isEverythingRestored());
    EXPECT_EQ(reread.settings, changed);
}

TEST(IniStore, FileThatIsNoTextIsKeptAsBackupOnce)
{
    struct Case
    {
        const char *what;
        QByteArray bytes;
    };
    // In the UTF-16 bytes \0001 is a zero byte followed by the digit 1, since an octal escape
    // takes at most three digits. The literal is split after \x7F because the E of ELF would
    // otherwise be read as another hex digit. The large file is plain text, one byte over the
    // limit, so only its size can rule it out.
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
        // A backup from earlier is already there; the save has to replace it and still report the
        // same name.
        writeFile(path + ".bak", "an older copy");

        IniSettingsStore store(path);
        const RestoredSettings restored = LoadSettings(store, {});
        // A file that is no preferences gives the defaults and counts as not opened, and loading
        // must not move or change it.
        EXPECT_FALSE(restored.keyOpened);
        EXPECT_EQ(restored.settings, Settings());
        EXPECT_EQ(fileBytes(path), c.bytes) << "reading changes nothing";

        SaveResult result = SaveSettings(store, someSettings());
        ASSERT_EQ(result.status, SaveResult::Status::Saved);
        EXPECT_EQ(result.backupPath, path + ".bak");
        EXPECT_EQ(fileBytes(path + ".bak"), c.bytes);
        EXPECT_EQ(LoadSettings(store, {}).settings, someSettings());

        // The file now holds preferences, so a second save must make no backup. If it did, the new
        // copy would overwrite the only one of the original bytes.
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
    // With no permission bits at all, an ordinary user can no longer open the file. The root user
    // still can, which the next check finds out and skips.
    QFile::setPermissions(path, QFileDevice::Permissions());
    if (QFile(path).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that ignore file permissions";
    IniSettingsStore store(path);
    EXPECT_FALSE(LoadSettings(store, {}).keyOpened);
    const SaveResult result = SaveSettings(store, someSettings());
    // The rights are given back before the bytes are compared; otherwise fileBytes() could not
    // open the file and would return an empty array.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_NE(result.status, SaveResult::Status::Saved);
    // Unreadable must not be taken for missing or empty: a save on that footing would write the
    // program's values alone and lose all other lines.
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
            // The length of the description makes the link names distinct in the shared folder:
            // "link to a FIFO" has 14 characters and gives HRM-14.ini, "link to a device" has 16
            // and gives HRM-16.ini.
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
        // A future from std::async waits for its thread when it is destroyed, so a blocked attempt
        // cannot simply be left behind.
        if (attempt.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // With O_NONBLOCK this open fails at once when nobody has the FIFO open for reading,
            // so the test itself does not block; the descriptor is then negative and is not
            // closed.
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
        // isFile() follows links, so this would turn true if a save had put a regular file in
        // place of the FIFO or device.
        EXPECT_FALSE(QFileInfo(c.target).isFile()) << "left as it was";
    }
    // The System filter is needed to list FIFOs and broken links as well; no name among them may
    // contain .bak.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(".bak"), QStringList());
}

TEST(IniStore, MissingConfigurationFolderIsCreated)
{
    QTemporaryDir dir;
    // A variable that is not set gives a null array and one set to nothing an empty array. The
    // difference decides below whether it is unset or set again.
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    const QString config = dir.filePath("fresh/config");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    // The store is built while the variable points into the temporary folder, and the old value
    // returns at once. The path checked below is therefore the one fixed at construction.
    IniSettingsStore store;
    if (old.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", old);
    ASSERT_EQ(store.filePath(), config + "/kestrom/HRM.ini");
    // Two levels, fresh and config, are missing besides the program's own folder, so creating just
    // the last one would not be enough.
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
    // Declared outside the block so that the result outlives the limit, which has to end before
    // the files are examined.
    SaveResult result;
    {
        // The old file has 7 + 35 + 11 = 53 bytes and fits within the limit; the new one with all
        // its values does not, so the write stops partway.
        const testing_support::FileSizeLimit limit(100);
        ASSERT_TRUE(limit.isActive());
        result = SaveSettings(store, someSettings());
    }
    EXPECT_EQ(result.status, SaveResult::Status::WriteFailed);
    EXPECT_EQ(result.problem.kind, StoreProblem::Kind::CannotWrite);
    EXPECT_FALSE(result.problem.reason.isEmpty());
    // The old bytes can only survive if the new contents are complete before they take the file's
    // place.
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"HRM.ini"}) << "no temporary file is left";
}

namespace {

// lstat() examines the link itself, where stat() would follow it; a link that leads nowhere is
// therefore still reported as a link.
bool isLink(const QString &path)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The System filter brings in broken links and special files, so leftovers of any kind show. QDir
// sorts by name without regard to case, which is why the expected lists have "folder" before
// "HRM.ini".
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

// The backup of a file that is no preferences goes to a name of the program's
// own choosing: a link planted there gives way to the copy, and whatever it led
// to (a file, a place where no file is yet, a folder) is left as it was.
TEST(IniStore, BackupReplacesALinkAtItsName)
{
    const QByteArray binary("\x7F" "ELF\x02\x01\x01\0\0\0", 10);
    // The three targets are an existing file, a name that does not exist and a folder. They are
    // relative, so they resolve beside the link inside the temporary folder.
    for (const char *linkTo : {"victim", "nowhere", "folder"}) {
        SCOPED_TRACE(linkTo);
        QTemporaryDir dir;
        const QString path = dir.filePath("HRM.ini");
        writeFile(path, binary);
        writeFile(dir.filePath("victim"), "root:x:0:0\n");
        ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
        ASSERT_TRUE(QFile::link(linkTo, path + ".bak"));

        IniSettingsStore store(path);
        const SaveResult result = SaveSettings(store, someSettings());
        ASSERT_EQ(result.status, SaveResult::Status::Saved);
        EXPECT_EQ(result.backupPath, path + ".bak");
        EXPECT_FALSE(isLink(path + ".bak"));
        EXPECT_EQ(fileBytes(path + ".bak"), binary);
        EXPECT_EQ(fileBytes(dir.filePath("victim")), "root:x:0:0\n");
        // Moving the copy to a path that leads to a folder could drop it inside that folder, so
        // the folder has to be empty still.
        EXPECT_TRUE(QDir(dir.filePath("folder")).isEmpty());
        // There is no entry "nowhere", so the backup was not created through the broken link
        // either.
        EXPECT_EQ(entriesOf(dir.path()), QStringList({"folder", "HRM.ini", "HRM.ini.bak", "victim"}));
    }
}

// A preferences file that is a link of the user's own (a dotfile manager's) to a
// regular file of the user's own: that file is written in place and the link kept.
// A link that leads nowhere or to a folder: said, and neither is touched.
TEST(IniStore, LinkedPreferencesAreWrittenOnlyToARegularFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("config") && QDir(dir.path()).mkpath("dotfiles/sub"));
    const QString target = dir.filePath("dotfiles/HRM.ini");
    writeFile(target, "; mine\n[software/kestrom/HRM/1.0/generel]\nLanguage=2\n");
    // This makes a chain of two links, config/HRM.ini to chain.ini to the real file, which has to
    // be followed to its end.
    ASSERT_TRUE(QFile::link(target, dir.filePath("dotfiles/chain.ini")));
    const struct
    {
        const char *what;
        QString linkTo;
        bool written;
    } cases[] = {
        {"to a file", target, true},
        {"through a second link", dir.filePath("dotfiles/chain.ini"), true},
        {"nowhere", dir.filePath("dotfiles/missing.ini"), false},
        {"to a folder", dir.filePath("dotfiles/sub"), false},
    };
    // All cases share the two folders, so each one makes its link anew and removes it at the end,
    // or the next QFile::link() would fail because the name is taken.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString link = dir.filePath("config/HRM.ini");
        ASSERT_TRUE(QFile::link(c.linkTo, link));
        IniSettingsStore store(link);
        const SaveResult result = SaveSettings(store, someSettings());
        EXPECT_TRUE(isLink(link)) << "the link is kept";
        // Only the first step of a chain is compared, so the link must still name chain.ini and
        // not the file behind it.
        EXPECT_EQ(QFile::symLinkTarget(link), c.linkTo);
        if (c.written) {
            ASSERT_EQ(result.status, SaveResult::Status::Saved);
            EXPECT_TRUE(fileBytes(target).startsWith("; mine\n"));
            EXPECT_EQ(LoadSettings(store, {}).settings, someSettings());
        } else {
            EXPECT_NE(result.status, SaveResult::Status::Saved);
            EXPECT_FALSE(QFileInfo::exists(dir.filePath("dotfiles/missing.ini"))) << "no file made where it points";
            EXPECT_TRUE(QDir(dir.filePath("dotfiles/sub")).isEmpty());
        }
        // For a refused link the problem's path is the link, and its reason holds the place it
        // points to, not a system message.
        if (QByteArray(c.what) == "nowhere") {
            EXPECT_EQ(result.problem.kind, StoreProblem::Kind::LinkRefused);
            EXPECT_EQ(result.problem.path, link);
            EXPECT_EQ(result.problem.reason, c.linkTo);
        }
        EXPECT_EQ(entriesOf(dir.filePath("config")), QStringList{"HRM.ini"}) << "no temporary file left";
        // The target's folder is listed too, because a temporary file could just as well be left
        // beside the real file.
        EXPECT_EQ(entriesOf(dir.filePath("dotfiles")), QStringList({"chain.ini", "HRM.ini", "sub"}));
        ASSERT_TRUE(QFile::remove(link));
    }
}

// Run as one user (root) with another user's preferences folder: a link there
// whose file, or which itself, belongs to someone else is not written through.
TEST(IniStore, LinkedPreferencesOfAnotherUserAreLeftAlone)
{
    constexpr uid_t nobody = 65534;
    // Files given to this user would be the test's own, and there would be no other owner to
    // refuse.
    if (::geteuid() == nobody)
        GTEST_SKIP() << "running as the user the files are given to";
    for (const bool linkIsOthers : {false, true}) {
        SCOPED_TRACE(linkIsOthers ? "the link is another user's" : "the file is another user's");
        QTemporaryDir dir;
        const QString target = dir.filePath("passwd");
        const QByteArray before = "root:x:0:0::/root:/bin/sh\n";
        writeFile(target, before);
        const QString link = dir.filePath("HRM.ini");
        ASSERT_TRUE(QFile::link(target, link));
        // lchown() changes the owner of the link itself, while chown() here is given the target
        // directly. Each round changes just one of the two, so either foreign owner alone has to
        // be enough for a refusal.
        const int changed = linkIsOthers ? ::lchown(QFile::encodeName(link).constData(), nobody, nobody)
                                         : ::chown(QFile::encodeName(target).constData(), nobody, nobody);
        // Giving files away normally takes root's rights, so without them the test is skipped and
        // not failed.
        if (changed != 0)
            GTEST_SKIP() << "files cannot be given to another user here (not root)";
        IniSettingsStore store(link);
        const SaveResult result = SaveSettings(store, someSettings());
        EXPECT_EQ(result.status, SaveResult::Status::WriteFailed);
        EXPECT_EQ(result.problem.kind, StoreProblem::Kind::LinkRefused);
        EXPECT_EQ(result.problem.reason, target);
        EXPECT_EQ(fileBytes(target), before);
        EXPECT_TRUE(isLink(link));
        EXPECT_EQ(entriesOf(dir.path()), QStringList({"HRM.ini", "passwd"}));
    }
}

// A file larger than preferences ever are: the program's values in its first
// part are used and the open says so; the first save keeps the whole file as the
// backup and writes the program's group alone.
TEST(IniStore, OversizedFileGivesItsValuesAndIsKeptAside)
{
    // The program's group as a save writes it: every value there.
    QByteArray group;
    {
        // The group is taken from a real save, so the large files below hold exactly what the
        // program writes and need no second list of names here.
        QTemporaryDir dir;
        IniSettingsStore store(dir.filePath("HRM.ini"));
        ASSERT_EQ(SaveSettings(store, someSettings()).status, SaveResult::Status::Saved);
        group = fileBytes(dir.filePath("HRM.ini"));
        ASSERT_TRUE(group.contains("\nVektaPulsHigh=190\n"));
    }
    // Each added line has 8 + 64 + 1 = 73 bytes, so the result reaches the wanted size and passes
    // it by less than one line.
    const auto filler = [](qint64 bytes) {
        QByteArray lines = "[other/tool]\n";
        while (lines.size() < bytes)
            lines += "history=" + QByteArray(64, 'h') + '\n';
        return lines;
    };
    const qint64 limit = IniSettingsStore::ReadLimit;
    // A group that starts again just before the read limit, its value cut by it.
    const qsizetype cutAfter = group.indexOf("VektaPulsHigh=190") + 16;
    QByteArray cutAtTheLimit = filler(limit - 2000);
    // The semicolons form one comment line that fills the file up to limit - cutAfter bytes. The
    // group appended next then has its byte number cutAfter exactly at the limit. The 2000 bytes
    // left free above must cover cutAfter and the filler's overshoot, or the count would turn
    // negative.
    cutAtTheLimit += QByteArray(limit - cutAfter - cutAtTheLimit.size() - 1, ';') + '\n';
    cutAtTheLimit += group + QByteArray(100, '\n');
    ASSERT_EQ(cutAtTheLimit.mid(limit - 3, 3), "=19") << "the value 190 is cut to 19 by the limit";
    // Two limits are at work: all these files are too large to be edited in place, but values are
    // still taken from the part within ReadLimit. Here 2 << 20 is 2 MiB, and limit + (1 << 20)
    // ends 1 MiB beyond the read limit.
    const struct
    {
        const char *what;
        QByteArray bytes;
        bool valuesRead;
    } cases[] = {
        {"the group first", group + filler(2 << 20), true},
        {"the group after 2 MiB", filler(2 << 20) + group, true},
        {"the group first, beyond the read limit the rest", group + filler(limit + (1 << 20)), true},
        {"the group beyond the read limit", filler(limit + (1 << 20)) + group, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("HRM.ini");
        writeFile(path, c.bytes);
        IniSettingsStore store(path);
        const RestoredSettings restored = LoadSettings(store, {});
        // The size is reported as a notice and not as a failure, since the values found are used
        // all the same.
        EXPECT_EQ(restored.notice.kind, StoreProblem::Kind::TooLarge);
        EXPECT_EQ(restored.notice.path, path);
        EXPECT_EQ(restored.settings, c.valuesRead ? someSettings() : Settings());

        // Saved as read: the file is put aside all the same.
        const SaveResult result = SaveSettings(store, restored.settings);
        ASSERT_EQ(result.status, SaveResult::Status::Saved);
        EXPECT_EQ(result.backupPath, path + ".bak");
        // Compared inside EXPECT_TRUE, so that a mismatch does not print two arrays of several
        // megabytes.
        EXPECT_TRUE(fileBytes(path + ".bak") == c.bytes) << "kept whole";
        const QByteArray after = fileBytes(path);
        EXPECT_LT(after.size(), 4096);
        EXPECT_FALSE(after.contains("[other/tool]"));
        const RestoredSettings reread = LoadSettings(store, {});
        // The small file now in place must raise no notice, and it must give the same values as
        // the large one did.
        EXPECT_FALSE(reread.notice);
        EXPECT_EQ(reread.settings, restored.settings);
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("HRM.ini");
    writeFile(path, cutAtTheLimit);
    IniSettingsStore store(path);
    const RestoredSettings restored = LoadSettings(store, {});
    EXPECT_EQ(restored.settings.language, 1) << "the line before the cut is whole";
    // The cut line reads 19, a number that would pass for a value, so the whole line has to be
    // dropped and the default 220 stays.
    EXPECT_EQ(restored.settings.heartRateUpperLimit, 220) << "a line cut by the limit is no value";
}

TEST(IniStore, DefaultRecordIsWrittenAsTheWindowWritesItAtAFirstStart)
{
    // The record's defaults, which the exports use without a preferences file, are the
    // values the window's controls start with: the first start's file, the window's
    // size and tool bar aside.
    QTemporaryDir dir;
    IniSettingsStore store(dir.filePath("HRM.ini"));
    ASSERT_EQ(SaveSettings(store, Settings()).status, SaveResult::Status::Saved);
    QByteArray firstStart = fileBytes(ZORVAN_TEST_DATA "/preferences/firststart.ini");
    ASSERT_FALSE(firstStart.isEmpty());
    // The record has no values for these two lines, so their values are emptied in the expected
    // file while the names and line ends stay.
    for (const char *windowOwn : {"WindowGeometry=", "WindowState="}) {
        // The line feed in front ties the match to the start of a line. A name that is not found
        // gives -1 + 1 = 0, which the next check catches.
        const qsizetype at = firstStart.indexOf(QByteArray("\n") + windowOwn) + 1;
        ASSERT_GT(at, 0) << windowOwn;
        // Removes what lies between the equals sign and the line end: for "WindowState=abc"
        // starting at 100, the name takes 12 and the line feed is at 115, so 3 bytes go from 112
        // on.
        firstStart.remove(at + qstrlen(windowOwn), firstStart.indexOf('\n', at) - at - qstrlen(windowOwn));
    }
    // As std::string, a mismatch is printed as readable text.
    EXPECT_EQ(fileBytes(dir.filePath("HRM.ini")).toStdString(), firstStart.toStdString());
}
