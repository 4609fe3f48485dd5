#include "formats/gpx/gpxreader.h"

#include "formats/xmlreading.h"
#include "formats/xmlvalues.h"

#include <QXmlStreamReader>

namespace zorvan {

namespace {

// The values of one trkpt, read up to its end; elements that are not values
// (extensions and the like) are gone into. False when the document ends first.
bool readTrackPoint(QXmlStreamReader &xml, ActivityRecord &r)
{
    const auto latitude = xmlNumber(xml.attributes().value(QLatin1String("lat")));
    const auto longitude = xmlNumber(xml.attributes().value(QLatin1String("lon")));
    if (latitude && longitude && std::abs(*latitude) <= 90 && std::abs(*longitude) <= 180)
        r.setPosition(*latitude, *longitude);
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
        enum { Elevation, Time, HeartRate, Cadence, Power, Temperature, WaterTemperature, Other } kind = Other;
        if (name == u"ele")
            kind = Elevation;
        else if (name == u"time")
            kind = Time;
        else if (name == u"hr")
            kind = HeartRate;
        else if (name == u"cad")
            kind = Cadence;
        else if (name == u"power" || name == u"PowerInWatts")
            kind = Power;
        else if (name == u"atemp")
            kind = Temperature;
        else if (name == u"wtemp")
            kind = WaterTemperature;
        if (kind == Other) {
            ++depth;
            continue;
        }
        const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
        if (kind == Time) {
            if (const auto t = isoTimeToUnixSeconds(text)) {
                r.time = *t;
                r.set(ActivityRecord::Time);
            }
            continue;
        }
        const std::optional<double> value = xmlNumber(text);
        if (!value)
            continue;
        switch (kind) {
        case Elevation:
            setAltitude(r, *value);
            break;
        case HeartRate: setHeartRate(r, *value); break;
        case Cadence: setCadence(r, *value); break;
        case Power: setPower(r, *value); break;
        case WaterTemperature:
        case Temperature:
            // The air's temperature where the point has it, else the water's (a swim).
            if (kind == WaterTemperature && r.has(ActivityRecord::Temperature))
                break;
            if (*value >= -128 && *value <= 127) {
                r.temperature = std::int8_t(std::lround(*value));
                r.set(ActivityRecord::Temperature);
            }
            break;
        default: break;
        }
    }
    return depth == 0;
}

} // namespace

ActivityRead readGpx(const QByteArray &bytes)
{
    ActivityRead out;
    Activity &a = out.activity;
    a.format = SourceFormat::Gpx;
    QXmlStreamReader xml(bytes);
    bool segmentOpen = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == u"trkseg")
            segmentOpen = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == u"trkseg") {
            segmentOpen = true;
            if (a.segmentStarts.empty() || a.segmentStarts.back() != int(a.records.size()))
                a.segmentStarts.push_back(int(a.records.size()));
        } else if (name == u"trkpt") {
            if (!keepOneMore(a.records, a))
                break;
            if (!segmentOpen && a.segmentStarts.empty())
                a.segmentStarts.push_back(0);
            ActivityRecord r;
            if (!readTrackPoint(xml, r))
                break; // cut off inside the point: it does not count
            a.records.push_back(r);
        }
    }
    finishXmlRead(xml, out);
    return out;
}

} // namespace zorvan
