#!/usr/bin/env bash
# The editor in tmux: moving the focus and typing. Tab visits the eleven
# items in order and wraps, Shift+Tab goes back; Alt and a letter goes to
# its field; the path field shows and saves upper case with the closing
# backslash; full fields move the focus on by themselves.
set -u
source "$(dirname "$0")/editor_helpers.sh"

fresh_door
start_editor
expect_focus 1 "the start"
for item in 2 3 4 5 6 7 8 9 10 11 1; do
  keys Tab
  expect_focus "$item" "Tab"
done
for item in 11 10 9 8 7 6 5 4 3 2 1; do
  keys BTab
  expect_focus "$item" "Shift+Tab"
done

# The focused Save button: white with its letter light red, its shadow
# still black on light grey.
keys BTab BTab
expect_focus 10 "Shift+Tab twice"
[ "$(attr_at 23 20) $(attr_at 24 20) $(attr_at 28 20) $(attr_at 29 20)" = "1F 1C 1F 70" ] ||
  fail "the focused Save button: $(cells | sed -n 45p | cut -d' ' -f23-29)"

for hotkey in "M-g 2" "M-x 3" "M-r 4" "M-m 5" "M-c 6" "M-b 7" "M-e 8" "M-l 9" "M-p 1"; do
  read -r key item <<<"$hotkey"
  keys "$key"
  expect_focus "$item" "$key"
done

# Typing: upper case in the path field; "##" full after two digits, "#"
# after one, the keep-log field after one character, each moving on.
keys M-d
wait_until "the path emptied" row_has 7 "Path to drop file ····"
type_text 'c:\doors'
wait_until "the path typed" row_has 7 'Path to drop file C:\DOORS····'
keys M-g
type_text 12
expect_focus 3 "two digits in games per day"
row_has 8 "Games per day 12 " || fail "games per day: $(row_text 8)"
keys M-c
type_text 3
expect_focus 7 "one digit in the primary colour"
row_has 12 "Primary Color 3 " || fail "primary colour: $(row_text 12)"
keys M-l
type_text y
expect_focus 10 "a character in the keep-log field"
# The letter is stored in upper case when the field is left, but keeps the
# typed case on the screen until the field is painted again.
row_text 15 | grep -q "Keep Log file? [yY] " || fail "keep log: $(row_text 15)"
keys F10
expect_end 0
expect_file "the typed values" 'C:\DOORS\' 12 10 5 2 3 1 ZOR Y
echo "editor keys: ok"
