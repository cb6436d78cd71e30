// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The colours: as designed, dark, or high contrast, chosen in a submenu of
// their own, shown at once in the window, its drawing, the menu, About and
// the help, and remembered for the next start.
#pragma once

#include "room.h"

class QActionGroup;
class QMenu;

namespace choices {

class ColourChoice : public Room {
    Q_OBJECT
public:
    using Room::Room;

    // Shows everything in the scheme's colours, the help viewer started
    // after it too.
    void choose(platform::Scheme scheme);
    platform::Scheme chosen() const { return scheme; }

    void addTo(QMenu& menu) override;
    void showChoice() override;

private:
    platform::Scheme scheme = platform::Scheme::designed;
    QMenu* colours = nullptr;
    QActionGroup* schemes = nullptr;
};

}  // namespace choices
