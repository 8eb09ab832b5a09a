#!/usr/bin/env bash
# Runs every benchmark against one optimised build: the key decoder, the
# screen presenter (bytes against the plainest encoding), and the processor
# time of a program waiting for a key.
set -euo pipefail
build=${1:-build/release}
"$build/decoder_bench"
"$build/present_bench"
bash "$(dirname "$0")/idle_cpu.sh" "$build/key_echo" "$(mktemp)"
