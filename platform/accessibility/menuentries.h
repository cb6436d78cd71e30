// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// A menu as a screen reader should know it.
#pragma once

class QMenu;

namespace platform {

// From now on every entry of this menu and of its submenus says, to a screen
// reader, whether it is checked, checked or not; an entry that cannot be
// chosen is still reached by the keyboard, which hears it and why it cannot
// be chosen, as its text says. Qt's own entries say only that they are
// checked, and the keyboard passes greyed ones by.
void makeMenuSpeak(QMenu* menu);

}  // namespace platform
