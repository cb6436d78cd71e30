// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The zoom: Ctrl+plus, Ctrl+minus and Ctrl+0 on the window and About, and
// the Zoom submenu, in steps from 100 % to 300 %, remembered for the next
// start. The window is shown at the zoom chosen, or as much of it as fits.
#pragma once

#include "room.h"

class QAction;

namespace choices {

class ZoomChoice : public Room {
    Q_OBJECT
public:
    explicit ZoomChoice(Form& form);

    // Shows the window, and About with it, at this zoom in per cent, one of
    // the zoom's steps, or as much of it as fits the screen.
    void choose(int percent);
    // The zoom chosen, and the zoom shown, which is lower where the chosen
    // one would not fit the screen, both in per cent.
    int chosen() const { return zoomChosen; }
    int shown() const;

    void addTo(QMenu& menu) override;
    void showChoice() override;
    void windowPlaced() override;
    void aboutOpened(About& about) override;

private:
    // One step (+1 larger, -1 smaller, 0 back to 100 %), from the keys or
    // the menu, remembered for the next start.
    void zoomBy(int step);
    // Lays the window out at the zoom chosen, or as much of it as fits, if
    // that is not how it is shown now.
    void show();

    int zoomChosen = 100;
    QMenu* zoom = nullptr;
};

}  // namespace choices
