#!/usr/bin/env bash
# The editor in kitty (its built-in settings, software OpenGL) under Xvfb,
# keys as real X events. kitty answers the question for the unambiguous
# keyboard protocol, the editor pushes the protocol's first level and pops
# it at the end; with it Alt+G, a digit and Alt+S save, and Escape ends
# the editor at once with nothing saved. Where X or kitty cannot start the
# test says so and passes as skipped.
set -u
source "$(dirname "$0")/editor_helpers.sh"
name=kitty_keys
source "$(dirname "$0")/x_helpers.sh"
command -v kitty >/dev/null || skip "kitty is not installed"
start_x
export LC_ALL=C.UTF-8 LIBGL_ALWAYS_SOFTWARE=1

# in_kitty: kitty running the editor in a fresh door; what the editor
# writes is kept in $work/bytes, and kitty's remote control shows the
# screen.
in_kitty() {
  fresh_door
  rm -f "$work/bytes" "$work/kitty.sock"
  kitty --config NONE -o remember_window_size=no -o initial_window_width=80c \
    -o initial_window_height=25c -o allow_remote_control=yes \
    --listen-on "unix:$work/kitty.sock" --dump-bytes "$work/bytes" \
    sh -c "cd '$door' && '$zorvcfg' >'$work/stdout' 2>'$work/stderr'; echo \$? >'$work/status'; sleep 60" \
    >"$work/kitty.log" 2>&1 &
  xterm_pid=$!
  wait_until "kitty's window" kitty_window
  xdotool mousemove --window "$window" 20 20
  wait_long 30 "the first frame in kitty" kitty_shows "Enter complete path to your BBS drop file here"
}
kitty_window() {
  kill -0 "$xterm_pid" 2>/dev/null || skip "kitty cannot start here: $(tail -1 "$work/kitty.log")"
  window=$(xdotool search --pid "$xterm_pid" 2>/dev/null | head -1)
  [ -n "$window" ]
}
kitty_shows() { kitty @ --to "unix:$work/kitty.sock" get-text 2>/dev/null | grep -qF -- "$1"; }

# protocol_pushed_and_popped WHAT: the editor asked, pushed level 1 and
# popped it again.
protocol_pushed_and_popped() {
  grep -qF $'\e[?u' "$work/bytes" || fail "$1: the editor did not ask for the keyboard protocol"
  grep -qF $'\e[>1u' "$work/bytes" || fail "$1: the editor did not push the keyboard protocol"
  grep -qF $'\e[<u' "$work/bytes" || fail "$1: the editor did not pop the keyboard protocol"
}

in_kitty
save_games_with_alt "Alt+S in kitty" kitty_shows
protocol_pushed_and_popped "Alt+S"
stop_xterm

in_kitty
xdotool key Escape
wait_until "the editor to end on Escape in kitty" test -s "$work/status"
[ "$(exit_status)" = 0 ] || fail "exit status $(exit_status) after Escape in kitty"
expect_said "zorvcfg: nothing saved"
[ ! -e "$cfg" ] || fail "Escape in kitty wrote ZORVANE.CFG"
protocol_pushed_and_popped "Escape"
stop_xterm
echo "kitty_keys: Alt+S saves and Escape ends the editor with the keyboard protocol pushed"
