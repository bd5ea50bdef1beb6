#!/usr/bin/perl
# groff 1.22 breaks lines only at spaces, and Chinese and Japanese text has none: a paragraph
# would run off the right edge as one line. This marks a place where groff may break (\:)
# between two Chinese or Japanese characters, except before closing punctuation and after
# opening punctuation, and sets the page flush left (.na), as lines
# without spaces cannot be stretched to both edges. It leaves a page it has marked as it is.
#
#   perl -CSD -i break-cjk.pl PAGE...     (rewrites each page in place)
use strict;
use warnings;

my $wide = qr/[\p{Han}\p{Hiragana}\p{Katakana}\x{30FC}\x{3000}-\x{303F}\x{FF01}-\x{FF60}]/;
my $closing = qr/[\x{3001}\x{3002}\x{FF0C}\x{FF0E}\x{FF1A}\x{FF1B}\x{FF01}\x{FF1F}\x{FF09}\x{300D}\x{300F}\x{30FC}]/;
my $opening = qr/[\x{FF08}\x{300C}\x{300E}]/;
my $marked = 0;
my $headings = 0;
while (my $line = <>) {
  if ($. == 1) {
    $marked = $line eq ".na\n";
    print ".na\n" unless $marked;
  }
  # Requests (headings, comments) and the NAME section are left alone: man-db reads the
  # page's name and summary from there as they are written.
  $headings++ if $line =~ /^\.SH/;
  if (!$marked && $headings > 1 && $line !~ /^\./) {
    $line =~ s/(?!$opening)($wide)(?=$wide)(?!$closing)/$1\\:/g;
  }
  print $line;
} continue {
  if (eof) {
    close ARGV;
    $headings = 0;
  }
}
