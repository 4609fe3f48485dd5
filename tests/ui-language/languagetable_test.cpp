// The compiled-in tables and the string look-up.
#include "ui/language/language.h"

#include <gtest/gtest.h>

using namespace zorvan;

namespace {

const LanguageRow *findRow(LanguageWindow window, LanguageKind kind, const QString &key)
{
    for (const LanguageRow &row : LanguageTable::of(window).rows(kind)) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

} // namespace

TEST(LanguageTables, SampleRowsReadExactly)
{
    struct Case
    {
        LanguageWindow window;
        LanguageKind kind;
        const char *key;
        QString danish;
        QString english;
    };
    const Case cases[] = {
        {LanguageWindow::MainWindow, LanguageKind::Captions, "mainWindow", "Vis pulsfil", "Show HR-file"},
        {LanguageWindow::MainWindow, LanguageKind::Captions, "openMenuItem", "Å&bn", "&Open"},
        {LanguageWindow::MainWindow, LanguageKind::Captions, "heartZonesLabel", "Pulszoner:", "Heartzones"},
        {LanguageWindow::MainWindow, LanguageKind::Captions, "selectedFileText", "...", ""},
        {LanguageWindow::MainWindow, LanguageKind::Captions, "inBandTimeLabel", ".......", "......."},
        {LanguageWindow::MainWindow, LanguageKind::Captions, "averageSpeedLabel", ".....", "....."},
        {LanguageWindow::MainWindow, LanguageKind::Captions, "selectionDurationLabel", "", ""},
        {LanguageWindow::MainWindow, LanguageKind::Captions, "speedBandAboveLabel", "Zone 3:  >", "Zone 3:  >"},
        {LanguageWindow::MainWindow, LanguageKind::Captions, "speedBelowColorButton", "Fart <", "Speed   <"},
        {LanguageWindow::MainWindow, LanguageKind::Captions, "heartRateDismissOverLabel", "Udelad værdier over", "Dismiss values over"},
        {LanguageWindow::MainWindow, LanguageKind::Hints, "clockTimeButton", "Klokkeslæt/træningstid", ""},
        {LanguageWindow::MainWindow, LanguageKind::Hints, "mainChartWidget",
         "Klik på grafen for at se udsnittets gennemsnitsværdier",
         "Click the graphs to get values for the selected area"},
        {LanguageWindow::MainWindow, LanguageKind::OtherStrings, "openPictureDialog.Filter",
         "Alle|*.bmp;*.ico;*.emf;*.wmf", "Alle|*.bmp;*.ico;*.emf;*.wmf"},
        {LanguageWindow::MainWindow, LanguageKind::OtherStrings, "openDialog.DefaultExt", ".hrm", ""},
        {LanguageWindow::MainWindow, LanguageKind::Strings, "IDS_0", "Dato: ", "Date:"},
        {LanguageWindow::MainWindow, LanguageKind::Strings, "IDS_175", "Kunne ikke finde den vedhæftede pulsfil!",
         "Did not find the attached file!"},
        {LanguageWindow::MainWindow, LanguageKind::Strings, "IDS_253", "Puls:  ", "HR:    "},
        {LanguageWindow::MainWindow, LanguageKind::Captions, "sampleNoticeLabel", "Filen indeholder ingen målinger.",
         "This file holds no samples."},
        {LanguageWindow::MainWindow, LanguageKind::Locales, "ShortDateFormat", "dd-MM-yy", ""},
        {LanguageWindow::NewFileDialog, LanguageKind::Captions, "newFileDialog", "Opret ny pulsfil", "Create new HRM-file"},
        {LanguageWindow::NewFileDialog, LanguageKind::MultiLines, "speedsMemo.Lines", "28.3,29.1,30.8,...", ""},
        {LanguageWindow::NewFileDialog, LanguageKind::OtherStrings, "startEdit.EditMask", "!90:00:00;1;_", ""},
        {LanguageWindow::ReportForm, LanguageKind::Captions, "reportForm", "Udskriv HRM filel",
         "Print HRM file"},
        {LanguageWindow::ReportForm, LanguageKind::Captions, "heartRateSplitsHeadings",
         "Total    Split   aktual    min.   ave.   max.", "Total    Split   actual    min.   ave.   max."},
        {LanguageWindow::ReportForm, LanguageKind::Captions, "graphCommentLabel", "..........", ""},
        {LanguageWindow::ReportForm, LanguageKind::Strings, "IDS_8", "Zone 3:", "Zone 3:"},
        {LanguageWindow::ReportForm, LanguageKind::Strings, "IDS_0", "Dato: ", "Date: "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        const LanguageRow *row = findRow(c.window, c.kind, QString::fromLatin1(c.key));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->danish, c.danish);
        EXPECT_EQ(row->english, c.english);
    }
}

TEST(LanguageTables, EveryWindowStartsWithItsTitle)
{
    const std::pair<LanguageWindow, const char *> windows[] = {
        {LanguageWindow::MainWindow, "mainWindow"},
        {LanguageWindow::NewFileDialog, "newFileDialog"},
        {LanguageWindow::ReportForm, "reportForm"},
    };
    for (const auto &[window, name] : windows) {
        const QList<LanguageRow> &captions = LanguageTable::of(window).rows(LanguageKind::Captions);
        ASSERT_FALSE(captions.isEmpty()) << name;
        EXPECT_EQ(captions.front().key, QLatin1String(name));
    }
    EXPECT_EQ(LanguageTable::of(LanguageWindow::MainWindow).rows(LanguageKind::Strings).size(), 57);
    EXPECT_EQ(LanguageTable::of(LanguageWindow::ReportForm).rows(LanguageKind::Strings).size(), 8);
    EXPECT_TRUE(LanguageTable::of(LanguageWindow::NewFileDialog).rows(LanguageKind::Strings).isEmpty());
}

TEST(StringLookUp, CaseBlindIdsAndNoFallback)
{
    const LanguageTable table = LanguageTable::parse(u"[Strings]\n"
                                                     u"IDS_1\tEt\tOne\t\n"
                                                     u"ids_1\tTo\tTwo\t\n"
                                                     u"IDS_2\tKun dansk\t\t\n");
    EXPECT_EQ(table.string(u"IDS_1", Danish), QStringLiteral("Et"));
    EXPECT_EQ(table.string(u"Ids_1", English), QStringLiteral("One")) << "the first matching row wins";
    EXPECT_EQ(table.string(u"IDS_2", English), QString()) << "no fallback to Danish";
    EXPECT_EQ(table.string(u"IDS_3", Danish), QString());
    EXPECT_EQ(table.string(u"IDS_1", 3), QString());

    const LanguageTable &main = LanguageTable::of(LanguageWindow::MainWindow);
    EXPECT_EQ(main.string(u"ids_10", English), QStringLiteral("Vekta files|*.hrm|All files|*.*"));
    EXPECT_EQ(main.string(u"IDS_10", Danish), QStringLiteral("Vekta filer|*.hrm|Alle filer|*.*"));
    EXPECT_EQ(main.string(u"IDS_999", English), QString());

    const LanguageTable &report = LanguageTable::of(LanguageWindow::ReportForm);
    EXPECT_EQ(report.text(LanguageKind::Captions, u"heartRateSplitsCaption", Danish), QStringLiteral("Puls splittider"));
    EXPECT_EQ(report.text(LanguageKind::Captions, u"reportDateLabel", English), QString());
}

TEST(StringLookUp, FollowsTheProgramsActiveLanguage)
{
    LanguageDispatcher &dispatcher = Language::dispatcher();
    ASSERT_EQ(dispatcher.language(), English);
    EXPECT_EQ(Language::text(u"IDS_0"), QStringLiteral("Date:"));
    EXPECT_EQ(Language::text(u"IDS_0", LanguageWindow::ReportForm), QStringLiteral("Date: "));
    ASSERT_TRUE(dispatcher.setLanguage(Danish));
    EXPECT_EQ(Language::text(u"IDS_197"), QStringLiteral("Tid: "));
    EXPECT_EQ(Language::text(u"IDS_255"), QStringLiteral("Kad.:  "));
    EXPECT_EQ(Language::text(u"unknown"), QString());
    EXPECT_EQ(Language::text("IDS_175"), QStringLiteral("Kunne ikke finde den vedhæftede pulsfil!"));
    dispatcher.setLanguage(English);
}

TEST(CommaText, SplitsItemsAndQuotedItems)
{
    const std::pair<const char16_t *, QStringList> cases[] = {
        {u"", {}},
        {u"Center,Stretch,Copy", {"Center", "Stretch", "Copy"}},
        {u"Alle,\"5 sek\",\"15 sek\",\"60 sek\"", {"Alle", "5 sek", "15 sek", "60 sek"}},
        {u"\"a, b\",\"say \"\"hi\"\"\"", {"a, b", "say \"hi\""}},
        {u"x,,y", {"x", "", "y"}},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(splitCommaText(QStringView(text)), expected) << QString::fromUtf16(text).toStdString();
}
