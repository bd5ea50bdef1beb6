#!/bin/sh
# The game ends cleanly, with exit status 0 and within about a second, on SIGTERM,
# on Ctrl+C (SIGINT) and on SIGHUP (its terminal closed): at any moment of its start-up (0, 50 and 200 ms after its own
# code began, and while it waits for a display that never answers), while its opening
# message is open, and while it is stuck opening an audio device that never answers
# (SDL's disk driver writing into a FIFO that nobody reads).
# Usage: termination_test.sh <path to quarvent>
set -eu
game=$1
workdir=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill -CONT "$xvfb_pid" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$workdir"
}
trap cleanup EXIT
game_program=$(readlink -f "$game")
cd "$workdir"
mkfifo "$workdir/stuck-device"

# Milliseconds since some fixed moment.
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# signal_bit <signal>: the signal's bit in /proc/<pid>/status's masks.
signal_bit() {
  case $1 in TERM) echo $((1 << 14)) ;; INT) echo $((1 << 1)) ;; HUP) echo 1 ;; esac
}

# run_case <what> <signal> <audio driver> [<ms after start> [<display>]]: the signal comes that
# long after the program's own code began (0: as soon as it runs); without a time 2 s after,
# for the game to come up to its opening message (or to get stuck on the device). With a
# display, the game is started on it instead of on Qt's offscreen platform.
run_case() {
  what=$1 signal=$2 driver=$3 after=${4:-} display=${5:-}
  if [ -n "$display" ]; then
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" SDL_AUDIODRIVER="$driver" \
      "$game" >"$workdir/out.log" 2>&1 &
  else
    QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=$driver SDL_DISKAUDIOFILE="$workdir/stuck-device" \
      "$game" >"$workdir/out.log" 2>&1 &
  fi
  pid=$!
  # Counted from the first moment the program's own code runs, when it catches the signal (its
  # bit in SigCgt): before, the system is still loading its libraries, however long a loaded
  # machine takes for that.
  until [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$game_program" ] &&
    [ $((0x$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null || echo 0) & $(signal_bit "$signal"))) -ne 0 ]; do
    kill -0 "$pid" 2>/dev/null || break
  done
  after=${after:-2000}
  [ "$after" -eq 0 ] || sleep "$((after / 1000)).$(printf '%03d' $((after % 1000)))"
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "$what: the game ended by itself before SIG$signal"; cat "$workdir/out.log"; exit 1
  fi
  sent=$(now_ms)
  kill -s "$signal" "$pid"
  waited=0
  while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 500 ]; do sleep 0.01; waited=$((waited + 1)); done
  took=$(($(now_ms) - sent))
  if kill -0 "$pid" 2>/dev/null; then
    kill -9 "$pid"; echo "$what: SIG$signal did not end the game"; cat "$workdir/out.log"; exit 1
  fi
  status=0
  wait "$pid" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$what: SIG$signal ended the game with status $status"; cat "$workdir/out.log"; exit 1
  fi
  # About a second is the promise; the bound is generous for sanitizer builds on a busy machine.
  if [ "$took" -gt 3000 ]; then
    echo "$what: SIG$signal took $took ms to end the game"; exit 1
  fi
  echo "$what: SIG$signal ended the game with status 0 after $took ms"
}

for signal in TERM INT HUP; do
  for after in 0 50 200; do
    run_case "start-up, $after ms in" "$signal" dummy "$after"
  done
  run_case "opening message" "$signal" dummy
  run_case "audio device that never answers" "$signal" disk
done

# A stopped X server: the kernel still takes the connection, nothing ever answers it, and the
# game waits up to 5 s for an answer.
if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -nolisten tcp -nolisten unix -screen 0 640x480x24 3>"$workdir/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  tries=0
  until [ -s "$workdir/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 200 ] || { echo "Xvfb did not start within 20 s"; exit 1; }
    sleep 0.1
  done
  kill -STOP "$xvfb_pid"
  run_case "waiting for a display that never answers" TERM dummy 1000 ":$(tr -d '\n' <"$workdir/display")"
fi
