# Sourced by the Windows build scripts, after qt_location.sh: the one way the
# project is configured for 64-bit Windows against the static Qt.
#
#   configure_for_windows BUILD_DIR PREFIX_PATH [CMAKE_ARGUMENTS...]
#
# configures the project in BUILD_DIR with mingw-w64, finding Qt and what
# else PREFIX_PATH names, with Debian's Qt host tools, and with no build path
# entering the program (-ffile-prefix-map), so that the same commit gives
# the same bytes; a Release build, compiled through ccache where there is
# one. The translations are made with the build machine's lupdate and
# lrelease (Debian's qt6-l10n-tools, found through its qt6-tools-dev CMake
# package), and Qt's own catalogues come from the build machine's
# qt6-translations-l10n: the Qt for Windows is built without its tools and
# translations, and the catalogues are the same for every platform.
configure_for_windows() {
  local build="$1" prefix_path="$2"
  shift 2
  export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"
  command -v "$CMAKE_CXX_COMPILER_LAUNCHER" >/dev/null || unset CMAKE_CXX_COMPILER_LAUNCHER
  cmake -G Ninja --no-warn-unused-cli -S "$root" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$root/tools/windows/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$prefix_path" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQt6LinguistTools_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6LinguistTools \
    -DKESTAVON_QT_TRANSLATIONS=/usr/share/qt6/translations \
    -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$root/=" \
    -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
}
