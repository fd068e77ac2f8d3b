#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows (Core, Gui, Widgets, Test, and the
# Windows platform and style plugins), trimmed to what Kestavon uses and
# optimised for size, from Debian's own Qt source, with the
# mingw-w64 cross compilers and the host tools (moc, rcc, uic) of Debian's Qt,
# which is the same version. The result goes to a cache folder outside the
# repository, by default ~/.cache/kestavon-windows-qt/<version>; the build is
# skipped when that folder already holds a finished Qt of that version.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"

"$root/tools/require_packages.sh" dpkg-dev cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev-tools

source "$here/qt_location.sh"
version=$windows_qt_version
upstream="${version%%+*}"
prefix=$windows_qt_prefix
work="$windows_qt_cache/work-$version"
# What Qt is built with, beyond a static release build. Why the switches:
qt_switches=(
  # The source folder's path stays out of the library, where file names
  # in Qt's warnings would carry it into every program: a Qt built in any
  # folder gives the same bytes.
  "-DCMAKE_C_FLAGS=-ffile-prefix-map=$work/source/=qt/"
  "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=$work/source/=qt/"
  # FEATURE_opengl=OFF alone leaves dynamic GL on, and the Windows platform
  # plugin then does not compile.
  -DINPUT_opengl=no
  # The DirectWrite font database is not linked into the platform plugin; the
  # GDI font database serves instead.
  -DFEATURE_directwrite3=OFF -DFEATURE_direct2d=OFF
  # Debian's source drops the Wintab headers.
  -DFEATURE_tabletevent=OFF
  # Modules Kestavon does not use, left out to save time.
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  # -Os for the whole of Qt: a window of a few dozen controls does not need
  # Qt's code tuned for speed. A static Qt already compiles in function and
  # data sections, which the program's link collects (gc-sections).
  -DFEATURE_optimize_size=ON -DFEATURE_sha3_fast=OFF
  # The FreeType font engine, an alternative to the GDI one that Kestavon
  # never selects.
  -DFEATURE_freetype=OFF
  # Image-format plug-ins: the program reads PNG only, which Qt Gui reads
  # without a plug-in.
  -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_jpeg=OFF
  # Qt features no window of Kestavon (nor its Windows tests) uses; each is
  # one that Qt's own sources guard, so leaving it out cannot break the build.
  -DFEATURE_vulkan=OFF -DFEATURE_systemtrayicon=OFF -DFEATURE_sessionmanager=OFF
  -DFEATURE_movie=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_dial=OFF
  -DFEATURE_lcdnumber=OFF -DFEATURE_mdiarea=OFF -DFEATURE_undoview=OFF
  -DFEATURE_fontcombobox=OFF -DFEATURE_fontdialog=OFF -DFEATURE_colordialog=OFF
  -DFEATURE_keysequenceedit=OFF -DFEATURE_splashscreen=OFF -DFEATURE_errormessage=OFF
  -DFEATURE_textbrowser=OFF
  # The same for parts that Qt links in even when a program never uses them,
  # because its core classes refer to them: the built-in copy of the MIME
  # database (Kestavon names its files by extension), style sheets, the
  # graphics view and its effects (every widget asks for its proxy), gestures,
  # dock widgets (every main window's layout provides for them), the ODF
  # writer behind copying rich text, the Fusion style, table views (for the
  # screen reader's table interface), and the Jalali and Islamic calendars.
  -DFEATURE_mimetype_database=OFF -DFEATURE_style_stylesheet=OFF
  -DFEATURE_graphicsview=OFF -DFEATURE_graphicseffect=OFF -DFEATURE_gestures=OFF
  -DFEATURE_dockwidget=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_style_fusion=OFF
  -DFEATURE_tableview=OFF -DFEATURE_jalalicalendar=OFF -DFEATURE_islamiccivilcalendar=OFF
  -DFEATURE_hijricalendar=OFF
  # The Windows Vista style plug-in, which the program does not link.
  -DFEATURE_style_windowsvista=OFF
)
# The finished build records its switches; a build with other switches is
# replaced.
if [ -f "$windows_qt_finished" ]; then
  if [ "$(cat "$windows_qt_finished")" = "$(printf '%s\n' "${qt_switches[@]}")" ]; then
    echo "Qt $upstream for Windows is already built in $prefix"
    exit 0
  fi
  echo "The Qt for Windows in $prefix was built with other switches; building it again"
  rm -rf "$prefix"
fi

# apt-get source needs a deb-src entry for the suite the packages come from.
if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx 'Sources'; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "apt has no source package entry (deb-src), so Qt's source cannot be fetched." >&2
    echo "As root, add one for bookworm main and run apt-get update; see $here/build_qt.sh." >&2
    exit 1
  fi
  echo "Adding a deb-src entry for bookworm main"
  cat > /etc/apt/sources.list.d/kestavon-debian-src.sources <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  apt-get update -qq
fi

rm -rf "$work"
mkdir -p "$work"
cd "$work"
echo "Fetching Debian's source of qt6-base $version"
if ! apt-get source --download-only "qt6-base=$version" >/dev/null; then
  echo "Debian's source package qt6-base $version could not be downloaded;" >&2
  echo "the host tools (qt6-base-dev-tools) and the source must be the same version." >&2
  exit 1
fi
# Unpacking applies Debian's patches to the source.
dpkg-source --no-check -x qt6-base_*.dsc source >/dev/null

echo "Configuring (log: $work/configure.log)"
export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"
command -v "$CMAKE_CXX_COMPILER_LAUNCHER" >/dev/null || unset CMAKE_CXX_COMPILER_LAUNCHER
cmake -G Ninja -S source -B build \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=OFF \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  "${qt_switches[@]}" \
  >configure.log 2>&1 || { tail -n 30 configure.log >&2; echo "Configuring Qt failed; the whole log is $work/configure.log" >&2; exit 1; }

echo "Building (log: $work/build.log)"
started=$SECONDS
cmake --build build --parallel "$(nproc)" >build.log 2>&1 || { tail -n 30 build.log >&2; echo "Building Qt failed; the whole log is $work/build.log" >&2; exit 1; }
cmake --install build >install.log 2>&1 || { tail -n 30 install.log >&2; echo "Installing Qt failed; the whole log is $work/install.log" >&2; exit 1; }
echo "Built in $(( (SECONDS - started) / 60 )) minutes"

printf '%s\n' "${qt_switches[@]}" >"$windows_qt_finished"
rm -rf "$work"
echo "Qt $upstream for Windows is in $prefix"
