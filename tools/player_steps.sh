# Sourced after tools/x_session.sh by the scripts that work Kestavon's
# windows as a player would, with the mouse and the keyboard through xdotool:
#
#   find_main_window [TENTHS]     waits for the main window, notes where its
#                                 client area is, prints the window id
#   enter_filled_campaign         enters the campaign of the golden file
#                                 tests/campaign/fixtures/filled.cmg
#   click_control NAME            clicks the middle of a control of the main
#                                 window, named as in its table ("Text1")
#   click_at_twips X Y            clicks a point of the client area
#   dismiss_message_box           waits for a message box and presses OK
#   open_about_box                opens the about box from the About menu
#   close_about_box               clicks the about box's OK
#   exit_from_menu                picks Exit in the Main menu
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
read -r _ kestavon_client_twips_high <<<"${kestavon_control_points[Form1]}"
kestavon_scale=${QT_SCALE_FACTOR:-1}
kestavon_main_window=
kestavon_client_top=

# Pixels at the windows' scale, rounded.
scaled() { awk -v n="$1" -v s="$kestavon_scale" 'BEGIN { printf "%d", n * s + 0.5 }'; }

find_main_window() {
  kestavon_main_window=$(wait_for_window "Kestavon 2000" "${1:-150}") || return 1
  local height
  height=$(xdotool getwindowgeometry --shell "$kestavon_main_window" | sed -n 's/^HEIGHT=//p')
  kestavon_client_top=$((height - $(scaled $((kestavon_client_twips_high / 15)))))
  # A window just shown takes a moment to take input (under Wine especially),
  # and under Wine it is not made the active one by being shown.
  sleep 1
  xdotool windowactivate --sync "$kestavon_main_window" 2>/dev/null || true
  sleep 1
  echo "$kestavon_main_window"
}

click_at_twips() {
  xdotool mousemove --window "$kestavon_main_window" \
    "$(scaled $(($1 / 15)))" $((kestavon_client_top + $(scaled $(($2 / 15))))) click 1
  sleep 0.3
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
  # remaps a key for a moment, which Wine must notice in time.
  xdotool type --delay 100 "$2"
}

enter_general_variables() {
  type_into Text1 "Battle of Britain"
  type_into Text4 "bob2"
  type_into Text3 "1"
}

enter_filled_campaign() {
  # The first click may only make the window the active one (under Wine,
  # keys typed meanwhile are lost); the second finds it ready.
  click_control Text1
  sleep 1
  enter_general_variables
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
  # Under Wine the first texts typed into a window just shown are now and
  # then lost; by now the window takes every key, so the General Variables
  # are typed once more, over what their boxes hold.
  click_control Command8
  enter_general_variables
}

# Presses OK of the message box showing. A box just shown under Wine may not
# take keys yet: it is given the focus and, while it stays, pressed again.
dismiss_message_box() {
  local box _
  box=$(wait_for_window Kestavon) || return 1
  for _ in 1 2 3; do
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    sleep 0.3
    xdotool key Return
    for _ in $(seq 20); do
      xdotool search --onlyvisible --name "^Kestavon\$" 2>/dev/null | grep -qx "$box" || return 0
      sleep 0.1
    done
  done
  echo "the message box stays open" >&2
  return 1
}

# Picks a menu entry with the mouse: a click on the menu's title (its middle
# is X pixels from the window's left edge), then one on the entry, whose
# middle is Y pixels below the top of the client area, right under the menu
# bar. Under Wine a menu's access keys, and keys in an open menu, are now
# and then lost; clicks are not.
pick_menu_entry() {
  xdotool mousemove --window "$kestavon_main_window" \
    "$(scaled "$1")" $((kestavon_client_top - $(scaled 10))) click 1
  sleep 0.5
  xdotool mousemove --window "$kestavon_main_window" \
    "$(scaled $(($1 + 20)))" $((kestavon_client_top + $(scaled "$2"))) click 1
  sleep 0.3
}

# About › Program Information, the first entry of the About menu.
open_about_box() {
  pick_menu_entry 60 11
  wait_for_window "About Kestavon\.\.\." >/dev/null
}

# Clicks the about box's OK, in the middle of the button, counted from the
# box's client area (under Wine a box just shown may not take keys yet).
close_about_box() {
  local box x y
  box=$(wait_for_window "About Kestavon\.\.\.") || return 1
  read -r x y <<<"${kestavon_control_points[Form2.Command1]}"
  xdotool mousemove --window "$box" "$(scaled $((x / 15)))" "$(scaled $((y / 15)))" click 1
  wait_for_no_window "About Kestavon\.\.\."
}

# Main › Exit, the fourth of the Main menu's rows (a separator before it).
exit_from_menu() {
  pick_menu_entry 16 59
}
