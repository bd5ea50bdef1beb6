#!/bin/sh
# The real program on a virtual X display: Ctrl+Q and Ctrl+W end it with status 0 (also the
# close box, with an audio output that hangs), and with
# --mute no audio reaches the device (SDL's disk driver would write it to a file), while
# without it the device is opened and written.
# Usage: close_keys_test.sh <path to quarvent> <path to close_window>
set -eu
game=$(readlink -f -- "$1")
close_window=$(readlink -f -- "$2")
tmp=$(mktemp -d "${TMPDIR:-/tmp}/quarvent-close-test.XXXXXX")
support_dir=$(dirname "$0")/../support
# shellcheck source-path=SCRIPTDIR source=../support/virtual_display.sh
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
  game_ends_with_status_0 10 "$name: $key"
  case $audio_expected in
    yes) [ -e "$tmp/out.raw" ] || fail "$name: the audio device was never opened" ;;
    no) [ ! -e "$tmp/out.raw" ] || fail "$name: audio reached the device" ;;
  esac
  echo "$name: $key ended it with status 0 (audio device used: $audio_expected)"
}

run_case ctrl+q no --mute
run_case ctrl+w yes

# An audio output that hangs (the disk driver's file is a FIFO that nobody reads): only the
# device's own thread waits in it, and Ctrl+Q and the close box still end the game at once,
# with status 0.
for way in ctrl+q "close box"; do
  rm -f "$tmp/out.raw"
  mkfifo "$tmp/out.raw"
  start_game "$tmp" "$game"
  pass_opening_message "hanging audio output"
  sent=$(date +%s%N)
  if [ "$way" = ctrl+q ]; then
    x key ctrl+q
  else
    DISPLAY=$display "$close_window" "$window" || fail "hanging audio output: no close box to click"
  fi
  game_ends_with_status_0 10 "hanging audio output: the $way"
  took=$((($(date +%s%N) - sent) / 1000000))
  # About a second is the promise; the bound is generous for sanitizer builds on a busy machine.
  [ "$took" -le 3000 ] || fail "hanging audio output: the $way took $took ms"
  echo "hanging audio output: the $way ended it with status 0 after $took ms"
done
