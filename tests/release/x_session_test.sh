#!/usr/bin/env bash
# Two virtual screens started at the same moment, as two tests that ctest
# starts at once do, each get a display of their own with its own window
# manager: neither shows its windows on the other's screen.
#
#   x_session_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
# The sessions hold their screens until the check is done: each waits for a
# line on this pipe, which the check writes when it ends, however long it took.
mkfifo "$work/release"
exec 3<>"$work/release"
sessions=()
cleanup() {
  local pid
  for pid in "${sessions[@]}"; do echo >&3; done
  for pid in "${sessions[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Starts a session, notes its display, and holds it until released.
session() {
  source "$source_dir/tools/x_session.sh"
  trap stop_x_session EXIT
  start_x_session 320x240
  echo "$DISPLAY" >"$work/$1.display"
  local _
  read -r -u 3 _
}

for name in first second; do
  session "$name" &
  sessions+=($!)
done

displays=()
for name in first second; do
  for _ in $(seq 300); do [ -s "$work/$name.display" ] && break; sleep 0.1; done
  [ -s "$work/$name.display" ] || { echo "the $name virtual screen did not start" >&2; exit 1; }
  displays+=("$(cat "$work/$name.display")")
done

if [ "${displays[0]}" = "${displays[1]}" ]; then
  echo "both virtual screens took the display ${displays[0]}" >&2
  exit 1
fi
for display in "${displays[@]}"; do
  DISPLAY=$display xdotool get_num_desktops >/dev/null 2>&1 ||
    { echo "no window manager answers on $display" >&2; exit 1; }
done
echo "The two virtual screens started at once took ${displays[0]} and ${displays[1]}."
