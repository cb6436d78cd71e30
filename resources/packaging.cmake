# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Installation and the Debian package. Included at the end of the top-level
# CMakeLists, once the program's target exists.
#
# The program looks for its help viewer, help file and picture beside itself,
# so they are installed together in one program directory; the command on the
# PATH is a relative link to the program there.

set(BEADORA_INSTALL_DIR lib/beadora)

if(WIN32)
  target_sources(VODURURE PRIVATE ${CMAKE_CURRENT_LIST_DIR}/VODURURE.rc)
endif()

install(TARGETS VODURURE winhelp RUNTIME DESTINATION ${BEADORA_INSTALL_DIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/VODURURE.HLP ${CMAKE_CURRENT_LIST_DIR}/me1.bmp
        DESTINATION ${BEADORA_INSTALL_DIR})

set(beadora_command ${PROJECT_BINARY_DIR}/command/beadora)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/command)
file(CREATE_LINK ../${BEADORA_INSTALL_DIR}/VODURURE ${beadora_command} SYMBOLIC)
install(FILES ${beadora_command} DESTINATION bin)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/beadora.desktop DESTINATION share/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/beadora.png DESTINATION share/icons/hicolor/32x32/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME beadora)
set(CPACK_PACKAGE_VERSION 1.00)
set(CPACK_PACKAGE_VENDOR "the Beadora project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "the Beadora project <${BEADORA_MAKER_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The shared libraries' packages are found from the binaries; the fonts that
# stand in for the program's own are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
include(CPack)
