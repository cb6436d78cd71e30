// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "picturesurface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// At 100 %; zoomed, both grow with the zoom.
constexpr int builtFrameWidth = 1;
constexpr QSize builtInnerSize(283, 343);
// A logical pixel is 15 twips; the surface's x and y units are not square.
constexpr double pixelsPerColUnit = 12.1125 / 15;
constexpr double pixelsPerRowUnit = 11.4333 / 15;
// Dark grey, so that the frame shows against the black picture inside it as
// well as against the window around it; white on high contrast's black.
QColor frameColour(platform::Scheme scheme)
{
    return scheme == platform::Scheme::highContrast ? QColor(Qt::white) : QColor(128, 128, 128);
}

// The drawing's colours as each scheme shows them. As designed they are
// full, on black. Dark softens them, so that the picture is no brighter than
// the window round it; high contrast keeps the white full. In both the beads
// and the chain are deep enough that the pointer stands out from them by
// 3:1 where it passes them, as they do from the black.
struct Shade {
    drawing::Colour designed, dark, highContrast;
};
constexpr Shade Shades[] = {
    {drawing::black, drawing::black, drawing::black},
    {drawing::lightCyan, {32, 120, 120}, {0, 140, 140}},
    {drawing::yellow, {140, 120, 40}, {150, 150, 0}},
    {drawing::brightWhite, {224, 224, 224}, drawing::brightWhite},
};

}  // namespace

PictureSurface::PictureSurface(QWidget* parent)
    : QWidget(parent), frameWidth(builtFrameWidth), innerSize(builtInnerSize)
{
    setFixedSize(builtInnerSize.width() + 2 * builtFrameWidth, builtInnerSize.height() + 2 * builtFrameWidth);
    setAttribute(Qt::WA_OpaquePaintEvent);
    makePicture();
}

void PictureSurface::setZoom(double zoom)
{
    drawingZoom = zoom;
    frameWidth = std::max(1, int(std::lround(builtFrameWidth * zoom)));
    innerSize = size() - QSize(2 * frameWidth, 2 * frameWidth);
    // As new, the fill settings too: the drawing counts on them.
    fillStyle = drawing::FillStyle::transparent;
    fillColour = drawing::black;
    makePicture();
    update();
}

void PictureSurface::setColours(platform::Scheme scheme)
{
    colours = scheme;
    setZoom(drawingZoom);
}

QRgb PictureSurface::toRgb(drawing::Colour colour) const
{
    if (colours != platform::Scheme::designed)
        for (const Shade& shade : Shades)
            if (shade.designed == colour) {
                const drawing::Colour& shown = colours == platform::Scheme::dark ? shade.dark : shade.highContrast;
                return qRgb(shown.red, shown.green, shown.blue);
            }
    return qRgb(colour.red, colour.green, colour.blue);
}

void PictureSurface::makePicture()
{
    // The picture is kept at the resolution of the screen the window opens on,
    // so that it is shown without scaling, and a zoom draws it larger, as a
    // larger scale of the screen would.
    const qreal dpr = screen()->devicePixelRatio();
    picture = QImage(int(std::ceil(innerSize.width() * dpr)), int(std::ceil(innerSize.height() * dpr)),
                     QImage::Format_RGB32);
    picture.setDevicePixelRatio(dpr);
    picture.fill(toRgb(drawing::black));
    scale = dpr * drawingZoom;
    brushSize = std::max(1, qRound(scale));
}

const QImage& PictureSurface::image() const
{
    return picture;
}

void PictureSurface::setFillStyle(drawing::FillStyle style)
{
    fillStyle = style;
}

void PictureSurface::setFillColour(drawing::Colour colour)
{
    fillColour = colour;
}

void PictureSurface::line(double x1, double y1, double x2, double y2, drawing::Colour colour)
{
    touched = QRect();
    stroke(brushAt(x1, y1), brushAt(x2, y2), toRgb(colour));
    repaintTouched();
}

void PictureSurface::box(double x1, double y1, double x2, double y2, drawing::Colour colour)
{
    touched = QRect();
    const QPoint a = brushAt(x1, y1);
    const QPoint b = brushAt(x2, y2);
    const int left = std::min(a.x(), b.x());
    const int right = std::max(a.x(), b.x());
    const int top = std::min(a.y(), b.y());
    const int bottom = std::max(a.y(), b.y());
    if (fillStyle == drawing::FillStyle::solid)
        fill(QRect(QPoint(left + brushSize, top + brushSize), QPoint(right - 1, bottom - 1)), toRgb(fillColour));
    const QRgb outline = toRgb(colour);
    stroke({left, top}, {right, top}, outline);
    stroke({right, top}, {right, bottom}, outline);
    stroke({right, bottom}, {left, bottom}, outline);
    stroke({left, bottom}, {left, top}, outline);
    repaintTouched();
}

void PictureSurface::circle(double x, double y, double radius, drawing::Colour colour)
{
    touched = QRect();
    // The radius is measured in x units and used alike in both pixel
    // directions, so that the circle is round on the screen.
    const double centreX = x * pixelsPerColUnit * scale;
    const double centreY = y * pixelsPerRowUnit * scale;
    const double r = radius * pixelsPerColUnit * scale;
    // The outline is one logical pixel wide, centred on the circle.
    const double outer = r + brushSize / 2.0;
    const double inner = r - brushSize / 2.0;
    const QRgb outline = toRgb(colour);
    const QRgb inside = toRgb(fillColour);
    const bool filled = fillStyle == drawing::FillStyle::solid;
    // Only the pixels of the picture are walked: at a large scale the
    // circle's box may be far larger than the picture.
    const int top = std::max(int(std::floor(centreY - outer)), 0);
    const int bottom = std::min(int(std::ceil(centreY + outer)), picture.height() - 1);
    const int left = std::max(int(std::floor(centreX - outer)), 0);
    const int right = std::min(int(std::ceil(centreX + outer)), picture.width() - 1);
    for (int j = top; j <= bottom; ++j) {
        for (int i = left; i <= right; ++i) {
            const double d = std::hypot(i + 0.5 - centreX, j + 0.5 - centreY);
            if (d > outer)
                continue;
            if (d > inner)
                fill(QRect(i, j, 1, 1), outline);
            else if (filled)
                fill(QRect(i, j, 1, 1), inside);
        }
    }
    repaintTouched();
}

void PictureSurface::paintEvent(QPaintEvent* event)
{
    pendingRepaint = QRect();
    QPainter painter(this);
    const QRect inner(QPoint(frameWidth, frameWidth), innerSize);
    const QRect damaged = event->rect();
    for (const QRect& edge : QRegion(rect()).subtracted(inner).intersected(damaged))
        painter.fillRect(edge, frameColour(colours));

    const QRect target = damaged & inner;
    if (target.isEmpty())
        return;
    const qreal dpr = picture.devicePixelRatio();
    const QRectF source(QPointF(target.topLeft() - inner.topLeft()) * dpr, QSizeF(target.size()) * dpr);
    painter.drawImage(QRectF(target), picture, source);
}

// The top-left device pixel of the brush, one logical pixel times the zoom,
// centred on a point.
QPoint PictureSurface::brushAt(double x, double y) const
{
    const double half = brushSize / 2.0;
    return {int(std::floor(x * pixelsPerColUnit * scale - half + 0.5)),
            int(std::floor(y * pixelsPerRowUnit * scale - half + 0.5))};
}

// Colours replace what lies underneath: nothing is mixed or smoothed, so that
// drawing the same shape again in black removes exactly what it drew.
void PictureSurface::fill(const QRect& area, QRgb colour)
{
    const QRect clipped = area & picture.rect();
    if (clipped.isEmpty())
        return;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        std::fill(row + clipped.left(), row + clipped.right() + 1, colour);
    }
    touched |= clipped;
}

namespace {

// Each device pixel of a line from one position to the other, both ends
// included.
template <class Put>
void alongLine(QPoint from, QPoint to, Put put)
{
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint at = from;
    for (;;) {
        put(at);
        if (at == to)
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.rx() += stepX;
        }
        if (twice <= dx) {
            error += dx;
            at.ry() += stepY;
        }
    }
}

}  // namespace

// Moves the brush from one position to the other in device-pixel steps.
void PictureSurface::stroke(QPoint from, QPoint to, QRgb colour)
{
    const QRect line = QRect(from, to).normalized().adjusted(0, 0, brushSize - 1, brushSize - 1);
    if (!picture.rect().contains(line)) {
        alongLine(from, to, [&](QPoint at) { fill(QRect(at, QSize(brushSize, brushSize)), colour); });
        return;
    }
    // Wholly on the image, as the pointer always is: the pixels are reached
    // without clipping each of the line's hundreds of brush positions.
    uchar* const pixels = picture.bits();
    const qsizetype bytesPerLine = picture.bytesPerLine();
    if (brushSize == 1) {
        // At 100 %, the common case: one pixel a position.
        alongLine(from, to,
                  [&](QPoint at) { reinterpret_cast<QRgb*>(pixels + at.y() * bytesPerLine)[at.x()] = colour; });
        touched |= line;
        return;
    }
    alongLine(from, to, [&](QPoint at) {
        for (int y = at.y(); y < at.y() + brushSize; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(pixels + y * bytesPerLine) + at.x();
            std::fill(row, row + brushSize, colour);
        }
    });
    touched |= line;
}

// Adds the part of the widget the last operation changed to the repaint asked for.
void PictureSurface::repaintTouched()
{
    if (touched.isEmpty())
        return;
    const qreal dpr = picture.devicePixelRatio();
    const QPoint topLeft(int(std::floor(touched.left() / dpr)), int(std::floor(touched.top() / dpr)));
    const QPoint bottomRight(int(std::ceil((touched.right() + 1) / dpr)) - 1,
                             int(std::ceil((touched.bottom() + 1) / dpr)) - 1);
    // One growing rectangle rather than a region of many: the picture is then
    // copied under a plain rectangular clip, Qt's fast path.
    pendingRepaint |= QRect(topLeft, bottomRight).translated(frameWidth, frameWidth);
    update(pendingRepaint);
}

#include "moc_picturesurface.cpp"
