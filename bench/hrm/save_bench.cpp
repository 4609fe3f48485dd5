// What saving a workout of 1,000,000 sample lines costs: the editor's lines
// encoded as the file's bytes in one buffer, and the same written to disk
// through the atomic file replacement.
#include "format/textcodec.h"
#include "format/textlines.h"
#include "hrm/workoutfile.h"

#include "../benchmain.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QTemporaryDir>

namespace zorvan {
namespace {

constexpr int kSamples = 1'000'000;

const TextLines &workout()
{
    static const TextLines lines = [] {
        QString text = u"[Params]\nInterval=1\n[HRData]\n"_qs;
        text.reserve(qsizetype(kSamples) * 13 + 64);
        for (unsigned k = 0; k < unsigned(kSamples); ++k) {
            const unsigned seed = k * 2654435761u;
            text += QString::number(110 + (seed >> 16) % 70) + u'\t' +
                    QString::number(200 + (seed >> 8) % 150) + u'\t' +
                    QString::number(75 + (seed >> 20) % 25) + u'\n';
        }
        return TextLines(text);
    }();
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

} // namespace
} // namespace zorvan

using namespace zorvan;
BENCHMARK(EncodeLines)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveWorkoutFile)->Unit(benchmark::kMillisecond);
int main(int argc, char **argv)
{
    return zorvan::runBenchmarks(argc, argv);
}
