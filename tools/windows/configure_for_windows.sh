# Sourced by the Windows build scripts, after qt_location.sh: the one way the
# project is configured for 64-bit Windows against the static Qt.
#
#   configure_for_windows BUILD_DIR PREFIX_PATH [CMAKE_ARGUMENTS...]
#
# configures the project in BUILD_DIR with mingw-w64, finding Qt and what
# else PREFIX_PATH names, with Debian's Qt host tools, and with no build path
# entering the program (-ffile-prefix-map), so that the same commit gives
# the same bytes; a Release build, compiled through ccache where there is
# one.
configure_for_windows() {
  local build="$1" prefix_path="$2"
  shift 2
  export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"
  command -v "$CMAKE_CXX_COMPILER_LAUNCHER" >/dev/null || unset CMAKE_CXX_COMPILER_LAUNCHER
  cmake -G Ninja --no-warn-unused-cli -S "$root" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$root/tools/windows/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$prefix_path" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$root/=" \
    -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
}
