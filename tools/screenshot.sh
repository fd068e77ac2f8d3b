#!/usr/bin/env bash
# Takes screenshots of the real windows under Xvfb with the icewm window
# manager (it honours the windows' title-bar flags) and writes them as PNG.
#
#   tools/screenshot.sh [BUILD_DIR] [OUT_DIR]
#
# Each shot starts the program afresh on an 800 x 600 screen, optionally
# works it with xdotool, and saves the whole screen, so that the centring
# shows too. To add a shot, add a line at the end: take NAME [STEP...],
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
source "$top/tools/x_session.sh"
source "$top/tools/player_steps.sh"
mkdir -p "$out"

suffix=""
[ "$kestavon_scale" = 1 ] || suffix="_${kestavon_scale}x"

take() {
  local name=$1; shift
  start_x_session "$(scaled 800)x$(scaled 600)"
  "$program" &
  x_session_pids+=($!)
  find_main_window >/dev/null
  local step
  for step in "$@"; do "$step"; done
  sleep 0.5
  shoot "$out/$name$suffix.png"
  stop_x_session
  echo "wrote $out/$name$suffix.png"
}
trap stop_x_session EXIT

take form1

take form2 open_about_box

# The Player Variables panel with an aircraft typed, pilots added, the first
# one selected and the aircraft drop-down open: bold text, and rows whose
# descenders the selection bar keeps whole.
fill_player_variables() {
  click_control Command3                    # Show Player Variables
  click_control Combo1                      # Player Aircraft
  xdotool type "Bf109g"
  local pilot
  for pilot in "Gypsy Quigley" "Peggy Jagger" "Bf109g Pilot"; do
    click_control Text5                     # Player Name
    xdotool type "$pilot"
    click_control Command6                  # Add to List
  done
  click_at_twips 1000 2377                  # the first pilot
  click_at_twips 3900 1117                  # the aircraft drop-down's arrow
}

take form1_player fill_player_variables
