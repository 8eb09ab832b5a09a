#!/usr/bin/env bash
# Hostile terminal input, in tmux. Megabytes of pseudo-random bytes pasted
# into running editors (fixed seeds, so a failure can be replayed): each
# ends by itself (the bytes hold Tab, Enter, F10, Alt+S, Escape, clicks) or
# on a following Escape, and leaves ZORVANE.CFG either as it was or in a form
# the editor starts on again. Then a megabyte of keys and reports that end
# nothing (control characters, cursor keys, mouse motion, unknown sequences,
# broken UTF-8) is worked through, and a following Escape still ends it.
set -u
source "$(dirname "$0")/job_helpers.sh"
# The noise reaches the shell's terminal too once an editor has ended:
# there it must neither raise signals nor echo.
pane_setup='stty -isig -echo'
# Seeds whose runs end in each way: by themselves without saving, by a
# save, in well under half a minute each.
seeds="1 2 3 4 5 10 19 21"
noise_bytes=524288

noise() {
  LC_ALL=C awk -v seed="$1" -v n="$noise_bytes" \
    'BEGIN { srand(seed); for (i = 0; i < n; i++) printf "%c", int(rand() * 256) }'
}
window_has() { tm capture-pane -p -t "$1" | grep -qF -- "$2"; }
all_ended() {
  local seed
  for seed in $seeds; do [ -s "$work/seed$seed/status" ] || return 1; done
}

# Each seed's editor in a window of its own, all at once: a refused key
# beeps for 100 ms, so one run can take seconds.
start_pane "sleep 120"
for seed in $seeds; do
  dir="$work/seed$seed"
  mkdir "$dir"
  printf "$known_bytes" >"$dir/ZORVANE.CFG"
  noise "$seed" >"$dir/noise"
  editor_script "$dir" true
  tm new-window -d -n "seed$seed" "sh -m '$dir/pane.sh'"
done
for seed in $seeds; do
  wait_until "the editor of seed $seed" window_has "seed$seed" "Path to drop file"
  tm load-buffer -b "seed$seed" "$work/seed$seed/noise"
  tm paste-buffer -d -b "seed$seed" -t "seed$seed"
done
# Escape now and then, for an editor the noise has not ended; each comes
# alone, after a pause longer than the Escape key's quiet time.
for tick in $(seq 600); do
  all_ended && break
  if ((tick % 20 == 0)); then
    for seed in $seeds; do [ -s "$work/seed$seed/status" ] || tm send-keys -t "seed$seed" Escape; done
  fi
  sleep 0.1
done
all_ended || fail "an editor still runs a minute after the noise and Escape"

for seed in $seeds; do
  dir="$work/seed$seed"
  [ "$(cat "$dir/status")" = 0 ] || fail "seed $seed: status $(cat "$dir/status"): $(cat "$dir/stdout" "$dir/stderr")"
  [ "$(cat "$dir/ZORVANE.CFG")" = "$(printf "$known_bytes")" ] && continue
  # A saved file: the editor starts on it again.
  editor_script "$dir" true
  tm new-window -d -n "again$seed" "sh -m '$dir/pane.sh'"
  wait_until "the editor on the file of seed $seed" eval \
    'window_has "again$seed" "Path to drop file" || test -s "$dir/status"'
  [ ! -s "$dir/status" ] || fail "seed $seed saved a file the editor does not start on: $(cat "$dir/stdout")"
  tm send-keys -t "again$seed" Escape
  wait_until "the editor on the file of seed $seed to end" test -s "$dir/status"
  [ "$(cat "$dir/status")" = 0 ] || fail "seed $seed: status $(cat "$dir/status") on its saved file"
done
tm kill-server

# About a megabyte that ends nothing and beeps nowhere, then a marker typed
# over the start of the path (D:\DOORS\): once it shows, all was worked through.
write_known_file
start_editor
unit=$'\x01\x02\x03\x04\x05\x06\x07\x0b\x0c\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a\x1c\x1d\x1e\x1f'
unit+=$'\e[C\e[D\e[F\e[1;5C\e[99;99~\e[<35;20;10M\e[<35;70;3M\e[?1;2c\xff\xfe\x80\xc3\xe2\x82\e[H'
junk=$unit
while [ ${#junk} -lt 1000000 ]; do junk+=$junk; done
printf '%s' "$junk" >"$work/junk"
tm load-buffer "$work/junk"
tm paste-buffer -d
tm send-keys -l MARKER
wait_long 40 "the marker after the junk" pane_has 'Path to drop file MARKERRS\'
tm send-keys Escape
wait_until "the editor to end after the junk" test -s "$work/status"
[ "$(cat "$work/status")" = 0 ] || fail "status $(cat "$work/status") after the junk"
file_untouched || fail "the junk changed the file"
echo PASS
