#!/usr/bin/env bash
# Start-up cost of the main window against an empty Qt window built the same
# way: time from process start until the window is mapped, and peak memory.
#
#   bench/startup/startup_bench.sh [BUILD_DIR] [RUNS]
#
# Runs both programs RUNS times (default 30), alternating, on a fresh Xvfb
# screen without a window manager, and prints the medians and their ratios.
set -euo pipefail

top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build}
runs=${2:-30}
probe=$build/bench/startup/window_mapped_probe
programs=("$build/ui/kestavon" "$build/bench/startup/kestavon_empty_window")
for file in "$probe" "${programs[@]}"; do
  [ -x "$file" ] || { echo "missing $file: build first" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "missing Xvfb: apt-get install xvfb" >&2; exit 1; }

display=:$((200 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp 2>/dev/null &
xvfb_pid=$!
results=$(mktemp)
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$results"' EXIT
export DISPLAY=$display
for _ in $(seq 50); do "$probe" /bin/true >/dev/null 2>&1 && break || true; [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

# One unmeasured start each, so both find the libraries in the page cache.
for program in "${programs[@]}"; do "$probe" "$program" >/dev/null; done
for _ in $(seq "$runs"); do
  for program in "${programs[@]}"; do
    echo "$(basename "$program") $("$probe" "$program")" >>"$results"
  done
done

median() {  # program column
  awk -v p="$1" -v c="$2" '$1 == p { print $c }' "$results" | sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
window_ms=$(median kestavon 2); empty_ms=$(median kestavon_empty_window 2)
window_kib=$(median kestavon 3); empty_kib=$(median kestavon_empty_window 3)
echo "median of $runs alternating runs on $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
printf '%-22s %12s %12s\n' "" "mapped (ms)" "peak (KiB)"
printf '%-22s %12s %12s\n' "Kestavon main window" "$window_ms" "$window_kib"
printf '%-22s %12s %12s\n' "empty Qt window" "$empty_ms" "$empty_kib"
awk -v a="$window_ms" -v b="$empty_ms" -v c="$window_kib" -v d="$empty_kib" \
  'BEGIN { printf "%-22s %11.2fx %11.2fx\n", "ratio", a / b, c / d }'
