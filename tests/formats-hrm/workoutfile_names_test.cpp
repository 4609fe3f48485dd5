// Workout files whose names are not valid UTF-8: read and replaced under their exact bytes.

#include "base/filenames.h"
#include "formats/hrm/workoutfile.h"
#include "support/rawfolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zorvan;

namespace {

class RawNames : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    void TearDown() override { removeFolderByBytes(base()); }
    QByteArray base() const { return QFile::encodeName(folder.path()); }
    QByteArray bytes(const char *name) const { return base() + '/' + name; }

    void write(const char *name, const QByteArray &content, mode_t mode)
    {
        const int file = ::open(bytes(name).constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
        ASSERT_GE(file, 0);
        ASSERT_EQ(::write(file, content.constData(), size_t(content.size())), content.size());
        ::close(file);
        ASSERT_EQ(::chmod(bytes(name).constData(), mode), 0);
    }
    QList<QByteArray> entries() const
    {
        QList<QByteArray> names;
        DIR *dir = ::opendir(base().constData());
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

TEST_F(RawNames, ReadAndReplacedUnderTheirExactBytes)
{
    write("s\xf8ren.hrm", "[Params]\r\n", 0640);
    const QString name = decodeFileName(bytes("s\xf8ren.hrm"));

    const ReadResult read = readWorkoutFile(name);
    ASSERT_FALSE(read.failure);
    EXPECT_EQ(read.bytes, QByteArray("[Params]\r\n"));

    const WriteResult written = writeWorkoutFile(name, "[Params]\r\nDate=1\r\n");
    ASSERT_FALSE(written.failure) << written.failure->systemReason.toStdString();
    EXPECT_EQ(readWorkoutFile(name).bytes, QByteArray("[Params]\r\nDate=1\r\n"));
    EXPECT_EQ(written.stamp, fileStamp(name));
    struct stat info = {};
    ASSERT_EQ(::stat(bytes("s\xf8ren.hrm").constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0640)) << "the permissions of the file replaced";
    EXPECT_EQ(entries(), QList<QByteArray>{"s\xf8ren.hrm"}) << "no other file made or left";
}

TEST_F(RawNames, NewFileAndFailures)
{
    const QString fresh = decodeFileName(bytes("n\xe9w.hrm"));
    ASSERT_FALSE(writeWorkoutFile(fresh, "x").failure);
    EXPECT_EQ(readWorkoutFile(fresh).bytes, QByteArray("x"));

    EXPECT_TRUE(readWorkoutFile(decodeFileName(bytes("missing-\xf8.hrm"))).failure);
    EXPECT_TRUE(writeWorkoutFile(decodeFileName(bytes("nowhere-\xf8/a.hrm")), "x").failure);
    ASSERT_EQ(::mkfifo(bytes("fifo-\xf8").constData(), 0600), 0);
    const QString fifo = decodeFileName(bytes("fifo-\xf8"));
    ASSERT_TRUE(readWorkoutFile(fifo).failure);
    EXPECT_EQ(readWorkoutFile(fifo).failure->kind, FileFailure::Kind::NotRegular);
    ASSERT_TRUE(writeWorkoutFile(fifo, "x").failure);
    EXPECT_EQ(entries().size(), 2) << "the new file and the FIFO, nothing else";
}

} // namespace
