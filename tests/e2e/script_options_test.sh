#!/usr/bin/env bash
# --get, --set and --check as a configuration tool runs them, with no
# terminal: each name read and set, values the fields refuse, the same set
# twice writing once, a FILE of any name, the warnings and --strict, JSON
# that a JSON parser takes.
set -u
zorvcfg=$(realpath "$1")
build=$(realpath "$2")
source "$(dirname "$0")/tmux_helpers.sh"

door="$work/door"
mkdir "$door"
good='C:\DOORS\\\r\n3\r\n12\r\n6\r\n1\r\n2\r\n5\r\nABC\r\nY\r\n'

# run ARGUMENTS...: from $work, with no controlling terminal.
run() {
  (cd "$work" && setsid -w "$zorvcfg" "$@" </dev/null >"$work/out" 2>"$work/err")
  echo $? >"$work/status"
}
expect() { # STATUS OUT ERR WHAT
  [ "$(cat "$work/status")" = "$1" ] || fail "$4: exit code $(cat "$work/status"), not $1 ($(cat "$work/err"))"
  [ "$(cat "$work/out")" = "$2" ] || fail "$4: printed '$(cat "$work/out")'"
  [ "$(cat "$work/err")" = "$3" ] || fail "$4: said '$(cat "$work/err")'"
}
json_parses() { python3 -c 'import json,sys; json.load(sys.stdin)' <"$work/out" || fail "$1: not JSON: $(cat "$work/out")"; }

printf "$good" >"$door/ZORVANE.CFG"
for pair in path='C:\DOORS\' games=3 max-games=12 rounds=6 makeup-days=1 color=2 \
  card-back-color=5 message=ABC keep-log=Y MaxGamesPerDay=12 KEEPLOG=Y; do
  run --get "${pair%%=*}" door
  expect 0 "${pair#*=}" "" "--get ${pair%%=*}"
done
run --get colour door
[ "$(cat "$work/status")" = 2 ] || fail "--get colour: exit code $(cat "$work/status")"
grep -qF 'path, games, max-games' "$work/err" || fail "--get colour does not list the names"

# set NAME=VALUE LINE EXPECTED-LINE: the saved bytes with that line changed.
lines=('C:\DOORS\' 3 12 6 1 2 5 ABC Y)
names=(path games max-games rounds makeup-days color card-back-color message keep-log)
accepted=('d:\door' 9 -5 99 0 7 6 'x y' n)
saved=('D:\DOOR\' 9 -5 99 0 7 6 'x y' N)
refused=('C:\0123456789012345678901234567890123456' 100 1x 123 '' 12 -1 ABCD YES)
for i in "${!names[@]}"; do
  printf "$good" >"$door/ZORVANE.CFG"
  run --set "${names[$i]}=${accepted[$i]}" door
  expect 0 changed "" "--set ${names[$i]}=${accepted[$i]}"
  want=("${lines[@]}")
  want[$i]=${saved[$i]}
  [ "$(cat "$door/ZORVANE.CFG")" = "$(printf '%s\r\n' "${want[@]}")" ] ||
    fail "--set ${names[$i]}: saved $(od -c "$door/ZORVANE.CFG")"
  printf "$good" >"$door/ZORVANE.CFG"
  before=$(md5sum <"$door/ZORVANE.CFG")
  run --set "${names[$i]}=${refused[$i]}" door
  [ "$(cat "$work/status")" = 10 ] || fail "--set ${names[$i]}=${refused[$i]}: exit code $(cat "$work/status")"
  grep -qF "zorvcfg: ${names[$i]}: \"${refused[$i]}\"" "$work/err" || fail "--set ${names[$i]}: said $(cat "$work/err")"
  [ "$(md5sum <"$door/ZORVANE.CFG")" = "$before" ] || fail "--set ${names[$i]}=${refused[$i]} wrote"
done
run --set games=100 door
expect 10 "" 'zorvcfg: games: "100" does not fit "##"' "--set games=100"

# Values in the locale's UTF-8, as typing them gives them: code page 437.
export LC_ALL=C.UTF-8
run --set message=$'\xc3\xa9\xe2\x94\x8c' door
expect 0 changed "" "--set message in UTF-8"
[ "$(sed -n 8p "$door/ZORVANE.CFG" | od -An -tx1 | tr -d ' ')" = 82da0d0a ] ||
  fail "--set message in UTF-8 saved $(sed -n 8p "$door/ZORVANE.CFG" | od -An -tx1)"
run --set message=$'\xe2\x82\xac' door
[ "$(cat "$work/status")" = 10 ] || fail "--set of a euro sign: exit code $(cat "$work/status")"
unset LC_ALL

# As a configuration tool: set, set again (untouched), check.
rm "$door/ZORVANE.CFG"
run --set games=4 keep-log=y door
expect 0 changed "" "first set"
touch -d '2001-01-01' "$door/ZORVANE.CFG"
stamp=$(stat -c %Y.%i "$door/ZORVANE.CFG")
run --set games=4 keep-log=Y door
expect 0 unchanged "" "second set"
[ "$(stat -c %Y.%i "$door/ZORVANE.CFG")" = "$stamp" ] || fail "the second set touched the file"
run --check --strict door
[ "$(cat "$work/status")" = 0 ] || fail "check after set: $(cat "$work/err")"

# Another writer changes the file after this run read it to its end and
# before it writes: exit 11, nothing written, the other writer's bytes kept.
printf "$good" >"$door/ZORVANE.CFG"
(cd "$work" && ZORVANE_TEST_FILE="$door/ZORVANE.CFG" ZORVANE_TEST_BYTES=$'OTHER\r\n' \
  LD_PRELOAD="$build/libchange_after_read.so" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  setsid -w "$zorvcfg" --set games=4 door </dev/null >"$work/out" 2>"$work/err")
echo $? >"$work/status"
expect 11 "" "zorvcfg: door/ZORVANE.CFG changed after it was read; nothing is written" \
  "a file changed between read and write"
[ "$(cat "$door/ZORVANE.CFG")" = $'OTHER\r' ] || fail "the other writer's file: $(od -c "$door/ZORVANE.CFG")"
[ "$(ls -A "$door")" = ZORVANE.CFG ] || fail "files beside it: $(ls -A "$door")"

# A FILE of any name; a new one in an existing directory for --set.
printf "$good" >"$work/door.conf.tmp"
run --check --format=lines door.conf.tmp
[ "$(sed -n 2p "$work/out")" = games=3 ] || fail "--check FILE: $(cat "$work/out")"
run --get rounds "$work/door.conf.tmp"
expect 0 6 "" "--get FILE"
run --set rounds=8 door/new.cfg
expect 0 changed "" "--set a new FILE"
run --get rounds door/new.cfg
expect 0 8 "" "--get the new FILE"
run --get rounds door/none.cfg
[ "$(cat "$work/status")" = 2 ] || fail "--get a missing FILE: exit code $(cat "$work/status")"

# check_warns FILE-BYTES WARNING WHAT: the warning named by the path given,
# exit 0, and 12 under --strict.
check_warns() {
  printf "$1" >"$door/ZORVANE.CFG"
  run --check door
  [ "$(cat "$work/status")" = 0 ] || fail "$3: exit code $(cat "$work/status")"
  grep -qxF "zorvcfg: door/ZORVANE.CFG $2" "$work/err" || fail "$3: said '$(cat "$work/err")'"
  run --check --strict door
  [ "$(cat "$work/status")" = 12 ] || fail "$3 --strict: exit code $(cat "$work/status")"
  run --check --format=json door
  json_parses "$3"
}
check_warns 'C:\\BBS\\\n2\n10\n5\n2\n4\n1\nZOR\nN\n' \
  "has line ends of LF alone: it reads as one line" "LF line ends"
check_warns "$(printf 'A%.0s' {1..300})\r\n2\r\n10\r\n5\r\n2\r\n4\r\n1\r\nZOR\r\nN\r\n" \
  "holds more than the editor keeps: the path is cut to 40 characters" "a 300-character path"
check_warns "${good}TENTH\r\n" \
  "holds more than the editor keeps: the lines after the ninth are dropped" "a tenth line"
rm "$door/ZORVANE.CFG"
printf "$good" >"$door/zorvane.cfg"
run --check door
grep -qxF "zorvcfg: door/ZORVANE.CFG is absent; zorvane.cfg is not read" \
  "$work/err" || fail "lower-case name: said '$(cat "$work/err")'"
run --check --strict door
[ "$(cat "$work/status")" = 12 ] || fail "lower-case name --strict: exit code $(cat "$work/status")"
rm "$door/zorvane.cfg"

# JSON with quotes, backslashes, control and code page 437 bytes.
printf 'C:\\"Q"\\\001\r\n3\r\n12\r\n6\r\n1\r\n2\r\n5\r\n\202\t\r\nY\r\n' >"$door/ZORVANE.CFG"
run --check --format=json door
json_parses "JSON of odd bytes"
python3 -c 'import json,sys; d=json.load(sys.stdin); assert d["path"]=="C:\\\"Q\"\\\u0001", d; assert d["message"]=="\u00e9\t", d; assert d["games"]==3' \
  <"$work/out" || fail "JSON values: $(cat "$work/out")"
run --get message --format=json door
json_parses "--get JSON"
printf 'P\r\n7x\r\n' >"$door/ZORVANE.CFG"
run --check --format=json door
[ "$(cat "$work/status")" = 106 ] || fail "JSON of a bad file: exit code $(cat "$work/status")"
python3 -c 'import json,sys; d=json.load(sys.stdin); assert d["errors"] and "path" not in d' \
  <"$work/out" || fail "JSON of a bad file: $(cat "$work/out")"

# A file this user cannot write is read and said to be so (as root, run
# as nobody, who then owns nothing here).
printf "$good" >"$door/ZORVANE.CFG"
chmod 444 "$door/ZORVANE.CFG"
as_user=""
if [ "$(id -u)" = 0 ] && id nobody >/dev/null 2>&1 && command -v setpriv >/dev/null; then
  as_user="setpriv --reuid=$(id -u nobody) --regid=$(id -g nobody) --clear-groups"
  chmod 755 "$work" "$door"
fi
if [ "$(id -u)" != 0 ] || [ -n "$as_user" ]; then
  (cd "$work" && setsid -w $as_user "$zorvcfg" --get games door </dev/null >"$work/out" 2>"$work/err")
  echo $? >"$work/status"
  expect 0 3 "" "--get of a read-only file"
  (cd "$work" && setsid -w $as_user "$zorvcfg" --check --strict door </dev/null >"$work/out" 2>"$work/err")
  echo $? >"$work/status"
  [ "$(cat "$work/status")" = 12 ] || fail "read-only --strict: exit code $(cat "$work/status")"
  grep -qxF "zorvcfg: door/ZORVANE.CFG cannot be written (Permission denied): Save will fail" \
    "$work/err" || fail "read-only: said '$(cat "$work/err")'"
  grep -qxF "Games per day: 3" "$work/out" || fail "read-only: printed '$(cat "$work/out")'"
else
  echo "SKIP read-only file: running as root without the user nobody or setpriv"
fi
chmod 644 "$door/ZORVANE.CFG"
echo "script options: ok"
