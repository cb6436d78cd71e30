# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
cmake_policy(SET CMP0057 NEW)
# cmake --install into PREFIX, then the program directory, the command on the
# PATH, the desktop entry, the metadata, the icons and the manual pages must be
# in place.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(program_dir ${PREFIX}/lib/beadora)
# The help files of the languages other than English, as -DLANGUAGES lists
# them, joined with "|".
string(REPLACE "|" ";" languages "${LANGUAGES}")
set(help_files)
foreach(code ${languages})
  list(APPEND help_files VODURURE.${code}.HLP)
endforeach()
foreach(file VODURURE winhelp VODURURE.HLP me1.bmp ${help_files})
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

set(id io.github.beadora.Beadora)
file(STRINGS ${PREFIX}/share/applications/${id}.desktop entry)
foreach(line "[Desktop Entry]" "Type=Application" "Exec=beadora" "Icon=${id}" "StartupWMClass=${id}")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "${id}.desktop lacks '${line}'")
  endif()
endforeach()
foreach(file share/metainfo/${id}.metainfo.xml share/icons/hicolor/scalable/apps/${id}.svg
             share/icons/hicolor/32x32/apps/${id}.png share/man/man1/beadora.1.gz share/man/man1/winhelp.1.gz)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "${file} is missing")
  endif()
endforeach()
