#include "formats/fit/fitreader.h"

#include "formats/fileformat.h"
#include "formats/fit/fitbasetypes.h"
#include "formats/fit/fitcrc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace zorvan {

namespace {

using namespace fitfields;

constexpr double kFitEpochInUnixSeconds = 631065600.0; // 1989-12-31T00:00:00Z
constexpr double kDeviceRelativeBelow = 268435456.0;   // 0x10000000: no calendar date below

enum GlobalMessage : std::uint16_t {
    FileIdMessage = 0,
    SessionMessage = 18,
    LapMessage = 19,
    RecordMessage = 20,
    EventMessage = 21,
    HrvMessage = 78,
    HeartRateMessage = 132,
};

// Where a field's value goes while a message is read.
enum Slot : std::uint8_t {
    Timestamp,
    Latitude,
    Longitude,
    Altitude,
    HeartRate,
    Cadence,
    Distance,
    Speed,
    CompressedSpeedDistance,
    Temperature,
    Power,
    EnhancedSpeed,
    EnhancedAltitude,
    StartTime,
    ElapsedTime,
    TimerTime,
    TotalDistance,
    SportField,
    Ascent,
    EventKind,
    EventType,
    RrTimes,
    SlotCount,
    NotRead = 0xFF,
};
static_assert(SlotCount <= 32, "slots are kept in a 32-bit mask");

Slot slotOf(std::uint16_t global, std::uint8_t field)
{
    if (field == 253)
        return Timestamp;
    switch (global) {
    case RecordMessage:
        switch (field) {
        case 0: return Latitude;
        case 1: return Longitude;
        case 2: return Altitude;
        case 3: return HeartRate;
        case 4: return Cadence;
        case 5: return Distance;
        case 6: return Speed;
        case 7: return Power;
        case 8: return CompressedSpeedDistance;
        case 13: return Temperature;
        case 73: return EnhancedSpeed;
        case 78: return EnhancedAltitude;
        default: return NotRead;
        }
    case LapMessage:
    case SessionMessage:
        switch (field) {
        case 2: return StartTime;
        case 7: return ElapsedTime;
        case 8: return TimerTime;
        case 9: return TotalDistance;
        case 5: return global == SessionMessage ? SportField : NotRead;
        case 25: return global == LapMessage ? SportField : NotRead;
        case 22: return global == SessionMessage ? Ascent : NotRead;
        default: return NotRead;
        }
    case EventMessage:
        return field == 0 ? EventKind : field == 1 ? EventType : NotRead;
    case HrvMessage:
        return field == 0 ? RrTimes : NotRead;
    default:
        return NotRead;
    }
}

struct FieldPlan
{
    std::uint32_t offset;
    std::uint8_t size;
    std::uint8_t baseType;
    Slot slot;
};

struct Definition
{
    bool isDefined = false;
    bool bigEndian = false;
    std::uint16_t global = 0;
    std::uint32_t size = 0;        // bytes of a data message, developer fields included
    std::vector<FieldPlan> fields; // only the fields read
};

std::uint32_t littleEndian32(const std::uint8_t *p) { return std::uint32_t(readUnsigned(p, 4, false)); }
std::uint16_t littleEndian16(const std::uint8_t *p) { return std::uint16_t(readUnsigned(p, 2, false)); }

Sport sportOfFit(double code)
{
    switch (code >= 0 && code < 256 ? int(code) : -1) {
    case 0: return Sport::Generic;
    case 1: return Sport::Running;
    case 2: return Sport::Cycling;
    case 5: return Sport::Swimming;
    case 11: return Sport::Walking;
    case 12:
    case 13: return Sport::Skiing;
    case 15: return Sport::Rowing;
    case 17: return Sport::Hiking;
    case 18: return Sport::Multisport;
    default: return Sport::Other;
    }
}

// Reads the messages of the chained files one after the other. Times are kept
// as FIT seconds until the end, when the clock of the whole is known.
class FitDecoder
{
public:
    FitDecoder(const std::uint8_t *data, std::size_t size, FitRead &out)
        : m_data(data), m_size(size), m_out(out), m_activity(out.read.activity)
    {
    }

    void run();

private:
    enum class Stop { Done, EndsEarly, Undecodable, TooMany };

    Stop decodeMessages(std::size_t begin, std::size_t end);
    bool readDefinition(std::size_t &pos, std::size_t end, std::uint8_t header);
    bool takeMessage(const Definition &def, const std::uint8_t *message, bool compressed, std::uint32_t compressedTime);
    void takeRecord(std::uint32_t mask, const double *values, const std::uint8_t *csd);
    void takeTotals(const Definition &def, std::uint32_t mask, const double *values);
    void takeEvent(std::uint32_t mask, const double *values);
    void noteDamage(ActivityDamage::Kind kind)
    {
        if (m_activity.damage.kind == ActivityDamage::None)
            m_activity.damage.kind = kind;
    }
    void finish();

    const std::uint8_t *m_data;
    std::size_t m_size;
    FitRead &m_out;
    Activity &m_activity;

    std::array<Definition, 16> m_definitions;
    std::uint32_t m_lastTimestamp = 0;
    bool m_hasTimestamp = false;
    std::uint32_t m_lastPackedDistance = 0; // 1/16 m, 12 bits
    double m_packedDistance = 0;            // m, accumulated over the wraps
    bool m_hasPackedDistance = false;
    bool m_sawHeartRateMessages = false;
    long long m_bytesRead = 0;
    long long m_bytesExpected = 0;
};

void FitDecoder::run()
{
    std::size_t pos = 0;
    while (true) {
        const bool isFirst = m_activity.chainedFiles == 0;
        if (!hasFitSignature(reinterpret_cast<const char *>(m_data + pos), qsizetype(m_size - pos))
            || m_data[pos] > m_size - pos) {
            if (isFirst)
                m_out.read.error = ActivityReadError::BadHeader;
            break; // trailing bytes after the last file are not another one
        }
        const std::size_t headerSize = m_data[pos];
        const std::uint32_t dataSize = littleEndian32(m_data + pos + 4);
        if (headerSize >= 14) {
            const std::uint16_t headerCrc = littleEndian16(m_data + pos + 12);
            if (headerCrc != 0 && fitCrc(m_data + pos, 12) != headerCrc)
                noteDamage(ActivityDamage::BadChecksum);
        }
        ++m_activity.chainedFiles;
        m_definitions = {};
        m_hasTimestamp = false;
        m_hasPackedDistance = false;

        const std::size_t begin = pos + headerSize;
        const std::size_t available = m_size - begin;
        const bool isCut = dataSize > available;
        const std::size_t end = begin + (isCut ? available : dataSize);
        m_bytesExpected += dataSize;
        const Stop stop = decodeMessages(begin, end);
        if (stop == Stop::EndsEarly || (stop == Stop::Done && isCut)) {
            noteDamage(ActivityDamage::EndsEarly);
            break;
        }
        if (stop == Stop::Undecodable) {
            noteDamage(ActivityDamage::Undecodable);
            break;
        }
        if (stop == Stop::TooMany) {
            noteDamage(ActivityDamage::TooManyValues);
            break;
        }
        if (m_size - end < 2) {
            noteDamage(ActivityDamage::EndsEarly); // the file's CRC is missing
            break;
        }
        if (fitCrc(m_data + pos, end + 2 - pos) != 0)
            noteDamage(ActivityDamage::BadChecksum);
        pos = end + 2;
        if (pos >= m_size)
            break;
    }
    finish();
}

FitDecoder::Stop FitDecoder::decodeMessages(std::size_t pos, std::size_t end)
{
    while (pos < end) {
        const std::uint8_t header = m_data[pos];
        if ((header & 0x80) == 0 && (header & 0x40) != 0) {
            std::size_t at = pos + 1;
            if (!readDefinition(at, end, header))
                return Stop::EndsEarly;
            m_bytesRead += static_cast<long long>(at - pos);
            pos = at;
            continue;
        }
        const bool compressed = (header & 0x80) != 0;
        const unsigned local = compressed ? (header >> 5) & 0x3 : header & 0xF;
        const Definition &def = m_definitions[local];
        if (!def.isDefined)
            return Stop::Undecodable;
        if (def.size > end - pos - 1)
            return Stop::EndsEarly;
        std::uint32_t time = 0;
        if (compressed) {
            // A 5-bit offset against the last full timestamp, rolling over every 32 s.
            const std::uint32_t offset = header & 0x1F;
            time = (m_lastTimestamp & ~0x1Fu) + offset;
            if (offset < (m_lastTimestamp & 0x1Fu))
                time += 0x20;
            m_lastTimestamp = time;
            m_hasTimestamp = true;
            ++m_out.counts.compressedTimestamps;
        }
        ++m_out.counts.dataMessages;
        if (!takeMessage(def, m_data + pos + 1, compressed, time))
            return Stop::TooMany;
        pos += 1 + def.size;
        m_bytesRead += static_cast<long long>(1 + def.size);
    }
    return Stop::Done;
}

bool FitDecoder::readDefinition(std::size_t &pos, std::size_t end, std::uint8_t header)
{
    if (end - pos < 5)
        return false;
    const std::uint8_t *p = m_data + pos;
    const bool bigEndian = p[1] != 0;
    const std::uint16_t global = std::uint16_t(readUnsigned(p + 2, 2, bigEndian));
    const unsigned fieldCount = p[4];
    std::size_t need = 5 + 3 * std::size_t(fieldCount);
    if (end - pos < need)
        return false;
    const bool hasDeveloperFields = (header & 0x20) != 0;
    unsigned developerCount = 0;
    if (hasDeveloperFields) {
        if (end - pos < need + 1)
            return false;
        developerCount = p[need];
        need += 1 + 3 * std::size_t(developerCount);
        if (end - pos < need)
            return false;
    }

    Definition &def = m_definitions[header & 0xF];
    def.isDefined = true;
    def.bigEndian = bigEndian;
    def.global = global;
    def.fields.clear();
    std::uint32_t offset = 0;
    for (unsigned i = 0; i < fieldCount; ++i) {
        const std::uint8_t *f = p + 5 + 3 * i;
        const Slot slot = slotOf(global, f[0]);
        if (slot != NotRead && f[1] > 0)
            def.fields.push_back({offset, f[1], f[2], slot});
        offset += f[1];
    }
    if (hasDeveloperFields) {
        const std::uint8_t *d = p + 5 + 3 * fieldCount + 1;
        for (unsigned i = 0; i < developerCount; ++i)
            offset += d[3 * i + 1];
    }
    def.size = offset;

    ++m_out.counts.definitions;
    if (bigEndian)
        ++m_out.counts.bigEndianDefinitions;
    m_out.counts.developerFields += int(developerCount);
    pos += need;
    return true;
}

bool FitDecoder::takeMessage(const Definition &def, const std::uint8_t *message, bool compressed,
                             std::uint32_t compressedTime)
{
    std::array<double, SlotCount> values;
    std::uint32_t mask = 0;
    const std::uint8_t *packed = nullptr;
    for (const FieldPlan &field : def.fields) {
        const std::uint8_t *p = message + field.offset;
        if (field.slot == CompressedSpeedDistance) {
            if (field.size >= 3 && !(p[0] == 0xFF && p[1] == 0xFF && p[2] == 0xFF))
                packed = p;
            continue;
        }
        if (field.slot == RrTimes) {
            const BaseType &type = baseTypeOf(field.baseType);
            if (!type.isNumber)
                continue;
            for (unsigned at = 0; at + type.size <= field.size; at += type.size) {
                double ms;
                if (m_activity.rrIntervals.size() >= kMaxActivityValues)
                    return false;
                if (readNumber(p + at, type.size, type, def.bigEndian, ms) && ms >= 0 && ms < 65535)
                    m_activity.rrIntervals.push_back(std::uint16_t(ms));
            }
            continue;
        }
        if (readNumber(p, field.size, baseTypeOf(field.baseType), def.bigEndian, values[field.slot]))
            mask |= 1u << field.slot;
    }
    if ((mask & (1u << Timestamp)) != 0 && values[Timestamp] >= 0 && values[Timestamp] <= 4294967295.0) {
        m_lastTimestamp = std::uint32_t(values[Timestamp]);
        m_hasTimestamp = true;
    } else if (compressed) {
        values[Timestamp] = compressedTime;
        mask |= 1u << Timestamp;
    }

    switch (def.global) {
    case RecordMessage:
        if (m_activity.records.size() >= kMaxActivityValues)
            return false;
        takeRecord(mask, values.data(), packed);
        break;
    case LapMessage:
    case SessionMessage:
        if (m_activity.laps.size() >= kMaxActivityValues || m_activity.sessions.size() >= kMaxActivityValues)
            return false;
        takeTotals(def, mask, values.data());
        break;
    case EventMessage:
        if (m_activity.timerEvents.size() >= kMaxActivityValues)
            return false;
        takeEvent(mask, values.data());
        break;
    case HeartRateMessage:
        m_sawHeartRateMessages = true;
        break;
    default:
        break;
    }
    return true;
}

void FitDecoder::takeRecord(std::uint32_t mask, const double *v, const std::uint8_t *packed)
{
    const auto has = [mask](Slot s) { return (mask & (1u << s)) != 0; };
    ActivityRecord r;
    if (has(Timestamp)) {
        r.time = v[Timestamp];
        r.set(ActivityRecord::Time);
    }
    if (has(HeartRate) && v[HeartRate] >= 0 && v[HeartRate] <= 255) {
        r.heartRate = std::uint8_t(v[HeartRate]);
        r.set(ActivityRecord::HeartRate);
    }
    if (has(Cadence) && v[Cadence] >= 0 && v[Cadence] <= 255) {
        r.cadence = std::uint8_t(v[Cadence]);
        r.set(ActivityRecord::Cadence);
    }
    if (has(Power) && v[Power] >= 0 && v[Power] <= 65535) {
        r.power = std::uint16_t(v[Power]);
        r.set(ActivityRecord::Power);
    }
    if (has(Temperature) && v[Temperature] >= -128 && v[Temperature] <= 127) {
        r.temperature = std::int8_t(v[Temperature]);
        r.set(ActivityRecord::Temperature);
    }
    // A field declared with a wider base type than the profile's may hold
    // any number; only those a record can keep are taken.
    if (has(EnhancedAltitude) || has(Altitude)) {
        const double altitude = (has(EnhancedAltitude) ? v[EnhancedAltitude] : v[Altitude]) / 5.0 - 500.0;
        if (std::abs(altitude) < 1e7) {
            r.altitude = float(altitude);
            r.set(ActivityRecord::Altitude);
        }
    }
    const double speed = has(EnhancedSpeed) ? v[EnhancedSpeed] / 1000.0 : has(Speed) ? v[Speed] / 1000.0 : -1;
    if (speed >= 0 && speed < 1e7) {
        r.speed = float(speed);
        r.set(ActivityRecord::Speed);
    } else if (packed) {
        r.speed = float((packed[0] | (unsigned(packed[1] & 0x0F) << 8)) / 100.0);
        r.set(ActivityRecord::Speed);
    }
    if (has(Distance)) {
        r.distance = v[Distance] / 100.0;
        r.set(ActivityRecord::Distance);
    } else if (packed) {
        // 12 bits of 1/16 m that wrap every 256 m: the steps add up.
        const std::uint32_t raw = (packed[1] >> 4) | (std::uint32_t(packed[2]) << 4);
        if (m_hasPackedDistance)
            m_packedDistance += ((raw - m_lastPackedDistance) & 0xFFFu) / 16.0;
        else
            m_packedDistance = raw / 16.0;
        m_lastPackedDistance = raw;
        m_hasPackedDistance = true;
        r.distance = m_packedDistance;
        r.set(ActivityRecord::Distance);
    }
    if (has(Latitude) && has(Longitude) && std::abs(v[Latitude]) <= 1073741824.0
        && std::abs(v[Longitude]) < 2147483648.0) {
        r.latitude = std::int32_t(v[Latitude]);
        r.longitude = std::int32_t(v[Longitude]);
        r.set(ActivityRecord::Position);
    }
    m_activity.records.push_back(r);
}

void FitDecoder::takeTotals(const Definition &def, std::uint32_t mask, const double *v)
{
    const auto value = [mask, v](Slot s, double scale) { return (mask & (1u << s)) != 0 ? v[s] / scale : kNoValue; };
    const Sport sport = (mask & (1u << SportField)) != 0 ? sportOfFit(v[SportField]) : Sport::Unknown;
    if (def.global == LapMessage) {
        ActivityLap lap;
        lap.start = value(StartTime, 1);
        lap.elapsedTime = value(ElapsedTime, 1000);
        lap.timerTime = value(TimerTime, 1000);
        lap.distance = value(TotalDistance, 100);
        lap.sport = sport;
        m_activity.laps.push_back(lap);
    } else {
        ActivitySession session;
        session.start = value(StartTime, 1);
        session.elapsedTime = value(ElapsedTime, 1000);
        session.timerTime = value(TimerTime, 1000);
        session.distance = value(TotalDistance, 100);
        session.ascent = value(Ascent, 1);
        session.sport = sport;
        m_activity.sessions.push_back(session);
    }
}

void FitDecoder::takeEvent(std::uint32_t mask, const double *v)
{
    constexpr std::uint32_t needed = (1u << Timestamp) | (1u << EventKind) | (1u << EventType);
    if ((mask & needed) != needed || v[EventKind] != 0) // event 0: the timer
        return;
    TimerEvent event;
    event.time = v[Timestamp];
    switch (v[EventType] >= 0 && v[EventType] < 256 ? int(v[EventType]) : -1) {
    case 0: event.kind = TimerEvent::Start; break;
    case 1: // stop
    case 4: // stop all
    case 8: // stop disable
    case 9: // stop disable all
        event.kind = TimerEvent::Stop;
        break;
    default:
        return;
    }
    m_activity.timerEvents.push_back(event);
}

void FitDecoder::finish()
{
    Activity &a = m_activity;
    // The clock of the whole: calendar time unless the first timed record
    // counts from the device's own start.
    double firstTime = kNoValue;
    for (const ActivityRecord &r : a.records) {
        if (r.has(ActivityRecord::Time)) {
            firstTime = r.time;
            break;
        }
    }
    a.clock = firstTime < kDeviceRelativeBelow ? Activity::Clock::DeviceRelative : Activity::Clock::Utc;
    if (a.clock == Activity::Clock::Utc) {
        for (ActivityRecord &r : a.records)
            r.time += kFitEpochInUnixSeconds;
        for (ActivityLap &lap : a.laps)
            lap.start += kFitEpochInUnixSeconds;
        for (ActivitySession &s : a.sessions)
            s.start += kFitEpochInUnixSeconds;
        for (TimerEvent &e : a.timerEvents)
            e.time += kFitEpochInUnixSeconds;
    }
    a.sport = !a.sessions.empty() ? a.sessions.front().sport : !a.laps.empty() ? a.laps.front().sport : Sport::Unknown;
    bool hasHeartRate = false;
    for (const ActivityRecord &r : a.records)
        hasHeartRate = hasHeartRate || r.has(ActivityRecord::HeartRate);
    a.hasUnreadHeartRate = m_sawHeartRateMessages && !hasHeartRate;
    a.damage.recordsRead = int(a.records.size());
    a.damage.bytesRead = m_bytesRead;
    a.damage.bytesExpected = m_bytesExpected;
    if (m_out.read.error == ActivityReadError::None && a.records.empty())
        m_out.read.error = ActivityReadError::NoRecords;
}

} // namespace

FitRead readFit(const unsigned char *data, std::size_t size)
{
    FitRead out;
    out.read.activity.format = SourceFormat::Fit;
    FitDecoder(data, size, out).run();
    return out;
}

} // namespace zorvan
