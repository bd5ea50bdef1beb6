#!/bin/sh
# The window tests that need a real X11 display, run on a virtual one: the close box over a
# message. Usage: close_box_test.sh <path to test_window>
set -eu
tests=$(readlink -f -- "$1")
tmp=$(mktemp -d "${TMPDIR:-/tmp}/quarvent-close-box-test.XXXXXX")
support_dir=$(dirname "$0")/../support
# shellcheck source-path=SCRIPTDIR source=../support/virtual_display.sh
. "$support_dir/virtual_display.sh"
start_virtual_display
mkdir -p "$tmp/runtime" && chmod 700 "$tmp/runtime"
env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp/runtime" \
  SDL_AUDIODRIVER=dummy LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$lsan_suppressions" \
  timeout 60 "$tests" --gtest_filter='WindowTest.CloseBox*' \
  >"$tmp/game.log" 2>&1 || fail "the close box test failed"
grep -q '\[  PASSED  \] 1 test' "$tmp/game.log" || fail "the close box test did not run"
echo "the close box ended the game while a message was open"
