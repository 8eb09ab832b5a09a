# Shared by the xterm tests: a private X server under Xvfb, waiting with a
# deadline, skipping plainly where X cannot start, and clean-up. Source it
# with the test's name in $name; start_x sets DISPLAY. Sourced after
# tmux_helpers.sh it keeps that file's folder and stops its server too.
work=${work:-$(mktemp -d)}
xvfb_pid=""
# The terminal under test (an xterm, or another such as kitty).
xterm_pid=""

cleanup() {
  [ -n "$xterm_pid" ] && kill "$xterm_pid" 2>/dev/null
  declare -F tm >/dev/null && tm kill-server 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# ctest counts status 77 as skipped, not passed.
skip() {
  echo "$name: SKIPPED: $*"
  exit 77
}

fail() {
  echo "FAIL: $*"
  exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/wait_until.sh"

# Xvfb picks a free display itself, so tests running side by side never meet.
start_x() {
  for program in Xvfb xterm xdotool; do
    command -v "$program" >/dev/null || skip "$program is not installed"
  done
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || skip "X cannot start here: $(tail -1 "$work/xvfb.log")"
    sleep 0.1
  done
  [ -s "$work/display" ] || skip "X did not start within 10 seconds"
  export DISPLAY=":$(cat "$work/display")"
}

# start_xterm XTERM-ARGUMENTS...: an xterm, and the keyboard on it (without
# a window manager the keys go to the window under the pointer).
start_xterm() {
  xterm -geometry 80x25 "$@" 2>"$work/xterm.log" &
  xterm_pid=$!
  local window
  window=$(xdotool search --sync --pid "$xterm_pid" 2>/dev/null | head -1)
  [ -n "$window" ] || fail "no xterm window"
  xdotool mousemove --window "$window" 20 20
}

# save_games_with_alt WHAT SHOWS (with editor_helpers.sh): Alt+G, 7 and
# Alt+S as X key events save Games per day 7; SHOWS TEXT tells whether the
# terminal shows TEXT.
save_games_with_alt() {
  xdotool key alt+g
  xdotool key 7
  wait_until "$1: Games per day 7" "$2" "Games per day 7"
  xdotool key alt+s
  wait_exit
  [ "$(exit_status)" = 0 ] || fail "$1: exit status $(exit_status) after Alt+S"
  expect_file "$1" 'C:\BBS\' 7 10 5 2 4 1 ZOR N
}

# alt_p_after WHAT: the two bytes Alt+P sends once the program under test
# has ended, as the shell after it reads them (dd ... of=$work/after).
alt_p_after() {
  wait_until "$1: the shell to read" pgrep -f "of=$work/after" >/dev/null
  xdotool key alt+p
  wait_until "$1: the bytes of Alt+P after the end" test -s "$work/after"
  od -An -tx1 "$work/after" | tr -d ' \n'
}

# stop_xterm: the xterm and what runs in it go away.
stop_xterm() {
  kill "$xterm_pid" 2>/dev/null
  wait "$xterm_pid" 2>/dev/null
  xterm_pid=""
}
