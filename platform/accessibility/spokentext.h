// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Texts as a screen reader is to speak them, where that differs from how the
// screen shows them.
#pragma once

#include <QString>

namespace platform {

// The text with every scripture reference in words: "Lk 1:26-38" becomes
// "Luke, chapter 1, verses 26 to 38". The sentences and the names of the
// books are the current language's; everything else stays as it is.
QString spokenText(const QString& shown);

}  // namespace platform
