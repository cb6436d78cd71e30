// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The menu's languages: every one the program speaks, by its own name, the
// one in use checked. One chosen is put in use at once and remembered.
#pragma once

#include "room.h"

#include <QActionGroup>

namespace choices {

class LanguageChoice : public Room {
    Q_OBJECT
public:
    using Room::Room;
    void addTo(QMenu& menu) override;
    void showChoice() override;

private:
    QActionGroup* languages = nullptr;
};

}  // namespace choices
