#!/usr/bin/env bash
# Builds the unit tests for the ARM machines a door may run on (arm64 and
# armhf) with Debian's cross compilers, optimised and without sanitizers,
# and runs them under qemu-user. Usage: cross-test.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
# Debian 12's qemu-user (7.2) does not survive a fork of a dynamically
# linked program: the child spins (arm64) or crashes (armhf). The tests that
# fork a child are left out here; they run natively in the other builds.
forking='^(TerminalInputTest\.AHangUpEndsTheProgramEvenWhereHangUpsAreIgnored|LocaleCharset\.(TheLocaleNamesTheSet|GlyphsInTheSetTheLineDrawingSetOrAscii)|PosixReplacement\.(ADirectoryRemovedOrReplacedIsToldSo|AnOrdinaryUserSavingAnotherUsersFileRewritesItInPlace|ReadOnlyFileStopsWith5ForAnOrdinaryUser|ReadersSeeTheOldFileOrANewOneWhole|WhatIsNoRegularFileIsNotOpenedNorReplaced|WritableFileInAnUnwritableDirectorySavesInPlace))$'
for triplet in aarch64-linux-gnu arm-linux-gnueabihf; do
  build=build/cross-$triplet
  echo "== unit tests for $triplet under qemu-user"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORV_WERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="cmake/toolchains/$triplet.cmake" >/dev/null
  cmake --build "$build" -j "$jobs" --target zorv_unit_tests >/dev/null
  (cd "$build" && ctest --no-tests=error -j "$jobs" -L unit -E "$forking" --timeout 120 \
    --output-on-failure | grep -v '^ *Start \|Test *#.*Passed')
done
