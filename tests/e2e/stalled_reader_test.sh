#!/usr/bin/env bash
# A terminal that stops reading (a frozen SSH client, XOFF), on a
# pseudo-terminal of stalled_reader's: SIGTERM still ends the editor within
# a second with 143, and the resizes that came while its output was held up
# give one repaint once the terminal reads again, after what the terminal
# had buffered (a few repaints), not one for each.
set -u
zorvcfg=$(realpath "$1")
tool="$2/stalled_reader"
door=$(mktemp -d)
trap 'rm -rf "$door"' EXIT
printf 'D:\\DOORS\\\r\n3\r\n12\r\n6\r\n1\r\n2\r\n5\r\nABC\r\nY\r\n' >"$door/ZORVANE.CFG"
fail() {
  echo "FAIL: $*"
  exit 1
}

read -r word status word2 ms < <("$tool" "$zorvcfg" "$door" term)
[ "$word" = status ] || fail "SIGTERM while blocked: $word $status $word2 $ms"
[ "$status" = 143 ] || fail "SIGTERM while blocked: status $status"
[ "$ms" -lt 1000 ] || fail "SIGTERM while blocked took $ms ms"

read -r word repaints < <("$tool" "$zorvcfg" "$door" winch)
[ "$word" = repaints ] || fail "SIGWINCH while blocked: $word $repaints"
[ "$repaints" -ge 1 ] && [ "$repaints" -le 10 ] ||
  fail "50 SIGWINCH while blocked gave $repaints repaints"
cmp -s "$door/ZORVANE.CFG" <(printf 'D:\\DOORS\\\r\n3\r\n12\r\n6\r\n1\r\n2\r\n5\r\nABC\r\nY\r\n') ||
  fail "the file changed"
echo PASS
