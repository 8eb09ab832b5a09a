# Shared by the tmux tests: a private tmux server, waiting with a deadline,
# and clean-up. Source it; $sock names the server.
sock="zv-$(basename "$0" .sh)-$$"
work=$(mktemp -d)

tm() { tmux -L "$sock" "$@"; }

cleanup() {
  tm kill-server 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  tm capture-pane -p 2>/dev/null | head -6
  exit 1
}

# start_pane COMMAND: an 80 x 24 pane running COMMAND under sh.
start_pane() {
  tm -f /dev/null new-session -d -x 80 -y 24 "$1" || fail "tmux did not start"
  tm set -g escape-time 0
}

# wait_until DESCRIPTION TEST...: retries TEST for up to 10 seconds.
wait_until() {
  local what=$1
  shift
  for _ in $(seq 100); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  fail "timed out waiting for $what"
}

pane_has() { tm capture-pane -p | grep -qF -- "$1"; }
pane_flag() { tm display -p "#{$1}"; }
flag_is() { [ "$(pane_flag "$1")" = "$2" ]; }
