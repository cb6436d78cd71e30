// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Windows shown larger, for a user who sees little: every control of a window
// laid out as built, its position and size, its font and its frame, times the
// zoom, and painted at that size, not enlarged from a picture. 100 % is the
// window exactly as built.
#pragma once

#include <QFont>
#include <QKeySequence>
#include <QList>
#include <QRect>
#include <QSize>

#include <array>
#include <functional>

class QWidget;

namespace platform {

// The zoom a user chooses from, in per cent.
inline constexpr std::array<int, 7> ZoomSteps{100, 125, 150, 175, 200, 250, 300};

// The step above and the step below; the ends stay where they are. A value
// between steps goes to the next step that way.
int zoomedIn(int percent);
int zoomedOut(int percent);
// A zoom read from outside (a settings file, the environment), as one of the
// steps: the nearest below it, 100 % when it is none.
int zoomStep(int percent);

// Lays the window out at the zoom: each direct control's geometry, its own
// font's size and its frame's width, the window's font and its size, as they
// were when this was first called, times the zoom. Where the window would
// then reach past the free area of its screen, it moves back into it.
void zoomWindow(QWidget* window, double zoom);
// Where a window of this client geometry stands with its frame, as the
// window manager draws it, inside the free area of its screen: moved back
// into it as far as it would reach past it.
QRect insideFreeArea(const QWidget* window, QRect geometry);
// A font larger by the zoom, in points or in pixels as it was given.
QFont zoomedFont(const QFont& built, double zoom);
// The zoom the window was last laid out at; 1 when never.
double zoomOf(const QWidget* window);
// The window's size as built: as zoomWindow first found it.
QSize builtSize(QWidget* window);
// The largest zoom up to `wanted` at which a window of the size `built` at
// 100 %, with its frame as the window manager draws it, fits the free area
// of the window's screen.
double fittingZoom(const QWidget* window, QSize built, double wanted);
// The same for a window laid out by zoomWindow.
double fittingZoom(QWidget* window, double wanted);

// The keys that zoom a window in, out, and back to 100 %.
QList<QKeySequence> zoomInKeys();
QList<QKeySequence> zoomOutKeys();
QList<QKeySequence> actualSizeKeys();
// Gives the window those keys: `zoom` is called with +1, -1 or 0.
void addZoomKeys(QWidget* window, const std::function<void(int)>& zoom);

}  // namespace platform
