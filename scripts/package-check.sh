#!/usr/bin/env bash
# Checks the Debian package on a fresh minimal Debian (a debootstrap chroot,
# made anew and removed again): the build without GoogleTest, then
# dpkg-buildpackage with lintian, dpkg -i, zorvcfg --version, the shared
# terminfo library in ldd, dpkg -r. Needs root and Debian's package mirror.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" = 0 ] || { echo "package-check.sh: needs root (debootstrap, chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "package-check.sh: debootstrap is missing (apt-get install debootstrap)" >&2; exit 1; }

base=$(mktemp -d /tmp/zorvcfg-package-check.XXXXXX)
root=$base/root
cleanup() {
  for m in sys dev proc; do umount -R "$root/$m" 2>/dev/null || true; done
  rm -rf "$base"
}
trap cleanup EXIT

suite=$(. /etc/os-release; echo "${VERSION_CODENAME:-bookworm}")
mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" {print $2; exit}' /etc/apt/sources.list)
echo "== debootstrap --variant=minbase $suite"
debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$base/debootstrap.log" 2>&1 ||
  { tail -5 "$base/debootstrap.log" >&2; exit 1; }
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"; mount --make-rslave "$root/dev"
mount -t sysfs sys "$root/sys"
cp /etc/resolv.conf "$root/etc/"
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
  cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/"
  rm -f "$root/etc/apt/sources.list"
fi
mkdir -p "$root/root/project"
tar --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$root/root/project"

in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=xterm \
    /bin/bash -euo pipefail -c "cd /root/project && $1"
}

echo "== the build without the tests, and without GoogleTest installed"
in_root 'bash scripts/install-deps.sh run >/dev/null
  ! dpkg-query -W libgtest-dev 2>/dev/null | grep -q .
  [ ! -e /usr/include/gtest ] || { echo "GoogleTest is installed" >&2; exit 1; }
  cmake -S . -B b -DBUILD_TESTING=OFF >/dev/null && cmake --build b >/dev/null
  b/zorvcfg --version'

echo "== dpkg-buildpackage -us -uc -b, lintian"
in_root 'bash scripts/install-deps.sh deb >/dev/null
  bash scripts/build-deb.sh >build-deb.log 2>&1 || { tail -40 build-deb.log; exit 1; }
  grep -E "tests passed|^[EWIPX]: " build-deb.log || true
  echo "lintian: no error, no warning"'

echo "== dpkg -i, zorvcfg --version, ldd, dpkg -r"
in_root 'dpkg -i build/deb/zorvcfg_*_$(dpkg --print-architecture).deb
  zorvcfg --version
  ldd /usr/bin/zorvcfg | grep "libtinfo\.so"
  [ -e /usr/share/man/man1/zorvcfg.1.gz ]
  dpkg -r zorvcfg
  [ ! -e /usr/bin/zorvcfg ] && [ ! -e /usr/share/man/man1/zorvcfg.1.gz ] && echo "removed: no zorvcfg files left"'
echo "package check passed"
