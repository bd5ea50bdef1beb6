#!/bin/sh
# Installs Quarvent into a temporary prefix and checks what lands there and that it is valid.
#
#   installed_files_test.sh <build dir> <project version>
#                           <bindir> <datarootdir> <datadir> <libexecdir> <docdir> <mandir>
#                           <application id> <languages of quarvent.6>
#                           <languages of quarvent-solve.6 and quarvent-generate.6>
#
# The directories are the build's relative GNU install directories.
set -eu
# What it reads is checked in English.
export LANGUAGE='' LC_ALL='' LC_MESSAGES='' LANG=en_US.UTF-8

build_dir=$1
version=$2
bindir=$3
datarootdir=$4
datadir=$5
libexecdir=$6
docdir=$7
mandir=$8
app=$9
man_languages=${10}
tool_man_languages=${11}

fail() {
  printf 'FAIL: %s\n' "$*" >&2
  exit 1
}

tmp=$(mktemp -d "${TMPDIR:-/tmp}/quarvent-files-test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
cmake --install "$build_dir" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log" >&2; fail "cmake --install failed"; }

# Exactly these files: the game and its data, menu entry, metainfo, icons, manual pages and
# licence, the building generator and the solver. No test program and no picture or sound
# generator. Every file of the desktop is named after the application id.
{
  printf '%s\n' "$bindir/quarvent" "$libexecdir/quarvent/quarvent"
  printf '%s\n' "$bindir/quarvent-generate" "$bindir/quarvent-solve"
  for name in close.wav doorold.wav danger.wav fanfare.wav Zing.wav klick.wav gameover.wav \
    0.bmp 1.bmp 2.bmp 3.bmp 4.bmp 5.bmp 6.bmp 7.bmp 8.bmp 9.bmp; do
    printf '%s\n' "$datadir/quarvent/$name"
  done
  printf '%s\n' "$datarootdir/applications/$app.desktop" "$datarootdir/metainfo/$app.metainfo.xml"
  for size in 16 32 48 64 128 256; do
    printf '%s\n' "$datarootdir/icons/hicolor/${size}x$size/apps/$app.png"
  done
  printf '%s\n' "$mandir/man6/quarvent.6" "$mandir/man6/quarvent-solve.6" \
    "$mandir/man6/quarvent-generate.6"
  for language in $man_languages; do
    printf '%s\n' "$mandir/$language/man6/quarvent.6"
  done
  for language in $tool_man_languages; do
    printf '%s\n' "$mandir/$language/man6/quarvent-solve.6" "$mandir/$language/man6/quarvent-generate.6"
  done
  printf '%s\n' "$docdir/LICENSE"
} | LC_ALL=C sort >"$tmp/expected"
(cd "$prefix" && find . -type f -o -type l) | sed 's|^\./||' | LC_ALL=C sort >"$tmp/installed"
diff -u "$tmp/expected" "$tmp/installed" >&2 || fail "the installed files differ from the list above"

(cd "$prefix" && find . -type f -perm -u+x) | sed 's|^\./||' | LC_ALL=C sort >"$tmp/programs"
printf '%s\n' "$bindir/quarvent" "$libexecdir/quarvent/quarvent" \
  "$bindir/quarvent-generate" "$bindir/quarvent-solve" | LC_ALL=C sort |
  diff -u - "$tmp/programs" >&2 || fail "other files than the launcher, the game and the tools are executable"

# The documentation folder is named like the command, in lower case.
[ "${docdir##*/}" = quarvent ] || fail "the documentation folder is $docdir, not .../doc/quarvent"

# The menu entry is valid as installed, also for Debian 12's desktop-file-validate (0.26).
desktop=$prefix/$datarootdir/applications/$app.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"

# Pedantic validation; the only notes allowed are about the app ID's capitals (it keeps the
# reverse-DNS name of the desktop entry) and about <developer>, a tag that AppStream before
# 1.0 does not know yet (the file also has <developer_name> for those).
metainfo=$prefix/$datarootdir/metainfo/$app.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo" >"$tmp/appstream.log" 2>&1 ||
  { cat "$tmp/appstream.log" >&2; fail "appstreamcli rejects the metainfo"; }
if grep -E '^[EWIP]: ' "$tmp/appstream.log" |
  grep -vE '^P: [^ ]+ cid-contains-uppercase-letter |^I: [^ ]+ unknown-tag developer$' >&2; then
  fail "appstreamcli --pedantic reports more than the known notes above"
fi
# Every language of the manual pages speaks in the desktop entry and the metainfo too: its
# summary, both paragraphs, keywords, the screenshot's caption and the release notes; the
# entry's name, generic name, comment, keywords and its action's name.
for language in $man_languages; do
  grep -q "<lang[^>]*>$language</lang>" "$metainfo" ||
    fail "the metainfo does not name $language among its languages"
  for tag in summary p keyword caption; do
    grep -q "<$tag xml:lang=\"$language\">" "$metainfo" || fail "the metainfo has no <$tag> in $language"
  done
  [ "$(grep -c "<p xml:lang=\"$language\">" "$metainfo")" -eq 3 ] ||
    fail "the metainfo does not have both paragraphs and the release notes in $language"
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=" "$desktop" || fail "the desktop entry has no ${key}[$language]"
  done
  sed -n '/^\[Desktop Action new-building\]/,$p' "$desktop" | grep -q "^Name\[$language\]=" ||
    fail "the desktop entry's action has no Name[$language]"
done
grep -q '<lang[^>]*>en</lang>' "$metainfo" || fail "the metainfo does not name English among its languages"

# The English manual pages are installed as they are in the sources, and man finds the page
# of each language where it looks for it.
for page in quarvent.6 quarvent-solve.6 quarvent-generate.6; do
  cmp -s "$prefix/$mandir/man6/$page" "$(dirname "$0")/../../man/$page" ||
    fail "$prefix/$mandir/man6/$page differs from man/$page"
done
for language in $man_languages; do
  # man-db 2.11 looks in the language folders of MANPATH's folders, not of -M's.
  found=$(MANPATH=$prefix/$mandir man -L "$language" -w quarvent 2>/dev/null) ||
    fail "man -L $language finds no quarvent"
  [ "$found" = "$prefix/$mandir/$language/man6/quarvent.6" ] ||
    fail "man -L $language finds $found, not the page in $language"
done

# The menu entry offers a new building beside the built-in one.
desktop=$prefix/$datarootdir/applications/$app.desktop
if ! { grep -q '^Actions=new-building;$' "$desktop" && grep -q '^Exec=quarvent --random$' "$desktop" &&
  grep -q '^Name\[de\]=Neues Gebäude$' "$desktop"; }; then
  fail "the desktop entry has no action 'Neues Gebäude' that runs quarvent --random"
fi

# The launcher starts the game in its data directory, yet --level names a drawing relative to
# the caller's directory. The drawings are checked before the game looks for a display, so
# none is needed here: a refused drawing names its file, an accepted one gets as far as
# missing the display.
work=$tmp/caller
mkdir "$work"
"$prefix/$bindir/quarvent-generate" --seed 7 >"$work/good.txt" ||
  fail "the installed quarvent-generate did not print a building"
"$prefix/$bindir/quarvent-solve" "$work/good.txt" >/dev/null ||
  fail "the installed quarvent-solve does not win the installed generator's building"
sed '47s/^\(................\)./\1#/' "$work/good.txt" >"$work/walled.txt"
for arguments in "--level walled.txt" "--level=walled.txt" "-level walled.txt" "--level $work/walled.txt"; do
  status=0
  # shellcheck disable=SC2086
  (cd "$work" && timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$prefix/$bindir/quarvent" $arguments) >"$tmp/level.out" 2>&1 </dev/null || status=$?
  if [ "$status" -ne 2 ] || ! grep -q "^$work/walled.txt:47:17: " "$tmp/level.out"; then
    fail "quarvent $arguments from $work: status $status: $(cat "$tmp/level.out")"
  fi
done
status=0
(cd "$work" && timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  "$prefix/$bindir/quarvent" --mute --level good.txt) >"$tmp/level.out" 2>&1 </dev/null ||
  status=$?
if [ "$status" -ne 1 ] || ! grep -q 'no display was found' "$tmp/level.out"; then
  fail "quarvent --level good.txt from $work: status $status: $(cat "$tmp/level.out")"
fi

# The newest release comes first in the metainfo and must be the version being built.
released=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
  "$prefix/$datarootdir/metainfo/$app.metainfo.xml" | head -n 1)
[ "$released" = "$version" ] ||
  fail "the metainfo's newest release is '$released', but the project's version is $version"

# Each icon is a PNG of its directory's size (width and height are bytes 16..23, big-endian).
for size in 16 32 48 64 128 256; do
  icon=$prefix/$datarootdir/icons/hicolor/${size}x$size/apps/$app.png
  dimensions=$(od -An -tu1 -j16 -N8 "$icon" |
    awk '{ for (i = 1; i <= NF; ++i) b[n++] = $i }
         END { printf "%dx%d", ((b[0]*256+b[1])*256+b[2])*256+b[3], ((b[4]*256+b[5])*256+b[6])*256+b[7] }')
  [ "$dimensions" = "${size}x$size" ] || fail "$icon is $dimensions, not ${size}x$size"
done

# Without its data directory the launcher says so plainly instead of starting the game. No
# display either: a game started all the same ends at once with its own message.
mv "$prefix/$datadir/quarvent" "$prefix/$datadir/quarvent.away"
status=0
timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/$bindir/quarvent" \
  >"$tmp/launcher.out" 2>&1 </dev/null || status=$?
[ "$status" -eq 1 ] || fail "the launcher ended with status $status without its data directory"
grep -q 'game data directory .* is missing' "$tmp/launcher.out" ||
  fail "the launcher did not name the missing data directory: $(cat "$tmp/launcher.out")"
# The game words it, so it follows the player's language.
status=0
timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=fr_FR.UTF-8 \
  "$prefix/$bindir/quarvent" >"$tmp/launcher.out" 2>&1 </dev/null || status=$?
[ "$status" -eq 1 ] || fail "the launcher ended with status $status without its data directory in French"
grep -q 'le dossier des données du jeu .* est introuvable' "$tmp/launcher.out" ||
  fail "the launcher's message is not French under fr_FR.UTF-8: $(cat "$tmp/launcher.out")"

echo "The installed files are complete and valid."
