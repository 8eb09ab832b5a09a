#!/usr/bin/env bash
# A stock xterm (metaSendsEscape and altSendsEscape off) under Xvfb: Alt+P,
# Alt+S and Alt+A reach key_echo as Alt keys, and once it has ended the
# terminal sends Alt as it did before. Where X cannot start the test says
# so and passes as skipped.
set -u
tool="$2/key_echo"
work=$(mktemp -d)
xvfb_pid=""
xterm_pid=""

cleanup() {
  [ -n "$xterm_pid" ] && kill "$xterm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

skip() {
  echo "xterm_alt_keys: SKIPPED: $*"
  exit 0
}

fail() {
  echo "FAIL: $*"
  echo "codes: $(tr '\n' ' ' <"$work/codes.txt" 2>/dev/null)"
  exit 1
}

# until_true DESCRIPTION TEST...: retries TEST for up to 10 seconds.
until_true() {
  local what=$1
  shift
  for _ in $(seq 100); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  fail "timed out waiting for $what"
}

for program in Xvfb xterm xdotool; do
  command -v "$program" >/dev/null || skip "$program is not installed"
done

# Xvfb picks a free display itself, so tests running side by side never meet.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || skip "X cannot start here: $(tail -1 "$work/xvfb.log")"
  sleep 0.1
done
[ -s "$work/display" ] || skip "X did not start within 10 seconds"
export DISPLAY=":$(cat "$work/display")"

# After key_echo the shell reads the next two bytes Alt+P sends, raw.
LC_ALL=C.UTF-8 xterm -geometry 80x25 -e sh -c \
  "TERM=xterm '$tool' '$work/codes.txt'; stty raw -echo; dd bs=1 count=2 of='$work/after' 2>/dev/null" \
  2>"$work/xterm.log" &
xterm_pid=$!

has_line() { grep -qx "$1" "$work/codes.txt" 2>/dev/null; }
until_true "key_echo to start" has_line ready
window=$(xdotool search --sync --pid "$xterm_pid" 2>/dev/null | head -1)
[ -n "$window" ] || fail "no xterm window"
# Without a window manager the keyboard goes to the window under the pointer.
xdotool mousemove --window "$window" 20 20

xdotool key alt+p alt+s alt+a
until_true "Alt+A" has_line 286
xdotool key q
until_true "the end of key_echo" has_line 113
expected="ready 281 287 286 113"
actual="$(tr '\n' ' ' <"$work/codes.txt" | sed 's/ $//')"
[ "$actual" = "$expected" ] || fail "expected $expected, got $actual"

# xterm's own setting is back: Alt+P is P with its eighth bit, in UTF-8.
sleep 0.2
xdotool key alt+p
until_true "the bytes of Alt+P after the end" test -s "$work/after"
after=$(od -An -tx1 "$work/after" | tr -d ' \n')
[ "$after" = c3b0 ] || fail "after the end Alt+P sends $after, not c3b0"
echo "xterm_alt_keys: Alt+P, Alt+S and Alt+A as Alt keys; xterm's setting back afterwards"
