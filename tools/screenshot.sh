#!/usr/bin/env bash
# Takes screenshots of the real windows under Xvfb with the icewm window
# manager (it honours the windows' title-bar flags) and writes them as PNG.
#
#   tools/screenshot.sh [BUILD_DIR] [OUT_DIR] [SHOT...]
#
# Each shot starts the program afresh on an 800 x 600 screen (or the
# SCREEN_SIZE given, such as 1024x768), optionally works it with xdotool,
# and saves the whole screen, so that the centring shows too. Named shots
# are taken alone; without names, all are. To add a shot, add a line at the
# end: take NAME [STEP...], where each STEP is a function run once the main
# window has shown.
#
# The shot "readme" shows the player's guide opened by View Readme, and
# needs a word processor for .doc files and xdg-open to start it:
# apt-get install --no-install-recommends libreoffice-writer xdg-utils.
#
# With QT_SCALE_FACTOR set (1.5, 2, ...) the windows are drawn at that scale
# on a screen as much larger, and each file name ends in _<factor>x:
#
#   QT_SCALE_FACTOR=2 tools/screenshot.sh      # docs/form1_2x.png, ...
#
# With KESTAVON_LANGUAGE set (ru, pl, cs, de), the program is started with
# --language and each file name ends in _<language>; the about box is then
# opened from the keyboard (F10) whatever its menu's access keys are:
#
#   KESTAVON_LANGUAGE=ru tools/screenshot.sh "" "" form1 form2   # docs/form1_ru.png, ...
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
out=${2:-$top/docs}
wanted=("${@:3}")
program=$build/ui/kestavon
[ -x "$program" ] || { echo "no program at $program: build first" >&2; exit 1; }
source "$top/tools/x_session.sh"
source "$top/tools/player_steps.sh"
mkdir -p "$out"

suffix=""
language_arguments=()
if [ -n "${KESTAVON_LANGUAGE:-}" ]; then
  suffix="_$KESTAVON_LANGUAGE"
  language_arguments=(--language "$KESTAVON_LANGUAGE")
fi
[ "$kestavon_scale" = 1 ] || suffix="${suffix}_${kestavon_scale}x"

# Steps that end what a step started besides the program, run after the shot.
endings=()

take() {
  local name=$1; shift
  if [ ${#wanted[@]} -gt 0 ] && [[ " ${wanted[*]} " != *" $name "* ]]; then return 0; fi
  endings=()
  start_x_session "${SCREEN_SIZE:-$(scaled 800)x$(scaled 600)}"
  "$program" "${language_arguments[@]}" ${shot_campaign:+"$shot_campaign"} &
  x_session_pids+=($!)
  find_main_window >/dev/null
  local step
  for step in "$@"; do "$step"; done
  shoot "$out/$name$suffix.png"
  for step in "${endings[@]}"; do "$step"; done
  stop_x_session
  echo "wrote $out/$name$suffix.png"
}
# The shots keep their places (Kestavon.ini) in a settings folder of their
# own, never the user's: one that knows a missions folder of three files.
shot_places=$(mktemp -d)
stop_shots() { stop_x_session; rm -rf "$shot_places"; }
trap stop_shots EXIT
mkdir -p "$shot_places/Missions" "$shot_places/config/Quennard"
touch "$shot_places/Missions/Dover01.mis" "$shot_places/Missions/dover02.mis" \
  "$shot_places/Missions/Dover04.mis"
printf '[Places]\nMissionsFolder=%s\n' "$shot_places/Missions" \
  >"$shot_places/config/Quennard/Kestavon.ini"
export XDG_CONFIG_HOME=$shot_places/config

take form1

# The about box of a translated program: the second menu's first entry.
open_about_box_by_keyboard() {
  xdotool key F10 Right Return
  sleep 0.3
  xdotool key Return
  sleep 0.5
}
if [ -n "${KESTAVON_LANGUAGE:-}" ]; then
  take form2 open_about_box_by_keyboard
else
  take form2 open_about_box
fi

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

# The letters of every language the program speaks, in the bold of the
# pilot list, under the panel's caption in the language of the run: a
# campaign in UTF-8, opened from the command line.
letters_campaign=$shot_places/letters.cmg
{ printf '\xEF\xBB\xBF'; printf '%s\r\n' '[Campaign Global Info]' 'campaign_name=%campaign_name_string%' \
  'allegiance=1' 'next_campaign=Řehoř' '[Player]' 'aircraft=Bf109g' 'skill=2' \
  '[Pilot.0]' 'name=Stanisław Żółkiewski' '[Pilot.1]' 'name=Jiří Šťastný' \
  '[Pilot.2]' 'name=Řehoř Úlehla' '[Pilot.3]' 'name=Jürgen Öhlschläger' \
  '[Pilot.4]' 'name=Ёлкин Йошкар-Олинский' '[strings]' \
  '"campaign_name_string"=Úder nad Ústím – ŘÍŠE'; } >"$letters_campaign"
show_player_variables() { click_control Command3; }

shot_campaign=$letters_campaign take form1_letters show_player_variables

# Check Campaign beside the main window, on a wider screen, for a campaign
# with a mission the missions folder lacks, a pilot entered twice and no
# aircraft.
check_campaign=$shot_places/check.cmg
printf '%s\r\n' '[Campaign Global Info]' 'campaign_name=%campaign_name_string%' 'allegiance=1' \
  '[Player]' 'aircraft=' '[Pilot.0]' 'name=Ace' '[Pilot.1]' 'name=Biggles' '[Pilot.2]' 'name=Ace' \
  '[Campaign Mission List]' 'mission.0=Dover01.mis' 'mission.1=Dover03.mis' '[strings]' \
  '"campaign_name_string"=Battle of Britain' >"$check_campaign"
open_check() { xdotool key --clearmodifiers ctrl+k; wait_for_window "Check Campaign" >/dev/null; }

SCREEN_SIZE=${SCREEN_SIZE:-$(scaled 1280)x$(scaled 720)} shot_campaign=$check_campaign take form1_check open_check

# Opens the guide with About › View Readme, closes the note shown before it
# and waits for the word processor to show the document.
open_readme() {
  xdotool key --clearmodifiers alt+a
  sleep 0.3
  xdotool key --clearmodifiers v
  wait_for_window "Kestavon" >/dev/null
  xdotool key --clearmodifiers Return
  local id
  id=$(wait_for_window "readme.* - LibreOffice Writer" 1800)
  readme_window=$id
  endings+=(quit_word_processor)
  # The word processor's tip of the day, if it shows one, is closed.
  local tip
  if tip=$(wait_for_window "Tip of the Day.*" 50 2>/dev/null); then
    xdotool windowactivate --sync "$tip" key --clearmodifiers Escape
  fi
  xdotool windowactivate --sync "$id" windowsize --sync "$id" 100% 100% windowmove "$id" 0 0
  sleep 2
}

# Quits the word processor as a user would, so that it leaves no lock on its
# profile behind, and waits until it has gone.
quit_word_processor() {
  local pid
  pid=$(xdotool getwindowpid "$readme_window")
  xdotool windowactivate --sync "$readme_window" key --clearmodifiers ctrl+q
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  echo "the word processor did not quit" >&2
}

if command -v soffice >/dev/null && command -v xdg-open >/dev/null; then
  take readme open_readme
else
  echo "readme not shot: apt-get install --no-install-recommends libreoffice-writer xdg-utils" >&2
fi

# The Campaign Missions panel with four missions added, one of which the
# missions folder lacks, and then the Main menu with the missions folder.
add_missions() {
  click_control Command4                    # Show Campaign Missions
  local mission
  for mission in dover01.mis dover02.mis channel03.mis DOVER04.MIS; do
    click_control Text2                     # Mission Filename
    xdotool type "$mission"
    click_control Command2                  # Add to List
  done
  sleep 0.5
}

open_main_menu() {
  xdotool key --clearmodifiers alt+m
  sleep 0.5
}

take form1_missions add_missions
take form1_missions_menu add_missions open_main_menu
