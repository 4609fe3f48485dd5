#include "analysis/seasonreader.h"

#include "base/parallel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <mutex>

namespace zorvan {

namespace {

constexpr int IndexVersion = 1;
constexpr int MaxThreads = 8;
// Files above this size are read one at a time, so that a folder of huge files
// cannot take the memory of several at once.
constexpr std::int64_t LargeFileBytes = std::int64_t(64) << 20;

WorkoutFigures::Problem problemOf(const FileFailure &failure)
{
    switch (failure.kind) {
    case FileFailure::Kind::NotRegular:
        return WorkoutFigures::Problem::NotRegular;
    case FileFailure::Kind::TooLarge:
        return WorkoutFigures::Problem::TooLarge;
    case FileFailure::Kind::Utf16Text:
    case FileFailure::Kind::Utf32Text:
        return WorkoutFigures::Problem::WideText;
    case FileFailure::Kind::System:
        break;
    }
    return WorkoutFigures::Problem::CannotRead;
}

// The index as JSON: the athlete it was made for and one object per file.
QJsonObject athleteJson(const AthleteProfile &a)
{
    return {{"sex", a.sex == AthleteSex::Female ? 1 : 0}, {"rest", a.restingHeartRate}, {"max", a.maximumHeartRate}};
}

void putOptional(QJsonObject &o, const char *key, const std::optional<double> &value)
{
    if (value)
        o.insert(QLatin1String(key), *value);
}

std::optional<double> takeOptional(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() ? std::optional<double>(v.toDouble()) : std::nullopt;
}

QJsonObject entryJson(const SeasonFile &file, const WorkoutFigures &f)
{
    QJsonObject o{{"path", file.path},
                  {"size", double(file.stamp.size)},
                  {"mtime", QString::number(file.stamp.modifiedNs)},
                  {"description", f.description},
                  {"duration", f.durationSeconds},
                  {"beats", f.beatToBeat},
                  {"noSamples", f.problem == WorkoutFigures::Problem::NoSamples}};
    if (f.date.isValid())
        o.insert(QLatin1String("date"), f.date.toString(Qt::ISODate));
    if (f.start)
        o.insert(QLatin1String("start"), f.start->toString(QStringLiteral("HH:mm:ss")));
    putOptional(o, "distance", f.distanceKm);
    putOptional(o, "averageHr", f.averageHeartRate);
    putOptional(o, "maximumHr", f.maximumHeartRate);
    putOptional(o, "trimp", f.trimp);
    putOptional(o, "edwards", f.edwardsTrimp);
    putOptional(o, "rmssd", f.rmssd);
    return o;
}

WorkoutFigures figuresFromJson(const QJsonObject &o)
{
    WorkoutFigures f;
    f.path = o.value(QLatin1String("path")).toString();
    f.date = QDate::fromString(o.value(QLatin1String("date")).toString(), Qt::ISODate);
    const QTime start = QTime::fromString(o.value(QLatin1String("start")).toString(), QStringLiteral("HH:mm:ss"));
    if (start.isValid())
        f.start = start;
    f.description = o.value(QLatin1String("description")).toString();
    f.durationSeconds = o.value(QLatin1String("duration")).toDouble();
    f.beatToBeat = o.value(QLatin1String("beats")).toBool();
    if (o.value(QLatin1String("noSamples")).toBool())
        f.problem = WorkoutFigures::Problem::NoSamples;
    f.distanceKm = takeOptional(o, "distance");
    f.averageHeartRate = takeOptional(o, "averageHr");
    f.maximumHeartRate = takeOptional(o, "maximumHr");
    f.trimp = takeOptional(o, "trimp");
    f.edwardsTrimp = takeOptional(o, "edwards");
    f.rmssd = takeOptional(o, "rmssd");
    return f;
}

struct IndexKey
{
    std::int64_t size;
    std::int64_t modifiedNs;
};

// The usable entries of the index at `indexPath` by path; empty when there is none.
QHash<QString, std::pair<IndexKey, WorkoutFigures>> loadIndex(const QString &indexPath, const AthleteProfile &athlete)
{
    QHash<QString, std::pair<IndexKey, WorkoutFigures>> entries;
    QFile file(indexPath);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    const QJsonObject root = document.object();
    if (root.value(QLatin1String("version")).toInt() != IndexVersion
        || root.value(QLatin1String("athlete")).toObject() != athleteJson(athlete))
        return entries;
    for (const QJsonValue &value : root.value(QLatin1String("files")).toArray()) {
        const QJsonObject o = value.toObject();
        bool ok = false;
        const IndexKey key{std::int64_t(o.value(QLatin1String("size")).toDouble(-1)),
                           o.value(QLatin1String("mtime")).toString().toLongLong(&ok)};
        const QString path = o.value(QLatin1String("path")).toString();
        if (ok && !path.isEmpty())
            entries.insert(path, {key, figuresFromJson(o)});
    }
    return entries;
}

void saveIndex(const QString &indexPath, const AthleteProfile &athlete, const std::vector<SeasonFile> &files,
               const std::vector<WorkoutFigures> &rows)
{
    QJsonArray entries;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const WorkoutFigures &f = rows[i];
        if (f.isReadable() || f.problem == WorkoutFigures::Problem::NoSamples)
            entries.append(entryJson(files[i], f));
    }
    const QJsonObject root{{"version", IndexVersion}, {"athlete", athleteJson(athlete)}, {"files", entries}};
    QDir().mkpath(QFileInfo(indexPath).absolutePath());
    QSaveFile file(indexPath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
    file.commit(); // a failed commit leaves the old index as it was
}

} // namespace

std::vector<SeasonFile> seasonFiles(const QString &folder)
{
    std::vector<SeasonFile> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!workoutFigureFormatOf(path))
            continue;
        files.push_back({path, fileStamp(path).value_or(FileStamp())});
    }
    std::sort(files.begin(), files.end(), [](const SeasonFile &a, const SeasonFile &b) { return a.path < b.path; });
    return files;
}

WorkoutFigures readWorkoutFigures(const QString &path, const AthleteProfile &athlete,
                                  const std::function<ReadResult(const QString &)> &readFile)
{
    const ReadResult read = readFile ? readFile(path) : readWorkoutFile(path);
    if (read.failure) {
        WorkoutFigures f;
        f.path = path;
        f.problem = problemOf(*read.failure);
        f.reason = read.failure->systemReason;
        return f;
    }
    const WorkoutFigureFormat *format = workoutFigureFormatOf(path);
    if (!format) {
        WorkoutFigures f;
        f.path = path;
        f.problem = WorkoutFigures::Problem::CannotRead;
        return f;
    }
    return format->read(path, read.bytes, athlete);
}

QString seasonIndexPath(const QString &folder)
{
    const QString canonical = QFileInfo(folder).absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/zorvan/season-")
           + QString::fromLatin1(hash) + QStringLiteral(".json");
}

SeasonRead readSeason(const QString &folder, const SeasonReadOptions &options)
{
    SeasonRead season;
    const std::vector<SeasonFile> files = seasonFiles(folder);
    season.rows.resize(files.size());
    if (options.progress) {
        options.progress->done = 0;
        options.progress->total = int(files.size());
    }
    const bool useIndex = options.indexPath != QLatin1String("-");
    const QString indexPath = options.indexPath.isEmpty() ? seasonIndexPath(folder) : options.indexPath;
    const auto index = useIndex ? loadIndex(indexPath, options.athlete)
                                : QHash<QString, std::pair<IndexKey, WorkoutFigures>>();

    // The files the index does not hold as they are now.
    std::vector<std::size_t> toRead;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto found = index.constFind(files[i].path);
        if (found != index.constEnd() && found->first.size == files[i].stamp.size
            && found->first.modifiedNs == files[i].stamp.modifiedNs && files[i].stamp.size >= 0) {
            season.rows[i] = found->second;
            season.rows[i].path = files[i].path;
            if (options.progress)
                ++options.progress->done;
        } else {
            toRead.push_back(i);
        }
    }

    std::mutex largeFile;
    const auto readOne = [&](std::size_t k) {
        const std::size_t i = toRead[k];
        if (options.progress && options.progress->cancel) {
            season.rows[i].path = files[i].path;
            season.rows[i].problem = WorkoutFigures::Problem::CannotRead;
            return;
        }
        std::unique_lock<std::mutex> oneLargeFile(largeFile, std::defer_lock);
        if (files[i].stamp.size > LargeFileBytes)
            oneLargeFile.lock();
        season.rows[i] = readWorkoutFigures(files[i].path, options.athlete, options.readFile);
        if (options.progress)
            ++options.progress->done;
    };
    forEachOnThreads(toRead.size(), workerThreads(toRead.size(), options.threads, MaxThreads), readOne);
    season.filesRead = int(toRead.size());

    const bool cancelled = options.progress && options.progress->cancel;
    if (useIndex && !toRead.empty() && !cancelled)
        saveIndex(indexPath, options.athlete, files, season.rows);
    return season;
}

} // namespace zorvan
