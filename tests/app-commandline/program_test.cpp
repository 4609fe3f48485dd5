// The program started as a user or a script would start it, one row per command line:
// help and version, exports, wrong command lines and hostile inputs and outputs. Each run is
// bounded by `timeout` (a hang shows as its exit status 124), has no display, and must
// leave every file of its folder as it was, except the one output a successful export
// writes.

#include "app/version.h"
#include "base/filenames.h"
#include "support/rawfolder.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char **environ;

using namespace zorvan;

namespace {

// A small recording of one minute, every five seconds.
QByteArray workoutText()
{
    QByteArray text = "[Params]\r\nDate=14-09-25\r\nStartTime=17:30:00\r\nLength=00:01:00\r\nInterval=5\r\n"
                      "Upper1=145\r\nLower1=100\r\nUpper2=165\r\nLower2=146\r\nUpper3=200\r\nLower3=166\r\n"
                      "[Note]\r\nShort run\r\n[HRData]\r\n";
    for (int i = 0; i < 12; ++i)
        text += QByteArray::number(120 + i) + "\t" + QByteArray::number(250 + i) + "\t80\r\n";
    return text;
}

struct ProgramRun
{
    int status = -1;
    QByteArray out;
    QByteArray errors;
};

// What a folder holds: every entry by its exact name, with its kind and content.
using Snapshot = QMap<QByteArray, QByteArray>;

class Program : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        base = QFile::encodeName(folder.path());
        ASSERT_EQ(::mkdir(path("config").constData(), 0700), 0);
        ASSERT_EQ(::mkdir(path("runtime").constData(), 0700), 0);
        ASSERT_EQ(::mkdir(path("files").constData(), 0700), 0);
        write("workout.hrm", workoutText());
        write("s\xf8ren.hrm", workoutText());
        write("-platform", workoutText());
        write("existing.pdf", "old");
        write("empty.hrm", "");
        write("params-only.hrm", "[Params]\r\nDate=14-09-25\r\nInterval=5\r\n[Note]\r\nNo samples\r\n");
        write("no-samples.hrm", "[Params]\r\nInterval=5\r\n[HRData]\r\n");
        QByteArray binary;
        for (int i = 0; i < 4096; ++i)
            binary += char((i * 7919) % 256);
        write("binary.hrm", binary);
        const QString utf16 = QString::fromLatin1(workoutText());
        write("utf16.hrm", QByteArray("\xff\xfe") +
                               QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2));
        write("recording.pdf", workoutText());
        ASSERT_EQ(::mkfifo(path("files/fifo").constData(), 0600), 0);
        ASSERT_EQ(::mkfifo(path("files/fifo.pdf").constData(), 0600), 0);
        ASSERT_EQ(::mkdir(path("files/folder.png").constData(), 0700), 0);
        ASSERT_EQ(::symlink("loop", path("files/loop").constData()), 0);
        ASSERT_EQ(::symlink("loop.pdf", path("files/loop.pdf").constData()), 0);
        ASSERT_EQ(::symlink("missing.pdf", path("files/dangling.pdf").constData()), 0);
        // Beyond the size a workout may have, without taking the disk space (a sparse file).
        write("huge.hrm", "[Params]\r\n");
        ASSERT_EQ(::truncate(path("files/huge.hrm").constData(), (off_t(1) << 30) + 1), 0);
    }

    void TearDown() override { removeFolderByBytes(base); }

    QByteArray path(const QByteArray &name) const { return base + '/' + name; }

    void write(const QByteArray &name, const QByteArray &content)
    {
        const int file = ::open(path("files/" + name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(file, 0) << name.constData();
        ASSERT_EQ(::write(file, content.constData(), size_t(content.size())), content.size());
        ::close(file);
    }

    static QByteArray read(const QByteArray &name)
    {
        QByteArray content;
        const int file = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
        if (file < 0)
            return content;
        char buffer[65536];
        for (ssize_t n; (n = ::read(file, buffer, sizeof buffer)) > 0;)
            content.append(buffer, n);
        ::close(file);
        return content;
    }

    Snapshot snapshot() const
    {
        Snapshot entries;
        DIR *dir = ::opendir(path("files").constData());
        while (const dirent *entry = dir ? ::readdir(dir) : nullptr) {
            const QByteArray name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            struct stat info = {};
            ::lstat(path("files/" + name).constData(), &info);
            QByteArray state = QByteArray::number(int(info.st_mode)) + ' ' +
                               QByteArray::number(qint64(info.st_size)) + ' ' +
                               QByteArray::number(qint64(info.st_mtim.tv_nsec));
            if (S_ISREG(info.st_mode) && info.st_size < (1 << 20))
                state +=
                    QCryptographicHash::hash(read(path("files/" + name)), QCryptographicHash::Sha1).toHex();
            entries.insert(name, state);
        }
        if (dir)
            ::closedir(dir);
        return entries;
    }

    // Runs the program with `arguments` (raw bytes; "{files}" stands for the files folder)
    // without a display, within `seconds`.
    ProgramRun run(const std::vector<std::string> &arguments, const char *seconds = "60") const
    {
        std::vector<QByteArray> storage = {"timeout", "-k", "5", seconds, ZORVAN_EXECUTABLE};
        for (const std::string &argument : arguments)
            storage.push_back(QByteArray::fromStdString(argument).replace("{files}", path("files")));
        std::vector<char *> argv;
        for (QByteArray &argument : storage)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        std::vector<QByteArray> environment;
        for (char **variable = environ; *variable; ++variable) {
            const QByteArray entry(*variable);
            if (!entry.startsWith("DISPLAY=") && !entry.startsWith("WAYLAND_DISPLAY=") &&
                !entry.startsWith("QT_QPA_PLATFORM=") && !entry.startsWith("XDG_CONFIG_HOME=") &&
                !entry.startsWith("XDG_RUNTIME_DIR="))
                environment.push_back(entry);
        }
        environment.push_back("XDG_CONFIG_HOME=" + path("config"));
        environment.push_back("XDG_RUNTIME_DIR=" + path("runtime"));
        std::vector<char *> envp;
        for (QByteArray &entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);

        const QByteArray outName = path("stdout"), errName = path("stderr");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, outName.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, 2, errName.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        pid_t child = 0;
        ProgramRun result;
        if (::posix_spawnp(&child, "timeout", &actions, nullptr, argv.data(), envp.data()) == 0) {
            int status = 0;
            ::waitpid(child, &status, 0);
            result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        posix_spawn_file_actions_destroy(&actions);
        result.out = read(outName);
        result.errors = read(errName);
        return result;
    }

    QTemporaryDir folder;
    QByteArray base;
};

struct ProgramCase
{
    const char *name;
    std::vector<std::string> arguments;
    int status;
    const char *out;     // in the standard output (empty: it stays empty)
    const char *errors;  // in the standard error (empty: it stays empty)
    const char *written; // the file a successful export writes in the files folder, or nullptr
    const char *magic;   // how it starts
};

void PrintTo(const ProgramCase &row, std::ostream *out)
{
    *out << row.name;
}

class ProgramRows : public Program, public ::testing::WithParamInterface<ProgramCase>
{
};

TEST_P(ProgramRows, ExitStatusOutputAndFiles)
{
    const ProgramCase &row = GetParam();
    Snapshot expected = snapshot();
    const ProgramRun result = run(row.arguments);

    EXPECT_EQ(result.status, row.status) << result.errors.constData();
    // Every line the program says starts with its name; a wrong command line is one such
    // line and the hint, never the whole usage.
    QList<QByteArray> lines = result.errors.split('\n');
    EXPECT_TRUE(result.errors.isEmpty() || result.errors.endsWith('\n')) << result.errors.constData();
    lines.removeLast();
    if (row.status == 2) {
        ASSERT_EQ(lines.size(), 2) << result.errors.constData();
        EXPECT_EQ(lines[1], "Try 'zorvan --help'.");
        lines.removeLast();
    }
    for (const QByteArray &line : lines)
        EXPECT_TRUE(line.startsWith("zorvan: ")) << line.constData();
    if (*row.out)
        EXPECT_TRUE(result.out.contains(row.out)) << result.out.constData();
    else
        EXPECT_TRUE(result.out.isEmpty()) << result.out.constData();
    if (*row.errors)
        EXPECT_TRUE(result.errors.contains(row.errors)) << result.errors.constData();
    else
        EXPECT_TRUE(result.errors.isEmpty()) << result.errors.constData();

    Snapshot found = snapshot();
    if (row.written) {
        ASSERT_TRUE(found.contains(row.written)) << "missing " << row.written;
        EXPECT_TRUE(read(path(QByteArray("files/") + row.written)).startsWith(row.magic));
        found.remove(row.written);
        expected.remove(row.written);
    }
    EXPECT_EQ(found, expected) << "the folder changed";
    EXPECT_TRUE(QDir(QFile::decodeName(path("config")))
                    .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << "the preferences were written";
    struct stat device = {};
    ASSERT_EQ(::stat("/dev/null", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode)) << "/dev/null was replaced";
}

const char *const Version = "zorvan " ZORVAN_VERSION "\n";

// One row a line or two, as a table reads best.
// clang-format off
const ProgramCase programCases[] = {
    // Help and version print and exit without a display.
    {"Help", {"--help"}, 0, "Usage: zorvan", "", nullptr, nullptr},
    {"ShortHelp", {"-h"}, 0, "--export-chart", "", nullptr, nullptr},
    {"Version", {"--version"}, 0, Version, "", nullptr, nullptr},
    {"ShortVersion", {"-v", "{files}/workout.hrm"}, 0, Version, "", nullptr, nullptr},
    // The window needs a display: without one, a message instead of Qt's abort.
    {"WindowWithoutDisplay", {"{files}/workout.hrm"}, 1, "", "no display", nullptr, nullptr},
    {"HelpAfterDashesIsAFile", {"--", "--help"}, 1, "", "no display", nullptr, nullptr},
    // A season folder that is not there is named before any window is made.
    {"SeasonWithoutFolder", {"--season", "{files}/gone"}, 1, "", "Cannot open the folder", nullptr, nullptr},
    {"SeasonOnAFile", {"--season={files}/workout.hrm"}, 1, "", "Not a folder", nullptr, nullptr},
    {"SeasonWithoutValue", {"--season"}, 2, "", "zorvan: Missing value after '--season'.", nullptr, nullptr},
    // Wrong command lines: one line naming what is wrong, as it was typed.
    {"UnknownOption", {"--bogus", "{files}/workout.hrm"}, 2, "", "zorvan: Unknown option '--bogus'.", nullptr,
     nullptr},
    {"UnknownSingleDashOption", {"-bogus=3"}, 2, "", "zorvan: Unknown option '-bogus'.", nullptr, nullptr},
    {"HelpWithUnknownOption", {"--help", "--bogus"}, 2, "", "Unknown option '--bogus'.", nullptr, nullptr},
    {"MissingValue", {"--export-chart", "{files}/out.png", "{files}/workout.hrm", "--size"}, 2, "",
     "zorvan: Missing value after '--size'.", nullptr, nullptr},
    {"ModifierWithoutExport", {"--size", "10x10"}, 2, "", "--size", nullptr, nullptr},
    {"TwoWorkoutsToExport",
     {"--export-chart", "{files}/out.png", "{files}/workout.hrm", "{files}/workout.hrm"},
     2, "", "Only one HRM file", nullptr, nullptr},
    {"DashAsOutput", {"--export-report", "-", "{files}/workout.hrm"}, 2, "", "not the standard output", nullptr,
     nullptr},
    {"ReportOfAnotherType", {"--export-report", "{files}/out.txt", "{files}/workout.hrm"}, 2, "",
     "The output of --export-report must be a .pdf file", nullptr, nullptr},
    // Exports.
    {"Report", {"--export-report", "{files}/out.pdf", "{files}/workout.hrm"}, 0, "", "", "out.pdf", "%PDF-"},
    {"ReportWithOptions",
     {"--export-report", "{files}/out.pdf", "--landscape", "--language", "da", "--comment", "Tempo",
      "{files}/workout.hrm"},
     0, "", "", "out.pdf", "%PDF-"},
    {"OptionsFirst", {"--size", "40x30", "--export-chart={files}/out.bmp", "{files}/workout.hrm"}, 0, "", "",
     "out.bmp", "BM"},
    {"ReportOverRegularFile", {"--export-report", "{files}/existing.pdf", "{files}/workout.hrm"}, 0, "", "",
     "existing.pdf", "%PDF-"},
    {"ChartPng", {"--export-chart", "{files}/out.png", "--size", "64x48", "{files}/workout.hrm"}, 0, "", "",
     "out.png", "\x89PNG"},
    // Names that are not valid UTF-8 are read and written under their exact bytes.
    {"Latin1Names", {"--export-chart", "{files}/r\xe9sultat.png", "--size", "64x48", "{files}/s\xf8ren.hrm"}, 0,
     "", "", "r\xe9sultat.png", "\x89PNG"},
    {"Latin1Report", {"--export-report", "{files}/r\xe9sultat.pdf", "{files}/s\xf8ren.hrm"}, 0, "", "",
     "r\xe9sultat.pdf", "%PDF-"},
    // Qt's own options are unknown options; after "--" everything is a file.
    {"FileNamedLikeQtOption", {"--export-chart", "{files}/out.png", "--size", "64x48", "--", "{files}/-platform"},
     0, "", "", "out.png", "\x89PNG"},
    {"BareQtOptionAfterDashes", {"--export-chart", "{files}/out.png", "--", "-platform"}, 1, "", "-platform",
     nullptr, nullptr},
    {"QtPlatformOption",
     {"--export-chart", "{files}/out.png", "-platform", "xcb", "{files}/workout.hrm"},
     2, "", "zorvan: Qt's option '-platform' is for the window", nullptr, nullptr},
    {"QtStyleSheetOnFifo",
     {"--export-report", "{files}/out.pdf", "-stylesheet", "{files}/fifo", "{files}/workout.hrm"},
     2, "", "Qt's option '-stylesheet'", nullptr, nullptr},
    {"QtPluginPath",
     {"--export-report", "{files}/out.pdf", "--platformpluginpath", "{files}", "{files}/workout.hrm"},
     2, "", "Qt's option '--platformpluginpath'", nullptr, nullptr},
    {"QtOptionWithoutItsValue", {"{files}/workout.hrm", "-style"}, 2, "", "Missing value after '-style'.", nullptr,
     nullptr},
    {"QtOptionInWindowModeWithoutDisplay", {"-style", "fusion", "-reverse", "{files}/workout.hrm"}, 1, "",
     "no display", nullptr, nullptr},
    // Sizes beyond the limits.
    {"HugeSize", {"--export-chart", "{files}/out.png", "--size", "20000x20000", "{files}/workout.hrm"}, 2, "",
     "--size", nullptr, nullptr},
    {"TooManyPixels", {"--export-chart", "{files}/out.png", "--size", "9000x9000", "{files}/workout.hrm"}, 2, "",
     "megapixels", nullptr, nullptr},
    // Outputs that are not regular files are left alone.
    {"ReportToDevNull", {"--export-report", "/dev/null", "{files}/workout.hrm"}, 2, "", ".pdf", nullptr, nullptr},
    {"ChartToDevNull", {"--export-chart", "/dev/null", "{files}/workout.hrm"}, 2, "", ".png", nullptr, nullptr},
    {"ReportToFifo", {"--export-report", "{files}/fifo.pdf", "{files}/workout.hrm"}, 1, "", "not a regular file",
     nullptr, nullptr},
    {"ChartToFolder", {"--export-chart", "{files}/folder.png", "{files}/workout.hrm"}, 1, "",
     "not a regular file", nullptr, nullptr},
    {"ReportToLinkLoop", {"--export-report", "{files}/loop.pdf", "{files}/workout.hrm"}, 1, "",
     "not a regular file", nullptr, nullptr},
    {"ReportToDanglingLink", {"--export-report", "{files}/dangling.pdf", "{files}/workout.hrm"}, 1, "",
     "not a regular file", nullptr, nullptr},
    {"ReportOverTheWorkout", {"--export-report", "{files}/recording.pdf", "{files}/./recording.pdf"}, 2, "",
     "workout file itself", nullptr, nullptr},
    // Inputs that are no recording, or no file.
    {"FifoAsWorkout", {"--export-report", "{files}/out.pdf", "{files}/fifo"}, 1, "",
     "/fifo: This is not an ordinary file (but a folder, a device or a pipe).", nullptr, nullptr},
    {"DevZeroAsWorkout", {"--export-report", "{files}/out.pdf", "/dev/zero"}, 1, "",
     "zorvan: Cannot open the workout file /dev/zero: This is not an ordinary file", nullptr, nullptr},
    {"FolderAsWorkout", {"--export-report", "{files}/out.pdf", "{files}/folder.png"}, 1, "", "folder.png",
     nullptr, nullptr},
    {"LinkLoopAsWorkout", {"--export-report", "{files}/out.pdf", "{files}/loop"}, 1, "", "loop", nullptr,
     nullptr},
    {"HugeWorkout", {"--export-report", "{files}/out.pdf", "{files}/huge.hrm"}, 1, "", "huge.hrm", nullptr,
     nullptr},
    {"MissingWorkout", {"--export-report", "{files}/out.pdf", "{files}/missing.hrm"}, 1, "",
     "/missing.hrm: No such file or directory", nullptr, nullptr},
    {"EmptyWorkout", {"--export-report", "{files}/out.pdf", "{files}/empty.hrm"}, 1, "", "no heart-rate samples",
     nullptr, nullptr},
    {"BinaryWorkout", {"--export-chart", "{files}/out.png", "{files}/binary.hrm"}, 1, "", "binary.hrm", nullptr,
     nullptr},
    {"Utf16Workout", {"--export-report", "{files}/out.pdf", "{files}/utf16.hrm"}, 1, "",
     "/utf16.hrm: The file is UTF-16 text, which HRM files are not.", nullptr, nullptr},
    {"NoHrDataSection", {"--export-report", "{files}/out.pdf", "{files}/params-only.hrm"}, 1, "",
     "no heart-rate samples", nullptr, nullptr},
    {"NoSampleLines", {"--export-chart", "{files}/out.png", "{files}/no-samples.hrm"}, 1, "",
     "no heart-rate samples", nullptr, nullptr},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, ProgramRows, ::testing::ValuesIn(programCases),
                         [](const auto &info) { return std::string(info.param.name); });

// In window mode Qt's own options reach QApplication as in any Qt program: here the
// platform, and a style that does not exist, which only Qt itself can complain about.
// The window runs until the time is up.
TEST_F(Program, QtOptionsReachTheWindow)
{
    const ProgramRun result =
        run({"-platform", "offscreen", "-style", "no-such-style", "-reverse", "{files}/workout.hrm"}, "3");
    EXPECT_EQ(result.status, 124) << result.errors.constData();
    EXPECT_TRUE(result.errors.contains("invalid style override 'no-such-style'")) << result.errors.constData();
    EXPECT_FALSE(result.errors.contains("zorvan:")) << result.errors.constData();
}

} // namespace
