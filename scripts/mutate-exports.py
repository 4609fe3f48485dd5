#!/usr/bin/env python3
"""Runs the three command-line exports on mutated workout files and counts what goes wrong.

The seeds are the recordings in ../shared/testdata/hrm-devices (when present), the example
workouts and the test data's own files, and a few made here (many laps, a long lap line, a
long note). Each is mutated into --count inputs in all, of at most 8 MB each (bytes flipped, lines dropped,
repeated or swapped, numbers made huge, fields and tabs added, sections moved...), and every
input goes through --export-report, --export-chart and --export-hrv with a time limit. Counted
are hangs (the time limit reached), crashes (ended by a signal) and sanitizer reports (in the
messages of a sanitizer build, given with --sanitized). Inputs that hang, crash or report are
kept in the output folder (input-N.hrm) with the messages of each such run. Not part of the test suite: a run takes minutes.

    scripts/mutate-exports.py [--program build/src/app/zorvan]
                              [--sanitized build-asan-app/src/app/zorvan]
                              [--count 3000] [--jobs 4] [--timeout 10] [--seed 1] [--out DIR]
"""

import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SANITIZER_MARKS = (b"ERROR: AddressSanitizer", b"ERROR: LeakSanitizer", b"runtime error:",
                   b"SUMMARY: UndefinedBehaviorSanitizer")
EXPORTS = (("--export-report", "report.pdf"), ("--export-chart", "chart.png"), ("--export-hrv", "hrv.csv"))


def made_seeds():
    """Workouts that stress the lap tables and the note."""
    head = (b"[Params]\nDate=14-09-25\nStartTime=17:30:00\nLength=05:00:00\nInterval=5\n"
            b"Upper3=200\nLower3=166\nUpper2=165\nLower2=146\nUpper1=145\nLower1=100\n")
    samples = b"[HRData]\n" + b"".join(b"%d\t%d\t%d\n" % (100 + k % 80, 200 + k % 150, 70 + k % 30)
                                       for k in range(600))

    def laps(count, first_line=None):
        rows = []
        for k in range(count):
            t = 10 * (k + 1)
            line = b"%d:%02d:%02d.0\t%d\t%d\t%d\t%d" % (t // 3600, t // 60 % 60, t % 60,
                                                        100 + k % 90, 90 + k % 50, 120 + k % 50, 150 + k % 40)
            if first_line is not None and k == 0:
                line = first_line
            rows += [line, b"0\t0\t0\t0\t0\t0", b"0\t0\t0\t0\t%d" % (5 + k % 40), b"0\t0\t0\t0\t0\t0",
                     b"0\t0\t0\t0\t0\t0"]
        return b"[IntTimes]\n" + b"\n".join(rows) + b"\n"

    return {
        "laps-2000.hrm": head + b"[Note]\nMany laps\n" + laps(2000) + samples,
        "wide-lap.hrm": head + b"[Note]\nWide\n" + laps(3, b"0:00:10.0\t" + b"\t".join(b"%d" % k for k in range(20000))) + samples,
        "long-note.hrm": head + b"[Note]\n" + b"note " * 200000 + b"\n" + laps(5) + samples,
    }


def seeds():
    found = {}
    folders = [ROOT.parent / "shared" / "testdata" / "hrm-devices", ROOT / "examples", ROOT / "tests" / "data"]
    for folder in folders:
        if not folder.is_dir():
            continue
        for path in sorted(folder.iterdir()):
            if path.is_file() and path.suffix.lower() in (".hrm", ".txt", "") and path.stat().st_size < 8 << 20:
                found[f"{folder.name}-{path.name}"] = path.read_bytes()
    found.update(made_seeds())
    return found


NUMBERS = [b"0", b"-1", b"99999999999", b"2147483647", b"-2147483648", b"4294967296", b"1e308", b"nan",
           b"238", b"1", b"00:00:00", b"99:99:99.9", b"-0", b"0x10", b"1,5", b"1.5"]
LINES = [b"[Params]", b"[Note]", b"[IntTimes]", b"[IntNotes]", b"[HRData]", b"[HRZones]", b"[LapNames]",
         b"Interval=238", b"Interval=1", b"Interval=0", b"Interval=-5", b"SMode=111111111", b"Length=99:99:99",
         b"Date=00000000", b"StartTime=", b"Version=106", b"Monitor=12", b""]


# Inputs are cut to this size: the time limit is meant for files of a few megabytes, which
# every export reads, lays out and writes in well under a second a megabyte.
MAX_INPUT = 8 << 20


def mutate(data, rng):
    return mutate_lines(data, rng)[:MAX_INPUT]


def mutate_lines(data, rng):
    lines = data.split(b"\n")
    for _ in range(rng.randint(1, 6)):
        choice = rng.randrange(12)
        raw = bytearray(b"\n".join(lines))
        if choice == 0 and raw:  # flip bytes
            for _ in range(rng.randint(1, 16)):
                raw[rng.randrange(len(raw))] = rng.randrange(256)
            lines = bytes(raw).split(b"\n")
        elif choice == 1 and lines:  # drop lines
            start = rng.randrange(len(lines))
            del lines[start:start + rng.randint(1, 50)]
        elif choice == 2 and lines:  # repeat a stretch of lines
            start = rng.randrange(len(lines))
            stretch = lines[start:start + rng.randint(1, 10)]
            lines[start:start] = stretch * rng.randint(2, 400)
        elif choice == 3 and lines:  # a number made odd
            k = rng.randrange(len(lines))
            fields = lines[k].split(b"\t")
            fields[rng.randrange(len(fields))] = rng.choice(NUMBERS)
            lines[k] = b"\t".join(fields)
        elif choice == 4:  # a section head or key somewhere
            lines.insert(rng.randrange(len(lines) + 1), rng.choice(LINES))
        elif choice == 5 and lines:  # more fields
            k = rng.randrange(len(lines))
            lines[k] += b"\t" + b"\t".join(rng.choice(NUMBERS) for _ in range(rng.randint(1, 300)))
        elif choice == 6 and lines:  # a long line
            k = rng.randrange(len(lines))
            lines[k] += rng.choice([b"x", b"\t", b" ", b"9", b"\xff"]) * rng.randint(1000, 200000)
        elif choice == 7 and len(lines) > 1:  # swap two stretches
            a, b = sorted(rng.sample(range(len(lines)), 2))
            lines[a], lines[b] = lines[b], lines[a]
        elif choice == 8:  # cut short
            raw = b"\n".join(lines)
            lines = raw[:rng.randrange(len(raw) + 1)].split(b"\n")
        elif choice == 9:  # line ends changed
            raw = b"\n".join(lines)
            lines = raw.replace(b"\n", rng.choice([b"\r\n", b"\r", b"\n\n", b"\r\r\n"])).split(b"\n")
        elif choice == 10 and lines:  # a zero byte or control characters
            k = rng.randrange(len(lines))
            lines[k] += rng.choice([b"\0", b"\x1a", b"\x7f", b"\x85", b"\xef\xbb\xbf"])
        elif choice == 11 and lines:  # a line of many tabs
            lines.insert(rng.randrange(len(lines) + 1), b"\t" * rng.randint(1, 5000))
    return b"\n".join(lines)


def run_one(program, arguments, workdir, timeout):
    """(kind, seconds, messages): kind is ok, failed, hang, crash or sanitizer."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=str(workdir / "config"),
               XDG_RUNTIME_DIR=str(workdir / "runtime"),
               ASAN_OPTIONS="detect_leaks=0:abort_on_error=0:exitcode=99",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:exitcode=99")
    started = time.monotonic()
    try:
        done = subprocess.run([program] + arguments, cwd=workdir, env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, timeout=timeout)
    except subprocess.TimeoutExpired as expired:
        return "hang", time.monotonic() - started, expired.stderr or b""
    spent = time.monotonic() - started
    if any(mark in done.stderr for mark in SANITIZER_MARKS):
        return "sanitizer", spent, done.stderr
    if done.returncode < 0 or done.returncode > 128:
        return "crash", spent, done.stderr
    return ("ok" if done.returncode == 0 else "failed"), spent, done.stderr


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", default=str(ROOT / "build" / "src" / "app" / "zorvan"))
    parser.add_argument("--sanitized", help="a sanitizer build of the program, run on every input too")
    parser.add_argument("--count", type=int, default=3000)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--timeout", type=float, default=10)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--out", help="where inputs that go wrong are kept (default: a new folder in /tmp)")
    options = parser.parse_args()

    options.program = os.path.abspath(options.program)
    if options.sanitized:
        options.sanitized = os.path.abspath(options.sanitized)
    programs = [options.program] + ([options.sanitized] if options.sanitized else [])
    for program in programs:
        if not os.access(program, os.X_OK):
            sys.exit(f"no program at {program}")
    out = Path(options.out or tempfile.mkdtemp(prefix="zorvan-mutations-"))
    out.mkdir(parents=True, exist_ok=True)
    sources = seeds()
    names = sorted(sources)
    scratch = Path(tempfile.mkdtemp(prefix="zorvan-mutate-"))

    def job(index):
        name = names[index % len(names)]
        data = sources[name] if index < len(names) else mutate(sources[name], random.Random(options.seed * 1000003 + index))
        workdir = scratch / f"w{index}"
        (workdir / "runtime").mkdir(parents=True)
        os.chmod(workdir / "runtime", 0o700)
        workout = workdir / "input.hrm"
        workout.write_bytes(data)
        results = []
        for program in programs:
            for option, output in EXPORTS:
                kind, spent, messages = run_one(program, [option, str(workdir / output), str(workout)], workdir,
                                                options.timeout)
                results.append((program, option, kind, spent))
                if kind in ("hang", "crash", "sanitizer"):
                    keep = out / f"{kind}-{index}-{option.strip('-')}{'-asan' if program != options.program else ''}"
                    if not (out / f"input-{index}.hrm").exists():
                        (out / f"input-{index}.hrm").write_bytes(data)
                    keep.with_suffix(".log").write_bytes(messages[-20000:])
        shutil.rmtree(workdir, ignore_errors=True)
        return index, name, results

    started = time.monotonic()
    counts = {}
    slowest = (0.0, "")
    runs = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
        for index, name, results in pool.map(job, range(options.count)):
            for program, option, kind, spent in results:
                runs += 1
                key = (kind, "sanitized" if program != options.program else "release")
                counts[key] = counts.get(key, 0) + 1
                if spent > slowest[0]:
                    slowest = (spent, f"input {index} ({name}) {option}")
            if (index + 1) % 250 == 0:
                print(f"{index + 1} inputs, {runs} runs, {time.monotonic() - started:.0f} s", flush=True)
    shutil.rmtree(scratch, ignore_errors=True)
    total = time.monotonic() - started

    def count(kind):
        return sum(n for (k, _), n in counts.items() if k == kind)

    print(f"inputs: {options.count} ({len(names)} seeds), runs: {runs}, programs: {', '.join(programs)}")
    for build in ("release", "sanitized"):
        line = ", ".join(f"{kind} {counts.get((kind, build), 0)}"
                         for kind in ("ok", "failed", "hang", "crash", "sanitizer"))
        if any(b == build for _, b in counts):
            print(f"  {build}: {line}")
    print(f"hangs: {count('hang')}, crashes: {count('crash')}, sanitizer reports: {count('sanitizer')}")
    print(f"slowest run: {slowest[0]:.1f} s, {slowest[1]}")
    print(f"total time: {total:.0f} s; kept inputs in {out}")
    return 1 if count("hang") or count("crash") or count("sanitizer") else 0


if __name__ == "__main__":
    sys.exit(main())
