#!/usr/bin/env bash
# A stock xterm (metaSendsEscape and altSendsEscape off) under Xvfb: Alt+P,
# Alt+S and Alt+A reach key_echo as Alt keys, and once it has ended the
# terminal sends Alt as it did before. Where X cannot start the test says
# so and passes as skipped.
set -u
tool="$2/key_echo"
name=xterm_alt_keys
source "$(dirname "$0")/x_helpers.sh"
start_x

# After key_echo the shell reads the next two bytes Alt+P sends, raw.
export LC_ALL=C.UTF-8
start_xterm -e sh -c \
  "TERM=xterm '$tool' '$work/codes.txt'; stty raw -echo; dd bs=1 count=2 of='$work/after' 2>/dev/null"
has_line() { grep -qx "$1" "$work/codes.txt" 2>/dev/null; }
wait_until "key_echo to start" has_line ready

xdotool key alt+p alt+s alt+a
wait_until "Alt+A" has_line 286
xdotool key q
wait_until "the end of key_echo" has_line 113
expected="ready 281 287 286 113"
actual="$(tr '\n' ' ' <"$work/codes.txt" | sed 's/ $//')"
[ "$actual" = "$expected" ] || fail "expected $expected, got $actual"

# xterm's own setting is back: Alt+P is P with its eighth bit, in UTF-8.
after=$(alt_p_after "key_echo")
[ "$after" = c3b0 ] || fail "after the end Alt+P sends $after, not c3b0"
echo "xterm_alt_keys: Alt+P, Alt+S and Alt+A as Alt keys; xterm's setting back afterwards"
