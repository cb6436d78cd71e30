# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
cmake_policy(SET CMP0057 NEW)
# cmake --install into PREFIX, then the command, the help viewer, the help
# file and the picture, the desktop entry, the metadata, the icons and the
# manual pages must be in their places, and nothing that belongs to one
# distribution's packaging may be among them.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(id io.github.beadora.Beadora)
set(expected
  bin/beadora
  libexec/beadora/winhelp
  libexec/beadora/libbeadora-voice.so
  share/beadora/VODURURE.HLP
  share/beadora/me1.bmp
  share/applications/${id}.desktop
  share/metainfo/${id}.metainfo.xml
  share/icons/hicolor/scalable/apps/${id}.svg
  share/man/man1/beadora.1
  share/man/man1/winhelp.1)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
# The help files of the languages other than English, as -DLANGUAGES lists
# them, joined with "|".
string(REPLACE "|" ";" languages "${LANGUAGES}")
foreach(code ${languages})
  list(APPEND expected share/beadora/VODURURE.${code}.HLP)
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  list(JOIN installed "\n  " installed)
  message(FATAL_ERROR "cmake --install put these files:\n  ${installed}")
endif()

# The command is the program itself, not a link to it.
foreach(program bin/beadora libexec/beadora/winhelp)
  if(IS_SYMLINK ${PREFIX}/${program})
    message(FATAL_ERROR "${program} is a link")
  endif()
  execute_process(COMMAND test -x ${PREFIX}/${program} RESULT_VARIABLE not_executable)
  if(not_executable)
    message(FATAL_ERROR "${program} is not executable")
  endif()
endforeach()

file(STRINGS ${PREFIX}/share/applications/${id}.desktop entry)
foreach(line "[Desktop Entry]" "Type=Application" "Exec=beadora" "Icon=${id}" "StartupWMClass=${id}")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "${id}.desktop lacks '${line}'")
  endif()
endforeach()
