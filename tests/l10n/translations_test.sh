#!/bin/sh
# Every translation is complete and up to date: each .ts file has a finished translation of every
# text of the sources (every plural form too), none left over from texts that are gone, and
# lupdate would not change it.
# Usage: translations_test.sh <lupdate> <file listing the sources> <ts file>... -- <lupdate options...>
set -eu
lupdate=$1 sources=$2
shift 2
ts_files=
while [ "$#" -gt 0 ] && [ "$1" != -- ]; do
  ts_files="$ts_files $1"
  shift
done
[ "$#" -gt 0 ] && shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

for ts in $ts_files; do
  cp "$ts" "$tmp/check.ts"
  # shellcheck disable=SC2046
  if ! "$lupdate" "$@" $(cat "$sources") -ts "$tmp/check.ts" >"$tmp/log" 2>&1; then
    cat "$tmp/log"; exit 1
  fi
  if ! cmp -s "$ts" "$tmp/check.ts"; then
    echo "$ts is stale: build the target update_translations and translate what is new"
    diff -u "$ts" "$tmp/check.ts" | head -40
    failed=1
  fi
  # Unfinished, vanished (source gone) and obsolete translations.
  if grep -n -B3 'type="\(unfinished\|vanished\|obsolete\)"' "$ts"; then
    echo "$ts has texts without a finished translation, or translations of texts that are gone"
    failed=1
  fi
  if grep -n -B3 '<translation></translation>\|<numerusform></numerusform>' "$ts"; then
    echo "$ts has empty translations"
    failed=1
  fi
done
exit $failed
