# Sourced after tools/player_steps.sh by try_under_wine.sh, which runs
# kestavon.exe in Wine's own virtual desktop: one X window filling a virtual
# screen that has no window manager, inside which Wine places, draws and
# activates the program's windows as Windows does. There the windows are
# found in grabs of the screen: the active window is the one whose title bar
# Wine draws in the active title colour, and the main window's client area
# lies at the bottom of its frame, as large as its table says. This file
# gives the steps of player_steps.sh that find windows their Wine desktop
# form, where open_about_box [KEYS] also takes the keys of the menus' letters
# of the language the window speaks (alt+a i by default), since it knows the
# about box by its width rather than its title; and it adds:
#
#   start_wine_desktop FOLDER LOG  starts a 1024 x 768 virtual screen with a
#                                  German keyboard and on it Wine's desktop
#                                  with FOLDER/kestavon.exe, Wine's messages
#                                  going to LOG; the desktop's process,
#                                  wine_desktop_pid, ends once every program
#                                  in the desktop has ended
#   copy_message_box_text          copies the text of the message box that
#                                  has the keyboard as Windows does, with
#                                  Ctrl+C (its title, text and buttons
#                                  between dashed lines), and prints it from
#                                  the X clipboard, where Wine puts it, with
#                                  its lines joined by blanks
#   close_about_box                presses the about box's OK with the space
#                                  bar (OK holds the focus and is not the
#                                  box's default button, so Return would not
#                                  press it) and waits until the box closes
#   wait_for_desktop_end           waits until the desktop's process has
#                                  ended (at most 30 s)
#   stop_wine_desktop              stops the screen and what runs on it (call
#                                  it from the EXIT trap)
#
# The prefix (use_wine_prefix) must be chosen first: its colours are read
# from its registry.

wine_desktop_size=1024x768
wine_desktop_grab=
wine_desktop_background=
wine_desktop_active_title=
wine_desktop_pid=
# The title bar of the active window, as WxH+X+Y, in the last grab.
wine_desktop_title_bar=
# The main window's title bar when it has the keyboard, as WxH+X+Y.
kestavon_main_title_bar=

# A colour of the Windows desktop scheme, "Background" or "ActiveTitle",
# from the prefix's registry, as "rgb(R,G,B)".
wine_scheme_colour() {
  env -u DISPLAY wine reg query 'HKCU\Control Panel\Colors' /v "$1" 2>/dev/null | tr -d '\r' |
    awk -v name="$1" '$1 == name && NF == 5 { printf "rgb(%d,%d,%d)", $3, $4, $5 }'
}

start_wine_desktop() {
  wine_desktop_background=$(wine_scheme_colour Background)
  wine_desktop_active_title=$(wine_scheme_colour ActiveTitle)
  if [ -z "$wine_desktop_background" ] || [ -z "$wine_desktop_active_title" ]; then
    echo "the Wine prefix $WINEPREFIX names no Background or ActiveTitle colour" >&2
    return 1
  fi
  start_x_screen "$wine_desktop_size" || return 1
  # A German keyboard, which has a key for the ü of "Jürgen". On one without,
  # xdotool binds the letter to a spare key for a moment, and Wine, which
  # reads the keyboard's layout anew when told of the change, may read it
  # only once xdotool has undone it: under load the letter was lost.
  setxkbmap de || return 1
  wine_desktop_grab=$(mktemp --suffix=.png)
  (cd "$1" && exec wine explorer.exe "/desktop=kestavon,$wine_desktop_size" kestavon.exe) 2>"$2" &
  wine_desktop_pid=$!
  x_session_pids+=("$wine_desktop_pid")
}

# The smallest rectangle, WxH+X+Y, around the pixels of the last grab that
# are of COLOUR (with "but", of any other colour); nothing if there are none.
# The corners of the screen show the desktop, whose colour Kestavon's
# centred windows never cover there.
grab_bounds() {
  local marked=(-fill black +opaque "$1" -fill white -opaque "$1")
  [ "${2:-}" = but ] && marked=(-fill white +opaque "$1" -fill black -opaque "$1")
  convert "$wine_desktop_grab" "${marked[@]}" -format '%@' info: 2>/dev/null | grep -v '^0x0' || true
}

# Grabs the screen, at most TENTHS tenths of a second, until the title bar
# of the active window satisfies the command given (which gets its geometry
# as its last argument).
wait_for_active_title_bar() {
  local tenths=$1 deadline
  shift
  deadline=$((SECONDS + (tenths + 9) / 10))
  while :; do
    import -window root "$wine_desktop_grab" 2>/dev/null || true
    wine_desktop_title_bar=$(grab_bounds "$wine_desktop_active_title")
    [ -n "$wine_desktop_title_bar" ] && "$@" "$wine_desktop_title_bar" && return 0
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Whether a title bar is the main window's, whose frame in the same grab
# holds, below the title bar and a menu bar, a client area as large as the
# main window's table says; if so, notes where that area lies.
is_main_title_bar() {
  local bar_width bar_height bar_left bar_top width height left top border client_high
  IFS='x+' read -r bar_width bar_height bar_left bar_top <<<"$1"
  [ "$bar_width" -eq "$(scaled $((kestavon_client_twips_wide / 15)))" ] || return 1
  IFS='x+' read -r width height left top <<<"$(grab_bounds "$wine_desktop_background" but)"
  border=$((bar_left - left))
  client_high=$(scaled $((kestavon_client_twips_high / 15)))
  # The frame is as wide on both sides, and as thick at the bottom.
  [ "$border" -ge 0 ] && [ $((left + width - bar_left - bar_width)) -eq "$border" ] &&
    [ $((top + height - border - client_high)) -gt $((bar_top + bar_height)) ] || return 1
  kestavon_client_left=$bar_left
  kestavon_client_top=$((top + height - border - client_high))
}

is_other_title_bar() { [ "$1" != "$kestavon_main_title_bar" ]; }
is_main_window_active() { [ "$1" = "$kestavon_main_title_bar" ]; }
is_about_box_title_bar() {
  local wide
  read -r wide _ <<<"${kestavon_control_points[Form2]}"
  is_other_title_bar "$1" && [ "${1%%x*}" -eq "$(scaled $((wide / 15)))" ]
}

find_main_window() {
  wait_for_active_title_bar "${1:-150}" is_main_title_bar || {
    echo "the main window did not show with the keyboard" >&2
    return 1
  }
  kestavon_main_title_bar=$wine_desktop_title_bar
}

wait_for_message_box() {
  wait_for_active_title_bar 150 is_other_title_bar || {
    echo "no message box took the keyboard" >&2
    return 1
  }
}

dismiss_message_box() {
  wait_for_message_box || return 1
  xdotool key Return
  wait_for_active_title_bar 150 is_main_window_active || {
    echo "the message box stays open" >&2
    return 1
  }
}

open_about_box() {
  # shellcheck disable=SC2086
  xdotool key ${1:-alt+a i}
  wait_for_active_title_bar 150 is_about_box_title_bar || {
    echo "the about box did not take the keyboard" >&2
    return 1
  }
}

copy_message_box_text() {
  local text _
  # The clipboard is emptied first, so that the text read is the box's.
  xclip -selection clipboard -i </dev/null >/dev/null 2>&1
  xdotool key ctrl+c
  for _ in $(seq 50); do
    text=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r' | tr '\n' ' ') || true
    if [ -n "$text" ]; then
      printf '%s\n' "$text"
      return 0
    fi
    sleep 0.1
  done
  echo "the message box's text did not reach the clipboard" >&2
  return 1
}

close_about_box() {
  xdotool key space
  wait_for_active_title_bar 150 is_main_window_active || {
    echo "the about box stays open" >&2
    return 1
  }
}

wait_for_desktop_end() {
  local _
  for _ in $(seq 300); do
    kill -0 "$wine_desktop_pid" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

stop_wine_desktop() {
  stop_x_session
  rm -f "$wine_desktop_grab"
}
