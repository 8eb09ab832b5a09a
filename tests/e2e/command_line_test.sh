#!/usr/bin/env bash
# The command line of the real binary. --help and --version answer on
# standard output with exit code 0 and need no terminal; a wrong option, a
# second DIRECTORY or one that is no directory get a message on standard
# error and exit code 2; without a controlling terminal the editor says so
# in one line and ends with 1. In tmux, with standard input and output
# redirected, it still runs on the terminal, in the DIRECTORY given.
set -u
zorvcfg=$(realpath "$1")
source "$(dirname "$0")/tmux_helpers.sh"

door="$work/door"
mkdir "$door"
printf 'C:\\BBS\\\r\n2\r\n10\r\n' >"$door/ZORVANE.CFG"
before=$(md5sum <"$door/ZORVANE.CFG")

# run ARGUMENTS...: in $door, with no controlling terminal.
run() {
  (cd "$door" && setsid -w "$zorvcfg" "$@" </dev/null >"$work/out" 2>"$work/err")
  echo $? >"$work/status"
}
status() { cat "$work/status"; }
untouched() {
  [ "$(md5sum <"$door/ZORVANE.CFG")" = "$before" ] || fail "$1: the file changed"
  [ "$(cd "$door" && ls -A)" = ZORVANE.CFG ] || fail "$1: files beside it"
}

run --help
[ "$(status)" = 0 ] || fail "--help: exit code $(status)"
head -1 "$work/out" | grep -qxF 'Usage: zorvcfg [DIRECTORY]' || fail "--help: $(head -1 "$work/out")"
for words in ZORVANE.CFG --check Shift+Tab F10 Alt+S Escape Alt+A mouse; do
  grep -qF -- "$words" "$work/out" || fail "--help does not name $words"
done
[ ! -s "$work/err" ] || fail "--help wrote to standard error: $(cat "$work/err")"
untouched --help
cp "$work/out" "$work/help"
run -h
[ "$(status)" = 0 ] || fail "-h: exit code $(status)"
cmp -s "$work/out" "$work/help" || fail "-h does not say what --help says"

# The version is the build's project version.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$2/CMakeCache.txt")
run --version
[ "$(status)" = 0 ] || fail "--version: exit code $(status)"
grep -qxF "zorvcfg $version" "$work/out" || fail "--version: $(cat "$work/out"), not $version"

# wrong MESSAGE ARGUMENTS...: exit code 2, the message, then the usage.
wrong() {
  local message=$1
  shift
  run "$@"
  [ "$(status)" = 2 ] || fail "$*: exit code $(status)"
  [ ! -s "$work/out" ] || fail "$*: printed on standard output"
  [ "$(head -1 "$work/err")" = "$message" ] || fail "$*: said '$(head -1 "$work/err")'"
  sed -n 2p "$work/err" | grep -qxF 'Usage: zorvcfg [DIRECTORY]' || fail "$*: no usage"
  untouched "$*"
}
wrong "zorvcfg: unknown option '--edit'" --edit
wrong "zorvcfg: unknown option '-x'" -x
wrong "zorvcfg: '-h' goes alone" . -h
wrong "zorvcfg: one DIRECTORY only, not also 'two'" one two
wrong "zorvcfg: '--help' goes alone" --help .

# no_directory MESSAGE DIRECTORY: one line, exit code 2.
no_directory() {
  run "$2"
  [ "$(status)" = 2 ] || fail "$2: exit code $(status)"
  [ "$(cat "$work/err")" = "$1" ] || fail "$2: said '$(cat "$work/err")'"
  untouched "$2"
}
no_directory "zorvcfg: cannot change into 'missing': No such file or directory" missing
mkfifo "$work/pipe"
no_directory "zorvcfg: '../pipe' is neither a directory nor a regular file" ../pipe

run
[ "$(status)" = 1 ] || fail "without a terminal: exit code $(status)"
[ "$(wc -l <"$work/err")" = 1 ] || fail "without a terminal: $(cat "$work/err")"
grep -q '^zorvcfg.*terminal' "$work/err" || fail "without a terminal: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "without a terminal: printed $(cat "$work/out")"
untouched "without a terminal"

# In tmux from $work, standard input and output redirected: the editor
# reads door/ZORVANE.CFG, whose 70000 stops it with the report and the
# plain line. An editor still open after a second gets Escape.
rm -f "$work/status"
printf 'C:\\BBS\\\r\n70000\r\n' >"$door/ZORVANE.CFG"
start_pane "cd '$work' && '$zorvcfg' door <'/dev/null' >'$work/out' 2>'$work/err'; echo \$? >'$work/status'; sleep 30" 80 25
wait_for_status "$work/status"
[ "$(status)" = 201 ] || fail "in tmux with DIRECTORY: exit code $(status)"
grep -qxE 'Runtime error 201 at [0-9A-F]{4}:[0-9A-F]{4}\.' "$work/out" || fail "report: $(cat "$work/out")"
[ "$(cat "$work/err")" = 'zorvcfg: ZORVANE.CFG line 2: 70000 is outside -32768..32767' ] ||
  fail "plain line: $(cat "$work/err")"
echo "command line: ok"
