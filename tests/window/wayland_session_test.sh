#!/bin/sh
# The game in a Wayland session, on weston's headless compositor: the real program comes up on
# it and ends with status 0 on SIGTERM; and the real window, driven by key events (weston's
# headless back end has no input devices of its own), has its opening message answered, wins
# the built-in building with keys alone (every move must count), and pauses and resumes.
# Ctrl+Q is not among them: without a seat no window is ever active there, and Qt matches a
# window's shortcuts only in the active window. Skipped (77) where weston is not installed.
# Usage: wayland_session_test.sh <quarvent> <test_window> [<library to preload>]
# In a sanitizer build the third argument, preloaded into the game's processes (not into
# weston), keeps every library loaded until the leak check (keep_libraries_loaded.cpp in
# tests/support says why).
set -eu
game=$1 window_tests=$2 preload=${3:-}
command -v weston >/dev/null || { echo "weston is not installed: skipped"; exit 77; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/quarvent-wayland.XXXXXX")
chmod 700 "$tmp"
weston_pid=
game_pid=
cleanup() {
  [ -z "$game_pid" ] || kill -9 "$game_pid" 2>/dev/null || :
  [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || :
  [ -z "$weston_pid" ] || wait "$weston_pid" 2>/dev/null || :
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }

export XDG_RUNTIME_DIR="$tmp" WAYLAND_DISPLAY=quarvent-test QT_QPA_PLATFORM=wayland
# A sanitizer build reports what system libraries keep for the process's lifetime; those are
# not the game's (tests/install/lsan_suppressions.txt says which).
suppressions=$(cd "$(dirname "$0")/../install" && pwd)/lsan_suppressions.txt
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0:suppressions=$suppressions"
export LSAN_OPTIONS
unset DISPLAY
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 --no-config \
  >"$tmp/weston.log" 2>&1 &
weston_pid=$!
tries=0
until [ -S "$tmp/$WAYLAND_DISPLAY" ]; do
  tries=$((tries + 1))
  [ "$tries" -le 200 ] || { cat "$tmp/weston.log"; fail "weston did not start within 20 s"; }
  kill -0 "$weston_pid" 2>/dev/null || { cat "$tmp/weston.log"; fail "weston ended at its start"; }
  sleep 0.1
done

# The real program, at its opening message on the compositor, ends with status 0 on SIGTERM.
SDL_AUDIODRIVER=dummy env ${preload:+"LD_PRELOAD=$preload"} "$game" >"$tmp/game.log" 2>&1 &
game_pid=$!
# Two seconds from when the game holds SIGTERM (its bit in SigCgt): a loaded machine may take
# longer than that to load the libraries before.
tries=0
until [ $((0x$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$game_pid/status" 2>/dev/null || echo 0) & (1 << 14))) -ne 0 ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 600 ] || ! kill -0 "$game_pid" 2>/dev/null; then break; fi
  sleep 0.1
done
sleep 2
kill -0 "$game_pid" 2>/dev/null || { cat "$tmp/game.log"; fail "the game did not stay up on Wayland"; }
kill -s TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || { cat "$tmp/game.log"; fail "SIGTERM on Wayland: status $status"; }
echo "the game came up on Wayland and ended with status 0 on SIGTERM"

LANGUAGE='' LC_ALL='' LC_MESSAGES='' LANG=C SDL_AUDIODRIVER=dummy \
  env ${preload:+"LD_PRELOAD=$preload"} "$window_tests" \
  --gtest_filter='WindowTest.TheBuiltInBuildingIsWonWithKeysAlone:ControlsTest.PauseFreezes*' \
  || fail "the window's tests failed on Wayland"
echo "on Wayland: the opening message answered, won with keys alone, paused and resumed"
