// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Long prayers shown whole: a prayer or mystery longer than its box is
// scrolled into view by lines, with the mouse wheel over it or Page Down and
// Page Up from anywhere in the window but the list of sets, which keeps its
// own keys. On until chosen otherwise in every language but English, whose
// boxes cut a long text off as they always did; remembered once chosen.
#pragma once

#include "room.h"

#include <optional>

class QAction;

namespace choices {

class WholeText : public Room {
    Q_OBJECT
public:
    explicit WholeText(Form& form);

    // Whether long prayers are shown whole now.
    bool isOn() const;

    void addTo(QMenu& menu) override;
    void showChoice() override;
    void loaded() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The boxes scroll, or not, as the choice says now.
    void apply();

    std::optional<bool> chosen;
    QAction* choice = nullptr;
};

}  // namespace choices
