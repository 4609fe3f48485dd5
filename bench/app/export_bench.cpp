// What the exports from the command line cost as a user runs them: the program
// started on a workout of 86,400, 1,000,000 and 10,000,000 sample lines, writing
// the report (PDF) or the chart (PNG). Wall time per run, and the program's peak
// resident memory (peak_mb), as /usr/bin/time -v reports it.
#include "../benchmain.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <map>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace zorvan {
namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A workout of `lines` one-second samples of heart rate, speed and cadence.
QString workoutFile(int lines)
{
    static std::map<int, QString> made;
    if (auto it = made.find(lines); it != made.end())
        return it->second;
    const QString path = folder().filePath(QStringLiteral("w%1.hrm").arg(lines));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(
        "[Params]\r\nVersion=106\r\nMonitor=12\r\nSMode=111000100\r\nDate=20250914\r\n"
        "StartTime=06:00:00.0\r\nInterval=1\r\nUpper1=145\r\nLower1=100\r\nUpper2=165\r\n"
        "Lower2=146\r\nUpper3=200\r\nLower3=166\r\n\r\n[Note]\r\nExport benchmark\r\n\r\n[HRData]\r\n");
    QByteArray block;
    for (int k = 0; k < lines; ++k) {
        const unsigned seed = unsigned(k) * 2654435761u;
        block += QByteArray::number(110 + (seed >> 16) % 70) + '\t' +
                 QByteArray::number(200 + (seed >> 8) % 150) + '\t' +
                 QByteArray::number(75 + (seed >> 20) % 25) + "\r\n";
        if (block.size() > (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
    return made[lines] = path;
}

// Runs the program with `arguments`; its peak resident memory in kilobytes, or -1 on failure.
long runProgram(const QList<QByteArray> &arguments)
{
    std::vector<char *> argv;
    QByteArray program(ZORVAN_PROGRAM);
    argv.push_back(program.data());
    QList<QByteArray> kept = arguments;
    for (QByteArray &argument : kept)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.constData(), nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

void Export(benchmark::State &state, const char *option, const char *output)
{
    const QByteArray file = workoutFile(int(state.range(0))).toLocal8Bit();
    const QByteArray out = folder().filePath(QLatin1String(output)).toLocal8Bit();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    long peak = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const long kilobytes = runProgram({option, out, file});
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (kilobytes < 0) {
            state.SkipWithError("the export failed");
            return;
        }
        peak = std::max(peak, kilobytes);
        state.SetIterationTime(took.count());
    }
    state.counters["peak_mb"] = double(peak) / 1024.0;
    state.counters["lines"] = double(state.range(0));
}

void ExportReport(benchmark::State &state)
{
    Export(state, "--export-report", "report.pdf");
}
void ExportChart(benchmark::State &state)
{
    Export(state, "--export-chart", "chart.png");
}

} // namespace
} // namespace zorvan

using namespace zorvan;
BENCHMARK(ExportReport)->Arg(86'400)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ExportChart)->Arg(86'400)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ExportReport)->Arg(10'000'000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ExportChart)->Arg(10'000'000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
int main(int argc, char **argv)
{
    return zorvan::runBenchmarks(argc, argv);
}
