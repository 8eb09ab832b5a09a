#!/usr/bin/env bash
# The folders of src/terminal include one another only one way: each
# include "terminal/B/..." in a file of src/terminal/A/ is an edge from A to
# B, and tsort fails when the edges make a loop. Prints the edges.
set -euo pipefail
cd "$(dirname "$0")/.."
edges=$(for file in src/terminal/*/*.cpp src/terminal/*/*.h; do
  from=$(basename "$(dirname "$file")")
  sed -n 's|^#include "terminal/\([a-z_0-9]*\)/.*"|\1|p' "$file" | while read -r to; do
    if [ "$to" != "$from" ]; then echo "$from $to"; fi
  done
done | sort -u)
echo "$edges"
if ! echo "$edges" | tsort >/dev/null; then
  echo "src/terminal: the folders include one another in a loop" >&2
  exit 1
fi
