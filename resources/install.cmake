# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Installation, in the places of GNUInstallDirs: the command in bindir, the
# help viewer it starts in libexecdir/beadora, the help file and the picture
# in datadir/beadora. Included at the end of the top-level CMakeLists, once
# the program's target exists. What a distribution adds of its own (the
# packaging in debian/) stays out of it.

set(BEADORA_APP_ID io.github.beadora.Beadora)
set(resources ${CMAKE_CURRENT_LIST_DIR})
set(staged ${PROJECT_BINARY_DIR}/packaging)

if(WIN32)
  target_sources(VODURURE PRIVATE ${resources}/VODURURE.rc)
endif()

# The program keeps its own name in the build tree, where the tests start
# it; installed, it is the command itself.
install(PROGRAMS $<TARGET_FILE:VODURURE> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME beadora)
install(TARGETS winhelp RUNTIME DESTINATION ${BEADORA_HELPERS_DIR})
# The voice module is the program's alone, found beside its viewer.
install(TARGETS beadora-voice LIBRARY DESTINATION ${BEADORA_HELPERS_DIR})
# A stripped installation (cmake --install --strip) strips the command too,
# which install(PROGRAMS) does not, and drops the compiler's identification
# notes, as Debian's own packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program ${CMAKE_INSTALL_BINDIR}/beadora ${BEADORA_HELPERS_DIR}/winhelp
                    ${BEADORA_HELPERS_DIR}/libbeadora-voice.so)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-all --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${program}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
install(FILES ${resources}/VODURURE.HLP ${resources}/me1.bmp DESTINATION ${BEADORA_DATA_DIR})
foreach(code ${BEADORA_LANGUAGES})
  install(FILES ${resources}/help/VODURURE.${code}.HLP DESTINATION ${BEADORA_DATA_DIR})
endforeach()

# The software centre's links are build settings, as the home page is (in
# about/), and lie under it unless set otherwise; so do the screenshots, which
# scripts/screenshots.sh makes into resources/screenshots/ for the home page.
string(REGEX REPLACE "/+$" "" home "${BEADORA_HOME_PAGE}")
string(APPEND home /)
set(BEADORA_BUGS_URL "${home}bugs/" CACHE STRING "Where bugs are reported, in the software centre's metadata")
set(BEADORA_SOURCE_URL "${home}source/" CACHE STRING "Where the source can be browsed, in the metadata")
set(BEADORA_HELP_URL "${home}help/" CACHE STRING "The help on the web, in the metadata")
set(BEADORA_SCREENSHOTS_URL "${home}screenshots")

# The menu entry, the software centre's metadata and the icons, all named by
# the application id.
configure_file(${resources}/${BEADORA_APP_ID}.metainfo.xml ${staged}/${BEADORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${resources}/${BEADORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${staged}/${BEADORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
  if(size EQUAL 32)
    set(icon ${resources}/beadora.png)  # the window icon itself
  else()
    set(icon ${resources}/icons/beadora-${size}.png)
  endif()
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${BEADORA_APP_ID}.png)
endforeach()
install(FILES ${resources}/icons/beadora.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${BEADORA_APP_ID}.svg)

# The manual pages as they are: a distribution compresses them its own way.
install(FILES ${resources}/man/beadora.1 ${resources}/man/winhelp.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
