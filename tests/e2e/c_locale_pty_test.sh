#!/usr/bin/env bash
# The editor in the C locale on a pseudo-terminal driven by the terminal
# model (c_locale_terminal). The start-up asks where "é" left the cursor;
# a model that takes each byte as a character answers two columns on, and
# after that question the editor writes no byte above 7Fh: the frame comes
# from the line-drawing set. A model that decodes UTF-8 answers one column
# on and gets the picture in UTF-8 as in a UTF-8 locale.
set -u
zorvcfg=$(realpath "$1")
tool="$2/c_locale_terminal"
door=$(mktemp -d)
trap 'rm -rf "$door"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# run MODE: the tool's report as shell variables (probe, high_after_probe,
# title, corner, status).
run() {
  local key value
  while read -r key value; do
    printf -v "${key//-/_}" %s "$value"
  done < <("$tool" "$zorvcfg" "$door" "$1")
  [ "${status:-}" = 0 ] || fail "$1: the editor ended with ${status:-nothing} after Escape"
  [ "$probe" = yes ] || fail "$1: the editor did not ask where \"é\" left the cursor"
  [ "$title" = yes ] || fail "$1: no picture on the model's screen"
}

run bytes
[ "$high_after_probe" = 0 ] || fail "bytes: $high_after_probe bytes above 7Fh after the question"
[ "$corner" = U+250C ] || fail "bytes: the frame's corner is $corner, not the line-drawing set's"
run utf-8
[ "$high_after_probe" -gt 1000 ] || fail "utf-8: only $high_after_probe bytes above 7Fh: not UTF-8"
[ "$corner" = U+2554 ] || fail "utf-8: the frame's corner is $corner, not the double line"
[ ! -e "$door/ZORVANE.CFG" ] || fail "Escape wrote ZORVANE.CFG"
echo "c_locale_pty: no byte above 7Fh after the question on a byte terminal; UTF-8 on a UTF-8 one"
