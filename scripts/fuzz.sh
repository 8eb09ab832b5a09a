#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan)
# and runs each for the given number of seconds (default 10), starting from
# its seed corpus in fuzz/corpus/<target>/ when there is one. Findings go to
# build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
bash scripts/install-deps.sh test
build=build/fuzz
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZORV_FUZZ=ON -DZORV_SANITIZE=ON -DZORV_TESTS=OFF -DZORV_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
mkdir -p "$build/findings"
for target in "$build"/*_fuzz; do
  name=$(basename "$target")
  work="$build/corpus/$name"
  mkdir -p "$work"
  [ -d "fuzz/corpus/$name" ] && cp -n "fuzz/corpus/$name"/* "$work"/ 2>/dev/null || true
  echo "fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/findings/$name-" "$work" 2>&1 | grep -E '^(stat::|==|SUMMARY|#[0-9]+ *DONE)' || true
  # libFuzzer leaves a crash-* or leak-* file for every failure it found.
  if compgen -G "$build/findings/$name-*" >/dev/null; then
    echo "$name found a failure: $(ls "$build/findings/$name-"*)" >&2
    exit 1
  fi
done
