// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// What is prayed on the beads: the five decades, all twenty mysteries or the
// Divine Mercy chaplet, one checked. One chosen is put in use at its first
// prayer and remembered for the next start.
#pragma once

#include "room.h"

#include <QActionGroup>

namespace choices {

class WalkChoice : public Room {
    Q_OBJECT
public:
    using Room::Room;
    void addTo(QMenu& menu) override;
    void showChoice() override;

private:
    QActionGroup* walks = nullptr;
};

// The walk that the settings file names, the five decades when it names
// none; one it does not offer is told of on standard error.
const prayers::Walk& rememberedWalk(const QString& name);

// What the list of sets says on a walk without sets, in the language in use.
QString noSetsText();

}  // namespace choices
