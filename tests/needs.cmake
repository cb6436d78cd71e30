# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Runs the command after "--" when every program that NEEDS names (separated
# by |) is on the PATH; otherwise says which one is missing, which CTest
# counts as a skip. Fails when the command fails.
string(REPLACE "|" ";" needs "${NEEDS}")
foreach(tool IN LISTS needs)
  # The PATH alone, as the command will search it.
  find_program(found ${tool} NO_CACHE NO_CMAKE_PATH NO_CMAKE_ENVIRONMENT_PATH NO_CMAKE_SYSTEM_PATH)
  if(NOT found)
    message("SKIP: ${tool} is not installed")
    return()
  endif()
endforeach()

set(command)
set(after_dashes FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_dashes)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after_dashes TRUE)
  endif()
endforeach()
execute_process(COMMAND ${command} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${command} failed: ${result}")
endif()
