// A save under a file-size limit (ulimit -f), in a child process as the program runs: the
// write past the limit would end the window by SIGXFSZ and lose the unsaved edits.
#include "windowfixture.h"

#include "app/commandline/commandline.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QToolButton>

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zorvan;

TEST_F(WindowTest, ASaveOverTheFileSizeLimitSaysWhyAndKeepsTheEdits)
{
    const QString path = writeFile("workout.hrm", fixtureWorkout());
    openThroughDialog(path);
    auto *editor = find<QPlainTextEdit>("fileTextMemo");
    auto *save = find<QToolButton>("saveEditedButton");
    editor->appendPlainText(QString(4096, u'9'));
    const QString edited = editor->toPlainText();

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(30);
        // The signal as a shell leaves it, then as the program's start sets it.
        std::signal(SIGXFSZ, SIG_DFL);
        ignoreFileSizeLimitSignal();
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1024;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(10);
        save->click();
        const bool said = script.messages == QStringList{"Did not find the attached file!\n" + path + "\nFile too large"};
        const bool kept = editor->toPlainText() == edited && editor->document()->isModified();
        ::_exit((said ? 0 : 1) + (kept ? 0 : 2));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "the window was ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no message with the reason, 2: the edits were lost, 10: no limit";
    EXPECT_EQ(readFile(path), fixtureWorkout());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("workout.hrm")});
}
