#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests and benchmarks) and starts
# it with the example workout.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh run
# A build folder that ./test.sh made keeps its tests configured; a new one goes without.
options=()
if [ ! -f build/CMakeCache.txt ]; then
  options=(-DZORVAN_TESTS=OFF -DZORVAN_BENCH=OFF)
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build build -j "$(nproc)" --target zorvan
if [ -x build/src/app/zorvan ]; then
  exec build/src/app/zorvan "${@:-examples/hill-intervals.hrm}"
fi
echo "run.sh: the build made no build/src/app/zorvan" >&2
exit 1
