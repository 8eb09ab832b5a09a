#!/usr/bin/env bash
# The editor in tmux: what the screen shows. The start-up screen with the
# defaults, characters and colours, cell by cell against a golden picture;
# clicks on labels and fields move the focus; a file with a bad number
# stops the program before anything is drawn, the terminal as it was.
set -u
source "$(dirname "$0")/editor_helpers.sh"
golden="$e2e_dir/golden/startup_screen.txt"

# matches_golden: the screen is the golden picture; a failure shows the
# difference, the golden rows marked "<" and the screen's ">".
matches_golden() { cells "$golden" | diff <(grep -v '^#' "$golden") - >"$work/difference"; }

fresh_door
start_editor
wait_until "the start-up picture" matches_golden
[ "$(pane_flag cursor_x),$(pane_flag cursor_y)" = "32,6" ] ||
  fail "cursor at $(pane_flag cursor_x),$(pane_flag cursor_y), not on the path field"

# Clicks on a label, on the gap before a field and on a field.
for target in "16 10 4" "31 14 8" "20 15 9" "15 7 1" "29 12 6" "39 11 5"; do
  read -r x y item <<<"$target"
  click "$x" "$y"
  expect_focus "$item" "a click at $x,$y"
done
# A click on a note or on the bare panel leaves the focus where it was.
click 41 11
click 50 16
keys Tab
expect_focus 6 "clicks beside the items, then Tab"
keys Escape
expect_end 0

# A file whose second number is 7x: run-time error 106 at start, before
# anything is drawn; the shell's terminal settings, the main screen, the
# cursor and mouse reporting as they were, and typed text is echoed. The
# run is a script that prints a mark before and after it, so that the log
# of the pane's output shows what the editor wrote to the terminal.
fresh_door
printf '%s\r\n' 'C:\BBS\' 2 7x 5 2 4 1 ZOR N >"$cfg"
cat >"$work/run" <<EOF
cd '$door'
echo RUN-START
stty -g >'$work/before'
'$zorvcfg' >'$work/stdout' 2>'$work/stderr'
echo \$? >'$work/status'
stty -g >'$work/after'
echo RUN-END
EOF
start_pane "env -i PATH=$PATH HOME=$work HISTFILE= TERM=tmux-256color LC_ALL=C.UTF-8 PS1='$ ' bash --norc --noprofile -i" 80 25
wait_until "the shell" pane_has '$'
tm pipe-pane -o "cat >'$work/terminal.log'"
keys "sh '$work/run'" Enter
wait_until "the end of the run" pane_has RUN-END
[ "$(exit_status)" = 106 ] || fail "exit code $(exit_status) for 7x"
grep -qxE 'Runtime error 106 at [0-9A-F]{4}:[0-9A-F]{4}\.' "$work/stdout" ||
  fail "report: $(cat "$work/stdout")"
[ "$(wc -l <"$work/stdout")" = 1 ] || fail "more than the report on standard output"
[ "$(cat "$work/stderr")" = 'zorvcfg: ZORVANE.CFG line 3: "7x" is not a whole number' ] ||
  fail "standard error: $(cat "$work/stderr")"
cmp -s "$work/before" "$work/after" || fail "stty settings differ after error 106"
flag_is alternate_on 0 || fail "the alternate screen is still on"
flag_is cursor_flag 1 || fail "the cursor is hidden"
flag_is mouse_any_flag 0 || fail "mouse reporting left on"
keys "echo ECHO-CHECK"
wait_until "the typed text echoed" pane_has "echo ECHO-CHECK"
keys Enter
wait_until "the command's output" eval 'tm capture-pane -p | grep -qx ECHO-CHECK'
tm pipe-pane
# Between the marks: control sequences and line ends only, no painted
# cell, no text.
shown=$(perl -0777 -ne 'exit 1 unless /RUN-START(.*?)RUN-END/s;
  ($text = $1) =~ s/\e\[[0-9;?]*[ -\/]*[@-~]//g; $text =~ s/[\r\n]//g; print $text' \
  "$work/terminal.log") || fail "the marks are not in the log of the pane's output"
[ -z "$shown" ] || fail "the editor wrote '$shown' to the terminal before error 106"

# NO_COLOR gives the monochrome look: reverse, bright and underline, no
# colour at all; ZORVCFG_COLORS=ansi the sixteen ANSI colours, =vga the VGA
# palette's own values.
sgr_of_first_frame() { tm capture-pane -e -p | grep -o $'\e\[[0-9;]*m' | sort -u | tr '\n' ' '; }
fresh_door
start_editor "env NO_COLOR=1"
sgr=$(sgr_of_first_frame)
[[ "$sgr" == *$'\e[7m'* ]] || fail "NO_COLOR: no reverse in $(printf %q "$sgr")"
[[ ! "$sgr" =~ (\[|\;)(3[0-8]|4[0-8]|9[0-7]|10[0-7])(\;|m) ]] || fail "NO_COLOR: colours in $(printf %q "$sgr")"
keys Escape
expect_end 0
for setting in "ansi 97m" "vga 38;2;255;255;255m"; do
  fresh_door
  start_editor "env ZORVCFG_COLORS=${setting% *}"
  sgr=$(sgr_of_first_frame)
  [[ "$sgr" == *"${setting#* }"* ]] || fail "ZORVCFG_COLORS=${setting% *}: $(printf %q "$sgr")"
  [[ ! "$sgr" =~ 38\;5 ]] || fail "ZORVCFG_COLORS=${setting% *}: 256 colours in $(printf %q "$sgr")"
  keys Escape
  expect_end 0
done

# The C locale on a terminal that decodes UTF-8 (tmux): the probe finds it
# does, and the frame is drawn in UTF-8 as in a UTF-8 locale. With
# ZORVCFG_CHARSET=ascii not one byte above 7Fh is written.
fresh_door
start_editor "env LC_ALL=C"
pane_has "╔═══" || fail "C locale on a UTF-8 terminal: no UTF-8 frame"
keys Escape
expect_end 0
fresh_door
rm -f "$work/ascii.log"
start_pane "sleep 0.5; cd '$door' && env ZORVCFG_CHARSET=ascii '$zorvcfg' 2>'$work/stderr'; echo \$? >'$work/status'; sleep 60" 80 25
tm pipe-pane -o "cat >'$work/ascii.log'"
wait_until "the ASCII frame" pane_has "Enter complete path to your BBS drop file here"
keys Escape
wait_exit
if LC_ALL=C grep -q $'[\x80-\xff]' "$work/ascii.log"; then
  fail "ZORVCFG_CHARSET=ascii wrote bytes above 7Fh: $(LC_ALL=C grep -o $'[\x80-\xff]' "$work/ascii.log" | head -3 | od -An -tx1)"
fi
echo "editor screen: ok"
