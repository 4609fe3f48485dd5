#pragma once

// Small recordings in the shape heart-rate monitors write them (a Version key,
// SMode naming the columns after the heart rate, CRLF lines, blank lines
// between sections), each aimed at what the window shows of a device file.
#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zorvan::testing_support {

// A device recording with the given SMode and Interval whose [HRData] holds
// `count` lines made by `line(k)` (k from 0), heart-rate zones 50-100,
// 100-150, 150-220.
inline QByteArray deviceRecording(const char *sMode, int interval, int count,
                                  const std::function<QByteArray(int)> &line, const QByteArray &laps = {})
{
    QByteArray text = "[Params]\r\nVersion=106\r\nMonitor=12\r\nSMode=";
    text += sMode;
    text += "\r\nDate=20261224\r\nStartTime=10:00:00.0\r\nLength=00:00:15.0\r\nInterval=";
    text += QByteArray::number(interval);
    text += "\r\nUpper1=100\r\nLower1=50\r\nUpper2=150\r\nLower2=100\r\nUpper3=220\r\nLower3=150\r\n"
            "\r\n[Note]\r\nDevice ride\r\n\r\n[IntTimes]\r\n";
    text += laps;
    text += "\r\n[HRData]\r\n";
    for (int k = 0; k < count; ++k)
        text += line(k) + "\r\n";
    return text;
}

// Sample k of deviceRide(): its five values, each separator after the first
// value `separators(f)` (f from 1).
inline QByteArray deviceRideSample(int k, const std::function<QByteArray(int)> &separators)
{
    const int altitude = k < 5 ? 100 : k < 10 ? 120 : 110;
    const int values[] = {120 + k, 250, 85, altitude, 200 + 10 * k};
    QByteArray line = QByteArray::number(values[0]);
    for (int f = 1; f < 5; ++f)
        line += separators(f) + QByteArray::number(values[f]);
    return line;
}

// Fifteen one-second samples of heart rate 120 + k, speed 25.0 km/h, cadence
// 85, power 200 + 10k W and an altitude of 100 m, then 120 m, then 110 m, five
// samples each: 20 m up and 10 m down.
inline QByteArray deviceRide()
{
    return deviceRecording("111100000", 1, 15, [](int k) { return deviceRideSample(k, [](int) { return "\t"; }); });
}

// deviceRide() as a file that begins with a UTF-8 byte-order mark.
inline QByteArray deviceRideWithByteOrderMark()
{
    return "\xEF\xBB\xBF" + deviceRide();
}

// deviceRide() with its values separated by runs of blanks, some lines by
// blanks and tabs together, one by tabs alone: the same samples. Blanks
// before the first value and after the last are no fields.
inline QByteArray deviceRideSeparatedByBlanks()
{
    return deviceRecording("111100000", 1, 15, [](int k) {
        const char *mixed[] = {"\t", " \t", "\t  ", " "};
        switch (k % 4) {
        case 0:
            return deviceRideSample(k, [](int) { return " "; });
        case 1:
            return "  " + deviceRideSample(k, [](int f) { return QByteArray(f, ' '); }) + "  ";
        case 2:
            return deviceRideSample(k, [&mixed](int f) { return mixed[f - 1]; });
        default:
            return k == 3 ? deviceRideSample(k, [](int) { return "\t"; })
                          : deviceRideSample(k, [](int f) { return f % 2 ? " " : "\t"; });
        }
    });
}

// The heart rate alone (SMode without a channel).
inline QByteArray deviceHeartRateOnly()
{
    return deviceRecording("000000000", 1, 15, [](int k) { return QByteArray::number(120 + k); });
}

// Speed and cadence in US units: 18.6 mph is 29.93 km/h.
inline QByteArray deviceUsUnits()
{
    return deviceRecording("110000010", 1, 15,
                           [](int k) { return QByteArray::number(120 + k) + "\t186\t85"; });
}

// A recording whose [HRData] section holds no sample.
inline QByteArray deviceWithoutSamples()
{
    return deviceRecording("111100000", 1, 0, {});
}

// Ten minutes at 30 km/h in five-second samples, one lap of five rows at the
// end: 5.0 km, whatever the rows themselves say of distances.
inline QByteArray deviceLap()
{
    return deviceRecording(
        "100000000", 5, 120, [](int) { return QByteArray("140\t300"); },
        "00:10:00.0\t140\t120\t145\t160\r\n0\t0\t0\t0\t0\t0\r\n0\t0\t0\t0\t99\r\n"
        "0\t0\t0\t0\t0\t0\r\n0\t0\t0\t0\t0\t0\r\n");
}

// Beat-to-beat times: 120 beats of 1000 ms (60 per minute, zone 1) and 240 of
// 500 ms (120 per minute, zone 2), two minutes each.
inline QByteArray deviceBeats()
{
    return deviceRecording("000000000", 238, 360, [](int k) { return QByteArray(k < 120 ? "1000" : "500"); });
}

// The R-R intervals (ms) of a twenty-minute ramp from 75 to 170 beats per
// minute. Each beat wanders from the ramp's interval by a first-order
// autoregression whose memory falls from 0.95 to 0 over the ramp, driven by
// even noise of ±15 ms from a fixed seed: strongly correlated beats (α1 near
// 1.5) at the easy start, white noise (α1 near 0.5) at the hard end.
inline std::vector<int> rampIntervals()
{
    std::vector<int> intervals;
    std::uint32_t state = 20261224u;
    double wander = 0.0;
    for (double t = 0.0; t < 1200.0;) {
        const double f = t / 1200.0;
        state = state * 1664525u + 1013904223u;
        const double shock = (double(state >> 8) / double(1u << 24) - 0.5) * 30.0;
        wander = 0.95 * (1.0 - f) * wander + shock;
        const int interval = int(60000.0 / (75.0 + 95.0 * f) + wander + 0.5);
        intervals.push_back(interval);
        t += interval / 1000.0;
    }
    return intervals;
}

// rampIntervals() as a device R-R recording.
inline QByteArray deviceRamp()
{
    const auto intervals = std::make_shared<std::vector<int>>(rampIntervals());
    return deviceRecording("000000000", 238, int(intervals->size()),
                           [intervals](int k) { return QByteArray::number((*intervals)[std::size_t(k)]); });
}

} // namespace zorvan::testing_support
