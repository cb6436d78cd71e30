// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The choices the window offers beside the devotion itself: each (the
// language, the zoom, each way of praying) is a room of its own that adds
// its group to the menu of choices and hears from the window through a few
// narrow hooks. The settings file that remembers them lives here too.
#pragma once

#include "calendar.h"
#include "controls.h"
#include "devotion.h"
#include "settings.h"

#include <QObject>
#include <QString>

#include <cstdint>

class About;
class QMenu;
class QWidget;

namespace choices {

// What a room may read of the main window and ask of it.
class Form {
public:
    // The window: the parent of the menu, whose events a room may watch.
    virtual QWidget& widget() = 0;
    virtual prayers::Devotion& devotion() = 0;
    // The calendar of this start, with its clock.
    virtual calendar::Calendar& dayCalendar() = 0;
    // The choices as remembered from the last run; each room keeps its own
    // up to date.
    virtual settings::Practice& remembered() = 0;
    // Next, exactly as the button takes it.
    virtual void next() = 0;
    // Walks forward to a step as Next does, so that the pointer, the texts
    // and what a screen reader hears are what those steps leave, but says
    // nothing and tells no room.
    virtual void walkTo(int16_t step) = 0;
    // Fills the list with the sets on offer, as the devotion's withLight says.
    virtual void listSets() = 0;
    // Selects a set in the list, which runs the list's handler; what the
    // handler would tell a screen reader is left to the room.
    virtual void selectSet(int16_t set) = 0;
    // Puts another walk in use, as a fresh start at its first prayer.
    virtual void useWalk(const prayers::Walk& walk) = 0;
    // The prayer shown, with the mystery where the step entered another decade.
    virtual QString stepText(int16_t decadeBefore) const = 0;
    // Lays the window, its drawing and About out at a zoom.
    virtual void showAtZoom(double zoom) = 0;
    // Shows the window, its drawing, the menu and About in a scheme of colours.
    virtual void showInColours(platform::Scheme scheme) = 0;
    // Has a screen reader say where the user is, as after a step: the
    // position, the prayer, and the mystery inside a decade; `before` goes
    // ahead of the position.
    virtual void sayPlace(const QString& before) = 0;
    // Has a screen reader say what a choice changed, the heading first, and
    // bring it to the braille line.
    virtual void say(const QString& heading, const QString& text) = 0;
    // Fills the prayers and mysteries anew and shows them, as a change of
    // language does, without a step or the pointer moving.
    virtual void showTexts() = 0;

protected:
    ~Form() = default;
};

class Room : public QObject {
    Q_OBJECT
public:
    explicit Room(Form& form);

    // Adds the room's entries to the menu of choices, once, as it is built.
    virtual void addTo(QMenu& menu) = 0;
    // The menu is about to open: the entries say what holds now.
    virtual void showChoice() {}

    // The hooks. The window is loaded and about to be shown.
    virtual void loaded() {}
    // Next or Previous took a step; decadeBefore is the decade it left.
    virtual void stepTaken(int16_t /*decadeBefore*/) {}
    // Another set was chosen in the list.
    virtual void setChanged() {}
    // Another walk was put in use, at its first prayer.
    virtual void walkChanged() {}
    // The window was framed, moved or put on another screen.
    virtual void windowPlaced() {}
    // The About window was opened for the first time.
    virtual void aboutOpened(About& /*about*/) {}

protected:
    Form& form;
};

}  // namespace choices
