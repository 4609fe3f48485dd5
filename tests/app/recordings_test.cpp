#include "windowfixture.h"

#include "support/devicedata.h"
#include "view/mainchart.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace zorvan;

// Every real recording and every example opens, shows curves and saves again
// without a message; a save of an unedited file keeps its lines.
TEST_F(WindowTest, RealRecordingsAndExamplesOpenShowAndSave)
{
    QStringList files;
    const bool devices = testing_support::hasDeviceData();
    for (const char *dir : {ZORVAN_DEVICE_DATA, ZORVAN_EXAMPLES})
        for (const QFileInfo &info : QDir(QString::fromUtf8(dir)).entryInfoList({"*.hrm"}, QDir::Files))
            files << info.absoluteFilePath();
    ASSERT_GE(files.size(), devices ? 5 : 2);
    for (const QString &source : files) {
        SCOPED_TRACE(source.toStdString());
        const QByteArray original = readFile(source);
        const QString copy = writeFile(QFileInfo(source).fileName(), original);
        openThroughDialog(copy);
        EXPECT_TRUE(script.messages.isEmpty());
        EXPECT_GT(window->recording().PointCount, 10);
        // Beat-to-beat times in milliseconds are no heart rates: the filter drops them all.
        if (!source.endsWith("rr-intervals.hrm"))
            EXPECT_GT(chart("mainChartWidget")->chart().series(MainSeries::mainHeartRateSeries).count(), 10);
        EXPECT_FALSE(find<QPlainTextEdit>("fileTextMemo")->toPlainText().isEmpty());
        find<QToolButton>("saveEditedButton")->click();
        EXPECT_TRUE(script.messages.isEmpty());
        QByteArray expected = original;
        expected.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
        if (!expected.endsWith("\r\n"))
            expected += "\r\n"; // a file without a final break gets one
        EXPECT_EQ(readFile(copy), expected);
    }
    // The examples were checked; say that the device recordings were not.
    ZORVAN_SKIP_WITHOUT_DEVICE_DATA();
}

// Any bytes open without harm, and an unedited save gives them back with CR LF
// line ends.
TEST_F(WindowTest, ArbitraryBytesOpenAndSaveBack)
{
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i)
        bytes += char((i * 7919 + 13) % 256);
    const QString path = writeFile("noise.hrm", bytes);
    openThroughDialog(path);
    EXPECT_TRUE(script.messages.isEmpty());
    find<QToolButton>("saveEditedButton")->click();
    QByteArray expected = bytes;
    expected.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
    if (!expected.endsWith("\r\n"))
        expected += "\r\n";
    EXPECT_EQ(readFile(path).toHex().toStdString(), expected.toHex().toStdString());
}
