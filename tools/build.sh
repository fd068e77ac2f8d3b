#!/usr/bin/env bash
# Configures and builds the project with everything it needs; the arguments
# are the targets (all when none are given).
#
#   tools/build.sh [TARGET...]               in build/
#   tools/build.sh --sanitized [TARGET...]   in build-sanitized/, with
#                                            AddressSanitizer and
#                                            UndefinedBehaviorSanitizer, and
#                                            without the benchmarks
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# The compiler and build tools, Qt, fontconfig (the fonts made ready at
# start-up), the Tahoma stand-in, the test and benchmark libraries, and
# libxcb for the start-up benchmark's window probe.
"$root/tools/require_packages.sh" g++ make cmake qt6-base-dev qt6-tools-dev qt6-l10n-tools \
  qt6-translations-l10n libfontconfig-dev fonts-wine \
  libgtest-dev libbenchmark-dev libxcb1-dev

build="$root/build"
settings=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = --sanitized ]; then
  shift
  build="$root/build-sanitized"
  sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  settings+=(-DKESTAVON_BUILD_BENCHMARKS=OFF "-DCMAKE_CXX_FLAGS=$sanitizers"
             "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined")
fi
cmake -S "$root" -B "$build" "${settings[@]}" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
