#!/usr/bin/env bash
# The Windows build, from the test command: zorvcfg.exe and the Windows
# unit tests cross-built with mingw-w64 (warnings are errors), then run
# under Wine: the unit tests, and the editor in tmux. The Wine prefix is
# made once per run, quietly, inside the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}

build=build/windows
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORV_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake
cmake --build "$build" -j "$jobs"

export WINEDEBUG=-all WINEPREFIX="$PWD/$build/wine-prefix"
rm -rf "$WINEPREFIX"
if ! wineboot --init >/dev/null 2>&1 || ! wine cmd /c exit 0 >/dev/null 2>&1; then
  echo "SKIP: Wine cannot start here, so zorvcfg.exe was built but not run"
  exit 0
fi
wineserver --wait
(cd "$build" && ctest --output-on-failure --no-tests=error -j "$jobs")
wineserver --kill 2>/dev/null || true
