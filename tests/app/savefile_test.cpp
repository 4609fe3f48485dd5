#include "windowfixture.h"

#include "view/mainchart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolButton>

using namespace zorvan;

namespace {

QByteArray withCrLf(QByteArray bytes)
{
    return bytes.replace("\n", "\r\n");
}

} // namespace

TEST_F(WindowTest, SavingWritesTheEditorTextWithCrLfAfterEveryLine)
{
    const QString path = writeFile("workout.hrm", fixtureWorkout());
    openThroughDialog(path);
    find<QToolButton>("SpeedButton6")->click();
    EXPECT_TRUE(script.messages.isEmpty());
    EXPECT_EQ(readFile(path), withCrLf(fixtureWorkout()));

    // A file already in CR LF with 8-bit letters comes back byte for byte.
    const QByteArray danish = withCrLf("[Params]\nInterval=5\n[Note]\nL\xF8"
                                       "b i \xC5rhus \x81\x9D\n[HRData]\n120\n");
    const QString second = writeFile("danish.hrm", danish);
    openThroughDialog(second);
    find<QToolButton>("SpeedButton6")->click();
    EXPECT_EQ(readFile(second), danish);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2); // no temporary file left behind
}

TEST_F(WindowTest, SavingWritesEditsAndRebuilds)
{
    const QString path = writeFile("workout.hrm", fixtureWorkout());
    openThroughDialog(path);
    auto *editor = find<QPlainTextEdit>("Memo1");
    editor->appendPlainText("150\t300\t90");
    EXPECT_TRUE(editor->document()->isModified());
    find<QToolButton>("SpeedButton6")->click();
    EXPECT_TRUE(readFile(path).endsWith("90\t100\t60\r\n150\t300\t90\r\n"));
    EXPECT_FALSE(editor->document()->isModified());
    EXPECT_EQ(text("Label13"), "Points: 9");
}

TEST_F(WindowTest, SavingBeforeAnyOpenShowsTheMessageAndCreatesNothing)
{
    find<QPlainTextEdit>("Memo1")->setPlainText("[Params]\n");
    find<QToolButton>("SpeedButton6")->click();
    EXPECT_EQ(script.messages, QStringList({"Did not find the attached file!"}));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(WindowTest, AFailedSaveKeepsTheOldFileAndRebuildsNothing)
{
    QDir(folder.path()).mkdir("rides");
    const QString path = writeFile("rides/workout.hrm", fixtureWorkout());
    openThroughDialog(path);
    // The folder goes away under the open file: no temporary file can be made.
    ASSERT_TRUE(QDir(folder.path()).rename("rides", "moved"));
    auto *editor = find<QPlainTextEdit>("Memo1");
    editor->appendPlainText("150\t300\t90");
    find<QToolButton>("SpeedButton6")->click();
    EXPECT_EQ(script.messages,
              QStringList({"Did not find the attached file!\n" + path + "\nNo such file or directory"}));
    EXPECT_EQ(readFile(folder.filePath("moved/workout.hrm")), fixtureWorkout());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(text("Label13"), "Points: 8");
    EXPECT_TRUE(editor->document()->isModified());
}

TEST_F(WindowTest, SavingOverAFolderFailsAndLeavesIt)
{
    // A path that names a folder cannot be replaced by a file.
    QDir(folder.path()).mkdir("looks-like.hrm");
    const QString path = writeFile("workout.hrm", fixtureWorkout());
    openThroughDialog(path);
    QFile::remove(path);
    ASSERT_TRUE(QDir(folder.path()).rename("looks-like.hrm", "workout.hrm"));
    find<QToolButton>("SpeedButton6")->click();
    EXPECT_EQ(script.messages, QStringList({"Did not find the attached file!\n" + path +
                                            "\nThis is not an ordinary file (but a folder, a device or a pipe)."}));
    EXPECT_TRUE(QFileInfo(path).isDir());
}
