#include "app/newfile/newfiletext.h"

#include "formats/hrm/header.h"
#include "formats/hrm/samples.h"

#include "base/textcodec.h"
#include "base/textlines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <optional>

namespace zorvan {
namespace {

// Sets the default locale for one test and restores the previous one.
class LocaleGuard
{
public:
    explicit LocaleGuard(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

// The dialog's values as it starts, on 21 December 1999.
NewFileValues defaultValues()
{
    NewFileValues v;
    v.date = QDate(1999, 12, 21);
    v.startTime = QStringLiteral("13:30:00");
    v.length = QStringLiteral("02:30:00");
    v.heartRates = QStringList{"123", "126", "131", "..."};
    v.speeds = QStringList{"28.3", "29.1", "30.8", "..."};
    v.cadences = QStringList{"89", "94", "107", "..."};
    return v;
}

QByteArray expectedDefaultFile(const QByteArray &dateLine)
{
    return "[Params]\r\n" + dateLine + "\r\n"
           "StartTime=13:30:00\r\n"
           "Length=02:30:00\r\n"
           "Interval=5\r\n"
           "Upper3=220\r\n"
           "Lower3=171\r\n"
           "Upper2=170\r\n"
           "Lower2=151\r\n"
           "Upper1=150\r\n"
           "Lower1=50\r\n"
           "[Note]\r\n"
           "\r\n"
           "[HRData]\r\n"
           "123\t283\t89\r\n"
           "126\t291\t94\r\n"
           "131\t308\t107\r\n"
           "...\r\n";
}

TEST(NewFileText, DefaultValuesGiveTheWorkedExampleByteForByte)
{
    // Short date format "dd-MM-yyyy", a point as the decimal separator.
    LocaleGuard locale(QLocale(QLocale::Dutch, QLocale::Netherlands));
    EXPECT_EQ(hrmFileBytes(newFileLines(defaultValues())), expectedDefaultFile("Date=21-12-1999"));
}

TEST(NewFileText, CommaLocaleStillReadsPointSpeedsAndWritesItsOwnDate)
{
    LocaleGuard locale(QLocale(QLocale::Danish, QLocale::Denmark));
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(hrmFileBytes(newFileLines(defaultValues())), expectedDefaultFile("Date=21.12.1999"));

    NewFileValues v = defaultValues();
    v.speeds = QStringList{"28,3", "29.1"};
    const QStringList lines = newFileLines(v);
    EXPECT_EQ(lines[14], "123\t283\t89");
    EXPECT_EQ(lines[15], "126\t291\t94");
}

TEST(NewFileText, HeaderCarriesTypedTextsZonesAndNoteAsTheyStand)
{
    LocaleGuard locale(QLocale(QLocale::Dutch, QLocale::Netherlands));
    NewFileValues v = defaultValues();
    v.startTime = QStringLiteral("7:05:00");
    v.length = QStringLiteral("::");
    v.upper3 = 200, v.lower3 = 180, v.upper2 = 179, v.lower2 = 160, v.upper1 = 159, v.lower1 = -3;
    v.note = QStringLiteral(" Bakke æøå ");
    const QStringList lines = newFileLines(v);
    const QStringList expected{"[Params]", "Date=21-12-1999", "StartTime=7:05:00", "Length=::",
                               "Interval=5", "Upper3=200", "Lower3=180", "Upper2=179", "Lower2=160",
                               "Upper1=159", "Lower1=-3", "[Note]", " Bakke æøå ", "[HRData]"};
    EXPECT_EQ(lines.mid(0, 14), expected);
    // The note's Danish letters are single bytes of the 8-bit code page.
    EXPECT_TRUE(hrmFileBytes({v.note}) == QByteArray(" Bakke \xE6\xF8\xE5 \r\n"));
}

TEST(NewFileText, PastedLineBreakInANoteEndsAFileLineWithCrLf)
{
    NewFileValues v = defaultValues();
    v.note = QStringLiteral("up\nhill\r\ndown\rhill");
    const QByteArray bytes = hrmFileBytes(newFileLines(v));
    EXPECT_TRUE(bytes.contains("[Note]\r\nup\r\nhill\r\ndown\r\nhill\r\n[HRData]\r\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
}

TEST(NewFileText, HrmReaderReadsTheWrittenFileBack)
{
    LocaleGuard locale(QLocale(QLocale::Danish, QLocale::Denmark));
    NewFileValues v = defaultValues();
    v.intervalIndex = 3; // "60 sek"
    const QByteArray bytes = hrmFileBytes(newFileLines(v));

    RecordingHeader expected;
    expected.Interval = 60;
    expected.Date = QStringLiteral("21.12.1999");
    expected.StartTime = QStringLiteral("13:30:00");
    expected.Length = QStringLiteral("02:30:00");
    expected.Upper3 = 220, expected.Lower3 = 171, expected.Upper2 = 170;
    expected.Lower2 = 151, expected.Upper1 = 150, expected.Lower1 = 50;
    EXPECT_TRUE(readHeader(bytes) == expected);

    const TextLines lines(decode8Bit(bytes));
    ASSERT_EQ(lines.size(), 18);
    const SampleValues first = readSample(lines[14], SampleLayout{}, FirstFieldCut::FirstThreeWithoutTab);
    EXPECT_EQ(first.flags, SampleValues::HasHeartRate | SampleValues::HasSpeed | SampleValues::HasCadence);
    EXPECT_EQ(first.heartRate, 123);
    EXPECT_EQ(first.speed, 283);
    EXPECT_EQ(first.cadence, 89);
}

TEST(NewFileText, IntervalItemsGiveTheirCodes)
{
    const struct
    {
        int index;
        const char *line;
    } cases[] = {{0, "Interval=0"}, {1, "Interval=5"}, {2, "Interval=15"}, {3, "Interval=1"}, {-1, "Interval=5"}};
    for (const auto &c : cases) {
        NewFileValues v = defaultValues();
        v.intervalIndex = c.index;
        EXPECT_EQ(newFileLines(v)[4], c.line) << "item " << c.index;
    }
}

TEST(NewFileText, SpeedTextsToTenths)
{
    const struct
    {
        const char *text;
        std::optional<qint64> tenths;
    } cases[] = {
        {"28.3", 283},
        {"28,3", 283},
        {"28", 280},
        {" 28.3 ", 283},
        {".5", 5},
        {"28.", 280},
        {"-28.3", -283},
        {"+1.5", 15},
        // An exact half on the typed digits goes to the even neighbour.
        {"28.25", 282},
        {"28.35", 284},
        {"28.45", 284},
        {"28,45", 284},
        {"-28.25", -282},
        {"0.05", 0},
        {"0.15", 2},
        {"28.2500001", 283},
        {"28.24999", 282},
        {"0.00000000000000000001", 0},
        {"2.835e1", 284},
        {"1E2", 1000},
        {"283e-1", 283},
        {"1e-1000", 0},
        {"922337203685477580.7", Q_INT64_C(9223372036854775807)},
        {"922337203685477580.8", std::nullopt},
        {"922337203685477580.75", std::nullopt},
        {"9e30", std::nullopt},
        {"...", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"28.3.1", std::nullopt},
        {"28,3.1", std::nullopt},
        {"28.3x", std::nullopt},
        {"1 000", std::nullopt},
        {"1e", std::nullopt},
        {"e2", std::nullopt},
        {"inf", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(speedTenths(QString::fromLatin1(c.text)), c.tenths) << '"' << c.text << '"';
}

struct RowCase
{
    const char *name;
    QStringList heartRates, speeds, cadences;
    QStringList rows;
};

class NewFileRows : public ::testing::TestWithParam<RowCase>
{
};

TEST_P(NewFileRows, OneRowPerHeartRateLine)
{
    const RowCase &c = GetParam();
    NewFileValues v = defaultValues();
    v.heartRates = c.heartRates;
    v.speeds = c.speeds;
    v.cadences = c.cadences;
    EXPECT_EQ(newFileLines(v).mid(14), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Memos, NewFileRows,
    ::testing::Values(
        RowCase{"MoreHeartRatesThanOthers", {"1", "2", "3"}, {"28.3"}, {"89", "90"}, {"1\t283\t89", "2\t90", "3"}},
        RowCase{"FewerHeartRatesThanOthers", {"1"}, {"28.3", "29"}, {"89", "90"}, {"1\t283\t89"}},
        RowCase{"EmptySpeedPutsCadenceSecond", {"1"}, {""}, {"89"}, {"1\t89"}},
        RowCase{"EmptyHeartRateStartsWithTab", {""}, {"28.3"}, {}, {"\t283"}},
        RowCase{"SpeedNoNumberDropsCadence", {"1", "2"}, {"x", "2"}, {"89", "90"}, {"1", "2\t20\t90"}},
        RowCase{"TextsAsTyped", {" 12 ", "abc"}, {}, {" 9 ", "z"}, {" 12 \t 9 ", "abc\tz"}},
        RowCase{"EmptyLinesStillRows", {"", ""}, {}, {}, {"", ""}},
        RowCase{"NoHeartRates", {}, {"28.3"}, {"89"}, {}}),
    [](const ::testing::TestParamInfo<RowCase> &info) { return std::string(info.param.name); });

TEST(NewFileText, MemoLines)
{
    EXPECT_EQ(memoLines(""), QStringList{});
    EXPECT_EQ(memoLines("123\n126\n"), (QStringList{"123", "126"}));
    EXPECT_EQ(memoLines("123\n\n126"), (QStringList{"123", "", "126"}));
    EXPECT_EQ(memoLines("\n"), QStringList{""});
    EXPECT_EQ(memoLines("1\r\n2\r3"), (QStringList{"1", "2", "3"}));
}

class WriteHrmFile : public ::testing::Test
{
protected:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static void put(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_dir;
};

TEST_F(WriteHrmFile, ReplacesAnExistingFileWithExactlyTheLines)
{
    const QString target = path("old.hrm");
    put(target, QByteArray(4096, 'x'));
    ASSERT_TRUE(writeHrmFile(target, {"[Params]", "", "a\tb"}));
    EXPECT_EQ(contents(target), QByteArray("[Params]\r\n\r\na\tb\r\n"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"old.hrm"});
}

TEST_F(WriteHrmFile, FailureWritesNothing)
{
    EXPECT_FALSE(writeHrmFile(path("missing/new.hrm"), {"[Params]"}));
    EXPECT_FALSE(QFileInfo::exists(path("missing")));

    // A folder of that name cannot be replaced by a file.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("taken.hrm"));
    EXPECT_FALSE(writeHrmFile(path("taken.hrm"), {"[Params]"}));
    EXPECT_TRUE(QFileInfo(path("taken.hrm")).isDir());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{});
}

TEST_F(WriteHrmFile, ReadOnlyFileIsLeftAsItWas)
{
    const QString target = path("locked.hrm");
    put(target, "keep\r\n");
    QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadUser);
    if (QFileInfo(target).isWritable())
        GTEST_SKIP() << "the user running the tests may write read-only files";
    EXPECT_FALSE(writeHrmFile(target, {"[Params]"}));
    EXPECT_EQ(contents(target), QByteArray("keep\r\n"));
}

} // namespace
} // namespace zorvan
