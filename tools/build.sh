#!/usr/bin/env bash
# Configures and builds the project in build/ with everything it needs;
# the arguments are the targets (all when none are given).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# The compiler and build tools, Qt, fontconfig (the fonts made ready at
# start-up), the Tahoma stand-in, the test and benchmark libraries, and
# libxcb for the start-up benchmark's window probe.
"$root/tools/require_packages.sh" g++ make cmake qt6-base-dev qt6-tools-dev qt6-l10n-tools \
  qt6-translations-l10n libfontconfig-dev fonts-wine \
  libgtest-dev libbenchmark-dev libxcb1-dev

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$root/build" --parallel "$(nproc)" "${targets[@]}"
