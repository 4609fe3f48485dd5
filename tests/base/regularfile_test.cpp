// Reading only regular files: nothing else is opened, and the size limit holds.
#include "base/regularfile.h"
#include "base/filenames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace zorvan;

// Checks each kind of entry under a size limit, by fileKindAt and by readRegularFile, which must
// agree on what stands at the name.
TEST(RegularFile, OnlyRegularFilesWithinTheLimitAreRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = dir.filePath("plain.txt");
    {
        // The inner block destroys the QFile, which flushes and closes it, so all twelve bytes are
        // on disk before the reads.
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("twelve bytes");
    }
    ASSERT_TRUE(QFile::link(plain, dir.filePath("link.txt")));
    // This device delivers bytes without end, so it has to be recognised by its kind and not by
    // reading it.
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero")));
    ASSERT_TRUE(QFile::link(dir.filePath("gone"), dir.filePath("dangling")));
    // Opening a FIFO for reading waits for a writer: a hang here is the fault.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);

    using Status = RegularFileRead::Status;
    // The limit is inclusive: twelve bytes pass at 12 and are too large at 11. A path below a
    // regular file fails with a different system error than an absent name, but counts as missing
    // as well.
    const struct
    {
        const char *name;
        qint64 limit;
        Status status;
        FileKind kind;
    } cases[] = {
        {"plain.txt", 12, Status::Read, FileKind::Regular},
        {"link.txt", 100, Status::Read, FileKind::Regular},
        {"plain.txt", 11, Status::TooLarge, FileKind::Regular},
        {"zero", 100, Status::Special, FileKind::Special},
        {"fifo", 100, Status::Special, FileKind::Special},
        {"missing", 100, Status::Missing, FileKind::Missing},
        {"dangling", 100, Status::Missing, FileKind::Missing},
        {"plain.txt/below", 100, Status::Missing, FileKind::Missing},
        {".", 100, Status::Folder, FileKind::Folder},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        EXPECT_EQ(fileKindAt(path), c.kind);
        const RegularFileRead read = readRegularFile(path, c.limit);
        EXPECT_EQ(read.status, c.status);
        // Bytes come only with the status Read; a file over the limit must not hand out its
        // beginning here.
        EXPECT_EQ(read.bytes, c.status == Status::Read ? QByteArray("twelve bytes") : QByteArray());
    }
}

TEST(RegularFile, FirstPartOfALargerFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("plain.txt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("twelve bytes");
    }
    // With ReadFirstPart a file over the limit is still Read, but marked as cut. At limit 12 the
    // twelve bytes fill the limit exactly and nothing is lost, so filling it is not enough to set
    // isCut.
    const struct
    {
        qint64 limit;
        QByteArray bytes;
        bool isCut;
    } cases[] = {{6, "twelve", true}, {11, "twelve byte", true}, {12, "twelve bytes", false}, {100, "twelve bytes", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.limit);
        const RegularFileRead read = readRegularFile(path, c.limit, Beyond::ReadFirstPart);
        EXPECT_EQ(read.status, RegularFileRead::Status::Read);
        EXPECT_EQ(read.bytes, c.bytes);
        EXPECT_EQ(read.isCut, c.isCut);
    }
}

// A file that holds more than its size said when it was opened (the files
// under /proc give 0) is read whole, or up to the limit.
TEST(RegularFile, MoreThanItsSizeSaid)
{
    const QString path = QStringLiteral("/proc/self/cmdline");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no /proc/self/cmdline here";
    const QByteArray whole = file.readAll();
    // The reads below stop at three bytes, so the content must be longer for them to cut anything.
    ASSERT_GT(whole.size(), 3);
    const RegularFileRead read = readRegularFile(path, 1 << 20);
    EXPECT_EQ(read.status, RegularFileRead::Status::Read);
    EXPECT_EQ(read.bytes, whole);
    const RegularFileRead first = readRegularFile(path, 3, Beyond::ReadFirstPart);
    EXPECT_EQ(first.status, RegularFileRead::Status::Read);
    EXPECT_EQ(first.bytes, whole.left(3));
    EXPECT_TRUE(first.isCut);
    // The size given at opening is no help here, so the limit has to be enforced on the bytes that
    // actually arrive.
    EXPECT_EQ(readRegularFile(path, 3).status, RegularFileRead::Status::TooLarge);
}

namespace {

// Follows links, and gives an empty array both for an empty file and for one that cannot be
// opened.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Uses lstat so that the link itself is examined; a link that leads nowhere still counts.
bool isLink(const QString &path)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

} // namespace

// A link found at the name never makes a write land elsewhere: Replace puts the
// new file in the link's place; Follow writes only a regular file the link leads
// to (the link stays) and leaves a link that leads nowhere alone, rather than
// making the file it names. No temporary file stays behind.
TEST(RegularFile, WritesThroughLinksOnlyWhereMeant)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const QString victim = dir.filePath("victim");
    const QString out = dir.filePath("out");
    // Each row puts a link at the output name, writes through it in the given mode, and states
    // what the victim file holds afterwards and whether the link is still there.
    const struct
    {
        const char *what;
        const char *linkTo;
        LinkAtName mode;
        FileWrite::Status status;
        QByteArray victimAfter;
        bool linkStays;
    } cases[] = {
        {"replace a link to a file", "victim", LinkAtName::Replace, FileWrite::Status::Written, "precious", false},
        {"replace a link that leads nowhere", "gone", LinkAtName::Replace, FileWrite::Status::Written, "precious", false},
        {"replace a link to a folder", "folder", LinkAtName::Replace, FileWrite::Status::Written, "precious", false},
        {"follow a link to a file", "victim", LinkAtName::Follow, FileWrite::Status::Written, "new", true},
        {"follow a link that leads nowhere", "gone", LinkAtName::Follow, FileWrite::Status::NotRegular, "precious", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // Written afresh for each row, because following the link to the victim changes its
            // content.
            QFile file(victim);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("precious");
        }
        // The target is a bare name, so the link leads to the entry beside it in the temporary
        // folder.
        ASSERT_TRUE(QFile::link(c.linkTo, out));
        const FileWrite written = writeFileAtomically(out, "new", c.mode);
        EXPECT_EQ(written.status, c.status);
        EXPECT_EQ(contentOf(victim), c.victimAfter);
        EXPECT_EQ(isLink(out), c.linkStays);
        if (!c.linkStays)
            EXPECT_EQ(contentOf(out), "new");
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("gone"))) << "no file made where a link pointed";
        // Replacing a link to a folder must not drop the new file inside that folder.
        EXPECT_TRUE(QDir(dir.filePath("folder")).isEmpty());
        // Two names are expected: the victim and the output. Hidden brings in dot files, such as a
        // leftover temporary, and System brings in links that lead nowhere, which a plain listing
        // would miss.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2)
            << QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).join(' ').toStdString();
        // Clears the name, since the next row's link cannot be made where something stands.
        // Removing a link leaves its target alone.
        ASSERT_TRUE(QFile::remove(out));
    }
}

// Replace keeps a replaced file's permissions, writes exact names, and leaves a
// folder or a FIFO at the name alone.
TEST(RegularFile, ReplaceTakesOnlyTheNameOfAFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString kept = dir.filePath("kept");
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    // Set by chmod because the mode of a newly created file depends on the umask. A replacement is
    // a new file, so it has this mode only if the write carries it over.
    ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0640), 0);
    ASSERT_TRUE(writeFileAtomically(kept, "new", LinkAtName::Replace).isWritten());
    EXPECT_EQ(contentOf(kept), "new");
    struct stat st = {};
    ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &st), 0);
    // The mask drops the file type bits and keeps the permission and special bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    const QByteArray latin1 = QFile::encodeName(dir.path()) + "/s\xf8ren.bak";
    ASSERT_TRUE(writeFileAtomically(decodeFileName(latin1), "exact", LinkAtName::Replace).isWritten());
    EXPECT_EQ(readRegularFile(decodeFileName(latin1), 100).bytes, "exact");
    // Removing it by its bytes proves the exact name and also keeps it out of the count at the
    // end.
    EXPECT_EQ(::unlink(latin1.constData()), 0) << "written under its exact bytes";

    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
    // A plain rename would silently replace the FIFO, so the write has to look at what stands at
    // the name first.
    for (const char *name : {"folder", "fifo"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(writeFileAtomically(dir.filePath(name), "new", LinkAtName::Replace).status,
                  FileWrite::Status::NotRegular);
    }
    EXPECT_TRUE(QFileInfo(dir.filePath("folder")).isDir());
    EXPECT_EQ(fileKindAt(dir.filePath("fifo")), FileKind::Special);
    // The folder is not listed by these filters, while System includes the FIFO. A third name
    // would be a leftover temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2) << "kept, fifo";
}
