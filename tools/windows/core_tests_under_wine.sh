#!/usr/bin/env bash
# Cross-builds the campaign core and its GoogleTest suite for 64-bit Windows
# with mingw-w64 (no Qt needed) and runs the suite under Wine twice: on a
# Windows set to the Western European code page (1252) and on one set to the
# Central European code page (1250), whose own conversions the text then goes
# through. So the Windows branches of the core (the system code page
# conversion, the held file and its rename, and the table of file faults:
# the read-only attribute, a file another program holds, a folder that
# refuses files, also in Program Files, what stands at the temporary name,
# names at the length limit) are tested on every run of CI.
#
#   core_tests_under_wine.sh [BUILD_DIR]      (default: build-windows-core/)
#
# GoogleTest is built for mingw once, from Debian's /usr/src/googletest, into
# the cache of the Windows builds (see qt_location.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build-windows-core}"

"$root/tools/require_packages.sh" cmake ninja-build g++-mingw-w64-x86-64-posix \
  libgtest-dev wine wine64 qt6-base-dev-tools locales
source "$here/qt_location.sh"
source "$here/configure_for_windows.sh"
source "$here/wine_prefix.sh"

require_polish_locale

started=$SECONDS
gtest_prefix=$windows_gtest_prefix
if [ ! -f "$gtest_prefix/lib/cmake/GTest/GTestConfig.cmake" ]; then
  gtest_build=$(mktemp -d)
  cmake -G Ninja -S /usr/src/googletest -B "$gtest_build" \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$gtest_prefix" -DBUILD_GMOCK=OFF >/dev/null
  cmake --build "$gtest_build" >/dev/null
  cmake --install "$gtest_build" >/dev/null
  rm -rf "$gtest_build"
  echo "Built GoogleTest for Windows in $((SECONDS - started)) s"
fi

started=$SECONDS
configure_for_windows "$build" "$gtest_prefix" -DKESTAVON_CORE_ONLY=ON
cmake --build "$build" --parallel "$(nproc)" --target campaign_tests system_code_page
echo "Built the core's tests for Windows in $((SECONDS - started)) s"

# Console programs need no display.
unset DISPLAY WAYLAND_DISPLAY
use_wine_prefix "$build/wine-prefix"

# Folders in which no file may be made, which the file faults' table
# writes into: one anywhere, and one in Program Files, as a program's
# Campaigns folder there stands for a player who is no administrator. Wine,
# run as root, lets every folder of its own take files. An immutable folder
# refuses root too, where the file system and the container allow the
# attribute; without one those rows are skipped.
refusing=$(mktemp -d)
program_files_refusing="$WINEPREFIX/drive_c/Program Files/Kestavon test refusing files"
mkdir -p "$program_files_refusing"
trap 'chattr -i "$refusing" "$program_files_refusing" 2>/dev/null; rmdir "$refusing" "$program_files_refusing"' EXIT
if chattr +i "$refusing" "$program_files_refusing" 2>/dev/null; then
  KESTAVON_FOLDER_REFUSING_FILES=$(winepath -w "$refusing")
  KESTAVON_PROGRAM_FILES_FOLDER_REFUSING_FILES=$(winepath -w "$program_files_refusing")
  export KESTAVON_FOLDER_REFUSING_FILES KESTAVON_PROGRAM_FILES_FOLDER_REFUSING_FILES
else
  echo "No immutable folder here (chattr +i failed): the rows of folders that refuse files are skipped."
fi

failures=0
for run in "1252 C.UTF-8" "1250 pl_PL.UTF-8"; do
  read -r code_page locale <<<"$run"
  actual=$(cd "$build/tests/campaign" && LC_ALL=$locale wine system_code_page.exe | tr -d '\r')
  if [ "$actual" != "$code_page" ]; then
    echo "FAILED: Wine ran in code page '$actual' under LC_ALL=$locale instead of $code_page" >&2
    failures=$((failures + 1))
    continue
  fi
  # Every test's lines go to a log, written as they come: after a crash
  # its last lines name the test that was running. The suite's first line
  # comes as it starts, so a run that failed with an empty log never
  # started: Wine could not start the program, which is tried once more.
  log="$build/core-tests-$code_page.log"
  started=$SECONDS
  for attempt in first second; do
    status=0
    (cd "$build/tests/campaign" && LC_ALL=$locale wine campaign_tests.exe) >"$log" 2>&1 || status=$?
    [ "$status" -ne 0 ] && [ ! -s "$log" ] && [ "$attempt" = first ] || break
    echo "Wine did not start campaign_tests.exe in code page $code_page (status $status, nothing printed);" \
      "starting it once more." >&2
  done
  if [ "$status" -eq 0 ]; then
    echo "The core tests passed under Wine in code page $code_page ($((SECONDS - started)) s)."
  else
    echo "FAILED: the core tests under Wine in code page $code_page, ending with status $status;" \
      "the failed tests and the log's last lines ($log):" >&2
    grep -F '[  FAILED  ]' "$log" >&2 || true
    tail -n 25 "$log" >&2
    failures=$((failures + 1))
  fi
done
wineserver -k 2>/dev/null || true
[ "$failures" -eq 0 ]
