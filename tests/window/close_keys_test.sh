#!/bin/sh
# The real program on a virtual X display: Ctrl+Q and Ctrl+W end it with status 0, and with
# --mute no audio reaches the device (SDL's disk driver would write it to a file), while
# without it the device is opened and written.
# Usage: close_keys_test.sh <path to quarvent>
set -u
game=$(readlink -f -- "$1")
tmp=$(mktemp -d "${TMPDIR:-/tmp}/quarvent-close-test.XXXXXX")
. "$(dirname "$0")/../support/virtual_display.sh"
start_virtual_display
# In a sanitizer build, leaks inside system libraries (not the game's) are not counted.
suppressions=$(cd "$(dirname "$0")/../install" && pwd)/lsan_suppressions.txt

# run_case <key> <audio file expected: yes|no> <options...>
run_case() {
  key=$1 audio_expected=$2
  shift 2
  name="quarvent${*:+ $*}"
  rm -f "$tmp/out.raw"
  mkdir -p "$tmp/runtime" && chmod 700 "$tmp/runtime"
  (
    cd "$tmp" || exit 1
    exec env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp/runtime" \
      SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/out.raw" \
      LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$suppressions" "$game" "$@"
  ) >"$tmp/game.log" 2>&1 </dev/null &
  game_pid=$!

  opening=$(x search --sync --onlyvisible --name '^Quarvent$' | head -n 1) || true
  [ -n "$opening" ] || fail "$name: the opening message did not appear"
  x windowfocus --sync "$opening" || fail "$name: cannot focus the opening message"
  x key Return
  window=$(x search --sync --onlyvisible --name '^Quarvent - ' | head -n 1) || true
  [ -n "$window" ] || fail "$name: the game window did not appear after the opening message"
  x windowfocus --sync "$window" || fail "$name: cannot focus the game window"
  x key "$key"

  waited=0
  while kill -0 "$game_pid" 2>/dev/null; do
    waited=$((waited + 1))
    [ "$waited" -le 100 ] || fail "$name: $key did not end the game within 10 s"
    sleep 0.1
  done
  status=0
  wait "$game_pid" || status=$?
  game_pid=
  [ "$status" -eq 0 ] || fail "$name: $key ended the game with status $status"
  case $audio_expected in
    yes) [ -e "$tmp/out.raw" ] || fail "$name: the audio device was never opened" ;;
    no) [ ! -e "$tmp/out.raw" ] || fail "$name: audio reached the device" ;;
  esac
  echo "$name: $key ended it with status 0 (audio device used: $audio_expected)"
}

run_case ctrl+q no --mute
run_case ctrl+w yes
