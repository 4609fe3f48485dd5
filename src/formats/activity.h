#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

// A workout as a watch, a bike computer or a training site recorded it,
// whatever the file format: the records in their order, the laps and sessions
// the file states, the timer's starts and stops, and the R-R intervals. The
// readers of formats/ fill it; nothing in it says which bytes it came from.
//
// Units: times in seconds (since 1970-01-01T00:00:00Z when `clock` is Utc,
// else the device's own count), distances and altitudes in metres, speeds in
// metres per second, positions in degrees, temperature in degrees Celsius,
// R-R intervals in milliseconds. A value the file does not have is absent
// (its bit in `ActivityRecord::present` is clear); a record is 40 bytes, so a
// day at one record a second stays under 4 MB.
namespace zorvan {

enum class SourceFormat { Unknown, Hrm, Fit, Tcx, Gpx };

// The sports that the formats name; the rest are Other.
enum class Sport { Unknown, Generic, Running, Cycling, Swimming, Walking, Hiking, Rowing, Skiing, Multisport, Other };

// One record's values, each present or not.
struct ActivityRecord
{
    enum Field : std::uint16_t {
        Time = 1 << 0,
        HeartRate = 1 << 1,
        Speed = 1 << 2,
        Cadence = 1 << 3,
        Distance = 1 << 4,
        Altitude = 1 << 5,
        Power = 1 << 6,
        Temperature = 1 << 7,
        Position = 1 << 8,
    };

    double time = 0;     // s
    double distance = 0; // m, cumulative from the start
    std::int32_t latitude = 0;  // semicircles (2^31 = 180 degrees), as FIT stores them
    std::int32_t longitude = 0; // semicircles
    float speed = 0;    // m/s
    float altitude = 0; // m
    std::uint16_t power = 0; // W
    std::uint16_t present = 0; // Field bits
    std::uint8_t heartRate = 0; // bpm
    std::uint8_t cadence = 0;   // rpm or steps a minute
    std::int8_t temperature = 0; // °C

    bool has(Field field) const { return (present & field) != 0; }
    void set(Field field) { present = std::uint16_t(present | field); }
    double latitudeDegrees() const { return latitude * (180.0 / 2147483648.0); }
    double longitudeDegrees() const { return longitude * (180.0 / 2147483648.0); }
    void setPosition(double latitudeDeg, double longitudeDeg);
};

static_assert(sizeof(ActivityRecord) <= 40, "a record stays small: a day at 1 s is 86,400 of them");

inline std::int32_t degreesToSemicircles(double degrees)
{
    const double s = std::round(degrees * (2147483648.0 / 180.0));
    return std::int32_t(std::fmax(-2147483647.0, std::fmin(2147483647.0, s)));
}

inline void ActivityRecord::setPosition(double latitudeDeg, double longitudeDeg)
{
    latitude = degreesToSemicircles(latitudeDeg);
    longitude = degreesToSemicircles(longitudeDeg);
    set(Position);
}

// The most records (and, each, laps, events and R-R values) one file gives:
// 92 days at one record a second, 320 MB of records.
constexpr std::size_t kMaxActivityValues = 8'000'000;

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// A lap as the file states it. Absent times and distances are NaN.
struct ActivityLap
{
    double start = kNoValue;       // s, same clock as the records
    double elapsedTime = kNoValue; // s, start to end including pauses
    double timerTime = kNoValue;   // s, with the timer running
    double distance = kNoValue;    // m
    Sport sport = Sport::Unknown;
};

// A session (one sport of a multi-sport file, or the whole workout), with the
// totals the device worked out. Absent values are NaN.
struct ActivitySession
{
    double start = kNoValue;
    double elapsedTime = kNoValue;
    double timerTime = kNoValue;
    double distance = kNoValue;
    double ascent = kNoValue; // m
    Sport sport = Sport::Unknown;
};

// The timer started or stopped (FIT event messages); a pause runs from a
// stop to the next start.
struct TimerEvent
{
    enum Kind : std::uint8_t { Start, Stop };
    double time = 0;
    Kind kind = Start;
};

// How much of a damaged file was read. The reader keeps every whole record
// before the damage.
struct ActivityDamage
{
    enum Kind {
        None,
        EndsEarly,       // the data stops before its stated size: whole messages kept
        BadChecksum,     // a file or header CRC does not match: everything read is kept
        Undecodable,     // a message cannot be read (no definition for it): what came before is kept
        NotWellFormed,   // XML that breaks off or is malformed after some records
        TooManyValues,   // more records than a reader keeps: the first ones are kept
    };
    Kind kind = None;
    int recordsRead = 0;          // records kept
    long long bytesRead = 0;      // bytes of data decoded
    long long bytesExpected = 0;  // bytes the file says it has (FIT), else 0
    long long line = 0;           // XML: line of the fault

    bool isDamaged() const { return kind != None; }
};

struct Activity
{
    enum class Clock { Utc, DeviceRelative };

    SourceFormat format = SourceFormat::Unknown;
    Clock clock = Clock::Utc;
    Sport sport = Sport::Unknown; // of the first session, else of the file's activity
    std::vector<ActivityRecord> records;
    std::vector<int> segmentStarts; // record indices where a new track segment begins (GPX), 0 first
    std::vector<ActivityLap> laps;
    std::vector<ActivitySession> sessions;
    std::vector<TimerEvent> timerEvents;
    std::vector<std::uint16_t> rrIntervals; // ms
    int chainedFiles = 0;                   // FIT files back to back in the bytes (1 for a plain file)
    bool hasUnreadHeartRate = false;        // heart rate in a form not read (FIT hr messages of a swim strap)
    ActivityDamage damage;
};

// A stable lower-case name of a sport ("cycling"), for files that list sports.
const char *sportName(Sport sport);

} // namespace zorvan
