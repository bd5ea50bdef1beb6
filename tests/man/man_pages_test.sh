#!/bin/sh
# Every manual page, the English ones of the source folder and the translations the build
# writes, formats without a single groff warning as man-db reads it (through preconv, for a
# UTF-8 terminal), and a page in plain ASCII also as it is. In English and in each language,
# quarvent.6 is there and names every option that `quarvent --help` names.
#
# The translations (man/po/<language>.po) leave no paragraph of any page untranslated or
# fuzzy.
#
#   man_pages_test.sh <source man folder> <built man folder> <quarvent program> <languages>
#
# <languages> is one argument, the languages apart by spaces.
set -eu
source_dir=$1
built_dir=$2
game=$3
languages=$4
tmp=$(mktemp -d "${TMPDIR:-/tmp}/quarvent-man-test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
  printf 'FAIL: %s\n' "$*" >&2
  failed=1
}
[ -n "$languages" ] || { echo "FAIL: no languages given" >&2; exit 1; }

pages=$(find "$source_dir" "$built_dir" -type f -name '*.[1-9]' | LC_ALL=C sort)
[ -n "$pages" ] || { echo "FAIL: no manual pages below $source_dir and $built_dir" >&2; exit 1; }

for page in $pages; do
  if LC_ALL=C grep -q '[^[:print:][:space:]]' "$page"; then
    ways="-k"
  else
    ways="- -k"
  fi
  for way in $ways; do
    [ "$way" = - ] && way=""
    # shellcheck disable=SC2086
    # Formatted in full, not with -z: lines that cannot be broken or adjusted are warned
    # about only then.
    if ! groff $way -Tutf8 -man -ww "$page" 2>"$tmp/out" >/dev/null || [ -s "$tmp/out" ]; then
      fail "groff${way:+ $way} -Tutf8 -man -ww $page:"
      cat "$tmp/out" >&2
    fi
  done
  grep -q '^\.TH ' "$page" || fail "$page has no .TH line"
done

# Long and short options as they stand in a text: --word, or -x on its own.
options() {
  grep -oE -- '(^|[[:space:],(])(--[a-z][a-z-]*|-[a-zA-Z])([[:space:],.;)]|$)' "$1" |
    tr -d ' \t,.;()' | LC_ALL=C sort -u
}

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=en "$game" --help >"$tmp/help" 2>&1 ||
  fail "quarvent --help failed"
options "$tmp/help" >"$tmp/help-options"
[ -s "$tmp/help-options" ] || fail "found no options in the output of --help"

# The table of languages: English is the source folder's page, every other the build's.
for language in en $languages; do
  page=$built_dir/$language/quarvent.6
  [ "$language" = en ] && page=$source_dir/quarvent.6
  [ -f "$page" ] || { fail "no quarvent.6 in $language ($page)"; continue; }
  # Lines long enough that nothing is broken or hyphenated.
  groff -k -Tutf8 -man -P-cbou -rLL=400n "$page" >"$tmp/page" 2>/dev/null
  options "$tmp/page" >"$tmp/page-options"
  LC_ALL=C comm -23 "$tmp/help-options" "$tmp/page-options" >"$tmp/missing"
  [ -s "$tmp/missing" ] &&
    fail "quarvent.6 in $language does not name these options of --help: $(tr '\n' ' ' <"$tmp/missing")"
  # po4a writes a page that is 80 % translated; every paragraph of every page must be.
  [ "$language" = en ] && continue
  po=$source_dir/po/$language.po
  for state in untranslated only-fuzzy; do
    count=$(msgattrib --"$state" --no-obsolete "$po" | grep -c '^msgid ' || true)
    # The header, when there is any entry at all.
    [ "$count" -le 1 ] || fail "$po leaves $((count - 1)) paragraphs $state"
  done
done

# shellcheck disable=SC2086 # the list of pages, one word each
[ "$failed" -eq 0 ] && echo "Checked:" $pages
exit "$failed"
