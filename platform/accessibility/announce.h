// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// accessibility/: what a screen reader, a braille display and a voice get:
// announcements, the windows as a screen reader knows them, spoken texts and
// reading aloud. It includes neither folder above it, controls/ and system/.
//
// Speaking to a user who cannot see the screen, through the screen reader.
#pragma once

#include <QString>

#include <functional>

namespace platform {

class Window;

// Has a running screen reader speak the heading and then the text, once.
// Nothing on the screen changes and the keyboard focus stays where it is. A
// window that is not shown says nothing, nor does a program no screen reader
// is listening to: the result says whether it was said. Cutting off what was
// being said is the screen reader's own: Orca stops speaking at every key
// press and click.
bool announce(Window* window, const QString& heading, const QString& text);
// Whether a screen reader listens to the program: without one, nothing that
// only it would hear need be made.
bool screenReaderListens();

// Runs `opened` once, when the window has first become active with a screen
// reader listening, after the screen reader has been told of the window and
// of the control with the focus: the moment to announce what the window
// opens on. Without a screen reader it never runs.
void whenOpenedToScreenReader(Window* window, std::function<void()> opened);
// Has the screen reader told where the focus is once the program reaches the
// accessibility bus, if a window of it took the focus before. Call it once,
// right after the application is created.
void tellFocusWhenHeard();

}  // namespace platform
