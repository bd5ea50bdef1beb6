#!/bin/sh
# A display that goes away while the game-over sound holds the game ends the game at once, as it
# does in play, not once the 30 s sound is over. Runs the window test that plays the sound on a
# virtual X display, which the test ends half a second into the sound.
# Usage: display_gone_test.sh <path to test_app>
set -eu
tests=$(readlink -f -- "$1")
tmp=$(mktemp -d "${TMPDIR:-/tmp}/quarvent-display-gone.XXXXXX")
support_dir=$(dirname "$0")/../support
# shellcheck source-path=SCRIPTDIR source=../support/virtual_display.sh
. "$support_dir/virtual_display.sh"
start_virtual_display
mkdir -p "$tmp/runtime" && chmod 700 "$tmp/runtime"

started=$(date +%s%N)
status=0
env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp/runtime" \
  SDL_AUDIODRIVER=dummy QUARVENT_TEST_X_SERVER_PID="$xvfb_pid" \
  LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$lsan_suppressions" \
  timeout -s KILL 60 "$tests" --gtest_filter='GameOverSound.ADisplayThatGoesAway*' \
  >"$tmp/game.log" 2>&1 || status=$?
took=$((($(date +%s%N) - started) / 1000000))
xvfb_pid=
grep -q '^\[ RUN      \] GameOverSound.ADisplayThatGoesAway' "$tmp/game.log" ||
  fail "the test did not run"
! grep -q 'SKIPPED\|lived on' "$tmp/game.log" || fail "the test was skipped or the game lived on"
[ "$status" -ne 137 ] || fail "the game was still alive after 60 s"
[ "$status" -ne 0 ] || fail "the game ended with status 0 as if nothing had happened"
# Half a second into the sound the display goes; the game must not wait for the other 29.5 s.
[ "$took" -lt 15000 ] || fail "the game ended $took ms after its start, held by the sound"
echo "the display went away during the game-over sound: the game ended after $took ms, status $status"
