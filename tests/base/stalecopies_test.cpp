// A save ended between writing its full copy beside the file and renaming it leaves that
// copy (NAME.XXXXXX); the next save of the file removes such copies of its own and nothing
// that only looks like one.
#include "base/regularfile.h"

#include "support/filesizelimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace zorvan;

namespace {

class StaleCopies : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    void write(const char *name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QStringList names() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System); }

    QTemporaryDir dir;
};

TEST_F(StaleCopies, TheNextSaveRemovesOnlyItsOwn)
{
    write("ride.hrm", "old");
    write("ride.hrm.QwErTy", "a save of ride.hrm cut short");
    // Names that are not such copies of ride.hrm, and files that are no copy of ours.
    const char *const kept[] = {"ride.hrm.backup", "ride.hrm.BACKUP", "ride.hrm.AbCdE", "ride.hrm.AbCdEfG",
                                "ride.hrm.AbC1Ef", "ride.hrm.QwErTy.old", "other.hrm.QwErTy", "ride.hrmXQwErTy"};
    for (const char *name : kept)
        write(name, name);
    write("target", "the link's target");
    ASSERT_EQ(::symlink("target", QFile::encodeName(path("ride.hrm.LiNkEd")).constData()), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ride.hrm.FoLdEr")));
    write("linked", "a file with two names");
    ASSERT_EQ(::link(QFile::encodeName(path("linked")).constData(), QFile::encodeName(path("ride.hrm.TwNaMe")).constData()), 0);
    // Another user's file, where this user may make it that.
    write("ride.hrm.OtHeRs", "not ours");
    const bool chowned = ::chown(QFile::encodeName(path("ride.hrm.OtHeRs")).constData(), ::geteuid() + 1, -1) == 0;

    QStringList expected = names();
    expected.removeOne(QStringLiteral("ride.hrm.QwErTy"));
    if (!chowned)
        expected.removeOne(QStringLiteral("ride.hrm.OtHeRs"));

    ASSERT_TRUE(writeFileAtomically(path("ride.hrm"), "new").isWritten());
    QStringList found = names();
    if (!chowned)
        found.removeOne(QStringLiteral("ride.hrm.OtHeRs"));
    EXPECT_EQ(found, expected);
    for (const char *name : kept) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(file.readAll(), QByteArray(name));
    }
    QFile target(path("target"));
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), QByteArray("the link's target"));
}

// Written through a link, the file is its target: the copies lie beside that.
TEST_F(StaleCopies, BesideTheTargetOfALink)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("rides")));
    write("rides/ride.hrm", "old");
    write("rides/ride.hrm.QwErTy", "cut short");
    ASSERT_EQ(::symlink("rides/ride.hrm", QFile::encodeName(path("current.hrm")).constData()), 0);
    ASSERT_TRUE(writeFileAtomically(path("current.hrm"), "new").isWritten());
    EXPECT_EQ(QDir(path("rides")).entryList(QDir::Files), QStringList{QStringLiteral("ride.hrm")});
}

// A save that fails keeps the copy: it may hold edits that are nowhere else.
TEST_F(StaleCopies, AFailedSaveKeepsThem)
{
    write("ride.hrm", "old");
    write("ride.hrm.QwErTy", "cut short");
    {
        const testing_support::FileSizeLimit limit(16);
        ASSERT_TRUE(limit.isActive());
        EXPECT_EQ(writeFileAtomically(path("ride.hrm"), QByteArray(64, 'x')).reason, QStringLiteral("File too large"));
    }
    EXPECT_EQ(names(), QStringList({QStringLiteral("ride.hrm"), QStringLiteral("ride.hrm.QwErTy")}));
}

} // namespace
