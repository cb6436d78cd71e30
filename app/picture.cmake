# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
# The drawing surface Pic: a persistent image the chaplet is drawn into, shown
# by a fixed-size widget.
add_library(beadora_picture STATIC
  ${CMAKE_CURRENT_LIST_DIR}/picturesurface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picturesurface.h)
target_include_directories(beadora_picture PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(beadora_picture PUBLIC Qt6::Widgets beadora_drawing beadora_controls)
