# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# The hardening of Debian's own packages: every build but the sanitizer build
# takes the compiler and linker flags that dpkg-buildflags gives with all
# hardening features on (stack protector, _FORTIFY_SOURCE=2, format checks,
# RELRO and BIND_NOW; PIE is the compiler's default). Its -g and -O2 are left
# out, so that the build type keeps choosing them. The sanitizer and fuzz
# builds go without: _FORTIFY_SOURCE's checked functions bypass
# AddressSanitizer's.
#
# A builder that sets the flags itself (debhelper exports those of
# dpkg-buildflags, CMake takes them from CXXFLAGS and LDFLAGS) is followed as
# it is, so that no flag comes twice on a command line.
if(DEFINED ENV{CXXFLAGS} OR DEFINED ENV{CPPFLAGS} OR DEFINED ENV{LDFLAGS})
  set(hardening_default OFF)
else()
  set(hardening_default ON)
endif()
option(BEADORA_HARDENING "Build with the hardening flags of dpkg-buildflags" ${hardening_default})
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(BEADORA_HARDENING AND NOT BEADORA_SANITIZE AND NOT BEADORA_FUZZ)
  if(NOT DPKG_BUILDFLAGS)
    message(STATUS "dpkg-buildflags not found: building without the hardening flags")
    return()
  endif()
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^(-g|-O.*)$")
    if(kind STREQUAL LDFLAGS)
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
  endforeach()
endif()
