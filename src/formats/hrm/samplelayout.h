#pragma once

#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

// The layout of the [HRData] sample lines of one file, made once from its
// header: which column holds which channel, the factor from the file's unit to
// the unit shown (km/h, metres, watts), the seconds between samples, and
// whether the samples are beat-to-beat times.
//
// Files that this program writes have no Version key and keep the fixed
// reading: heart rate, speed (tenths of a km/h) and cadence in columns 0, 1, 2,
// an Interval of 1 standing for 60 seconds. Device recordings carry a whole
// number Version; their SMode (Version 106 and later) or Mode (105 and
// earlier) key says which columns follow the heart rate and whether speed and
// altitude are in US units.
namespace zorvan {

// The channels of a workout: first those a sample line can carry, in the order
// of their columns, then temperature, which no column carries (a text converted
// from a watch's file holds it in a section of its own, hrm/temperature.h).
enum class Channel : std::uint8_t { HeartRate, Speed, Cadence, Altitude, Power, Temperature };
// The channels of the sample columns, heart rate to power: the layout, the
// sample reader and the curve builder's columns are of these.
inline constexpr int kChannelCount = 5;
// Every channel, temperature included: what the curves, the Selection box and
// everything above the file formats show.
inline constexpr int kAllChannelCount = 6;
inline constexpr int channelIndex(Channel c) { return int(c); }

inline constexpr double kKmPerMile = 1.609344;
inline constexpr double kMetresPerFoot = 0.3048;

// One row per channel. A new channel is one row here (and its member in
// SampleValues); the layout, the readers and the curve builder loop over this
// table.
struct ChannelColumn
{
    Channel channel;
    int sModeDigit;     // the SMode digit (counted from 1) that adds the column; 0: always there
    double metricScale; // unit shown per file unit in a metric file
    double usScale;     // the same in a US-unit file
};

inline constexpr std::array<ChannelColumn, kChannelCount> kChannelColumns{{
    {Channel::HeartRate, 0, 1.0, 1.0},
    {Channel::Speed, 1, 0.1, 0.1 * kKmPerMile}, // tenths of km/h or of mph
    {Channel::Cadence, 2, 1.0, 1.0},
    {Channel::Altitude, 3, 1.0, kMetresPerFoot}, // metres or feet
    {Channel::Power, 4, 1.0, 1.0},               // watts
}};

// SMode digits 5 and 6 (power balance, pedalling index) share one column that
// is read past but not shown; digits 7 and 9 add no column; digit 8 means US units.
inline constexpr int kSModeBalanceDigits[2] = {5, 6};
inline constexpr int kSModeUsUnitsDigit = 8;
// The Interval value that marks beat-to-beat (R-R) samples.
inline constexpr std::int32_t kBeatToBeatInterval = 238;

enum class RecordingKind : std::uint8_t { OwnFile, Device };

struct SampleLayout
{
    static constexpr int kAbsent = -1;
    static constexpr int kMaxColumns = 8;

    RecordingKind kind = RecordingKind::OwnFile;
    // Column of each channel (indexed by channelIndex()), or kAbsent: an own file's.
    std::array<int, kChannelCount> fields = ownFileFields();
    // Unit shown per file unit, per channel: the metric ones of kChannelColumns.
    std::array<double, kChannelCount> scales = metricScales();
    bool usUnits = false;
    // Seconds between samples as the reading uses them (an own file's 1 is 60).
    std::int32_t intervalSeconds = 60;
    // The heart-rate column holds the milliseconds since the previous beat.
    bool beatToBeat = false;
    std::int32_t startDelayMs = 0; // time before the first beat of an R-R recording
    // Rows of one lap record in [IntTimes]; 0 for an own file, which reads
    // every line as a possible lap row.
    int lapRows = 0;

    bool isDevice() const { return kind == RecordingKind::Device; }
    bool has(Channel c) const { return fields[std::size_t(channelIndex(c))] != kAbsent; }
    int field(Channel c) const { return fields[std::size_t(channelIndex(c))]; }
    double scale(Channel c) const { return scales[std::size_t(channelIndex(c))]; }
    // The highest column any channel is read from, or kAbsent.
    int lastField() const
    {
        int last = kAbsent;
        for (int f : fields)
            last = f > last ? f : last;
        return last;
    }
    // Heart rate, speed and cadence in columns 0, 1, 2, metric, nothing else:
    // the layout of own files, which the fast readers handle.
    bool isStandard() const
    {
        return fields == ownFileFields() && !usUnits && !beatToBeat;
    }

    // Heart rate, speed and cadence in columns 0, 1, 2; no other channel.
    static constexpr std::array<int, kChannelCount> ownFileFields()
    {
        std::array<int, kChannelCount> own{};
        for (int ch = 0; ch < kChannelCount; ++ch)
            own[std::size_t(ch)] = ch < 3 ? ch : kAbsent;
        return own;
    }
    static constexpr std::array<double, kChannelCount> metricScales()
    {
        std::array<double, kChannelCount> scales{};
        for (std::size_t ch = 0; ch < scales.size(); ++ch)
            scales[ch] = kChannelColumns[ch].metricScale;
        return scales;
    }

    bool operator==(const SampleLayout &o) const
    {
        return kind == o.kind && fields == o.fields && scales == o.scales && usUnits == o.usUnits
               && intervalSeconds == o.intervalSeconds && beatToBeat == o.beatToBeat
               && startDelayMs == o.startDelayMs && lapRows == o.lapRows;
    }
    bool operator!=(const SampleLayout &o) const { return !(*this == o); }
};

// The header keys the layout is made from, as found ([Params] values, blanks
// removed); a key that is missing is nothing.
struct LayoutKeys
{
    std::optional<std::int32_t> version; // whole-number Version: a device recording
    std::optional<QStringView> sMode;
    std::optional<QStringView> mode;
    std::int32_t storedInterval = 1;     // Interval as written (default 1)
    std::int32_t startDelayMs = 0;
};

// The layout for those keys. Without a Version: the own-file layout. With one:
// the columns of SMode (Version >= 106, or when Mode is missing) or Mode
// (Version <= 105); a missing or unreadable key gives heart rate, speed and
// cadence. Interval 1 stays 1 second; 238 marks R-R samples.
SampleLayout makeSampleLayout(const LayoutKeys &keys);

} // namespace zorvan
