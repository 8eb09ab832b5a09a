#!/usr/bin/env bash
# zorvcfg --check as a plain process, with no terminal at all (setsid takes
# the controlling terminal away, stdin is /dev/null): a good file, a bad
# one, none, a directory of that name, here or in a DIRECTORY (which the
# messages name); what it prints, where, its exit code, and that it never
# writes.
set -u
zorvcfg=$(realpath "$1")
source "$(dirname "$0")/tmux_helpers.sh"

door="$work/door"
mkdir "$door"

# check DIRECTORY-ARGUMENTS...: runs it from $work without a terminal.
check() {
  (cd "$work" && setsid -w "$zorvcfg" --check "$@" </dev/null >"$work/out" 2>"$work/err")
  echo $? >"$work/status"
}
status() { cat "$work/status"; }
expect_status() { [ "$(status)" = "$1" ] || fail "$2: exit code $(status), not $1"; }
expect_out() { [ "$(cat "$work/out")" = "$1" ] || fail "$2: printed '$(cat "$work/out")'"; }
expect_err() { [ "$(cat "$work/err")" = "$1" ] || fail "$2: said '$(cat "$work/err")'"; }
door_files() { (cd "$door" && ls -A); }

printf 'C:\\DOORS\\\r\n3\r\n12\r\n6\r\n1\r\n2\r\n5\r\nABC\r\nY\r\n' >"$door/ZORVANE.CFG"
before=$(md5sum <"$door/ZORVANE.CFG")
settings='Path to drop file: C:\DOORS\
Games per day: 3
maX games per day: 12
Number of Rounds: 6
Number of Make-up days: 1
Primary Color: 2
Card Back color: 5
Card back mEssage: ABC
Keep Log file?: Y'
check door
expect_status 0 "a good file"
expect_out "$settings" "a good file"
expect_err "" "a good file"
(cd "$door" && setsid -w "$zorvcfg" --check </dev/null >"$work/out" 2>"$work/err")
expect_out "$settings" "a good file in the current directory"
[ "$(md5sum <"$door/ZORVANE.CFG")" = "$before" ] || fail "the good file changed"
[ "$(door_files)" = ZORVANE.CFG ] || fail "files beside it: $(door_files)"

printf 'C:\\BBS\\\r\n2\r\n7x\r\n5\r\n' >"$door/ZORVANE.CFG"
check door
expect_status 106 "7x on line 3"
expect_out "" "7x on line 3"
expect_err 'zorvcfg: door/ZORVANE.CFG line 3: "7x" is not a whole number' "7x on line 3"

printf 'C:\\BBS\\\r\n\r\n70000\r\n' >"$door/ZORVANE.CFG"
check door
expect_status 201 "70000 after an empty line"
expect_err 'zorvcfg: door/ZORVANE.CFG line 3: 70000 is outside -32768..32767' "70000"

rm "$door/ZORVANE.CFG"
check door
expect_status 0 "no file"
expect_out "no door/ZORVANE.CFG; the editor would start with the defaults" "no file"
expect_err "" "no file"
[ -z "$(door_files)" ] || fail "a file was created: $(door_files)"

mkdir "$door/ZORVANE.CFG"
check door
expect_status 0 "a directory named ZORVANE.CFG"
expect_out "door/ZORVANE.CFG does not open for reading and writing (Is a directory); the editor would start with the defaults" \
  "a directory named ZORVANE.CFG"
expect_err "" "a directory named ZORVANE.CFG"
[ "$(door_files)" = ZORVANE.CFG ] || fail "files beside the directory: $(door_files)"
rmdir "$door/ZORVANE.CFG"

check missing
expect_status 2 "a DIRECTORY that does not exist"
expect_err "zorvcfg: cannot change into 'missing': No such file or directory" "a missing DIRECTORY"

printf 'C:\\BBS\\\r\n' >"$door/ZORVANE.CFG"
(cd "$door" && "$zorvcfg" --check >/dev/full 2>"$work/err")
echo $? >"$work/status"
expect_status 1 "standard output on a full disk"
expect_err "zorvcfg: cannot write standard output: No space left on device" "a full standard output"
echo "check option: ok"
