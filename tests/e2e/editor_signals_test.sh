#!/usr/bin/env bash
# The editor sent signals from outside while editing, in tmux. SIGTERM,
# SIGHUP and SIGINT end it with 128 + the signal number, nothing saved and
# the terminal the shell's again; so does the terminal going away. SIGTSTP
# gives the terminal back while stopped, and the shell's `fg` (SIGCONT)
# brings raw mode and the whole picture back. A burst of resizes and
# SIGWINCH while typing loses no key. A signal is not held back by keys
# typed ahead.
set -u
source "$(dirname "$0")/job_helpers.sh"

for signal in TERM HUP INT; do
  write_known_file
  start_editor "$read_line"
  type_path 'Q:\EDITED\'
  kill -"$signal" "$editor_pid"
  status_is "SIG$signal" $((128 + $(kill -l "$signal")))
  expect_restored "SIG$signal"
  expect_cooked "$signal"
  file_untouched || fail "SIG$signal: the file changed"
  tm kill-server
done

# SIGTERM while many refused keys wait (each beeps for 100 ms): it is taken
# at the next key question, not after the queue.
write_known_file
start_editor "$read_line"
tm send-keys M-g
tm send-keys -l "$(printf 'x%.0s' $(seq 200))"
kill -TERM "$editor_pid"
wait_long 3 "SIGTERM behind typed-ahead keys" test -s "$work/after"
status_is "SIGTERM behind keys" 143
file_untouched || fail "SIGTERM behind keys: the file changed"
tm kill-server

# The terminal goes away (tmux closes the pane, as a dropped SSH link
# does): the editor ends without saving.
write_known_file
start_editor
type_path 'Q:\EDITED\'
tm kill-pane
wait_until "the editor to end after the hang-up" eval '! kill -0 "$editor_pid" 2>/dev/null'
file_untouched || fail "hang-up: the file changed"

# Stopped from outside, then continued by the shell.
write_known_file
start_editor "$read_line; fg; echo \$? >status"
type_path 'Q:\EDITED\'
kill -TSTP "$editor_pid"
status_is SIGTSTP 148
expect_restored SIGTSTP
expect_cooked TSTP
expect_back_and_saving continuing
tm kill-server

# Resizes (tmux's own, each a SIGWINCH) and bare SIGWINCH bursts while a
# path is typed key by key.
write_known_file
start_editor
tm send-keys M-d
typed='R:\ABCDEFGHIJKLMNOPQRSTUVWXYZ\'
(
  while [ ! -e "$work/typed-all" ]; do
    for size in "100 30" "80 24" "120 40" "70 20" "80 25"; do
      tm resize-window -x "${size% *}" -y "${size#* }" 2>/dev/null
      for _ in 1 2 3 4 5; do kill -WINCH "$editor_pid" 2>/dev/null; done
    done
  done
) &
resizer=$!
for ((i = 0; i < ${#typed}; i++)); do tm send-keys -l "${typed:i:1}"; done
touch "$work/typed-all"
wait "$resizer"
tm resize-window -x 80 -y 25
wait_until "the whole path" pane_has "Path to drop file $typed"
tm send-keys F10
wait_until "the editor to end" test -s "$work/status"
[ "$(head -1 "$cfg")" = "$typed"$'\r' ] || fail "keys lost in the resizes: $(head -1 "$cfg")"
echo PASS
