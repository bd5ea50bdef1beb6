#!/bin/sh
# The real program on a virtual X display: Ctrl+Q and Ctrl+W end it with status 0, and with
# --mute no audio reaches the device (SDL's disk driver would write it to a file), while
# without it the device is opened and written.
# Usage: close_keys_test.sh <path to quarvent>
set -eu
game=$(readlink -f -- "$1")
tmp=$(mktemp -d "${TMPDIR:-/tmp}/quarvent-close-test.XXXXXX")
support_dir=$(dirname "$0")/../support
# shellcheck source=tests/support/virtual_display.sh
. "$support_dir/virtual_display.sh"
start_virtual_display

# run_case <key> <audio file expected: yes|no> <options...>
run_case() {
  key=$1 audio_expected=$2
  shift 2
  name="quarvent${*:+ $*}"
  rm -f "$tmp/out.raw"
  start_game "$tmp" "$game" "$@"
  pass_opening_message "$name"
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

# An audio output that hangs (the disk driver's file is a FIFO that nobody reads): only the
# device's own thread waits in it, and Ctrl+Q still ends the game at once, with status 0.
rm -f "$tmp/out.raw"
mkfifo "$tmp/out.raw"
start_game "$tmp" "$game"
pass_opening_message "hanging audio output"
sent=$(date +%s%N)
x key ctrl+q
waited=0
while kill -0 "$game_pid" 2>/dev/null; do
  waited=$((waited + 1))
  [ "$waited" -le 1000 ] || fail "hanging audio output: ctrl+q did not end the game within 10 s"
  sleep 0.01
done
took=$((($(date +%s%N) - sent) / 1000000))
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "hanging audio output: ctrl+q ended the game with status $status"
# About a second is the promise; the bound is generous for sanitizer builds on a busy machine.
[ "$took" -le 3000 ] || fail "hanging audio output: ctrl+q took $took ms"
echo "hanging audio output: ctrl+q ended it with status 0 after $took ms"
