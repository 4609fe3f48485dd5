#!/usr/bin/env python3
"""Writes the example workouts of this folder. Deterministic: the same files
come out on every run, so the committed files can be checked against it.

hill-intervals.hrm  50 minutes on a bike at 5 s: warm-up, five hill repeats with
                    recoveries, cool-down; one lap per part (7 laps).
long-ride.hrm       a 6-hour ride at 5 s over rolling roads with a cafe stop.
"""
import math
import random
from pathlib import Path

HERE = Path(__file__).resolve().parent


def clamp(v, lo, hi):
    return max(lo, min(hi, v))


class Rider:
    """Heart rate that follows the effort with a lag, plus small noise."""

    def __init__(self, rng, hr):
        self.rng = rng
        self.hr = hr

    def step(self, target_hr, speed, cadence):
        self.hr += (target_hr - self.hr) * 0.08 + self.rng.gauss(0, 0.8)
        hr = int(round(clamp(self.hr, 45, 205)))
        sp = int(round(max(0.0, speed + self.rng.gauss(0, 6)))) if speed > 0 else 0
        cad = int(round(max(0.0, cadence + self.rng.gauss(0, 2)))) if cadence > 0 else 0
        return hr, sp, cad


def header(date, start, seconds, zones, note):
    length = "%02d:%02d:%02d" % (seconds // 3600, seconds // 60 % 60, seconds % 60)
    lines = ["[Params]", "Date=" + date, "StartTime=" + start, "Length=" + length, "Interval=5"]
    for name, value in zones:
        lines.append("%s=%d" % (name, value))
    return lines + ["[Note]", note]


def lap_rows(end_seconds, samples, distance_tenths):
    hrs = [s[0] for s in samples]
    t = "%d:%02d:%02d.0" % (end_seconds // 3600, end_seconds // 60 % 60, end_seconds % 60)
    return [
        "\t".join([t, str(hrs[-1]), str(min(hrs)), str(round(sum(hrs) / len(hrs))), str(max(hrs))]),
        "0\t0\t0\t0\t0\t0",
        "0\t0\t0\t0\t%d" % distance_tenths,
        "0\t0\t0\t0\t0\t0",
        "0\t0\t0\t0\t0\t0",
    ]


def write(name, lines):
    (HERE / name).write_bytes(("\r\n".join(lines) + "\r\n").encode("cp1252"))


def hill_intervals():
    rng = random.Random(1999)
    rider = Rider(rng, 92)
    # (seconds, start and end target heart rate, speed in tenths of km/h, cadence)
    parts = [(600, 100, 142, 270, 88)]
    for _ in range(5):
        parts.append((180, 160, 178, 150, 70))  # climbing
        parts.append((180, 128, 122, 340, 86))  # rolling back down and easy
    parts.append((600, 125, 100, 230, 84))
    samples, laps, elapsed, distance = [], [], 0, 0.0
    for seconds, hr_from, hr_to, speed, cadence in parts:
        part = []
        n = seconds // 5
        for i in range(n):
            target = hr_from + (hr_to - hr_from) * i / max(1, n - 1)
            part.append(rider.step(target, speed, cadence))
        elapsed += seconds
        distance += sum(s[1] for s in part) / 10 * 5 / 3600
        samples += part
        laps += lap_rows(elapsed, part, int(round(distance * 10)) - sum(int(l.split("\t")[-1]) for l in laps[2::5]))
    zones = [("Upper3", 200), ("Lower3", 166), ("Upper2", 165), ("Lower2", 146), ("Upper1", 145), ("Lower1", 100)]
    lines = header("14-09-25", "17:30:00", elapsed, zones, "Hill intervals, 5 x 3 min climbing")
    lines += ["[IntTimes]"] + laps + ["[IntNotes]", "[HRData]"]
    lines += ["%d\t%d\t%d" % s for s in samples]
    write("hill-intervals.hrm", lines)


def long_ride():
    rng = random.Random(2006)
    rider = Rider(rng, 85)
    samples = []
    total = 6 * 3600
    for i in range(total // 5):
        t = i * 5
        if 3 * 3600 <= t < 3 * 3600 + 1200:  # cafe stop: standing, wheels still
            samples.append(rider.step(82, 0, 0))
            continue
        grade = math.sin(t / 900.0) + 0.5 * math.sin(t / 233.0)  # rolling roads
        warm = min(1.0, t / 900.0)
        tired = t / total * 8  # heart rate drifts up over the hours
        target = 105 + warm * (27 + 18 * grade) + tired
        speed = 290 - 90 * grade if grade > -0.8 else 420  # descents are fast
        cadence = 88 - 10 * max(0.0, grade) if grade > -0.8 else 0  # freewheeling downhill
        samples.append(rider.step(target, speed, cadence))
    zones = [("Upper3", 185), ("Lower3", 156), ("Upper2", 155), ("Lower2", 131), ("Upper1", 130), ("Lower1", 95)]
    lines = header("02-08-25", "08:15:00", total, zones, "Long ride with a cafe stop")
    lines += ["[HRData]"] + ["%d\t%d\t%d" % s for s in samples]
    write("long-ride.hrm", lines)


if __name__ == "__main__":
    hill_intervals()
    long_ride()
