#!/usr/bin/env bash
# A whole run of the real binary under valgrind's memcheck, in tmux: start,
# edit with keys, the mouse and a resize, a refused save, then save. No
# invalid access and no leak (terminfo's own cache, still reachable at the
# end, is the library's). Valgrind cannot run a binary built with
# sanitizers: that build skips this test and the optimised one runs it.
set -u
source "$(dirname "$0")/job_helpers.sh"
skip() {
  echo "SKIP: $*"
  exit 77
}
command -v valgrind >/dev/null || skip "valgrind is not installed (Debian package valgrind)"
grep -qa __asan_init "$zorvcfg" && skip "$zorvcfg is built with sanitizers; run this test from a build without them"

write_known_file
log="$work/valgrind.log"
start_editor true valgrind --leak-check=full --show-leak-kinds=definite,indirect,possible \
  --errors-for-leak-kinds=definite,indirect,possible --track-fds=yes --error-exitcode=99 \
  --log-file="$log" "$zorvcfg"
type_path 'Q:\VALGRIND\'
tm send-keys Tab M-d F10
wait_until "the refused save" pane_has "Games per day needs a whole number"
tm send-keys 7
# tmux gives the pane a new size some time after resize-window returns (it
# spaces a pane's resizes out), so each size is awaited in the editor's
# picture: at 100 x 30 the backdrop starts 10 columns in, at 80 x 25 in the
# first. A click sent before the pane has its size is a click on the size
# before.
backdrop_from() { tm capture-pane -p | grep -q "^ \{$1\}░"; }
tm resize-window -x 100 -y 30
wait_until "the picture centred at 100 x 30" backdrop_from 10
tm resize-window -x 80 -y 25
wait_until "the picture at 80 x 25" backdrop_from 0
# A click on the label of the maximum-games field (SGR press and release).
tm send-keys -H 1b 5b 3c 30 3b 31 36 3b 39 4d 1b 5b 3c 30 3b 31 36 3b 39 6d
wait_until "the focus on the maximum games" pane_has "Maximum number of games"
tm send-keys 42 F10
wait_long 30 "the editor to end" test -s "$work/status"

# Errors and leaks make valgrind end with 99.
[ "$(cat "$work/status")" = 0 ] || fail "status $(cat "$work/status"); valgrind says: $(cat "$log")"
grep -q "ERROR SUMMARY: 0 errors" "$log" || fail "valgrind says: $(cat "$log")"
# Of the descriptors still open at the end only valgrind's own log may be
# more than standard input, output and error.
grep "Open file descriptor" "$log" | grep -v "descriptor 3: $log\$" && fail "a descriptor left open: $(cat "$log")"
expected=$'Q:\\VALGRIND\\\r\n7\r\n42\r\n6\r\n1\r\n2\r\n5\r\nABC\r\nY\r'
[ "$(cat "$cfg")" = "$expected" ] || fail "saved: $(cat -A "$cfg")"
expect_restored "the end under valgrind"
echo PASS
