#!/usr/bin/env bash
# Makes the release archives of the checked-out commit and their checksums:
#
#   tools/release.sh [OUT_DIR] [linux] [windows]
#
# kestavon-<version>-linux-x86_64.tar.gz (Release build against the system's
# Qt) and kestavon-<version>-windows-x86_64.zip (cross-built against the
# static Qt of tools/windows/build_qt.sh) go to OUT_DIR (default release-out/)
# with SHA256SUMS beside them. Without platforms named it makes the Linux
# tarball, and the Windows zip when the Qt for Windows is built.
#
# Two runs on the same commit give the same bytes, wherever the source lies
# and whenever they run: every time stamp is the commit's (SOURCE_DATE_EPOCH),
# the program files carry no build path (-ffile-prefix-map) and no link time,
# and the archives hold their entries in one order, owned by root, with fixed
# modes (tools/normalise_archive.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:-$root/release-out}" && cd "${1:-$root/release-out}" && pwd)"
shift || true
platforms=("$@")
if [ ${#platforms[@]} -eq 0 ]; then
  platforms=(linux)
  source "$root/tools/windows/qt_location.sh"
  [ -f "$windows_qt_finished" ] && platforms+=(windows)
fi

SOURCE_DATE_EPOCH="$(git -C "$root" log -1 --format=%ct)"
export SOURCE_DATE_EPOCH
# The system's time zone and language change nothing in the archives.
export TZ=UTC LC_ALL=C.UTF-8
umask 022

rm -f "$out"/kestavon-*.tar.gz "$out"/kestavon-*.zip "$out/SHA256SUMS"
for platform in "${platforms[@]}"; do
  case $platform in
    linux)
      "$root/tools/require_packages.sh" g++ make cmake qt6-base-dev qt6-tools-dev \
        qt6-l10n-tools qt6-translations-l10n libfontconfig-dev
      build="$root/build-release"
      cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$root/=" >/dev/null
      cmake --build "$build" --parallel "$(nproc)"
      rm -rf "$build/package"
      (cd "$build" && cpack -G TGZ -B "$build/package" >/dev/null)
      "$root/tools/normalise_archive.sh" "$build"/package/kestavon-*-linux-*.tar.gz
      cp "$build"/package/kestavon-*-linux-*.tar.gz "$out/"
      ;;
    windows)
      "$root/tools/windows/build_kestavon.sh" >/dev/null
      cp "$root"/build-windows/kestavon-*-windows-*.zip "$out/"
      ;;
    *)
      echo "unknown platform '$platform': linux or windows" >&2
      exit 2
      ;;
  esac
done
(cd "$out" && sha256sum kestavon-* >SHA256SUMS && cat SHA256SUMS)
