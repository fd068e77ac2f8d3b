# Fails when the translation update would change a catalogue or leave a text
# unfinished: lupdate runs, as update_translations runs it, over copies of the
# catalogues in WORK, which are then compared with the committed ones.
#
# Variables: LUPDATE, the tool; SOURCES, a file naming the translated sources
# one a line; OPTIONS, lupdate's options (a list); CATALOGUES, the .ts files
# (a list); WORK, a folder for the copies.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(copies)
foreach(catalogue IN LISTS CATALOGUES)
  get_filename_component(name "${catalogue}" NAME)
  file(COPY_FILE "${catalogue}" "${WORK}/${name}")
  list(APPEND copies "${WORK}/${name}")
endforeach()
execute_process(
  COMMAND "${LUPDATE}" -silent @${SOURCES} ${OPTIONS} -ts ${copies}
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${result}): ${errors}")
endif()
set(stale)
foreach(catalogue IN LISTS CATALOGUES)
  get_filename_component(name "${catalogue}" NAME)
  file(READ "${catalogue}" committed)
  file(READ "${WORK}/${name}" updated)
  if(NOT committed STREQUAL updated)
    list(APPEND stale "${name}: the sources' texts differ from the catalogue's, so run the "
                      "update_translations target and translate what it adds")
  endif()
  # Told as the sources write them; a ";" would split the list.
  string(REPLACE "&quot;" "\"" updated "${updated}")
  string(REPLACE "&apos;" "'" updated "${updated}")
  string(REPLACE ";" "\\;" updated "${updated}")
  string(REGEX MATCHALL
         "<source>[^<]*</source>([ \n]*<(comment|extracomment)>[^<]*</(comment|extracomment)>)*[ \n]*<translation type=\"unfinished\""
         unfinished "${updated}")
  foreach(text IN LISTS unfinished)
    string(REGEX REPLACE "^<source>|</source>.*$" "" text "${text}")
    list(APPEND stale "${name}: unfinished: ${text}")
  endforeach()
endforeach()
if(stale)
  list(JOIN stale "\n" stale)
  message(FATAL_ERROR "${stale}")
endif()
