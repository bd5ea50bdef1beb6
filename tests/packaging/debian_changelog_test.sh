#!/bin/sh
# The newest entry of debian/changelog is the release the program reports: its version is what
# `quarvent --version` prints, and it is dated like that release in the AppStream metainfo.
#
#   debian_changelog_test.sh <quarvent program> <source dir>
set -eu

program=$1
source_dir=$2
changelog=$source_dir/debian/changelog
metainfo=$source_dir/packaging/quarvent.metainfo.xml.in

fail() {
  printf 'FAIL: %s\n' "$*" >&2
  exit 1
}

# The first line is "quarvent (VERSION) DISTRIBUTION; urgency=...".
version=$(sed -n '1s/^quarvent (\([^)]*\)) .*/\1/p' "$changelog")
[ -n "$version" ] || fail "the first line of $changelog names no version of quarvent: $(head -n 1 "$changelog")"

printed=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version) || fail "quarvent --version failed"
[ "$printed" = "quarvent $version" ] ||
  fail "quarvent --version prints '$printed', but debian/changelog's newest version is $version"

# The entry's trailer: " -- NAME <ADDRESS>  DATE", the date in RFC 5322 form.
trailer=$(grep -m 1 '^ -- ' "$changelog") || fail "the newest entry of $changelog has no trailer line"
entry_date=${trailer##*>  }
day=$(LC_ALL=C date -u -d "$entry_date" +%Y-%m-%d 2>/dev/null) ||
  fail "the date '$entry_date' of the newest changelog entry is not a date"

released=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo" |
  head -n 1)
[ "$released" = "$version $day" ] ||
  fail "the metainfo's newest release is '$released', but debian/changelog's is '$version $day'"

echo "debian/changelog, the program and the metainfo agree on release $version of $day."
