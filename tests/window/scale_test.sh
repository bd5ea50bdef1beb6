#!/bin/sh
# The real program on a virtual 3840 x 2160 X display at 1, 1.5, 2 and 3 times its size: every
# board cell is a solid square of scale x 10 pixels in the colour it has at 1. A first start on
# this screen picks 2 (the window at most half the screen's height), the scale chosen with the
# keys survives a restart, --scale holds for one run, and a damaged settings file starts the
# game as a first start does.
# Usage: scale_test.sh <path to quarvent> <path to board_cells>
set -eu
game=$(readlink -f -- "$1")
board_cells=$(readlink -f -- "$2")
tmp=$(mktemp -d "${TMPDIR:-/tmp}/quarvent-scale-test.XXXXXX")
support_dir=$(dirname "$0")/../support
screen_size=3840x2160
# shellcheck source-path=SCRIPTDIR source=../support/virtual_display.sh
. "$support_dir/virtual_display.sh"
start_virtual_display
XDG_CONFIG_HOME=$tmp/config
export XDG_CONFIG_HOME
settings=$XDG_CONFIG_HOME/quarvent/quarvent.conf

# wait_for_size <width> <height>: the game window takes that client size within 10 s.
wait_for_size() {
  tries=0
  while :; do
    size=$(x getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
    [ "$size" = "$1x$2" ] && return 0
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "the window is $size, not $1x$2"
    sleep 0.1
  done
}

# cells <scale> <file>: the board read from the screen into <file>, every cell solid. A window
# just mapped or resized may not show its new paint yet: read again for up to 10 s. A read that
# hangs counts as a failed one.
cells() {
  tries=0
  until DISPLAY=$display QT_QPA_PLATFORM=xcb timeout 20 "$board_cells" "$window" "$1" >"$tmp/$2" 2>"$tmp/cells.log"; do
    tries=$((tries + 1))
    [ "$tries" -le 50 ] || fail "at $1 x: $(cat "$tmp/cells.log")"
    sleep 0.2
  done
}

quit_game() {
  x key ctrl+q
  game_ends_with_status_0 10 "Ctrl+Q"
}

start_game "$tmp" "$game" --mute
pass_opening_message "first start"
wait_for_size 976 1000
cells 2 first.txt
echo "first start: 2 x, the largest step at most half the screen's height"
x key ctrl+0
wait_for_size 488 500
cells 1 one.txt
[ "$(wc -l <"$tmp/one.txt")" -eq 50 ] || fail "the board at 1 x has not 50 rows"
cmp -s "$tmp/one.txt" "$tmp/first.txt" || fail "the board at the first start differs from 1 x"
x key ctrl+plus
wait_for_size 732 750
x key ctrl+plus
wait_for_size 976 1000
cells 2 two.txt
cmp -s "$tmp/one.txt" "$tmp/two.txt" || fail "the board at 2 x differs from the one at 1 x"
x key ctrl+minus
wait_for_size 732 750
quit_game
echo "Ctrl+0, Ctrl+Plus twice: the board at 2 x, cell by cell as at 1 x; Ctrl+Minus: 1.5 x"

start_game "$tmp" "$game" --mute
pass_opening_message "restarted"
wait_for_size 732 750
cells 1.5 again.txt
cmp -s "$tmp/one.txt" "$tmp/again.txt" || fail "the board after the restart differs"
quit_game
echo "restarted: the window comes back at the chosen 1.5 x, not the first start's 2 x"

start_game "$tmp" "$game" --mute --scale 3
pass_opening_message "--scale 3"
wait_for_size 1464 1500
cells 3 three.txt
cmp -s "$tmp/one.txt" "$tmp/three.txt" || fail "the board at 3 x differs from the one at 1 x"
quit_game
grep -q '^scale=1.5$' "$settings" || fail "--scale 3 changed the remembered scale"
echo "--scale 3: the board at 3 x, cell by cell as at 1 x; the remembered 1.5 stays"

printf '\377\376[window\nscale=\0003\n' >"$settings"
start_game "$tmp" "$game" --mute
pass_opening_message "damaged settings"
wait_for_size 976 1000
cells 2 damaged.txt
cmp -s "$tmp/one.txt" "$tmp/damaged.txt" || fail "the board with damaged settings differs"
x key ctrl+plus
wait_for_size 1220 1250
quit_game
grep -q '^scale=2.5$' "$settings" || fail "the damaged settings file was not replaced"
echo "damaged settings file: the game starts as at a first start and the next choice replaces it"
