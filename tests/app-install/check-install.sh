#!/usr/bin/env bash
# check-install.sh tree|validators|deb BUILD_DIR APP_ID VERSION PACKAGE_VERSION README
#   tree:       installs into a temporary prefix and checks every file that lands there,
#               and the hardening of the installed program
#   validators: checks the installed desktop entry, metainfo and MIME type with their tools
#   deb:        builds the Debian package with CPack and checks its contents, its fields,
#               the hardening of its program and that lintian reports no tag the
#               README does not explain
# Exit 77 when a tool a check needs is not installed.
set -euo pipefail
mode=$1 build=$2 id=$3 version=$4 package_version=$5 readme=$6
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
  echo share/bash-completion/completions/zorvan
  echo share/doc/zorvan/copyright
  echo share/doc/zorvan/changelog.Debian.gz
}

# What the program and the documents say of it: the data it shows and the exports.
described_words=(altitude power "heart-rate variability" export)

install_tree() {
  cmake --install "$build" --prefix "$work/prefix" >/dev/null
}

# The width and height of a PNG file, from its header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

# The program is built as Debian builds its packages: full relro and bindnow, the stack
# protector and _FORTIFY_SOURCE (checked calls such as __snprintf_chk), no run path and
# no .comment section.
check_hardening() {
  local program=$1
  command -v readelf >/dev/null || skip "readelf is not installed (binutils): hardening not checked"
  local dynamic headers sections symbols
  dynamic=$(readelf -dW "$program")
  headers=$(readelf -lW "$program")
  sections=$(readelf -SW "$program")
  symbols=$(readelf -sW --dyn-syms "$program")
  grep -q 'GNU_RELRO' <<<"$headers" || fail "$program: no GNU_RELRO segment (relro)"
  grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" || fail "$program: not linked with -z now (bindnow)"
  ! grep -Eq '\((RUNPATH|RPATH)\)' <<<"$dynamic" || fail "$program: has a run path: $(grep -E 'RUNPATH|RPATH' <<<"$dynamic")"
  ! grep -q ' \.comment ' <<<"$sections" || fail "$program: has a .comment section"
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "$program: no __stack_chk_fail (stack protector)"
  grep -Eq '__[a-z0-9_]+_chk(@|$| )' <<<"$(grep -v __stack_chk <<<"$symbols")" \
    || fail "$program: no fortified __*_chk call (_FORTIFY_SOURCE)"
}

# No placeholder address in any installed file, compressed or not.
check_no_placeholder_address() {
  local root=$1 file
  while IFS= read -r -d '' file; do
    case $file in
      *.gz) ! gzip -dc "$file" | grep -aEiq 'example\.(org|com|net)' ;;
      *) ! grep -aEiq 'example\.(org|com|net)' "$file" ;;
    esac || fail "${file#"$root"/} names an example.* address"
  done < <(find "$root" -type f -print0)
}

# The installed packages that hold a font of one of the families given ("A|B").
font_packages_of() {
  local family families
  IFS='|' read -ra families <<<"$1"
  for family in "${families[@]}"; do
    fc-list -f '%{file}\n' ":family=$family" | xargs -r dpkg -S 2>/dev/null | cut -d: -f1
  done | tr ',' '\n' | sed 's/^ *//' | sort -u
}

# The lintian tags the README lists as explained: the rows "| `tag` | ... |" of its
# section about lintian.
allowed_lintian_tags() {
  awk '/^#+ .*[Ll]intian/ { inside = 1; next } /^#/ { inside = 0 } inside' "$readme" \
    | sed -nE 's/^\| `([a-z0-9+.-]+)` \|.*/\1/p'
}

case $mode in
tree)
  install_tree
  diff <(expected_files | sort) <(cd "$work/prefix" && find . -type f | sed 's|^\./||' | sort) \
    || fail "the installed files differ from the expected ones (left: expected)"
  out=$("$work/prefix/bin/zorvan" --version)
  [ "$(head -n 1 <<<"$out")" = "zorvan $version" ] || fail "--version of the installed program says '$out'"
  holder=$(sed -n 's/^Copyright: *//p' "$work/prefix/share/doc/zorvan/copyright" | head -n 1)
  [[ $(sed -n 2p <<<"$out") == Copyright*"$holder" ]] || fail "--version names no copyright of $holder: '$out'"
  # The completion is found where bash-completion looks for it, by the program's name.
  bash -c "source '$work/prefix/share/bash-completion/completions/zorvan' && complete -p zorvan" >/dev/null \
    || fail "the installed completion does not complete zorvan"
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
  grep -q "^License: Expat" "$work/prefix/share/doc/zorvan/copyright" || fail "copyright: no licence"
  grep -q "Permission is hereby granted" "$work/prefix/share/doc/zorvan/copyright" || fail "copyright: no licence text"
  gzip -dc "$work/prefix/share/doc/zorvan/changelog.Debian.gz" | head -1 | grep -q "^zorvan ($package_version) " \
    || fail "changelog: the first entry is not $package_version"
  metainfo=$(tr -s ' \n' '  ' <"$work/prefix/share/metainfo/$id.metainfo.xml")
  for word in "${described_words[@]}"; do
    grep -qi "$word" <<<"$metainfo" || fail "metainfo: the description does not mention $word"
  done
  check_no_placeholder_address "$work/prefix"
  check_hardening "$work/prefix/bin/zorvan"
  echo "installed tree: $(expected_files | wc -l) files as expected, the program hardened"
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
    for type in application/vnd.ant.fit application/vnd.garmin.tcx+xml application/gpx+xml; do
      [ -f "$work/mime/$type.xml" ] || fail "no $type in the MIME database"
    done
    grep -q ':application/vnd.ant.fit:\*\.fit$' "$work/mime/globs2" || fail "no *.fit glob"
    grep -q 'TrainingCenterDatabase' "$work/mime/XMLnamespaces" || fail "no TCX root element"
    # Also after a UTF-8 byte-order mark, as some editors save the file.
    LC_ALL=C grep -q $'\xef\xbb\xbf\[Params\]' "$work/mime/magic" || fail "no [Params] magic after a byte-order mark"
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
  deb="$work/out/zorvan_${package_version}_${arch}.deb"
  [ -f "$deb" ] || fail "no $(basename "$deb") (found: $(ls "$work/out"))"
  [ "$(dpkg-deb -f "$deb" Package)" = zorvan ] || fail "package name"
  [[ $package_version =~ ^${version//./\\.}-[0-9]+$ ]] \
    || fail "the package version $package_version is not $version with a Debian revision"
  [ "$(dpkg-deb -f "$deb" Version)" = "$package_version" ] || fail "package version: $(dpkg-deb -f "$deb" Version)"
  depends=$(dpkg-deb -f "$deb" Depends)
  for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 libfftw3-double3; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
  done
  [[ $depends != *-dev* ]] || fail "Depends names a development package: $depends"
  diff <(expected_files | sed 's|^|./usr/|' | sort) <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort) \
    || fail "the package's files differ from the expected ones (left: expected)"
  ! dpkg-deb -f "$deb" | grep -Eiq 'example\.(org|com|net)' || fail "a field names an example.* address"
  description=$(dpkg-deb -f "$deb" Description | tr -s ' \n' '  ')
  for word in "${described_words[@]}"; do
    grep -qi "$word" <<<"$description" || fail "Description does not mention $word"
  done

  # Recommends: a package for each font family the program draws with (as
  # substituted for the designed "Arial", "MS Sans Serif" and "Comic Sans MS"), and
  # no font package that holds none of them.
  recommends=$(dpkg-deb -f "$deb" Recommends)
  recommended=$(tr ',|' '\n\n' <<<"$recommends" | sed -E 's/\(.*\)//; s/^ +//; s/ +$//')
  drawn_families=("Liberation Sans|Arimo" "Comic Neue")
  if command -v fc-list >/dev/null && command -v fc-scan >/dev/null; then
    for families in "${drawn_families[@]}"; do
      holders=$(font_packages_of "$families")
      if [ -z "$holders" ]; then
        echo "no font of $families is installed: its package in Recommends not checked"
        continue
      fi
      grep -qxF -f <(echo "$holders") <<<"$recommended" \
        || fail "Recommends names none of the packages of $families ($(echo $holders)): $recommends"
    done
    for font_package in $(grep '^fonts-' <<<"$recommended"); do
      [ "$(dpkg-query -W -f '${Status}' "$font_package" 2>/dev/null)" = "install ok installed" ] || continue
      held=$(dpkg -L "$font_package" | grep -E '\.(ttf|otf)$' | xargs -r fc-scan -f '%{family}\n' | tr ',' '\n')
      grep -Eqx "$(IFS='|'; echo "${drawn_families[*]}")" <<<"$held" \
        || fail "Recommends names $font_package, which holds no font the program draws with"
    done
  else
    echo "fontconfig's tools are not installed: the fonts in Recommends not checked"
  fi

  mkdir "$work/unpacked"
  dpkg-deb -x "$deb" "$work/unpacked"
  check_no_placeholder_address "$work/unpacked/usr"
  check_hardening "$work/unpacked/usr/bin/zorvan"

  if command -v lintian >/dev/null; then
    allowed=$(allowed_lintian_tags)
    [ -n "$allowed" ] || fail "the README lists no lintian tags (a section about lintian with rows | \`tag\` | why |)"
    report=$(lintian -I --pedantic "$deb" 2>&1 | grep -E '^[EWIPX]: ' || true)
    [ -z "$report" ] || echo "$report"
    unexplained=$(awk '{ print $3 }' <<<"$report" | sort -u | grep -vxF -f <(echo "$allowed") || true)
    [ -z "$unexplained" ] || fail "lintian reports tags the README does not explain: $(echo $unexplained)"
  else
    echo "lintian is not installed: the package was not checked by it"
  fi
  echo "package: $(basename "$deb"), Depends: $depends"
  ;;
*)
  fail "unknown mode $mode"
  ;;
esac
