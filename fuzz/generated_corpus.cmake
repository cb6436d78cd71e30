# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Runs fuzz/make_corpus.py into a scratch directory and compares what it
# writes with the committed corpus, file by file, both ways.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${PYTHON} ${SOURCE}/make_corpus.py ${WORK} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_corpus.py failed: ${result}")
endif()
file(GLOB_RECURSE written RELATIVE ${WORK} ${WORK}/*)
file(GLOB_RECURSE committed RELATIVE ${SOURCE}/corpus ${SOURCE}/corpus/*)
list(SORT written)
list(SORT committed)
if(NOT written STREQUAL committed)
  message(FATAL_ERROR "fuzz/corpus/ does not hold the files make_corpus.py writes")
endif()
foreach(name ${written})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${name} ${SOURCE}/corpus/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "fuzz/corpus/${name} is not what make_corpus.py writes")
  endif()
endforeach()
