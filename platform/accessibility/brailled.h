// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// A control whose braille line shows what its description says.
#pragma once

class QWidget;

namespace platform {

// From now on, while the control has the focus, a braille display shows its
// name and its description on one line; speech stays its name, then its
// description. Call it before the control is first shown.
void brailleDescription(QWidget* control);

}  // namespace platform
