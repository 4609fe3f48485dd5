#!/usr/bin/env bash
# check-shell-files.sh ZORVAN MANPAGE COMPLETION
# The files that come with the program for the shell agree with its --help: the manual page
# documents every option and renders without a warning, and the bash completion offers
# every option, the values of --language and, after an option that names an output, the
# files of its type.
set -euo pipefail
export LC_ALL=C
zorvan=$(realpath "$1") manpage=$(realpath "$2") completion=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The long options of --help, as "--name".
mapfile -t options < <("$zorvan" --help | sed -n 's/^  \(-[a-z], \)\{0,1\}\(--[a-z][a-z-]*\).*/\2/p')
[ ${#options[@]} -ge 9 ] || fail "found only ${#options[@]} options in --help: ${options[*]}"

# The manual page: every option as an item of its own under OPTIONS, the sections a reader
# looks for.
items=$(sed -n '/^\.SH OPTIONS/,/^\.SH /{/^\.TP/{n;p}}' "$manpage")
for option in "${options[@]}"; do
  grep -q -- "${option//-/\\\\-}\( \|\"\|$\)" <<<"$items" || fail "the manual page does not list $option"
done
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES EXAMPLES; do
  grep -q "^\.SH \"\{0,1\}$section\"\{0,1\}$" "$manpage" || fail "the manual page has no section $section"
done
if command -v groff >/dev/null; then
  warnings=$(groff -man -ww -z "$manpage" 2>&1) || true
  [ -z "$warnings" ] || fail "groff warns about the manual page: $warnings"
else
  echo "groff is not installed: the manual page was not rendered"
fi

# The completion, as bash runs it when Tab is pressed after the words given.
complete_words() {
  (
    cd "$work"
    # shellcheck source=/dev/null
    source "$completion"
    COMP_WORDS=(zorvan "$@")
    COMP_CWORD=$#
    _zorvan
    printf '%s\n' "${COMPREPLY[@]}" | sort
  )
}
expect() {
  local wanted=$1
  shift
  local got
  got=$(complete_words "$@" | paste -sd ' ')
  [ "$got" = "$wanted" ] || fail "zorvan $* <Tab>: '$got' instead of '$wanted'"
}

mkdir "$work/rides"
touch "$work/a.png" "$work/b.BMP" "$work/c.hrm" "$work/d.pdf" "$work/e.csv" "$work/my ride.hrm" "$work/-odd.hrm"

offered=$(complete_words --)
for option in "${options[@]}"; do
  grep -qx -- "$option" <<<"$offered" || fail "the completion does not offer $option"
done
expect "--export-chart --export-hrv --export-report --export-summary" --exp
expect "a.png b.BMP rides" --export-chart ""
expect "d.pdf rides" --export-report ""
expect "d.pdf rides" --export-report = ""
expect "e.csv rides" --size 10x10 --export-hrv ""
expect "da de en" --language ""
expect "" --comment ""
expect "-odd.hrm c.hrm my ride.hrm rides" --export-report out.pdf ""
expect "-odd.hrm" -- -
expect "my ride.hrm" "my"

[ $failures = 0 ] || exit 1
echo "manual page and completion: ${#options[@]} options, as --help lists them"
