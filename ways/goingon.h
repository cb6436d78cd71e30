// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Going on where one stopped: the place (the step, the set and the local day)
// kept in the settings file after every step and change of set, and a start
// on the same day back at it.
#pragma once

#include "room.h"

class QAction;

namespace ways {

class GoingOn : public choices::Room {
    Q_OBJECT
public:
    using Room::Room;
    void addTo(QMenu& menu) override;
    void showChoice() override;
    // At start-up, back to the place kept on the same day.
    void loaded() override;
    void stepTaken(int16_t decadeBefore) override;
    void setChanged() override;

private:
    void choose(bool on);
    // Keeps the place while going on is chosen.
    void keepPlace();
    QAction* choice = nullptr;
    bool keeping = false;
};

}  // namespace ways
