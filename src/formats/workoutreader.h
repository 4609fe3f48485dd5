#pragma once

#include "base/textlines.h"
#include "formats/activity.h"
#include "formats/activityread.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// The one way into the program for a workout file of any format: a reader
// per format takes the file's bytes and name and gives the workout as HRM
// text, the form every view, report and export reads, or says why it cannot.
// HRM files give their own text; FIT, TCX and GPX files give the text of a
// device recording at one sample a second made from their records
// (hrm/activitytext.h). pickWorkoutReader chooses the reader by the content.
namespace zorvan {

// What a reader gives.
struct WorkoutRead
{
    SourceFormat format = SourceFormat::Unknown;
    ActivityReadError error = ActivityReadError::None;
    TextLines lines;            // the workout as HRM text, as the editor shows it
    bool byteOrderMark = false; // the HRM file began with a UTF-8 byte-order mark
    // Of a converted file: how much of a damaged file was read, the records
    // read, the elapsed and the moving (timer) time in seconds, and the R-R
    // beats as the HRM text of a beat-to-beat recording (empty without beats).
    ActivityDamage damage;
    int records = 0;
    double elapsedSeconds = kNoValue;
    double movingSeconds = kNoValue;
    QString beatsText;

    bool isRead() const { return error == ActivityReadError::None; }
    bool isConverted() const { return format != SourceFormat::Hrm; }
    bool hasBeats() const { return !beatsText.isEmpty(); }
};

// A reader of one file format. `recognizes` looks only at the content (and,
// for HRM, the name); `read` takes the whole file.
class WorkoutReader
{
public:
    virtual ~WorkoutReader() = default;
    virtual SourceFormat format() const = 0;
    virtual bool recognizes(const QByteArray &bytes, QStringView fileName) const = 0;
    virtual WorkoutRead read(QByteArray bytes, QStringView fileName) const = 0;
};

// The reader for `bytes`: FIT by its header signature, HRM by an `.hrm` name
// or a first line "[Params]" (after an optional byte-order mark), TCX and
// GPX by their XML root element; anything else is read as HRM text, as the
// program always did.
const WorkoutReader &pickWorkoutReader(const QByteArray &bytes, QStringView fileName);

// pickWorkoutReader(bytes, fileName).read(bytes, fileName).
WorkoutRead readWorkout(QByteArray bytes, QStringView fileName);

// Which format `bytes` hold, as readWorkout would read them.
SourceFormat workoutFormat(const QByteArray &bytes, QStringView fileName);

// The lines of HRM bytes as the editor shows them: a leading UTF-8 byte-order
// mark is no text, and a line break at the very end makes no empty last line.
TextLines workoutLines(const QByteArray &bytes);
// The same lines as bytes, kept as they are read (for the exports, which
// need no UTF-16 text): line i decodes to line i of workoutLines(bytes).
ByteLines workoutByteLines(QByteArray bytes);

// The name of a format as users know it ("FIT", "TCX", "GPX", "HRM").
QString formatName(SourceFormat format);

// The file name patterns of the formats read, for open dialogs and the like.
QStringList workoutFilePatterns(); // "*.hrm", "*.fit", "*.tcx", "*.gpx"

} // namespace zorvan
