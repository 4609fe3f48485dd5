// The preferences file as the window meets it: what it cannot write is said in
// the active language and Exit still quits; a file that is not one, or a
// picture that fails, costs nothing else.
#include "windowfixture.h"
#include "support/fifowatchdog.h"

#include "ui/language/language.h"
#include "settings/inisettingsstore.h"
#include "settings/settings.h"
#include "view/background.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QSpinBox>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zorvan;

namespace {

// A template for a preferences file: %1 takes the picture's path, or an empty string for none. The
// other values differ from what a fresh window shows, so the tests can tell restored from default:
// Language=1 is Danish, 190 the upper heart rate limit and 12 the data per point.
const QByteArray kStoredValues = "[software/kestrom/HRM/1.0/generel]\n"
                                 "Language=1\n"
                                 "VektaPulsHigh=190\n"
                                 "VektaGitterVer=1\n"
                                 "VektaPictureFileName=%1\n"
                                 "VektaPictureMode=1\n"
                                 "VektaSnitPunkt=12\n";

using testing_support::FifoWatchdog;

// Runs the window on a real ini file in place of the fixture's own store, with the inherited
// script still collecting the messages.
class PreferencesTest : public WindowTest
{
protected:
    // A window that keeps its preferences at `path`.
    void startWith(const QString &path)
    {
        // The old window holds a pointer to the old store, so it has to go before the store is
        // replaced.
        window.reset();
        ini = std::make_unique<IniSettingsStore>(path);
        // The preferences are read while the window is being built, so messages about them are
        // already in the script when startWith() returns.
        window = std::make_unique<MainWindow>(ini.get());
        window->show();
    }
    void exitAndExpectClosed()
    {
        find<QAction>("exitAction")->trigger();
        EXPECT_FALSE(window->isVisible()) << "Exit quits";
    }
    // Readable and writable by the owner, so a refusal to use the FIFO has to come from its kind
    // and not from its rights.
    QString makeFifo(const char *name) const
    {
        const QString path = folder.filePath(name);
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }

    std::unique_ptr<IniSettingsStore> ini;
};

} // namespace

// Each obstacle is tried in both languages and has to lead to one message, with the reason and the
// folder, and to a closed window.
TEST_F(PreferencesTest, ExitQuitsWhenThePreferencesCannotBeWritten)
{
    struct Case
    {
        const char *what;
        // A plain function pointer is enough because the lambdas capture nothing. The function
        // sets up the obstacle and returns the path that runs into it.
        QString (*arrange)(const QString &folder); // gives the preferences path
        const char *englishWords;
        const char *danishWords;
    };
    const Case cases[] = {
        {"a folder named HRM.ini",
         [](const QString &f) {
             // Creates a folder under the very name the preferences file should have.
             QDir().mkpath(f + "/a/HRM.ini");
             return f + "/a/HRM.ini";
         },
         "a folder has the file's name", "en mappe med filens navn"},
        {"no folder can be created",
         [](const QString &f) {
             // An ordinary file takes the place of a parent folder, so the folder below it cannot
             // be made.
             QFile file(f + "/plain");
             file.open(QIODevice::WriteOnly);
             return f + "/plain/kestrom/HRM.ini";
         },
         "could not be created", "kunne ikke oprettes"},
        // A folder that takes no new files, whatever the user's rights.
        {"a folder that takes no files", [](const QString &) { return QStringLiteral("/proc/HRM.ini"); },
         "could not be saved to", "kunne ikke gemmes i"},
    };
    for (const Case &c : cases) {
        for (const int language : {English, Danish}) {
            SCOPED_TRACE(std::string(c.what) + (language == Danish ? " (Danish)" : " (English)"));
            // A new folder for each language, so nothing left by one round can influence the next.
            QTemporaryDir dir;
            const QString path = c.arrange(dir.path());
            startWith(path);
            // Switched only after the start, so the message at Exit has to use the language active
            // then and not the one in force when the window was built.
            Language::dispatcher().setLanguage(language);
            // Drops whatever the start had to say, so the count below covers Exit alone.
            script.messages.clear();
            exitAndExpectClosed();
            ASSERT_EQ(script.messages.size(), 1);
            const QString &message = script.messages[0];
            EXPECT_TRUE(message.contains(QString::fromUtf8(language == Danish ? c.danishWords : c.englishWords)))
                << message.toStdString();
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(QFileInfo(path).absolutePath())))
                << message.toStdString();
            // The dispatcher is shared by the whole program; the next round should begin in
            // English again.
            Language::dispatcher().setLanguage(English);
        }
    }
}

TEST_F(PreferencesTest, ReadOnlyFolderKeepsTheOldFileAndExitQuits)
{
    const QString configFolder = folder.filePath("cfg");
    ASSERT_TRUE(QDir().mkpath(configFolder));
    const QString path = configFolder + "/HRM.ini";
    const QByteArray before = QString::fromLatin1(kStoredValues).arg(QString()).toUtf8();
    writeFile("cfg/HRM.ini", before);
    // Both rights are taken away: without write access to the folder no new file can be put in
    // place, and the file itself cannot be overwritten either.
    QFile::setPermissions(configFolder, QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(path, QFile::ReadOwner);
    // Some users, root above all, can write regardless of these bits, and then the failure cannot
    // be staged. The folder gets its rights back before the skip so that it can be removed.
    if (QFileInfo(path).isWritable()) {
        QFile::setPermissions(configFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "running with rights that ignore file permissions";
    }
    startWith(path);
    // Changes a setting, so that a save which did get through would show up in the file's bytes.
    find<QSpinBox>("heartRateDismissBelowSpin")->setValue(91);
    exitAndExpectClosed();
    // Rights are restored before the assertions, because a failing ASSERT leaves the test at once
    // and the folder could then not be cleaned up.
    QFile::setPermissions(configFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_TRUE(script.messages[0].contains(path));
    EXPECT_EQ(readFile(path), before);
}

// Opening a FIFO for reading normally waits until someone opens it for writing, so a window that
// tried would hang. The kind of file has to be determined without opening it.
TEST_F(PreferencesTest, FifoAsThePreferencesFileIsRefusedAndNeverWaitedFor)
{
    const QString fifo = makeFifo("fifo");
    // The preferences path is a link to the FIFO, so the check has to look at what the link leads
    // to.
    const QString link = folder.filePath("HRM.ini");
    ASSERT_TRUE(QFile::link(fifo, link));
    {
        // One watchdog for the start and another for Exit, so a failure tells which of the two
        // opened the FIFO.
        const FifoWatchdog watchdog(fifo);
        startWith(link);
        EXPECT_FALSE(watchdog.fired()) << "start-up opened the FIFO";
    }
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_TRUE(script.messages[0].contains("not a regular file")) << script.messages[0].toStdString();
    // The message names the path the user knows, the link, and not its target.
    EXPECT_TRUE(script.messages[0].contains(link));
    EXPECT_TRUE(find<QAction>("englishAction")->isChecked()) << "the defaults are in force";
    {
        const FifoWatchdog watchdog(fifo);
        exitAndExpectClosed();
        EXPECT_FALSE(watchdog.fired()) << "Exit opened the FIFO";
    }
    // Exit must not have put a regular file in the FIFO's place either.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
}

// Starts with a stored picture that cannot be used and follows it through: one message, the other
// settings in force, and after Exit a file that no longer names the picture.
TEST_F(PreferencesTest, PictureThatFailsCostsOnlyThePicture)
{
    // The first picture's folder was never created. The second exists but holds SVG text under a
    // .png name, so it fails on its content.
    const QString missing = folder.filePath("moved/sky.png");
    const QString svg = writeFile("sky.png", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
                                             "<image href='file:///etc/hostname' width='4' height='4'/></svg>");
    for (const QString &picture : {missing, svg}) {
        SCOPED_TRACE(picture.toStdString());
        const QString path = writeFile("HRM.ini", QString::fromLatin1(kStoredValues).arg(picture).toUtf8());
        script.messages.clear();
        startWith(path);
        ASSERT_EQ(script.messages.size(), 1);
        EXPECT_TRUE(script.messages[0].contains(picture));
        // The file says Danish, so the language has to be restored before the picture is tried,
        // otherwise the message would come in English.
        EXPECT_TRUE(script.messages[0].startsWith("Billedet kunne ikke indlæses")) << "in the restored language";
        EXPECT_TRUE(chart("mainChartWidget")->chart().background().image.isNull());
        EXPECT_EQ(find<QSpinBox>("heartRateDismissOverSpin")->value(), 190);
        EXPECT_TRUE(find<QCheckBox>("verticalGridCheck")->isChecked());
        EXPECT_EQ(find<QSpinBox>("dataPerPointSpin")->value(), 12);
        exitAndExpectClosed();
        IniSettingsStore reread(path);
        // The callback answers true to whatever it is given, so an empty picture name can only
        // come from the file.
        const RestoredSettings restored = LoadSettings(reread, [](const QString &) { return true; });
        EXPECT_TRUE(restored.settings.pictureFileName.isEmpty()) << "what is in force is written";
        // The placement is kept although the picture is gone: only the name is dropped.
        EXPECT_EQ(restored.settings.picturePlacement, 1);
        EXPECT_EQ(restored.settings.heartRateUpperLimit, 190);
        EXPECT_EQ(restored.settings.dataPerPoint, 12);
    }
}

TEST_F(PreferencesTest, UnreadableFileIsKeptAsBackupAndSaidOnce)
{
    // A byte order mark and "[s]" in UTF-16. The length is given because the text contains zero
    // bytes, at which a plain C string would end.
    const QByteArray utf16("\xFF\xFE[\0s\0]\0", 8);
    const QString path = writeFile("HRM.ini", utf16);
    startWith(path);
    // The start stays silent about this file; the message comes at Exit, when the old content is
    // moved aside.
    EXPECT_TRUE(script.messages.isEmpty());
    // Serves two checks: the message at Exit has to be in Danish, and the newly written file has
    // to bring Danish back at the next start.
    Language::dispatcher().setLanguage(Danish);
    exitAndExpectClosed();
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_TRUE(script.messages[0].contains("kunne ikke læses")) << script.messages[0].toStdString();
    EXPECT_TRUE(script.messages[0].contains(path + ".bak"));
    EXPECT_EQ(readFile(path + ".bak"), utf16);

    startWith(path);
    EXPECT_TRUE(find<QAction>("danishAction")->isChecked());
    exitAndExpectClosed();
    // The script was not cleared, so a count still at 1 means that neither the second start nor
    // the second Exit added anything.
    EXPECT_EQ(script.messages.size(), 1) << "said once";
}

TEST(BackgroundPicture, OnlyRegularFilesOfTheRasterKindsLoad)
{
    QTemporaryDir dir;
    const auto write = [&](const char *name, const QByteArray &bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return dir.filePath(name);
    };
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The same string serves as file ending and as format name for save(). The assertion stops the
    // test if an image format cannot be written here.
    for (const char *format : {"png", "bmp", "jpg", "ico"})
        ASSERT_TRUE(red.save(dir.filePath(QStringLiteral("red.%1").arg(format)), format)) << format;
    // A PNG's bytes under another name still load: the content decides.
    ASSERT_TRUE(QFile::copy(dir.filePath("red.png"), dir.filePath("red.bmp.jpeg")));

    const QString fifo = dir.filePath("fifo.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // /dev/zero never reaches an end, so reading it as a picture would not finish; here too the
    // kind has to be checked behind the link.
    const QString deviceLink = dir.filePath("zero.png");
    ASSERT_TRUE(QFile::link("/dev/zero", deviceLink));

    // The files made by write() appear while this table is being filled. Besides the SVG there is
    // a GIF, valid but not among the accepted kinds, with its length given because of its zero
    // bytes, and a file that has only the PNG signature.
    const struct
    {
        QString path;
        bool loads;
    } cases[] = {
        {dir.filePath("red.png"), true},
        {dir.filePath("red.bmp"), true},
        {dir.filePath("red.jpg"), true},
        {dir.filePath("red.ico"), true},
        {dir.filePath("red.bmp.jpeg"), true},
        {write("drawing.png", "<?xml version='1.0'?><svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
                              "<rect width='4' height='4' fill='red'/></svg>"),
         false},
        {write("anim.png", QByteArray("GIF89a\x04\0\x04\0\x80\0\0\xff\0\0\0\0\0,\0\0\0\0\x04\0\x04\0\0\x02\x04\x84\x8f\xa9\x0b\0;", 35)),
         false},
        {write("broken.png", "\x89PNG\r\n\x1a\n and then nothing"), false},
        {fifo, false},
        {deviceLink, false},
        {dir.path(), false},
        {dir.filePath("missing.png"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const FifoWatchdog watchdog(fifo);
        // The steady clock is not affected by changes to the system time, so the five seconds are
        // real ones.
        const auto started = std::chrono::steady_clock::now();
        const PictureLoad load = loadBackgroundPicture(c.path);
        EXPECT_FALSE(watchdog.fired()) << "the FIFO was opened";
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        // Picture and failure code have to agree: a picture exactly when there is no failure, in
        // both directions.
        EXPECT_EQ(!load.picture.isNull(), c.loads);
        EXPECT_EQ(load.failure == PictureLoad::Failure::None, c.loads);
        // JPEG is lossy, so the red may come back a little under 255; a bound of 200 accepts that
        // and still tells red from black.
        if (c.loads)
            EXPECT_EQ(load.picture.pixelColor(1, 1).red() > 200, true);
        else
            EXPECT_TRUE(pictureLoadMessage(c.path, load).contains(QDir::toNativeSeparators(c.path)));
    }
}

TEST(BackgroundPicture, PicturesBeyondTheLimitsAreRefused)
{
    QTemporaryDir dir;
    // 1200 x 1200 pixels: a small file that decodes to 5.5 MB.
    QImage large(1200, 1200, QImage::Format_ARGB32);
    // A single colour compresses very well, so the file stays small while its decoded size stays
    // large. That lets the two limits be tested apart.
    large.fill(Qt::red);
    const QString path = dir.filePath("large.png");
    ASSERT_TRUE(large.save(path, "png"));
    const qint64 fileBytes = QFileInfo(path).size();

    // With the default limits the picture loads, so the refusals below are due to the limits
    // alone.
    EXPECT_FALSE(loadBackgroundPicture(path).picture.isNull());
    PictureLimits decoded;
    // 1200 x 1200 pixels of 4 bytes are 5,760,000 bytes, well over the one megabyte allowed here.
    decoded.decodedMegabytes = 1;
    EXPECT_EQ(loadBackgroundPicture(path, decoded).failure, PictureLoad::Failure::Unreadable);
    PictureLimits file;
    // One byte less than the file has, the tightest limit that must still refuse it. This case has
    // its own failure code, while the decoding limit above is reported as unreadable.
    file.fileBytes = fileBytes - 1;
    EXPECT_EQ(loadBackgroundPicture(path, file).failure, PictureLoad::Failure::TooLarge);
}

// A preferences file over 1 MiB is named at start, once and in the language it
// holds, with the reason; its values are in force, and Exit keeps it aside.
TEST_F(PreferencesTest, OversizedFileIsSaidAtStartAndItsValuesUsed)
{
    // The padding goes into a section of its own, so the window's values stay intact at the top of
    // the file.
    QByteArray bytes = QString::fromLatin1(kStoredValues).arg(QString()).toUtf8() + "[other/tool]\n";
    // A line adds 8 + 100 + 1 = 109 bytes, so the file ends up just over the limit, by at most
    // that much.
    while (bytes.size() <= IniSettingsStore::MaxFileSize)
        bytes += "history=" + QByteArray(100, 'h') + '\n';
    const QString path = writeFile("HRM.ini", bytes);
    startWith(path);
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_TRUE(script.messages[0].startsWith(QString::fromUtf8("Indstillingsfilen ") + path + " er større end 1 MiB"))
        << script.messages[0].toStdString();
    EXPECT_TRUE(find<QAction>("danishAction")->isChecked());
    EXPECT_EQ(find<QSpinBox>("heartRateDismissOverSpin")->value(), 190);
    EXPECT_EQ(find<QSpinBox>("dataPerPointSpin")->value(), 12);

    // Switched and cleared, so that only the message of Exit is counted below.
    Language::dispatcher().setLanguage(English);
    script.messages.clear();
    exitAndExpectClosed();
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_TRUE(script.messages[0].contains(path + ".bak"));
    // The backup has to match to the last byte, including the section that does not belong to the
    // window.
    EXPECT_EQ(readFile(path + ".bak"), bytes);

    script.messages.clear();
    // Exit has written a new file of ordinary size, so this start has nothing to report, and the
    // values taken from the large file are still there.
    startWith(path);
    EXPECT_TRUE(script.messages.isEmpty()) << "said once";
    EXPECT_EQ(find<QSpinBox>("heartRateDismissOverSpin")->value(), 190);
}

// A preferences link that leads nowhere: Exit says so with both names, in the
// active language, makes no file where it points and still quits.
TEST_F(PreferencesTest, LinkThatLeadsNowhereIsSaidAtExitAndLeftAlone)
{
    const QString link = folder.filePath("HRM.ini");
    const QString nowhere = folder.filePath("dotfiles/HRM.ini");
    // A symbolic link can be made although its target does not exist; not even the target's folder
    // is there.
    ASSERT_TRUE(QFile::link(nowhere, link));
    // Both rounds use the same link, so the Danish one also depends on the English one having left
    // it in place.
    for (const int language : {English, Danish}) {
        startWith(link);
        Language::dispatcher().setLanguage(language);
        script.messages.clear();
        exitAndExpectClosed();
        ASSERT_EQ(script.messages.size(), 1);
        const QString &message = script.messages[0];
        EXPECT_TRUE(message.startsWith(language == Danish ? QString::fromUtf8("Indstillingsfilen ") + link + " er et symbolsk link til " + nowhere
                                                          : "The preferences file " + link + " is a symbolic link to " + nowhere))
            << message.toStdString();
        // exists() asks about the target itself, so this fails if Exit wrote through the link.
        EXPECT_FALSE(QFileInfo::exists(nowhere));
        // The link still points to the same place and was not replaced by a regular file.
        EXPECT_EQ(QFile::symLinkTarget(link), nowhere);
    }
}
