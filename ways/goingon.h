// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Going on where one stopped: the place (the step, the set and the local day)
// kept in the settings file after every step and change of set, and a start
// on the same day back at it.
#pragma once

#include "way.h"

namespace ways {

class GoingOn : public Way {
    Q_OBJECT
public:
    explicit GoingOn(choices::Form& form);
    // At start-up, back to the place kept on the same day.
    void loaded() override;
    void stepTaken(int16_t decadeBefore) override;
    void setChanged() override;
    void walkChanged() override;

protected:
    QString text() override;
    void chosen(bool on) override;

private:
    // Keeps the place while going on is chosen.
    void keepPlace();
    bool keeping = false;
};

}  // namespace ways
