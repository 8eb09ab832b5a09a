#!/usr/bin/env bash
# Builds the Debian package from a copy of the tree in build/deb (so that
# dpkg-buildpackage's results land there, not beside the checkout) and runs
# lintian on it. Prints the .deb's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/deb
rm -rf "$out"
mkdir -p "$out/zorvcfg"
tar --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$out/zorvcfg"
(cd "$out/zorvcfg" && dpkg-buildpackage -us -uc -b)
changes=$(ls "$out"/zorvcfg_*.changes)
lintian --info --display-info --fail-on error,warning "$changes"
ls "$(pwd)/$out"/zorvcfg_*.deb
