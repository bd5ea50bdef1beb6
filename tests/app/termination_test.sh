#!/bin/sh
# The game ends cleanly, with exit status 0 and within about a second, on SIGTERM
# and on Ctrl+C (SIGINT): while its opening message is open, and while it is stuck
# opening an audio device that never answers (SDL's disk driver writing into a FIFO
# that nobody reads).
# Usage: termination_test.sh <path to quarvent>
set -eu
game=$1
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
cd "$workdir"
mkfifo "$workdir/stuck-device"

# Milliseconds since some fixed moment.
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# run_case <what> <signal> <audio driver>
run_case() {
  what=$1 signal=$2 driver=$3
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=$driver SDL_DISKAUDIOFILE="$workdir/stuck-device" \
    "$game" >"$workdir/out.log" 2>&1 &
  pid=$!
  # Give it time to come up to its opening message (or to get stuck on the device); a
  # game that died already fails below.
  sleep 2
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "$what: the game ended by itself before SIG$signal"; cat "$workdir/out.log"; exit 1
  fi
  sent=$(now_ms)
  kill -s "$signal" "$pid"
  waited=0
  while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 500 ]; do sleep 0.01; waited=$((waited + 1)); done
  took=$(($(now_ms) - sent))
  if kill -0 "$pid" 2>/dev/null; then
    kill -9 "$pid"; echo "$what: SIG$signal did not end the game"; exit 1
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

for signal in TERM INT; do
  run_case "opening message" "$signal" dummy
  run_case "audio device that never answers" "$signal" disk
done
