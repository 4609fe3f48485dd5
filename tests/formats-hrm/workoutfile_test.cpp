#include "formats/hrm/workoutfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace zorvan {
namespace {

class WorkoutFile : public ::testing::Test
{
  protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir folder;
};

TEST_F(WorkoutFile, ReadsEveryByteAndTheStamp)
{
    QByteArray bytes;
    for (int i = 0; i < 200000; ++i)
        bytes += char(i * 7);
    for (const QByteArray &content : {QByteArray(), QByteArray("\r\n"), bytes}) {
        const QString path = write("file.hrm", content);
        const ReadResult read = readWorkoutFile(path);
        ASSERT_FALSE(read.failure);
        EXPECT_EQ(read.bytes, content);
        EXPECT_EQ(read.stamp.size, content.size());
        EXPECT_EQ(std::optional<FileStamp>(read.stamp), fileStamp(path));
    }
}

TEST_F(WorkoutFile, RefusesWhatIsNoRegularFileOfASaneSize)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath("pipe")).constData(), 0600), 0);
    QDir(folder.path()).mkdir("folder");
    QFile huge(folder.filePath("huge"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(MaxWorkoutFileBytes + 1));
    huge.close();
    // "[Params]" as UTF-16 with its mark and as UTF-32 without one.
    write("utf16.hrm", QByteArray("\xff\xfe[\0P\0a\0r\0a\0m\0s\0]\0", 18));
    write("utf32.hrm", QByteArray("[\0\0\0P\0\0\0a\0\0\0r\0\0\0", 16));

    const struct
    {
        const char *name;
        QString path;
        FileFailure::Kind kind;
    } cases[] = {
        {"fifo", folder.filePath("pipe"), FileFailure::Kind::NotRegular},
        {"folder", folder.filePath("folder"), FileFailure::Kind::NotRegular},
        {"device", QStringLiteral("/dev/zero"), FileFailure::Kind::NotRegular},
        {"over the limit", folder.filePath("huge"), FileFailure::Kind::TooLarge},
        {"UTF-16 text", folder.filePath("utf16.hrm"), FileFailure::Kind::Utf16Text},
        {"UTF-32 text", folder.filePath("utf32.hrm"), FileFailure::Kind::Utf32Text},
        {"missing", folder.filePath("missing"), FileFailure::Kind::System},
        {"empty path", QString(), FileFailure::Kind::System},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult read = readWorkoutFile(c.path);
        ASSERT_TRUE(read.failure);
        EXPECT_EQ(read.failure->kind, c.kind);
        EXPECT_TRUE(read.bytes.isEmpty());
    }
    EXPECT_EQ(readWorkoutFile(folder.filePath("missing")).failure->systemReason, "No such file or directory");
}

TEST_F(WorkoutFile, WritesWholeOrLeavesTheOldFile)
{
    const QString path = write("file.hrm", "old");
    const WriteResult written = writeWorkoutFile(path, "new\r\n");
    ASSERT_FALSE(written.failure);
    EXPECT_EQ(contents(path), "new\r\n");
    EXPECT_EQ(std::optional<FileStamp>(written.stamp), fileStamp(path));

    // Only a regular file is replaced: a FIFO or a folder at the path stays,
    // and writing does not wait on the FIFO.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath("pipe")).constData(), 0600), 0);
    QDir(folder.path()).mkdir("folder");
    for (const char *name : {"pipe", "folder"}) {
        const WriteResult refused = writeWorkoutFile(folder.filePath(name), "x");
        ASSERT_TRUE(refused.failure) << name;
        EXPECT_EQ(refused.failure->kind, FileFailure::Kind::NotRegular) << name;
    }
    EXPECT_FALSE(fileStamp(folder.filePath("pipe")));

    const WriteResult nowhere = writeWorkoutFile(folder.filePath("gone/file.hrm"), "x");
    ASSERT_TRUE(nowhere.failure);
    EXPECT_EQ(nowhere.failure->kind, FileFailure::Kind::System);
    EXPECT_FALSE(nowhere.failure->systemReason.isEmpty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"file.hrm"}));
}

} // namespace
} // namespace zorvan
