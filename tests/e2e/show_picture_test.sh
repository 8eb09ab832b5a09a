#!/bin/bash
# The known picture of show_picture, read back from tmux with its colours:
# CP437 glyphs, CGA colours in ANSI order (16 colours and, on an 8-colour
# terminal, bright as bold, or white where that would be its background), the
# VGA colours as the nearest of 256 and as direct colour, blink, the cursor,
# the last cell, no scrolling.
set -u
tool="$2/show_picture"
source "$(dirname "$0")/tmux_helpers.sh"

E=$'\e'
row() { tm capture-pane -p -e -S "$(($1 - 1))" -E "$(($1 - 1))"; }
expect_row() {
  local line
  line=$(row "$1")
  [[ "$line" == *"$2"* ]] || fail "row $1 on TERM=$term lacks $(printf %q "$2"): $(printf %q "$line")"
}

for run in xterm-256color:ansi xterm-256color: xterm-256color:vga screen:; do
  term=${run%%:*}
  colours=${run#*:}
  start_pane "env TERM=$term ZORVCFG_COLORS=$colours '$tool' >'$work/out' 2>'$work/err'; echo \$? >'$work/rc'; sleep 60"
  wait_until "the picture" pane_has PICTURE
  expect_row 1 "  PICTURE"
  [[ "$(tm capture-pane -p -S 1 -E 1)" == "░░╔═╗│▒▓█·éß╚░"* ]] || fail "glyphs of row 2"
  [[ "$(tm capture-pane -p -S 3 -E 3)" == "░░☺♪►▼⌂ ░"* ]] || fail "control glyphs of row 4"
  if [ "$term" = screen ]; then
    expect_row 3 "${E}[30m${E}[40mA${E}[34mB${E}[32mC${E}[36mD${E}[31mE${E}[35mF${E}[33mG${E}[37mH${E}[1mI${E}[34mJ"
    expect_row 5 "${E}[5m${E}[33m${E}[40mBLINK"
    expect_row 25 "${E}[33m${E}[41m#"
  elif [ "$colours" = "" ]; then
    expect_row 3 "${E}[38;5;16m${E}[48;5;16mA${E}[38;5;19mB${E}[38;5;34mC${E}[38;5;37mD${E}[38;5;124mE${E}[38;5;127mF${E}[38;5;130mG${E}[38;5;248mH${E}[38;5;240mI${E}[38;5;63mJ${E}[38;5;83mK${E}[38;5;87mL${E}[38;5;203mM${E}[38;5;207mN${E}[38;5;227mO${E}[38;5;231mP"
    expect_row 25 "${E}[38;5;227m${E}[48;5;124m#"
  elif [ "$colours" = vga ]; then
    expect_row 3 "${E}[38;2;0;0;0m${E}[48;2;0;0;0mA${E}[38;2;0;0;170mB"
    expect_row 3 "${E}[38;2;255;255;85mO${E}[38;2;255;255;255mP"
  else
    expect_row 3 "${E}[30m${E}[40mA${E}[34mB${E}[32mC${E}[36mD${E}[31mE${E}[35mF${E}[33mG${E}[37mH${E}[90mI${E}[94mJ${E}[92mK${E}[96mL${E}[91mM${E}[95mN${E}[93mO${E}[97mP"
    expect_row 5 "${E}[5m${E}[93m${E}[40mBLINK"
    expect_row 25 "${E}[93m${E}[41m#"
  fi
  flag_is alternate_on 1 || fail "not on the alternate screen"
  if [ "$term" = screen ]; then
    # Too small after a resize: a notice; large enough again: the picture.
    tm resize-window -x 60 -y 20
    wait_until "the notice" pane_has "Please make the terminal at least 80 x 21 (now 60 x 20)"
    tm resize-window -x 80 -y 25
    wait_until "the picture back" pane_has PICTURE
    expect_row 25 "${E}[33m${E}[41m#"
  fi
  flag_is cursor_flag 1 || fail "cursor hidden"
  [ "$(pane_flag cursor_x),$(pane_flag cursor_y)" = "9,5" ] || fail "cursor not at (10, 6)"

  tm send-keys x
  wait_until "the tool to end" test -s "$work/rc"
  [ "$(cat "$work/rc")" = 0 ] || fail "exit code $(cat "$work/rc"): $(cat "$work/err")"
  grep -q "show_picture: done" "$work/out" || fail "no closing line on standard output"
  flag_is alternate_on 0 || fail "still on the alternate screen"
  flag_is mouse_sgr_flag 0 || fail "mouse reporting left on"
  tm kill-server
  rm -f "$work/rc"
done

# Too small a terminal: one line on standard error, exit code 1.
start_pane "env TERM=xterm '$tool' >'$work/out' 2>'$work/err'; echo \$? >'$work/rc'; sleep 60" 60 20
wait_until "the refusal" test -s "$work/rc"
[ "$(cat "$work/rc")" = 1 ] || fail "a 60 x 20 terminal gave exit code $(cat "$work/rc")"
grep -q "at least 80 x 21; this one is 60 x 20" "$work/err" || fail "message: $(cat "$work/err")"
[ "$(wc -l <"$work/err")" = 1 ] || fail "more than one line on standard error"
echo PASS
