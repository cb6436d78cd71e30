# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# A manual page that groff formats without a warning, whose NAME line the
# whatis database can read, and that man shows without a warning.
execute_process(COMMAND groff -ww -z -man -Tutf8 ${PAGE} RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
  message(FATAL_ERROR "groff warns about ${PAGE}:\n${output}")
endif()

execute_process(COMMAND lexgrog ${PAGE} RESULT_VARIABLE result OUTPUT_VARIABLE whatis ERROR_VARIABLE whatis)
get_filename_component(name ${PAGE} NAME_WE)
if(NOT result EQUAL 0 OR NOT whatis MATCHES "\"${name} - [a-z]")
  message(FATAL_ERROR "lexgrog finds no NAME line in ${PAGE}: ${whatis}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 man --warnings -E UTF-8 -l ${PAGE}
                RESULT_VARIABLE result OUTPUT_VARIABLE shown ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "" OR NOT shown MATCHES "SYNOPSIS")
  message(FATAL_ERROR "man -l ${PAGE} failed (${result}):\n${output}")
endif()
