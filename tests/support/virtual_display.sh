# Sourced by the shell tests that play the real game on a virtual X display. Before sourcing,
# the test sets `tmp` to a fresh folder of its own; it sets `game_pid` once the game runs.
# Provides: clean-up on exit (the game, Xvfb and the folder), `fail`, which prints the game's
# and Xvfb's logs from that folder, `start_virtual_display`, which sets `display`, and `x`,
# xdotool on that display.

game_pid=
xvfb_pid=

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

# Xvfb picks a free display number itself and writes it to file descriptor 3 once it is ready.
start_virtual_display() {
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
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
