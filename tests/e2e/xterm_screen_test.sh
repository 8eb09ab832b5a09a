#!/usr/bin/env bash
# A stock xterm running GNU screen running the editor, keys as real X
# events under Xvfb: one Escape ends the editor (screen would hold a lone
# Escape back while mouse reporting is on, so the editor leaves the mouse
# off there). The request for ESC-prefixed Alt reaches screen, so it also
# goes on to xterm as a string screen passes through: Alt+G, a digit and
# Alt+S save, and afterwards xterm sends Alt as before. Where X or screen
# cannot start the test says so and passes as skipped.
set -u
source "$(dirname "$0")/editor_helpers.sh"
name=xterm_screen
source "$(dirname "$0")/x_helpers.sh"
command -v screen >/dev/null || skip "GNU screen is not installed"
start_x
export LC_ALL=C.UTF-8
mkdir -p "$work/screens"
chmod 700 "$work/screens"
export SCREENDIR="$work/screens"
# screen's built-in settings, but a session ends with its xterm rather
# than staying detached.
echo "autodetach off" >"$work/screenrc"
runs=0

# in_screen: xterm running screen running the editor in a fresh door; once
# it has ended the shell reads the next two bytes Alt+P sends, raw.
in_screen() {
  fresh_door
  rm -f "$work/after" "$work/copy"
  runs=$((runs + 1))
  session="zv-$$-$runs"
  start_xterm -e env -u TMUX -u STY screen -c "$work/screenrc" -S "$session" sh -c \
    "cd '$door' && '$zorvcfg' >'$work/stdout' 2>'$work/stderr'; echo \$? >'$work/status';
     stty raw -echo; dd bs=1 count=2 of='$work/after' 2>/dev/null"
  wait_until "the first frame in screen in xterm" screen_shows "Enter complete path to your BBS drop file here"
}
# screen_shows TEXT: screen's copy of its window holds TEXT.
screen_shows() {
  rm -f "$work/copy"
  screen -S "$session" -X hardcopy "$work/copy" >/dev/null 2>&1 && [ -e "$work/copy" ] &&
    grep -qF -- "$1" "$work/copy"
}

in_screen
xdotool key Escape
wait_long 3 "the editor to end on one Escape" test -s "$work/status"
[ "$(exit_status)" = 0 ] || fail "exit status $(exit_status) after Escape in screen"
expect_said "zorvcfg: nothing saved"
[ ! -e "$cfg" ] || fail "Escape in screen wrote ZORVANE.CFG"
stop_xterm

in_screen
save_games_with_alt "Alt+S in screen" screen_shows
after=$(alt_p_after "Alt+S in screen")
[ "$after" = c3b0 ] || fail "after the end Alt+P sends $after, not c3b0"
stop_xterm
echo "xterm_screen: one Escape ends the editor; Alt+G and Alt+S reach it through screen"
