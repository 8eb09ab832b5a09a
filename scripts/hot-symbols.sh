#!/usr/bin/env bash
# Writes cmake/hot_symbols.txt: the functions of zorvcfg that an editing
# session runs (start-up in each colour mode, typing, moving between
# fields, a click, Escape), as callgrind sees them. The link puts them
# together (cmake/hot_symbols.txt, with lld), so the code the session never
# reaches stays off the resident pages. Run it again after large changes;
# a name that is gone is ignored and a new function is only placed with
# the rest.
# Usage: scripts/hot-symbols.sh [BUILD]   (default build/release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
zorvcfg=$(realpath "${1:-$root/build/release}/zorvcfg")
for tool in valgrind tmux python3; do
  command -v "$tool" >/dev/null || { echo "hot-symbols: $tool is missing" >&2; exit 1; }
done
work=$(mktemp -d)
socket="hot-symbols-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null; rm -rf "$work"' EXIT

# session MODE [FILE]: one editing session under callgrind in an 80x25 tmux,
# in a door of its own; with FILE the door holds a ZORVANE.CFG and other
# files, as an operator's does.
session() {
  mkdir -p "$work/door-$1"
  if [ -n "${2:-}" ]; then
    touch "$work/door-$1/ZORVANE.EXE" "$work/door-$1/README.TXT"
    "$zorvcfg" --set games=3 "$work/door-$1" >/dev/null
  fi
  tmux -L "$socket" new-session -d -x 80 -y 25 \
    "cd '$work/door-$1' && env -i TERM=xterm-256color LANG=C.UTF-8 HOME='$work' ZORVCFG_COLORS=$1 \
     valgrind --tool=callgrind --demangle=no --callgrind-out-file='$work/calls-$1' '$zorvcfg'"
  sleep 5
  for key in Tab 3 BSpace Tab BTab Right Tab Right; do
    tmux -L "$socket" send-keys "$key"
    sleep 0.3
  done
  # A click on the first field, then Escape.
  tmux -L "$socket" send-keys -l $'\e[<0;30;6M\e[<0;30;6m'
  sleep 0.5
  tmux -L "$socket" send-keys Escape
  for _ in $(seq 50); do
    tmux -L "$socket" has-session 2>/dev/null || break
    sleep 0.2
  done
}

session ""
session vga
session ansi file
session mono file
python3 - "$root/cmake/hot_symbols.txt" "$work"/calls-* <<'PY'
import re, sys
names = set()
for path in sys.argv[2:]:
    objects, functions, current = {}, {}, None
    for line in open(path):
        found = re.match(r'^(c?ob|c?fn)=\((\d+)\)(?: (.*))?$', line.strip())
        if not found:
            continue
        kind, number, name = found.groups()
        table = objects if kind.endswith('ob') else functions
        if name:
            table[number] = name
        if kind == 'ob':
            current = objects[number]
        elif kind == 'fn' and current and current.endswith('/zorvcfg'):
            # callgrind tells a function's recursive calls apart by 'N.
            names.add(re.sub(r"'\d+$", '', functions[number]))
names = sorted(n for n in names if not n.startswith(('(', '0x')))
with open(sys.argv[1], 'w') as out:
    out.write('\n'.join(names) + '\n')
print(f'hot-symbols: {len(names)} functions in {sys.argv[1]}')
PY
