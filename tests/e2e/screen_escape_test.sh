#!/usr/bin/env bash
# The editor inside GNU screen (itself in a tmux pane): one Escape ends it.
# screen holds a lone Escape back while mouse reporting is on, so the
# editor leaves the mouse off there; keys still work. Without screen
# installed the test says so and is skipped (77).
set -u
source "$(dirname "$0")/editor_helpers.sh"
command -v screen >/dev/null || { echo "screen_escape: SKIPPED: GNU screen is not installed"; exit 77; }

# in_screen: the editor in a screen session of its own, run from the door.
in_screen() {
  cat >"$work/in_screen.sh" <<EOS
cd '$door' && '$zorvcfg' >'$work/stdout' 2>'$work/stderr'; echo \$? >'$work/status'; sleep 60
EOS
  start_pane "env -u TMUX -u STY SCREENDIR='$work/screens' screen -c /dev/null -S zv-$$ sh '$work/in_screen.sh'" 80 25
  wait_until "the first frame in screen" pane_has "Enter complete path to your BBS drop file here"
}
mkdir -p "$work/screens"
chmod 700 "$work/screens"

fresh_door
in_screen
keys Escape
wait_long 3 "the editor to end on one Escape" test -s "$work/status"
[ "$(exit_status)" = 0 ] || fail "exit status $(exit_status) after Escape in screen"
expect_said "zorvcfg: nothing saved"
[ ! -e "$cfg" ] || fail "Escape in screen wrote ZORVANE.CFG"

# Alt+R and a digit reach the form, F10 saves.
fresh_door
in_screen
keys M-r
type_text 9
wait_until "the rounds typed in screen" pane_has "Number of Rounds 9"
keys F10
wait_exit
expect_file "F10 in screen" 'C:\BBS\' 2 10 9 2 4 1 ZOR N
SCREENDIR="$work/screens" screen -wipe >/dev/null 2>&1
echo "screen escape: ok"
