#!/usr/bin/env bash
# show_picture in an xterm in its 8-bit mode (no UTF-8) under Xvfb. In a
# Latin-1 locale the picture carries no byte that such a terminal takes as
# a question: nothing comes back, and only the key typed ends the tool. In
# the C locale the start-up asks the terminal whether it decodes UTF-8; it
# does not, so the picture is drawn as there: no byte the terminal takes as
# a question, only the key ends the tool, nothing reaches the shell. Where
# X cannot start the test says so and passes as skipped.
set -u
tool="$2/show_picture"
name=xterm_charset
source "$(dirname "$0")/x_helpers.sh"
command -v localedef >/dev/null || skip "localedef is not installed"
mkdir "$work/locales"
localedef -i en_US -f ISO-8859-1 "$work/locales/en_US.ISO-8859-1" >/dev/null 2>&1 ||
  skip "localedef cannot make en_US.ISO-8859-1"
start_x

# run_in_xterm LANG: the tool in a fresh 8-bit xterm; afterwards the shell
# reads for a second what the terminal still sends. (The C library keeps a
# copy of LOCPATH that the leak checker would report.)
run_in_xterm() {
  rm -f "$work/out" "$work/rc" "$work/left" "$work/read"
  start_xterm +u8 -e env LOCPATH="$work/locales" LC_ALL="$1" TERM=xterm \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" sh -c \
    "'$tool' >'$work/out' 2>&1; echo \$? >'$work/rc'; stty raw -echo;
     timeout 1 dd bs=1 of='$work/left' 2>/dev/null; touch '$work/read'"
}

# ended_by_key WHAT: the tool, running until x is typed, and nothing left
# for the shell.
ended_by_key() {
  sleep 0.5
  [ ! -e "$work/rc" ] || fail "$1: the tool ended before a key: $(cat "$work/out")"
  xdotool key x
  wait_until "the shell to have read" test -e "$work/read"
  grep -q "done, key 78" "$work/out" || fail "$1: not ended by x: $(cat "$work/out")"
  [ ! -s "$work/left" ] || fail "$1: left for the shell: $(od -An -c "$work/left")"
}

run_in_xterm en_US.ISO-8859-1
# The picture's bytes take a moment to arrive; an answer to them would end
# the tool at once.
ended_by_key "Latin-1"
stop_xterm

run_in_xterm C
ended_by_key "C"
stop_xterm
echo "xterm_charset: no answers in Latin-1 nor in C on a terminal that does not decode UTF-8"
