// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The main window: the whole program. It owns the shared state, which its
// window-free parts (the prayer sequence, the calendar, the chaplet) keep, and
// wires those parts to its controls. Each choice beside the devotion is a room
// of its own (choices/, ways/), which the window tells of its steps and
// changes through a few hooks.
#pragma once

#include "about.h"
#include "chaplet.h"
#include "calendar.h"
#include "controls.h"
#include "devotion.h"
#include "room.h"
#include "settings.h"
#include "window.h"

#include <QPointer>

#include <vector>

class PictureSurface;
namespace platform {
class CompanionProgram;
}
class QTimer;

class Beadora : public platform::Window,
                public prayers::Devotion,
                public calendar::Calendar,
                public drawing::Chaplet,
                private choices::Form {
    Q_OBJECT
public:
    // Builds the window and its controls as designed; Form_Load fills them.
    Beadora();
    ~Beadora() override;

    void LoadPrayer();
    void LoadMystery();
    void PutBead(const int16_t& i);
    void LiftPointer();
    void PlacePointer();
    void InitVars();
    void DravOdurure();

    // The start-up, run once before the window is first shown.
    void Form_Load();

    QTimer* Timer1;
    platform::CommandButton* btnAbout;
    platform::CommandButton* btnHelp;
    platform::SelectionList* cmbMystery;
    platform::CommandButton* btnPrevious;
    platform::CommandButton* btnNext;
    PictureSurface* Pic;
    platform::CommandButton* btnExit;
    platform::DisplayLabel* txtMystery;
    platform::DisplayLabel* txtPray;

    // The About window while it is loaded.
    About* aboutWindow() const { return about; }

    // In English, as the source of its translations.
    static const char* const IdleHint;

    // The ways of praying chosen in the menu, as remembered; main reads them
    // before Form_Load, and all are off until then.
    settings::Practice practice;

    // A room of the menu of choices, for start-up and the tests to reach.
    template <class Room>
    Room& room() const
    {
        return *findChild<Room*>(QString(), Qt::FindDirectChildrenOnly);
    }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Another language put in use: every text in it, the step, the set and
    // the pointer where they were.
    void changeEvent(QEvent* event) override;
    // A window manager's frame, or another screen, may leave less room.
    bool event(QEvent* event) override;

private:
    void btnNext_Click();
    void btnPrevious_Click();
    void cmbMystery_Click();
    void btnHelp_Click();
    void btnAbout_Click();
    void btnExit_Click();
    void Timer1_Timer();
    // Tells a screen reader's user where the step led: the position, the
    // prayer, and the mystery when the step entered another decade; `before`
    // goes ahead of the position.
    void announceStep(int16_t decadeBefore, const QString& before = {});
    // The captions, the window's title and the chaplet's name, in the
    // language in use.
    void showCaptions();
    // The position on the chaplet, for a screen reader.
    void describePlace();
    // The idle hint in the mystery label.
    void showHint();
    // The texts of the devotion again, in the language now in use.
    void showLanguage();
    // The list of sets as the walk and the choice of the Mysteries of Light
    // have it.
    void fillList();
    // The list holds the Luminous set: chosen, or a set of the walk's own.
    bool listsLight() const;
    // The position in the list of the set in use, or of the entry that says
    // a walk has none.
    int16_t listedPosition() const;
    // The names of the sets on offer, in the order of the list.
    std::vector<std::string> setNames() const;
    // On a walk with sets of its own, to the set's first decade.
    void goToSet(int16_t set);
    // The window's own ground and text in a scheme of colours.
    void useGround(platform::Scheme scheme);
    // The chaplet, and the pointer where it is shown, on a picture made anew.
    void drawAnew();
    // Each room hears of it, in the order of the menu.
    template <class Hook, class... Arguments>
    void tellRooms(Hook hook, Arguments... arguments);

    // What the rooms may ask of the window.
    QWidget& widget() override { return *this; }
    prayers::Devotion& devotion() override { return *this; }
    calendar::Calendar& dayCalendar() override { return *this; }
    settings::Practice& remembered() override { return practice; }
    void next() override { btnNext_Click(); }
    void walkTo(int16_t step) override;
    void listSets() override;
    void selectSet(int16_t set) override;
    void useWalk(const prayers::Walk& chosen) override;
    QString stepText(int16_t decadeBefore) const override;
    void sayPlace(const QString& before) override;
    void say(const QString& heading, const QString& text) override;
    void showAtZoom(double zoom) override;
    void showInColours(platform::Scheme scheme) override;
    void showTexts() override { showLanguage(); }

    std::vector<choices::Room*> rooms;
    QPointer<About> about;
    // The help viewer, one at a time, which ends with the program.
    platform::CompanionProgram* helpViewer;
    bool ending = false;
    // Next or Previous was taken: the step said where the user is.
    bool stepped = false;
    // A room selects the set, and says what it changed itself.
    bool roomSelects = false;
    bool hintAnnounced = false;
    // The mystery label holds the idle hint.
    bool hintShown = false;
};
