// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The menu of choices: a right-click on the window, Shift+F10 or the Menu key
// opens it. It is made of groups, each of one or more rooms, set apart by a
// line, in the order given.
#pragma once

#include "room.h"

#include <QObject>

#include <vector>

class QMenu;
class QPoint;

namespace choices {

using Group = std::vector<Room*>;

class Menu : public QObject {
    Q_OBJECT
public:
    Menu(QWidget& window, std::vector<Group> groups);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens the menu at a point on the screen, or on the control with the
    // keyboard focus.
    void showAt(const QPoint& onScreen, bool fromKeyboard);
    void showAtFocus();

    QWidget& window;
    std::vector<Group> groups;
    // Built when first opened.
    QMenu* menu = nullptr;
    // Opened from the keyboard, the menu stands on its first entry once it
    // has the keyboard.
    bool highlightFirst = false;
};

}  // namespace choices
