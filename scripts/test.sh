#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs all of them (unit tests on the fake PC, tmux tests of the real
# binary); then builds them optimised, where some warnings only show, and
# runs the unit tests there too, and the valgrind run, which needs a build
# without sanitizers; then fuzzes each target for a few seconds; then
# builds the unit tests for arm64 and armhf and runs them under qemu-user;
# then the Windows build under Wine.
# Warnings are errors in all of these builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)

build=build/debug
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORV_SANITIZE=ON -DZORV_WERROR=ON
cmake --build "$build" -j "$jobs"
(cd "$build" && ctest --output-on-failure --no-tests=error -j "$jobs")

build=build/optimised
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORV_WERROR=ON
cmake --build "$build" -j "$jobs"
(cd "$build" && ctest --output-on-failure --no-tests=error -j "$jobs" -L 'unit|valgrind')

bash scripts/fuzz.sh "${ZORV_FUZZ_SECONDS:-5}"

# The ARM machines: a block of its own.
bash scripts/cross-test.sh "$jobs"

# The Windows console build, cross-built and run under Wine.
bash scripts/windows-test.sh "$jobs"
