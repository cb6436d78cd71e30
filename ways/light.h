// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The ways of praying, each off until chosen in the menu of choices and then
// remembered; off, the program is as it always was. This one: the Mysteries
// of Light, the Luminous set second in the list and the weekly rule that
// came with it.
#pragma once

#include "room.h"

class QAction;

namespace ways {

class Light : public choices::Room {
    Q_OBJECT
public:
    using Room::Room;
    void addTo(QMenu& menu) override;
    void showChoice() override;

private:
    void choose(bool on);
    QAction* choice = nullptr;
};

}  // namespace ways
