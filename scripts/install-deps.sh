#!/usr/bin/env bash
# Installs the Debian packages Zorvan needs, in two sets:
#   install-deps.sh run    what building and running the program need (the default; ./run.sh)
#   install-deps.sh test   that and what building the tests and benchmarks, the fuzzers and
#                          the package checks need (./test.sh)
# Quiet and quick when everything is already present.
set -euo pipefail

set_name=${1:-run}

RUN_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-image-formats-plugins
  qt6-translations-l10n
  # lupdate and lrelease, and the CMake functions that run them (the catalogues).
  qt6-l10n-tools qt6-tools-dev
  libgl-dev
  # The heart-rate variability spectra.
  libfftw3-dev
  # dpkg-buildflags: the hardening flags of the build.
  dpkg-dev
  fonts-dejavu-core fonts-liberation2 fonts-comic-neue
)
TEST_PACKAGES=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt6-qpa-plugins
  xvfb xauth imagemagick poppler-utils
  clang libclang-rt-14-dev
  lintian desktop-file-utils appstream shared-mime-info
)

case $set_name in
  run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
  test) PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

# One query for all of them: the installed ones are listed as "name install ok installed".
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null \
  | awk '$NF == "installed" { print $1 }' || true)
missing=()
for p in "${PACKAGES[@]}"; do
  if ! grep -qx -- "$p" <<<"$installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

cmd=(apt-get install -y -qq --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "Zorvan needs these packages. Please run as root:" >&2
  echo "  apt-get update && ${cmd[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" "${cmd[@]}" >/dev/null
