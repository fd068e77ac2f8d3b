#!/usr/bin/env bash
# Start-up cost of the main window against three yardsticks built the same
# way: an empty Qt widget, a Qt widget showing one line of text (the floor of
# any window with text: fonts and the screen-reader bridge before the map),
# and an empty Qt main window set up as Kestavon's is (style, fonts). Time
# from process start until the window is mapped, and peak memory. In Russian
# too: Kestavon started with "--language ru" against the one-line widget
# started alike, which then loads the same two catalogues as Kestavon and
# shows its line in Russian.
#
#   bench/startup/startup_bench.sh [BUILD_DIR] [RUNS]
#
# Runs the six starts RUNS times (default 30), alternating, on a fresh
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
# Each start by a name of its own: a program and its arguments.
names=(window widget label empty window_ru label_ru)
declare -A starts=(
  [window]="$build/ui/kestavon"
  [widget]="$build/bench/startup/kestavon_empty_widget"
  [label]="$build/bench/startup/kestavon_one_label"
  [empty]="$build/bench/startup/kestavon_empty_window"
  [window_ru]="$build/ui/kestavon --language ru"
  [label_ru]="$build/bench/startup/kestavon_one_label --language ru"
)
for file in "$probe" "${starts[window]}" "${starts[widget]}" "${starts[label]}" "${starts[empty]}"; do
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

# Each program's own file is read back from the disk, as after a restart:
# a file just written by the linker sits in the page cache in large pieces,
# which the kernel maps whole, and the peak would depend on whether the
# program was built a minute ago.
for file in "${starts[window]}" "${starts[widget]}" "${starts[label]}" "${starts[empty]}"; do
  sync "$file"
  dd if="$file" iflag=nocache count=0 status=none
done
# One unmeasured start each, so all find the libraries in the page cache.
# A start's words are split on purpose: the program, then its arguments.
# shellcheck disable=SC2086
for name in "${names[@]}"; do "$probe" ${starts[$name]} >/dev/null; done
for _ in $(seq "$runs"); do
  for name in "${names[@]}"; do
    # shellcheck disable=SC2086
    echo "$name $("$probe" ${starts[$name]})" >>"$results"
  done
done

median() {  # start, column
  awk -v p="$1" -v c="$2" '$1 == p { print $c }' "$results" | sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
window_ms=$(median window 2); window_kib=$(median window 3)
widget_ms=$(median widget 2); widget_kib=$(median widget 3)
label_ms=$(median label 2); label_kib=$(median label 3)
empty_ms=$(median empty 2); empty_kib=$(median empty 3)
window_ru_ms=$(median window_ru 2); window_ru_kib=$(median window_ru 3)
label_ru_ms=$(median label_ru 2); label_ru_kib=$(median label_ru 3)
echo "median of $runs alternating runs on $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg), session bus: $([ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] && echo yes || echo no)"
printf '%-40s %12s %12s\n' "" "mapped (ms)" "peak (KiB)"
printf '%-40s %12s %12s\n' "Kestavon main window" "$window_ms" "$window_kib"
printf '%-40s %12s %12s\n' "empty Qt widget" "$widget_ms" "$widget_kib"
printf '%-40s %12s %12s\n' "Qt widget with one line of text" "$label_ms" "$label_kib"
printf '%-40s %12s %12s\n' "empty Qt main window, set up alike" "$empty_ms" "$empty_kib"
printf '%-40s %12s %12s\n' "Kestavon main window, in Russian" "$window_ru_ms" "$window_ru_kib"
printf '%-40s %12s %12s\n' "one line of text, in Russian" "$label_ru_ms" "$label_ru_kib"
ratio() {  # label, the window's time and memory, the yardstick's
  awk -v l="$1" -v a="$2" -v b="$4" -v c="$3" -v d="$5" \
    'BEGIN { printf "%-40s %11.2fx %11.2fx\n", l, a / b, c / d }'
}
ratio "ratio to the empty widget" "$window_ms" "$window_kib" "$widget_ms" "$widget_kib"
ratio "ratio to one line of text" "$window_ms" "$window_kib" "$label_ms" "$label_kib"
ratio "ratio to the empty main window" "$window_ms" "$window_kib" "$empty_ms" "$empty_kib"
ratio "in Russian, ratio to one line of text" "$window_ru_ms" "$window_ru_kib" "$label_ru_ms" "$label_ru_kib"
