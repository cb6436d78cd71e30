// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The ways of praying: each is a room of the menu of choices with one entry
// that checks it, off until chosen there and then remembered in the settings
// file. With all of them off the program is as it always was.
#pragma once

#include "room.h"

class QAction;

namespace ways {

class Way : public choices::Room {
    Q_OBJECT
public:
    // `on` is where the choice is remembered, under `key` in the settings file.
    Way(choices::Form& form, bool settings::Practice::*on, const QString& key);

    void addTo(QMenu& menu) override;
    void showChoice() override;

protected:
    bool isOn() const { return form.remembered().*on; }
    // The entry's text in the language in use.
    virtual QString text() = 0;
    // Chosen or left, and already remembered.
    virtual void chosen(bool on) = 0;

    QAction* choice = nullptr;

private:
    bool settings::Practice::*const on;
    const QString key;
};

}  // namespace ways
