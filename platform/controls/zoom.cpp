// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "zoom.h"

#include <QFocusFrame>
#include <QFrame>
#include <QScreen>
#include <QShortcut>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// What a widget was built with, kept on it the first time it is zoomed.
const char* const BuiltGeometry = "beadoraBuiltGeometry";
const char* const BuiltFontSize = "beadoraBuiltFontSize";
const char* const BuiltLineWidth = "beadoraBuiltLineWidth";
const char* const Zoom = "beadoraZoom";

// Edges are scaled, not sizes, so that neighbours stay as far apart as the
// zoom makes them and none overlaps another.
QRect scaled(const QRect& built, double zoom)
{
    const auto at = [zoom](int value) { return int(std::lround(value * zoom)); };
    return QRect(QPoint(at(built.left()), at(built.top())),
                 QPoint(at(built.left() + built.width()) - 1, at(built.top() + built.height()) - 1));
}

// A font's size goes down to the whole pixel: a text never takes more room
// than the zoom gives its box.
int scaledFontSize(int built, double zoom)
{
    return std::max(1, int(std::floor(built * zoom + 1e-9)));
}

template <class T>
T builtValue(QWidget* widget, const char* name, const T& now)
{
    const QVariant kept = widget->property(name);
    if (kept.isValid())
        return kept.value<T>();
    widget->setProperty(name, QVariant::fromValue(now));
    return now;
}

void zoomFont(QWidget* widget, double zoom)
{
    // Only a font of its own; the others follow their window's.
    if (!widget->testAttribute(Qt::WA_SetFont) || widget->font().pixelSize() <= 0)
        return;
    QFont font = widget->font();
    font.setPixelSize(scaledFontSize(builtValue(widget, BuiltFontSize, font.pixelSize()), zoom));
    widget->setFont(font);
}

void zoomControl(QWidget* control, double zoom)
{
    const QRect built = builtValue(control, BuiltGeometry, control->geometry());
    const bool fixed = control->minimumSize() == control->maximumSize();
    const QRect now = scaled(built, zoom);
    if (fixed)
        control->setFixedSize(now.size());
    control->setGeometry(now);
    zoomFont(control, zoom);
    if (auto* frame = qobject_cast<QFrame*>(control); frame && frame->lineWidth() > 0)
        frame->setLineWidth(
            std::max(1, int(std::lround(builtValue(control, BuiltLineWidth, frame->lineWidth()) * zoom))));
}

// The window manager's frame round the window, or none before it has one.
QMargins frameOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

QRect freeArea(const QWidget* window)
{
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

int zoomedIn(int percent)
{
    const auto next = std::upper_bound(ZoomSteps.begin(), ZoomSteps.end(), percent);
    return next == ZoomSteps.end() ? ZoomSteps.back() : *next;
}

int zoomedOut(int percent)
{
    const auto below = std::lower_bound(ZoomSteps.begin(), ZoomSteps.end(), percent);
    return below == ZoomSteps.begin() ? ZoomSteps.front() : *(below - 1);
}

int zoomStep(int percent)
{
    const auto above = std::upper_bound(ZoomSteps.begin(), ZoomSteps.end(), percent);
    return above == ZoomSteps.begin() ? ZoomSteps.front() : *(above - 1);
}

void zoomWindow(QWidget* window, double zoom)
{
    const QRect built = builtValue(window, BuiltGeometry, window->geometry());
    window->setProperty(Zoom, zoom);
    zoomFont(window, zoom);
    for (QObject* child : window->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // A focus ring follows its control by itself.
        if (control && !control->isWindow() && !qobject_cast<QFocusFrame*>(control))
            zoomControl(control, zoom);
    }

    // Where the window is now once shown: the window manager may have moved
    // it, by its frame or at the user's hand.
    const QRect now(window->isVisible() ? window->geometry().topLeft() : built.topLeft(),
                    QSize(int(std::lround(built.width() * zoom)), int(std::lround(built.height() * zoom))));
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(now.size());
    window->setGeometry(insideFreeArea(window, now));
}

QRect insideFreeArea(const QWidget* window, QRect now)
{
    // Back into the free area where the window, with its frame, would leave it.
    const QRect area = freeArea(window);
    const QMargins frame = frameOf(window);
    if (!area.isEmpty()) {
        const QRect framed = now.marginsAdded(frame);
        if (framed.right() > area.right())
            now.moveLeft(now.left() - (framed.right() - area.right()));
        if (framed.bottom() > area.bottom())
            now.moveTop(now.top() - (framed.bottom() - area.bottom()));
        now.moveLeft(std::max(now.left(), area.left() + frame.left()));
        now.moveTop(std::max(now.top(), area.top() + frame.top()));
    }
    return now;
}

QFont zoomedFont(const QFont& built, double zoom)
{
    QFont larger = built;
    if (built.pointSizeF() > 0)
        larger.setPointSizeF(built.pointSizeF() * zoom);
    else
        larger.setPixelSize(int(std::lround(built.pixelSize() * zoom)));
    return larger;
}

double zoomOf(const QWidget* window)
{
    const QVariant zoom = window->property(Zoom);
    return zoom.isValid() ? zoom.toDouble() : 1.0;
}

QSize builtSize(QWidget* window)
{
    return builtValue(window, BuiltGeometry, window->geometry()).size();
}

double fittingZoom(QWidget* window, double wanted)
{
    return fittingZoom(window, builtSize(window), wanted);
}

double fittingZoom(const QWidget* window, QSize built, double wanted)
{
    const QRect area = freeArea(window);
    if (area.isEmpty())
        return wanted;
    const QMargins frame = frameOf(window);
    const double across = double(area.width() - frame.left() - frame.right()) / built.width();
    const double down = double(area.height() - frame.top() - frame.bottom()) / built.height();
    double zoom = std::min({wanted, across, down});
    // Down to the hundredth that still fits once the sizes are rounded.
    zoom = std::floor(zoom * 100) / 100;
    while (zoom > 0.1
           && (std::lround(built.width() * zoom) > area.width() - frame.left() - frame.right()
               || std::lround(built.height() * zoom) > area.height() - frame.top() - frame.bottom()))
        zoom -= 0.01;
    return std::min(wanted, zoom);
}

QList<QKeySequence> zoomInKeys()
{
    // Ctrl with the plus key, shifted or not, or the one on the number pad.
    return {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
            QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))};
}

QList<QKeySequence> zoomOutKeys()
{
    return {QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))};
}

QList<QKeySequence> actualSizeKeys()
{
    return {QKeySequence(Qt::CTRL | Qt::Key_0), QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_0))};
}

void addZoomKeys(QWidget* window, const std::function<void(int)>& zoom)
{
    for (const auto& [keys, step] : {std::pair{zoomInKeys(), 1}, std::pair{zoomOutKeys(), -1},
                                     std::pair{actualSizeKeys(), 0}})
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QShortcut(key, window);
            shortcut->setContext(Qt::WindowShortcut);
            QObject::connect(shortcut, &QShortcut::activated, window, [zoom, step = step] { zoom(step); });
        }
}

}  // namespace platform
