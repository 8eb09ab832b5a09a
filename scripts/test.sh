#!/usr/bin/env bash
# Checks that the folders of src/terminal include one another one way, and
# that the sources are laid out as .clang-format says; builds the tests with
# AddressSanitizer and UndefinedBehaviorSanitizer and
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

# The folders of src/terminal form no loop.
bash scripts/check-layers.sh >/dev/null
# The sources are laid out as .clang-format says.
git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
  'fuzz/*.cpp' 'fuzz/*.h' | xargs -0 clang-format --dry-run -Werror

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
