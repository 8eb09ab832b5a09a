#!/usr/bin/env bash
# A stock xterm (Alt sends the key with its eighth bit) running tmux
# running the editor, keys as real X events under Xvfb. The editor's
# request for ESC-prefixed Alt reaches tmux, so it also sends it on through
# tmux's passthrough: where allow-passthrough is on, Alt+G then a digit
# changes Games per day, Alt+S saves, and afterwards xterm sends Alt as
# before. With tmux's own settings (passthrough off) ZORVCFG_META=8bit
# does the same. Where X cannot start the test says so and passes as
# skipped.
set -u
source "$(dirname "$0")/editor_helpers.sh"
name=xterm_tmux_alt
source "$(dirname "$0")/x_helpers.sh"
start_x
export LC_ALL=C.UTF-8

# in_tmux CONFIG [ENV...]: xterm running tmux (its settings from CONFIG)
# running the editor in a fresh door; once it has ended the shell in the
# pane reads the next two bytes Alt+P sends, raw.
in_tmux() {
  local config=$1
  shift
  fresh_door
  rm -f "$work/after"
  start_xterm -e env -u TMUX "$@" tmux -L "$sock" -f "$config" new-session \
    "cd '$door' && '$zorvcfg' >'$work/stdout' 2>'$work/stderr'; echo \$? >'$work/status';
     stty raw -echo; dd bs=1 count=2 of='$work/after' 2>/dev/null"
  wait_until "the first frame in tmux in xterm" pane_has "Enter complete path to your BBS drop file here"
}

# games_then_save WHAT: Alt+G, 7 and Alt+S as X key events save Games per
# day 7.
games_then_save() {
  xdotool key alt+g
  xdotool key 7
  wait_until "$1: Games per day 7" pane_has "Games per day 7"
  xdotool key alt+s
  wait_exit
  [ "$(exit_status)" = 0 ] || fail "$1: exit status $(exit_status) after Alt+S"
  expect_file "$1" 'C:\BBS\' 7 10 5 2 4 1 ZOR N
}

# alt_p_after WHAT: what Alt+P sends once the editor has ended.
alt_p_after() {
  wait_until "$1: the shell to read" pgrep -f "of=$work/after" >/dev/null
  xdotool key alt+p
  wait_until "$1: the bytes of Alt+P after the end" test -s "$work/after"
  od -An -tx1 "$work/after" | tr -d ' \n'
}

echo "set -g allow-passthrough on" >"$work/passthrough.conf"
in_tmux "$work/passthrough.conf"
games_then_save "passthrough on"
after=$(alt_p_after "passthrough on")
[ "$after" = c3b0 ] || fail "after the end Alt+P sends $after, not c3b0"
stop_xterm

in_tmux /dev/null ZORVCFG_META=8bit
games_then_save "tmux's settings, ZORVCFG_META=8bit"
stop_xterm
echo "xterm_tmux_alt: Alt+G and Alt+S through tmux's passthrough and with ZORVCFG_META=8bit"
