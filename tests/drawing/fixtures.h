// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// A surface that records every drawing call, and the chaplet with its
// protected members opened up for the tests.
#pragma once

#include "chaplet.h"
#include "surface.h"
#include "walk.h"

#include <vector>

struct Call {
    enum class Kind { line, box, circle, fillStyle, fillColour };
    Kind kind;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a circle keeps its radius in x2
    drawing::Colour colour{};
    drawing::FillStyle style{};
};

class RecordingSurface : public drawing::Surface {
public:
    std::vector<Call> calls;

    void line(double x1, double y1, double x2, double y2, drawing::Colour colour) override
    {
        calls.push_back({Call::Kind::line, x1, y1, x2, y2, colour});
    }
    void box(double x1, double y1, double x2, double y2, drawing::Colour colour) override
    {
        calls.push_back({Call::Kind::box, x1, y1, x2, y2, colour});
    }
    void circle(double x, double y, double radius, drawing::Colour colour) override
    {
        calls.push_back({Call::Kind::circle, x, y, radius, 0, colour});
    }
    void setFillStyle(drawing::FillStyle style) override
    {
        calls.push_back({Call::Kind::fillStyle, 0, 0, 0, 0, {}, style});
    }
    void setFillColour(drawing::Colour colour) override
    {
        calls.push_back({Call::Kind::fillColour, 0, 0, 0, 0, colour});
    }
};

class OpenChaplet : public drawing::Chaplet {
public:
    using Chaplet::BeadCol;
    using Chaplet::BeadRow;
    using Chaplet::TailCol;
    using Chaplet::TailRow;
    using Chaplet::PointerBead;
    using Chaplet::PointerShown;
    using Chaplet::drawChaplet;
    // The route of a step of the five decades, as the window chooses it.
    void chooseRoute(int16_t step)
    {
        if (const std::optional<int16_t> bead = prayers::FiveDecades.beadAt(step))
            Chaplet::chooseRoute(*bead);
    }
    using Chaplet::drawPointer;
    using Chaplet::LiftPointer;
    using Chaplet::pointerSegments;
};
