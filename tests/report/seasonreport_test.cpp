// The season's report page: its captions, column headings and rows reach the PDF,
// and rows beyond the first page go on further pages under the same headings.

#include "report/reportoutput.h"
#include "report/seasonreport.h"
#include "ui/language/catalogues.h"

#include "support/pdftext.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zorvan;
using namespace zorvan::testing_support;

namespace {

// Renders invented workouts as the season report page into a PDF in a temporary folder and
// searches the text taken back out of that file. season() supplies the rows and pdfOf() writes and
// extracts, so the tests themselves only compare strings. The default locale is shared by the
// whole process and the expected dates are in British form, so both tests set it first and leave
// the C locale behind.
std::vector<WorkoutFigures> season(int count)
{
    std::vector<WorkoutFigures> rows;
    for (int i = 0; i < count; ++i) {
        WorkoutFigures f;
        f.path = QStringLiteral("/rides/w%1.hrm").arg(i);
        f.date = QDate(2025, 3, 3).addDays(i);
        f.start = QTime(7, 30);
        f.description = QStringLiteral("Ride %1").arg(i);
        f.durationSeconds = 3600;
        f.averageHeartRate = 140;
        f.maximumHeartRate = 170;
        f.trimp = 80 + i;
        rows.push_back(f);
    }
    return rows;
}

// A failed write is recorded without ending the test, and a PDF without readable text becomes an
// empty string, so the caller's searches then fail as well.
QString pdfOf(const std::vector<WorkoutFigures> &rows, int language, const QTemporaryDir &folder)
{
    const QString file = folder.filePath(QStringLiteral("season%1.pdf").arg(language));
    const OutputResult result = writeReportPdf(seasonReportPage(u"/rides"_qs, rows, language), file);
    EXPECT_TRUE(result.ok) << result.message.toStdString();
    return pdfText(file).value_or(QString());
}

} // namespace

TEST(SeasonReport, ChartsCaptionsHeadingsAndRowsInEitherLanguage)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QTemporaryDir folder;
    const QString english = pdfOf(season(3), 2, folder);
    // For three rows the last date is 3 March plus 2 days and the last load is 80 + 2 = 82, so
    // both strings depend on the final row.
    for (const char *text : {"Season", "3 workouts, 03/03/2025 – 05/03/2025", "Weekly training load (TRIMP)",
                             "Fitness, fatigue and form", "Morning HRV (RMSSD, ms)", "Average HR", "Ride 2", "82"})
        EXPECT_TRUE(english.contains(QString::fromUtf8(text))) << text << "\n" << english.toStdString();
    // The Danish catalogue stays installed only while the PDF is made; English is back before the
    // checks run.
    installLanguage(Danish);
    const QString danish = pdfOf(season(3), 1, folder);
    installLanguage(English);
    for (const char *text : {"Sæson", "3 træninger", "Kondition, træthed og form", "Middelpuls"})
        EXPECT_TRUE(danish.contains(QString::fromUtf8(text))) << text;
    QLocale::setDefault(QLocale::c());
}

TEST(SeasonReport, RowsBeyondThePageContinueOnFurtherPages)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QTemporaryDir folder;
    const QString text = pdfOf(season(150), 2, folder);
    EXPECT_TRUE(text.contains(u"Season (continued)"_qs));
    for (const char *row : {"Ride 0", "Ride 75", "Ride 149"})
        EXPECT_TRUE(text.contains(QLatin1String(row))) << row;
    EXPECT_GE(text.count(u"Average HR"_qs), 2) << "the headings on every page";
    QLocale::setDefault(QLocale::c());
}
