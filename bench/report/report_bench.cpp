// What the portrait report of a workout with many laps costs: the split tables of 1,000 and
// 8,000 laps laid out over the report page and its further pages and written as PDF, as the
// export writes it. The yardstick beside it: reading the same file's text into a workout
// view (the text decoded, its line table, the curves, laps and figures), which every export
// does first.
#include "base/textcodec.h"
#include "base/textlines.h"
#include "report/reportlayouts.h"
#include "report/reportoutput.h"
#include "workout/workoutbuild.h"

#include "../benchmain.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <map>

namespace zorvan {
namespace {

// A workout of `laps` laps of ten seconds, five rows each as monitors write them, and two
// samples a lap.
const QByteArray &workoutBytes(int laps)
{
    static std::map<int, QByteArray> made;
    QByteArray &bytes = made[laps];
    if (!bytes.isEmpty())
        return bytes;
    bytes = "[Params]\nDate=14-09-25\nStartTime=17:30:00\nLength=23:00:00\nInterval=5\nUpper3=200\n"
            "Lower3=166\nUpper2=165\nLower2=146\nUpper1=145\nLower1=100\n[Note]\nLaps\n[IntTimes]\n";
    for (int k = 0; k < laps; ++k) {
        const int t = 10 * (k + 1);
        const unsigned seed = unsigned(k) * 2654435761u;
        bytes += QByteArray::number(t / 3600) + ':' + QByteArray::number(t / 60 % 60).rightJustified(2, '0') +
                 ':' + QByteArray::number(t % 60).rightJustified(2, '0') + ".0\t" +
                 QByteArray::number(100 + (seed >> 8) % 99) + '\t' + QByteArray::number(90 + (seed >> 12) % 50) +
                 '\t' + QByteArray::number(120 + (seed >> 16) % 50) + '\t' +
                 QByteArray::number(150 + (seed >> 20) % 40) + "\n0\t0\t0\t0\t0\t0\n0\t0\t0\t0\t" +
                 QByteArray::number(5 + (seed >> 4) % 45) + "\n0\t0\t0\t0\t0\t0\n0\t0\t0\t0\t0\t0\n";
    }
    bytes += "[HRData]\n";
    for (int k = 0; k < 2 * laps; ++k)
        bytes += QByteArray::number(100 + k % 80) + '\t' + QByteArray::number(200 + k % 150) + '\t' +
                 QByteArray::number(70 + k % 30) + '\n';
    return bytes;
}

WorkoutView viewOf(const QByteArray &bytes)
{
    const TextLines lines(decode8Bit(bytes));
    return buildWorkout(lines, WorkoutOptions{}, QStringLiteral("laps.hrm"), QStringLiteral("2.1.2027")).view;
}

void ReadWorkout(benchmark::State &state)
{
    const QByteArray &bytes = workoutBytes(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(viewOf(bytes).hrSplitLines.size());
    state.counters["laps"] = double(state.range(0));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void ReportPdf(benchmark::State &state)
{
    const WorkoutView view = viewOf(workoutBytes(int(state.range(0))));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        ReportLayouts layouts = makeReportLayouts();
        fillReportLayout(layouts, view, ReportChoice::Portrait);
        if (!writeReportPdf(layouts.portraitPage, file).ok)
            state.SkipWithError("the report was not written");
    }
    state.counters["laps"] = double(state.range(0));
}

BENCHMARK(ReadWorkout)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportPdf)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorvan

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return zorvan::runBenchmarks(argc, argv);
}
