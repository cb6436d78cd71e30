// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The colours of the program's icon, for the tests that look at its pixels.
#pragma once

#include <QColor>

namespace iconpalette {

// The standard 16-colour palette in the Windows order.
inline constexpr QRgb kPalette[16] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
// The dark-blue ground, the yellow letters and the cyan beads.
inline constexpr QRgb kGround = kPalette[4];
inline constexpr QRgb kLetters = kPalette[11];
inline constexpr QRgb kBeads = kPalette[14];

}  // namespace iconpalette
