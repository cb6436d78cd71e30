// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "goingon.h"

#include "luminous.h"
#include "place.h"

#include <QCoreApplication>

namespace ways {

GoingOn::GoingOn(choices::Form& form) : Way(form, &settings::Practice::goOn, settings::GoOnKey) {}

QString GoingOn::text()
{
    return QCoreApplication::translate("Beadora", "&Go on where I stopped");
}

void GoingOn::chosen(bool on)
{
    keeping = on;
    // Nothing of a place stays behind the choice: kept from now on, or gone.
    if (on)
        keepPlace();
    else
        settings::forgetPlace();
    form.say(on ? QCoreApplication::translate("Answers", "The place will be kept")
                : QCoreApplication::translate("Answers", "The place will not be kept"),
             {});
}

void GoingOn::loaded()
{
    const settings::Practice& practice = form.remembered();
    if (!practice.goOn)
        return;
    const prayers::Devotion& devotion = form.devotion();
    // A place kept on another walk is left for this one's first prayer.
    const QString placeWalk = practice.placeWalk.isEmpty() ? QString::fromLatin1(prayers::FiveDecades.name)
                                                           : practice.placeWalk;
    if (practice.placeKept && placeWalk == QLatin1String(devotion.walk->name)) {
        std::string problem;
        const std::optional<Place> place =
            readPlace(practice.step.toStdString(), practice.set.toStdString(), practice.day.toStdString(),
                      devotion.withLight ? prayers::Luminous : static_cast<int16_t>(3), problem, *devotion.walk);
        if (!place) {
            qWarning("The settings file %s keeps a place that cannot be gone on from: %s; the devotion starts at the "
                     "first prayer.",
                     qPrintable(settings::path()), problem.c_str());
        } else if (place->day == form.dayCalendar().DayOfClock()) {
            // A place of another day is left for the day's set at the first
            // prayer. Like Next the walk counts as a move: the hint is for the
            // first prayer alone.
            // A walk with sets of its own finds the set at the step.
            if (devotion.walk->sets == prayers::Sets::Chosen)
                form.selectSet(place->set);
            form.walkTo(place->step);
        }
    }
    keeping = true;
}

void GoingOn::stepTaken(int16_t)
{
    keepPlace();
}

void GoingOn::setChanged()
{
    keepPlace();
}

void GoingOn::walkChanged()
{
    keepPlace();
}

void GoingOn::keepPlace()
{
    if (keeping)
        settings::keepPlace(form.devotion().step(), form.devotion().whichmystery,
                            QString::fromStdString(form.dayCalendar().DayOfClock()),
                            QString::fromLatin1(form.devotion().walk->name));
}

}  // namespace ways

#include "moc_goingon.cpp"
