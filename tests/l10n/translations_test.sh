#!/bin/sh
# The English translation is complete and up to date: every text of the sources has a finished
# translation, none is left over from texts that are gone, and lupdate would not change the file.
# Usage: translations_test.sh <lupdate> <ts file> <file listing the sources> <lupdate options...>
set -eu
lupdate=$1 ts=$2 sources=$3
shift 3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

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
if grep -n -B3 '<translation></translation>' "$ts"; then
  echo "$ts has empty translations"
  failed=1
fi
exit $failed
