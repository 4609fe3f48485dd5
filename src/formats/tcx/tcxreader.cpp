#include "formats/tcx/tcxreader.h"

#include "formats/xmlreading.h"
#include "formats/xmlvalues.h"

#include <QXmlStreamReader>

namespace zorvan {

namespace {

Sport sportOfTcx(QStringView name)
{
    if (name.compare(u"Running", Qt::CaseInsensitive) == 0)
        return Sport::Running;
    if (name.compare(u"Biking", Qt::CaseInsensitive) == 0)
        return Sport::Cycling;
    return name.isEmpty() ? Sport::Unknown : Sport::Other;
}

// The values of one Trackpoint, read up to its end; false when the
// document ends first. Position, HeartRateBpm,
// Extensions and TPX hold theirs one level down; every element that is not a
// value is gone into.
bool readTrackpoint(QXmlStreamReader &xml, ActivityRecord &r)
{
    bool hasCadence = false;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        const bool isTime = name == u"Time";
        if (!isTime && name != u"LatitudeDegrees" && name != u"LongitudeDegrees" && name != u"AltitudeMeters"
            && name != u"DistanceMeters" && name != u"Value" && name != u"Cadence" && name != u"RunCadence"
            && name != u"Speed" && name != u"Watts") {
            ++depth;
            continue;
        }
        const QString element = name.toString();
        const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
        if (isTime) {
            if (const auto t = isoTimeToUnixSeconds(text)) {
                r.time = *t;
                r.set(ActivityRecord::Time);
            }
            continue;
        }
        const std::optional<double> value = xmlNumber(text);
        if (!value)
            continue;
        if (element == u"LatitudeDegrees") {
            r.latitude = degreesToSemicircles(*value);
        } else if (element == u"LongitudeDegrees") {
            r.longitude = degreesToSemicircles(*value);
            r.set(ActivityRecord::Position);
        } else if (element == u"AltitudeMeters") {
            setAltitude(r, *value);
        } else if (element == u"DistanceMeters") {
            r.distance = *value;
            r.set(ActivityRecord::Distance);
        } else if (element == u"Value") {
            setHeartRate(r, *value);
        } else if (element == u"Cadence" || (element == u"RunCadence" && !hasCadence)) {
            hasCadence = setCadence(r, *value) || hasCadence;
        } else if (element == u"Speed") {
            setSpeed(r, *value);
        } else if (element == u"Watts") {
            setPower(r, *value);
        }
    }
    return depth == 0;
}

} // namespace

ActivityRead readTcx(const QByteArray &bytes)
{
    ActivityRead out;
    Activity &a = out.activity;
    a.format = SourceFormat::Tcx;
    QXmlStreamReader xml(bytes);
    Sport activitySport = Sport::Unknown;
    int depth = 0;
    int lapDepth = -1;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (--depth < lapDepth)
                lapDepth = -1;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        const QStringView name = xml.name();
        if (name == u"Activity") {
            activitySport = sportOfTcx(xml.attributes().value(QLatin1String("Sport")));
            if (a.sport == Sport::Unknown)
                a.sport = activitySport;
        } else if (name == u"Lap") {
            ActivityLap lap;
            if (const auto t = isoTimeToUnixSeconds(xml.attributes().value(QLatin1String("StartTime"))))
                lap.start = *t;
            lap.sport = activitySport;
            if (!keepOneMore(a.laps, a))
                break;
            a.laps.push_back(lap);
            lapDepth = depth;
        } else if (name == u"Trackpoint") {
            if (!keepOneMore(a.records, a))
                break;
            ActivityRecord r;
            if (!readTrackpoint(xml, r))
                break; // cut off inside the point: it does not count
            --depth; // the reading ended on the Trackpoint's end
            a.records.push_back(r);
        } else if (lapDepth >= 0 && depth == lapDepth + 1
                   && (name == u"TotalTimeSeconds" || name == u"DistanceMeters")) {
            const bool isTime = name == u"TotalTimeSeconds";
            const auto value = xmlNumber(xml.readElementText(QXmlStreamReader::SkipChildElements));
            --depth;
            if (value)
                (isTime ? a.laps.back().timerTime : a.laps.back().distance) = *value;
        }
    }
    finishXmlRead(xml, out);
    return out;
}

} // namespace zorvan
