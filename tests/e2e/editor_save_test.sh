#!/usr/bin/env bash
# The editor in tmux: what reaches ZORVANE.CFG. F10 at once writes the
# defaults; Escape, Alt+A and a click on Abort write nothing, even after
# edits; Alt+S and a click on Save write the fields; a number field the
# reader could not take back is refused until mended; a file another writer
# changed while the editor was open is saved over only at the second F10; a
# read-only file stops the save with run-time error 5.
set -u
source "$(dirname "$0")/editor_helpers.sh"

# An existing file that is not the defaults, dated in the past, so that
# any rewrite shows in its bytes or its time.
existing_file() {
  printf '%s\r\n' 'D:\DOORS\ZV\' 3 20 7 0 2 5 AB Y >"$cfg"
  touch -d '2001-02-03 04:05:06' "$cfg"
}
file_facts() { stat -c '%i %s %Y %a' "$cfg"; }

# expect_door_holds NAME...: the door directory holds exactly these files.
expect_door_holds() {
  local held
  held=$(ls -A "$door" | tr '\n' ' ' | sed 's/ $//')
  [ "$held" = "$*" ] || fail "the door directory holds '$held', expected '$*'"
}

# F10 at once writes the defaults: exactly 36 bytes, nothing else.
fresh_door
start_editor
keys F10
expect_end 0
expect_file "F10 at once" 'C:\BBS\' 2 10 5 2 4 1 ZOR N
[ "$(stat -c %s "$cfg")" = 36 ] || fail "F10 at once wrote $(stat -c %s "$cfg") bytes"
expect_door_holds ZORVANE.CFG
expect_said "zorvcfg: saved $(realpath "$door")/ZORVANE.CFG"

# A save through a link names the file written.
fresh_door
existing_file
mv "$cfg" "$door/real.cfg"
ln -s real.cfg "$cfg"
start_editor
keys F10
expect_end 0
expect_said "zorvcfg: saved $(realpath "$door")/real.cfg"

# Leaving without saving, after edits, with and without a file.
leave() {
  case $1 in
    Escape) keys Escape ;;
    Alt+A) keys M-a ;;
    click) click 52 20 ;;
  esac
}
for way in Escape Alt+A click; do
  for start in existing none; do
    fresh_door
    before=""
    if [ "$start" = existing ]; then
      existing_file
      before=$(file_facts)
    fi
    start_editor
    keys M-r
    type_text 9
    keys M-p M-d
    wait_until "the edits ($way, $start)" row_has 10 "Number of Rounds 9"
    wait_until "the path emptied ($way, $start)" row_has 7 "file ····"
    leave "$way"
    expect_end 0
    expect_said "zorvcfg: nothing saved"
    if [ "$start" = existing ]; then
      expect_file "$way after edits" 'D:\DOORS\ZV\' 3 20 7 0 2 5 AB Y
      [ "$(file_facts)" = "$before" ] || fail "$way: the file was touched: $(file_facts)"
      expect_door_holds ZORVANE.CFG
    else
      expect_door_holds
    fi
  done
done

# Alt+S saves what the fields hold.
fresh_door
start_editor
keys M-r
type_text 9
wait_until "the rounds typed" row_has 10 "Number of Rounds 9·"
keys M-s
expect_end 0
expect_file "Alt+S" 'C:\BBS\' 2 10 9 2 4 1 ZOR N

# A click on Save writes an existing file's values back, the whole file.
fresh_door
existing_file
before=$(file_facts)
start_editor
wait_until "the file's values" row_has 9 "maX games per day 20"
click 25 20
expect_end 0
expect_file "a click on Save" 'D:\DOORS\ZV\' 3 20 7 0 2 5 AB Y
[ "$(file_facts)" != "$before" ] || fail "a click on Save left the file as it was"
expect_door_holds ZORVANE.CFG

# An emptied number field stops the save: nothing written, the reason on
# the hint bar, the focus back on the field; mended, F10 saves.
fresh_door
start_editor
keys M-x M-d M-m
expect_focus 5 "Alt+M"
keys F10
wait_until "the refusal" row_has 22 "maX games per day needs a whole number, -32768..32767"
expect_focus 3 "the refusal"
row_has 9 "maX games per day ··" || fail "the emptied field: $(row_text 9)"
[ ! -e "$work/status" ] || fail "the editor ended on a refused save"
expect_door_holds
type_text 7
wait_until "the mended field" row_has 9 "maX games per day 7·"
keys F10
expect_end 0
expect_file "the mended save" 'C:\BBS\' 2 7 5 2 4 1 ZOR N

# Other texts the reader could not take back are refused too; moving on
# brings the usual hint back, and Escape leaves without saving.
for text in - -- 1.; do
  fresh_door
  start_editor
  keys M-g
  type_text "$text"
  keys M-s
  wait_until "the refusal of '$text'" row_has 22 "Games per day needs a whole number, -32768..32767"
  expect_focus 2 "the refusal of '$text'"
  keys Tab
  expect_focus 3 "Tab after the refusal of '$text'"
  wait_until "the hint after '$text'" row_has 22 "Tab, ALT + Letter, or Mouse to Enter and move"
  keys Escape
  expect_end 0
  expect_door_holds
done

# Another writer changes the file while the editor is open (sed -i renames
# a new file over it): F10 writes nothing and says so; F10 again overwrites.
fresh_door
existing_file
start_editor
wait_until "the file's values before the change" row_has 9 "maX games per day 20"
sed -i 's/^AB/ZZ/' "$cfg"
keys F10
wait_until "the changed-on-disk refusal" row_has 22 "ZORVANE.CFG changed on disk: save again to overwrite it"
[ ! -e "$work/status" ] || fail "the editor ended on a save over a changed file"
expect_file "another writer's change kept" 'D:\DOORS\ZV\' 3 20 7 0 2 5 ZZ Y
keys F10
expect_end 0
expect_file "the second F10" 'D:\DOORS\ZV\' 3 20 7 0 2 5 AB Y
expect_door_holds ZORVANE.CFG

# Whole numbers outside the noted ranges are saved as typed.
fresh_door
start_editor
keys M-g
type_text -3
expect_focus 3 "-3 in games per day"
type_text 00
expect_focus 4 "00 in the maximum"
type_text 99
expect_focus 5 "99 in the rounds"
type_text 0
wait_until "0 in the make-up days" row_has 11 "Number of Make-up days 0·"
keys F10
expect_end 0
expect_file "unchecked numbers" 'C:\BBS\' -3 00 99 0 4 1 ZOR N

# A read-only ZORVANE.CFG, for a user who may not write it (root may, so
# as root the editor runs as nobody): its values are shown, the hint bar
# says a save will fail, and Save stops with run-time error 5, the file as
# it was.
read_only_file() {
  local as_user="" before
  fresh_door
  existing_file
  chmod 444 "$cfg"
  if [ "$(id -u)" = 0 ]; then
    if ! id nobody >/dev/null 2>&1 || ! command -v setpriv >/dev/null; then
      echo "SKIP read-only file: running as root, and there is no user nobody or no setpriv"
      return
    fi
    as_user="setpriv --reuid=$(id -u nobody) --regid=$(id -g nobody) --clear-groups"
    chmod 711 "$work"
    chown -R nobody "$door"
    if ! $as_user test -x "$zorvcfg" -a -r "$cfg"; then
      echo "SKIP read-only file: the user nobody cannot reach $zorvcfg or $cfg"
      return
    fi
  fi
  before=$(file_facts)
  start_editor "$as_user"
  row_has 7 'Path to drop file D:\DOORS\ZV\·' || fail "not the file's path: $(row_text 7)"
  row_has 9 "maX games per day 20" || fail "not the file's maximum: $(row_text 9)"
  row_has 22 "ZORVANE.CFG cannot be written: Save will fail" || fail "no word of it: $(row_text 22)"
  keys M-s
  wait_exit
  [ "$(exit_status)" = 5 ] || fail "exit code $(exit_status) saving over a read-only file"
  grep -qxE 'Runtime error 005 at [0-9A-F]{4}:[0-9A-F]{4}\.' "$work/stdout" ||
    fail "report: $(cat "$work/stdout")"
  [ "$(wc -l <"$work/stdout")" = 1 ] || fail "more than the report on standard output"
  expect_file "a refused write" 'D:\DOORS\ZV\' 3 20 7 0 2 5 AB Y
  [ "$(file_facts)" = "$before" ] || fail "the read-only file was touched: $(file_facts)"
  expect_door_holds ZORVANE.CFG
}
read_only_file
echo "editor save: ok"
