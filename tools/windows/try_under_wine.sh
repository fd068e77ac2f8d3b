#!/usr/bin/env bash
# Tries the Windows release under Wine, as a player would use it, on a
# virtual screen with a window manager, and then runs the tests on Windows:
#
# 1. Unzips the release zip (from build_kestavon.sh) into an empty folder and
#    starts kestavon.exe there; enters the campaign of the golden file, runs
#    Generate Campaign, dismisses the note, and compares the written file
#    with tests/campaign/fixtures/filled.cmg byte for byte.
# 2. Opens the about box and closes it with OK.
# 3. Removes the Campaigns folder and generates again: the stop note shows and
#    nothing is written.
# 4. Cross-builds the core's GoogleTest suite (with GoogleTest from Debian's
#    /usr/src/googletest) and the window test of the captions, and runs them
#    under Wine: the core's in code page 1252 and again in 1250.
#
# Screenshots of every window go to build-windows/wine-screens/. Nothing here
# runs in continuous integration.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$root/build-windows"
tests_build="$root/build-windows-tests"
screens="$build/wine-screens"
golden="$root/tests/campaign/fixtures/filled.cmg"

"$root/tools/require_packages.sh" wine wine64 xvfb icewm xdotool imagemagick unzip \
  cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev-tools libgtest-dev
source "$here/qt_location.sh"
source "$root/tools/x_session.sh"
source "$root/tools/player_steps.sh"

zip_file=$(ls "$build"/kestavon-*-windows-*.zip 2>/dev/null | head -n 1) || true
if [ -z "$zip_file" ]; then
  echo "There is no release zip in $build: run $here/build_kestavon.sh first." >&2
  exit 1
fi

folder=$(mktemp -d)
cleanup() { stop_x_session; wineserver -k 2>/dev/null || true; rm -rf "$folder"; }
trap cleanup EXIT

# A Wine prefix of its own, made before anything runs in it: a new prefix
# takes a while to set up. No Mono or Gecko: the program needs neither.
export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine takes the Windows code page from the locale; Debian's C.UTF-8 gives
# 1252, the code page of the golden file's "Jürgen", and lets xdotool type it.
export LC_ALL=C.UTF-8
if [ ! -d "$WINEPREFIX" ]; then
  started=$SECONDS
  wineboot --init >/dev/null 2>&1
  wineserver --wait
  echo "Made the Wine prefix in $((SECONDS - started)) s"
fi

failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

rm -rf "$screens"
mkdir -p "$screens"
unzip -q "$zip_file" -d "$folder"
[ -d "$folder/Campaigns" ] || fail "the zip has no Campaigns folder"

start_x_session 800x600
(cd "$folder" && exec wine kestavon.exe) 2>"$build/wine-program.log" &
program=$!
x_session_pids+=("$program")
started=$SECONDS
find_main_window 600 >/dev/null
echo "The main window showed under Wine after $((SECONDS - started)) s"
shoot "$screens/form1.png"

# 1. The golden campaign.
enter_filled_campaign
shoot "$screens/form1-filled.png"
click_control Command1
wait_for_window Kestavon >/dev/null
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
wait_for_window Kestavon >/dev/null
shoot "$screens/stop-note.png"
dismiss_message_box
[ ! -e "$folder/Campaigns" ] || fail "the program made a Campaigns folder"

exit_from_menu
for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program" 2>/dev/null; then
  shoot "$screens/exit-failed.png"
  fail "Exit did not end the program (see exit-failed.png)"
fi
stop_x_session
echo "Screenshots: $screens"

# 4. The tests on Windows. GoogleTest is built once for mingw into the cache.
gtest_version="$(dpkg-query -W -f='${Version}' libgtest-dev)"
gtest_prefix="$windows_qt_cache/googletest-$gtest_version"
export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"
command -v "$CMAKE_CXX_COMPILER_LAUNCHER" >/dev/null || unset CMAKE_CXX_COMPILER_LAUNCHER
if [ ! -f "$gtest_prefix/lib/cmake/GTest/GTestConfig.cmake" ]; then
  gtest_build=$(mktemp -d)
  cmake -G Ninja -S /usr/src/googletest -B "$gtest_build" \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$gtest_prefix" -DBUILD_GMOCK=OFF >/dev/null
  cmake --build "$gtest_build" >/dev/null
  cmake --install "$gtest_build" >/dev/null
  rm -rf "$gtest_build"
fi
started=$SECONDS
cmake -G Ninja -S "$root" -B "$tests_build" \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
  -DCMAKE_PREFIX_PATH="$windows_qt_prefix;$gtest_prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR=wine \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DKESTAVON_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$tests_build" --parallel "$(nproc)" --target campaign_tests tst_caption_fit
echo "Built the tests for Windows in $((SECONDS - started)) s"

started=$SECONDS
# On Windows every program of the build lands at the top of its build tree.
(cd "$tests_build" && wine campaign_tests.exe --gtest_brief=1) \
  || fail "the core tests failed under Wine"
# Once more on a Windows set to the Central European code page (1250), whose
# own conversions the text then goes through.
(cd "$tests_build" && LC_ALL=pl_PL.UTF-8 wine campaign_tests.exe --gtest_brief=1) \
  || fail "the core tests failed under Wine in code page 1250"
echo "Ran the core tests under Wine, in code pages 1252 and 1250, in $((SECONDS - started)) s"

# The captions are measured with the Tahoma Wine gives, through Qt's Windows
# platform, on a virtual screen.
start_x_session 800x600
(cd "$tests_build" && wine tst_caption_fit.exe -silent) || fail "a caption does not fit under Wine"
stop_x_session

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed under Wine." >&2
  exit 1
fi
echo "Everything passed under Wine."
