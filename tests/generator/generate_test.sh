#!/bin/sh
# quarvent-generate prints the building of a seed, a fresh seed's number on standard error, and
# refuses wrong arguments with status 2; what it prints is a drawing that quarvent-solve wins.
# Usage: generate_test.sh <quarvent-generate> <quarvent-solve> <drawing of seed 7>
set -eu
# What it reads is checked in English.
export LANGUAGE='' LC_ALL='' LC_MESSAGES='' LANG=en_US.UTF-8
generate=$1 solve=$2 pinned=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$generate" --seed 7 >"$tmp/seed7.txt" 2>"$tmp/err" || fail "--seed 7 ended with status $?"
cmp -s "$tmp/seed7.txt" "$pinned" || fail "--seed 7 printed another building than $pinned"
[ -s "$tmp/err" ] && fail "--seed 7 wrote to standard error: $(cat "$tmp/err")"
"$generate" --seed=7 | cmp -s - "$pinned" || fail "--seed=7 differs from --seed 7"

# Without a seed: "building N" on standard error, and N gives the same building again.
"$generate" --rooms 9 >"$tmp/fresh.txt" 2>"$tmp/err" || fail "a fresh building ended with status $?"
seed=$(sed -n 's/^building \([0-9][0-9]*\)$/\1/p' "$tmp/err")
if [ -z "$seed" ] || [ "$(wc -l <"$tmp/err")" -ne 1 ]; then
  fail "a fresh building's number is not told as 'building N': $(cat "$tmp/err")"
else
  "$generate" --seed "$seed" --rooms 9 | cmp -s - "$tmp/fresh.txt" ||
    fail "seed $seed with --rooms 9 gave another building the second time"
fi

for drawing in "$tmp/seed7.txt" "$tmp/fresh.txt"; do
  "$solve" "$drawing" >"$tmp/plan" 2>&1 || { fail "quarvent-solve does not win $drawing:"; cat "$tmp/plan"; }
done

if ! "$generate" --help >"$tmp/out" 2>&1 || ! grep -q '^Usage: quarvent-generate' "$tmp/out"; then
  fail "--help does not show the usage"
fi

# expect_refused <stderr pattern> <arguments...>
expect_refused() {
  pattern=$1
  shift
  status=0
  "$generate" "$@" >"$tmp/out" 2>"$tmp/err" || status=$?
  if [ "$status" -ne 2 ] || [ -s "$tmp/out" ] || ! grep -q -- "$pattern" "$tmp/err"; then
    fail "quarvent-generate $*: status $status, stdout $(wc -c <"$tmp/out") bytes, stderr: $(cat "$tmp/err")"
  fi
}
expect_refused "'-1' is not a valid building number" --seed -1
expect_refused "'abc' is not a valid building number" --seed abc
expect_refused "is not a valid building number" --seed 18446744073709551616
expect_refused "needs a number" --seed
expect_refused "'5' rooms" --rooms 5
expect_refused "'15' rooms" --rooms=15
expect_refused "unknown argument '--bogus'" --bogus
expect_refused "unknown argument 'level.txt'" level.txt
# German under a German locale and under C.
for locale in de_DE.UTF-8 C; do
  LANG=$locale expect_refused "'abc' ist keine Nummer" --seed abc
  LANG=$locale "$generate" --help 2>&1 | grep -q '^Aufruf: quarvent-generate' ||
    fail "--help is not German under $locale"
  LANG=$locale "$solve" "$tmp/nothing.txt" 2>&1 | grep -q "nothing.txt: kann nicht geöffnet werden" ||
    fail "quarvent-solve does not refuse a missing drawing in German under $locale"
done
"$solve" "$tmp/nothing.txt" 2>&1 | grep -q "nothing.txt: cannot be opened: it does not exist" ||
  fail "quarvent-solve does not refuse a missing drawing in English"
tr E '#' <"$pinned" >"$tmp/sealed.txt"
status=0
"$solve" "$tmp/sealed.txt" >"$tmp/out" 2>&1 || status=$?
if [ "$status" -ne 1 ] ||
  ! grep -q '^No winning plan: the trigger row, the doors or the exit cannot be reached' "$tmp/out"; then
  fail "quarvent-solve on a building without exit: $(cat "$tmp/out")"
fi
exit $failed
