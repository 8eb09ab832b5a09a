#!/bin/bash
# Ended by a signal from outside (any whose default action ends the
# process: asked to end, or a crash), or stopped and continued, show_picture
# gives the terminal back: the same stty settings, cursor visible, main
# screen, autowrap on, no mouse reporting; and it dies of the signal itself,
# also when the signal came while it was busy.
set -u
tool="$2/show_picture"
source "$(dirname "$0")/tmux_helpers.sh"

# run_pane [TOOL OPTIONS]: the tool in a fresh pane, its picture shown.
run_pane() {
  rm -f "$work"/*
  start_pane "sh -c 'ulimit -c 0; echo MAIN-SCREEN; stty -g >$work/before; $tool $* 2>$work/err & echo \$! >$work/pid;
    wait \$!; echo \$? >$work/rc; stty -g >$work/after; sleep 60'"
  wait_until "the picture" pane_has PICTURE
  flag_is mouse_sgr_flag 1 || fail "mouse reporting not on while running"
}

# expect_death_by SIGNAL: the tool died of it and gave the terminal back.
expect_death_by() {
  wait_until "the tool to end by SIG$1" test -s "$work/after"
  expected=$((128 + $(kill -l "$1")))
  [ "$(cat "$work/rc")" = "$expected" ] || fail "SIG$1: exit status $(cat "$work/rc")"
  cmp -s "$work/before" "$work/after" || fail "SIG$1: stty settings differ"
  expect_restored "SIG$1"
  tm kill-server
}

expect_restored() {
  flag_is alternate_on 0 || fail "$1: still on the alternate screen"
  flag_is cursor_flag 1 || fail "$1: cursor not visible"
  flag_is wrap_flag 1 || fail "$1: autowrap left off"
  flag_is mouse_any_flag 0 || fail "$1: mouse reporting left on"
  flag_is mouse_sgr_flag 0 || fail "$1: SGR mouse reporting left on"
  pane_has MAIN-SCREEN || fail "$1: the main screen is not back"
}

for signal in TERM HUP SEGV USR1 ALRM XCPU TRAP; do
  run_pane
  kill -"$signal" "$(cat "$work/pid")"
  expect_death_by "$signal"
done

# A signal while the tool is busy, before its first wait and before an end
# that has no wait left: neither is lost.
run_pane --busy-until "$work/go"
kill -HUP "$(cat "$work/pid")"
touch "$work/go"
expect_death_by HUP
run_pane --busy-until "$work/go" --no-wait
kill -TERM "$(cat "$work/pid")"
touch "$work/go"
expect_death_by TERM

# Stop and continue, under an interactive shell with job control (a stop in
# an orphaned process group would be discarded): the terminal is the
# shell's while stopped, then `fg` brings the whole picture back.
rm -f "$work"/*
start_pane "env -i PATH=$PATH HOME=$work TERM=xterm PS1='$ ' bash --norc --noprofile -i"
wait_until "the shell" pane_has '$'
tm send-keys "echo MAIN-SCREEN; $tool" Enter
wait_until "the picture" pane_has PICTURE
shell=$(pane_flag pane_pid)
pid=$(ps -o pid= --ppid "$shell" | tr -d ' ')
[ -n "$pid" ] || fail "no tool process under the shell"
kill -TSTP "$pid"
wait_until "the stop" flag_is alternate_on 0
# Typed before the shell has the terminal back, fg would go to the tool's
# restore, which drops what is typed meanwhile.
wait_until "the shell to see the stop" pane_has Stopped
expect_restored SIGTSTP
tm send-keys fg Enter
wait_until "the picture again" flag_is alternate_on 1
wait_until "the picture again" pane_has PICTURE
flag_is mouse_sgr_flag 1 || fail "mouse reporting not back after continuing"
tm send-keys x
wait_until "the tool to end" eval '! kill -0 $pid 2>/dev/null'
tm send-keys "echo \$? >$work/rc" Enter
wait_until "the exit status" test -s "$work/rc"
[ "$(cat "$work/rc")" = 0 ] || fail "exit status $(cat "$work/rc") after continuing"
expect_restored "end after continuing"
echo PASS
