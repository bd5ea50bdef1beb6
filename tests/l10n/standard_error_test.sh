#!/bin/sh
# What the three programs write on standard error follows the player's language: under the
# locale of each translation, every refusal, the fresh building's number and the launcher's
# message differ from the English ones, and German stays the game's own language.
# Usage: standard_error_test.sh <quarvent> <quarvent-generate> <quarvent-solve>
set -eu
game=$1 generate=$2 solve=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# told <locale> <program> <arguments...>: standard error of one run, without the numbers and
# names that are the same in every language.
told() {
  locale=$1
  shift
  env LANGUAGE= LC_ALL= LC_MESSAGES= LANG="$locale" QT_QPA_PLATFORM=offscreen "$@" \
    2>&1 >/dev/null </dev/null | sed 's/[0-9][0-9]*/N/g' || :
}

# Each case is one line: the program, then its arguments.
cat >"$tmp/cases" <<CASES
$game --bogus
$game --random x
$game --scale 7
$game --daily 2024-13-01
$game --difficulty tough
$game --level
$game --launcher-message no-data /nowhere
$game --launcher-message unplaced /nowhere
$generate --seed abc
$generate --rooms 99
$generate --rooms 9
$generate --bogus
$solve $tmp/missing.txt
CASES
printf '....\n' >"$tmp/short.txt"
echo "$solve $tmp/short.txt" >>"$tmp/cases"

while IFS= read -r command; do
  # shellcheck disable=SC2086
  english=$(told en_US.UTF-8 $command)
  # shellcheck disable=SC2086
  german=$(told de_DE.UTF-8 $command)
  [ -n "$english" ] || fail "$command says nothing on standard error in English"
  [ "$english" != "$german" ] || fail "$command is English in German: $german"
  # shellcheck disable=SC2086
  [ "$(told C $command)" = "$german" ] || fail "$command is not German under C"
  for locale in fr_FR.UTF-8 es_ES.UTF-8 it_IT.UTF-8 pl_PL.UTF-8 nl_NL.UTF-8 ru_RU.UTF-8 \
    pt_BR.UTF-8 zh_CN.UTF-8 ja_JP.UTF-8 ko_KR.UTF-8; do
    # shellcheck disable=SC2086
    said=$(told "$locale" $command)
    [ -n "$said" ] || fail "$command says nothing under $locale"
    [ "$said" != "$english" ] || fail "$command is English under $locale: $said"
    [ "$said" != "$german" ] || fail "$command is German under $locale: $said"
  done
done <"$tmp/cases"
[ "$failed" -eq 0 ] && echo "every text on standard error follows the language"
exit $failed
