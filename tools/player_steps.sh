# Sourced after tools/x_session.sh by the scripts that work Kestavon's
# windows as a player would, with the mouse and the keyboard through xdotool:
#
#   find_main_window [TENTHS]     waits at most TENTHS tenths of a second (150)
#                                 until the main window shows with the
#                                 keyboard, and notes where its client area
#                                 lies on the screen
#   enter_filled_campaign         enters the campaign of the golden file
#                                 tests/campaign/fixtures/filled.cmg
#   click_control NAME            clicks the middle of a control of the main
#                                 window, named as in its table ("Text1")
#   click_at_twips X Y            clicks a point of the client area
#   wait_for_message_box          waits until a message box has the keyboard
#   dismiss_message_box           presses Return, the message box's OK, and
#                                 waits until the box has closed
#   open_about_box                picks About › Program Information and waits
#                                 until the about box of the English window
#                                 has the keyboard
#   exit_from_menu [KEYS]         picks Main › Exit with the keys of the
#                                 menus' letters (alt+m e; those of the
#                                 language the window speaks)
#
# The windows are found here as X windows that the window manager gives the
# keyboard. tools/windows/wine_desktop_steps.sh, sourced after this file,
# finds them inside Wine's virtual desktop instead.
#
# The points are the middles of the controls in twips (1/15 pixel at 96 dpi)
# from the top-left corner of the client area, which lies at the bottom of the
# window, under the menu bar; a control inside a panel counts the panel's
# position too. They come from the windows' own tables of controls, through
# tools/control_points.cpp, built here with the host's C++ compiler (CXX, or
# c++). With QT_SCALE_FACTOR set, the windows and so the points are that much
# larger.

declare -A kestavon_control_points=()
load_control_points() {
  local top points name x y
  top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  points=$(mktemp)
  if ! "${CXX:-c++}" -std=c++17 -I"$top/ui" "$top/tools/control_points.cpp" -o "$points"; then
    rm -f "$points"
    echo "player_steps.sh: tools/control_points.cpp did not build; a C++ compiler is needed" >&2
    return 1
  fi
  while read -r name x y; do
    kestavon_control_points[$name]="$x $y"
  done < <("$points")
  rm -f "$points"
}
load_control_points
read -r kestavon_client_twips_wide kestavon_client_twips_high <<<"${kestavon_control_points[Form1]}"
kestavon_scale=${QT_SCALE_FACTOR:-1}
# The top-left corner of the main window's client area on the screen.
kestavon_client_left=
kestavon_client_top=

# Pixels at the windows' scale, rounded.
scaled() { awk -v n="$1" -v s="$kestavon_scale" 'BEGIN { printf "%d", n * s + 0.5 }'; }

find_main_window() {
  local window WINDOW X Y WIDTH HEIGHT SCREEN
  window=$(wait_for_window "Kestavon 2000" "${1:-150}") || return 1
  activate_window "$window" || return 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  kestavon_client_left=$X
  kestavon_client_top=$((Y + HEIGHT - $(scaled $((kestavon_client_twips_high / 15)))))
}

click_at_twips() {
  xdotool mousemove "$((kestavon_client_left + $(scaled $(($1 / 15)))))" \
    "$((kestavon_client_top + $(scaled $(($2 / 15)))))" click 1
}

click_control() {
  local point
  point=${kestavon_control_points[$1]:?no click point for control $1}
  # shellcheck disable=SC2086
  click_at_twips $point
}

type_into() {
  click_control "$1"
  # Over whatever the box holds, so that typing a box again gives that text.
  xdotool key ctrl+a
  # Unhurried: for a letter the keyboard lacks (the ü of "Jürgen") xdotool
  # remaps a key for a moment, which the program must notice in time.
  xdotool type --delay 100 "$2"
}

enter_filled_campaign() {
  type_into Text1 "Battle of Britain"
  type_into Text4 "bob2"
  type_into Text3 "1"
  click_control Command3
  type_into Combo1 "Spitfire_MkI"
  click_control Combo2
  xdotool key 2 Return
  local pilot mission
  for pilot in Ace Biggles; do
    type_into Text5 "$pilot"
    click_control Command6
  done
  click_control Command4
  for mission in bob01.mis bob02.mis bob03.mis; do
    type_into Text2 "$mission"
    click_control Command2
  done
  type_into Text50 "bob"
  type_into Text51 "Jürgen"
}

wait_for_message_box() {
  local box
  box=$(wait_for_window Kestavon) || return 1
  activate_window "$box"
}

dismiss_message_box() {
  wait_for_message_box || return 1
  xdotool key Return
  wait_for_no_window Kestavon
}

open_about_box() {
  xdotool key alt+a i
  local box
  box=$(wait_for_window "About Kestavon\.\.\.") || return 1
  activate_window "$box"
}

exit_from_menu() {
  # shellcheck disable=SC2086
  xdotool key ${1:-alt+m e}
}
