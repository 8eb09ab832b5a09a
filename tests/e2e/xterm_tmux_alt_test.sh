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

echo "set -g allow-passthrough on" >"$work/passthrough.conf"
in_tmux "$work/passthrough.conf"
save_games_with_alt "passthrough on" pane_has
after=$(alt_p_after "passthrough on")
[ "$after" = c3b0 ] || fail "after the end Alt+P sends $after, not c3b0"
stop_xterm

in_tmux /dev/null ZORVCFG_META=8bit
save_games_with_alt "tmux's settings, ZORVCFG_META=8bit" pane_has
stop_xterm
echo "xterm_tmux_alt: Alt+G and Alt+S through tmux's passthrough and with ZORVCFG_META=8bit"
