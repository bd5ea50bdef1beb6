#!/bin/sh
# Starts an installed Quarvent from an unrelated directory on a virtual X display, springs
# the trap and checks that the trap's own wave file was played, so the data were found.
#
#   installed_game_test.sh <layout> <build dir> <stream_has_wave> <bindir> <datadir>
#                          <libexecdir> <source dir> <cmake generator>
#
# Layouts:
#   moved  the installation is moved to another prefix after installing and the game is
#          started from / through a symbolic link to the launcher
#   games  a second configuration of the sources in Debian's layout for games (launcher in
#          games/, data in share/games/quarvent/); the game is started from an empty directory
set -eu

layout=$1
build_dir=$2
stream_has_wave=$3
bindir=$4
datadir=$5
libexecdir=$6
source_dir=$7
generator=$8

tmp=$(mktemp -d "${TMPDIR:-/tmp}/quarvent-game-test.XXXXXX")
support_dir=$(dirname "$0")/../support
# shellcheck source-path=SCRIPTDIR source=../support/virtual_display.sh
. "$support_dir/virtual_display.sh"

# --- Install -------------------------------------------------------------------------------

install_quiet() {
  cmake --install "$@" >>"$tmp/install.log" 2>&1 ||
    { cat "$tmp/install.log" >&2; fail "cmake --install $* failed"; }
}

case $layout in
  moved)
    install_quiet "$build_dir" --prefix "$tmp/first-prefix"
    mv "$tmp/first-prefix" "$tmp/prefix"
    mkdir "$tmp/path"
    ln -s "$tmp/prefix/$bindir/quarvent" "$tmp/path/quarvent"
    launcher=$tmp/path/quarvent
    workdir=/
    ;;
  games)
    # Only configured, which is quick: the compiled game comes from the build under test,
    # installed to that build's libexecdir, which the second configuration shares.
    bindir=games
    datadir=share/games
    cmake -S "$source_dir" -B "$tmp/games-build" -G "$generator" -DQUARVENT_TESTS=OFF \
      -DCMAKE_INSTALL_BINDIR="$bindir" -DCMAKE_INSTALL_DATADIR="$datadir" \
      -DCMAKE_INSTALL_LIBEXECDIR="$libexecdir" >"$tmp/configure.log" 2>&1 ||
      { cat "$tmp/configure.log" >&2; fail "configuring in the games layout failed"; }
    # The data component also holds what the build translates, which compiles nothing.
    cmake --build "$tmp/games-build" --target desktop_files man_pages >"$tmp/translate.log" 2>&1 ||
      { cat "$tmp/translate.log" >&2; fail "translating the menu entry, metainfo and pages failed"; }
    install_quiet "$tmp/games-build" --component data --prefix "$tmp/prefix"
    install_quiet "$build_dir" --component program --prefix "$tmp/prefix"
    [ ! -e "$tmp/prefix/bin" ] || fail "bin/ was installed although the launcher goes to games/"
    launcher=$tmp/prefix/$bindir/quarvent
    workdir=$tmp/elsewhere
    mkdir "$workdir"
    ;;
  *) fail "unknown layout $layout" ;;
esac
[ -x "$launcher" ] || fail "no launcher at $launcher"
trap_sound=$tmp/prefix/$datadir/quarvent/doorold.wav

# --- A virtual display -----------------------------------------------------------------------

start_virtual_display

visible_message() { DISPLAY=$display xdotool search --onlyvisible --name '^Quarvent$' 2>/dev/null; }

# --- Play ------------------------------------------------------------------------------------

start_game "$workdir" "$launcher"
pass_opening_message ""

# Up from the start crosses the trigger row after 11 steps; pressing until the first trap
# message shows, for up to 30 s, keeps a slow start or a press lost on a busy machine from
# failing the test (more presses only walk on into the building).
deadline=$(($(date +%s) + 30))
until [ -n "$(visible_message)" ]; do
  [ "$(date +%s)" -le "$deadline" ] || fail "no trap message within 30 s of pressing Up"
  x key Up
  sleep 0.15
done

# The trap sound plays in the background; the disk driver writes it out in real time.
deadline=$(($(date +%s) + 30))
until "$stream_has_wave" "$tmp/out.raw" "$trap_sound"; do
  [ $? -eq 1 ] || fail "the sound stream could not be compared with $trap_sound"
  [ "$(date +%s)" -le "$deadline" ] ||
    fail "within 30 s the stream did not hold $trap_sound: the game did not find its data"
  sleep 0.2
done

# --- End -------------------------------------------------------------------------------------

kill -TERM "$game_pid" 2>/dev/null || fail "the game had ended before SIGTERM"
game_ends_with_status_0 30 "SIGTERM"

echo "The installed game ($layout layout) found its data from $workdir and ended cleanly."
