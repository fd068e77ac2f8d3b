# Sourced by the scripts that work the real windows: a virtual screen (Xvfb)
# with the icewm window manager, which honours the windows' title-bar flags
# and gives a newly shown window the keyboard focus, as a desktop does.
#
#   start_x_session WIDTHxHEIGHT   starts both and sets DISPLAY
#   start_x_screen WIDTHxHEIGHT    starts the virtual screen alone, for a
#                                  program that manages its own windows (Wine's
#                                  virtual desktop), and sets DISPLAY
#   stop_x_session                 stops what either started (call it from
#                                  the EXIT trap)
#   wait_for_window TITLE [TENTHS] waits until a window whose whole title
#                                  matches (a regular expression) shows, at
#                                  most TENTHS tenths of a second (150);
#                                  prints its id
#   wait_for_no_window TITLE       waits until no such window shows
#   activate_window ID             has the window manager give the window the
#                                  keyboard, and waits until it has
#   shoot FILE                     saves the whole screen as a PNG once what
#                                  it shows has settled

x_session_pids=()

stop_x_session() {
  local pid
  for pid in "${x_session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  x_session_pids=()
}

start_x_screen() {
  command -v Xvfb >/dev/null || { echo "Xvfb is missing: apt-get install xvfb" >&2; return 1; }
  # The X server takes a display number no other server holds and reports
  # it through a pipe once it accepts connections: two sessions started at
  # once, or one beside a server whose lock file this one cannot see, never
  # share a screen. It keeps what it was set to, such as a keyboard layout,
  # when its last program closes (-noreset).
  local report number=""
  report=$(mktemp -u)
  mkfifo "$report"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$report" >/dev/null 2>&1 &
  x_session_pids+=($!)
  read -r -t 30 number <"$report" || true
  rm -f "$report"
  [ -n "$number" ] || { echo "the virtual screen did not start" >&2; return 1; }
  export DISPLAY=":$number"
  # An X session: programs started from here show on this screen, whatever
  # a shell that runs the headless window tests or sits in a Wayland session
  # has set.
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  export XDG_SESSION_TYPE=x11
}

start_x_session() {
  local tool
  for tool in icewm xdotool; do
    command -v "$tool" >/dev/null || {
      echo "$tool is missing: apt-get install xvfb icewm xdotool" >&2
      return 1
    }
  done
  start_x_screen "$1" || return 1
  icewm >/dev/null 2>&1 &
  x_session_pids+=($!)
  # The window manager has taken the screen once it publishes its desktops.
  local _
  for _ in $(seq 100); do xdotool get_num_desktops >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "the window manager did not start on $DISPLAY" >&2
  return 1
}

wait_for_window() {
  local id _
  for _ in $(seq "${2:-150}"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "the window '$1' did not show" >&2
  return 1
}

wait_for_no_window() {
  local _
  for _ in $(seq 150); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  echo "the window '$1' is still open" >&2
  return 1
}

activate_window() {
  local _
  xdotool windowactivate "$1" 2>/dev/null || true
  for _ in $(seq 150); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  echo "the window $1 did not take the keyboard" >&2
  return 1
}

# Two grabs a fifth of a second apart that show the same pixels: the
# programs have drawn what they were asked to. A blinking text cursor may
# keep the screen from settling; after 5 s the last grab is kept as it is.
shoot() {
  command -v import >/dev/null || { echo "import is missing: apt-get install imagemagick" >&2; return 1; }
  local previous _
  previous=$(mktemp --suffix=.png)
  import -window root "$previous"
  for _ in $(seq 25); do
    sleep 0.2
    import -window root "$1"
    compare -metric AE "$previous" "$1" null: >/dev/null 2>&1 && break
    cp "$1" "$previous"
  done
  rm -f "$previous"
}
