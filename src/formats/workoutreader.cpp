#include "formats/workoutreader.h"

#include "base/textcodec.h"
#include "formats/activitysummary.h"
#include "formats/fileformat.h"
#include "formats/hrm/activitytext.h"

#include <utility>

namespace zorvan {

TextLines workoutLines(const QByteArray &bytes)
{
    // A final break makes no empty last line, so these are the lines of the text
    // as it is; a file of one line break alone has none, as in the editor.
    const QByteArrayView text = withoutByteOrderMark(bytes);
    const bool breakAlone = text == "\n" || text == "\r\n" || text == "\r";
    return TextLines(breakAlone ? QString() : decode8Bit(text));
}

ByteLines workoutByteLines(QByteArray bytes)
{
    const QByteArrayView text = withoutByteOrderMark(bytes);
    const bool breakAlone = text == "\n" || text == "\r\n" || text == "\r";
    const qsizetype skip = breakAlone ? bytes.size() : bytes.size() - text.size();
    return ByteLines(std::move(bytes), skip);
}

QString formatName(SourceFormat format)
{
    switch (format) {
    case SourceFormat::Fit:
        return QStringLiteral("FIT");
    case SourceFormat::Tcx:
        return QStringLiteral("TCX");
    case SourceFormat::Gpx:
        return QStringLiteral("GPX");
    case SourceFormat::Hrm:
    case SourceFormat::Unknown:
        break;
    }
    return QStringLiteral("HRM");
}

QStringList workoutFilePatterns()
{
    return {QStringLiteral("*.hrm"), QStringLiteral("*.fit"), QStringLiteral("*.tcx"), QStringLiteral("*.gpx")};
}

namespace {

bool hasHrmName(QStringView fileName)
{
    return fileName.endsWith(u".hrm", Qt::CaseInsensitive);
}

bool beginsWithParams(const QByteArray &bytes)
{
    const QByteArrayView text = withoutByteOrderMark(bytes);
    if (!text.startsWith("[Params]"))
        return false;
    const QByteArrayView rest = text.sliced(8);
    return rest.isEmpty() || rest.front() == '\r' || rest.front() == '\n';
}

class HrmReader final : public WorkoutReader
{
public:
    SourceFormat format() const override { return SourceFormat::Hrm; }
    bool recognizes(const QByteArray &bytes, QStringView fileName) const override
    {
        return hasHrmName(fileName) || beginsWithParams(bytes);
    }
    WorkoutRead read(QByteArray bytes, QStringView) const override
    {
        WorkoutRead read;
        read.format = SourceFormat::Hrm;
        read.byteOrderMark = startsWithByteOrderMark(bytes);
        read.lines = workoutLines(std::exchange(bytes, QByteArray()));
        return read;
    }
};

// FIT, TCX and GPX: the activity the formats library reads, as HRM text.
class ActivityReader final : public WorkoutReader
{
public:
    explicit ActivityReader(SourceFormat format) : m_format(format) {}
    SourceFormat format() const override { return m_format; }
    bool recognizes(const QByteArray &bytes, QStringView) const override { return recognizeFormat(bytes) == m_format; }
    WorkoutRead read(QByteArray bytes, QStringView fileName) const override
    {
        WorkoutRead read;
        read.format = m_format;
        ActivityRead activityRead = readActivity(std::exchange(bytes, QByteArray()));
        read.error = activityRead.error;
        const Activity &activity = activityRead.activity;
        read.damage = activity.damage;
        read.records = int(activity.records.size());
        if (!activityRead.isRead())
            return read;
        const ActivitySummary summary = summarize(activity);
        read.elapsedSeconds = summary.elapsedTime;
        read.movingSeconds = summary.timerTime;
        const QString name = fileName.toString();
        read.lines = TextLines(activityHrmText(activity, name));
        read.beatsText = activityBeatsText(activity, name);
        return read;
    }

private:
    SourceFormat m_format;
};

const HrmReader kHrmReader;
const ActivityReader kFitReader(SourceFormat::Fit);
const ActivityReader kTcxReader(SourceFormat::Tcx);
const ActivityReader kGpxReader(SourceFormat::Gpx);

} // namespace

const WorkoutReader &pickWorkoutReader(const QByteArray &bytes, QStringView fileName)
{
    // FIT first: its binary header can never be HRM text, whatever the name says.
    if (hasFitSignature(bytes.constData(), bytes.size()))
        return kFitReader;
    if (kHrmReader.recognizes(bytes, fileName))
        return kHrmReader;
    for (const WorkoutReader *reader : {static_cast<const WorkoutReader *>(&kTcxReader), 
                                        static_cast<const WorkoutReader *>(&kGpxReader)}) {
        if (reader->recognizes(bytes, fileName))
            return *reader;
    }
    return kHrmReader;
}

WorkoutRead readWorkout(QByteArray bytes, QStringView fileName)
{
    const WorkoutReader &reader = pickWorkoutReader(bytes, fileName);
    return reader.read(std::move(bytes), fileName);
}

SourceFormat workoutFormat(const QByteArray &bytes, QStringView fileName)
{
    return pickWorkoutReader(bytes, fileName).format();
}

} // namespace zorvan
