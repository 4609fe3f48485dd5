#pragma once

#include "formats/activityread.h"

#include <QXmlStreamReader>

#include <cmath>

// What the XML readers (TCX, GPX) share: values stored only when they fit a
// record, a bound on how much one file gives, and the end of a read.
namespace zorvan {

inline bool setHeartRate(ActivityRecord &r, double bpm)
{
    if (!(bpm >= 0 && bpm <= 255))
        return false;
    r.heartRate = std::uint8_t(std::lround(bpm));
    r.set(ActivityRecord::HeartRate);
    return true;
}

inline bool setCadence(ActivityRecord &r, double rpm)
{
    if (!(rpm >= 0 && rpm <= 255))
        return false;
    r.cadence = std::uint8_t(std::lround(rpm));
    r.set(ActivityRecord::Cadence);
    return true;
}

inline void setPower(ActivityRecord &r, double watts)
{
    if (!(watts >= 0 && watts <= 65535))
        return;
    r.power = std::uint16_t(std::lround(watts));
    r.set(ActivityRecord::Power);
}

inline void setAltitude(ActivityRecord &r, double metres)
{
    if (!(std::abs(metres) < 1e7))
        return;
    r.altitude = float(metres);
    r.set(ActivityRecord::Altitude);
}

inline void setSpeed(ActivityRecord &r, double metresPerSecond)
{
    if (!(metresPerSecond >= 0 && metresPerSecond < 1e6))
        return;
    r.speed = float(metresPerSecond);
    r.set(ActivityRecord::Speed);
}

// Whether `list` may take one more value; when not, the activity says so.
template <typename List>
bool keepOneMore(const List &list, Activity &activity)
{
    if (list.size() < kMaxActivityValues)
        return true;
    activity.damage.kind = ActivityDamage::TooManyValues;
    return false;
}

// The end of an XML read: an XML fault after some records is damage, before
// any it is the error; no record at all is an error too.
inline void finishXmlRead(const QXmlStreamReader &xml, ActivityRead &out)
{
    Activity &a = out.activity;
    if (xml.hasError() && a.damage.kind == ActivityDamage::None) {
        a.damage.kind = ActivityDamage::NotWellFormed;
        a.damage.line = xml.lineNumber();
    }
    a.damage.recordsRead = int(a.records.size());
    if (a.records.empty())
        out.error = xml.hasError() ? ActivityReadError::NotWellFormed : ActivityReadError::NoRecords;
}

} // namespace zorvan
