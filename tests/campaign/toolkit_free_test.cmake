# The check that keeps the campaign core free of Qt and of the platform folder
# (campaign/toolkit_free.cmake), run on a folder of sample sources: it must
# fail, naming every include of Qt or of the platform folder and no other.
#
#   cmake -DSCRIPT=<toolkit_free.cmake> -DSAMPLES=<folder> -DPLATFORM=<folder> -P toolkit_free_test.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND ${CMAKE_COMMAND} -DFOLDER=${SAMPLES} -DPLATFORM=${PLATFORM} -P ${SCRIPT}
  RESULT_VARIABLE result
  ERROR_VARIABLE output
)
if(result EQUAL 0)
  message(FATAL_ERROR "The check passed sources that include Qt and platform headers:\n${output}")
endif()

set(refused
  "qt_headers.cpp: #include <QString>"
  "qt_headers.cpp: #include <QtCore/QString>"
  "qt_headers.cpp: #include <qt6/QtCore/QString>"
  "qt_headers.cpp: #include <qstring.h>"
  "platform_headers.h: #include \"file_chooser.h\""
  "platform_headers.h: #include \"../../../platform/toolkit_services.h\""
)
foreach(line IN LISTS refused)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The check did not name '${line}':\n${output}")
  endif()
endforeach()
string(FIND "${output}" "allowed.cpp" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "The check refused an include the core may have:\n${output}")
endif()
