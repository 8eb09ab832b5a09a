#!/bin/bash
# A terminal without an alternate screen (tmux with it switched off, as the
# Linux console and a vt100 are): on every way out of show_picture no
# picture stays behind.
set -u
tool="$2/show_picture"
source "$(dirname "$0")/tmux_helpers.sh"

# run_pane TERM: the tool under TERM, started once the alternate screen is off.
run_pane() {
  rm -f "$work"/*
  start_pane "sh -c 'ulimit -c 0; while [ ! -e $work/go ]; do sleep 0.05; done;
    TERM=$1 $tool & echo \$! >$work/pid; wait \$!; echo ENDED; sleep 60'"
  tm set -g alternate-screen off
  touch "$work/go"
  wait_until "the picture" pane_has PICTURE
  flag_is alternate_on 0 || fail "the alternate screen is on"
}

for term in linux vt100; do
  for way in key TERM SEGV; do
    run_pane "$term"
    if [ "$way" = key ]; then
      tm send-keys x
    else
      kill -"$way" "$(cat "$work/pid")"
    fi
    wait_until "the end by $way" pane_has ENDED
    ! pane_has PICTURE || fail "TERM=$term, $way: the picture stayed behind"
    ! pane_has "░░" || fail "TERM=$term, $way: part of the picture stayed behind"
    tm kill-server
  done
done
echo PASS
