cmake_minimum_required(VERSION 3.25)

# Fails when a source file (.h or .cpp) of FOLDER, the campaign core or its
# tests, includes a header of the Qt toolkit or of the platform folder. The
# core is plain C++: the toolkit reaches it only through toolkit_services.h,
# which the core owns.
#
#   cmake -DFOLDER=<folder> -DPLATFORM=<platform folder> -P toolkit_free.cmake
#
# Refused: <QString>, <QtCore/QString>, <qstring.h>, anything under qt6/ or
# QtCore/ and the like, any path that climbs out with "..", and any header
# named like a file of the platform folder.

file(GLOB sources "${FOLDER}/*.h" "${FOLDER}/*.cpp")
file(GLOB platform_headers RELATIVE "${PLATFORM}" "${PLATFORM}/*.h")

set(offences "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${line}")
    get_filename_component(header_name "${header}" NAME)
    set(refused FALSE)
    if(header MATCHES "^Q" OR header MATCHES "(^|/)Qt[A-Za-z]*/" OR header MATCHES "(^|/)qt[0-9]*/"
       OR header MATCHES "^q[a-z0-9_]*\\.h$" OR header MATCHES "(^|/)\\.\\./")
      set(refused TRUE)
    endif()
    if(header_name IN_LIST platform_headers)
      set(refused TRUE)
    endif()
    if(refused)
      string(APPEND offences "\n  ${source}: ${line}")
    endif()
  endforeach()
endforeach()

if(offences)
  message(FATAL_ERROR
    "The campaign core includes a header of the toolkit or of the platform folder:${offences}\n"
    "The core is plain C++; what it needs of the desktop goes through toolkit_services.h.")
endif()
