# Shared by the editor's tmux tests: zorvcfg in a door directory of its own
# in an 80 x 25 pane, its first frame, its end and exit status, keys and
# clicks, and the cells of the screen. Source it with the binary as $1.
export LC_ALL=C.UTF-8
zorvcfg=$(realpath "$1")
e2e_dir=$(dirname "${BASH_SOURCE[0]}")
source "$e2e_dir/tmux_helpers.sh"
door="$work/door"
cfg="$door/ZORVANE.CFG"

# fresh_door: an empty door directory, the last run's outputs gone.
fresh_door() {
  tm kill-server 2>/dev/null
  rm -rf "$door" "$work/status" "$work/stdout" "$work/stderr"
  mkdir "$door"
}

# start_editor [PREFIX]: zorvcfg in the door directory (run through PREFIX,
# such as a change of user, when given), its standard output and error
# kept; waits for the first frame, which ends with the path field's help.
# The pane is $pane_columns x $pane_rows, 80 x 25 unless they are set.
start_editor() {
  start_pane "cd '$door' && ${1:-} '$zorvcfg' >'$work/stdout' 2>'$work/stderr'; echo \$? >'$work/status'; sleep 60" "${pane_columns:-80}" "${pane_rows:-25}"
  wait_until "the first frame" pane_has "Enter complete path to your BBS drop file here"
}

wait_exit() { wait_until "the editor to end" test -s "$work/status"; }
exit_status() { cat "$work/status"; }

# expect_end CODE: the editor has ended with CODE and printed nothing.
expect_end() {
  wait_exit
  [ "$(exit_status)" = "$1" ] || fail "exit code $(exit_status), expected $1"
  [ ! -s "$work/stdout" ] || fail "standard output: $(cat "$work/stdout")"
}

# expect_said LINE: what the editor said on standard error after its end.
expect_said() {
  [ "$(cat "$work/stderr")" = "$1" ] || fail "standard error '$(cat "$work/stderr")', expected '$1'"
}

# expect_file NAME LINE...: ZORVANE.CFG holds exactly these lines, each
# with CR LF.
expect_file() {
  local what=$1
  shift
  [ -f "$cfg" ] || fail "$what: no ZORVANE.CFG"
  cmp -s "$cfg" <(printf '%s\r\n' "$@") ||
    fail "$what: ZORVANE.CFG holds $(od -c "$cfg" | head -5)"
}

# Keys as tmux names them, or typed text, or raw bytes in hex.
keys() { tm send-keys "$@"; }
type_text() { tm send-keys -l -- "$1"; }

# click X Y: a left press and release at column X, row Y, as the terminal
# reports them with SGR mouse reporting on.
click() {
  local report
  report=$(printf '\e[<0;%d;%dM\e[<0;%d;%dm' "$1" "$2" "$1" "$2" | od -An -tx1)
  # shellcheck disable=SC2086
  tm send-keys -H $report
}

# cells [LEGEND]: the screen's characters and colours (see cell_picture.pl).
cells() { tm capture-pane -e -p -N | perl "$e2e_dir/cell_picture.pl" "$@"; }

# row_text Y: the characters of row Y, trailing blanks dropped.
row_text() { cells | sed -n "${1}p"; }
row_has() { row_text "$1" | grep -qF -- "$2"; }

# attr_at X Y: the Attr of a cell, two hex digits.
attr_at() { cells | sed -n "$(($(tm display -p '#{pane_height}') + $2))p" | cut -d' ' -f"$1"; }

# The eleven items in Tab order: a cell that shows the focus (a field's
# first position, 07h when focused; a button's hotkey letter, 1Ch when
# focused) and the help message on row 18.
item_cells=("33 7" "29 8" "33 9" "32 10" "38 11" "29 12" "31 13" "33 14" "30 15" "24 20" "51 20")
item_help=(
  "Enter complete path to your BBS drop file here"
  "Number of regular games allowed each day"
  "Maximum number of games each day, including free"
  "Number of times your users may go through the deck"
  "Number of make-up days allowed each day"
  "This is the main color of the game"
  "This is the color of the back of the cards"
  "3 characters that are displayed on the card backs"
  "Do you want to keep a log file of game activity?"
  "SAVE configuration file and exit"
  "Quit editor without saving"
)

# focused_items: the numbers (1..11) of the items drawn focused, from one
# look at the screen: a field in 07h with its label in 74h (red) up to its
# last letter, a button with its letter in 1Ch.
focused_items() {
  local picture i x y attrs
  picture=$(cells)
  for i in "${!item_cells[@]}"; do
    read -r x y <<<"${item_cells[i]}"
    attrs=$(sed -n "$((25 + y))p" <<<"$picture")
    if [ "$y" = 20 ]; then
      [ "$(cut -d' ' -f"$x" <<<"$attrs")" = 1C ] && echo $((i + 1))
    elif [ "$(cut -d' ' -f "$((x - 2)),$x" <<<"$attrs")" = "74 07" ]; then
      echo $((i + 1))
    fi
  done | tr '\n' ' ' | sed 's/ $//'
}

# help_shown: the text of the help bar on row 18, from column 15.
help_shown() {
  local row
  row=$(row_text 18)
  row=${row:14:52}
  echo "${row%"${row##*[! ]}"}"
}

# focus_is N: item N alone is drawn focused and its help is on row 18.
focus_is() { [ "$(focused_items)" = "$1" ] && [ "$(help_shown)" = "${item_help[$1 - 1]}" ]; }

# expect_focus N WHAT: waits for item N to take the focus after WHAT.
expect_focus() { wait_until "the focus on item $1 after $2" focus_is "$1"; }

# On a failure: the whole screen, the items drawn focused, the outputs,
# and a difference that a test kept.
show_state() {
  tm capture-pane -p 2>/dev/null && echo "items drawn focused: $(focused_items)"
  for output in status stdout stderr difference; do
    [ -s "$work/$output" ] && echo "$output:" && cat "$work/$output"
  done
  return 0
}
