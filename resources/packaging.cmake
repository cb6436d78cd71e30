# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Installation and the Debian package. Included at the end of the top-level
# CMakeLists, once the program's target exists.
#
# The program looks for its help viewer, help file and picture beside itself,
# so they are installed together in one program directory; the command on the
# PATH is a relative link to the program there.

set(BEADORA_INSTALL_DIR lib/beadora)
set(BEADORA_APP_ID io.github.beadora.Beadora)
set(resources ${CMAKE_CURRENT_LIST_DIR})
set(staged ${PROJECT_BINARY_DIR}/packaging)

if(WIN32)
  target_sources(VODURURE PRIVATE ${resources}/VODURURE.rc)
endif()

install(TARGETS VODURURE winhelp RUNTIME DESTINATION ${BEADORA_INSTALL_DIR})
# A stripped installation (cpack, cmake --install --strip) also drops the
# compiler's identification notes, as Debian's own packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program VODURURE winhelp)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${BEADORA_INSTALL_DIR}/\${program}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
install(FILES ${resources}/VODURURE.HLP ${resources}/me1.bmp DESTINATION ${BEADORA_INSTALL_DIR})
foreach(code ${BEADORA_LANGUAGES})
  install(FILES ${resources}/help/VODURURE.${code}.HLP DESTINATION ${BEADORA_INSTALL_DIR})
endforeach()

set(beadora_command ${PROJECT_BINARY_DIR}/command/beadora)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/command)
file(CREATE_LINK ../${BEADORA_INSTALL_DIR}/VODURURE ${beadora_command} SYMBOLIC)
install(FILES ${beadora_command} DESTINATION bin)

# The menu entry, the software centre's metadata and the icons, all named by
# the application id.
configure_file(${resources}/${BEADORA_APP_ID}.metainfo.xml ${staged}/${BEADORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${resources}/${BEADORA_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${staged}/${BEADORA_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
  if(size EQUAL 32)
    set(icon ${resources}/beadora.png)  # the window icon itself
  else()
    set(icon ${resources}/icons/beadora-${size}.png)
  endif()
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${BEADORA_APP_ID}.png)
endforeach()
install(FILES ${resources}/icons/beadora.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${BEADORA_APP_ID}.svg)

# The manual pages, compressed as Debian does (-n: no name or time stamp in
# the file, so that the same page gives the same bytes).
find_program(GZIP gzip REQUIRED)
set(pages)
foreach(page beadora.1 winhelp.1)
  add_custom_command(OUTPUT ${staged}/${page}.gz
                     COMMAND ${GZIP} -9n -c ${resources}/man/${page} > ${staged}/${page}.gz
                     DEPENDS ${resources}/man/${page}
                     COMMENT "Compressing the manual page ${page}")
  list(APPEND pages ${staged}/${page}.gz)
endforeach()

# What the Debian package adds under /usr/share/doc and for lintian.
configure_file(${resources}/package/copyright ${staged}/copyright @ONLY)
configure_file(${resources}/package/changelog ${staged}/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${staged}/changelog.Debian.gz
                   COMMAND ${GZIP} -9n -c ${staged}/changelog.Debian > ${staged}/changelog.Debian.gz
                   DEPENDS ${staged}/changelog.Debian
                   COMMENT "Compressing the Debian changelog")
add_custom_target(beadora_packaging_files ALL DEPENDS ${pages} ${staged}/changelog.Debian.gz)
install(FILES ${pages} DESTINATION share/man/man1)
install(FILES ${staged}/copyright ${staged}/changelog.Debian.gz DESTINATION share/doc/beadora)
install(FILES ${resources}/package/lintian-overrides DESTINATION share/lintian/overrides RENAME beadora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME beadora)
set(CPACK_PACKAGE_VERSION 1.00)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_VENDOR "the Beadora project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${resources}/package/description)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Beadora project <${BEADORA_MAKER_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BEADORA_HOME_PAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries' packages are found from the binaries; the fonts that
# stand in for the program's own are named here. With Qt's Wayland platform a
# Wayland session runs the program natively, without it through XWayland;
# with Qt's translations Qt's own texts (the help viewer's menu, the message
# box's button) speak the program's language; with the speech engine's
# plug-in and speech-dispatcher, praying aloud has voices.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, qt6-speech-speechd-plugin, speech-dispatcher")
set(CPACK_POST_BUILD_SCRIPTS ${resources}/package/installed_size.cmake)
include(CPack)
