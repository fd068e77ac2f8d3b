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
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
out=${2:-$top/docs}
program=$build/ui/kestavon
[ -x "$program" ] || { echo "no program at $program: build first" >&2; exit 1; }
source "$top/tools/x_session.sh"
source "$top/tools/player_steps.sh"
mkdir -p "$out"

take() {
  local name=$1; shift
  start_x_session 800x600
  "$program" &
  x_session_pids+=($!)
  wait_for_window "Kestavon 2000" >/dev/null
  local step
  for step in "$@"; do "$step"; done
  sleep 0.5
  shoot "$out/$name.png"
  stop_x_session
  echo "wrote $out/$name.png"
}
trap stop_x_session EXIT

take form1

take form2 open_about_box
