#pragma once

// Small FIT files for the tests of opening and converting workouts, made with
// FitWriter. Their figures are worked by hand in the comments.
#include "fitwriter.h"

#include <QByteArray>

#include <cstdint>

namespace zorvan::testing_support {

inline constexpr std::uint16_t kFitRecord = 20, kFitLap = 19, kFitEvent = 21, kFitHrv = 78;
inline constexpr std::uint32_t kFitStart = 1'000'000'000; // FIT seconds: 2021-09-09T01:46:40Z
inline constexpr qint64 kFitStartUnix = 1'000'000'000LL + 631065600LL;

// A ride of 15 seconds with a pause of the timer from second 6 to second 10:
//
//   record at  0 s: HR 100, 5 m/s, cadence 80, 100 m, 200 W
//              3 s: HR 130, 6 m/s, cadence 85, 102 m, 250 W
//              4 s: HR 160, 7 m/s, cadence 90, 104 m, 300 W
//   timer stop at 6 s, start at 10 s
//             10 s: HR 120, 5 m/s, cadence 80, 104 m, 200 W
//             12 s: HR 140, 6 m/s, cadence 85, 103 m, 250 W
//             14 s: HR 150, 6 m/s, cadence 90, 103 m, 250 W
//   laps: 0-5 s (50 m), 5-14 s (60 m); R-R values 600, 610, 590, 605 ms
//
// Each second takes the record that ends it (the first at or after it), so
// the recorded seconds are 0 (100), 1-3 (130), 4 (160), 5 and 10 (120),
// 11-12 (140), 13-14 (150): heart rate 1470 / 11 s = 133.6 bpm, speed
// (3*18 + 7*21.6 + 25.2) / 11 = 230.4 / 11 = 20.95 km/h, power (3*200 +
// 7*250 + 300) / 11 = 2650 / 11 = 240.9 W, cadence (3*80 + 5*85 + 3*90) / 11
// = 935 / 11 = 85.0. Elapsed 14 s, timer 10 s.
inline QByteArray fitRideWithPause(bool withRr = true)
{
    using namespace fit;
    FitWriter w;
    w.define(0, kFitRecord,
             {{253, 4, kUint32}, {3, 1, kUint8}, {6, 2, kUint16}, {4, 1, kUint8}, {2, 2, kUint16}, {7, 2, kUint16}});
    w.define(1, kFitEvent, {{253, 4, kUint32}, {0, 1, kEnum}, {1, 1, kEnum}});
    w.define(2, kFitLap, {{253, 4, kUint32}, {2, 4, kUint32}, {7, 4, kUint32}, {8, 4, kUint32}, {9, 4, kUint32}});
    w.define(3, kFitHrv, {{0, 8, kUint16}});
    // Altitude is stored as (metres + 500) * 5.
    const auto record = [&w](std::uint32_t t, int hr, int mmPerS, int cadence, int metres, int watts) {
        w.data(0, {kFitStart + t, std::uint64_t(hr), std::uint64_t(mmPerS), std::uint64_t(cadence),
                   std::uint64_t((metres + 500) * 5), std::uint64_t(watts)});
    };
    w.data(1, {kFitStart, 0, 0}); // timer start
    record(0, 100, 5000, 80, 100, 200);
    record(3, 130, 6000, 85, 102, 250);
    record(4, 160, 7000, 90, 104, 300);
    w.data(1, {kFitStart + 6, 0, 4}); // stop all
    w.data(1, {kFitStart + 10, 0, 0});
    record(10, 120, 5000, 80, 104, 200);
    record(12, 140, 6000, 85, 103, 250);
    if (withRr)
        w.data(3, {{600, 610, 590, 605}});
    record(14, 150, 6000, 90, 103, 250);
    w.data(2, {kFitStart + 5, kFitStart, 5000, 5000, 5000});
    w.data(2, {kFitStart + 14, kFitStart + 5, 9000, 5000, 6000});
    return w.file();
}

// A duathlon of 20 seconds in two sessions: running from 0 s (HR 140, 3 m/s)
// and cycling from 10 s (HR 150, 8 m/s), a record every 2 s. Laps 0-5 s and
// 5-10 s name no sport (they take the running session's), lap 10-20 s names
// cycling itself.
inline constexpr std::uint16_t kFitSession = 18;
inline QByteArray fitDuathlon()
{
    using namespace fit;
    FitWriter w;
    w.define(0, kFitRecord, {{253, 4, kUint32}, {3, 1, kUint8}, {6, 2, kUint16}});
    w.define(1, kFitLap, {{253, 4, kUint32}, {2, 4, kUint32}, {7, 4, kUint32}, {8, 4, kUint32}, {9, 4, kUint32}});
    w.define(2, kFitLap,
             {{253, 4, kUint32}, {2, 4, kUint32}, {7, 4, kUint32}, {8, 4, kUint32}, {9, 4, kUint32}, {25, 1, kEnum}});
    w.define(3, kFitSession,
             {{253, 4, kUint32}, {2, 4, kUint32}, {7, 4, kUint32}, {8, 4, kUint32}, {9, 4, kUint32}, {5, 1, kEnum}});
    for (std::uint32_t t = 0; t <= 20; t += 2)
        w.data(0, {kFitStart + t, t < 10 ? 140u : 150u, t < 10 ? 3000u : 8000u});
    w.data(1, {kFitStart + 5, kFitStart, 5000, 5000, 1500});
    w.data(1, {kFitStart + 10, kFitStart + 5, 5000, 5000, 1500});
    w.data(2, {kFitStart + 20, kFitStart + 10, 10000, 10000, 8000, 2});
    w.data(3, {kFitStart + 10, kFitStart, 10000, 10000, 3000, 1});
    w.data(3, {kFitStart + 20, kFitStart + 10, 10000, 10000, 8000, 2});
    return w.file();
}

// Three seconds of a ride with the temperature: records at 0, 1 and 2 s with
// HR 120, 125, 130 and 20, 21 and 23 °C; the average temperature is
// 64 / 3 = 21.33 °C, shown as 21.3.
inline QByteArray fitRideWithTemperature()
{
    using namespace fit;
    FitWriter w;
    w.define(0, kFitRecord, {{253, 4, kUint32}, {3, 1, kUint8}, {13, 1, kSint8}});
    const std::uint64_t temperatures[] = {20, 21, 23};
    for (std::uint32_t t = 0; t < 3; ++t)
        w.data(0, {kFitStart + t, 120u + 5 * t, temperatures[t]});
    return w.file();
}

// 14 hours of a ride at 1 s, about 3 MB, for the benchmarks: every record with time, position, distance,
// speed and altitude (plain and enhanced), power, heart rate, cadence,
// temperature and seven fields the reader does not take, plus 14 bytes of
// developer fields; a lap each hour.
inline QByteArray fourteenHourRide()
{
    using namespace fit;
    constexpr std::uint32_t kRecords = 14 * 3600;
    constexpr std::uint32_t kStart = 1'000'000'000;
    FitWriter w;
    w.define(0, 20,
             {{253, 4, kUint32}, {0, 4, kSint32}, {1, 4, kSint32}, {5, 4, kUint32},
              {73, 4, kUint32}, {78, 4, kUint32}, {2, 2, kUint16}, {6, 2, kUint16},
              {7, 2, kUint16}, {3, 1, kUint8}, {4, 1, kUint8}, {13, 1, kSint8},
              {53, 1, kUint8}, {29, 4, kUint32}, {30, 1, kUint8}, {31, 1, kUint8},
              {32, 2, kSint16}, {33, 2, kUint16}},
             FitWriter::ByteOrder::Little, {{0, 8, 0}, {1, 6, 0}});
    w.define(1, 19, {{253, 4, kUint32}, {2, 4, kUint32}, {7, 4, kUint32}, {9, 4, kUint32}});
    std::uint32_t distance = 0;
    for (std::uint32_t k = 0; k < kRecords; ++k) {
        const std::uint32_t seed = k * 2654435761u;
        const std::uint32_t speed = 7000 + (seed >> 20) % 2000; // mm/s
        distance += speed / 10;
        const std::uint32_t altitude = 2500 + 5 * (100 + (k / 60) % 200);
        w.data(0, {kStart + k, 0x22000000u + k * 40, 0x05000000u + k * 30, distance, speed, altitude, altitude,
                   speed, 150 + (seed >> 16) % 150, 110 + (seed >> 8) % 70, 75 + (seed >> 24) % 25, 20,
                   0, k * 200, 50, 3, 0, k / 10});
        if (k % 3600 == 3599)
            w.data(1, {kStart + k, kStart + k - 3599, 3600000, distance});
    }
    return w.file();
}

} // namespace zorvan::testing_support
