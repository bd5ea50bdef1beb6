#!/bin/sh
# A display that cannot be opened gets the game's own plain message and exit status 1,
# not Qt's message about platform plugins and an abort.
# Usage: display_test.sh <path to quarvent>
set -eu
# What it reads is checked in English.
export LANGUAGE='' LC_ALL='' LC_MESSAGES='' LANG=en_US.UTF-8
game=$1
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
cd "$workdir"
mkdir -m 700 runtime

# An X display number nobody serves.
n=99
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

# expect_plain_failure <what> <env arguments...>
expect_plain_failure() {
  what=$1
  shift
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$workdir/runtime" \
    SDL_AUDIODRIVER=dummy "$@" timeout 60 "$game" >"$workdir/out.log" 2>"$workdir/err.log" ||
    status=$?
  if [ "$status" -ne 1 ]; then
    echo "$what: status $status, expected 1"; cat "$workdir/err.log"; exit 1
  fi
  if ! grep -q "^Quarvent cannot open its window" "$workdir/err.log"; then
    echo "$what: no plain message"; cat "$workdir/err.log"; exit 1
  fi
  if grep -qi "plugin" "$workdir/err.log"; then
    echo "$what: Qt's plugin message came through"; cat "$workdir/err.log"; exit 1
  fi
  echo "$what: $(head -n 1 "$workdir/err.log")"
}

expect_plain_failure "X display :$n without a server" DISPLAY=":$n"
expect_plain_failure "X display :$n forced by QT_QPA_PLATFORM" DISPLAY=":$n" QT_QPA_PLATFORM=xcb
expect_plain_failure "Wayland display that is gone" WAYLAND_DISPLAY=quarvent-gone QT_QPA_PLATFORM=wayland
