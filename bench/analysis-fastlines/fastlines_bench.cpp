// The vector forms of the fast line readers against their plain twins, over a
// day of one-second samples: own-file lines (heart rate, speed, cadence) and
// six-column device lines, the usual ones and ones of every shape. In a build
// without ZORVAN_SIMD both rows run the plain form.
#include "analysis/fastlines.h"
#include "../benchmain.h"
#include "base/textlines.h"

#include <QStringList>

#include <random>
#include <vector>

namespace zorvan {
namespace {

constexpr int kLines = 86400;

const TextLines &ownLines()
{
    static const TextLines lines = [] {
        std::mt19937 rng(5);
        QStringList text;
        for (int i = 0; i < kLines; ++i)
            text << QStringLiteral("%1\t%2\t%3").arg(90 + rng() % 100).arg(200 + rng() % 200).arg(70 + rng() % 30);
        text << QString(64, u'x'); // the readers look past a line's start
        return TextLines(text.join(u"\r\n"));
    }();
    return lines;
}

const TextLines &deviceLines()
{
    static const TextLines lines = [] {
        std::mt19937 rng(6);
        QStringList text;
        for (int i = 0; i < kLines; ++i)
            text << QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                        .arg(90 + rng() % 100)
                        .arg(200 + rng() % 200)
                        .arg(70 + rng() % 30)
                        .arg(100 + rng() % 50)
                        .arg(rng() % 400)
                        .arg(rng() % 100);
        text << QString(64, u'x');
        return TextLines(text.join(u"\r\n"));
    }();
    return lines;
}

// The worst case for a reader that learns the shapes of lines: every field
// of one to four digits at random, thousands of shapes in turn.
const TextLines &deviceLinesOfManyShapes()
{
    static const TextLines lines = [] {
        std::mt19937 rng(7);
        const auto field = [&rng] {
            static const unsigned ranges[] = {10, 100, 1000, 10000};
            return rng() % ranges[rng() % 4];
        };
        QStringList text;
        for (int i = 0; i < kLines; ++i) {
            text << QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                        .arg(field())
                        .arg(field())
                        .arg(field())
                        .arg(field())
                        .arg(field())
                        .arg(field());
        }
        text << QString(64, u'x');
        return TextLines(text.join(u"\r\n"));
    }();
    return lines;
}

constexpr fastlines::Between kAll{-1, 65536};

template <qsizetype (*take)(fastlines::DenseRun &, qsizetype, std::int32_t &)>
void DenseRun(benchmark::State &state)
{
    const TextLines &lines = ownLines();
    const std::size_t n = std::size_t(lines.size()) + 1;
    std::vector<std::int32_t> hr(n);
    std::vector<std::uint16_t> sums(3 * n);
    qsizetype taken = 0;
    for (auto _ : state) {
        fastlines::DenseRun run;
        run.table = lines.narrowTable();
        run.text = reinterpret_cast<const char16_t *>(lines.text().constData());
        run.readable = run.text + lines.text().size();
        run.lineCount = lines.size();
        for (auto &z : run.zones)
            z = fastlines::Between{100, 150};
        run.cadenceBelow = run.cadenceAbove = run.speedBelow = run.speedAbove = fastlines::Between{-1, 300};
        run.drawn[0] = run.drawn[1] = run.drawn[2] = kAll;
        run.hrPoints = hr.data();
        for (int k = 0; k < 3; ++k)
            run.sums[k] = sums.data() + std::size_t(k) * n;
        std::int32_t point = 1;
        taken = take(run, 0, point);
        benchmark::DoNotOptimize(point);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
    state.counters["lines_taken"] = double(taken);
}

template <qsizetype (*take)(fastlines::DeviceRun &, qsizetype, std::int32_t &),
          const TextLines &(*text)() = deviceLines>
void DeviceRun(benchmark::State &state)
{
    const TextLines &lines = text();
    const std::size_t n = std::size_t(lines.size()) + 1;
    std::vector<std::int32_t> hr(n), altitudes(n);
    std::vector<std::uint16_t> sums(kChannelCount * n);
    qsizetype taken = 0;
    for (auto _ : state) {
        fastlines::DeviceRun run;
        run.table = lines.narrowTable();
        run.text = reinterpret_cast<const char16_t *>(lines.text().constData());
        run.readable = run.text + lines.text().size();
        run.lineCount = lines.size();
        run.lastField = 4;
        for (int ch = 0; ch < kChannelCount; ++ch) {
            run.column[ch] = ch;
            run.drawn[ch] = kAll;
            run.sums[ch] = sums.data() + std::size_t(ch) * n;
        }
        for (auto &z : run.zones)
            z = fastlines::Between{100, 150};
        run.cadenceBelow = run.cadenceAbove = run.speedBelow = run.speedAbove = fastlines::Between{-1, 300};
        run.hrPoints = hr.data();
        run.altitudes = altitudes.data();
        std::int32_t point = 1;
        taken = take(run, 0, point);
        benchmark::DoNotOptimize(point);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
    state.counters["lines_taken"] = double(taken);
}

BENCHMARK_TEMPLATE(DenseRun, fastlines::takeDenseRun)->Name("OwnLines/Vector")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(DenseRun, fastlines::takeDenseRunPlain)->Name("OwnLines/Plain")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(DeviceRun, fastlines::takeDeviceRun)->Name("DeviceLines/Vector")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(DeviceRun, fastlines::takeDeviceRunPlain)->Name("DeviceLines/Plain")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(DeviceRun, fastlines::takeDeviceRun, deviceLinesOfManyShapes)
    ->Name("DeviceLinesOfManyShapes/Vector")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(DeviceRun, fastlines::takeDeviceRunPlain, deviceLinesOfManyShapes)
    ->Name("DeviceLinesOfManyShapes/Plain")
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorvan

int main(int argc, char **argv) { return zorvan::runBenchmarks(argc, argv); }
