#!/bin/sh
# The program answers --help, --version, wrong options and refused drawings without
# any display and without opening a window, also together with --mute; in English under an
# English locale, in German under a German one and under C.
# Usage: options_test.sh <path to quarvent> <a valid level drawing>
set -eu
game=$1
drawing=$2
out=$(mktemp) err=$(mktemp) dir=$(mktemp -d)
trap 'rm -rf "$out" "$err" "$dir"' EXIT
failed=0

# matches <pattern> <file>: "-" matches anything, even an empty file.
matches() { [ "$1" = - ] || grep -q -- "$1" "$2"; }

# expect <status> <stdout pattern> <stderr pattern> <arguments...>
expect() {
  want=$1 outPattern=$2 errPattern=$3
  shift 3
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
    LANG="$lang" timeout 10 "$game" "$@" >"$out" 2>"$err" || status=$?
  if [ "$status" -ne "$want" ] || ! matches "$outPattern" "$out" || ! matches "$errPattern" "$err"; then
    echo "quarvent $*: status $status (want $want)"; echo "stdout:"; cat "$out"; echo "stderr:"; cat "$err"
    failed=1
  fi
}

lang=en_US.UTF-8
expect 0 '^Usage: quarvent' - --help
expect 0 '^Usage: quarvent' - -h
expect 0 '  --mute ' - --help
expect 0 '^Usage: quarvent' - --mute --help
expect 0 '^quarvent [0-9]' - --version
expect 0 '^quarvent [0-9]' - --mute --version
expect 2 - "unknown option '--no-such-option'" --no-such-option
[ "$(wc -l <"$err")" -eq 1 ] || { echo "a wrong option should give one line"; failed=1; }
expect 2 - "unknown option '--loud' (see 'quarvent --help')" --mute --loud
[ "$(wc -l <"$err")" -eq 1 ] || { echo "a wrong option should give one line"; failed=1; }
# With no options, and with --mute, the program wants a display, and says so plainly.
expect 1 - 'no display was found'
expect 1 - 'no display was found' --mute

# A refused drawing: its problem with file, line and column, status 2, before any display.
sed '47s/^\(................\)./\1#/' "$drawing" >"$dir/walled.txt"
expect 2 - "^$dir/walled.txt:47:17: the player starts on cell (16,46)" --level "$dir/walled.txt"
[ -s "$out" ] && { echo "a refused drawing printed on standard output"; failed=1; }
expect 2 - "^$dir/missing.txt: cannot be opened: it does not exist" --level "$dir/missing.txt"
expect 2 - "is a directory, not a regular file" --level "$dir"
# Accepted buildings go on to the display, which is missing here.
expect 1 - 'no display was found' --level "$drawing"
expect 1 - 'no display was found' --random 17
[ -s "$out" ] && { echo "--random 17 printed on standard output: $(cat "$out")"; failed=1; }
expect 2 - "'x' is not a valid building number" --random x
expect 2 - "'5' is not a valid scale" --scale 5
expect 1 - 'no display was found' --scale 2.5
expect 1 '^Building [0-9][0-9]*$' 'no display was found' --random
# A drawing that passes the checks but cannot be won plays, with one line that says why.
tr E '#' <"$drawing" >"$dir/sealed.txt"  # no way out
expect 1 - "^$dir/sealed.txt: cannot be won: " --level "$dir/sealed.txt"

# German under a German locale and under C, for help, errors and level messages alike.
for lang in de_DE.UTF-8 C; do
  expect 0 '^Aufruf: quarvent \[Optionen\]' - --help
  expect 0 '  --level DATEI ' - --help
  expect 0 '^quarvent [0-9]' - --version
  expect 2 - "^quarvent: unbekannte Option '--loud' (siehe 'quarvent --help')$" --loud
  expect 2 - "^$dir/walled.txt:47:17: der Spieler beginnt auf Feld (16,46)" --level "$dir/walled.txt"
  expect 2 - "^$dir/missing.txt: kann nicht geöffnet werden: es gibt sie nicht" --level "$dir/missing.txt"
  expect 1 '^Gebäude [0-9][0-9]*$' 'es wurde keine Anzeige gefunden' --random
done
exit $failed
