#!/bin/sh
# Every manual page below the man folder formats without a single groff warning, read
# as it is and through preconv as man-db reads it; and each page of the game names
# exactly the options that `quarvent --help` names.
#
#   man_pages_test.sh <man folder> <quarvent program>
set -eu
man_dir=$1
game=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/quarvent-man-test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
  printf 'FAIL: %s\n' "$*" >&2
  failed=1
}

pages=$(find "$man_dir" -type f -name '*.[1-9]' | LC_ALL=C sort)
[ -n "$pages" ] || { echo "FAIL: no manual pages below $man_dir" >&2; exit 1; }

for page in $pages; do
  for preconv in "" -k; do
    # shellcheck disable=SC2086
    if ! groff $preconv -man -ww -z "$page" >"$tmp/out" 2>&1 || [ -s "$tmp/out" ]; then
      fail "groff${preconv:+ $preconv} -man -ww -z $page:"
      cat "$tmp/out" >&2
    fi
  done
  grep -q '^\.TH ' "$page" || fail "$page has no .TH line"
done

# Long and short options as they stand in a text: --word, or -x on its own.
options() {
  grep -oE -- '(^|[[:space:],])(--[a-z][a-z-]*|-[a-zA-Z])([[:space:],.;]|$)' "$1" |
    tr -d ' \t,.;' | LC_ALL=C sort -u
}

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" --help >"$tmp/help" 2>&1 ||
  fail "quarvent --help failed"
options "$tmp/help" >"$tmp/help-options"
[ -s "$tmp/help-options" ] || fail "found no options in the output of --help"

game_pages=$(find "$man_dir" -type f -name quarvent.6 | LC_ALL=C sort)
[ -n "$game_pages" ] || fail "no page quarvent.6 below $man_dir"
for page in $game_pages; do
  # Lines long enough that nothing is broken or hyphenated.
  groff -k -man -Tascii -P-cbou -rLL=400n "$page" >"$tmp/page" 2>/dev/null
  options "$tmp/page" >"$tmp/page-options"
  diff -u "$tmp/help-options" "$tmp/page-options" >"$tmp/diff" ||
    { fail "$page does not name the options of --help (- only in --help, + only in the page):"; cat "$tmp/diff" >&2; }
done

# shellcheck disable=SC2086 # the list of pages, one word each
[ "$failed" -eq 0 ] && echo "Checked:" $pages
exit "$failed"
