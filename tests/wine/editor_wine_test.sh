#!/usr/bin/env bash
# zorvcfg.exe under Wine in tmux: Wine's console turns the pane's keys into
# console input records and shows the screen buffer in the pane. The
# start-up picture's characters, Tab, Alt with a letter, a typed value,
# Alt+S saving the same bytes as on Unix (a new file, then over it), Escape
# and Ctrl+C saving nothing.
# Usage: editor_wine_test.sh ZORVCFG_EXE, with WINEPREFIX made already.
set -u
source "$(dirname "$0")/../e2e/editor_helpers.sh" "$1"
export WINEDEBUG=-all
if ! wine cmd /c exit 0 >/dev/null 2>&1; then
  echo "SKIP: Wine cannot start here (WINEPREFIX=${WINEPREFIX:-unset})"
  exit 77
fi

# Wine takes seconds to start the program. Its console shows in the pane
# only while standard error is the pane's terminal, so only standard output
# is kept.
start_on_wine() {
  tm kill-server 2>/dev/null
  rm -f "$work/status" "$work/stdout"
  start_pane "cd '$door' && wine '$zorvcfg' >'$work/stdout'; echo \$? >'$work/status'; sleep 60" 80 25
  wait_long 60 "the first frame" pane_has "Enter complete path to your BBS drop file here"
}

# rounds_typed N: the editor started again, Alt+R, N typed and shown.
rounds_typed() {
  start_on_wine
  keys M-r
  type_text "$1"
  wait_until "the rounds typed" row_has 10 "Number of Rounds $1·"
}
door_holds_only_the_file() {
  [ "$(ls -A "$door")" = ZORVANE.CFG ] || fail "the door holds $(ls -A "$door")"
}

# The characters of the Unix build's golden picture. Its colours are
# checked cell by cell in the unit tests: Wine's console drops the blue
# background of some light grey cells on the way to the pane.
golden="$e2e_dir/golden/startup_screen.txt"
characters_match() {
  cells "$golden" | head -25 | diff <(grep -v '^#' "$golden" | head -25) - >"$work/difference"
}

fresh_door
start_on_wine
wait_until "the start-up picture's characters" characters_match

# Tab to the games, Alt+E to the message, values typed, Alt+S.
keys Tab
type_text 7
wait_until "the games typed" row_has 8 "Games per day 7·"
keys M-e
type_text ABC
wait_until "the message typed" row_has 14 "Card back mEssage ABC"
keys M-s
expect_end 0
expect_file "Alt+S" 'C:\BBS\' 7 10 5 2 4 1 ABC N
door_holds_only_the_file

# Escape after an edit leaves the file as it was.
before=$(od -c "$cfg")
rounds_typed 9
keys Escape
expect_end 0
[ "$(od -c "$cfg")" = "$before" ] || fail "Escape changed ZORVANE.CFG"
door_holds_only_the_file

# Alt+S over the file there: the old one replaced whole, nothing left beside.
rounds_typed 3
keys M-s
expect_end 0
expect_file "Alt+S over a file" 'C:\BBS\' 7 10 3 2 4 1 ABC N
door_holds_only_the_file
before=$(od -c "$cfg")

# Ctrl+C ends the editor at once, saving nothing.
rounds_typed 8
keys C-c
wait_exit
[ "$(exit_status)" != 0 ] || fail "Ctrl+C ended with 0"
[ "$(od -c "$cfg")" = "$before" ] || fail "Ctrl+C changed ZORVANE.CFG"
echo PASS
