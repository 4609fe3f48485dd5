#pragma once

#include "analysis/seasonfigures.h"
#include "formats/hrm/workoutfile.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

// Reading every workout file under a folder into season rows.
//
// The files are those under the folder and its subfolders whose suffix names a
// registered format (seasonfigures.h), in path order. Each is read by itself on
// a small pool of threads (at most the machine's cores, and at most 8; files of
// more than 64 MiB one at a time, so that their memory does not add up); a file
// that cannot be read gets its problem in its row while the others go on. The
// folder is only ever read.
//
// The index: the figures of each file, keyed by its path, size and
// modification time, are kept in one file per folder under the user's cache
// folder (XDG_CACHE_HOME, QStandardPaths::GenericCacheLocation, "zorvan"). A
// file whose key is in the index is not read again; the index is written anew
// after each read, atomically (a temporary file renamed over it). An index that
// cannot be parsed, of another version or made for another athlete (the load
// depends on the heart rates) is ignored as a whole. Files that could not be
// read are not kept in it, so they are tried again next time.
namespace zorvan {

struct SeasonFile
{
    QString path;
    FileStamp stamp;
};

// The workout files under `folder`, in path order.
std::vector<SeasonFile> seasonFiles(const QString &folder);

// The progress of a read, shared with another thread: `total` is set before the
// first file is read, `done` counts the rows finished; setting `cancel` ends the
// read after the files in hand (the rows not read then stay empty of figures
// with the problem CannotRead and no reason).
struct SeasonProgress
{
    std::atomic<int> total{0};
    std::atomic<int> done{0};
    std::atomic<bool> cancel{false};
};

struct SeasonReadOptions
{
    AthleteProfile athlete;
    // The index file; empty: seasonIndexPath(folder). "-" : no index at all.
    QString indexPath;
    int threads = 0; // 0: as many as the machine has cores, at most 8
    SeasonProgress *progress = nullptr;
    // Reads one file (a seam for tests); unset: readWorkoutFile.
    std::function<ReadResult(const QString &path)> readFile;
};

struct SeasonRead
{
    std::vector<WorkoutFigures> rows; // in path order
    int filesRead = 0;                // read from disk, not taken from the index
};

SeasonRead readSeason(const QString &folder, const SeasonReadOptions &options = {});

// The figures of one file (read and worked out), as the rows hold them.
WorkoutFigures readWorkoutFigures(const QString &path, const AthleteProfile &athlete,
                                  const std::function<ReadResult(const QString &)> &readFile = {});

// Where the index of `folder` is kept: <cache>/zorvan/season-<hash of the folder's path>.json.
QString seasonIndexPath(const QString &folder);

} // namespace zorvan
