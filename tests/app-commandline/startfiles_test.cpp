// The files named when the window starts: the first one opens, the others are named in a
// message in the active language.

#include "app/dialogs/dialogs.h"
#include "app/language/language.h"
#include "app/settings/memorysettingsstore.h"
#include "app/startfiles.h"
#include "app/vektaunit.h"
#include "support/silentdialogs.h"

#include <QFileInfo>

#include <gtest/gtest.h>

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
    TVektaForm window(&store);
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
     {QStringLiteral("Only the first file was opened. These files were left out:\n") + Other
      + QStringLiteral("\nthird.hrm")}},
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
