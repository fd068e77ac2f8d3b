#!/usr/bin/env bash
# Builds Kestavon with its tests and benchmarks, and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"

"$root/tools/build.sh"
ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)"
