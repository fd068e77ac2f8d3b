#!/usr/bin/env bash
# Builds Kestavon with its tests and benchmarks, and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"

"$root/tools/build.sh"
# The tests of the installed folder work the real window on a virtual screen.
"$root/tools/require_packages.sh" xvfb icewm xdotool
ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)"
