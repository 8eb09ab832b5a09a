#!/usr/bin/env bash
# Builds the optimised editor and runs it on ZORVANE.CFG in the directory
# this is started from.
set -euo pipefail
here=$(pwd)
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORV_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target zorvcfg >/dev/null
binary=$(pwd)/$build/zorvcfg
cd "$here"
exec "$binary"
