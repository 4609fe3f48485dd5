// The command-line exports: the runner on the example workout (report PDFs read back with
// pdftotext, chart pictures compared with the window's own bitmap), its failures, and the
// program itself started as a batch user would start it.

#include "app/batchexport.h"
#include "settings/memorysettingsstore.h"
#include "settings/settingsstore.h"
#include "app/mainwindow.h"
#include "base/filenames.h"
#include "app/commandline/exportcommand.h"
#include "chart/chartrenderer.h"
#include "chart/chartwidget.h"
#include "ui/language/catalogues.h"

#include "../support/fitfixtures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>
#include <ostream>
#include <vector>

using namespace zorvan;

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

const QString Example = QStringLiteral(ZORVAN_EXAMPLES "/hill-intervals.hrm");

// The output of a poppler tool on a PDF, or nothing when the tool is not installed.
std::optional<QString> popplerOutput(const char *tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(QLatin1String(tool));
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::optional<QString> pdfText(const QString &fileName)
{
    return popplerOutput("pdftotext", {QStringLiteral("-layout"), fileName, QStringLiteral("-")});
}

std::optional<QString> pdfInfo(const QString &fileName)
{
    return popplerOutput("pdfinfo", {fileName});
}

QByteArray fileBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ExportRun
{
    int status = -1;
    QString messages;
};

class ExportTest : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // `{dir}` in an argument stands for the test folder.
    ExportRun run(const std::vector<const char *> &arguments)
    {
        QStringList list;
        for (const char *argument : arguments)
            list.append(QString::fromUtf8(argument).replace(QLatin1String("{dir}"), folder.path()));
        ExportRun result;
        QTextStream stream(&result.messages);
        result.status = runBatchExport(list, stream, &store);
        stream.flush();
        return result;
    }
    QString path(const char *name) const { return folder.filePath(QLatin1String(name)); }

    // The chart of the example in a window started as usual, drawn at `size` (or the
    // export's default size).
    QImage windowChart(const std::optional<QSize> &size)
    {
        MainWindow window(&store);
        window.show();
        EXPECT_TRUE(window.openFile(Example));
        const auto *chart = window.findChild<ChartWidget *>(QStringLiteral("mainChartWidget"));
        if (!chart)
            return {};
        return renderImage(chart->chart(), size.value_or(DefaultChartPictureSize))
            .convertToFormat(QImage::Format_RGB32);
    }

    MemorySettingsStore store;
    QTemporaryDir folder;
};

struct ReportCase
{
    const char *name;
    std::optional<const char *> storedLanguage;
    std::vector<const char *> options;
    const char *title;
    const char *otherTitle;
    bool landscape;
    const char *comment; // nullptr: not checked
};

void PrintTo(const ReportCase &row, std::ostream *out)
{
    *out << row.name;
}

class ReportExport : public ExportTest, public ::testing::WithParamInterface<ReportCase>
{
};

TEST_P(ReportExport, WritesTheReportOfTheWorkout)
{
    const ReportCase &row = GetParam();
    if (row.storedLanguage)
        store.setValue(settingsKeyPath(), QStringLiteral("Language"), QLatin1String(*row.storedLanguage));
    std::vector<const char *> arguments = {"--export-report", "{dir}/report.pdf"};
    arguments.insert(arguments.end(), row.options.begin(), row.options.end());
    arguments.push_back(ZORVAN_EXAMPLES "/hill-intervals.hrm");

    const ExportRun result = run(arguments);
    ASSERT_EQ(result.status, ExportDone) << result.messages.toStdString();
    EXPECT_TRUE(fileBytes(path("report.pdf")).startsWith("%PDF-"));
    EXPECT_EQ(installedLanguage(), English) << "the export puts back the language in force";
    // The export reads the preferences and never writes them.
    EXPECT_EQ(store.value(settingsKeyPath(), QStringLiteral("Language")),
              row.storedLanguage ? std::optional<QString>(QLatin1String(*row.storedLanguage)) : std::nullopt);

    if (const std::optional<QString> info = pdfInfo(path("report.pdf"))) {
        EXPECT_TRUE(info->contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
            << info->toStdString();
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(*info);
        ASSERT_TRUE(size.hasMatch()) << info->toStdString();
        EXPECT_EQ(size.captured(1).toDouble() > size.captured(2).toDouble(), row.landscape);
    }
    const std::optional<QString> text = pdfText(path("report.pdf"));
    if (!text)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text->contains(QLatin1String(row.title))) << text->toStdString();
    EXPECT_FALSE(text->contains(QLatin1String(row.otherTitle))) << text->toStdString();
    EXPECT_TRUE(text->contains(QLatin1String("hill-intervals.hrm"))) << text->toStdString();
    if (row.comment) {
        EXPECT_TRUE(text->contains(QLatin1String(row.comment))) << text->toStdString();
    }
}

const ReportCase reportCases[] = {
    {"StoredEnglish", std::nullopt, {}, "HRM Data", "Pulsdata", false, nullptr},
    {"DanishByOption", std::nullopt, {"--language", "da"}, "Pulsdata", "HRM Data", false, nullptr},
    {"StoredDanish", "1", {}, "Pulsdata", "HRM Data", false, nullptr},
    {"EnglishOverStoredDanish", "1", {"--language", "en"}, "HRM Data", "Pulsdata", false, nullptr},
    {"GermanByOption", std::nullopt, {"--language", "de"}, "Pulsdaten", "HRM Data", false, nullptr},
    {"StoredGerman", "3", {}, "Pulsdaten", "HRM Data", false, nullptr},
    {"LandscapeWithComment",
     std::nullopt,
     {"--landscape", "--comment", "Tempo day"},
     "HRM Data",
     "Pulsdata",
     true,
     "Tempo day"},
};

INSTANTIATE_TEST_SUITE_P(Rows, ReportExport, ::testing::ValuesIn(reportCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct ChartCase
{
    const char *name;
    const char *output;
    std::optional<QSize> size; // none: the default size
    const char *format;
};

void PrintTo(const ChartCase &row, std::ostream *out)
{
    *out << row.name;
}

class ChartExport : public ExportTest, public ::testing::WithParamInterface<ChartCase>
{
};

TEST_P(ChartExport, WritesTheChartAsTheWindowShowsIt)
{
    const ChartCase &row = GetParam();
    std::vector<const char *> arguments = {"--export-chart", row.output};
    const QByteArray size =
        row.size ? QByteArray::number(row.size->width()) + 'x' + QByteArray::number(row.size->height())
                 : QByteArray();
    if (row.size) {
        arguments.push_back("--size");
        arguments.push_back(size.constData());
    }
    arguments.push_back(ZORVAN_EXAMPLES "/hill-intervals.hrm");

    const ExportRun result = run(arguments);
    ASSERT_EQ(result.status, ExportDone) << result.messages.toStdString();
    const QString output = QString::fromUtf8(row.output).replace(QLatin1String("{dir}"), folder.path());
    const QByteArray bytes = fileBytes(output);
    const QImage picture = QImage::fromData(bytes, row.format);
    ASSERT_FALSE(picture.isNull());

    EXPECT_EQ(picture.size(), row.size.value_or(DefaultChartPictureSize));
    // Pixel for pixel the window's chart.
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), windowChart(row.size));
}

const ChartCase chartCases[] = {
    {"PngDefaultSize", "{dir}/chart.png", std::nullopt, "PNG"},
    {"BmpDefaultSize", "{dir}/chart.BMP", std::nullopt, "BMP"},
    {"PngGivenSize", "{dir}/chart.png", QSize(321, 203), "PNG"},
    {"BmpGivenSize", "{dir}/chart.bmp", QSize(1000, 40), "BMP"},
};

INSTANTIATE_TEST_SUITE_P(Rows, ChartExport, ::testing::ValuesIn(chartCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct FailureCase
{
    const char *name;
    std::vector<const char *> arguments;
    int status;
    const char *message;
};

void PrintTo(const FailureCase &row, std::ostream *out)
{
    *out << row.name;
}

class ExportFailure : public ExportTest, public ::testing::WithParamInterface<FailureCase>
{
};

// What the failure rows find in the test folder: two folders named like outputs, a FIFO
// and texts in UTF-16 (little-endian, with its mark) and UTF-32 (big-endian, without one).
QStringList makeFailureFixtures(const QString &folder)
{
    const QDir dir(folder);
    EXPECT_TRUE(dir.mkdir(QStringLiteral("folder.png")));
    EXPECT_TRUE(dir.mkdir(QStringLiteral("folder.pdf")));
    EXPECT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.hrm"))).constData(), 0600), 0);
    const QString text = QStringLiteral("[Params]\r\nInterval=5\r\n[HRData]\r\n120\t250\t80\r\n");
    QByteArray utf16("\xff\xfe"), utf32;
    for (const QChar c : text) {
        utf16 += char(c.unicode()) + QByteArray(1, '\0');
        utf32 += QByteArray(3, '\0') + char(c.unicode());
    }
    for (const auto &[name, bytes] : {std::pair{"utf16.hrm", utf16}, std::pair{"utf32.hrm", utf32}}) {
        QFile file(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    return dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

TEST_P(ExportFailure, ExplainsAndWritesNothing)
{
    const FailureCase &row = GetParam();
    const QStringList fixtures = makeFailureFixtures(folder.path());
    const ExportRun result = run(row.arguments);
    EXPECT_EQ(result.status, row.status);
    const QString expected = QString::fromUtf8(row.message).replace(QLatin1String("{dir}"), folder.path());
    EXPECT_TRUE(result.messages.contains(expected)) << result.messages.toStdString();
    // Every line names the program; a wrong command line is one line and the hint.
    QStringList lines = result.messages.split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.last().isEmpty()) << result.messages.toStdString();
    lines.removeLast();
    if (row.status == ExportBadUsage) {
        ASSERT_EQ(lines.size(), 2) << result.messages.toStdString();
        EXPECT_EQ(lines.takeLast(), QStringLiteral("Try 'zorvan --help'."));
    }
    for (const QString &line : lines)
        EXPECT_TRUE(line.startsWith(QLatin1String("zorvan: "))) << line.toStdString();
    // Only what the fixtures made is left in the test folder, and the folders are empty.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), fixtures);
    for (const char *made : {"folder.png", "folder.pdf"})
        EXPECT_TRUE(QDir(path(made)).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

const FailureCase failureCases[] = {
    {"MissingWorkout",
     {"--export-report", "{dir}/out.pdf", "{dir}/missing.hrm"},
     ExportFailed,
     "missing.hrm: No such file or directory"},
    {"WorkoutIsAFolder", {"--export-chart", "{dir}/out.png", "{dir}/folder.png"}, ExportFailed,
     "folder.png: This is not an ordinary file"},
    {"WorkoutIsAFifo", {"--export-chart", "{dir}/out.png", "{dir}/fifo.hrm"}, ExportFailed,
     "zorvan: Cannot open the workout file {dir}/fifo.hrm: This is not an ordinary file (but a folder, a device "
     "or a pipe)."},
    {"Utf16Workout", {"--export-report", "{dir}/out.pdf", "{dir}/utf16.hrm"}, ExportFailed,
     "utf16.hrm: The file is UTF-16 text, which HRM files are not."},
    {"Utf32Workout", {"--export-hrv", "{dir}/out.csv", "{dir}/utf32.hrm"}, ExportFailed,
     "utf32.hrm: The file is UTF-32 text, which HRM files are not."},
    {"ReportOverAFolder",
     {"--export-report", "{dir}/folder.pdf", ZORVAN_EXAMPLES "/hill-intervals.hrm"},
     ExportFailed,
     "Cannot create file {dir}/folder.pdf: it is not a regular file"},
    {"ReportInMissingFolder",
     {"--export-report", "{dir}/nowhere/out.pdf", ZORVAN_EXAMPLES "/hill-intervals.hrm"},
     ExportFailed,
     "zorvan: Cannot create file {dir}/nowhere/out.pdf: No such file or directory"},
    {"ChartOverAFolder",
     {"--export-chart", "{dir}/folder.png", "--size", "10x10", ZORVAN_EXAMPLES "/hill-intervals.hrm"},
     ExportFailed,
     "Cannot create file {dir}/folder.png: it is not a regular file"},
    {"ChartInMissingFolder",
     {"--export-chart", "{dir}/nowhere/out.bmp", ZORVAN_EXAMPLES "/hill-intervals.hrm"},
     ExportFailed,
     "Cannot create file {dir}/nowhere/out.bmp: No such file or directory"},
    {"NoWorkout", {"--export-report", "{dir}/out.pdf"}, ExportBadUsage, "zorvan: The HRM file to export is missing."},
    {"NoOutput", {"--export-chart"}, ExportBadUsage, "zorvan: Missing value after '--export-chart'."},
    {"UnknownOption", {"--export-chart", "{dir}/out.png", "-fast", ZORVAN_EXAMPLES "/hill-intervals.hrm"},
     ExportBadUsage, "zorvan: Unknown option '-fast'."},
    {"BadSize",
     {"--export-chart", "{dir}/out.png", "--size", "0x10", ZORVAN_EXAMPLES "/hill-intervals.hrm"},
     ExportBadUsage,
     "--size"},
    {"BadLanguage",
     {"--export-report", "{dir}/out.pdf", "--language", "xx", ZORVAN_EXAMPLES "/hill-intervals.hrm"},
     ExportBadUsage,
     "--language"},
    {"OptionOfTheOtherExport",
     {"--export-chart", "{dir}/out.png", "--landscape", ZORVAN_EXAMPLES "/hill-intervals.hrm"},
     ExportBadUsage,
     "--landscape"},
    {"PictureType",
     {"--export-chart", "{dir}/out.jpg", ZORVAN_EXAMPLES "/hill-intervals.hrm"},
     ExportBadUsage,
     ".png"},
    {"ReportType",
     {"--export-report", "{dir}/out.png", ZORVAN_EXAMPLES "/hill-intervals.hrm"},
     ExportBadUsage,
     "zorvan: The output of --export-report must be a .pdf file: {dir}/out.png"},
    {"StandardOutput",
     {"--export-report", "-", ZORVAN_EXAMPLES "/hill-intervals.hrm"},
     ExportBadUsage,
     "zorvan: The exports write files, not the standard output: name the file instead of '-'."},
    {"NoExport", {ZORVAN_EXAMPLES "/hill-intervals.hrm"}, ExportBadUsage, "zorvan: No export was asked for."},
    {"HrvOfHeartRates",
     {"--export-hrv", "{dir}/out.csv", ZORVAN_EXAMPLES "/hill-intervals.hrm"},
     ExportFailed,
     "no R-R recording"},
    {"HrvType", {"--export-hrv", "{dir}/out.txt", ZORVAN_TEST_DATA "/rr-beats.hrm"}, ExportBadUsage, ".csv"},
    {"HrvInMissingFolder",
     {"--export-hrv", "{dir}/nowhere/out.csv", ZORVAN_TEST_DATA "/rr-beats.hrm"},
     ExportFailed,
     "Cannot create file {dir}/nowhere/out.csv: No such file or directory"},
    {"HrvWithReportOption",
     {"--export-hrv", "{dir}/out.csv", "--landscape", ZORVAN_TEST_DATA "/rr-beats.hrm"},
     ExportBadUsage,
     "--landscape"},
};

INSTANTIATE_TEST_SUITE_P(Rows, ExportFailure, ::testing::ValuesIn(failureCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The figures of the whole recording, then one row per beat; a file already there is
// replaced.
TEST_F(ExportTest, HrvOfAnRRRecordingAsCsv)
{
    QFile old(path("out.csv"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old text that is longer than nothing\n");
    old.close();
    const ExportRun result = run({"--export-hrv", "{dir}/out.csv", ZORVAN_TEST_DATA "/rr-beats.hrm"});
    ASSERT_EQ(result.status, ExportDone) << result.messages.toStdString();
    const QList<QByteArray> lines = fileBytes(path("out.csv")).split('\n');
    ASSERT_GT(lines.size(), 19 + 1 + 1 + 180 + 1 + 1);
    EXPECT_EQ(lines[0], "figure,value");
    EXPECT_EQ(lines[1], "beats,180");
    EXPECT_EQ(lines[2], "artefacts,1");
    EXPECT_TRUE(lines[10].startsWith("lf_ms2,") && lines[10].size() > 8) << lines[10].toStdString();
    EXPECT_TRUE(lines[14].startsWith("alpha1,") && lines[14].size() > 7) << lines[14].toStdString();
    EXPECT_EQ(lines[20], "beat,time_s,rr_ms,artefact");
    EXPECT_TRUE(lines[21].startsWith("1,1.")) << lines[21].toStdString(); // 500 ms delay + the first beat
    EXPECT_TRUE(lines[81].startsWith("61,") && lines[81].endsWith(",1400,1")) << lines[81].toStdString();
    EXPECT_TRUE(lines[82].endsWith(",0"));
    EXPECT_EQ(lines[201], "");
    EXPECT_EQ(lines[202], "time_s,alpha1,mean_hr_bpm,artefact_percent");
    EXPECT_EQ(lines.back(), "");
}

// The intervals of rr-beats.hrm (ms), read plainly from its [HRData] lines.
std::vector<double> rrBeatsIntervals()
{
    const QList<QByteArray> lines = fileBytes(QStringLiteral(ZORVAN_TEST_DATA "/rr-beats.hrm")).split('\n');
    std::vector<double> intervals;
    bool inData = false;
    for (const QByteArray &line : lines) {
        const QByteArray value = line.trimmed();
        if (inData && !value.isEmpty())
            intervals.push_back(value.toDouble());
        inData = inData || value == "[HRData]";
    }
    return intervals;
}

// Beats further than `levelMs` from the median of the 11 beats centred on them (fewer at
// the ends; an even count takes the mean of the middle two).
int beyondLocalMedian(const std::vector<double> &rr, double levelMs)
{
    int found = 0;
    const int n = int(rr.size());
    for (int i = 0; i < n; ++i) {
        std::vector<double> near(rr.begin() + std::max(0, i - 5), rr.begin() + std::min(n, i + 6));
        std::sort(near.begin(), near.end());
        const std::size_t m = near.size();
        const double median = m % 2 ? near[m / 2] : (near[m / 2 - 1] + near[m / 2]) / 2;
        found += std::abs(rr[std::size_t(i)] - median) > levelMs ? 1 : 0;
    }
    return found;
}

// The stored correction and α1's stored window and step reach the CSV: the artefacts
// found and the rows of α1 over the workout, one every step from the first beat plus
// a window up to the last beat.
TEST_F(ExportTest, HrvCsvHonoursTheStoredCorrectionWindowAndStep)
{
    const std::vector<double> rr = rrBeatsIntervals();
    ASSERT_EQ(rr.size(), 180u);
    const double span = std::accumulate(rr.begin() + 1, rr.end(), 0.0) / 1000.0; // first to last beat
    const struct
    {
        const char *name;
        std::vector<std::pair<const char *, const char *>> stored;
        int artefacts;
        double window, step;
    } rows[] = {
        {"the 20 % rule finds the 1400-ms beat", {}, 1, 120, 5},
        {"none", {{"HrvArtefactMethod", "1"}}, 0, 120, 5},
        {"very strong: 50 ms", {{"HrvArtefactMethod", "2"}, {"HrvArtefactLevel", "4"}}, beyondLocalMedian(rr, 50), 120, 5},
        {"a minute every 10 s", {{"Alpha1WindowSeconds", "60"}, {"Alpha1StepSeconds", "10"}}, 1, 60, 10},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        store = MemorySettingsStore();
        for (const auto &[key, value] : row.stored)
            store.setValue(settingsKeyPath(), QLatin1String(key), QLatin1String(value));
        const ExportRun result = run({"--export-hrv", "{dir}/out.csv", ZORVAN_TEST_DATA "/rr-beats.hrm"});
        ASSERT_EQ(result.status, ExportDone) << result.messages.toStdString();
        const QList<QByteArray> lines = fileBytes(path("out.csv")).split('\n');
        EXPECT_EQ(lines[2], "artefacts," + QByteArray::number(row.artefacts));
        const qsizetype header = lines.indexOf("time_s,alpha1,mean_hr_bpm,artefact_percent");
        ASSERT_GT(header, 0);
        const int windows = int(std::floor((span - row.window) / row.step + 1e-9)) + 1;
        EXPECT_EQ(lines.size() - header - 2, windows) << "rows after the header, less the last line end";
    }
}

// A CSV write cut short (the file size limit, as on a full disk) fails and keeps the old file.
TEST_F(ExportTest, HrvCsvCutShortKeepsTheOldFile)
{
    QFile old(path("out.csv"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = limit;
    small.rlim_cur = 1024; // the CSV of rr-beats.hrm is about 3 KB
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const ExportRun result = run({"--export-hrv", "{dir}/out.csv", ZORVAN_TEST_DATA "/rr-beats.hrm"});
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_EQ(result.status, ExportFailed);
    EXPECT_EQ(result.messages, QStringLiteral("zorvan: Cannot create file ") + path("out.csv") +
                                   QStringLiteral(": File too large\n"));
    EXPECT_EQ(fileBytes(path("out.csv")), QByteArray("old contents"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.csv")});
}

// A workout named relative to the current folder, its name not UTF-8, is read
// under its exact bytes.
TEST_F(ExportTest, RelativeNameThatIsNotUtf8IsRead)
{
    const QByteArray workout = QFile::encodeName(folder.path()) + "/s\xf8ren.hrm";
    {
        const QByteArray content = fileBytes(ZORVAN_TEST_DATA "/rr-beats.hrm");
        ASSERT_FALSE(content.isEmpty());
        FILE *file = std::fopen(workout.constData(), "wb");
        ASSERT_TRUE(file);
        std::fwrite(content.constData(), 1, size_t(content.size()), file);
        std::fclose(file);
    }
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    QString messages;
    QTextStream stream(&messages);
    const int status = runBatchExport({"--export-hrv", "out.csv", decodeFileName("s\xf8ren.hrm")}, stream, &store);
    stream.flush();
    QDir::setCurrent(before);
    std::remove(workout.constData());
    EXPECT_EQ(status, ExportDone) << messages.toStdString();
    EXPECT_TRUE(fileBytes(path("out.csv")).startsWith("figure,value\nbeats,180\n"));
}

TEST_F(ExportTest, ReportOverTheWorkoutLeavesTheWorkout)
{
    // A workout whose name the report takes.
    const QString workout = path("workout.pdf");
    ASSERT_TRUE(QFile::copy(Example, workout));
    const ExportRun result = run({"--export-report", "{dir}/workout.pdf", "{dir}/./workout.pdf"});
    EXPECT_EQ(result.status, ExportBadUsage);
    EXPECT_TRUE(result.messages.contains(QLatin1String("the workout file itself"))) << result.messages.toStdString();
    EXPECT_EQ(fileBytes(workout), fileBytes(Example));
}

// The report's Selection averages are those of the whole recording, every
// sample counted, whichever curves the stored preferences tick.
class ReportAverages : public ExportTest
{
  protected:
    // `averages` as pdftotext gives them, blanks run together.
    void expectForEveryTick(const char *file, const QStringList &averages)
    {
        const std::vector<std::vector<const char *>> ticks = {
            {"VektaPulsGraf", "1", "VektaHastGraf", "0", "VektaKadeGraf", "0", "VektaKraftGraf", "0"},
            {"VektaPulsGraf", "1", "VektaHastGraf", "1", "VektaKadeGraf", "1", "VektaKraftGraf", "1"},
            {"VektaPulsGraf", "0", "VektaHastGraf", "1", "VektaKadeGraf", "0", "VektaKraftGraf", "0"},
        };
        for (const std::vector<const char *> &tick : ticks) {
            SCOPED_TRACE(testing::Message() << "ticks " << tick[1] << tick[3] << tick[5] << tick[7]);
            for (std::size_t i = 0; i + 1 < tick.size(); i += 2)
                store.setValue(settingsKeyPath(), QLatin1String(tick[i]), QLatin1String(tick[i + 1]));
            const ExportRun result = run({"--export-report", "{dir}/report.pdf", file});
            ASSERT_EQ(result.status, ExportDone) << result.messages.toStdString();
            const std::optional<QString> text = pdfText(path("report.pdf"));
            if (!text)
                GTEST_SKIP() << "pdftotext is not installed";
            const QString page = text->simplified();
            for (const QString &average : averages)
                EXPECT_TRUE(page.contains(average)) << average.toStdString() << " not in " << page.toStdString();
        }
    }
};

TEST_F(ReportAverages, HandTypedWorkoutCountsItsFirstSamples)
{
    // 1555 / 10 beats a minute, 3013 / 10 tenths of km/h, 880 / 10 a minute.
    expectForEveryTick(ZORVAN_TEST_DATA "/ten-minutes-by-hand.hrm", {"HR: 156", "Speed: 30.13", "Kad.: 88"});
}

TEST_F(ReportAverages, SharedSixColumnRecording)
{
    if (!QFileInfo(QStringLiteral(ZORVAN_DEVICE_DATA)).isDir())
        GTEST_SKIP() << "Device recordings not found at " ZORVAN_DEVICE_DATA
                        " (the folder beside the project is absent); skipped";
    expectForEveryTick(ZORVAN_DEVICE_DATA "/6columns-crlf.hrm", {"HR: 111", "Speed: 29.12", "Kad.: 90", "Power: 92 W"});
}

// The program started by a batch user: its own configuration folder, and the display,
// platform and runtime folder that `variables` give ("{dir}" for the test folder).
struct ProgramRun
{
    int exitCode = -1;
    QString errors;
};

using Variables = std::vector<std::pair<const char *, const char *>>;

QProcessEnvironment programEnvironment(const QString &configFolder, const Variables &variables,
                                       const QString &folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         {"QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    for (const auto &[name, value] : variables)
        environment.insert(QLatin1String(name), QString::fromUtf8(value).replace(QLatin1String("{dir}"), folder));
    return environment;
}

// With `addressSpace` bytes (0: no limit), the program runs under that address-space limit.
ProgramRun runProgram(const QStringList &arguments, const QProcessEnvironment &environment, rlim_t addressSpace = 0)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (addressSpace > 0) {
        process.setChildProcessModifier([addressSpace] {
            const rlimit limit{addressSpace, addressSpace};
            setrlimit(RLIMIT_AS, &limit);
        });
    }
    process.start(QStringLiteral(ZORVAN_EXECUTABLE), arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

struct EnvironmentCase
{
    const char *name;
    Variables variables;
};

void PrintTo(const EnvironmentCase &row, std::ostream *out)
{
    *out << row.name;
}

class ProgramEnvironment : public ExportTest, public ::testing::WithParamInterface<EnvironmentCase>
{
};

// An export needs no display and says nothing when it succeeds, whatever display,
// platform or runtime folder the environment names (an ssh session, cron, su).
TEST_P(ProgramEnvironment, ExportsOffscreenAndSilently)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("shared")));
    ASSERT_TRUE(QFile::setPermissions(path("shared"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                           QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                           QFileDevice::ExeOther));
    const QString config = path("config");
    const ProgramRun done = runProgram({QStringLiteral("--export-chart"), path("chart.png"),
                                        QStringLiteral("--size"), QStringLiteral("300x200"), Example},
                                       programEnvironment(config, GetParam().variables, folder.path()));
    EXPECT_EQ(done.exitCode, ExportDone) << done.errors.toStdString();
    EXPECT_EQ(done.errors, QString());
    EXPECT_EQ(QImage(path("chart.png")).size(), QSize(300, 200));
    // No preferences were written.
    EXPECT_FALSE(QFileInfo::exists(config));
}

const EnvironmentCase environmentCases[] = {
    {"NoDisplay", {}},
    {"DisplayNotThere", {{"DISPLAY", ":71"}}},
    {"PlatformNamed", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":71"}}},
    {"WaylandNotThere", {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-71"}}},
    {"ThemeNamed", {{"QT_QPA_PLATFORMTHEME", "gtk3"}, {"DISPLAY", ":71"}}},
    {"RuntimeFolderNotPrivate", {{"XDG_RUNTIME_DIR", "{dir}/shared"}}},
};

INSTANTIATE_TEST_SUITE_P(Rows, ProgramEnvironment, ::testing::ValuesIn(environmentCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ExportTest, ProgramNamesAWorkoutItCannotRead)
{
    const QString config = path("config");
    const ProgramRun missing = runProgram({QStringLiteral("--export-chart"), path("missing.png"), path("missing.hrm")},
                                          programEnvironment(config, {}, folder.path()));
    EXPECT_EQ(missing.exitCode, ExportFailed);
    EXPECT_EQ(missing.errors, QStringLiteral("zorvan: Cannot open the workout file ") + path("missing.hrm") +
                                  QStringLiteral(": No such file or directory\n"));
    EXPECT_FALSE(QFile::exists(path("missing.png")));
    EXPECT_FALSE(QFileInfo::exists(config));
}

// The program makes its exports under a QGuiApplication, where making a widget ends it:
// every kind of export, run by the program itself, ends well and says nothing.
TEST_F(ExportTest, ProgramMakesEveryExportWithoutAWidget)
{
    const QString beats = QStringLiteral(ZORVAN_TEST_DATA "/rr-beats.hrm");
    const struct
    {
        const char *name;
        QStringList arguments;
    } exports[] = {
        {"report of beats", {QStringLiteral("--export-report"), path("report.pdf"), beats}},
        {"graph page in Danish",
         {QStringLiteral("--export-report"), path("graph.pdf"), QStringLiteral("--landscape"),
          QStringLiteral("--language"), QStringLiteral("da"), Example}},
        {"chart", {QStringLiteral("--export-chart"), path("chart.bmp"), QStringLiteral("--size"),
                   QStringLiteral("200x100"), beats}},
        {"heart-rate variability", {QStringLiteral("--export-hrv"), path("beats.csv"), beats}},
        {"conversion", {QStringLiteral("--convert"), path("copy.hrm"), beats}},
        {"summary", {QStringLiteral("--export-summary"), path("summary.csv"), Example, beats}},
    };
    for (const auto &kind : exports) {
        const ProgramRun done = runProgram(kind.arguments, programEnvironment(path("config"), {}, folder.path()));
        EXPECT_EQ(done.exitCode, ExportDone) << kind.name << ": " << done.errors.toStdString();
        EXPECT_EQ(done.errors, QString()) << kind.name;
        EXPECT_GT(QFileInfo(kind.arguments.at(1)).size(), 0) << kind.name;
    }
}

// Under a file-size limit (ulimit -f) a write past it would end the program by SIGXFSZ
// (status 153 in a shell): the export fails with the reason instead and keeps the old file.
TEST_F(ExportTest, ProgramUnderAFileSizeLimitSaysFileTooLarge)
{
    const QString report = path("report.pdf");
    {
        QFile old(report);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    const QByteArray errorsName = QFile::encodeName(path("errors.txt"));
    // Everything the child needs is made before the fork.
    std::vector<QByteArray> storage = {ZORVAN_EXECUTABLE, "--export-report", QFile::encodeName(report),
                                       QFile::encodeName(Example)};
    std::vector<char *> argv;
    for (QByteArray &argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> variables;
    for (const QString &entry : programEnvironment(path("config"), {}, folder.path()).toStringList())
        variables.push_back(entry.toLocal8Bit());
    std::vector<char *> envp;
    for (QByteArray &entry : variables)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    const int errors = ::open(errorsName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(errors, 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The signal as a shell leaves it, and a limit far below the size of the report.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0 || ::dup2(errors, STDERR_FILENO) < 0)
            ::_exit(99);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(98);
    }
    ::close(errors);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), ExportFailed);
    EXPECT_EQ(QString::fromLocal8Bit(fileBytes(path("errors.txt"))),
              QStringLiteral("zorvan: Cannot create file ") + report + QStringLiteral(": File too large\n"));
    EXPECT_EQ(fileBytes(report), QByteArray("old contents"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList({QStringLiteral("errors.txt"), QStringLiteral("report.pdf")}));
}

// A picture of 64 megapixels under address-space limits that do and do not leave room for it:
// the program either writes it whole or says that the memory is not there, with exit status 1
// and no file; it neither aborts nor waits for ever.
TEST_F(ExportTest, ALargePictureUnderAMemoryLimitIsWrittenOrRefusedWithAMessage)
{
    const QString config = path("config");
    for (const rlim_t megabytes : {700, 900, 1200, 1600}) {
        for (const char *suffix : {"png", "bmp"}) {
            const QString out = path(QStringLiteral("big%1.%2").arg(megabytes).arg(QLatin1String(suffix)).toLatin1().constData());
            const ProgramRun run = runProgram({QStringLiteral("--export-chart"), out, QStringLiteral("--size"),
                                               QStringLiteral("8000x8000"), Example},
                                              programEnvironment(config, {}, folder.path()), megabytes << 20);
            SCOPED_TRACE(out.toStdString() + ": " + run.errors.toStdString());
            ASSERT_TRUE(run.exitCode == ExportDone || run.exitCode == ExportFailed)
                << "ended by a signal, timed out or status " << run.exitCode;
            if (run.exitCode == ExportDone) {
                EXPECT_EQ(QImageReader(out).size(), QSize(8000, 8000));
            } else {
                EXPECT_TRUE(run.errors.contains(QLatin1String("Not enough memory to")));
                EXPECT_FALSE(QFile::exists(out));
            }
            QFile::remove(out);
        }
    }
}

} // namespace

// A watch's file through the exports: --convert writes the HRM text and the beats beside
// it, --export-hrv takes those beats, and a damaged file says how much was read.
TEST_F(ExportTest, FitFileConvertedToHrmWithItsBeatsBeside)
{
    const QString fit = path("ride.fit");
    QFile file(fit);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(testing_support::fitRideWithPause());
    file.close();

    const ExportRun converted = run({"--convert", "{dir}/out.hrm", "{dir}/ride.fit"});
    ASSERT_EQ(converted.status, ExportDone) << converted.messages.toStdString();
    EXPECT_TRUE(converted.messages.isEmpty());
    const QByteArray hrm = fileBytes(path("out.hrm"));
    EXPECT_TRUE(hrm.startsWith("[Params]\r\nVersion=106\r\n"));
    EXPECT_TRUE(hrm.contains("\r\nConvertedFrom=FIT\r\n"));
    EXPECT_TRUE(hrm.endsWith("\r\n150\t216\t90\t103\t250\r\n150\t216\t90\t103\t250\r\n"));
    EXPECT_TRUE(fileBytes(path("out.rr.hrm")).endsWith("[HRData]\r\n600\r\n610\r\n590\r\n605\r\n"));

    const ExportRun hrv = run({"--export-hrv", "{dir}/beats.csv", "{dir}/ride.fit"});
    ASSERT_EQ(hrv.status, ExportDone) << hrv.messages.toStdString();
    const QList<QByteArray> lines = fileBytes(path("beats.csv")).split('\n');
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines[1], "beats,4");

    const ExportRun wrongType = run({"--convert", "{dir}/out.txt", "{dir}/ride.fit"});
    EXPECT_EQ(wrongType.status, ExportBadUsage);
    EXPECT_TRUE(wrongType.messages.contains(QStringLiteral(".hrm"))) << wrongType.messages.toStdString();

    QByteArray cut = testing_support::fitRideWithPause();
    cut.chop(2 + 42 + 5);
    QFile damaged(path("cut.fit"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(cut);
    damaged.close();
    const ExportRun chart = run({"--export-chart", "{dir}/cut.png", "{dir}/cut.fit"});
    EXPECT_EQ(chart.status, ExportDone);
    EXPECT_EQ(chart.messages, QStringLiteral("zorvan: %1: The file ends early: 5 records read\n").arg(path("cut.fit")));

    QFile empty(path("empty.gpx"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.write("<gpx xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><trkseg></trkseg></trk></gpx>");
    empty.close();
    const ExportRun none = run({"--export-chart", "{dir}/none.png", "{dir}/empty.gpx"});
    EXPECT_EQ(none.status, ExportFailed);
    EXPECT_TRUE(none.messages.contains(QStringLiteral("The GPX file holds no records."))) << none.messages.toStdString();
    EXPECT_FALSE(QFile::exists(path("none.png")));
}

// One row per file in the order given, the figures of the formats' summary; a file that
// cannot be read has its row with the reason, and the run ends with status 1.
TEST_F(ExportTest, SummaryOfManyFilesHasARowForEach)
{
    QFile fit(path("ride.fit"));
    ASSERT_TRUE(fit.open(QIODevice::WriteOnly));
    fit.write(testing_support::fitRideWithPause());
    fit.close();

    const ExportRun done = run({"--export-summary", "{dir}/sum.csv", "{dir}/ride.fit", ZORVAN_EXAMPLES "/hill-intervals.hrm"});
    ASSERT_EQ(done.status, ExportDone) << done.messages.toStdString();
    EXPECT_TRUE(done.messages.isEmpty());
    const QList<QByteArray> lines = fileBytes(path("sum.csv")).split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "file,format,sport,start,elapsed_s,moving_s,distance_km,avg_hr_bpm,max_hr_bpm,avg_speed_kmh,"
                        "min_altitude_m,max_altitude_m,ascent_m,avg_power_w,laps,rr_count,trimp_banister,trimp_edwards,error");
    // The six records: heart rates 800 / 6, speeds 35 / 6 m/s, power 1450 / 6 W; the laps 50 + 60 m.
    const QDateTime start = QDateTime::fromSecsSinceEpoch(testing_support::kFitStartUnix, Qt::UTC);
    EXPECT_TRUE(QString::fromUtf8(lines[1]).startsWith(
        path("ride.fit") + QStringLiteral(",FIT,,%1,14.0,10.0,0.110,133.3,160,21.00,100.0,104.0,,241.7,2,4,")
                               .arg(start.toString(Qt::ISODate))))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(ZORVAN_EXAMPLES "/hill-intervals.hrm,HRM,")) << lines[2].toStdString();
    EXPECT_EQ(lines[3], "");

    const ExportRun failed = run({"--export-summary", "{dir}/sum.csv", "{dir}/missing.fit", "{dir}/ride.fit"});
    EXPECT_EQ(failed.status, ExportFailed);
    EXPECT_TRUE(failed.messages.contains(QStringLiteral("1 of 2 files could not be read"))) << failed.messages.toStdString();
    const QList<QByteArray> rows = fileBytes(path("sum.csv")).split('\n');
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(QString::fromUtf8(rows[1]), path("missing.fit") + QStringLiteral(",,,,,,,,,,,,,,,,,,No such file or directory"));
    EXPECT_TRUE(rows[2].startsWith(path("ride.fit").toUtf8() + ",FIT,"));

    EXPECT_EQ(run({"--export-summary", "{dir}/sum.txt", "{dir}/ride.fit"}).status, ExportBadUsage);
    EXPECT_EQ(run({"--export-summary", "{dir}/ride.fit", "{dir}/ride.fit"}).status, ExportBadUsage);
}
