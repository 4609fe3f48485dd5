// Reading a season folder of 1,000 workouts: the monitors' recordings beside the
// project, copied into a temporary folder with their dates moved, read the first
// time (every file parsed, on the pool of threads) and again with the index;
// beside them the yardstick of only reading the same bytes, one file after another.
// Without the recordings every benchmark skips.
#include "analysis/seasonreader.h"

#include "../benchmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace zorvan {
namespace {

constexpr int WorkoutCount = 1000;

struct SeasonFolder
{
    QTemporaryDir folder;
    QTemporaryDir cache;
    bool ready = false;
    qint64 bytes = 0;
};

// The folder, made once per run: the five recordings in turn, a day apart.
const SeasonFolder &seasonFolder()
{
    static const std::unique_ptr<SeasonFolder> made = [] {
        auto s = std::make_unique<SeasonFolder>();
        const QDir source(QStringLiteral(ZORVAN_DEVICE_DATA));
        const QStringList names = source.entryList({QStringLiteral("*.hrm")}, QDir::Files, QDir::Name);
        if (names.isEmpty() || !s->folder.isValid())
            return s;
        std::vector<QByteArray> recordings;
        for (const QString &name : names) {
            QFile file(source.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                recordings.push_back(file.readAll());
        }
        const QDate first(2024, 1, 1);
        for (int i = 0; i < WorkoutCount; ++i) {
            QByteArray bytes = recordings[std::size_t(i) % recordings.size()];
            const qsizetype at = bytes.indexOf("Date=");
            if (at >= 0)
                bytes.replace(at + 5, 8, first.addDays(i / 3).toString(QStringLiteral("yyyyMMdd")).toLatin1());
            QFile out(s->folder.filePath(QStringLiteral("w%1.hrm").arg(i, 4, 10, QLatin1Char('0'))));
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
                return s;
            s->bytes += bytes.size();
        }
        s->ready = true;
        return s;
    }();
    return *made;
}

bool skipWithoutRecordings(benchmark::State &state, const SeasonFolder &s)
{
    if (s.ready)
        return false;
    state.SkipWithError("the device recordings beside the project are absent");
    return true;
}

void BM_SeasonFirstRead(benchmark::State &state)
{
    const SeasonFolder &s = seasonFolder();
    if (skipWithoutRecordings(state, s))
        return;
    SeasonReadOptions options;
    options.indexPath = QStringLiteral("-");
    options.threads = int(state.range(0));
    for (auto _ : state) {
        const SeasonRead read = readSeason(s.folder.path(), options);
        benchmark::DoNotOptimize(read.rows.data());
    }
    state.counters["files"] = WorkoutCount;
    state.counters["MB"] = double(s.bytes) / 1e6;
}
BENCHMARK(BM_SeasonFirstRead)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SeasonWithIndex(benchmark::State &state)
{
    const SeasonFolder &s = seasonFolder();
    if (skipWithoutRecordings(state, s))
        return;
    SeasonReadOptions options;
    options.indexPath = s.cache.filePath(QStringLiteral("index.json"));
    options.threads = 4;
    readSeason(s.folder.path(), options);
    for (auto _ : state) {
        const SeasonRead read = readSeason(s.folder.path(), options);
        if (read.filesRead != 0)
            state.SkipWithError("the index did not hold the files");
        benchmark::DoNotOptimize(read.rows.data());
    }
}
BENCHMARK(BM_SeasonWithIndex)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: the same files' bytes read one after another, nothing parsed.
void BM_ReadTheSameBytes(benchmark::State &state)
{
    const SeasonFolder &s = seasonFolder();
    if (skipWithoutRecordings(state, s))
        return;
    const QStringList names = QDir(s.folder.path()).entryList(QDir::Files);
    for (auto _ : state) {
        qint64 total = 0;
        for (const QString &name : names) {
            QFile file(s.folder.path() + u'/' + name);
            if (file.open(QIODevice::ReadOnly))
                total += file.readAll().size();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReadTheSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace zorvan

int main(int argc, char **argv) { return zorvan::runBenchmarks(argc, argv); }
