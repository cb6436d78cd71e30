// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "light.h"

#include "luminous.h"

#include <QCoreApplication>
#include <QMenu>

namespace ways {

void Light::addTo(QMenu& menu)
{
    choice = menu.addAction({}, this, [this](bool on) { choose(on); });
    choice->setCheckable(true);
}

void Light::showChoice()
{
    choice->setText(QCoreApplication::translate("Beadora", "The &Mysteries of Light"));
    choice->setChecked(form.remembered().light);
}

void Light::choose(bool on)
{
    form.remembered().light = on;
    settings::rememberChoice(settings::LightKey, on);
    prayers::Devotion& devotion = form.devotion();
    devotion.withLight = on;
    int16_t set = devotion.whichmystery;
    // Without the Mysteries of Light, the set of the day by the three sets'
    // calendar in place of the Luminous set; the calendar of this start stays.
    if (!on && set == prayers::Luminous) {
        calendar::Calendar today;
        today.clock = form.dayCalendar().clock;
        today.InitVars(set);
    }
    form.listSets();
    form.selectSet(set);
}

}  // namespace ways

#include "moc_light.cpp"
