#!/usr/bin/env bash
# Builds the campaign core's tests and the window tests with AddressSanitizer
# and UndefinedBehaviorSanitizer (in build-sanitized/) and runs them: a read
# of freed memory, an overflow or undefined behaviour fails the test that
# met it, with the sanitizer's report in the log.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/tools/build.sh" --sanitized

# Leaks are not looked for: Qt and fontconfig keep caches to the end of the
# process by design, which LeakSanitizer would report in every window test.
export ASAN_OPTIONS=detect_leaks=0:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for suite in tests/campaign tests/ui; do
  ctest --test-dir "$root/build-sanitized/$suite" --output-on-failure --parallel "$(nproc)"
done
