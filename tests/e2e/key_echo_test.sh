#!/usr/bin/env bash
# Types keys and a mouse click into key_echo under tmux, as raw terminal
# bytes, and checks the KeyCodes that come out.
set -u
tool="$2/key_echo"
source "$(dirname "$0")/tmux_helpers.sh"

codes="$work/codes.txt"
lines() { wc -l <"$codes" 2>/dev/null || echo 0; }
has_line() { grep -qx "$1" "$codes" 2>/dev/null; }
more_lines_than() { [ "$(lines)" -gt "$1" ]; }

# Each key is its own write, sent once the one before has come out: every
# key gives one KeyCode, the lone Escape once the quiet time has passed.
key() {
  local before
  before=$(lines)
  tm send-keys -H "$@"
  wait_until "the KeyCode of $*" more_lines_than "$before"
}

start_pane "'$tool' '$codes'" 80 25
wait_until "key_echo to start" has_line ready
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
# The click's cell, from the driver's pixels back to cells, on the screen.
first_row_shows() { tm capture-pane -p | head -1 | grep -q "$1"; }
wait_until "the click shown at cell 10,5" first_row_shows "key 513 at 10,5"
key 71                                    # q ends the program

expected="ready 9 271 13 27 324 281 287 327 371 130 513 113"
actual="$(tr '\n' ' ' <"$codes" | sed 's/ $//')"
[ "$actual" = "$expected" ] || fail "expected: $expected, actual: $actual"
echo "key_echo: all KeyCodes as expected"
