#!/bin/sh
# Every program checks that what it printed arrived: with standard output on /dev/full (a full
# disk) each says so in one line on stderr and ends with a status other than 0, where it would
# otherwise end with 0.
# Usage: lost_output_test.sh <quarvent> <quarvent-generate> <quarvent-solve>
set -eu
game=$1 generate=$2 solve=$3
[ -w /dev/full ] || { echo "no /dev/full here: skipped"; exit 77; }
err=$(mktemp)
trap 'rm -f "$err"' EXIT

# lost <what> <command...>
lost() {
  what=$1
  shift
  status=0
  LANG=C LANGUAGE='' LC_ALL='' LC_MESSAGES='' timeout 60 "$@" >/dev/full 2>"$err" || status=$?
  if [ "$status" -eq 0 ]; then
    echo "$what: status 0 although its output was lost"; cat "$err"; exit 1
  fi
  if [ "$(grep -c 'die Standardausgabe ließ sich nicht schreiben' "$err")" -ne 1 ]; then
    echo "$what: not one line about the lost output on stderr:"; cat "$err"; exit 1
  fi
  # The same program with its output kept ends well: the status above is the lost output's.
  "$@" >/dev/null 2>&1 || { echo "$what: fails even when its output arrives"; exit 1; }
  echo "$what: status $status and one line on stderr"
}

lost "quarvent --help" "$game" --help
lost "quarvent --version" "$game" --version
lost "quarvent-generate --seed 7" "$generate" --seed 7
lost "quarvent-solve" "$solve"
