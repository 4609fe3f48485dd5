#!/usr/bin/env bash
# check-install.sh tree|validators|deb BUILD_DIR APP_ID VERSION
#   tree:       installs into a temporary prefix and checks every file that lands there
#   validators: checks the installed desktop entry, metainfo and MIME type with their tools
#   deb:        builds the Debian package with CPack and checks its contents, its
#               dependencies and what lintian says of it
# Exit 77 when a tool a check needs is not installed.
set -euo pipefail
mode=$1 build=$2 id=$3 version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }

icon_sizes=(16 22 24 32 48 64 128 256)
expected_files() {
  echo bin/zorvan
  echo share/applications/$id.desktop
  echo share/metainfo/$id.metainfo.xml
  echo share/mime/packages/$id.xml
  echo share/icons/hicolor/scalable/apps/$id.svg
  for size in "${icon_sizes[@]}"; do echo share/icons/hicolor/${size}x${size}/apps/$id.png; done
  echo share/man/man1/zorvan.1.gz
  echo share/doc/zorvan/LICENSE
  echo share/doc/zorvan/copyright
  echo share/doc/zorvan/changelog.gz
}

install_tree() {
  cmake --install "$build" --prefix "$work/prefix" >/dev/null
}

# The width and height of a PNG file, from its header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

case $mode in
tree)
  install_tree
  diff <(expected_files | sort) <(cd "$work/prefix" && find . -type f | sed 's|^\./||' | sort) \
    || fail "the installed files differ from the expected ones (left: expected)"
  out=$("$work/prefix/bin/zorvan" --version)
  [ "$out" = "zorvan $version" ] || fail "--version of the installed program says '$out'"
  for size in "${icon_sizes[@]}"; do
    got=$(png_size "$work/prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
    [ "$got" = "${size}x${size}" ] || fail "the ${size} px icon is $got"
  done
  grep -q "^Exec=zorvan %f$" "$work/prefix/share/applications/$id.desktop" || fail "desktop entry: Exec"
  grep -q "^Icon=$id$" "$work/prefix/share/applications/$id.desktop" || fail "desktop entry: Icon"
  grep -q "<release version=\"$version\"" "$work/prefix/share/metainfo/$id.metainfo.xml" \
    || fail "metainfo: no release $version"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$work/prefix/share/metainfo/$id.metainfo.xml" \
    || fail "metainfo: launchable"
  grep -q "MIT License" "$work/prefix/share/doc/zorvan/LICENSE" || fail "LICENSE"
  echo "installed tree: $(expected_files | wc -l) files as expected"
  ;;
validators)
  found=0
  install_tree
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$work/prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
    found=1
  else
    echo "desktop-file-validate is not installed (desktop-file-utils): desktop entry not validated"
  fi
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$work/prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
    found=1
  else
    echo "appstreamcli is not installed (appstream): metainfo not validated"
  fi
  if command -v update-mime-database >/dev/null; then
    # The MIME database built from our file alone must know the type by name and by content.
    mkdir -p "$work/mime/packages"
    cp "$work/prefix/share/mime/packages/$id.xml" "$work/mime/packages/"
    update-mime-database "$work/mime" >/dev/null 2>&1 || fail "update-mime-database failed"
    [ -f "$work/mime/application/x-hrm.xml" ] || fail "no application/x-hrm in the MIME database"
    grep -q ':application/x-hrm:\*\.hrm$' "$work/mime/globs2" || fail "no *.hrm glob"
    grep -q 'application/x-hrm text/plain' "$work/mime/subclasses" || fail "not a kind of text/plain"
    [ -s "$work/mime/magic" ] || fail "no [Params] magic"
    found=1
  else
    echo "update-mime-database is not installed (shared-mime-info): MIME type not checked"
  fi
  [ $found = 1 ] || skip "none of desktop-file-validate, appstreamcli, update-mime-database is installed"
  ;;
deb)
  for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v $tool >/dev/null || skip "$tool is not installed (dpkg-dev): no package built"
  done
  (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null)
  arch=$(dpkg --print-architecture)
  deb="$work/out/zorvan_${version}_${arch}.deb"
  [ -f "$deb" ] || fail "no $(basename "$deb") (found: $(ls "$work/out"))"
  [ "$(dpkg-deb -f "$deb" Package)" = zorvan ] || fail "package name"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
  depends=$(dpkg-deb -f "$deb" Depends)
  for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 libfftw3-double3; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
  done
  [[ $depends != *-dev* ]] || fail "Depends names a development package: $depends"
  diff <(expected_files | sed 's|^|./usr/|' | sort) <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort) \
    || fail "the package's files differ from the expected ones (left: expected)"
  if command -v lintian >/dev/null; then
    lintian --fail-on error "$deb" 2>&1 | grep -v 'running with root privileges' || true
    lintian --fail-on error "$deb" >/dev/null 2>&1 || fail "lintian reports errors"
  else
    echo "lintian is not installed: the package was not checked by it"
  fi
  echo "package: $(basename "$deb"), Depends: $depends"
  ;;
*)
  fail "unknown mode $mode"
  ;;
esac
