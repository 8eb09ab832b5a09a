#!/usr/bin/env bash
# Installs the Debian packages one use of the project needs:
#   run    build the editor (compiler, CMake, Ninja, make, terminfo headers,
#          lld for the layout of its code)
#   test   the run set and what the test command needs (GoogleTest, tmux,
#          python3 for reading the JSON output and screenshots, git and clang-format
#          for the layout, valgrind, clang for the fuzz build, the X terminal
#          tests (with xwd for screenshots, and kitty on Mesa's software
#          OpenGL), the arm64 and armhf cross builds under qemu-user, the
#          Windows build under Wine)
#   bench  the run set and the benchmarks (Google Benchmark, dialog)
#   deb    the run set and what building the Debian package needs
# As root it runs apt-get; otherwise it prints the lines to run.
set -euo pipefail

run=(cmake ninja-build make g++ lld libncurses-dev)
cross_arches=(arm64 armhf)
case "${1:-}" in
  run) packages=("${run[@]}") ;;
  test)
    packages=("${run[@]}" libgtest-dev libgmock-dev googletest tmux perl python3 git clang-format
              valgrind clang libclang-rt-dev xvfb xterm xdotool x11-apps
              kitty libgl1 libglx-mesa0 libgl1-mesa-dri fonts-dejavu-core locales screen
              qemu-user g++-aarch64-linux-gnu g++-arm-linux-gnueabihf
              libncurses-dev:arm64 libncurses-dev:armhf
              mingw-w64 wine wine64) ;;
  bench) packages=("${run[@]}" libbenchmark-dev dialog) ;;
  deb) packages=("${run[@]}" build-essential debhelper dpkg-dev lintian
                 libgtest-dev libgmock-dev) ;;
  *) echo "usage: install-deps.sh run|test|bench|deb" >&2; exit 2 ;;
esac

# Foreign architectures the chosen set's packages need, not yet known to dpkg.
arches=()
for a in "${cross_arches[@]}"; do
  if printf '%s\n' "${packages[@]}" | grep -q ":$a\$" &&
     ! { dpkg --print-architecture; dpkg --print-foreign-architectures; } | grep -qx "$a"; then
    arches+=("$a")
  fi
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  for a in "${arches[@]}"; do dpkg --add-architecture "$a"; done
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Run as root:" >&2
  for a in "${arches[@]}"; do echo "  dpkg --add-architecture $a" >&2; done
  echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
