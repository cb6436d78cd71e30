// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The chaplet: a pentagon of beads with a pendant, drawn once, and the white
// pointer that marks the bead of the current step. The positions are in the
// picture surface's units: x to the right, y downward, origin at the top-left
// corner of its inner area.
#pragma once

#include "surface.h"

#include <array>
#include <cstdint>
#include <vector>

namespace drawing {

// Booleans are held in 16-bit Integers.
inline constexpr int16_t True = -1;
inline constexpr int16_t False = 0;

// The program's own value of pi, fifteen digits.
inline constexpr double pi = 3.14159265358979;

// A position becomes an Integer by rounding to the nearest, an exact half
// going to the even neighbour.
int16_t roundHalfEven(double value);

struct Segment {
    int16_t x1, y1, x2, y2;
    bool operator==(const Segment&) const = default;
};

class Chaplet {
public:
    int16_t numPoints = 0;  // route points of the pointer now drawn, tip not counted
    int16_t br = 0;         // bead radius
    int16_t br1 = 0;        // bead radius + 1, for the pointer's tip
    int16_t MinRow = 0;     // the pointer's route above the chaplet
    int16_t MaxRow = 0;
    int16_t MinCol = 0;     // the route left of the chaplet
    int16_t MaxCol = 0;     // the route right of the chaplet

    double Rads(const double& theta) const;
    double degrees(const double& r) const;
    // Sets entry bt to the point between entries bf1 and bf0.
    void midbead(const int16_t& bt, const int16_t& bf1, const int16_t& bf0);

protected:
    // Every bead centre and every other point the pointer can mark.
    std::array<double, 101> BeadCol{}, BeadRow{};

    int16_t TailCol = 0, TailRow = 0;
    int16_t Corner1Col = 0, Corner1Row = 0;  // (0, 0): no first corner
    int16_t Corner2Col = 0, Corner2Row = 0;  // (0, 0): no second corner
    int16_t ElbowCol = 0, ElbowRow = 0;
    int16_t TipCol = 0, TipRow = 0;
    int16_t TipColOffset = 0, TipRowOffset = 0;
    int16_t PointerBead = 0;
    int16_t PointerShown = False;

    // Lays out and draws the whole chaplet, filling the position table and
    // the bounds. Runs once, after the calendar has chosen the day's set.
    void drawChaplet(Surface& pic);
    void PutBead(Surface& pic, const int16_t& i);

    // Places the pointer's route on a bead or chain point, an entry of the
    // position table; the route depends on where on the chaplet it lies. Any
    // other entry keeps the route it finds.
    void chooseRoute(int16_t bead);
    // Draws the pointer along the chosen route, in white.
    void drawPointer(Surface& pic);
    // Erases the pointer last drawn by drawing its segments again in black.
    void LiftPointer(Surface& pic);

    // The segments of the pointer for the current route and tip, in drawing
    // order; they are what drawPointer draws and LiftPointer erases.
    std::vector<Segment> pointerSegments() const;

private:
    void drawSegments(Surface& pic, Colour colour) const;
};

}  // namespace drawing
