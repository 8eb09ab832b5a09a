#!/usr/bin/env bash
# The processor time an idle program takes while it waits for a key: starts
# it under tmux, lets it settle, and reads its CPU time from /proc over 10 s.
# Usage: bench/idle_cpu.sh PROGRAM [ARGS...]  (e.g. build/dbg/key_echo /tmp/codes)
# Passes when it used under 0.1% of one core.
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: $0 PROGRAM [ARGS...]" >&2; exit 2; }
socket="zv-idle-$$"
seconds=10
trap 'tmux -L "$socket" kill-server 2>/dev/null || true' EXIT

tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 "$(printf '%q ' "$@")"
sleep 1
pid="$(tmux -L "$socket" list-panes -F '#{pane_pid}')"

# utime + stime, fields 14 and 15 of /proc/PID/stat, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hertz="$(getconf CLK_TCK)"

before="$(cpu_ticks)"
sleep "$seconds"
after="$(cpu_ticks)"

awk -v used="$((after - before))" -v hz="$hertz" -v s="$seconds" 'BEGIN {
  percent = used / hz / s * 100
  printf "idle CPU: %d ticks of 1/%d s in %d s = %.3f%% of one core\n", used, hz, s, percent
  exit !(percent < 0.1)
}'
