// What saving a workout of 1,000,000 sample lines costs. From the window, as
// the user saves after one edit: the Save action (the one Ctrl+S triggers) up
// to the file replaced on disk (replaced_ms, seen by a thread that watches the
// file), and on until the window is free again, the graphs rebuilt and the
// chart painted (free_ms); the same path in its steps from the editor's
// document (the editor's lines, the check for characters without a byte, the
// encoding, the write). Then the encoding and the write alone, from a ready
// line table, as yardsticks of the same run.
#include "base/textcodec.h"
#include "base/textlines.h"
#include "formats/hrm/workoutfile.h"

#if defined(ZORVAN_SAVE_FROM_WINDOW)
#include "app/commands/filecommands.h"
#include "settings/memorysettingsstore.h"
#include "app/mainwindow.h"
#include "chart/chartwidget.h"
#include "view/editorloader.h"
#include "view/editortext.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <atomic>
#include <chrono>
#include <thread>

#include <sys/stat.h>
#endif

#include "../benchmain.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QTemporaryDir>

namespace zorvan {
namespace {

constexpr int kSamples = 1'000'000;

QString workoutText()
{
    QString text = u"[Params]\nInterval=1\n[HRData]\n"_qs;
    text.reserve(qsizetype(kSamples) * 13 + 64);
    for (unsigned k = 0; k < unsigned(kSamples); ++k) {
        const unsigned seed = k * 2654435761u;
        text += QString::number(110 + (seed >> 16) % 70) + u'\t' + QString::number(200 + (seed >> 8) % 150) + u'\t' +
                QString::number(75 + (seed >> 20) % 25) + u'\n';
    }
    return text;
}

const TextLines &workout()
{
    static const TextLines lines(workoutText());
    return lines;
}

void EncodeLines(benchmark::State &state)
{
    const TextLines &lines = workout();
    for (auto _ : state)
        benchmark::DoNotOptimize(encode8BitLines(lines).size());
    state.counters["lines"] = double(lines.size());
}

void SaveWorkoutFile(benchmark::State &state)
{
    const TextLines &lines = workout();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("workout.hrm"));
    for (auto _ : state) {
        const WriteResult written = writeWorkoutFile(path, encode8BitLines(lines));
        if (written.failure)
            state.SkipWithError("the file could not be written");
    }
    state.counters["lines"] = double(lines.size());
}

#if defined(ZORVAN_SAVE_FROM_WINDOW)
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// The window with the workout open and its editor filled, the file's CR LF
// lines as a device writes them.
struct OpenWorkout
{
    OpenWorkout() : window(&store)
    {
        path = folder.filePath(QStringLiteral("day.hrm"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(encode8BitLines(workout())) < 0)
            return;
        file.close();
        window.resize(900, 700);
        window.show();
        window.openFile(path);
        editor = window.findChild<QPlainTextEdit *>(QStringLiteral("fileTextMemo"));
        chart = window.findChild<ChartWidget *>(QStringLiteral("mainChartWidget"));
        save = window.findChild<QAction *>(QStringLiteral("saveAction"));
        if (editor)
            waitUntilFilled(*editor);
    }
    bool ready() const { return editor && chart && save; }
    // One digit typed into a sample line further down each time.
    void edit()
    {
        QTextCursor cursor(editor->document()->findBlockByNumber(line));
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText(QStringLiteral("1"));
        line = line > 900'000 ? 100'000 : line + 7919;
    }

    QTemporaryDir folder;
    QString path;
    MemorySettingsStore store;
    MainWindow window;
    QPlainTextEdit *editor = nullptr;
    ChartWidget *chart = nullptr;
    QAction *save = nullptr;
    int line = 300'000;
};

// The file's identity: a save writes a new file and renames it over the old one.
ino_t inodeOf(const QByteArray &path)
{
    struct stat s{};
    return ::stat(path.constData(), &s) == 0 ? s.st_ino : 0;
}

void SaveAfterAnEdit(benchmark::State &state)
{
    OpenWorkout open;
    if (!open.ready()) {
        state.SkipWithError("the workout did not open");
        return;
    }
    const QByteArray path = QFile::encodeName(open.path);
    double replaced = 0;
    double free = 0;
    double worstReplaced = 0;
    for (auto _ : state) {
        state.PauseTiming();
        open.edit();
        QCoreApplication::processEvents();
        const ino_t before = inodeOf(path);
        std::atomic<bool> stop{false};
        std::atomic<double> seen{-1};
        state.ResumeTiming();
        const Clock::time_point t0 = Clock::now();
        std::thread watcher([&] {
            while (!stop.load(std::memory_order_relaxed)) {
                if (const ino_t now = inodeOf(path); now != 0 && now != before) {
                    seen = millisecondsSince(t0);
                    return;
                }
            }
        });
        open.save->trigger();
        QCoreApplication::processEvents();
        open.chart->repaint();
        const double took = millisecondsSince(t0);
        stop = true;
        watcher.join();
        if (seen < 0) {
            state.SkipWithError("the file was not replaced");
            return;
        }
        replaced += seen;
        worstReplaced = std::max(worstReplaced, seen.load());
        free += took;
    }
    state.counters["replaced_ms"] = replaced / double(state.iterations());
    state.counters["worst_replaced_ms"] = worstReplaced;
    state.counters["free_ms"] = free / double(state.iterations());
}

// The save's steps from the editor's document after one edit, timed one by one.
void SaveStepsAfterAnEdit(benchmark::State &state)
{
    OpenWorkout open;
    if (!open.ready()) {
        state.SkipWithError("the workout did not open");
        return;
    }
    double rawText = 0, lines = 0, check = 0, encode = 0, write = 0;
    for (auto _ : state) {
        state.PauseTiming();
        open.edit();
        // The document's own copy of its text, which the editor's lines start
        // from: the share of the steps that lies in the editor itself.
        Clock::time_point t0 = Clock::now();
        benchmark::DoNotOptimize(open.editor->document()->toRawText().size());
        rawText += millisecondsSince(t0);
        state.ResumeTiming();
        t0 = Clock::now();
        const TextLines taken = editorLines(*open.editor);
        lines += millisecondsSince(t0);
        t0 = Clock::now();
        benchmark::DoNotOptimize(firstUnencodableLine(taken).has_value());
        check += millisecondsSince(t0);
        t0 = Clock::now();
        const QByteArray bytes = editorFileBytes(*open.editor);
        encode += millisecondsSince(t0);
        t0 = Clock::now();
        if (writeWorkoutFile(open.path, bytes).failure) {
            state.SkipWithError("the file could not be written");
            return;
        }
        write += millisecondsSince(t0);
    }
    const double n = double(state.iterations());
    state.counters["raw_text_ms"] = rawText / n;
    state.counters["lines_ms"] = lines / n;
    state.counters["check_ms"] = check / n;
    state.counters["encode_ms"] = encode / n;
    state.counters["write_ms"] = write / n;
}
#endif

} // namespace
} // namespace zorvan

using namespace zorvan;
#if defined(ZORVAN_SAVE_FROM_WINDOW)
BENCHMARK(SaveAfterAnEdit)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(SaveStepsAfterAnEdit)->Unit(benchmark::kMillisecond)->Iterations(10);
#endif
BENCHMARK(EncodeLines)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveWorkoutFile)->Unit(benchmark::kMillisecond);
int main(int argc, char **argv)
{
#if defined(ZORVAN_SAVE_FROM_WINDOW)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#endif
    return zorvan::runBenchmarks(argc, argv);
}
