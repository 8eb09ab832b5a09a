#!/usr/bin/env bash
# The control keys of the user's own tty, in tmux: its interrupt character
# (Ctrl+C) ends the editor as SIGINT does (130, nothing saved, the terminal
# the shell's again), one changed with stty is the one that counts; its
# suspend character (Ctrl+Z) stops it and `fg` brings the whole picture
# back; Ctrl+L draws the screen again over a stray write. None of them
# reaches a field.
set -u
source "$(dirname "$0")/job_helpers.sh"

write_known_file
start_editor "$read_line"
type_path 'Q:\EDITED\'
tm send-keys C-c
status_is Ctrl+C 130
expect_restored Ctrl+C
expect_cooked Ctrl+C
file_untouched || fail "Ctrl+C: the file changed"
tm kill-server

# With `stty intr ^T`, Ctrl+T interrupts and Ctrl+C is a refused key.
write_known_file
pane_setup='stty intr ^T' start_editor
type_path 'Q:\EDITED\'
tm send-keys C-c
tm send-keys -l 'X'
wait_until "a key after Ctrl+C" pane_has 'Path to drop file Q:\EDITED\X'
tm send-keys C-t
status_is "Ctrl+T as the interrupt character" 130
file_untouched || fail "Ctrl+T: the file changed"
tm kill-server

# Ctrl+Z, then the shell's fg once the stopped state is checked.
write_known_file
start_editor "while [ ! -e go ]; do sleep 0.1; done; fg; echo \$? >status"
type_path 'Q:\EDITED\'
tm send-keys C-z
status_is Ctrl+Z 148
expect_restored Ctrl+Z
touch "$work/go"
expect_back_and_saving fg
tm kill-server

# A stray write over the picture, then Ctrl+L.
write_known_file
start_editor
type_path 'Q:\EDITED\'
printf '\e[12;20HSTRAY-WRITE' >"$(pane_flag pane_tty)"
wait_until "the stray write" pane_has STRAY-WRITE
tm send-keys C-l
wait_until "the picture restored" eval '! pane_has STRAY-WRITE'
pane_has "Card back mEssage ABC" || fail "the picture is not whole after Ctrl+L"
tm send-keys F10
wait_until "the editor to end" test -s "$work/status"
[ "$(cat "$work/status")" = 0 ] || fail "status $(cat "$work/status") after Ctrl+L"
[ "$(head -1 "$cfg")" = $'Q:\\EDITED\\\r' ] || fail "Ctrl+L reached the path: $(head -1 "$cfg")"
echo PASS
