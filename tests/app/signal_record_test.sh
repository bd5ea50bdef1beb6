#!/bin/sh
# A game in progress when SIGTERM, SIGINT or SIGHUP ends the program is recorded as quit: at
# random moments after the first steps, the game ends with status 0 and the records file has
# gained exactly one whole line, the quit game's.
# Usage: signal_record_test.sh <path to quarvent> <player_cell>
set -eu
game=$(readlink -f -- "$1")
player_cell=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/quarvent-signal-record.XXXXXX")
support_dir=$(dirname "$0")/../support
# shellcheck source-path=SCRIPTDIR source=../support/virtual_display.sh
. "$support_dir/virtual_display.sh"
start_virtual_display
XDG_DATA_HOME=$tmp/data
export XDG_DATA_HOME
records=$XDG_DATA_HOME/quarvent/records.txt
rounds=${ROUNDS:-3}

lines() { if [ -f "$records" ]; then wc -l <"$records"; else echo 0; fi; }

for signal in TERM INT HUP; do
  round=1
  while [ "$round" -le "$rounds" ]; do
    before=$(lines)
    start_game "$tmp" "$game" --mute
    pass_opening_message "SIG$signal, round $round"
    # A step up from the start begins the game: once the board shows it (a loaded machine may
    # take its time), the game is in progress. Then every other arrow once.
    start=$(DISPLAY=$display QT_QPA_PLATFORM=xcb "$player_cell" "$window" 2>/dev/null) || start=''
    x key Up
    tries=0
    while at=$(DISPLAY=$display QT_QPA_PLATFORM=xcb "$player_cell" "$window" 2>/dev/null) || at=''
      [ -z "$at" ] || [ "$at" = "$start" ]; do
      tries=$((tries + 1))
      [ "$tries" -le 100 ] || fail "SIG$signal, round $round: the step up did not show within 30 s"
      sleep 0.2
    done
    x key Left Down Right
    sleep 0.3
    # A random moment within the next 700 ms.
    ms=$(($(od -An -N2 -tu2 /dev/urandom | tr -d ' ') % 700))
    sleep "0.$(printf '%03d' "$ms")"
    kill -s "$signal" "$game_pid"
    game_ends_with_status_0 10 "SIG$signal $ms ms after the steps"
    after=$(lines)
    [ "$after" -eq $((before + 1)) ] || fail "SIG$signal: $before lines before, $after after"
    last=$(tail -n 1 "$records")
    echo "$last" | grep -Eq '^3 [0-9T:+-]+ builtin quit [0-9]+\.[0-9] - 0 0 0 - -$' ||
      fail "SIG$signal: the last line is not a whole quit line: $last"
    [ "$(tail -c 1 "$records" | od -An -c | tr -d ' ')" = '\n' ] || fail "SIG$signal: no newline"
    echo "SIG$signal $ms ms after the steps: status 0, $last"
    round=$((round + 1))
  done
done
