// What a user feels of the main window: opening a file (read, header, editor,
// graph build, first paint of the chart) against a bare setPlainText of the same
// text, the longest pause of the event loop while a file opens, and a rebuild
// over the text already in the editor. Run on the offscreen platform; peak
// memory is the process's, so measure the 1,000,000-line case alone:
//   zorvan_window_bench --benchmark_filter='/1000000'

#include "app/dialogs/dialogs.h"
#include "app/settings/memorysettingsstore.h"
#include "app/vektaunit.h"
#include "chart/chartwidget.h"
#include "hrm/commands/editorloader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>

namespace {

// A workout of `samples` one-second samples with heart rate, speed and cadence.
QByteArray workoutText(int samples)
{
    QByteArray text = "[Params]\r\nDate=01-06-25\r\nStartTime=06:00:00\r\nLength=24:00:00\r\nInterval=1\r\n"
                      "Upper3=200\r\nLower3=166\r\nUpper2=165\r\nLower2=146\r\nUpper1=145\r\nLower1=100\r\n"
                      "[Note]\r\nLong day\r\n[HRData]\r\n";
    text.reserve(text.size() + qsizetype(samples) * 14);
    for (int i = 0; i < samples; ++i) {
        const int hr = 120 + int(40 * std::sin(i / 600.0)) + i % 7;
        const int speed = 250 + int(60 * std::sin(i / 300.0));
        const int cadence = 85 + i % 11;
        text += QByteArray::number(hr) + '\t' + QByteArray::number(speed) + '\t' +
                QByteArray::number(cadence) + "\r\n";
    }
    return text;
}

struct Workout
{
    QTemporaryDir folder;
    QString path;
    explicit Workout(int samples)
    {
        path = folder.filePath(QStringLiteral("day.hrm"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(workoutText(samples));
    }
};

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BareSetPlainText(benchmark::State &state)
{
    const QString text = QString::fromLatin1(workoutText(int(state.range(0))));
    QPlainTextEdit editor;
    editor.resize(600, 500);
    editor.show();
    for (auto _ : state) {
        editor.setPlainText(text);
        editor.repaint();
        state.PauseTiming();
        editor.clear();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peakMegabytes();
}

void OpenFile(benchmark::State &state)
{
    const Workout workout(int(state.range(0)));
    zorvan::MemorySettingsStore store;
    zorvan::TVektaForm window(&store);
    window.resize(800, 600);
    window.show();
    auto *chart = window.findChild<zorvan::ChartWidget *>(QStringLiteral("Chart1"));
    double longestPause = 0;
    for (auto _ : state) {
        // The event loop's pauses, seen by a timer that wants to run every 5 ms.
        QElapsedTimer sinceTick;
        double pause = 0;
        QTimer ticker;
        ticker.setInterval(5);
        QObject::connect(&ticker, &QTimer::timeout,
                         [&] { pause = std::max(pause, double(sinceTick.restart())); });
        ticker.start();
        sinceTick.start();
        window.openFile(workout.path);
        chart->repaint();
        pause = std::max(pause, double(sinceTick.elapsed()));
        ticker.stop();
        longestPause = std::max(longestPause, pause);
    }
    state.counters["longest_pause_ms"] = longestPause;
    state.counters["peak_MB"] = peakMegabytes();
}

void RebuildGraphs(benchmark::State &state)
{
    const Workout workout(int(state.range(0)));
    zorvan::MemorySettingsStore store;
    zorvan::TVektaForm window(&store);
    window.openFile(workout.path);
    for (auto _ : state)
        window.RebuildGraphs();
}

void EditorToPlainText(benchmark::State &state)
{
    const Workout workout(int(state.range(0)));
    zorvan::MemorySettingsStore store;
    zorvan::TVektaForm window(&store);
    window.openFile(workout.path);
    const auto *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    for (auto _ : state)
        benchmark::DoNotOptimize(editor->toPlainText());
}

} // namespace

BENCHMARK(BareSetPlainText)->Arg(86400)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(OpenFile)->Arg(3000)->Arg(86400)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RebuildGraphs)->Arg(86400)->Unit(benchmark::kMillisecond);
BENCHMARK(EditorToPlainText)->Arg(86400)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

namespace {

void ReplaceEditorText(benchmark::State &state)
{
    const QString text = QString::fromLatin1(workoutText(int(state.range(0))));
    QPlainTextEdit editor;
    editor.resize(600, 500);
    editor.show();
    for (auto _ : state) {
        zorvan::replaceEditorText(editor, text);
        editor.repaint();
    }
}

void ChartRepaint(benchmark::State &state)
{
    const Workout workout(int(state.range(0)));
    zorvan::MemorySettingsStore store;
    zorvan::TVektaForm window(&store);
    window.resize(800, 600);
    window.show();
    window.openFile(workout.path);
    auto *chart = window.findChild<zorvan::ChartWidget *>(QStringLiteral("Chart1"));
    for (auto _ : state)
        chart->repaint();
}

} // namespace

BENCHMARK(ReplaceEditorText)->Arg(86400)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ChartRepaint)->Arg(86400)->Unit(benchmark::kMillisecond);
