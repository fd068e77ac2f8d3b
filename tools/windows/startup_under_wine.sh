#!/usr/bin/env bash
# Start-up of kestavon.exe under Wine against the empty Qt Widgets program
# built from the same Qt (build_empty_program.sh): the time from process
# start until the X server maps the program's window, measured by the
# start-up benchmark's probe, both programs alternating, on a fresh Xvfb
# screen without a window manager; prints the medians and their ratio.
#
#   tools/windows/startup_under_wine.sh [RUNS]      (default 15)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
runs=${1:-15}

"$root/tools/require_packages.sh" wine wine64 xvfb
probe="$root/build/bench/startup/window_mapped_probe"
[ -x "$probe" ] || "$root/tools/build.sh" window_mapped_probe >/dev/null
programs=("$root/build-windows/kestavon.exe" "$root/build-windows-empty/empty_qt_program.exe")
for program in "${programs[@]}"; do
  [ -f "$program" ] || { echo "There is no $program: run build_kestavon.sh and build_empty_program.sh first." >&2; exit 1; }
done

source "$here/wine_prefix.sh"
export LC_ALL=C.UTF-8
results=$(mktemp)
display_file=$(mktemp)
# The X server picks a free display number itself and writes it down.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
trap 'wineserver -k 2>/dev/null || true; kill "$xvfb_pid" 2>/dev/null || true; rm -f "$results" "$display_file"' EXIT
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || { echo "the virtual screen did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$display_file")"
use_wine_prefix "$root/build-windows/wine-prefix" >/dev/null
# The Wine server stays up between the runs, as it does on a desktop where
# other Windows programs run; one unmeasured start each fills the caches.
wineserver -p
wine="$(command -v wine)"
for program in "${programs[@]}"; do (cd "$(dirname "$program")" && "$probe" "$wine" "$program" >/dev/null); done
for _ in $(seq "$runs"); do
  for program in "${programs[@]}"; do
    echo "$(basename "$program") $(cd "$(dirname "$program")" && "$probe" "$wine" "$program")" >>"$results"
  done
done

median() {
  awk -v p="$1" '$1 == p { print $2 }' "$results" | sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
program_ms=$(median kestavon.exe); empty_ms=$(median empty_qt_program.exe)
echo "median of $runs alternating runs under $(wine --version) on $(nproc) cores"
printf '%-22s %12s\n' "" "mapped (ms)" "kestavon.exe" "$program_ms" "empty_qt_program.exe" "$empty_ms"
awk -v a="$program_ms" -v b="$empty_ms" 'BEGIN { printf "%-22s %11.2fx\n", "ratio", a / b }'
