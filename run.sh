#!/usr/bin/env bash
# Installs what is missing, builds Zorvan and starts it with the example workout.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [ -x build/src/app/zorvan ]; then
  exec build/src/app/zorvan "${@:-examples/hill-intervals.hrm}"
fi
echo "run.sh: the build made no build/src/app/zorvan" >&2
exit 1
