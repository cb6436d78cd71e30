# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Builds the Debian package with cpack from the build tree BUILD into WORK and
# checks it: lintian at its most demanding finds nothing to report, the
# Installed-Size is what the package's files take, the dependencies come from
# the binaries, and the installed metadata, desktop entry and icons agree.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND cpack --config ${BUILD}/CPackConfig.cmake -B ${WORK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB deb ${WORK}/*.deb)
if(NOT result EQUAL 0 OR NOT deb)
  message(FATAL_ERROR "cpack failed (${result}):\n${output}")
endif()

execute_process(COMMAND lintian --pedantic --display-info ${deb}
                RESULT_VARIABLE result OUTPUT_VARIABLE tags ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR tags MATCHES "(^|\n)[EWIP]: ")
  message(FATAL_ERROR "lintian (${result}):\n${tags}${errors}")
endif()

# Installed-Size as dpkg-gencontrol counts it, from the package's own list of
# files: each file's size rounded up to a KiB, one KiB for every other entry.
execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" entries "${listing}")
set(kib 0)
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^(.)[^ ]+ +[^ ]+ +([0-9]+) ")
    message(FATAL_ERROR "unexpected line in the package's contents: ${entry}")
  endif()
  if(CMAKE_MATCH_1 STREQUAL "-")
    math(EXPR kib "${kib} + (${CMAKE_MATCH_2} + 1023) / 1024")
  else()
    math(EXPR kib "${kib} + 1")
  endif()
endforeach()
foreach(field Installed-Size Depends Recommends)
  execute_process(COMMAND dpkg-deb --field ${deb} ${field} OUTPUT_VARIABLE ${field}
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(NOT Installed-Size EQUAL kib)
  message(FATAL_ERROR "Installed-Size is ${Installed-Size} KiB, the files take ${kib} KiB")
endif()
foreach(package fonts-liberation libqt6widgets6 libqt6gui6 libqt6core6 libqt6texttospeech6 libc6)
  if(NOT Depends MATCHES "(^|, )${package}( |,|$)")
    message(FATAL_ERROR "Depends lacks ${package}: ${Depends}")
  endif()
endforeach()
if(NOT Recommends STREQUAL "qt6-wayland, qt6-translations-l10n, qt6-speech-speechd-plugin, speech-dispatcher")
  message(FATAL_ERROR "Recommends is '${Recommends}'")
endif()

# appstreamcli checks the installed tree as a software centre reads it: the
# metadata, the desktop entry it launches and the icons.
execute_process(COMMAND dpkg-deb --extract ${deb} ${WORK}/root COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND appstreamcli validate-tree --pedantic --no-net ${WORK}/root
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR output MATCHES "(^|\n) *[EW]: ")
  message(FATAL_ERROR "appstreamcli validate-tree (${result}):\n${output}")
endif()
