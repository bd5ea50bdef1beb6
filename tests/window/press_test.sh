#!/bin/sh
# Every arrow press moves the player: the real game on a virtual X display plays the solver's
# winning plan with XTest presses DELAY ms apart, a stretch of up to ten presses in one xdotool
# call, and after each stretch the player must stand where the rules put them. The stretches
# come right after the opening message, right after door sounds, 1.5 to 2 s after door sounds
# (every other door waits that long before going on: across the moment the quiet audio device
# is let go and opened again), during the countdown, and to the win.
# Usage: press_test.sh <quarvent> <plan_steps> <player_cell> <delay ms> [game options...]
set -eu
game=$(readlink -f -- "$1")
plan_steps=$2 player_cell=$3 delay=$4
shift 4
tmp=$(mktemp -d "${TMPDIR:-/tmp}/quarvent-press-test.XXXXXX")
support_dir=$(dirname "$0")/../support
# shellcheck source-path=SCRIPTDIR source=../support/virtual_display.sh
. "$support_dir/virtual_display.sh"

name="quarvent${*:+ $*} at $delay ms a press"
"$plan_steps" "$@" >"$tmp/plan" || fail "$name: no plan for this building"
start_virtual_display
start_game "$(dirname "$0")/../../data" "$game" "$@"
pass_opening_message "$name"

# Answers the messages that open now, one after the other, and gives the game window the keys.
answer_messages() {
  find_window '^Quarvent$' >/dev/null || fail "$name: the expected message did not open"
  while box=$(x search --onlyvisible --name '^Quarvent$' 2>/dev/null | head -n 1) && [ -n "$box" ]; do
    x windowfocus --sync "$box" 2>/dev/null && x key Return
    sleep 0.3
  done
  x windowfocus --sync "$window" || fail "$name: cannot focus the game window"
}

click_reset() {
  width=$(x getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
  # The reset button fills the top of the right-hand panel, 148 pixels wide.
  x mousemove --window "$window" $((width - 148 + 68)) 136 click 1
}

# check <after key number>: the player stands where the plan says.
# A loaded machine may still be moving and painting: the board is read again for up to 20
# rounds, a quarter of a second apart; a lost press leaves the player short for good.
check() {
  rounds=0
  while :; do
    at=$(DISPLAY=$display QT_QPA_PLATFORM=xcb "$player_cell" "$window" 2>/dev/null) || at=''
    [ "$at" != "$expected" ] || return 0
    rounds=$((rounds + 1))
    [ "$rounds" -lt 20 ] || break
    sleep 0.25
  done
  [ -n "$at" ] || fail "$name: no player on the board after key $1"
  fail "$name: after key $1 the player stands on ($at), not on ($expected): a press was lost"
}

keys='' count=0 number=0 doors=0 pause=no expected=''
play_stretch() {
  [ -n "$keys" ] || return 0
  # One call: xdotool sends the presses $delay ms apart by itself.
  # shellcheck disable=SC2086
  DISPLAY=$display timeout 30 xdotool key --delay "$delay" $keys
  sleep 0.1  # the last press is taken at the next 10 ms tick; check waits longer if need be
  # A key that opens messages shows its move once they have been answered.
  [ "${1:-}" = messages ] && answer_messages
  check "$number"
  keys='' count=0
  if [ "$pause" = yes ]; then sleep 1.5; fi
  pause=no
}

while read -r key px py flags; do
  number=$((number + 1))
  if [ "$key" = Reset ]; then
    play_stretch
    click_reset
    sleep 0.1
    expected="$px $py"
    continue
  fi
  keys="$keys $key" count=$((count + 1)) expected="$px $py"
  case " $flags " in *" door "*)
    doors=$((doors + 1))
    [ $((doors % 2)) -eq 1 ] && pause=yes ;;
  esac
  case " $flags " in *" message "*)
    play_stretch messages
    continue ;;
  esac
  [ "$count" -lt 10 ] || play_stretch
done <"$tmp/plan"
play_stretch
kill -0 "$game_pid" 2>/dev/null || fail "$name: the game ended before its win"
echo "$name: all $number keys of the plan moved the player; it stands where the plan ends, on ($expected)"
