# shellcheck shell=sh
# tmp and support_dir are set by the sourcing test, as said below.
# shellcheck disable=SC2154
# Sourced by the shell tests that play the real game on a virtual X display. Before sourcing,
# the test sets `tmp` to a fresh folder of its own and `support_dir` to this file's folder, and
# may set `screen_size` (1024x768 unless set).
# Provides: clean-up on exit (the game, Xvfb and the folder), `fail`, which prints the game's
# and Xvfb's logs from that folder, `start_virtual_display`, which sets `display`, `x`,
# xdotool on that display, `start_game`, which sets `game_pid`, `pass_opening_message`,
# which sets `window`, and `game_ends_with_status_0`.

game_pid=
xvfb_pid=

# The game's settings and records live in the test's own folder, never in the user's: a scale or
# a look the user chose would change what the test sees, and the test's games are no records of
# theirs. A test that looks at these files sets the variable again after sourcing this file.
XDG_CONFIG_HOME=$tmp/config
XDG_DATA_HOME=$tmp/data
export XDG_CONFIG_HOME XDG_DATA_HOME

cleanup() {
  if [ -n "$game_pid" ]; then kill -KILL "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

fail() {
  printf 'FAIL: %s\n' "$*" >&2
  x_server_state >&2
  for log in game.log xvfb.log; do
    if [ -s "$tmp/$log" ]; then
      printf -- '--- %s\n' "$log" >&2
      cat "$tmp/$log" >&2
    fi
  done
  exit 1
}

for tool in Xvfb xdotool timeout; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (tools/install-deps installs it)"
done

# x_server_state: one line when the virtual display's X server has ended, with how it ended (a
# status above 128 is 128 plus the signal that ended it); nothing while it runs.
x_server_state() {
  if [ -n "$xvfb_pid" ] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
    x_status=0
    wait "$xvfb_pid" 2>/dev/null || x_status=$?
    xvfb_pid=
    printf 'the X server of %s had ended with status %s\n' "${display:-the display}" "$x_status"
  fi
}

# Xvfb picks a free display number itself and writes it to file descriptor 3 once it is ready.
# It listens on Linux's abstract socket only (-nolisten unix): an X server of another test that
# ends just as this one starts removes its socket file by name, which could be the file this one
# has just made for the same number; an abstract socket has no file, and a number whose socket
# is still held is passed over. -noreset keeps the one server as it is between the games a
# test starts on it, instead of rebuilding it each time the last client leaves.
start_virtual_display() {
  Xvfb -displayfd 3 -nolisten tcp -nolisten unix -noreset -screen 0 "${screen_size:-1024x768}x24" \
    3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
  xvfb_pid=$!
  tries=0
  until [ -s "$tmp/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 200 ] || fail "Xvfb did not start within 20 s"
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended at start"
    sleep 0.1
  done
  display=:$(tr -d '\n' <"$tmp/display")
}

x() { DISPLAY=$display timeout 30 xdotool "$@"; }

# In a sanitizer build, leaks inside system libraries (not the game's) are not counted.
lsan_suppressions=$(cd "$support_dir/../install" && pwd)/lsan_suppressions.txt

# start_game <folder> <program> [arguments...]: starts the game in <folder> on the display, its
# output in game.log and its audio written by SDL's disk driver to out.raw, both in $tmp.
start_game() {
  if [ -n "$xvfb_pid" ] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
    fail "the virtual display was gone before the game started"
  fi
  start_dir=$1
  shift
  mkdir -p "$tmp/runtime" && chmod 700 "$tmp/runtime"
  (
    cd "$start_dir" || exit 1
    exec env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp/runtime" \
      SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/out.raw" \
      LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$lsan_suppressions" "$@"
  ) >"$tmp/game.log" 2>&1 </dev/null &
  game_pid=$!
}

# find_window <title pattern>: prints the first visible window whose title matches, waiting up
# to 30 s for one. xdotool's own --sync gives up at the first X error, and a window that closes
# while the tree is walked (the message just answered) is one: such a search is looked again.
find_window() {
  tries=0
  while [ "$tries" -lt 300 ]; do
    found=$(x search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    tries=$((tries + 1))
    sleep 0.1
  done
  return 1
}

# pass_opening_message [name for messages]: answers the opening message with Return and
# focuses the game window that follows. Titles: the messages are called "Quarvent", the game
# window "Quarvent - Das logische ...".
pass_opening_message() {
  what=${1:+$1: }
  opening=$(find_window '^Quarvent$') || fail "${what}the opening message did not appear"
  x windowfocus --sync "$opening" || fail "${what}cannot focus the opening message"
  x key Return
  window=$(find_window '^Quarvent - ') ||
    fail "${what}the game window did not appear after the opening message"
  x windowfocus --sync "$window" || fail "${what}cannot focus the game window"
}

# game_ends_with_status_0 <seconds> <what ended it>: waits up to <seconds> for the game of
# start_game to end, and fails unless it ended with status 0. Polled every 10 ms, so that a test
# can time the end, and bounded, so that a game that does not end fails here and is killed by the
# clean-up. An ended game is a zombie until the shell collects it, or gone once the shell has;
# the shell keeps its exit status for `wait` either way.
game_ends_with_status_0() {
  deadline=$(($(date +%s) + $1))
  while state=$(sed 's/.*) //; s/ .*//' "/proc/$game_pid/stat" 2>/dev/null) &&
    [ -n "$state" ] && [ "$state" != Z ]; do
    [ "$(date +%s)" -le "$deadline" ] || fail "$2 did not end the game within $1 s"
    sleep 0.01
  done
  status=0
  wait "$game_pid" || status=$?
  game_pid=
  [ "$status" -eq 0 ] || fail "$2 ended the game with status $status"
}
