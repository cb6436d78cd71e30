// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The drawing surface of the main window: a black picture with a thin frame
// that keeps everything drawn on it in an image and repaints itself from it.
#pragma once

#include "controls.h"
#include "surface.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

class PictureSurface : public QWidget, public drawing::Surface {
    Q_OBJECT
public:
    explicit PictureSurface(QWidget* parent = nullptr);

    void line(double x1, double y1, double x2, double y2, drawing::Colour colour) override;
    void box(double x1, double y1, double x2, double y2, drawing::Colour colour) override;
    void circle(double x, double y, double radius, drawing::Colour colour) override;
    void setFillStyle(drawing::FillStyle style) override;
    void setFillColour(drawing::Colour colour) override;

    const QImage& image() const;
    // Makes the picture anew, empty and with the fill settings of a new
    // surface, for the surface's size at this zoom; what was drawn is to be
    // drawn again.
    void setZoom(double zoom);
    // Makes the picture anew, as setZoom does, for the drawing's colours in a
    // scheme: its black ground and the colours drawn on it.
    void setColours(platform::Scheme scheme);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint brushAt(double x, double y) const;
    void fill(const QRect& area, QRgb colour);
    void stroke(QPoint from, QPoint to, QRgb colour);
    void repaintTouched();

    void makePicture();
    // A colour of the drawing as the scheme in use shows it.
    QRgb toRgb(drawing::Colour colour) const;

    int frameWidth;
    QSize innerSize;
    double drawingZoom = 1;
    double scale = 1;  // device pixels per logical pixel at 100 %
    QImage picture;
    int brushSize;  // one logical pixel at 100 %, in device pixels
    QRect touched;  // device pixels changed by the current operation
    QRect pendingRepaint;  // widget pixels to repaint at the next paint event
    drawing::FillStyle fillStyle = drawing::FillStyle::transparent;
    drawing::Colour fillColour = drawing::black;
    platform::Scheme colours = platform::Scheme::designed;
};
