// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The choices made in the window's menu, kept from one run to the next in
// beadora/beadora.conf in the user's XDG config folder (~/.config by
// default). A file that cannot be used never stops the program: it goes on
// as if nothing had been chosen, and one line on standard error says why.
#pragma once

#include <QString>

namespace settings {

QString path();

// The language remembered; empty when none is or the file cannot be used.
QString rememberedLanguage();
// Remembers the language for the next start.
void rememberLanguage(const QString& code);

// The language a run starts in: the one the command line asks for, else the
// one remembered, else the desktop's.
QString startLanguage(const QString& asked);

}  // namespace settings
