// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "chaplet.h"

#include <cmath>
#include <cstdlib>

namespace drawing {

int16_t roundHalfEven(double value)
{
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<int16_t>(std::nearbyint(value));
}

double Chaplet::Rads(const double& theta) const
{
    return (pi * theta) / 180;
}

double Chaplet::degrees(const double& r) const
{
    return (180 * r) / pi;
}

void Chaplet::midbead(const int16_t& bt, const int16_t& bf1, const int16_t& bf0)
{
    if (bt == 71) {
        // The chain point just past corner 5, on the side towards corner 1, is
        // placed from corner 5 outwards rather than halfway between two points.
        BeadRow[bt] = BeadRow[bf0] - std::abs(BeadRow[bf1] - BeadRow[bf0]) / 4;
        BeadCol[bt] = BeadCol[bf0] + std::abs(BeadCol[bf1] - BeadCol[bf0]) / 16;
    } else {
        BeadRow[bt] = BeadRow[bf0] + (BeadRow[bf1] - BeadRow[bf0]) / 2;
        BeadCol[bt] = BeadCol[bf0] + (BeadCol[bf1] - BeadCol[bf0]) / 2;
    }
}

void Chaplet::PutBead(Surface& pic, const int16_t& i)
{
    pic.setFillStyle(FillStyle::solid);
    pic.setFillColour(lightCyan);
    pic.circle(BeadCol[i], BeadRow[i], br, lightCyan);
}

void Chaplet::drawChaplet(Surface& pic)
{
    const double turnAngle = Rads(360.0 / 5);
    const double sideLength = 130;
    const double beadSpacing = sideLength / 13;
    br = roundHalfEven((beadSpacing - 4) / 2);
    br1 = br + 1;
    const double cornerGap = 2 * beadSpacing;
    MaxCol = 300;

    // The pentagon is walked clockwise on the screen from the top-left corner;
    // corner 4 is the bottom one.
    BeadCol[1] = 100;
    BeadRow[1] = 50;
    double heading = 0;
    for (int16_t i = 2; i <= 5; ++i) {
        BeadCol[i] = BeadCol[i - 1] + sideLength * std::cos(heading);
        BeadRow[i] = BeadRow[i - 1] - sideLength * std::sin(heading);
        heading -= turnAngle;
        pic.line(BeadCol[i - 1], BeadRow[i - 1], BeadCol[i], BeadRow[i], yellow);
    }
    MinRow = roundHalfEven(BeadRow[1] - 40);
    MinCol = 25;
    pic.line(BeadCol[5], BeadRow[5], BeadCol[1], BeadRow[1], yellow);

    // The chain hangs from the bottom corner down to the top of the crucifix.
    const int16_t stemTop = roundHalfEven(BeadRow[4] + 85);
    pic.line(BeadCol[4], BeadRow[4], BeadCol[4], stemTop, yellow);

    const int16_t uprightLeft = roundHalfEven(BeadCol[4] - 3);
    pic.box(uprightLeft, stemTop, uprightLeft + 6, stemTop + 50, lightCyan);
    const int16_t beamLeft = uprightLeft - 15;
    const int16_t beamTop = stemTop + 14;
    pic.box(beamLeft, beamTop, beamLeft + 6 + 2 * 15, beamTop + 6, lightCyan);

    // Corner 4 carries the medal instead of a bead.
    for (const int16_t corner : {1, 2, 3, 5})
        PutBead(pic, corner);

    // Ten small beads on each side, numbered down from 39 on the top side; the
    // count wraps from 10 to 59 at the bottom corner.
    int16_t bead = 40;
    heading = 0;
    for (int16_t j = 1; j <= 5; ++j) {
        double col = BeadCol[j] + cornerGap * std::cos(heading);
        double row = BeadRow[j] - cornerGap * std::sin(heading);
        for (int n = 0; n < 10; ++n) {
            --bead;
            if (bead < 10)
                bead = 59;
            BeadCol[bead] = col;
            BeadRow[bead] = row;
            PutBead(pic, bead);
            col += beadSpacing * std::cos(heading);
            row -= beadSpacing * std::sin(heading);
        }
        heading -= Rads(72);
    }

    // The centre medal: white lines stacked into an egg whose top sits five
    // units above the bottom corner and which grows longer towards the bottom.
    const double medalRadius = 7;
    const double medalCol = BeadCol[4];
    const double medalRow = BeadRow[4] + medalRadius - 5;
    double stretch = 1;
    for (double angle = pi / 2; angle >= -pi / 2; angle -= 0.01) {
        const double halfWidth = medalRadius * std::cos(angle);
        const double row = medalRow - medalRadius * std::sin(angle) * stretch;
        pic.line(medalCol - halfWidth, row, medalCol + halfWidth, row, brightWhite);
        stretch += 0.002;
    }

    // The pendant: a large bead, three small ones and a large one above the
    // crucifix.
    BeadCol[61] = BeadCol[4];
    BeadRow[61] = BeadRow[4] + 7 * br;
    PutBead(pic, 61);
    for (int16_t i = 62; i <= 64; ++i) {
        BeadCol[i] = BeadCol[i - 1];
        BeadRow[i] = BeadRow[61] + 5 * br + 10 * (i - 62);
        PutBead(pic, i);
    }
    BeadCol[65] = BeadCol[4];
    BeadRow[65] = BeadRow[64] + 5 * br;
    PutBead(pic, 65);

    // Points the pointer marks that carry no bead: the right end of the
    // cross-beam, the right edge of the medal, and the chain between beads.
    BeadCol[66] = BeadCol[4] + 19;
    BeadRow[66] = BeadRow[4] + 102;
    BeadCol[67] = BeadCol[4] + 7;
    BeadRow[67] = BeadRow[4] + 5;
    midbead(75, 61, 62);
    midbead(68, 3, 19);
    midbead(69, 29, 2);
    midbead(70, 39, 1);
    midbead(71, 53, 5);

    // The arrow at the height of corner 3 points towards the prayer text; the
    // pointer starts at its tail.
    TailRow = roundHalfEven(BeadRow[3]);
    TailCol = MaxCol;
    const int16_t headCol = TailCol + 49;
    pic.line(TailCol, TailRow, headCol, TailRow, brightWhite);
    pic.line(headCol, TailRow, headCol - 15, TailRow - 6, brightWhite);
    pic.line(headCol, TailRow, headCol - 15, TailRow + 6, brightWhite);
}

void Chaplet::chooseRoute(int16_t bead)
{
    const auto r = [this](int16_t k) { return roundHalfEven(BeadRow[k]); };
    const auto c = [this](int16_t k) { return roundHalfEven(BeadCol[k]); };

    // Down or up column MaxCol to the bead's row, then left to the bead.
    const auto fromTheRight = [&](int16_t k, int16_t colOffset) {
        PointerBead = k;
        ElbowCol = MaxCol;
        ElbowRow = r(k);
        Corner1Col = Corner1Row = 0;
        Corner2Col = Corner2Row = 0;
        TipColOffset = colOffset;
        TipRowOffset = 0;
    };
    // Up column MaxCol, left above the top side, then down to the bead.
    const auto fromAbove = [&](int16_t k, int16_t rowOffset) {
        PointerBead = k;
        ElbowCol = c(k);
        ElbowRow = roundHalfEven(BeadRow[k] - 40);
        Corner1Col = MaxCol;
        Corner1Row = ElbowRow;
        Corner2Col = Corner2Row = 0;
        TipColOffset = 0;
        TipRowOffset = rowOffset;
    };
    // Up column MaxCol, left along row MinRow, down column MinCol, then right
    // to the bead.
    const auto fromTheLeft = [&](int16_t k, int16_t colOffset, int16_t firstCornerRow) {
        PointerBead = k;
        ElbowCol = MinCol;
        ElbowRow = r(k);
        Corner1Col = MaxCol;
        Corner1Row = firstCornerRow;
        Corner2Col = MinCol;
        Corner2Row = MinRow;
        TipColOffset = colOffset;
        TipRowOffset = 0;
    };

    // Beside a bead the tip keeps clear of it; beside a chain point it comes
    // closer. The beads of the right half and of the pendant are reached from
    // the right, those of the top side from above, the others from the left.
    const int16_t besideBead = br1 + 1;
    if (bead == 66 || bead == 75 || bead == 68)
        fromTheRight(bead, 1);
    else if (bead == 69)
        fromTheRight(bead, 2);
    else if (bead == 2)
        fromTheRight(bead, br1);
    else if (bead == 3 || (bead >= 10 && bead <= 29) || (bead >= 61 && bead <= 65))
        fromTheRight(bead, besideBead);
    else if (bead >= 30 && bead <= 39)
        fromAbove(bead, -br1);
    else if (bead == 70)
        fromAbove(bead, -1);
    else if (bead == 1 || bead == 5 || (bead >= 40 && bead <= 59))
        fromTheLeft(bead, -besideBead, MinRow);
    else if (bead == 71)
        fromTheLeft(bead, -1, MinRow);
    else if (bead == 67)
        fromTheLeft(bead, -16, roundHalfEven(BeadRow[2] - 40));
}

void Chaplet::drawPointer(Surface& pic)
{
    TipCol = roundHalfEven(BeadCol[PointerBead] + TipColOffset);
    TipRow = roundHalfEven(BeadRow[PointerBead] + TipRowOffset);
    numPoints = 2;
    if (Corner1Col != 0 || Corner1Row != 0)
        ++numPoints;
    if (Corner2Col != 0 || Corner2Row != 0)
        ++numPoints;
    drawSegments(pic, brightWhite);
    PointerShown = True;
}

void Chaplet::LiftPointer(Surface& pic)
{
    if (PointerShown == False)
        return;
    drawSegments(pic, black);
}

std::vector<Segment> Chaplet::pointerSegments() const
{
    const Segment toTip{TipCol, TipRow, ElbowCol, ElbowRow};
    switch (numPoints) {
    case 2:
        return {{TailCol, TailRow, ElbowCol, ElbowRow}, toTip};
    case 3:
        return {{TailCol, TailRow, Corner1Col, Corner1Row},
                {Corner1Col, Corner1Row, ElbowCol, ElbowRow},
                toTip};
    case 4:
        return {{TailCol, TailRow, Corner1Col, Corner1Row},
                {Corner1Col, Corner1Row, Corner2Col, Corner2Row},
                {Corner2Col, Corner2Row, ElbowCol, ElbowRow},
                toTip};
    default:
        return {};
    }
}

void Chaplet::drawSegments(Surface& pic, Colour colour) const
{
    for (const Segment& s : pointerSegments())
        pic.line(s.x1, s.y1, s.x2, s.y2, colour);
}

}  // namespace drawing
