// The files named when the window starts: the first one opens, the others are named in a
// message in the active language.

#include "ui/dialogs/dialogs.h"
#include "ui/language/language.h"
#include "settings/memorysettingsstore.h"
#include "app/startfiles.h"
#include "app/mainwindow.h"
#include "base/filenames.h"
#include "support/rawfolder.h"
#include "support/silentdialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace zorvan;

namespace {

const QString Example = QStringLiteral(ZORVAN_EXAMPLES "/hill-intervals.hrm");
const QString Other = QStringLiteral(ZORVAN_EXAMPLES "/long-ride.hrm");

struct StartFilesCase
{
    const char *name;
    int language;
    QStringList files;
    QString current;      // the file open afterwards
    QStringList messages; // the start of each message shown, in this order
};

void PrintTo(const StartFilesCase &row, std::ostream *out)
{
    *out << row.name;
}

class StartFiles : public ::testing::TestWithParam<StartFilesCase>
{
  protected:
    void SetUp() override { setDialogs(&dialogs); }
    void TearDown() override
    {
        setDialogs(nullptr);
        Language::dispatcher().setLanguage(English);
    }
    SilentDialogs dialogs;
    MemorySettingsStore store;
};

TEST_P(StartFiles, FirstOpensOthersAreNamed)
{
    const StartFilesCase &row = GetParam();
    MainWindow window(&store);
    Language::dispatcher().setLanguage(row.language);
    openStartFiles(window, row.files);
    EXPECT_EQ(window.CurrentFile(), row.current);
    ASSERT_EQ(dialogs.messages.size(), row.messages.size()) << dialogs.messages.join('|').toStdString();
    for (qsizetype i = 0; i < row.messages.size(); ++i)
        EXPECT_TRUE(dialogs.messages[i].startsWith(row.messages[i])) << dialogs.messages[i].toStdString();
}

const StartFilesCase startFilesCases[] = {
    {"None", English, {}, QString(), {}},
    {"One", English, {Example}, Example, {}},
    {"SeveralInEnglish",
     English,
     {Example, Other, QStringLiteral("third.hrm")},
     Example,
     {QStringLiteral("Only the first file was opened. These files were left out:\n") + Other +
      QStringLiteral("\nthird.hrm")}},
    {"SeveralInDanish",
     Danish,
     {Other, Example},
     Other,
     {QStringLiteral(u"Kun den f\u00f8rste fil er \u00e5bnet. Disse filer er ikke \u00e5bnet:\n") + Example}},
    // A missing first file gives the window's own message, and the others are still named.
    {"MissingFirst",
     English,
     {QStringLiteral("/nowhere/missing.hrm"), Example},
     QString(),
     {QStringLiteral("Did not find the attached file!"),
      QStringLiteral("Only the first file was opened. These files were left out:\n") + Example}},
};

INSTANTIATE_TEST_SUITE_P(Rows, StartFiles, ::testing::ValuesIn(startFilesCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

// A name that is not valid UTF-8 opens under its exact bytes, goes into the recent files
// so, and shows with U+FFFD.
TEST(StartFilesRawName, OpensTheFileItNames)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile example(Example);
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const QByteArray bytes = QFile::encodeName(folder.path()) + "/s\xf8ren.hrm";
    const QByteArray content = example.readAll();
    {
        const int file = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(file, 0);
        ASSERT_EQ(::write(file, content.constData(), size_t(content.size())), content.size());
        ::close(file);
    }
    SilentDialogs dialogs;
    setDialogs(&dialogs);
    MemorySettingsStore store;
    // Given as it stands and relative to the current folder (the bytes of the folder
    // as the system names it).
    const QByteArray before = QFile::encodeName(QDir::currentPath());
    ASSERT_EQ(::chdir(QFile::encodeName(folder.path()).constData()), 0);
    const QByteArray here = QFile::encodeName(QDir::currentPath()) + "/s\xf8ren.hrm";
    const std::pair<QByteArray, QByteArray> rows[] = {
        {bytes, bytes}, {"s\xf8ren.hrm", here}, {"./s\xf8ren.hrm", here}};
    for (const auto &[given, opened] : rows) {
        SCOPED_TRACE(given.constData());
        MainWindow window(&store);
        openStartFiles(window, {decodeFileName(given)});
        EXPECT_EQ(encodeFileName(window.CurrentFile()), opened);
        EXPECT_EQ(window.recentFiles(), QStringList{decodeFileName(opened)});
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
        const auto *shown = window.findChild<QLabel *>(QStringLiteral("selectedFileText"));
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->text(), QStringLiteral(u"s\ufffdren.hrm"));
    }
    ASSERT_EQ(::chdir(before.constData()), 0);
    setDialogs(nullptr);
    removeFolderByBytes(QFile::encodeName(folder.path()));
}

} // namespace
