#!/usr/bin/env bash
# Types keys and a mouse click into key_echo under tmux, as raw terminal
# bytes, and checks the KeyCodes that come out.
set -euo pipefail

build_dir="$2"
tool="$build_dir/key_echo"
work="$(mktemp -d)"
socket="zv-key-echo-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

# No delay of tmux's own for ESC: the program's quiet time is under test.
echo "set -g escape-time 0" >"$work/tmux.conf"
tmux -L "$socket" -f "$work/tmux.conf" new-session -d -x 80 -y 25 "$tool $work/codes.txt"

wait_for_line() {
  for _ in $(seq 100); do
    grep -qx "$1" "$work/codes.txt" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "key_echo never wrote '$1'" >&2
  exit 1
}

# Each key is its own write, then a pause longer than the ESC quiet time.
key() {
  tmux -L "$socket" send-keys -H "$@"
  sleep 0.1
}

wait_for_line ready
key 09                                    # Tab
key 1b 5b 5a                              # Shift+Tab, CSI Z
key 0d                                    # Enter
key 1b                                    # Escape on its own
key 1b 5b 32 31 7e                        # F10, CSI 21~
key 1b 70                                 # Alt+P
key 1b 73                                 # Alt+S
key 1b 5b 48                              # Home, CSI H
key 1b 5b 31 3b 35 44                     # Ctrl+Left, CSI 1;5D
key c3 a9                                 # a typed e acute, in UTF-8
key 1b 5b 3c 30 3b 31 30 3b 35 4d \
    1b 5b 3c 30 3b 31 30 3b 35 6d         # SGR left press and release at 10,5
wait_for_line 513
# The click's cell, from the driver's pixels back to cells, on the screen.
for _ in $(seq 50); do
  tmux -L "$socket" capture-pane -p | head -1 | grep -q "key 513 at 10,5" && break
  sleep 0.1
done
tmux -L "$socket" capture-pane -p | head -1 | grep -q "key 513 at 10,5" || {
  echo "the click was not shown at cell 10,5:" >&2
  tmux -L "$socket" capture-pane -p | head -1 >&2
  exit 1
}
key 71                                    # q ends the program
wait_for_line 113

expected="ready 9 271 13 27 324 281 287 327 371 130 513 113"
actual="$(tr '\n' ' ' <"$work/codes.txt" | sed 's/ $//')"
if [ "$actual" != "$expected" ]; then
  echo "expected: $expected" >&2
  echo "actual:   $actual" >&2
  exit 1
fi
echo "key_echo: all KeyCodes as expected"
