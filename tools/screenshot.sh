#!/usr/bin/env bash
# Takes screenshots of the real windows under Xvfb with the icewm window
# manager (it honours the windows' title-bar flags) and writes them as PNG.
#
#   tools/screenshot.sh [BUILD_DIR] [OUT_DIR]
#
# Each shot starts the program afresh on an 800 x 600 screen, optionally
# works it with xdotool, and saves the whole screen, so that the centring
# shows too. To add a shot, add a line at the end: shoot NAME [STEP...],
# where each STEP is a function run once the main window has shown.
#
# With QT_SCALE_FACTOR set (1.5, 2, ...) the windows are drawn at that scale
# on a screen as much larger, and each file name ends in _<factor>x:
#
#   QT_SCALE_FACTOR=2 tools/screenshot.sh      # docs/form1_2x.png, ...
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
out=${2:-$top/docs}
program=$build/ui/kestavon
[ -x "$program" ] || { echo "no program at $program: build first" >&2; exit 1; }
for tool in Xvfb icewm xdotool import; do
  command -v "$tool" >/dev/null || { echo "missing $tool: apt-get install xvfb icewm xdotool imagemagick" >&2; exit 1; }
done
mkdir -p "$out"

scale=${QT_SCALE_FACTOR:-1}
suffix=""
[ "$scale" = 1 ] || suffix="_${scale}x"
scaled() { awk -v n="$1" -v s="$scale" 'BEGIN { printf "%d", n * s + 0.5 }'; }

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 "$(scaled 800)x$(scaled 600)x24" -nolisten tcp &
xvfb_pid=$!
export DISPLAY=$display
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# Waits until a window with this exact title is mapped and prints its id.
wait_for_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "window '$1' did not show" >&2
  return 1
}

shoot() {
  local name=$1; shift
  icewm >/dev/null 2>&1 &
  local wm_pid=$!
  sleep 1
  "$program" &
  local app_pid=$!
  wait_for_window "Kestavon 2000" >/dev/null
  local step
  for step in "$@"; do "$step"; done
  sleep 1
  import -window root "$out/$name$suffix.png"
  kill "$app_pid" "$wm_pid" 2>/dev/null || true
  wait "$app_pid" "$wm_pid" 2>/dev/null || true
  echo "wrote $out/$name$suffix.png"
}

# Clicks a point of the main window's client area, given in twips from its
# top-left corner as the window's control table gives positions. The client
# area, 4830 twips high, ends at the bottom of the window, below the menu bar.
click_client() {
  local id height
  id=$(wait_for_window "Kestavon 2000")
  eval "$(xdotool getwindowgeometry --shell "$id")"
  height=$HEIGHT
  xdotool mousemove --window "$id" "$(scaled $(($1 / 15)))" \
    $((height - $(scaled 322) + $(scaled $(($2 / 15))))) click 1
  sleep 0.3
}

shoot form1

# Opens the about box with the About menu's access keys, as a user would.
open_about_box() {
  xdotool key --clearmodifiers alt+a
  sleep 0.3
  xdotool key --clearmodifiers i
  wait_for_window "About Kestavon\.\.\." >/dev/null
}

shoot form2 open_about_box

# The Player Variables panel with an aircraft typed, pilots added, the first
# one selected and the aircraft drop-down open: bold text, and rows whose
# descenders the selection bar keeps whole.
fill_player_variables() {
  click_client 1087 307                     # Show Player Variables
  click_client 2700 1117                    # Player Aircraft
  xdotool type "Bf109g"
  local pilot
  for pilot in "Gypsy Quigley" "Peggy Jagger" "Bf109g Pilot"; do
    click_client 2600 1942                  # Player Name
    xdotool type "$pilot"
    click_client 4627 1987                  # Add to List
  done
  click_client 1000 2377                    # the first pilot
  click_client 3900 1117                    # the aircraft drop-down's arrow
}

shoot form1_player fill_player_variables
