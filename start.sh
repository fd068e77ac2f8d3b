#!/usr/bin/env bash
# Builds Kestavon and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"

"$root/tools/build.sh" kestavon

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Kestavon is built, but there is no display to open its window on." >&2
  echo "Start it from a desktop session as $root/build/ui/kestavon," >&2
  echo "or on a virtual display (apt-get install xvfb):  xvfb-run $root/build/ui/kestavon" >&2
  exit 1
fi
exec "$root/build/ui/kestavon"
