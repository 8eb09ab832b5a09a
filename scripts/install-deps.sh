#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need.
# As root it runs apt-get; otherwise it prints the one line to run.
set -euo pipefail

packages=(cmake ninja-build g++ libncurses-dev libgtest-dev libgmock-dev
          libbenchmark-dev tmux clang libclang-rt-14-dev xvfb xterm xdotool locales
          dialog valgrind perl
          mingw-w64 googletest wine wine64)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Run as root:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
