// Reading only regular files: nothing else is opened, and the size limit holds.
#include "format/regularfile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace zorvan;

TEST(RegularFile, OnlyRegularFilesWithinTheLimitAreRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = dir.filePath("plain.txt");
    {
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("twelve bytes");
    }
    ASSERT_TRUE(QFile::link(plain, dir.filePath("link.txt")));
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero")));
    ASSERT_TRUE(QFile::link(dir.filePath("gone"), dir.filePath("dangling")));
    // Opening a FIFO for reading waits for a writer: a hang here is the fault.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);

    using Status = RegularFileRead::Status;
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
        EXPECT_EQ(read.bytes, c.status == Status::Read ? QByteArray("twelve bytes") : QByteArray());
    }
}
