# Shared by the tmux tests: a private tmux server, waiting with a deadline,
# and clean-up. Source it; $sock names the server.
# The colour and character settings of the environment the tests run in
# stay out of them.
unset COLORTERM NO_COLOR ZORVCFG_COLORS ZORVCFG_CHARSET ZORVCFG_META
sock="zv-$(basename "$0" .sh)-$$"
work=$(mktemp -d)

tm() { tmux -L "$sock" "$@"; }

cleanup() {
  tm kill-server 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A test may define show_state to print more than the pane's first lines.
fail() {
  echo "FAIL: $*"
  if declare -F show_state >/dev/null; then
    show_state
  else
    tm capture-pane -p 2>/dev/null | head -6
  fi
  exit 1
}

# start_pane COMMAND [COLUMNS ROWS]: a pane (80 x 25 unless given) running
# COMMAND under sh. A server
# just killed on the same socket may still be going away, so a failed start
# is tried again.
start_pane() {
  for _ in 1 2 3 4 5; do
    if tm -f /dev/null new-session -d -x "${2:-80}" -y "${3:-25}" "$1" 2>/dev/null; then
      tm set -g escape-time 0
      return 0
    fi
    sleep 0.2
  done
  fail "tmux did not start"
}

source "$(dirname "${BASH_SOURCE[0]}")/wait_until.sh"

# wait_for_status FILE: waits for a run started in a pane to write its exit
# status there; an editor still open after a second gets Escape.
wait_for_status() {
  for i in $(seq 100); do
    [ -s "$1" ] && return 0
    [ "$i" = 10 ] && tm send-keys Escape
    sleep 0.1
  done
  fail "the editor did not end"
}

pane_has() { tm capture-pane -p | grep -qF -- "$1"; }
pane_flag() { tm display -p "#{$1}"; }
flag_is() { [ "$(pane_flag "$1")" = "$2" ]; }
