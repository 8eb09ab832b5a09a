#!/usr/bin/env bash
# Bursts of input, in tmux: a paste longer than the keys read ahead with a
# mouse press behind it, then the release and Escape (or SIGTERM); a paste
# of refused characters; a bracketed paste into a field that moves on when
# full. None may keep the editor from answering.
set -u
source "$(dirname "$0")/job_helpers.sh"

# The editor's processor time so far, in clock ticks (1/100 s).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$editor_pid/stat" 2>/dev/null; }

# end_within SECONDS WHAT: the job ends within SECONDS; $ticks holds the
# processor time it used, as last seen while it ran.
end_within() {
  local seen
  ticks=0
  for _ in $(seq $(($1 * 20))); do
    seen=$(cpu_ticks) && [ -n "$seen" ] && ticks=$seen
    [ -s "$work/after" ] && return 0
    sleep 0.05
  done
  fail "$2: still running after $1 s"
}

# paste_raw FILE: FILE sent to the editor as the terminal would send it
# typed, without paste brackets.
paste_raw() {
  tm load-buffer "$1"
  tm paste-buffer -d
}

press=$'\e[<0;2;2M'
release=$'\e[<0;2;2m'
printf '%s' "$(printf 'a%.0s' $(seq 1030))$press" >"$work/burst"

for ending in Escape TERM; do
  write_known_file
  start_editor
  paste_raw "$work/burst"
  printf '%s' "$release" >"$work/release"
  paste_raw "$work/release"
  if [ "$ending" = Escape ]; then
    tm send-keys Escape
    expected=0
  else
    kill -TERM "$editor_pid"
    expected=143
  fi
  end_within 2 "1030 keys and a press, then $ending"
  status_is "$ending after the burst" "$expected"
  [ "$ticks" -lt 50 ] || fail "$ending after the burst: $ticks ticks of processor time"
  file_untouched || fail "$ending after the burst: the file changed"
  tm kill-server
done

# 500 characters the games field refuses: one beep, not 50 seconds of them.
write_known_file
start_editor
tm send-keys M-g
printf 'x%.0s' $(seq 500) >"$work/refused"
paste_raw "$work/refused"
tm send-keys Escape
end_within 2 "500 refused characters, then Escape"
status_is "Escape after refused characters" 0

# A bracketed paste of "100" into the two-digit games field: 10 and a
# beep, and the field after it (maximum games, 12) keeps its value.
write_known_file
start_editor
tm send-keys M-g
tm set-buffer 100
tm paste-buffer -p -d
wait_until "the pasted games" pane_has "Games per day 10"
pane_has "maX games per day 12" || fail "the paste reached the next field: $(tm capture-pane -p | grep -i games)"
tm send-keys F10
status_is "F10 after the paste" 0
[ "$(sed -n 2,3p "$cfg" | tr -d '\r' | tr '\n' ' ')" = "10 12 " ] ||
  fail "saved after the paste: $(od -c "$cfg" | head -3)"
# What the editor sent last about pasting turns bracketing off.
[ "$(grep -aoE $'\e\\[\\?2004[hl]' "$work/output" | tail -1)" = $'\e[?2004l' ] ||
  fail "bracketed paste left on"
# A paste whose end mark comes in two writes, a pause between them: the
# mark still ends the paste, and nothing of it is typed (games 4).
write_known_file
start_editor
tm send-keys M-g
printf '\e[200~4\e[20' >"$work/paste-start"
paste_raw "$work/paste-start"
sleep 0.3
printf '1~' >"$work/paste-end"
paste_raw "$work/paste-end"
wait_until "the pasted games" pane_has "Games per day 4"
tm send-keys F10
status_is "F10 after the cut paste" 0
[ "$(sed -n 2p "$cfg" | tr -d '\r')" = 4 ] || fail "saved after the cut paste: $(od -c "$cfg" | head -3)"

# Two clicks with a key after each, all in one write: each click moves the
# focus before the key behind it is typed (games 7, rounds 9).
write_known_file
start_editor
printf '\e[<0;29;8M\e[<0;29;8m7\e[<0;32;10M\e[<0;32;10m9' >"$work/clicks"
paste_raw "$work/clicks"
wait_until "the second typed key" pane_has "Number of Rounds 9"
tm send-keys F10
status_is "F10 after the clicks" 0
[ "$(sed -n 2,4p "$cfg" | tr -d '\r' | tr '\n' ' ')" = "7 12 9 " ] ||
  fail "saved after the clicks: $(od -c "$cfg" | head -3)"

echo PASS
