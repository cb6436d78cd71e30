# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# Reading Qt's headers takes half the time of compiling most tests, so they
# share them precompiled, one header for each Qt module: Qt Widgets, Qt GUI or
# Qt Core with what it needs. A file whose flags do not match builds from the
# headers themselves, only slower, and -Winvalid-pch says so.
#
# The program's own files never do: gcc does not always write the same
# precompiled header from the same headers, and a file compiled with one such
# header got other debug information (its code the same), so that two builds
# of the Debian package differed (in two of four runs of its test on a
# loaded machine of two cores).
#
# beadora_qt_headers(<target> Widgets|Gui|Core)
function(beadora_qt_headers target module)
  set(donor beadora_qt_headers_${module})
  if(NOT TARGET ${donor})
    # CMake makes a target's precompiled header only from one of its
    # sources, so each module's is made from an empty file.
    set(source ${PROJECT_BINARY_DIR}/qt_headers.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Qt's headers, precompiled.\n")
    add_library(${donor} OBJECT ${source})
    set_target_properties(${donor} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${donor} PRIVATE Qt6::${module})
    target_precompile_headers(${donor} PRIVATE <Qt${module}>)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${donor})
  target_compile_options(${target} PRIVATE -Winvalid-pch)
endfunction()
