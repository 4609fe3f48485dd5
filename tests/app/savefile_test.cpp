#include "windowfixture.h"

#include "support/devicefixtures.h"
#include "support/filesizelimit.h"
#include "view/mainchart.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextBlock>
#include <QToolButton>


using namespace zorvan;

namespace {

// Expects bare LF line ends: a CR LF already present would become CR CR LF. The array comes by
// value, so the caller's bytes stay as they were.
QByteArray withCrLf(QByteArray bytes)
{
    // QByteArray::replace changes the local copy in place and returns a reference to it, from
    // which the result is made.
    return bytes.replace("\n", "\r\n");
}

} // namespace

TEST_F(WindowTest, SavingWritesTheEditorTextWithCrLfAfterEveryLine)
{
    const QString path = writeFile("workout.hrm", fixtureWorkout());
    openThroughDialog(path);
    find<QToolButton>("saveEditedButton")->click();
    EXPECT_TRUE(script.messages.isEmpty());
    EXPECT_EQ(readFile(path), withCrLf(fixtureWorkout()));

    // A file already in CR LF with 8-bit letters comes back byte for byte.
    const QByteArray danish = withCrLf("[Params]\nInterval=5\n[Note]\nL\xF8"
                                       "b i \xC5rhus \x81\x9D\n[HRData]\n120\n");
    const QString second = writeFile("danish.hrm", danish);
    openThroughDialog(second);
    find<QToolButton>("saveEditedButton")->click();
    EXPECT_EQ(readFile(second), danish);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2); // no temporary file left behind
}

TEST_F(WindowTest, SavingWritesEditsAndRebuilds)
{
    const QString path = writeFile("workout.hrm", fixtureWorkout());
    openThroughDialog(path);
    auto *editor = find<QPlainTextEdit>("fileTextMemo");
    editor->appendPlainText("150\t300\t90");
    EXPECT_TRUE(editor->document()->isModified());
    find<QToolButton>("saveEditedButton")->click();
    EXPECT_TRUE(readFile(path).endsWith("90\t100\t60\r\n150\t300\t90\r\n"));
    EXPECT_FALSE(editor->document()->isModified());
    EXPECT_EQ(text("pointCountLabel"), "Points: 9");
}

TEST_F(WindowTest, SavingBeforeAnyOpenShowsTheMessageAndCreatesNothing)
{
    find<QPlainTextEdit>("fileTextMemo")->setPlainText("[Params]\n");
    find<QToolButton>("saveEditedButton")->click();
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
    auto *editor = find<QPlainTextEdit>("fileTextMemo");
    editor->appendPlainText("150\t300\t90");
    find<QToolButton>("saveEditedButton")->click();
    EXPECT_EQ(script.messages,
              QStringList({"Did not find the attached file!\n" + path + "\nNo such file or directory"}));
    EXPECT_EQ(readFile(folder.filePath("moved/workout.hrm")), fixtureWorkout());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(text("pointCountLabel"), "Points: 8");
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
    find<QToolButton>("saveEditedButton")->click();
    EXPECT_EQ(script.messages, QStringList({"Did not find the attached file!\n" + path +
                                            "\nThis is not an ordinary file (but a folder, a device or a pipe)."}));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

namespace {

// Replaces line `number` (from 0) of the editor by `text`, as typing would.
void replaceLine(QPlainTextEdit &editor, int number, const QString &text)
{
    // The cursor starts at the beginning of the block and selects up to its end, without the
    // paragraph break, so the number of lines stays the same. Inserting over the selection marks
    // the document as modified, which setPlainText would not do.
    QTextCursor cursor(editor.document()->findBlockByNumber(number));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

// Splits at LF and drops one CR from the end of a line. Bytes that end in a break give an empty
// last element, so a lost or added final break shows up as a different count.
QList<QByteArray> crLfLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

} // namespace

// Every byte but the line breaks, the no-break space among them, comes back as
// it was; only the edited line changes.
TEST_F(WindowTest, SavingKeepsEveryCharacterOfTheLinesNotEdited)
{
    QByteArray bytes = "[Params]\r\nInterval=5\r\n[Note]\r\n";
    for (int row = 0; row < 16; ++row) {
        for (int b = row * 16; b < row * 16 + 16; ++b) {
            if (b != '\r' && b != '\n')
                bytes += char(b);
        }
        bytes += "\r\n";
    }
    bytes += "[HRData]\r\n120\r\n130\r\n";
    const QString path = writeFile("bytes.hrm", bytes);
    openThroughDialog(path);
    auto *editor = find<QPlainTextEdit>("fileTextMemo");
    replaceLine(*editor, 21, "125");
    find<QToolButton>("saveEditedButton")->click();
    EXPECT_TRUE(script.messages.isEmpty());
    EXPECT_TRUE(script.questions.isEmpty());

    const QList<QByteArray> before = crLfLines(bytes);
    const QList<QByteArray> after = crLfLines(readFile(path));
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i], i == 21 ? QByteArray("125") : before[i]) << "line " << i;
}

// A file that begins with a UTF-8 byte-order mark: the mark is in neither the
// header nor the editor's text; Save and Save As write it back in front, so
// that a file saved unchanged comes back byte for byte.
TEST_F(WindowTest, AByteOrderMarkIsKeptApartAndWrittenBack)
{
    const QByteArray bytes = zorvan::testing_support::deviceRideWithByteOrderMark();
    const QString path = writeFile("mark.hrm", bytes);
    openThroughDialog(path);
    auto *editor = find<QPlainTextEdit>("fileTextMemo");
    EXPECT_TRUE(editor->toPlainText().startsWith("[Params]\nVersion=106\n"));
    EXPECT_EQ(text("dateLabel"), "Date:20261224");
    EXPECT_EQ(text("intervalLabel"), "Interval 1");
    // Fifteen samples one second apart: the last at 15 s, not at 15 minutes.
    const Series &hr = chart("mainChartWidget")->chart().series(MainSeries::mainHeartRateSeries);
    ASSERT_EQ(hr.count(), 15);
    EXPECT_NEAR(hr.x(14) * 86400, 15.0, 1e-6);

    find<QToolButton>("saveEditedButton")->click();
    EXPECT_TRUE(script.messages.isEmpty());
    EXPECT_EQ(readFile(path), bytes);

    const int firstSample = int(editor->toPlainText().split(u'\n').indexOf("[HRData]")) + 1;
    replaceLine(*editor, firstSample, "99\t250\t85\t100\t200");
    find<QToolButton>("saveEditedButton")->click();
    QByteArray edited = bytes;
    edited.replace("\r\n120\t250\t85\t100\t200\r\n", "\r\n99\t250\t85\t100\t200\r\n");
    ASSERT_NE(edited, bytes);
    EXPECT_EQ(readFile(path), edited);
    script.saveAnswers.push_back(folder.filePath("copy.hrm"));
    find<QAction>("saveAsAction")->trigger();
    EXPECT_EQ(readFile(folder.filePath("copy.hrm")), edited);

    // A file without the mark is saved without one.
    const QString plain = writeFile("plain.hrm", zorvan::testing_support::deviceRide());
    openThroughDialog(plain);
    find<QToolButton>("saveEditedButton")->click();
    EXPECT_EQ(readFile(plain), zorvan::testing_support::deviceRide());
}

// The line named is the one that holds the character, at the first and the
// last line too and after an empty one.
TEST_F(WindowTest, TheLineOfAnUnstorableCharacterIsNamedWhereverItIs)
{
    const QString path = writeFile("workout.hrm", fixtureWorkout());
    openThroughDialog(path);
    auto *editor = find<QPlainTextEdit>("fileTextMemo");
    const int last = editor->document()->blockCount() - 1;
    for (const int line : {0, 5, last}) {
        const QString before = editor->document()->findBlockByNumber(line).text();
        if (line == 5)
            replaceLine(*editor, 4, QString());
        replaceLine(*editor, line, before + QStringLiteral(u"\u0100"));
        find<QToolButton>("saveEditedButton")->click(); // the script answers Cancel
        ASSERT_FALSE(script.questions.isEmpty());
        EXPECT_TRUE(script.questions.back().startsWith(QStringLiteral("Line %1 holds").arg(line + 1)))
            << script.questions.back().toStdString();
        replaceLine(*editor, line, before);
    }
    EXPECT_EQ(readFile(path), fixtureWorkout());
}

// A character the file cannot hold: the save names its line and stops unless
// the user agrees to a "?" in its place.
TEST_F(WindowTest, UnstorableCharactersAreAskedAboutBeforeSaving)
{
    const QString path = writeFile("workout.hrm", fixtureWorkout());
    openThroughDialog(path);
    auto *editor = find<QPlainTextEdit>("fileTextMemo");
    replaceLine(*editor, 12, QStringLiteral(u"Hill \u4E2D intervals \u2603"));

    find<QToolButton>("saveEditedButton")->click(); // the script answers Cancel
    ASSERT_EQ(script.questions.size(), 1);
    EXPECT_EQ(script.questions[0], QStringLiteral(u"Line 13 holds a character that the file cannot store: "
                                                  u"\u201C\u4E2D\u201D (U+4E2D).\nSave anyway with \u201C?\u201D "
                                                  u"in place of each such character?"));
    EXPECT_EQ(readFile(path), fixtureWorkout());
    EXPECT_TRUE(editor->document()->isModified());

    script.askAnswers = {0}; // Save anyway
    find<QToolButton>("saveEditedButton")->click();
    EXPECT_TRUE(readFile(path).contains("\r\nHill ? intervals ?\r\n"));
    EXPECT_FALSE(editor->document()->isModified());

    find<QAction>("danishAction")->trigger();
    replaceLine(*editor, 12, QStringLiteral(u"\u0100"));
    find<QToolButton>("saveEditedButton")->click();
    ASSERT_EQ(script.questions.size(), 3);
    EXPECT_TRUE(script.questions[2].startsWith(QStringLiteral(u"Linje 13 har et tegn, som filen ikke kan gemme")));
}

// Another program changed the file after it was opened: the save asks, and the
// user may overwrite, reload or cancel. A file saved by us is not asked about.
TEST_F(WindowTest, SavingOverAFileChangedOutsideAsksFirst)
{
    const QString path = writeFile("workout.hrm", fixtureWorkout());
    openThroughDialog(path);
    auto *editor = find<QPlainTextEdit>("fileTextMemo");
    editor->appendPlainText("150\t300\t90");
    find<QToolButton>("saveEditedButton")->click();
    EXPECT_TRUE(script.questions.isEmpty());
    editor->appendPlainText("151\t300\t90");
    find<QToolButton>("saveEditedButton")->click();
    EXPECT_TRUE(script.questions.isEmpty());

    const QByteArray outside = "[Params]\r\nInterval=5\r\n[HRData]\r\n99\r\n";
    writeFile("workout.hrm", outside);
    editor->appendPlainText("152\t300\t90");
    find<QToolButton>("saveEditedButton")->click(); // Cancel
    ASSERT_EQ(script.questions.size(), 1);
    EXPECT_TRUE(script.questions[0].startsWith("Another program has changed the file since it was opened or saved:\n" +
                                               path + "\n"));
    EXPECT_EQ(readFile(path), outside);
    EXPECT_TRUE(editor->document()->isModified());

    script.askAnswers = {1}; // Reload
    find<QToolButton>("saveEditedButton")->click();
    EXPECT_EQ(readFile(path), outside);
    EXPECT_EQ(editor->toPlainText(), "[Params]\nInterval=5\n[HRData]\n99");
    EXPECT_FALSE(editor->document()->isModified());
    EXPECT_EQ(text("intervalLabel"), "Interval 5");
    EXPECT_EQ(text("pointCountLabel"), "Points: 1");

    // Same size, only the time changed: still another program's doing.
    QFile touched(path);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    touched.close();
    editor->appendPlainText("100");
    script.askAnswers = {0}; // Overwrite
    find<QToolButton>("saveEditedButton")->click();
    EXPECT_EQ(script.questions.size(), 3);
    EXPECT_EQ(readFile(path), outside + "100\r\n");
}

// A write that fails half-way (here: the file size limit) keeps the old file
// and says why.
TEST_F(WindowTest, AFailedWriteNamesTheFileAndTheSystemReason)
{
    const QString path = writeFile("workout.hrm", fixtureWorkout());
    openThroughDialog(path);
    find<QPlainTextEdit>("fileTextMemo")->appendPlainText(QString(4096, u'9'));

    {
        const testing_support::FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.isActive());
        find<QToolButton>("saveEditedButton")->click();
    }

    EXPECT_EQ(script.messages, QStringList({"Did not find the attached file!\n" + path + "\nFile too large"}));
    EXPECT_EQ(readFile(path), fixtureWorkout());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}
