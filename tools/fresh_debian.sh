#!/usr/bin/env bash
# Runs a command of the checkout inside a fresh minimal Debian 12, where
# nothing was installed by hand: not a compiler, not CMake, not Qt. It proves
# that the README's commands install everything they use.
#
#   tools/fresh_debian.sh [COMMAND...]     (default: ./test.sh)
#
# Needs root (debootstrap, chroot, mounts). The minimal system is made once
# with debootstrap and kept as a tarball in $KESTAVON_FRESH_DEBIAN_CACHE
# (default /var/cache/kestavon/fresh-debian), so later runs on the same
# machine start from the same untouched system in seconds; every run unpacks
# it anew and throws it away afterwards. The checkout's files (those git
# tracks or would track; no build folders) are copied to /root/kestavon in
# it, and the command runs there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ "$(id -u)" -eq 0 ] || { echo "tools/fresh_debian.sh needs root (debootstrap, chroot)." >&2; exit 1; }
[ $# -gt 0 ] || set -- ./test.sh

cache=${KESTAVON_FRESH_DEBIAN_CACHE:-/var/cache/kestavon/fresh-debian}
mirror=${KESTAVON_DEBIAN_MIRROR:-http://deb.debian.org/debian}
base=$cache/bookworm-minbase.tar
"$root/tools/require_packages.sh" debootstrap git

if [ ! -f "$base" ]; then
  echo "Making a minimal Debian 12 with debootstrap (kept in $cache)"
  mkdir -p "$cache"
  making=$(mktemp -d "$cache/making.XXXXXX")
  trap 'rm -rf "$making"' EXIT
  debootstrap --variant=minbase bookworm "$making/system" "$mirror" >"$making/debootstrap.log" 2>&1 ||
    { tail -20 "$making/debootstrap.log" >&2; echo "debootstrap failed." >&2; exit 1; }
  # No package lists and no downloaded packages: the first apt-get inside
  # starts as on a new machine.
  rm -rf "$making/system/var/lib/apt/lists/"* "$making/system/var/cache/apt/archives/"*.deb
  tar -C "$making/system" -cf "$base.part" .
  mv "$base.part" "$base"
  rm -rf "$making"
  trap - EXIT
fi

system=$(mktemp -d /var/tmp/kestavon-fresh-debian.XXXXXX)
trap 'rm -rf --one-file-system "$system"' EXIT
tar -C "$system" -xf "$base"
cp /etc/resolv.conf "$system/etc/resolv.conf"
mkdir -p "$system/root/kestavon"
git -C "$root" ls-files -z --cached --others --exclude-standard |
  (cd "$root" && xargs -0 tar -cf - --no-recursion --ignore-failed-read) |
  tar -C "$system/root/kestavon" -xf -

echo "Running $* in a fresh Debian 12 ($system)"
# The mounts live in a namespace of their own and go with it, however the
# command ends.
quoted=$(printf '%q ' "$@")
unshare --mount --fork bash -euo pipefail -c '
  system=$1; command=$2
  mount -t proc proc "$system/proc"
  mount -t sysfs sysfs "$system/sys"
  mount --rbind /dev "$system/dev"
  mount -t tmpfs tmpfs "$system/tmp"
  chmod 1777 "$system/tmp"
  exec chroot "$system" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c "cd /root/kestavon && $command"
' fresh-debian "$system" "$quoted"
