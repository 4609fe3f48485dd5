#include "windowfixture.h"
#include "support/fifowatchdog.h"

#include "view/editorloader.h"
#include "formats/hrm/workoutfile.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextBlock>
#include <QToolButton>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zorvan;

namespace {

const QString NotOrdinary =
    QStringLiteral("This is not an ordinary file (but a folder, a device or a pipe).");

using testing_support::FifoWatchdog;

struct SpecialInput
{
    const char *name;
    // Makes the input in `folder` and gives its path; empty to skip.
    std::function<QString(const QString &folder)> make;
    QString reason;
};

} // namespace

// Every kind of path that is no readable workout file: a message naming the
// path and the reason, nothing changed, no wait.
TEST_F(WindowTest, OpeningAnythingButARegularFileIsRefusedWithTheReason)
{
    const QString shown = writeFile("workout.hrm", fixtureWorkout());
    openThroughDialog(shown);
    const QString editorText = find<QPlainTextEdit>("fileTextMemo")->toPlainText();

    const SpecialInput inputs[] = {
        {"fifo",
         [](const QString &dir) {
             const QString path = dir + "/pipe.hrm";
             return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
         },
         NotOrdinary},
        {"link to a fifo",
         [](const QString &dir) {
             const QString path = dir + "/pipe-link.hrm";
             return QFile::link(dir + "/pipe.hrm", path) ? path : QString();
         },
         NotOrdinary},
        {"endless device", [](const QString &) { return QStringLiteral("/dev/zero"); }, NotOrdinary},
        {"folder",
         [](const QString &dir) {
             QDir(dir).mkdir("folder.hrm");
             return dir + "/folder.hrm";
         },
         NotOrdinary},
        {"link loop",
         [](const QString &dir) {
             QFile::link(dir + "/loop-b.hrm", dir + "/loop-a.hrm");
             QFile::link(dir + "/loop-a.hrm", dir + "/loop-b.hrm");
             return dir + "/loop-a.hrm";
         },
         QStringLiteral("Too many levels of symbolic links")},
        {"over 1 GiB (sparse)",
         [](const QString &dir) {
             const QString path = dir + "/huge.hrm";
             QFile file(path);
             return file.open(QIODevice::WriteOnly) && file.resize(MaxWorkoutFileBytes + 1) ? path
                                                                                            : QString();
         },
         QStringLiteral("The file is larger than 1 GiB.")},
        {"missing", [](const QString &dir) { return dir + "/missing.hrm"; },
         QStringLiteral("No such file or directory")},
        // As an editor saves "Unicode" text: two bytes a character, with the mark.
        {"UTF-16 text",
         [](const QString &dir) {
             const QString path = dir + "/utf16.hrm";
             QByteArray bytes("\xff\xfe");
             for (const char c : fixtureWorkout())
                 bytes += QByteArray(1, c) + QByteArray(1, '\0');
             QFile file(path);
             return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path : QString();
         },
         QStringLiteral("The file is UTF-16 text, which HRM files are not.")},
    };
    for (const SpecialInput &input : inputs) {
        SCOPED_TRACE(input.name);
        const QString path = input.make(folder.path());
        if (path.isEmpty() || (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink() &&
                               !QString(input.name).startsWith("missing"))) {
            ADD_FAILURE() << "could not make the input";
            continue;
        }
        script.messages.clear();
        const FifoWatchdog watchdog(folder.filePath("pipe.hrm"));
        openThroughDialog(path);
        EXPECT_FALSE(watchdog.fired()) << "the open waited on a FIFO";
        EXPECT_EQ(script.messages,
                  QStringList({"Did not find the attached file!\n" + path + "\n" + input.reason}));
        EXPECT_EQ(window->CurrentFile(), shown);
        EXPECT_EQ(find<QPlainTextEdit>("fileTextMemo")->toPlainText(), editorText);
    }
}

TEST_F(WindowTest, TheReasonFollowsTheInterfaceLanguage)
{
    find<QAction>("danishAction")->trigger();
    QDir(folder.path()).mkdir("folder.hrm");
    openThroughDialog(folder.filePath("folder.hrm"));
    EXPECT_EQ(script.messages,
              QStringList({"Kunne ikke finde den vedhæftede pulsfil!\n" + folder.filePath("folder.hrm") +
                           "\nDet er ikke en almindelig fil (men en mappe, en enhed eller et rør)."}));

    script.messages.clear();
    const QString utf32 = writeFile("utf32.hrm", QByteArray("\0\0\0[\0\0\0P\0\0\0a\0\0\0r", 16));
    openThroughDialog(utf32);
    EXPECT_EQ(script.messages, QStringList({"Kunne ikke finde den vedhæftede pulsfil!\n" + utf32 +
                                            "\nFilen er UTF-32-tekst, hvilket HRM-filer ikke er."}));
}

// A line the editor cannot lay out quickly: the file opens read-only with a
// notice, the editor's lines cut, the graphs and a rebuild from the whole file.
TEST_F(WindowTest, AFileWithAVeryLongLineOpensReadOnlyWithANotice)
{
    QByteArray bytes = fixtureWorkout();
    const QByteArray note = QByteArray(LongLineLimit + 500, 'n');
    bytes.replace("Hill intervals", note);
    const QString path = writeFile("long.hrm", bytes);
    openThroughDialog(path);
    EXPECT_TRUE(script.messages.isEmpty());

    auto *editor = find<QPlainTextEdit>("fileTextMemo");
    EXPECT_TRUE(editor->isReadOnly());
    EXPECT_FALSE(find<QToolButton>("saveEditedButton")->isEnabled());
    auto *notice = find<QLabel>("editorNoticeLabel");
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->text(), "Read-only: line 13 has 10500 characters; every line is shown cut to 10000.");
    EXPECT_EQ(editor->document()->findBlockByNumber(12).text(), QString(LongLineLimit, u'n'));
    EXPECT_EQ(editor->document()->blockCount(), 27);

    // The note is cut as the editor's line is, with a mark.
    const QString shownNote = "Note: " + QString(LongLineLimit, u'n') + QChar(0x2026);
    EXPECT_TRUE(text("fileNoteText") == shownNote);
    find<QAction>("updateAction")->trigger();
    EXPECT_TRUE(text("fileNoteText") == shownNote);
    EXPECT_EQ(text("pointCountLabel"), "Points: 8");
    find<QAction>("danishAction")->trigger();
    EXPECT_EQ(notice->text(),
              "Skrivebeskyttet: linje 13 har 10500 tegn; hver linje vises afkortet til 10000.");
    find<QAction>("englishAction")->trigger();

    // Nothing can be saved over the whole file from the cut view.
    find<QToolButton>("saveEditedButton")->click();
    EXPECT_EQ(readFile(path), bytes);

    // The next ordinary file is editable again, without the notice.
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    EXPECT_FALSE(editor->isReadOnly());
    EXPECT_TRUE(notice->isHidden());
    EXPECT_TRUE(find<QToolButton>("saveEditedButton")->isEnabled());
}

// A file too big to go into the editor at once: the window shows the chart and
// goes on handling events while the text goes in; meanwhile the editor is
// read-only, saving waits and the progress bar shows.
TEST_F(WindowTest, ALargeFileFillsTheEditorWhileTheWindowRuns)
{
    QByteArray bytes = "[Params]\nInterval=1\n[HRData]\n";
    const int samples = 300000;
    for (int i = 0; i < samples; ++i)
        bytes += QByteArray::number(100 + i % 80) + "\t250\t90\n";
    const QString path = writeFile("large.hrm", bytes);
    window->show();
    openThroughDialog(path);
    auto *editor = find<QPlainTextEdit>("fileTextMemo");
    ASSERT_TRUE(isEditorFilling(*editor)) << "the file went in at once; make it larger";
    EXPECT_TRUE(editor->isReadOnly());
    EXPECT_FALSE(find<QToolButton>("saveEditedButton")->isEnabled());
    EXPECT_FALSE(find<QAction>("saveAction")->isEnabled());
    EXPECT_FALSE(find<QAction>("saveAsAction")->isEnabled());
    EXPECT_FALSE(find<QProgressBar>("editorProgressBar")->isHidden());
    EXPECT_EQ(editor->viewport()->cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(text("pointCountLabel"), QStringLiteral("Points: %1").arg(samples));
    // What needs the text works from the file's lines meanwhile.
    find<QAction>("updateAction")->trigger();
    EXPECT_EQ(text("pointCountLabel"), QStringLiteral("Points: %1").arg(samples));

    waitUntilFilled(*editor);
    EXPECT_FALSE(editor->isReadOnly());
    EXPECT_FALSE(editor->document()->isModified());
    EXPECT_TRUE(find<QToolButton>("saveEditedButton")->isEnabled());
    EXPECT_TRUE(find<QAction>("saveAsAction")->isEnabled());
    EXPECT_TRUE(find<QProgressBar>("editorProgressBar")->isHidden());
    EXPECT_EQ(editor->viewport()->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(editor->document()->blockCount(), samples + 3);
    EXPECT_EQ(editor->toPlainText() + "\n", QString::fromLatin1(bytes));

    // A second file opened while the first still fills takes its place.
    openThroughDialog(path);
    ASSERT_TRUE(isEditorFilling(*editor));
    openThroughDialog(writeFile("workout.hrm", fixtureWorkout()));
    EXPECT_FALSE(isEditorFilling(*editor));
    EXPECT_EQ(editor->toPlainText() + "\n", QString::fromLatin1(fixtureWorkout()));
    EXPECT_EQ(text("pointCountLabel"), "Points: 8");
    QCoreApplication::processEvents();
    EXPECT_EQ(editor->toPlainText() + "\n", QString::fromLatin1(fixtureWorkout()));

    // Text put into the editor by other code while it fills ends the fill there.
    openThroughDialog(path);
    ASSERT_TRUE(isEditorFilling(*editor));
    editor->setPlainText("[Params]\nInterval=5\n[HRData]\n120\n130");
    EXPECT_FALSE(isEditorFilling(*editor));
    EXPECT_FALSE(editor->isReadOnly());
    EXPECT_TRUE(find<QToolButton>("saveEditedButton")->isEnabled());
    find<QAction>("updateAction")->trigger();
    EXPECT_EQ(text("pointCountLabel"), "Points: 2");
    QCoreApplication::processEvents();
    EXPECT_EQ(editor->toPlainText(), "[Params]\nInterval=5\n[HRData]\n120\n130");
}

namespace {

// The address space the test process takes now, in bytes.
rlim_t addressSpaceInUse()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            return rlim_t(line.mid(7).trimmed().split(' ').value(0).toULongLong()) * 1024;
    }
    return 0;
}

} // namespace

// Under an address-space limit that leaves far less than a large file needs in the window,
// opening it is refused with a message, and the workout shown before stays as it was.
TEST_F(WindowTest, AFileTooLargeForTheMemoryLeftIsRefusedAndTheShownOneStays)
{
    openThroughDialog(writeFile("small.hrm", fixtureWorkout()));
    ASSERT_TRUE(script.messages.isEmpty());
    const QString shownFile = text("selectedFileText");
    const QString shownPoints = text("pointCountLabel");
    QByteArray big = fixtureWorkout();
    const QByteArray sample = "120\t250\t80\n";
    big.reserve(40 << 20);
    while (big.size() < (40 << 20))
        big += sample;
    const QString path = writeFile("big.hrm", big);
    big = QByteArray();

    const rlim_t inUse = addressSpaceInUse();
    ASSERT_GT(inUse, rlim_t(0));
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &old), 0);
    const rlimit tight{inUse + (256u << 20), old.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
    openThroughDialog(path);
    setrlimit(RLIMIT_AS, &old);

    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_TRUE(script.messages[0].contains(QLatin1String("Not enough memory to open the file"))) << script.messages[0].toStdString();
    EXPECT_EQ(text("selectedFileText"), shownFile);
    EXPECT_EQ(text("pointCountLabel"), shownPoints);
}
