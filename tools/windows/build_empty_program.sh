#!/usr/bin/env bash
# Builds the floor of kestavon.exe, the empty Qt widget of the start-up bench
# (bench/startup/empty_widget.cpp, through empty_program/), with the same
# static Qt, toolchain and flags, into build-windows-empty/, and prints both
# programs' sizes once stripped, as the release zip carries them. Run
# build_kestavon.sh first.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$root/build-windows-empty"

"$root/tools/require_packages.sh" cmake ninja-build g++-mingw-w64-x86-64-posix \
  binutils-mingw-w64-x86-64 qt6-base-dev-tools
source "$here/qt_location.sh"
if [ ! -f "$windows_qt_finished" ]; then
  echo "There is no Qt for Windows in $windows_qt_prefix yet: run $here/build_qt.sh first." >&2
  exit 1
fi
program="$root/build-windows/kestavon.exe"
[ -f "$program" ] || { echo "There is no $program: run $here/build_kestavon.sh first." >&2; exit 1; }

cmake -G Ninja -S "$here/empty_program" -B "$build" \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
  -DCMAKE_PREFIX_PATH="$windows_qt_prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null

stripped_bytes() {
  local copy
  copy=$(mktemp)
  x86_64-w64-mingw32-strip -o "$copy" "$1"
  stat -c %s "$copy"
  rm -f "$copy"
}
program_bytes=$(stripped_bytes "$program")
empty_bytes=$(stripped_bytes "$build/empty_qt_program.exe")
awk -v p="$program_bytes" -v e="$empty_bytes" 'BEGIN {
  printf "kestavon.exe         %9d bytes  %5.2f MB stripped\n", p, p / 1e6
  printf "empty_qt_program.exe %9d bytes  %5.2f MB stripped\n", e, e / 1e6
  printf "ratio                %9.3f\n", p / e
}'
