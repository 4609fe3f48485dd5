// What a user feels of the main window: opening a file (read, header, graph
// build, the editor's first pieces, first paint of the chart) against a bare
// setPlainText of the same text, the longest pause of the event loop while a
// file opens, and a rebuild over the text already in the editor; files of
// 10 MB in shapes that are hard on the editor (one line, long lines) opened to
// the drawn chart and on until the editor holds the text, with the longest
// pause of the event loop after the chart is drawn (also with the split tab,
// or for R-R recordings the HRV tab, in view); the "Selection" refresh
// with the text unchanged and right after a keystroke, and one step of panning
// the chart with the right button (refresh and repaint). OpenFile's
// longest_pause_ms is the open itself, up to the drawn chart, as one pause.
// Run on the offscreen platform; peak memory is the process's, so measure the
// 1,000,000-line case alone:
//   zorvan_window_bench --benchmark_filter='/1000000'

#include "ui/dialogs/dialogs.h"
#include "app/firstframe.h"
#include "settings/memorysettingsstore.h"
#include "app/mainwindow.h"
#include "chart/chartwidget.h"
#include "view/editorloader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include "support/fitfixtures.h"

#include "../benchmain.h"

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
    explicit Workout(int samples) : Workout(QStringLiteral("day.hrm"), workoutText(samples)) {}
    Workout(const QString &name, const QByteArray &bytes)
    {
        path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
};

// Samples 0 and 1 stand for HRM files of that many lines; -1 for the 14-hour
// FIT ride of the test support (about 3 MB, 50,400 records).
Workout startWorkout(int samples)
{
    if (samples < 0)
        return Workout(QStringLiteral("ride.fit"), zorvan::testing_support::fourteenHourRide());
    return Workout(samples);
}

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
    zorvan::MainWindow window(&store);
    window.resize(800, 600);
    window.show();
    auto *chart = window.findChild<zorvan::ChartWidget *>(QStringLiteral("mainChartWidget"));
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
    zorvan::MainWindow window(&store);
    window.openFile(workout.path);
    zorvan::waitUntilFilled(*window.findChild<QPlainTextEdit *>(QStringLiteral("fileTextMemo")));
    for (auto _ : state)
        window.RebuildGraphs();
}

void EditorToPlainText(benchmark::State &state)
{
    const Workout workout(int(state.range(0)));
    zorvan::MemorySettingsStore store;
    zorvan::MainWindow window(&store);
    window.openFile(workout.path);
    auto *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("fileTextMemo"));
    zorvan::waitUntilFilled(*editor);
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
    return zorvan::runBenchmarks(argc, argv);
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
        zorvan::waitUntilFilled(editor);
        editor.repaint();
    }
}

void ChartRepaint(benchmark::State &state)
{
    const Workout workout(int(state.range(0)));
    zorvan::MemorySettingsStore store;
    zorvan::MainWindow window(&store);
    window.resize(800, 600);
    window.show();
    window.openFile(workout.path);
    auto *chart = window.findChild<zorvan::ChartWidget *>(QStringLiteral("mainChartWidget"));
    for (auto _ : state)
        chart->repaint();
}

} // namespace

namespace {

// Runs the event loop until the editor holds its text and then for a further
// `settleMs` (work that waits for the filled text); gives the largest gap
// between the ticks of a timer that wants to run every 10 ms, and sets
// `filledMs` to the time until the editor held the text.
double longestPauseWhileFilling(QPlainTextEdit &editor, double &filledMs, qint64 settleMs = 300)
{
    QElapsedTimer filling;
    filling.start();
    filledMs = 0;
    QElapsedTimer sinceTick;
    QElapsedTimer sinceFilled;
    double pause = 0;
    QEventLoop loop;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        pause = std::max(pause, double(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
        if (zorvan::isEditorFilling(editor))
            return;
        if (!sinceFilled.isValid()) {
            filledMs = double(filling.elapsed());
            sinceFilled.start();
        }
        if (sinceFilled.elapsed() >= settleMs)
            loop.quit();
    });
    sinceTick.start();
    ticker.start();
    loop.exec();
    return pause;
}

// Opening, to the chart drawn (the time measured) and on until the editor
// holds the text: its time, and the longest pause of the event loop meanwhile.
enum class Page { Graphics, Editor, Splits, Hrv };

void openAndFill(benchmark::State &state, const QString &path, double megabytes, Page page = Page::Graphics)
{
    zorvan::MemorySettingsStore store;
    zorvan::MainWindow window(&store);
    window.resize(800, 600);
    window.show();
    const char *tabs[] = {"graphicsTab", "editFileTab", "splitTimesTab", "hrvPageTab"};
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("pageTabs"));
    auto *tab = window.findChild<QWidget *>(QLatin1String(tabs[int(page)]));
    // The HRV tab is offered only once an R-R recording is open.
    if (page != Page::Hrv)
        pages->setCurrentWidget(tab);
    auto *chart = window.findChild<zorvan::ChartWidget *>(QStringLiteral("mainChartWidget"));
    auto *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("fileTextMemo"));
    double longestPause = 0;
    double fillMs = 0;
    double chartMs = 0;
    for (auto _ : state) {
        QElapsedTimer opening;
        opening.start();
        window.openFile(path);
        chart->repaint();
        chartMs += double(opening.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        // The user turns to the HRV tab as soon as the chart is drawn: inside the probe.
        if (page == Page::Hrv)
            QTimer::singleShot(0, pages, [pages, tab] { pages->setCurrentWidget(tab); });
        double filledMs = 0;
        longestPause = std::max(longestPause, longestPauseWhileFilling(*editor, filledMs));
        fillMs = std::max(fillMs, filledMs);
        state.ResumeTiming();
    }
    state.counters["chart_ms_per_MB"] = chartMs / double(state.iterations()) / megabytes;
    state.counters["editor_filled_after_chart_ms"] = fillMs;
    state.counters["longest_pause_after_chart_ms"] = longestPause;
}

// The shapes of 10 MB files: one line; lines just over and just under the
// length the editor shows whole; ordinary sample lines.
void OpenTenMegabytes(benchmark::State &state)
{
    constexpr qsizetype Size = 10 * 1024 * 1024;
    QByteArray text = "[Params]\r\nInterval=1\r\n[HRData]\r\n";
    const qsizetype lineLength[] = {Size, 20000, 9999, 0};
    const qsizetype length = lineLength[state.range(0)];
    if (length == 0)
        text += workoutText(int(Size / 14));
    else
        while (text.size() < Size)
            text += QByteArray(length, '1') + "\r\n";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("shape.hrm"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    file.close();
    state.SetLabel(length == 0 ? "sample lines" : QStringLiteral("lines of %1").arg(length).toStdString());
    openAndFill(state, path, double(text.size()) / (1024 * 1024));
}

// The workouts of a day and of a million seconds, with the chart, the editor
// or the split tab in view.
void OpenAndFillEditor(benchmark::State &state)
{
    const Workout workout(int(state.range(0)));
    const Page page = Page(state.range(1));
    const char *labels[] = {"chart in view", "editor in view", "splits in view"};
    state.SetLabel(labels[int(page)]);
    openAndFill(state, workout.path, double(QFileInfo(workout.path).size()) / (1024 * 1024), page);
}

// R-R recordings of `beats` beats (600 to 1000 ms), opened with the chart in
// view and the HRV tab brought into view once the chart is drawn.
void OpenBeatsAndFillEditor(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("beats.hrm"));
    QByteArray text = "[Params]\r\nVersion=106\r\nSMode=000000000\r\nDate=20250601\r\nStartTime=06:00:00.0\r\n"
                      "Length=24:00:00.0\r\nInterval=238\r\n[Note]\r\n\r\n[HRData]\r\n";
    for (int i = 0; i < int(state.range(0)); ++i)
        text += QByteArray::number(800 + int(150 * std::sin(i / 40.0)) + i % 13 * 4) + "\r\n";
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    file.close();
    state.SetLabel("HRV tab in view");
    openAndFill(state, path, double(text.size()) / (1024 * 1024), Page::Hrv);
}

} // namespace

// Notes when a widget is first painted and when a key press reaches it, in milliseconds of `clock`.
class StartWatch : public QObject
{
public:
    explicit StartWatch(const QElapsedTimer &clock) : m_clock(clock) {}
    bool opened = false;
    double painted = -1;
    double handled = -1;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const double now = double(m_clock.nsecsElapsed()) / 1e6;
        if (event->type() == QEvent::Paint && opened && painted < 0) {
            painted = now;
            // The user's first key press, queued behind whatever the window does next.
            QCoreApplication::postEvent(watched, new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier));
        }
        if (event->type() == QEvent::KeyPress && painted >= 0 && handled < 0)
            handled = now;
        return false;
    }

private:
    const QElapsedTimer &m_clock;
};

// As a user starts `zorvan FILE`: from building the window to its first frame, to the
// chart drawn with the file and to a key press handled after it, and the longest pause of
// the event loop until the editor holds the text; the file read once the window's first
// frame is on the screen (1) or straight after show() (0). The program's start before the window
// is built (QApplication, fonts: about `zorvan --version`) comes on top.
void StartToChart(benchmark::State &state)
{
    const Workout workout = startWorkout(int(state.range(0)));
    const bool afterFrame = state.range(1) != 0;
    state.SetLabel(afterFrame ? "file read after the first frame" : "file read before the first frame");
    double frameMs = 0, chartMs = 0, inputMs = 0, pauseMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        zorvan::MemorySettingsStore store;
        auto window = std::make_unique<zorvan::MainWindow>(&store);
        window->resize(900, 700);
        auto *chart = window->findChild<zorvan::ChartWidget *>(QStringLiteral("mainChartWidget"));
        auto *editor = window->findChild<QPlainTextEdit *>(QStringLiteral("fileTextMemo"));
        StartWatch watch(clock);
        chart->installEventFilter(&watch);
        double frame = -1;
        const auto open = [&] {
            frame = double(clock.nsecsElapsed()) / 1e6;
            watch.opened = true;
            window->openFile(workout.path);
        };
        window->show();
        if (afterFrame)
            zorvan::afterFirstFrame(*window, open);
        else
            open(); // the window's first frame waits for the file
        while (watch.handled < 0 && clock.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        double filled = 0;
        const double pause = longestPauseWhileFilling(*editor, filled, 50);
        frameMs = std::max(frameMs, frame);
        chartMs = std::max(chartMs, watch.painted);
        inputMs = std::max(inputMs, watch.handled);
        pauseMs = std::max(pauseMs, pause);
        state.PauseTiming();
        chart->removeEventFilter(&watch);
        window.reset();
        state.ResumeTiming();
    }
    // Read before the first frame, the window's first frame is the chart's.
    state.counters["first_frame_ms"] = afterFrame ? frameMs : chartMs;
    state.counters["chart_ms"] = chartMs;
    state.counters["input_ms"] = inputMs;
    state.counters["longest_pause_filling_ms"] = pauseMs;
}

BENCHMARK(StartToChart)->ArgsProduct({{86400, 1000000, -1}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(OpenTenMegabytes)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(OpenAndFillEditor)->ArgsProduct({{86400, 1000000}, {0, 1, 2}})->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(OpenBeatsAndFillEditor)->Arg(86400)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(ReplaceEditorText)->Arg(86400)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ChartRepaint)->Arg(86400)->Unit(benchmark::kMillisecond);

namespace {

// A window showing a workout of `samples` lines on its main chart.
struct ShownWorkout
{
    explicit ShownWorkout(int samples) : workout(samples), window(&store)
    {
        window.resize(900, 700);
        window.show();
        window.openFile(workout.path);
        chart = window.findChild<zorvan::ChartWidget *>(QStringLiteral("mainChartWidget"));
        editor = window.findChild<QPlainTextEdit *>(QStringLiteral("fileTextMemo"));
        zorvan::waitUntilFilled(*editor);
        chart->repaint();
    }
    // The bottom axis over `percent` of the recording, starting a third in.
    void showPart(double percent)
    {
        chart->undoZoom();
        chart->setAxisAutomatic(zorvan::AxisId::Bottom, true);
        const double low = chart->axisMinimum(zorvan::AxisId::Bottom);
        const double span = chart->axisMaximum(zorvan::AxisId::Bottom) - low;
        const double from = low + span * std::min(1.0 / 3, 1 - percent / 100);
        chart->setAxisAutomatic(zorvan::AxisId::Bottom, false);
        chart->setAxisMinimum(zorvan::AxisId::Bottom, from);
        chart->setAxisMaximum(zorvan::AxisId::Bottom, from + span * percent / 100);
    }
    void mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at)
    {
        QMouseEvent event(type, QPointF(at), QPointF(chart->mapToGlobal(at)), button, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(chart, &event);
    }

    Workout workout;
    zorvan::MemorySettingsStore store;
    zorvan::MainWindow window;
    zorvan::ChartWidget *chart = nullptr;
    QPlainTextEdit *editor = nullptr;
};

// Built once for the benchmarks that share it, and closed while the
// application still runs.
ShownWorkout &millionLines()
{
    static ShownWorkout *shown = nullptr;
    if (!shown) {
        shown = new ShownWorkout(1000000);
        qAddPostRoutine([] {
            delete shown;
            shown = nullptr;
        });
    }
    return *shown;
}

// Text unchanged: the range's averages from the prefix sums.
void SelectionRefresh(benchmark::State &state)
{
    ShownWorkout &shown = millionLines();
    shown.showPart(double(state.range(0)));
    shown.window.ShowSelectionValues(); // the cache is in place
    for (auto _ : state)
        shown.window.ShowSelectionValues();
}

// One digit typed into a sample line, then the refresh; the time is the
// refresh alone (the cache's share of the keystroke is in the edit's
// contentsChange, timed by RefreshAfterTyping_WithTheEdit).
void RefreshAfterTyping(benchmark::State &state)
{
    ShownWorkout &shown = millionLines();
    shown.showPart(25);
    shown.window.ShowSelectionValues();
    int line = 400000;
    for (auto _ : state) {
        state.PauseTiming();
        QTextCursor cursor(shown.editor->document()->findBlockByNumber(line));
        cursor.insertText(QStringLiteral("1"));
        line += 7;
        state.ResumeTiming();
        shown.window.ShowSelectionValues();
    }
}

void RefreshAfterTypingWithTheEdit(benchmark::State &state)
{
    ShownWorkout &shown = millionLines();
    shown.showPart(25);
    shown.window.ShowSelectionValues();
    int line = 600000;
    for (auto _ : state) {
        QTextCursor cursor(shown.editor->document()->findBlockByNumber(line));
        cursor.insertText(QStringLiteral("1"));
        line += 7;
        shown.window.ShowSelectionValues();
    }
}

// One pointer step with the right button held: the window's refresh, the
// chart's pan with its scroll refresh, then the repaint.
void PanStep(benchmark::State &state)
{
    ShownWorkout &shown = millionLines();
    shown.showPart(double(state.range(0)));
    const QPoint centre = shown.chart->plotRect().center();
    shown.mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, centre);
    int step = 0;
    int scrolls = 0;
    const auto counting =
        QObject::connect(shown.chart, &zorvan::ChartWidget::scrolled, [&scrolls] { ++scrolls; });
    for (auto _ : state) {
        const QPoint at = centre + QPoint(step++ % 2 ? 0 : 6, 0);
        shown.mouse(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, at);
        shown.chart->repaint();
    }
    shown.mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, centre);
    QObject::disconnect(counting);
    state.counters["scrolls_per_step"] = double(scrolls) / double(step);
}

} // namespace

BENCHMARK(SelectionRefresh)->Arg(1)->Arg(25)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(RefreshAfterTyping)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(RefreshAfterTypingWithTheEdit)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(PanStep)->Arg(5)->Arg(100)->Unit(benchmark::kMillisecond);

namespace {

// A day of beat-to-beat times (about 130,000 beats, heart rate 80 to 105 so that the
// default filter draws them all) with breathing and slower waves.
QByteArray beatsText()
{
    QByteArray text = "[Params]\r\nVersion=106\r\nSMode=000000000\r\nDate=20250601\r\nStartTime=06:00:00.0\r\n"
                      "Length=24:00:00.0\r\nInterval=238\r\nStartDelay=0\r\n[Note]\r\nDay of beats\r\n[HRData]\r\n";
    double t = 0;
    for (int i = 0; t < 86400.0; ++i) {
        const int v = 650 + int(40 * std::sin(t / 1200.0) + 20 * std::sin(t * 0.63) + 10 * std::sin(t * 1.57)) +
                      (i % 13) - 6;
        t += v / 1000.0;
        text += QByteArray::number(i % 3000 == 2999 ? 2 * v : v) + "\r\n";
    }
    return text;
}

// One zoom step of the main chart while the HRV tab is in front: the figures of the new
// stretch and the repaint of the Poincaré plot and the spectrum. Every fifth step the zoom
// is undone (not timed), so the stretches run from a whole day down to a third of it.
void HrvZoomStep(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("beats.hrm"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(beatsText());
    file.close();
    zorvan::MemorySettingsStore store;
    zorvan::MainWindow window(&store);
    window.resize(800, 600);
    window.show();
    window.openFile(path);
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("pageTabs"));
    pages->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("hrvPageTab")));
    auto *poincare = window.findChild<zorvan::ChartWidget *>(QStringLiteral("hrvPoincareChart"));
    auto *spectrum = window.findChild<zorvan::ChartWidget *>(QStringLiteral("hrvSpectrumChart"));
    int step = 0;
    for (auto _ : state) {
        if (++step % 5 == 0) {
            state.PauseTiming();
            window.undoChartZoom();
            state.ResumeTiming();
        }
        window.zoomChartIn();
        poincare->repaint();
        spectrum->repaint();
    }
}

} // namespace

BENCHMARK(HrvZoomStep)->Unit(benchmark::kMillisecond);
