// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The drawing operations the chaplet needs from a picture surface. All
// coordinates are in the surface's own units; colours replace what lies
// underneath, so drawing a line again in black removes it.
#pragma once

#include <cstdint>

namespace drawing {

struct Colour {
    uint8_t red, green, blue;
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour black{0, 0, 0};
inline constexpr Colour lightCyan{0, 255, 255};
inline constexpr Colour yellow{255, 255, 0};
inline constexpr Colour brightWhite{255, 255, 255};

enum class FillStyle { transparent, solid };

class Surface {
public:
    virtual ~Surface() = default;
    // A straight segment, both end points included.
    virtual void line(double x1, double y1, double x2, double y2, Colour colour) = 0;
    // An axis-aligned rectangle with these opposite corners, outlined in the
    // colour and filled according to the fill settings.
    virtual void box(double x1, double y1, double x2, double y2, Colour colour) = 0;
    // A circle round on the screen, outlined in the colour and filled
    // according to the fill settings.
    virtual void circle(double x, double y, double radius, Colour colour) = 0;
    virtual void setFillStyle(FillStyle style) = 0;
    virtual void setFillColour(Colour colour) = 0;
};

}  // namespace drawing
