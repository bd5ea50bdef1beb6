#!/bin/sh
# The building of the day by real X presses on a virtual display: D plays a building other than
# the built-in one and names the day in the title; after a step, D again asks to give the game
# up, and once answered with Alt+J plays the same building again, cell for cell. Ctrl+R after
# steps puts the player back on the building's start.
# Usage: day_building_test.sh <quarvent> <board_cells> <player_cell>
set -eu
game=$(readlink -f -- "$1")
board_cells=$2 player_cell=$3
tmp=$(mktemp -d "${TMPDIR:-/tmp}/quarvent-day-building.XXXXXX")
support_dir=$(dirname "$0")/../support
# shellcheck source-path=SCRIPTDIR source=../support/virtual_display.sh
. "$support_dir/virtual_display.sh"

start_virtual_display
start_game "$(dirname "$0")/../../data" "$game" --no-records --mute
pass_opening_message "the built-in building"

# read_board <name>: the board's cells into <name>.txt; fails while a cell is not one solid
# square (a message over the board, a paint not yet done).
read_board() { DISPLAY=$display QT_QPA_PLATFORM=xcb "$board_cells" "$window" 1 >"$tmp/$1.txt" 2>&1; }
player() { DISPLAY=$display QT_QPA_PLATFORM=xcb "$player_cell" "$window" 2>/dev/null || true; }
title() { x getwindowname "$window"; }

# eventually <what> <command...>: waits up to 30 s for the command to succeed, polling, as a
# sanitizer build on a loaded machine may take its time to move and paint.
eventually() {
  what=$1
  shift
  deadline=$(($(date +%s) + 30))
  until "$@"; do
    [ "$(date +%s)" -le "$deadline" ] || fail "$what"
    sleep 0.1
  done
}
cells() { eventually "the board of $1 could not be read" read_board "$1"; }
board_is() { read_board now && cmp -s "$tmp/$1.txt" "$tmp/now.txt"; }
board_is_not() { read_board now && ! cmp -s "$tmp/$1.txt" "$tmp/now.txt"; }
player_on() { [ "$(player)" = "$1" ]; }
player_off() { at=$(player) && [ -n "$at" ] && [ "$at" != "$1" ]; }
closed() { ! x search --onlyvisible --name '^Quarvent$' 2>/dev/null | grep -qx "$1"; }

# answer_opening <what>: the next building's opening message, answered with Return.
answer_opening() {
  box=$(find_window '^Quarvent$') || fail "$1: no opening message"
  x windowfocus --sync "$box" || fail "$1: cannot focus the opening message"
  x key Return
  x windowfocus --sync "$window" || fail "$1: cannot focus the game window"
}

eventually "the built-in building's player did not show" player_off none
cells built_in
date_before=$(date +%F)
x key d
answer_opening "the day's building"
eventually "D left the built-in building on the board" board_is_not built_in
cp "$tmp/now.txt" "$tmp/day.txt"
day_title=$(title)
case "$day_title" in *"- Tag "*) ;; *) fail "the title does not name the day: $day_title" ;; esac
start=$(player)
[ -n "$start" ] || fail "no player on the day's building"

# A step makes a game that goes on: D asks first (No is the default), then plays the same day.
x key Up
eventually "the step up did not move the player from ($start)" player_off "$start"
x key d
question=$(find_window '^Quarvent$') || fail "D during a game did not ask to give it up"
x windowfocus --sync "$question" || fail "cannot focus the question"
x key alt+j
eventually "Alt+J did not answer the question" closed "$question"
answer_opening "the day's building again"
# A test that runs across midnight asked for two days' buildings.
[ "$(date +%F)" = "$date_before" ] || { echo "SKIP: the date changed during the test"; exit 77; }
eventually "D on the same date played another building" board_is day
[ "$(title)" = "$day_title" ] || fail "the title changed to $(title) from $day_title"

# Ctrl+R after steps: the same building from its start, without a message.
x key Up Up
eventually "the steps up did not move the player from ($start)" player_off "$start"
x key ctrl+r
eventually "Ctrl+R did not put the player back on ($start)" player_on "$start"
eventually "Ctrl+R left another board than the building's" board_is day
echo "D twice on one date: one building ($day_title); Ctrl+R put the player back on ($start)"
