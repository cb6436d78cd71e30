# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
cmake_policy(SET CMP0057 NEW)
# cmake --install into PREFIX, then the program directory, the command on the
# PATH, the desktop entry and the icon must be in place.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(program_dir ${PREFIX}/lib/beadora)
foreach(file VODURURE winhelp VODURURE.HLP me1.bmp)
  if(NOT EXISTS ${program_dir}/${file})
    message(FATAL_ERROR "lib/beadora/${file} is missing")
  endif()
endforeach()
foreach(program VODURURE winhelp)
  execute_process(COMMAND test -x ${program_dir}/${program} RESULT_VARIABLE not_executable)
  if(not_executable)
    message(FATAL_ERROR "lib/beadora/${program} is not executable")
  endif()
endforeach()

# The command resolves to the program itself, so that the program finds its
# directory where its files are.
file(REAL_PATH ${PREFIX}/bin/beadora command)
file(REAL_PATH ${program_dir}/VODURURE program)
if(NOT command STREQUAL program)
  message(FATAL_ERROR "bin/beadora leads to '${command}', not to the program")
endif()

file(STRINGS ${PREFIX}/share/applications/beadora.desktop entry)
foreach(line "[Desktop Entry]" "Type=Application" "Exec=beadora" "Icon=beadora")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "beadora.desktop lacks '${line}'")
  endif()
endforeach()
if(NOT EXISTS ${PREFIX}/share/icons/hicolor/32x32/apps/beadora.png)
  message(FATAL_ERROR "the icon is missing")
endif()
