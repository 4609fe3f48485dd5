#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for a bounded time on the example
# workouts and the real recordings as seeds (a target with a folder
# fuzz/seeds-<target> and a fuzz/<target>.dict takes those instead; fuzz_fit
# takes the small FIT files that fuzz/make_fit_seeds.cpp writes with the test
# support's FIT writer; fuzz/<target>.lsan lists leaks of system libraries to
# overlook). Fails on the first crash or sanitizer report. ZORVAN_FUZZ_SECONDS sets the time per target (default 15),
# ZORVAN_FUZZ_JOBS the compilers run at once (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${ZORVAN_FUZZ_SECONDS:-15}
out=build-fuzz
cxx=${CXX_FUZZ:-clang++}
mkdir -p "$out/obj"

qt_cflags=$(pkg-config --cflags Qt6Core Qt6Gui)
qt_libs=$(pkg-config --libs Qt6Core Qt6Gui)
fftw_libs=$(pkg-config --libs fftw3)
common=(-std=c++17 -O1 -g -fPIC -fno-omit-frame-pointer -fno-sanitize-recover=undefined -Isrc -DZORVAN_SIMD=1)

# The cores, instrumented once and linked into every target.
sources=(src/base/*.cpp src/formats/*.cpp src/formats/*/*.cpp src/analysis/*.cpp
  src/settings/settingsstore.cpp src/settings/settingsvalues.cpp src/settings/inidocument.cpp
  src/settings/settings.cpp)
# The chart and the report pages, for the targets that lay out and paint pages (fuzz_report).
page_sources=($(ls src/chart/*.cpp | grep -v chartwidget) src/workout/workoutcharts.cpp src/report/reportpage.cpp
  src/report/reporttable.cpp src/report/reportlayouts.cpp src/report/reporttexts.cpp src/report/reportoutput.cpp)
page_targets=" fuzz_report "
objects=()
for src in "${sources[@]}"; do
  objects+=("$out/obj/$(echo "$src" | tr / _).o")
done
page_objects=()
for src in "${page_sources[@]}"; do
  page_objects+=("$out/obj/$(echo "$src" | tr / _).o")
done
printf '%s\n' "${sources[@]}" "${page_sources[@]}" | xargs -P "${ZORVAN_FUZZ_JOBS:-$(nproc)}" -I{} sh -c \
  "$cxx ${common[*]} $qt_cflags -fsanitize=fuzzer-no-link,address,undefined -c {} -o $out/obj/\$(echo {} | tr / _).o"

seeds="$out/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"
cp examples/*.hrm "$seeds/"
if [ -d ../shared/testdata/hrm-devices ]; then
  cp ../shared/testdata/hrm-devices/*.hrm "$seeds/"
fi
# The test data's own files (its folders hold source trees for other tests).
find tests/data -maxdepth 1 -type f -exec cp {} "$seeds/" \;
# FIT seeds made by our own writer, never copied from elsewhere.
rm -rf "$out/seeds-fuzz_fit"
mkdir -p "$out/seeds-fuzz_fit"
"$cxx" -std=c++17 -O1 -fPIC -Itests $qt_cflags fuzz/make_fit_seeds.cpp $qt_libs -o "$out/make_fit_seeds"
"$out/make_fit_seeds" "$out/seeds-fuzz_fit"

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}:detect_leaks=1
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

for target in fuzz/fuzz_*.cpp; do
  name=$(basename "$target" .cpp)
  extra=()
  case "$page_targets" in *" $name "*) extra=("${page_objects[@]}") ;; esac
  "$cxx" "${common[@]}" $qt_cflags -fsanitize=fuzzer,address,undefined "$target" "${extra[@]}" "${objects[@]}" \
    $qt_libs $fftw_libs -o "$out/$name"
  corpus="$out/corpus-$name"
  mkdir -p "$corpus"
  target_seeds=$seeds
  [ -d "fuzz/seeds-$name" ] && target_seeds="fuzz/seeds-$name"
  [ -d "$out/seeds-$name" ] && target_seeds="$out/seeds-$name"
  dict=fuzz/hrm.dict
  [ -f "fuzz/$name.dict" ] && dict="fuzz/$name.dict"
  log="$out/$name.log"
  # A target may name leaks of system libraries to overlook (fuzz/<target>.lsan).
  lsan=${LSAN_OPTIONS:-}
  [ -f "fuzz/$name.lsan" ] && lsan="suppressions=fuzz/$name.lsan${lsan:+:$lsan}"
  if ! LSAN_OPTIONS=$lsan "$out/$name" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
      -dict="$dict" -artifact_prefix="$out/$name-" "$corpus" "$target_seeds" >"$log" 2>&1; then
    echo "$name: FAILED" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
  echo "$name: $(grep -Eo 'Done [0-9]+ runs' "$log" | tail -n1 || echo 'ok')"
done
