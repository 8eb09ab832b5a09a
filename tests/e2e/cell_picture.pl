#!/usr/bin/perl
# Reads a pane capture (tmux capture-pane -e -p -N) on standard input and
# prints its cells: first one line of characters per row (trailing blanks
# dropped), then one line of colours per row. With a legend file (lines
# "# L HH words": letter L names Attr HH), each cell's colours are one letter,
# "?" for an Attr not in the legend; without one, each cell's Attr is two hex
# digits, cells separated by blanks. The SGR colours are turned back into PC
# Attrs: ANSI colour order to CGA order, 90-97 or bold as bright, the VGA
# colours and the nearest of 256 to them as theirs, blink as bit 7.
use strict;
use warnings;
use open qw(:std :encoding(UTF-8));

my %letter;
if (@ARGV) {
  open(my $legend, '<', $ARGV[0]) or die "cannot read $ARGV[0]: $!\n";
  while (<$legend>) {
    $letter{ hex $2 } = $1 if /^# (\S) ([0-9A-Fa-f]{2}) /;
  }
}

# Red and blue change places between the ANSI and the CGA order.
sub cga { my $c = shift; ($c & 0x0A) | (($c & 1) << 2) | (($c & 4) >> 2) }

# The VGA colours, and the nearest of 256 to each, in CGA order.
my @vga = (0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
           0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF);
my @nearest = (16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231);
my (%of_rgb, %of_index);
@of_rgb{@vga} = (0 .. 15);
@of_index{@nearest} = (0 .. 15);

# Colours are kept in CGA order.
my ($fg, $bg, $bold, $blink) = (7, 0, 0, 0);
sub extended {
  my ($codes, $what) = @_;
  my $kind = shift @$codes // die "a cut $what colour\n";
  if ($kind == 5) {
    my $index = shift @$codes;
    return $of_index{$index} // die "a $what colour $index that is no VGA colour\n";
  }
  die "unexpected $what colour kind $kind\n" unless $kind == 2 && @$codes >= 3;
  my $rgb = (shift @$codes) << 16 | (shift @$codes) << 8 | shift @$codes;
  return $of_rgb{$rgb} // die sprintf("a %s colour %06X that is no VGA colour\n", $what, $rgb);
}
sub sgr {
  my @codes = split /;/, shift;
  @codes = (0) unless @codes;
  while (@codes) {
    my $code = shift(@codes) || 0;
    if    ($code == 0)  { ($fg, $bg, $bold, $blink) = (7, 0, 0, 0) }
    elsif ($code == 1)  { $bold = 1 }
    elsif ($code == 22) { $bold = 0 }
    elsif ($code == 5)  { $blink = 1 }
    elsif ($code == 25) { $blink = 0 }
    elsif ($code == 39) { $fg = 7 }
    elsif ($code == 49) { $bg = 0 }
    elsif ($code == 38) { $fg = extended(\@codes, 'foreground') }
    elsif ($code == 48) { $bg = extended(\@codes, 'background') }
    elsif ($code >= 30  && $code <= 37)  { $fg = cga($code - 30) }
    elsif ($code >= 90  && $code <= 97)  { $fg = cga($code - 90) | 8 }
    elsif ($code >= 40  && $code <= 47)  { $bg = cga($code - 40) }
    elsif ($code >= 100 && $code <= 107) { $bg = cga($code - 100); $blink = 1 }
    else  { die "unexpected SGR code $code\n" }
  }
}

my (@chars, @colours);
while (my $line = <STDIN>) {
  chomp $line;
  my ($text, @cells) = ('');
  while (length $line) {
    if ($line =~ s/^\e\[([0-9;]*)m//) {
      sgr($1);
      next;
    }
    die "unexpected escape sequence in the capture\n" if $line =~ /^\e/;
    $text .= substr($line, 0, 1, '');
    my $f = $fg | ($bold && $fg < 8 ? 8 : 0);
    push @cells, $f | (($bg & 7) << 4) | ($blink ? 0x80 : 0);
  }
  $text =~ s/ +$//;
  push @chars, $text;
  if (%letter) {
    push @colours, join '', map { $letter{$_} // '?' } @cells;
  } else {
    push @colours, join ' ', map { sprintf '%02X', $_ } @cells;
  }
}
print "$_\n" for @chars, @colours;
