#!/bin/sh
# What is outside the game cannot stop it: a display that takes the connection but never
# answers ends the start within a few seconds with the game's own message and status 1, and a
# closed pipe on standard output costs the line, not the game. Without a usable sound card,
# standard error gets the game's one line, not the sound library's.
# Usage: dead_ends_test.sh <path to quarvent>
set -eu
# What it reads is checked in English.
export LANGUAGE='' LC_ALL='' LC_MESSAGES='' LANG=en_US.UTF-8
game=$1
# In a sanitizer build, leaks inside system libraries on a real X display are not the game's.
lsan_options="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0:suppressions=$(cd "$(dirname "$0")/../install" && pwd)/lsan_suppressions.txt"
tmp=$(mktemp -d "${TMPDIR:-/tmp}/quarvent-dead-ends.XXXXXX")
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill -CONT "$xvfb_pid" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }

# A stopped X server: the kernel still takes the connection, nothing ever answers it.
Xvfb -displayfd 3 -nolisten tcp -nolisten unix -screen 0 640x480x24 3>"$tmp/display" >/dev/null 2>&1 &
xvfb_pid=$!
tries=0
until [ -s "$tmp/display" ]; do
  tries=$((tries + 1))
  [ "$tries" -le 200 ] || fail "Xvfb did not start within 20 s"
  sleep 0.1
done
display=:$(tr -d '\n' <"$tmp/display")

# ALSA with an empty configuration knows no sound card, as on a machine without one.
: >"$tmp/alsa.conf"
mkdir -m 700 "$tmp/runtime"
# How it ends does not matter here, only what it wrote on the way: it runs until its line about
# the sound has come (however long a loaded machine takes to start it), and a little longer.
# SIGTERM goes to the game alone: `timeout` would send it to its whole process group as well,
# and a sanitizer build's symbolizer, at work in that group as the game ends, would die of it
# with words of its own on this standard error.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" XDG_RUNTIME_DIR="$tmp/runtime" \
  SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH="$tmp/alsa.conf" LSAN_OPTIONS="$lsan_options" \
  "$game" >"$tmp/out" 2>"$tmp/err" &
game_pid=$!
tries=0
until [ -s "$tmp/err" ] || ! kill -0 "$game_pid" 2>/dev/null; do
  tries=$((tries + 1))
  [ "$tries" -le 600 ] || break
  sleep 0.1
done
sleep 0.5
kill -TERM "$game_pid" 2>/dev/null || :
tries=0
while kill -0 "$game_pid" 2>/dev/null; do
  tries=$((tries + 1))
  if [ "$tries" -gt 900 ]; then kill -KILL "$game_pid" 2>/dev/null || :; fi
  sleep 0.1
done
wait "$game_pid" || :
expected="Quarvent: no audio device could be opened; the game plays without sound."
[ "$(cat "$tmp/err")" = "$expected" ] ||
  fail "without a sound card, standard error is not the game's one line: $(cat "$tmp/err")"
echo "without a sound card: one line on standard error, the game's own"

kill -STOP "$xvfb_pid"
status=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" SDL_AUDIODRIVER=dummy LSAN_OPTIONS="$lsan_options" \
  timeout -s KILL 30 "$game" >"$tmp/out" 2>"$tmp/err" || status=$?
[ "$status" -ne 137 ] || fail "a display that never answers held the start for 30 s"
[ "$status" -eq 1 ] || fail "a display that never answers: status $status, not 1"
grep -q "^Quarvent cannot open its window: no display answers at DISPLAY=$display" "$tmp/err" ||
  fail "a display that never answers: not the game's message: $(cat "$tmp/err")"
echo "a display that never answers: the game's message and status 1"

# Standard output a pipe whose reader has gone before the building's number is written.
# SIGTERM comes 3 s after the game has taken over the signal (its bit in SigCgt), so that a
# loaded machine's slow start-up is not counted against it.
(
  sleep 0.5
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$game" --random 2>"$tmp/err" &
  pid=$!
  tries=0
  until [ $((0x$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null || echo 0) & (1 << 14))) -ne 0 ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 600 ] || ! kill -0 "$pid" 2>/dev/null; then break; fi
    sleep 0.1
  done
  sleep 3
  kill -TERM "$pid" 2>/dev/null || :
  status=0
  wait "$pid" || status=$?
  echo "$status" >"$tmp/status"
) | true
status=$(cat "$tmp/status")
[ "$status" -eq 0 ] ||
  fail "a closed pipe on standard output: status $status, not 0 after SIGTERM; $(cat "$tmp/err")"
echo "a closed pipe on standard output: the game ran on and ended with status 0"
