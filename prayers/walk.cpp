// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "walk.h"

#include "beads.h"
#include "luminous.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace prayers {

const Step* Walk::find(int16_t number) const
{
    const auto step = std::find_if(steps.begin(), steps.end(), [number](const Step& s) { return s.number == number; });
    return step == steps.end() ? nullptr : &*step;
}

std::optional<int16_t> Walk::prayerAt(int16_t number) const
{
    if (const Step* step = find(number))
        return step->prayer;
    return std::nullopt;
}

std::optional<int16_t> Walk::decadeAt(int16_t number) const
{
    if (const Step* step = find(number); step && step->decade != Kept)
        return step->decade;
    return std::nullopt;
}

std::optional<int16_t> Walk::setAt(int16_t number) const
{
    if (const Step* step = find(number); step && step->set != 0)
        return step->set;
    return std::nullopt;
}

const Walk* walkNamed(const std::string& name)
{
    for (const Walk* walk : Walks)
        if (name == walk->name)
            return walk;
    return nullptr;
}

std::optional<int16_t> Walk::beadAt(int16_t number) const
{
    if (const Step* step = find(number); step && step->bead != Kept)
        return step->bead;
    return std::nullopt;
}

std::string Walk::whereAt(int16_t number) const
{
    const Step* step = find(number);
    if (!step)
        return {};
    // Whole sentences, so that a translation may order them as its language
    // does.
    // A sentence that a walk shares with the five decades keeps its one
    // translation there.
    QString where = QCoreApplication::translate(context, step->where);
    if (where == QLatin1String(step->where))
        where = QCoreApplication::translate("Devotion", step->where);
    if (step->set != 0 && step->decade > 0)
        where = where.arg(QString::fromStdString(setName(step->set)));
    if (step->whereFirst != 0)
        where = where.arg(step->whereFirst);
    if (step->whereSecond != 0)
        where = where.arg(step->whereSecond);
    return where.toStdString();
}

int16_t Walk::after(int16_t number) const
{
    const auto next = std::find_if(steps.begin(), steps.end(), [number](const Step& s) { return s.number > number; });
    return next == steps.end() ? first() : next->number;
}

int16_t Walk::before(int16_t number) const
{
    const auto previous =
        std::find_if(steps.rbegin(), steps.rend(), [number](const Step& s) { return s.number < number; });
    if (previous != steps.rend())
        return previous->number;
    return std::find_if(steps.rbegin(), steps.rend(), [](const Step& s) { return s.bead != Kept; })->number;
}

namespace {

//: %1 is the decade that follows, 1 to 5.
constexpr const char* BeforeDecade = QT_TRANSLATE_NOOP("Devotion", "Glory Be, before decade %1");
//: %1 is the decade, 1 to 5.
constexpr const char* DecadeOurFather = QT_TRANSLATE_NOOP("Devotion", "Decade %1, Our Father");
//: %1 is the decade, 1 to 5; %2 the Hail Mary's place in it, 1 to 10.
constexpr const char* DecadeHailMary = QT_TRANSLATE_NOOP("Devotion", "Decade %1, Hail Mary %2 of 10");

// The Glory Be of the opening prayers already leads into the first decade,
// and each decade's Glory Be into the next, so the fifth has none of its own.
constexpr std::array<Step, 67> fiveDecades()
{
    std::array<Step, 67> steps{};
    size_t at = 0;
    int16_t number = 1;
    const auto add = [&](int16_t bead, int16_t prayer, int16_t decade, const char* where, int16_t first = 0,
                         int16_t second = 0) { steps[at++] = Step{number++, bead, prayer, decade, where, first, second}; };
    add(Pendant[0], SignOfTheCross, 0, AtTheCrucifix);
    add(Pendant[1], OurFather, 0, OpeningOurFather);
    for (int16_t n = 1; n <= 3; ++n)
        add(Pendant[size_t(n) + 1], HailMary, 0, OpeningHailMary, n);
    for (int16_t decade = 1; decade <= 5; ++decade) {
        const DecadeBeads& beads = Decades[size_t(decade) - 1];
        add(beads.gloryBe, GloryBe, decade, BeforeDecade, decade);
        add(beads.ourFather, OurFather, decade, DecadeOurFather, decade);
        for (int16_t n = 1; n <= 10; ++n)
            add(int16_t(beads.firstHailMary + n - 1), HailMary, decade, DecadeHailMary, decade, n);
    }
    add(67, HailHolyQueen, 0, AtTheMedal);
    // Reached only from the Hail, Holy Queen: its decade and pointer stay.
    number = 100;
    add(Kept, ClosingPrayer, Kept, Closing);
    return steps;
}

constexpr std::array<Step, 67> FiveDecadeSteps = fiveDecades();

}  // namespace

constinit const Walk FiveDecades{FiveDecadeSteps};

}  // namespace prayers
