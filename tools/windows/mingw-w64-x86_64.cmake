# Cross-compiles for 64-bit Windows with Debian's mingw-w64 compilers. The
# -posix ones: Qt needs the posix thread model (the plain names use win32).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries, headers and packages come from the mingw tree and from the
# prefixes the build scripts name in CMAKE_PREFIX_PATH (Qt and GoogleTest for
# Windows), never from the build machine's own; programs from the build
# machine.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The program stands alone: the gcc, C++ and winpthread runtimes are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
