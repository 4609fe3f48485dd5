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
        {LanguageWindow::VektaForm, LanguageKind::Captions, "VektaForm", "Vis pulsfil", "Show HR-file"},
        {LanguageWindow::VektaForm, LanguageKind::Captions, "Open1", "Å&bn", "&Open"},
        {LanguageWindow::VektaForm, LanguageKind::Captions, "Label16", "Pulszoner:", "Heartzones"},
        {LanguageWindow::VektaForm, LanguageKind::Captions, "StaticText1", "...", ""},
        {LanguageWindow::VektaForm, LanguageKind::Captions, "Label53", ".......", "......."},
        {LanguageWindow::VektaForm, LanguageKind::Captions, "Label89", ".....", "....."},
        {LanguageWindow::VektaForm, LanguageKind::Captions, "Label30", "", ""},
        {LanguageWindow::VektaForm, LanguageKind::Captions, "Label62", "Zone 3:  >", "Zone 3:  >"},
        {LanguageWindow::VektaForm, LanguageKind::Captions, "BitBtn13", "Fart <", "Speed   <"},
        {LanguageWindow::VektaForm, LanguageKind::Captions, "Label22", "Udelad værdier over", "Dismiss values over"},
        {LanguageWindow::VektaForm, LanguageKind::Hints, "SpeedButton9", "Klokkeslæt/træningstid", ""},
        {LanguageWindow::VektaForm, LanguageKind::Hints, "Chart1",
         "Klik på grafen for at se udsnittets gennemsnitsværdier",
         "Click the graphs to get values for the selected area"},
        {LanguageWindow::VektaForm, LanguageKind::OtherStrings, "OpenPictureDialog1.Filter",
         "Alle|*.bmp;*.ico;*.emf;*.wmf", "Alle|*.bmp;*.ico;*.emf;*.wmf"},
        {LanguageWindow::VektaForm, LanguageKind::OtherStrings, "OpenDialog1.DefaultExt", ".hrm", ""},
        {LanguageWindow::VektaForm, LanguageKind::Strings, "IDS_0", "Dato: ", "Date:"},
        {LanguageWindow::VektaForm, LanguageKind::Strings, "IDS_175", "Kunne ikke finde den vedhæftede pulsfil!",
         "Did not find the attached file!"},
        {LanguageWindow::VektaForm, LanguageKind::Strings, "IDS_253", "Puls:  ", "HR:    "},
        {LanguageWindow::VektaForm, LanguageKind::Captions, "Label93", "Filen indeholder ingen målinger.",
         "This file holds no samples."},
        {LanguageWindow::VektaForm, LanguageKind::Locales, "ShortDateFormat", "dd-MM-yy", ""},
        {LanguageWindow::NewFileForm, LanguageKind::Captions, "NewFileForm", "Opret ny pulsfil", "Create new HRM-file"},
        {LanguageWindow::NewFileForm, LanguageKind::MultiLines, "Memo2.Lines", "28.3,29.1,30.8,...", ""},
        {LanguageWindow::NewFileForm, LanguageKind::OtherStrings, "MaskEdit1.EditMask", "!90:00:00;1;_", ""},
        {LanguageWindow::PrintVektaForm, LanguageKind::Captions, "PrintVektaForm", "Udskriv HRM filel",
         "Print HRM file"},
        {LanguageWindow::PrintVektaForm, LanguageKind::Captions, "QRLabel22",
         "Total    Split   aktual    min.   ave.   max.", "Total    Split   actual    min.   ave.   max."},
        {LanguageWindow::PrintVektaForm, LanguageKind::Captions, "QRLabel34", "..........", ""},
        {LanguageWindow::PrintVektaForm, LanguageKind::Strings, "IDS_8", "Zone 3:", "Zone 3:"},
        {LanguageWindow::PrintVektaForm, LanguageKind::Strings, "IDS_0", "Dato: ", "Date: "},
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
        {LanguageWindow::VektaForm, "VektaForm"},
        {LanguageWindow::NewFileForm, "NewFileForm"},
        {LanguageWindow::PrintVektaForm, "PrintVektaForm"},
    };
    for (const auto &[window, name] : windows) {
        const QList<LanguageRow> &captions = LanguageTable::of(window).rows(LanguageKind::Captions);
        ASSERT_FALSE(captions.isEmpty()) << name;
        EXPECT_EQ(captions.front().key, QLatin1String(name));
    }
    EXPECT_EQ(LanguageTable::of(LanguageWindow::VektaForm).rows(LanguageKind::Strings).size(), 45);
    EXPECT_EQ(LanguageTable::of(LanguageWindow::PrintVektaForm).rows(LanguageKind::Strings).size(), 8);
    EXPECT_TRUE(LanguageTable::of(LanguageWindow::NewFileForm).rows(LanguageKind::Strings).isEmpty());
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

    const LanguageTable &main = LanguageTable::of(LanguageWindow::VektaForm);
    EXPECT_EQ(main.string(u"ids_10", English), QStringLiteral("Vekta files|*.hrm|All files|*.*"));
    EXPECT_EQ(main.string(u"IDS_10", Danish), QStringLiteral("Vekta filer|*.hrm|Alle filer|*.*"));
    EXPECT_EQ(main.string(u"IDS_999", English), QString());

    const LanguageTable &report = LanguageTable::of(LanguageWindow::PrintVektaForm);
    EXPECT_EQ(report.text(LanguageKind::Captions, u"QRLabel7", Danish), QStringLiteral("Puls splittider"));
    EXPECT_EQ(report.text(LanguageKind::Captions, u"QRLabel3", English), QString());
}

TEST(StringLookUp, FollowsTheProgramsActiveLanguage)
{
    LanguageDispatcher &dispatcher = Language::dispatcher();
    ASSERT_EQ(dispatcher.language(), English);
    EXPECT_EQ(Language::text(u"IDS_0"), QStringLiteral("Date:"));
    EXPECT_EQ(Language::text(u"IDS_0", LanguageWindow::PrintVektaForm), QStringLiteral("Date: "));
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
