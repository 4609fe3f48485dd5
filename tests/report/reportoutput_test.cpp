// PDF output of both layouts, read back with pdftotext, and the failure of an unwritable file.

#include "reportfixture.h"
#include "support/filesizelimit.h"
#include "support/pdftext.h"

#include "report/reportlayouts.h"
#include "report/reportoutput.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>


using namespace zorvan;
using namespace zorvan::test;
using zorvan::testing_support::FileSizeLimit;
using zorvan::testing_support::pdfText;

namespace {

// Each test builds its layouts through the fixture, hands one page to writeReportPdf with a path
// inside a temporary folder of its own, and checks the OutputResult before it looks at the file.
// The two parameterized suites go on to extract the text, take a form feed as the border between
// pages and search for captions and lap times; that second half is skipped when no text can be
// had. The remaining tests look at the result message, the bytes on disk or the folder's contents,
// so they run without pdftotext.
int pageCount(const QString &text)
{
    // pdftotext ends a page with a form feed, and trimming takes off the last one, so "a\fb\f"
    // counts as 2 pages. Wholly blank text still counts as 1, because splitting an empty string
    // gives one empty part.
    return int(text.trimmed().split(QLatin1Char('\f')).size());
}

struct PdfCase
{
    const char *name;
    int language;
    bool landscape;
    // Captions as UTF-8 text. Both they and the page text are simplified before the search, so
    // "Total    Split   actual" is looked for as "Total Split actual" and the number of blanks
    // written here does not matter.
    std::vector<const char *> expected;
};

class ReportPdf : public ::testing::TestWithParam<PdfCase>
{
};

TEST_P(ReportPdf, OnePageWithTitlesAndHeadings)
{
    const PdfCase c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fileName = folder.filePath(QStringLiteral("report.pdf"));
    const ReportLayouts layouts = bothPages(sampleInput(c.language));
    // A reference into layouts, which therefore has to stay alive until the PDF is written.
    const ReportPage &page = c.landscape ? layouts.landscapePage : layouts.portraitPage;

    // A fixed moment passed in, so that the same value can be formatted again below and searched
    // for in the page text.
    const QDateTime printedAt(QDate(2026, 12, 22), QTime(9, 41, 7));
    const OutputResult result = writeReportPdf(page, fileName, printedAt);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    ASSERT_TRUE(QFile::exists(fileName));

    const std::optional<QString> text = pdfText(fileName);
    // The checks on writing stand before this skip, so they still count on a machine without the
    // tool.
    if (!text)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(pageCount(*text), 1);
    // pdftotext gives runs of blanks as one blank.
    const QString words = text->simplified();
    EXPECT_TRUE(words.contains(ReportDateTime::format(printedAt).simplified())) << "the moment of printing";
    for (const char *expected : c.expected)
        EXPECT_TRUE(words.contains(QString::fromUtf8(expected).simplified())) << expected << "\n"
                                                                              << text->toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ReportPdf,
    ::testing::Values(
        PdfCase{"PortraitEnglish", English, false,
                {"HRM Data", "Interval session on the track", "Date: 22 Dec 2026", "Starttime: 13:30:00.0",
                 "Data per point: 2", "HR Splittimes", "Speed Splittimes",
                 "Total    Split   actual    min.   ave.   max.", "Zone 1: 50-150  (0:42)", "Zone 3:171-220",
                 "12122201.hrm"}},
        PdfCase{"PortraitDanish", Danish, false,
                {"Pulsdata", "Dato: 22. dec. 2026", "Starttid: 13:30:00.0", "Total tid: 01:00:00.0",
                 "Data per punkt: 2", "Puls splittider", "Fart splittider",
                 "Total    Omgang   aktuel    min.   gns.   maks.",
                 "Total   Omgang  km   km i alt   km/t (omgang)  km/t (i alt)"}},
        PdfCase{"LandscapeEnglish", English, true,
                {"HRM Data", "Interval session on the track", "12122201.hrm"}},
        PdfCase{"LandscapeDanish", Danish, true, {"Pulsdata", "12122201.hrm"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Laps that the first page cannot hold go on further pages, each headed by the file name and
// "continued", so that every lap is printed; a dozen laps still make one page.
struct LapsCase
{
    const char *name;
    int language;
    // Given to both split tables, which is what lets the test expect each lap time exactly twice.
    int laps;
    bool furtherPages;
    const char *continued;
};

class ReportPdfLaps : public ::testing::TestWithParam<LapsCase>
{
};

TEST_P(ReportPdfLaps, EveryLapIsPrinted)
{
    const LapsCase c = GetParam();
    WorkoutView input = sampleInput(c.language);
    input.hrSplitLines = hrSplitLines(c.laps);
    input.speedSplitLines = speedSplitLines(c.laps);
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("laps.pdf"));
    ASSERT_TRUE(writeReportPdf(bothPages(input).portraitPage, fileName).ok);

    const std::optional<QString> text = pdfText(fileName);
    if (!text)
        GTEST_SKIP() << "pdftotext is not installed";
    // Trimmed first, as in pageCount; otherwise the form feed after the last page would add an
    // empty page, and the loop below would look for a heading on it.
    const QStringList pages = text->trimmed().split(QLatin1Char('\f'));
    EXPECT_EQ(pages.size() > 1, c.furtherPages) << pages.size() << " pages";
    const QString heading = QStringLiteral("12122201.hrm (%1)").arg(QLatin1String(c.continued));
    // Starts at 1 because the first page carries no "continued" heading. With a dozen laps there
    // is one page, and the body does not run.
    for (qsizetype page = 1; page < pages.size(); ++page) {
        const QString words = pages[page].simplified();
        EXPECT_TRUE(words.contains(heading)) << "page " << page + 1;
        // A further page may carry the rest of either table or of both, so one of the two captions
        // is enough.
        EXPECT_TRUE(words.contains(reportCaption(QStringLiteral("heartRateSplitsCaption"))) ||
                    words.contains(reportCaption(QStringLiteral("speedSplitsCaption"))))
            << "page " << page + 1;
        // Keeps just the first two words of the headings. They open the headings of both tables,
        // "Total Omgang" in the Danish case above, so the check holds whichever table the page
        // goes on with.
        EXPECT_TRUE(words.contains(reportCaption(QStringLiteral("heartRateSplitsHeadings")).simplified().section(u' ', 0, 1)))
            << "page " << page + 1;
    }
    EXPECT_FALSE(pages.front().contains(heading));
    // Each lap's total time stands once in each of the two tables (the split column has two
    // digits of hours, so it does not count).
    for (int lap = 1; lap <= c.laps; ++lap) {
        // The look-behind and look-ahead refuse a digit or colon on either side, so "0:03:00" is
        // not found inside "00:03:00". Without them the split column would add to the count.
        const QRegularExpression time(
            QStringLiteral("(?<![\\d:])%1(?![\\d:])").arg(QRegularExpression::escape(lapTime(lap))));
        EXPECT_EQ(text->count(time), 2) << "lap " << lap << " (" << lapTime(lap).toStdString() << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Laps, ReportPdfLaps,
    ::testing::Values(LapsCase{"TwelveEnglish", English, 12, false, "continued"},
                      LapsCase{"ManyEnglish", English, 120, true, "continued"},
                      LapsCase{"ManyDanish", Danish, 120, true, "fortsat"},
                      LapsCase{"VeryManyDanish", Danish, 400, true, "fortsat"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ReportPdf, UnwritableFileGivesTheMessageAndLeavesNoFile)
{
    QTemporaryDir folder;
    // The temporary folder exists but missing/folder in it does not, so creating the file fails
    // with the system's "No such file or directory".
    const QString fileName = folder.filePath(QStringLiteral("missing/folder/report.pdf"));
    const ReportLayouts layouts = makeReportLayouts();
    const OutputResult result = writeReportPdf(layouts.portraitPage, fileName);
    EXPECT_FALSE(result.ok);
    // The file and the system's reason.
    EXPECT_EQ(result.message, QStringLiteral("Cannot create file ") + fileName + QStringLiteral(": No such file or directory"));
    EXPECT_FALSE(QFile::exists(fileName));
}

TEST(ReportPdf, ReplacesAnExistingFile)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("report.pdf"));
    {
        // The inner block closes the file before the report is written over it, so the old
        // contents have reached the disk by then.
        QFile old(fileName);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    ASSERT_TRUE(writeReportPdf(makeReportLayouts().landscapePage, fileName).ok);
    QFile written(fileName);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // A PDF file begins with these four characters, so finding them at the start shows that the
    // old text is gone and not merely added to.
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
}

// A write cut short (here by the file size limit, as on a full disk) is a
// failure, and the old file stays as it was.
TEST(ReportPdf, AWriteCutShortFailsAndKeepsTheOldFile)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("report.pdf"));
    {
        QFile old(fileName);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    const ReportLayouts layouts = makeReportLayouts();
    // Declared outside the block so that it outlives the limit object and can be checked after
    // that object is destroyed.
    OutputResult result;
    {
        const FileSizeLimit limit(1024);
        // If the limit did not take hold, the write would have no reason to fail, and the checks
        // below would say nothing about a write cut short.
        ASSERT_TRUE(limit.isActive());
        result = writeReportPdf(layouts.portraitPage, fileName);
    }

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, QStringLiteral("Cannot create file ") + fileName + QStringLiteral(": File too large"));
    QFile written(fileName);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("old contents"));
    // The folder holds nothing but the old report, so a failed write may not leave a partial or
    // temporary file beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.pdf")});
}

} // namespace
