# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Every language's .ts file is what lupdate makes of it from the sources
# (no text missing, none left over, none changed), and no entry in it is
# unfinished. Run with -DLUPDATE, -DWORK, -DOPTIONS, -DSOURCES and -DTS_FILES,
# the lists joined with "|".
string(REPLACE "|" ";" sources "${SOURCES}")
string(REPLACE "|" ";" ts_files "${TS_FILES}")
string(REPLACE "|" ";" options "${OPTIONS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(behind)
set(unfinished)
foreach(ts ${ts_files})
  get_filename_component(name ${ts} NAME)
  configure_file(${ts} ${WORK}/${name} COPYONLY)
  execute_process(COMMAND ${LUPDATE} ${options} ${sources} -ts ${WORK}/${name}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}: ${output}")
  endif()
  file(READ ${ts} committed)
  file(READ ${WORK}/${name} updated)
  if(NOT committed STREQUAL updated)
    list(APPEND behind ${name})
  endif()
  file(STRINGS ${ts} open REGEX "type=\"(unfinished|vanished|obsolete)\"")
  if(open)
    list(LENGTH open count)
    list(APPEND unfinished "${name} (${count})")
  endif()
endforeach()
if(behind)
  string(REPLACE ";" ", " behind "${behind}")
  message(SEND_ERROR "Behind the sources: ${behind}. Build the target update_translations and translate "
                     "what it adds.")
endif()
if(unfinished)
  string(REPLACE ";" ", " unfinished "${unfinished}")
  message(SEND_ERROR "Unfinished entries in ${unfinished}.")
endif()
