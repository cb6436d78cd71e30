// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "light.h"

#include "controls.h"
#include "luminous.h"

#include <QCoreApplication>

namespace ways {

Light::Light(choices::Form& form) : Way(form, &settings::Practice::light, settings::LightKey) {}

QString Light::text()
{
    return QCoreApplication::translate("Beadora", "The &Mysteries of Light");
}

void Light::chosen(bool on)
{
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
    // Once, with the set now chosen, which may be another without the
    // Mysteries of Light.
    form.say(on ? QCoreApplication::translate("Answers", "Four sets of mysteries")
                : QCoreApplication::translate("Answers", "Three sets of mysteries"),
             platform::toText(prayers::listedSetNames(on)[size_t(prayers::positionOfSet(devotion.whichmystery, on))]));
}

}  // namespace ways

#include "moc_light.cpp"
