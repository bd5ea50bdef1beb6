#!/bin/sh
# The game ends cleanly, with exit status 0, on SIGTERM and on Ctrl+C (SIGINT),
# also while its opening message is open.
# Usage: termination_test.sh <path to quarvent>
set -u
game=$1
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
cd "$workdir" || exit 1

for signal in TERM INT; do
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$game" >"$workdir/out.log" 2>&1 &
  pid=$!
  # Give it time to come up to its opening message; a game that died already fails below.
  sleep 2
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the game ended by itself before SIG$signal"; cat "$workdir/out.log"; exit 1
  fi
  kill -s "$signal" "$pid"
  waited=0
  while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 50 ]; do sleep 0.1; waited=$((waited + 1)); done
  if kill -0 "$pid" 2>/dev/null; then
    kill -9 "$pid"; echo "SIG$signal did not end the game"; exit 1
  fi
  wait "$pid"
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "SIG$signal ended the game with status $status"; cat "$workdir/out.log"; exit 1
  fi
  echo "SIG$signal: the game ended with status 0"
done
