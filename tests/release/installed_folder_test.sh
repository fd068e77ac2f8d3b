#!/usr/bin/env bash
# Lays out the portable folder as a player receives it, by the install rules
# or by unpacking the Linux tarball, in an empty temporary folder; checks what
# it holds; then starts the program there on a virtual screen, enters the
# campaign of the golden file as a player would and generates it. The file
# must appear in the folder's own Campaigns folder, byte for byte the golden
# one, although the program is started from another working folder.
#
#   installed_folder_test.sh install|tarball BUILD_DIR SOURCE_DIR
set -euo pipefail
way=$1
build=$2
source_dir=$3

work=$(mktemp -d)
source "$source_dir/tools/x_session.sh"
source "$source_dir/tools/player_steps.sh"
cleanup() { stop_x_session; rm -rf "$work"; }
trap cleanup EXIT

case $way in
  install)
    folder=$work/kestavon
    cmake --install "$build" --prefix "$folder" >/dev/null
    ;;
  tarball)
    cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
    tarball=$work/package/kestavon-3.0-linux-x86_64.tar.gz
    [ -f "$tarball" ] || { echo "CPack made no $tarball:" >&2; ls "$work/package" >&2; exit 1; }
    tar -xzf "$tarball" -C "$work"
    folder=$work/kestavon-3.0-linux-x86_64
    ;;
  *)
    echo "unknown way '$way': install or tarball" >&2
    exit 2
    ;;
esac

listing=$(cd "$folder" && find . -mindepth 1 | LC_ALL=C sort)
expected=$'./Campaigns\n./kestavon\n./licences\n./licences/GPL-3.txt\n./licences/LGPL-3.txt\n./licences/LICENSE.txt\n./licences/Qt-copyright.txt\n./licences/README.txt\n./readme.doc\n./readme_cs.doc\n./readme_de.doc\n./readme_pl.doc\n./readme_ru.doc'
if [ "$listing" != "$expected" ]; then
  echo "The folder holds:" >&2; echo "$listing" >&2
  echo "instead of:" >&2; echo "$expected" >&2
  exit 1
fi
[ -x "$folder/kestavon" ] || { echo "$folder/kestavon is not executable" >&2; exit 1; }

start_x_session 800x600
mkdir "$work/elsewhere"
(cd "$work/elsewhere" && exec "$folder/kestavon") 2>"$work/program.log" &
x_session_pids+=($!)
find_main_window >/dev/null
enter_filled_campaign
click_control Command1
dismiss_message_box

written=$folder/Campaigns/bob.cmg
if ! cmp "$written" "$source_dir/tests/campaign/fixtures/filled.cmg"; then
  echo "The campaign written from the installed folder differs from the golden file." >&2
  cat "$work/program.log" >&2
  exit 1
fi
echo "A campaign generated from the $way folder matches the golden file."
