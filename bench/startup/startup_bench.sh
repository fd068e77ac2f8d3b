#!/usr/bin/env bash
# Start-up cost of the main window against three yardsticks built the same
# way: an empty Qt widget, a Qt widget showing one line of text (the floor of
# any window with text: fonts and the screen-reader bridge before the map),
# and an empty Qt main window set up as Kestavon's is (style, fonts). Time
# from process start until the window is mapped, and peak memory.
#
#   bench/startup/startup_bench.sh [BUILD_DIR] [RUNS]
#
# Runs the four programs RUNS times (default 30), alternating, on a fresh
# Xvfb screen without a window manager, and prints the medians and the
# main window's ratios to each yardstick. The programs get a session bus of
# their own, as a desktop gives one (dbus-run-session, Debian's dbus-bin):
# without one, each program's screen-reader bridge first tries to start a
# bus and fails, which a player's desktop never makes it do.
# KESTAVON_BENCH_SESSION_BUS=no measures without one.
set -euo pipefail
if [ "${KESTAVON_BENCH_SESSION_BUS:-yes}" = no ]; then
  unset DBUS_SESSION_BUS_ADDRESS
elif [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- "$0" "$@"
fi

top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build}
runs=${2:-30}
probe=$build/bench/startup/window_mapped_probe
programs=("$build/ui/kestavon" "$build/bench/startup/kestavon_empty_widget"
          "$build/bench/startup/kestavon_one_label" "$build/bench/startup/kestavon_empty_window")
for file in "$probe" "${programs[@]}"; do
  [ -x "$file" ] || { echo "missing $file: build first" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "missing Xvfb: apt-get install xvfb" >&2; exit 1; }

# The X server picks a free display number and reports it once it is ready.
results=$(mktemp)
report=$(mktemp -u)
runtime=$(mktemp -d)
mkfifo "$report"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$report" 2>/dev/null &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$results" "$report" "$runtime"' EXIT
read -r -t 30 number <"$report" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# A session's own runtime folder, as a desktop gives one.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$runtime}

# One unmeasured start each, so all find the libraries in the page cache.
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
window_ms=$(median kestavon 2); window_kib=$(median kestavon 3)
widget_ms=$(median kestavon_empty_widget 2); widget_kib=$(median kestavon_empty_widget 3)
label_ms=$(median kestavon_one_label 2); label_kib=$(median kestavon_one_label 3)
empty_ms=$(median kestavon_empty_window 2); empty_kib=$(median kestavon_empty_window 3)
echo "median of $runs alternating runs on $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg), session bus: $([ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] && echo yes || echo no)"
printf '%-34s %12s %12s\n' "" "mapped (ms)" "peak (KiB)"
printf '%-34s %12s %12s\n' "Kestavon main window" "$window_ms" "$window_kib"
printf '%-34s %12s %12s\n' "empty Qt widget" "$widget_ms" "$widget_kib"
printf '%-34s %12s %12s\n' "Qt widget with one line of text" "$label_ms" "$label_kib"
printf '%-34s %12s %12s\n' "empty Qt main window, set up alike" "$empty_ms" "$empty_kib"
ratio() {  # label, the yardstick's time and memory
  awk -v l="$1" -v a="$window_ms" -v b="$2" -v c="$window_kib" -v d="$3" \
    'BEGIN { printf "%-34s %11.2fx %11.2fx\n", l, a / b, c / d }'
}
ratio "ratio to the empty widget" "$widget_ms" "$widget_kib"
ratio "ratio to one line of text" "$label_ms" "$label_kib"
ratio "ratio to the empty main window" "$empty_ms" "$empty_kib"
