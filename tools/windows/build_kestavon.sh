#!/usr/bin/env bash
# Cross-builds kestavon.exe for 64-bit Windows against the static Qt that
# build_qt.sh made, checks that the program stands alone and carries its icon
# and version information, and packs the release zip into build-windows/.
# The same commit gives the same kestavon.exe and zip, byte for byte: the
# linker stamps the program with the commit's time (SOURCE_DATE_EPOCH), no
# build path enters it, and the zip is normalised (tools/normalise_archive.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$root/build-windows"

"$root/tools/require_packages.sh" cmake ninja-build g++-mingw-w64-x86-64-posix \
  binutils-mingw-w64-x86-64 qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools \
  qt6-translations-l10n icoutils zip unzip

source "$here/qt_location.sh"
source "$here/configure_for_windows.sh"
if [ ! -f "$windows_qt_finished" ]; then
  echo "There is no Qt for Windows in $windows_qt_prefix yet: run $here/build_qt.sh first." >&2
  exit 1
fi

SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct)}"
export SOURCE_DATE_EPOCH

started=$SECONDS
configure_for_windows "$build" "$windows_qt_prefix" -DBUILD_TESTING=OFF
cmake --build "$build" --parallel "$(nproc)"
echo "Built kestavon.exe in $((SECONDS - started)) s"

exe="$build/kestavon.exe"
"$here/check_executable.sh" "$exe"

rm -f "$build"/kestavon-*-windows-*.zip
(cd "$build" && cpack -G ZIP >/dev/null)
zip_file=$(ls "$build"/kestavon-*-windows-*.zip)
"$root/tools/normalise_archive.sh" "$zip_file"
unzip -l "$zip_file"
echo "Release zip: $zip_file ($(du -k "$zip_file" | cut -f1) kB), done in $((SECONDS - started)) s"
