#!/usr/bin/env bash
# The editor in panes of other sizes: tmux's 80 x 23 (its status line in an
# 80 x 24 window), the smallest height that shows everything (21), and a
# larger one (120 x 40) where the picture is centred. Every label, field,
# note, hint and button is on the screen; a click on a field and one on
# Save land where they are shown; below the smallest height, the notice
# that names the size needed, and the picture back after the resize.
set -u
source "$(dirname "$0")/editor_helpers.sh"

shown_texts=("Zorvane configuration module" "by Marvolt" "Path to drop file C:\\BBS\\"
  "Games per day 2" "maX games per day 10" "Number of Rounds 5" "Number of Make-up days 2"
  "Primary Color 4" "Card Back color 1" "Card back mEssage ZOR" "Keep Log file? N"
  "[1-99]" "[0-30]" "1=blue,2=green,3=cyan,4=red" "5=magenta, 6=brown, 7=gray"
  "[3 characters max]" "[Y/N]" "Save" "Abort" "Tab, ALT + Letter, or Mouse to Enter and move")

# Picture rows 10 (Number of Rounds) and 20 (the buttons) on the terminal,
# and the picture's first column, per size.
for size in "80 23 9 19 1" "80 21 8 18 1" "120 40 17 27 21"; do
  read -r pane_columns pane_rows rounds_row buttons_row left <<<"$size"
  what="${pane_columns}x$pane_rows"
  fresh_door
  start_editor
  for text in "${shown_texts[@]}"; do
    pane_has "$text" || fail "$what: '$text' is not shown"
  done
  # The rounds field starts at column 32 of the picture.
  click $((left + 31 + 1)) "$rounds_row"
  type_text 9
  wait_until "$what: the click on the rounds field" row_has "$rounds_row" "Number of Rounds 9"
  click $((left + 24)) "$buttons_row"
  expect_end 0
  expect_file "$what: a click on Save" 'C:\BBS\' 2 10 9 2 4 1 ZOR N
done

# The surround of a larger picture is the backdrop's blue, never the
# terminal's own background.
pane_columns=120 pane_rows=40
fresh_door
start_editor
[ "$(attr_at 1 1)" = 1F ] || fail "120x40: the surround's corner is $(attr_at 1 1)"
[ "$(attr_at 120 40)" = 1F ] || fail "120x40: the surround's far corner is $(attr_at 120 40)"
keys Escape
expect_end 0

# Just below the smallest height: the notice; at the smallest, the picture.
pane_columns=80 pane_rows=21
fresh_door
start_editor
tm resize-window -x 80 -y 20
wait_until "the notice" pane_has "Please make the terminal at least 80 x 21 (now 80 x 20)"
tm resize-window -x 80 -y 21
wait_until "the picture back" pane_has "Enter complete path to your BBS drop file here"
keys F10
expect_end 0

# Too small at the start: one line, exit 1.
pane_columns=80 pane_rows=20
fresh_door
start_pane "cd '$door' && '$zorvcfg' >'$work/stdout' 2>'$work/stderr'; echo \$? >'$work/status'; sleep 60" 80 20
wait_exit
[ "$(exit_status)" = 1 ] || fail "80x20 at the start: exit code $(exit_status)"
grep -q "at least 80 x 21; this one is 80 x 20" "$work/stderr" || fail "message: $(cat "$work/stderr")"
echo "editor sizes: ok"
