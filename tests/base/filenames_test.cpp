// File names as bytes: every name goes back to its exact bytes, and what stands at an
// output name is told apart before anything is written.

#include "base/filenames.h"
#include "support/rawfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zorvan;

namespace {

struct NameCase
{
    const char *name;
    QByteArray bytes;
    bool raw;      // holds bytes that are not valid UTF-8
    QString shown; // for the eye
};

// GoogleTest finds this overload by argument type and uses it in failure messages, which then name
// the row instead of dumping the struct's memory.
void PrintTo(const NameCase &row, std::ostream *out)
{
    *out << row.name;
}

class FileNameBytes : public ::testing::TestWithParam<NameCase>
{
};

// The raw check and the display text both work on the decoded string alone, so decoding has to
// keep each invalid byte recognisable as well as recoverable.
TEST_P(FileNameBytes, GoBackToTheirExactBytes)
{
    const NameCase &row = GetParam();
    const QString name = decodeFileName(row.bytes);
    EXPECT_EQ(encodeFileName(name), row.bytes);
    EXPECT_EQ(hasRawBytes(name), row.raw);
    EXPECT_EQ(displayFileName(name), row.shown);
}

// Each invalid byte shows as one replacement character, not each broken sequence: the three bytes
// ED A0 80 give three, and the x after them survives. C0 AF is an overlong form of the slash; a
// lenient decoder would turn it into a path separator. After the stray FF, the valid pair C3 A6
// must still decode as one letter.
const NameCase nameCases[] = {
    {"Ascii", "run/a.hrm", false, QStringLiteral("run/a.hrm")},
    {"Utf8", "s\xc3\xb8ren.hrm", false, QStringLiteral(u"s\u00f8ren.hrm")},
    {"FourByteUtf8", "\xf0\x9f\x8f\x83.hrm", false, QStringLiteral(u"\U0001F3C3.hrm")},
    {"Latin1", "s\xf8ren.hrm", true, QStringLiteral(u"s\ufffdren.hrm")},
    {"CutSequence", "a\xc3", true, QStringLiteral(u"a\ufffd")},
    {"EncodedSurrogate", "\xed\xa0\x80x", true, QStringLiteral(u"\ufffd\ufffd\ufffdx")},
    {"Overlong", "\xc0\xaf", true, QStringLiteral(u"\ufffd\ufffd")},
    {"BeyondUnicode", "\xf5\x80\x80\x80", true, QStringLiteral(u"\ufffd\ufffd\ufffd\ufffd")},
    {"RawThenUtf8", "\xff\xc3\xa6", true, QStringLiteral(u"\ufffd\u00e6")},
};

INSTANTIATE_TEST_SUITE_P(Rows, FileNameBytes, ::testing::ValuesIn(nameCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A text that already holds such a character (not from decodeFileName) still encodes.
TEST(FileNameBytes, OtherTextsEncodeAsUtf8)
{
    EXPECT_EQ(encodeFileName(QStringLiteral(u"\u00e6\u00f8")), QByteArray("\xc3\xa6\xc3\xb8"));
}

// Gives each test a fresh folder with seven entries: two regular files, a folder, a FIFO and three
// symbolic links. Tests that count entries rely on that number, so a name added in SetUp changes
// their totals.
class FileNameFolder : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        write("regular", "old");
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder")));
        ASSERT_EQ(::mkfifo(bytes("fifo").constData(), 0600), 0);
        // Link targets are relative and so resolve inside the temporary folder. The last of the
        // three links names itself, so following it fails without reaching any file.
        ASSERT_EQ(::symlink("regular", bytes("link").constData()), 0);
        ASSERT_EQ(::symlink("missing", bytes("dangling").constData()), 0);
        ASSERT_EQ(::symlink("loop", bytes("loop").constData()), 0);
        write("s\xf8ren.hrm", "latin");
    }
    // Removal goes by bytes because QDir passes over the Latin-1 name, and a folder that still
    // holds an entry cannot be removed.
    void TearDown() override { removeFolderByBytes(QFile::encodeName(folder.path())); }
    QByteArray bytes(const QByteArray &name) const { return QFile::encodeName(folder.path()) + '/' + name; }
    QString name(const QByteArray &name) const { return decodeFileName(bytes(name)); }
    void write(const QByteArray &name, const QByteArray &content)
    {
        FILE *file = std::fopen(bytes(name).constData(), "wb");
        ASSERT_TRUE(file);
        std::fwrite(content.constData(), 1, size_t(content.size()), file);
        std::fclose(file);
    }
    // Gives at most the first 256 bytes, enough for the short contents used here. A file that
    // cannot be opened reads as empty.
    QByteArray read(const QByteArray &name) const
    {
        QByteArray content;
        if (FILE *file = std::fopen(bytes(name).constData(), "rb")) {
            char buffer[256];
            content.append(buffer, qsizetype(std::fread(buffer, 1, sizeof buffer, file)));
            std::fclose(file);
        }
        return content;
    }
    // Every name in the folder, by its bytes (QDir leaves out names that are not UTF-8).
    QList<QByteArray> entries() const
    {
        QList<QByteArray> names;
        DIR *dir = ::opendir(QFile::encodeName(folder.path()).constData());
        // A folder that fails to open gives an empty list. Each name is copied, since the next
        // readdir call may overwrite the entry.
        while (const dirent *entry = dir ? ::readdir(dir) : nullptr) {
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names << QByteArray(entry->d_name);
        }
        if (dir)
            ::closedir(dir);
        return names;
    }

    QTemporaryDir folder;
};

// Links are judged by what they lead to. A dangling link must not count as New: following it fails
// just as for a free name, yet something already stands there, so the link itself has to be looked
// at.
TEST_F(FileNameFolder, OutputTargets)
{
    const std::pair<const char *, OutputTarget> rows[] = {
        {"new.pdf", OutputTarget::New},         {"regular", OutputTarget::Regular},
        {"link", OutputTarget::Regular},        {"s\xf8ren.hrm", OutputTarget::Regular},
        {"folder", OutputTarget::NotRegular},   {"fifo", OutputTarget::NotRegular},
        {"dangling", OutputTarget::NotRegular}, {"loop", OutputTarget::NotRegular},
    };
    for (const auto &[file, target] : rows)
        EXPECT_EQ(outputTarget(name(file)), target) << file;
    EXPECT_EQ(outputTarget(QStringLiteral("/dev/null")), OutputTarget::NotRegular);
}

// Two spellings of one path count as the same file, but a name with nothing at it is not even the
// same as itself.
TEST_F(FileNameFolder, SameFileThroughALink)
{
    EXPECT_TRUE(isSameFile(name("link"), name("regular")));
    EXPECT_TRUE(isSameFile(name("s\xf8ren.hrm"), name("./s\xf8ren.hrm")));
    EXPECT_FALSE(isSameFile(name("regular"), name("s\xf8ren.hrm")));
    EXPECT_FALSE(isSameFile(name("new.pdf"), name("new.pdf")));
}

TEST_F(FileNameFolder, RegularFilesThroughLinks)
{
    const std::pair<const char *, bool> rows[] = {
        {"regular", true}, {"link", true},      {"s\xf8ren.hrm", true}, {"folder", false},
        {"fifo", false},   {"dangling", false}, {"loop", false},        {"missing", false},
    };
    for (const auto &[file, regular] : rows)
        EXPECT_EQ(isRegularFile(name(file)), regular) << file;
    EXPECT_FALSE(isRegularFile(QStringLiteral("/dev/zero")));
}

TEST_F(FileNameFolder, BridgeWritesExactNames)
{
    FileNameBridge bridge;
    const std::optional<FileNameBridge::Output> plain = bridge.writePath(name("plain.pdf"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->path, name("plain.pdf")) << "a UTF-8 name is written as it stands";

    // The first target is new and the second already exists, so both creating and replacing are
    // covered. The file is closed before finishWrite so that all its bytes are out of the QFile
    // buffer by then.
    for (const QByteArray target : {QByteArray("r\xe9sult.pdf"), QByteArray("s\xf8ren.hrm")}) {
        const std::optional<FileNameBridge::Output> output = bridge.writePath(name(target));
        ASSERT_TRUE(output);
        QFile out(output->path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("written");
        out.close();
        EXPECT_TRUE(FileNameBridge::finishWrite(*output, true));
        EXPECT_EQ(read(target), QByteArray("written"));
    }
    // A write that failed leaves nothing behind.
    const std::optional<FileNameBridge::Output> failed = bridge.writePath(name("failed-\xf8.png"));
    ASSERT_TRUE(failed);
    QFile out(failed->path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.close();
    // Passing false reports that the writer failed; the result is then false too, and the target
    // name stays free.
    EXPECT_FALSE(FileNameBridge::finishWrite(*failed, false));
    // The parent folder does not exist, so there is no place for a temporary file and no path is
    // given.
    EXPECT_FALSE(bridge.writePath(name("nowhere-\xf8/out.pdf")));

    // The seven names made at the start and the one new file: no temporary left.
    EXPECT_EQ(entries().size(), 8) << QByteArrayList(entries()).join(' ').constData();
}

// The bridge takes its temporary name by making a new file there, so that no
// link can stand at it when the writer opens it; one planted at the name it
// would take first is passed over and left as it is.
TEST_F(FileNameFolder, BridgeMakesItsTemporaryNameNew)
{
    // Has to match the first name the bridge would try: process id, counter 0 and the target's
    // extension, such as .zorvan-4242-0.hrm for process 4242. If that scheme changes, this must
    // follow, or the test passes without any clash.
    const QByteArray planted = ".zorvan-" + QByteArray::number(::getpid()) + "-0.hrm";
    ASSERT_EQ(::symlink("regular", bytes(planted).constData()), 0);
    FileNameBridge bridge;
    const std::optional<FileNameBridge::Output> output = bridge.writePath(name("new-\xf8.hrm"));
    ASSERT_TRUE(output);
    EXPECT_NE(output->temporary, planted);
    // lstat looks at the entry itself; stat would follow a link and report a regular file even if
    // the bridge had accepted the planted one.
    struct stat reserved = {};
    ASSERT_EQ(::lstat(bytes(output->temporary).constData(), &reserved), 0) << "the name is taken at once";
    EXPECT_TRUE(S_ISREG(reserved.st_mode));
    EXPECT_EQ(reserved.st_size, 0);
    EXPECT_FALSE(FileNameBridge::finishWrite(*output, false));
    // Unchanged content shows that nothing was written through the planted link.
    EXPECT_EQ(read("regular"), QByteArray("old"));
    EXPECT_EQ(entries().size(), 8) << "the seven names made at the start and the planted link";
}

// A name from the command line made absolute by its bytes, relative or not.
TEST_F(FileNameFolder, AbsoluteNamesKeepTheirBytes)
{
    const QByteArray before = QFile::encodeName(QDir::currentPath());
    ASSERT_EQ(::chdir(QFile::encodeName(folder.path()).constData()), 0);
    // Read back after the change of folder, because the system may spell the path differently from
    // QTemporaryDir, for instance when a parent is a link.
    const QByteArray here = QFile::encodeName(QDir::currentPath());
    const std::pair<QByteArray, QByteArray> rows[] = {
        {"s\xf8ren.hrm", here + "/s\xf8ren.hrm"},
        {"./folder/../s\xf8ren.hrm", here + "/s\xf8ren.hrm"},
        {"/tmp//x/./s\xf8ren.hrm", "/tmp/x/s\xf8ren.hrm"},
    };
    for (const auto &[given, absolute] : rows)
        EXPECT_EQ(encodeFileName(absoluteFileName(decodeFileName(given))), absolute) << given.constData();
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    ASSERT_EQ(::chdir(before.constData()), 0);
}

} // namespace
