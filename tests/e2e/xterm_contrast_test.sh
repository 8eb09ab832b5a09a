#!/usr/bin/env bash
# The editor in a default xterm (stock resources, TERM=xterm-256color)
# under Xvfb: in a screenshot of its first frame each label's hotkey letter
# and the range notes stand out from the panel by at least 2:1 in WCAG
# contrast (the PC's own colours give 2.32:1 and 2.18:1). Where X cannot
# start the test says so and passes as skipped.
set -u
zorvcfg=$(realpath "$1")
name=xterm_contrast
source "$(dirname "$0")/x_helpers.sh"
command -v xwd >/dev/null || skip "xwd is not installed"
start_x

# The hotkey letter of each label (Path .. Log file) and a digit of the
# first range note, as column,row; the panel cell before the Games label.
hotkeys="15,7 15,8 17,9 25,10 25,11 23,12 20,13 26,14 20,15"
note=42,8
panel=14,8

mkdir "$work/door"
unset COLORTERM NO_COLOR ZORVCFG_COLORS ZORVCFG_CHARSET
export LC_ALL=C.UTF-8
start_xterm -e sh -c \
  "cd '$work/door' && TERM=xterm-256color '$zorvcfg' 2>'$work/stderr'; echo \$? >'$work/status'"
window=$(xdotool search --pid "$xterm_pid" | head -1)

# measure: the cells' colours in a fresh screenshot; xterm's inner border
# is 2 pixels.
measure() {
  xwd -silent -id "$window" >"$work/shot.xwd" &&
    python3 "$(dirname "$0")/cell_contrast.py" "$work/shot.xwd" 80 25 2 $panel $hotkeys $note \
      >"$work/cells"
}
# The first frame is there once the panel cell is one colour and the Games
# hotkey two.
frame_shown() {
  measure && grep -q "^$panel plain " "$work/cells" && grep -q "^15,8 [0-9a-f]* " "$work/cells"
}
wait_until "the first frame in the screenshot" frame_shown

panel_colour=$(awk -v c="$panel" '$1 == c { print $3 }' "$work/cells")
for cell in $hotkeys $note; do
  read -r _ background text ratio < <(grep "^$cell " "$work/cells")
  [ "$background" = "$panel_colour" ] ||
    fail "cell $cell has background $background, the panel $panel_colour"
  awk -v r="$ratio" 'BEGIN { exit !(r >= 2) }' ||
    fail "cell $cell: $text on $background is $ratio:1, below 2:1"
done
hotkey_ratio=$(awk '$1 == "15,8" { print $4 }' "$work/cells")
note_ratio=$(awk -v c="$note" '$1 == c { print $4 }' "$work/cells")

xdotool key Escape
wait_until "the editor to end on Escape" test -s "$work/status"
[ "$(cat "$work/status")" = 0 ] || fail "exit status $(cat "$work/status") after Escape"
echo "xterm_contrast: hotkey letters $hotkey_ratio:1, range notes $note_ratio:1 on the panel ($panel_colour)"
