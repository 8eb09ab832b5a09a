#!/usr/bin/env bash
# Runs every benchmark against one optimised build: the micro benchmarks of
# the hot paths (key decoder, painting, a typed key, a focus move, the
# presenter), then the editor and a dialog form side by side on
# pseudo-terminals, once in each colour mode (the 256 colours that
# TERM=xterm-256color gives, then ZORVCFG_COLORS=vga, ansi and mono), and
# once more with a terminal model that speaks the keyboard protocol. Extra
# arguments go to the side-by-side benchmark (e.g. --runs 9, --idle 10,
# --hold 2).
set -euo pipefail
build=${1:-build/release}
shift || true
"$build/decoder_bench"
"$build/editor_bench"
"$build/present_bench"
"$build/pty_bench" "$build/zorvcfg" "$@"
for colours in vga ansi mono; do
  ZORVCFG_COLORS=$colours "$build/pty_bench" "$build/zorvcfg" "$@"
done
"$build/pty_bench" "$build/zorvcfg" --keyboard-protocol "$@"
