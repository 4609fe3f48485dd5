// The one build of a workout from its text already read into lines: makeWorkout (the
// figures and the main chart's curves, as the window's rebuild and every export take them)
// and buildWorkout (that and the view the exports print), at 86,400 and 1,000,000 one-second
// samples of heart rate, speed and cadence; one point a sample and ten.
#include "../benchmain.h"

#include "base/textlines.h"
#include "formats/hrm/header.h"
#include "workout/workoutbuild.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QString>

#include <map>

namespace zorvan {
namespace {

// The text of a workout of `samples` one-second samples, made once.
const TextLines &workoutLines(int samples)
{
    static std::map<int, TextLines> made;
    if (auto it = made.find(samples); it != made.end())
        return it->second;
    QString text = QStringLiteral(
        "[Params]\r\nVersion=106\r\nMonitor=12\r\nSMode=111000100\r\nDate=20250914\r\n"
        "StartTime=06:00:00.0\r\nInterval=1\r\nUpper1=145\r\nLower1=100\r\nUpper2=165\r\n"
        "Lower2=146\r\nUpper3=200\r\nLower3=166\r\n\r\n[Note]\r\nWorkout benchmark\r\n\r\n[HRData]\r\n");
    text.reserve(text.size() + qsizetype(samples) * 14);
    for (int k = 0; k < samples; ++k) {
        const unsigned seed = unsigned(k) * 2654435761u;
        text += QString::number(110 + (seed >> 16) % 70) + u'\t' + QString::number(200 + (seed >> 8) % 150) + u'\t' +
                QString::number(75 + (seed >> 20) % 25) + QStringLiteral("\r\n");
    }
    return made.emplace(samples, TextLines(text)).first->second;
}

WorkoutOptions optionsOf(int dataPerPoint)
{
    WorkoutOptions options;
    options.DataPerPoint = dataPerPoint;
    options.curves = {true, true, true, false, false};
    return options;
}

void MakeWorkout(benchmark::State &state)
{
    const TextLines &lines = workoutLines(int(state.range(0)));
    const RecordingHeader header = readHeader(lines);
    const WorkoutOptions options = optionsOf(int(state.range(1)));
    for (auto _ : state) {
        Workout workout = makeWorkout(lines, header, options);
        benchmark::DoNotOptimize(workout.selection);
    }
}

void BuildWorkoutView(benchmark::State &state)
{
    const TextLines &lines = workoutLines(int(state.range(0)));
    const WorkoutOptions options = optionsOf(int(state.range(1)));
    for (auto _ : state) {
        WorkoutBuild build = buildWorkout(lines, options, QStringLiteral("w.hrm"), QStringLiteral("2025-09-14"));
        benchmark::DoNotOptimize(build.view.pointCountText);
    }
}

BENCHMARK(MakeWorkout)->ArgsProduct({{86400, 1000000}, {1, 10}})->Unit(benchmark::kMillisecond);
BENCHMARK(BuildWorkoutView)->ArgsProduct({{86400, 1000000}, {1}})->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorvan

int main(int argc, char **argv)
{
    // The chart titles come from the language tables; a GUI application for the fonts of QtGui.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return zorvan::runBenchmarks(argc, argv);
}
