#!/usr/bin/env bash
# Builds Kestavon with its tests and benchmarks, and runs every test; then
# builds the core's and the window tests again with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs them so.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"

"$root/tools/build.sh"
# The tests of the installed folder work the real window on a virtual screen.
"$root/tools/require_packages.sh" xvfb icewm xdotool
ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)"
"$root/tools/sanitized_tests.sh"
