// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "way.h"

#include <QMenu>

namespace ways {

// A click writes the flag in memory, then the settings file, and only then calls chosen().
Way::Way(choices::Form& form, bool settings::Practice::*on, const QString& key) : Room(form), on(on), key(key) {}

void Way::addTo(QMenu& menu)
{
    choice = menu.addAction({}, this, [this](bool checked) {
        form.remembered().*on = checked;
        settings::rememberChoice(key, checked);
        chosen(checked);
    });
    choice->setCheckable(true);
}

void Way::showChoice()
{
    choice->setText(text());
    // setChecked() does not emit triggered, so showing the choice neither saves it again nor calls
    // chosen().
    choice->setChecked(isOn());
}

}  // namespace ways

#include "moc_way.cpp"
