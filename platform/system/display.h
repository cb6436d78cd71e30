// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Opening the display and naming the program to the desktop on it.
#pragma once

#include <QApplication>
#include <QString>

#include <memory>

class QWidget;

namespace platform {

// Creates the application on the display that the environment and Qt's own
// options name. Where no display can be opened, writes one line saying so
// to standard error and ends the process with status 1; Qt alone would
// abort with advice to reinstall. A scale factor in the environment
// (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS) that is not a number from 0.1
// to 10 is refused the same way, before Qt is asked to use it. argc and
// argv must outlive the application.
std::unique_ptr<QApplication> openDisplay(int& argc, char** argv, const QString& program);

// The status to end the process with once the event loop is over; on
// Wayland the process ends with it at once instead, without taking the
// application down: on a busy machine Qt 6.4's Wayland plug-in, stopping its
// event threads as the application goes, was seen to wait forever for one
// that waited in libwayland for a read no other thread would make. The
// window was gone and the process left hanging.
int endOnceClosed(int status);

// Names the program to the desktop by the id that its desktop file carries:
// the Wayland app id and the X11 window class, by which docks and task bars
// find its name and icon. Call it once, with the program's first window,
// before that window is shown.
void nameForDesktop(QWidget* firstWindow, const QString& id);

}  // namespace platform
