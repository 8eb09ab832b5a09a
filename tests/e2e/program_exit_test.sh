#!/usr/bin/env bash
# The real binary in tmux: how it ends. Without ZORVANE.CFG it creates none
# and ends with 0; a bad number line ends it with the report on standard
# output (redirected to a file) and the number as exit code; a terminal
# smaller than 80 x 24 gets a message on standard error and exit code 1.
set -u
zorvcfg=$(realpath "$1")
source "$(dirname "$0")/tmux_helpers.sh"

# Runs the editor in a fresh pane of the given size, in $work, and waits for
# it to end; an editor still open after a second gets Escape.
run_editor() {
  rm -f "$work/status"
  start_pane "cd '$work' && '$zorvcfg' >'$work/stdout' 2>'$work/stderr'; echo \$? >'$work/status'; sleep 30" "$1" "$2"
  wait_for_status "$work/status"
  tm kill-server
}

status() { cat "$work/status"; }

run_editor 80 25
[ "$(status)" = 0 ] || fail "exit code $(status) without a file"
[ ! -e "$work/ZORVANE.CFG" ] || fail "a file was created"
[ ! -s "$work/stdout" ] || fail "standard output is not empty: $(cat "$work/stdout")"

printf 'C:\\BBS\\\r\n70000\r\n10\r\n' >"$work/ZORVANE.CFG"
run_editor 80 25
[ "$(status)" = 201 ] || fail "exit code $(status) for 70000"
grep -qxE 'Runtime error 201 at [0-9A-F]{4}:[0-9A-F]{4}\.' "$work/stdout" ||
  fail "report: $(cat "$work/stdout")"
[ "$(wc -l <"$work/stdout")" = 1 ] || fail "more than the report on standard output"

before=$(md5sum <"$work/ZORVANE.CFG")
run_editor 70 20
[ "$(status)" = 1 ] || fail "exit code $(status) on a small terminal"
[ "$(wc -l <"$work/stderr")" = 1 ] || fail "message: $(cat "$work/stderr")"
[ "$(md5sum <"$work/ZORVANE.CFG")" = "$before" ] || fail "the file changed"
echo "program exit: ok"
