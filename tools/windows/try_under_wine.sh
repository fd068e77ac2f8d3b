#!/usr/bin/env bash
# Tries the Windows release under Wine, as a player would use it, in Wine's
# own virtual desktop, where Wine hands out the keyboard as Windows does, and
# then runs the tests on Windows:
#
# 1. Unzips the release zip (from build_kestavon.sh) into an empty folder,
#    checks that it holds the program, the Campaigns folder, the guides and
#    the licences and nothing else, and starts kestavon.exe there; enters
#    the campaign of the golden file, runs Generate Campaign, dismisses the
#    note, and compares the written file with
#    tests/campaign/fixtures/filled.cmg byte for byte.
# 2. Opens the about box and closes it with OK.
# 3. Removes the Campaigns folder and generates again: the stop note shows and
#    nothing is written.
# 4. Starts it again on a Polish Windows (Wine under the pl_PL locale), where
#    it speaks Polish from the catalogues built into kestavon.exe: enters the
#    golden campaign again and copies the stop note of Generate Campaign,
#    and the question of Exit, with Ctrl+C as a Windows player would; checks
#    the Polish texts, Qt's own Polish Cancel among them; opens the about box
#    and leaves the program with the Polish menu letters.
# 5. Runs the core's GoogleTest suite under Wine in code page 1252 and again
#    in 1250 (core_tests_under_wine.sh, which CI runs too), and cross-builds
#    the window tests of the captions and of the languages and runs them
#    under Wine, the first at the scales 1, 1.25, 1.5 and 2, the second on an
#    English and on a Polish Windows.
#
# Screenshots of every window go to build-windows/wine-screens/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$root/build-windows"
tests_build="$root/build-windows-tests"
screens="$build/wine-screens"
golden="$root/tests/campaign/fixtures/filled.cmg"

"$root/tools/require_packages.sh" wine wine64 xvfb x11-xkb-utils icewm xdotool xclip imagemagick unzip \
  cmake ninja-build g++ g++-mingw-w64-x86-64-posix qt6-base-dev-tools libgtest-dev
source "$here/qt_location.sh"
source "$here/configure_for_windows.sh"
source "$here/wine_prefix.sh"
source "$root/tools/x_session.sh"
source "$root/tools/player_steps.sh"
source "$here/wine_desktop_steps.sh"
require_polish_locale

zip_file=$(ls "$build"/kestavon-*-windows-*.zip 2>/dev/null | head -n 1) || true
if [ -z "$zip_file" ]; then
  echo "There is no release zip in $build: run $here/build_kestavon.sh first." >&2
  exit 1
fi

folder=$(mktemp -d)
cleanup() { stop_wine_desktop; wineserver -k 2>/dev/null || true; rm -rf "$folder"; }
trap cleanup EXIT

# Wine takes the Windows code page from the locale; Debian's C.UTF-8 gives
# 1252, the code page of the golden file's "Jürgen", and lets xdotool type it.
export LC_ALL=C.UTF-8
use_wine_prefix "$build/wine-prefix"

failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

rm -rf "$screens"
mkdir -p "$screens"
unzip -q "$zip_file" -d "$folder"
# The folder a player unzips: the program, with its catalogues inside it,
# the Campaigns folder, the guides and the licences; no loose files beside.
listing=$(cd "$folder" && find . -mindepth 1 | LC_ALL=C sort)
expected=$'./Campaigns\n./kestavon.exe\n./licences\n./licences/GPL-3.txt\n./licences/LGPL-3.txt\n./licences/LICENSE.txt\n./licences/Qt-copyright.txt\n./licences/README.txt\n./licences/gcc-runtime-copyright.txt\n./licences/mingw-w64-runtime-copyright.txt\n./readme.doc\n./readme_cs.doc\n./readme_de.doc\n./readme_pl.doc\n./readme_ru.doc'
[ "$listing" = "$expected" ] || fail "the zip holds $(tr '\n' ' ' <<<"$listing")instead of $(tr '\n' ' ' <<<"$expected")"

start_wine_desktop "$folder" "$build/wine-program.log"
started=$SECONDS
find_main_window 1200
echo "The main window showed under Wine after $((SECONDS - started)) s"
shoot "$screens/form1.png"

# 1. The golden campaign.
enter_filled_campaign
shoot "$screens/form1-filled.png"
click_control Command1
wait_for_message_box
shoot "$screens/located-note.png"
dismiss_message_box
if cmp "$folder/Campaigns/bob.cmg" "$golden"; then
  echo "The campaign written under Wine is byte for byte the golden file."
else
  cp "$folder/Campaigns/bob.cmg" "$build/wine-bob.cmg" 2>/dev/null || true
  fail "the campaign written under Wine, kept as $build/wine-bob.cmg, differs from $golden"
fi

# 2. The about box.
open_about_box
shoot "$screens/form2.png"
close_about_box || fail "OK did not close the about box"

# 3. No Campaigns folder: the stop note, and nothing written.
rm -rf "$folder/Campaigns"
click_control Command1
wait_for_message_box
shoot "$screens/stop-note.png"
dismiss_message_box
[ ! -e "$folder/Campaigns" ] || fail "the program made a Campaigns folder"

# Wine closes the desktop once the last program in it has ended.
exit_from_menu
if ! wait_for_desktop_end; then
  shoot "$screens/exit-failed.png"
  fail "Exit did not end the program (see exit-failed.png)"
fi
stop_wine_desktop

# 4. A Polish Windows. The texts are the Polish catalogue's.
copied_has() {
  case "$copied" in
    *"$1"*) ;;
    *) fail "$2 does not read \"$1\": \"$copied\"" ;;
  esac
}
LC_ALL=pl_PL.UTF-8 start_wine_desktop "$folder" "$build/wine-program-pl.log"
find_main_window 1200
shoot "$screens/form1-pl.png"
# The golden campaign, with the Campaigns folder still gone: the stop note,
# with the campaign core's reason.
enter_filled_campaign
click_control Command1
wait_for_message_box
shoot "$screens/stop-note-pl.png"
copied=$(copy_message_box_text) || copied=
copied_has "Podczas wykonywania zadania wystąpił problem. Przyczyną mogą być puste pola tekstowe lub zmieniona struktura folderów." \
  "the stop note"
copied_has "Folder $(winepath -w "$folder/Campaigns") nie istnieje." "the stop note's reason"
dismiss_message_box
[ ! -e "$folder/Campaigns" ] || fail "the Polish program made a Campaigns folder"
open_about_box "alt+p i"
shoot "$screens/form2-pl.png"
close_about_box || fail "OK did not close the Polish about box"
exit_from_menu "alt+g k"
wait_for_message_box
shoot "$screens/question-pl.png"
copied=$(copy_message_box_text) || copied=
copied_has "Kampania w tym oknie ma zmiany, które nie zostały jeszcze zapisane do pliku kampanii. Odrzucić zmiany?" \
  "the question of Exit"
copied_has "Odrzuć   Anuluj" "the question's buttons"
# Cancel holds the keyboard; Tab moves it to Discard.
xdotool key Tab space
wait_for_desktop_end || fail "Discard did not end the Polish program"
[ "$failures" -gt 0 ] || echo "On a Polish Windows the program spoke Polish, and Qt's buttons too."
stop_wine_desktop
echo "Screenshots: $screens"

# 5. The tests on Windows: the core's suite in both code pages, and the
# window tests of the captions and of the languages, which need Qt, in a
# tree of their own.
"$here/core_tests_under_wine.sh" || fail "the core tests failed under Wine"
started=$SECONDS
configure_for_windows "$tests_build" "$windows_qt_prefix;$windows_gtest_prefix" \
  -DBUILD_TESTING=ON -DKESTAVON_BUILD_BENCHMARKS=OFF
cmake --build "$tests_build" --parallel "$(nproc)" --target tst_caption_fit tst_language
echo "Built the caption and language tests for Windows in $((SECONDS - started)) s"

# The captions are measured with the Tahoma Wine gives, through Qt's Windows
# platform, on a virtual screen, at the scales the window tests use. The
# language Windows reports is English under C.UTF-8 and Polish under pl_PL.
start_x_session 1600x1200
for scale in 1 1.25 1.5 2; do
  (cd "$tests_build" && QT_SCALE_FACTOR=$scale wine tst_caption_fit.exe -silent) ||
    fail "a caption does not fit under Wine at scale $scale"
done
for run in "en C.UTF-8" "pl pl_PL.UTF-8"; do
  read -r language locale <<<"$run"
  (cd "$tests_build" && LC_ALL=$locale KESTAVON_EXPECTED_LANGUAGE=$language wine tst_language.exe -silent) ||
    fail "the language test failed under Wine in $locale"
done
stop_x_session

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed under Wine." >&2
  exit 1
fi
echo "Everything passed under Wine."
