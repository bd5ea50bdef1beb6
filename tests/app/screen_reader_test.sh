#!/bin/sh
# The game read through a real AT-SPI client, as Orca reads it: on a virtual X display, under a
# D-Bus session of its own with at-spi2-core's accessibility bus, the client
# (screen_reader_client.py, pyatspi) reads the opening message and answers it with its button,
# reads the countdown's value and the reset button's name, walks through the one door of
# one_door_building.txt, waits for the countdown's value to go down during the escape, and
# presses Ctrl+R, after which the countdown's value is full again.
# Usage: screen_reader_test.sh <quarvent>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
# Debian's own Python, which python3-pyatspi is installed for, whatever python3 the PATH finds.
python=/usr/bin/python3

# The test's own session bus: nothing of the desktop's (a screen reader running there, another
# test's game) is seen, and the bus ends with the test.
if [ -z "${QUARVENT_OWN_SESSION_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null 2>&1 ||
    { echo "FAIL: dbus-run-session is missing (tools/install-deps installs it)" >&2; exit 1; }
  QUARVENT_OWN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

game=$(readlink -f -- "$1")
tmp=$(mktemp -d "${TMPDIR:-/tmp}/quarvent-screen-reader.XXXXXX")
support_dir=$here/../support
# shellcheck source-path=SCRIPTDIR source=../support/virtual_display.sh
. "$support_dir/virtual_display.sh"

[ -x "$launcher" ] || fail "$launcher is missing (tools/install-deps installs at-spi2-core)"
"$python" -c 'import pyatspi' 2>/dev/null ||
  fail "pyatspi is missing for $python (tools/install-deps installs python3-pyatspi)"

# The accessibility bus: the launcher starts it at once and stops it when it ends; the registry
# on it starts when the client first asks for it.
bus_pid=
client_pid=
"$launcher" --launch-immediately >"$tmp/bus.log" 2>&1 &
bus_pid=$!
stop_bus() {
  if [ -n "$client_pid" ]; then kill "$client_pid" 2>/dev/null || true; fi
  if [ -n "$bus_pid" ]; then
    kill "$bus_pid" 2>/dev/null || true
    wait "$bus_pid" 2>/dev/null || true
  fi
}
trap 'stop_bus; cleanup' EXIT

start_virtual_display
# The client listens first; the game starts once it does.
DISPLAY=$display timeout 300 "$python" "$here/screen_reader_client.py" "$tmp/ready" "$tmp/pid" \
  "Steuern sie ihren grünen Spieler mit den Pfeiltasten" Countdown Reset >"$tmp/client.log" 2>&1 &
client_pid=$!
tries=0
until [ -s "$tmp/ready" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 600 ] || ! kill -0 "$client_pid" 2>/dev/null; then
    cat "$tmp/client.log"
    fail "the screen reader's client did not start listening within 60 s"
  fi
  sleep 0.1
done
# Qt offers its accessibility at once, as it does when a screen reader has asked for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game "$here/../../data" "$game" --no-records --mute --level "$here/one_door_building.txt"
echo "$game_pid" >"$tmp/pid"

status=0
wait "$client_pid" || status=$?
client_pid=
cat "$tmp/client.log"
[ "$status" -eq 0 ] || fail "the screen reader's client failed with status $status"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended while it was read"
kill -TERM "$game_pid"
game_ends_with_status_0 60 "SIGTERM"
