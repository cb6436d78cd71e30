// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The Mysteries of Light: the Luminous set second in the list, and the
// weekly rule that came with it for the set of the day.
#pragma once

#include "way.h"

namespace ways {

class Light : public Way {
    Q_OBJECT
public:
    explicit Light(choices::Form& form);

protected:
    QString text() override;
    void chosen(bool on) override;
};

}  // namespace ways
