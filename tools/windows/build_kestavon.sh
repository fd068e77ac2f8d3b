#!/usr/bin/env bash
# Cross-builds kestavon.exe for 64-bit Windows against the static Qt that
# build_qt.sh made, checks that the program stands alone and carries its icon
# and version information, and packs the release zip into build-windows/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$root/build-windows"

"$root/tools/require_packages.sh" cmake ninja-build g++-mingw-w64-x86-64-posix \
  binutils-mingw-w64-x86-64 qt6-base-dev-tools icoutils zip

source "$here/qt_location.sh"
if [ ! -f "$windows_qt_finished" ]; then
  echo "There is no Qt for Windows in $windows_qt_prefix yet: run $here/build_qt.sh first." >&2
  exit 1
fi

started=$SECONDS
export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"
command -v "$CMAKE_CXX_COMPILER_LAUNCHER" >/dev/null || unset CMAKE_CXX_COMPILER_LAUNCHER
cmake -G Ninja -S "$root" -B "$build" \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
  -DCMAKE_PREFIX_PATH="$windows_qt_prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
echo "Built kestavon.exe in $((SECONDS - started)) s"

exe="$build/kestavon.exe"
"$here/check_executable.sh" "$exe"

rm -f "$build"/kestavon-*-windows-*.zip
(cd "$build" && cpack -G ZIP >/dev/null)
zip_file=$(ls "$build"/kestavon-*-windows-*.zip)
unzip -l "$zip_file"
echo "Release zip: $zip_file ($(du -k "$zip_file" | cut -f1) kB), done in $((SECONDS - started)) s"
