#!/usr/bin/env bash
# Installs what is missing, builds everything in build/ and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh test
jobs=$(nproc)
# The tests and benchmarks on, also in a build folder that ./run.sh made without them.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVAN_TESTS=ON -DZORVAN_BENCH=ON >/dev/null
cmake --build build -j "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600
