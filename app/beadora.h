// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The main window: the whole program. It owns the shared state, which its
// window-free parts (the prayer sequence, the calendar, the chaplet) keep, and
// wires those parts to its controls.
#pragma once

#include "about.h"
#include "chaplet.h"
#include "calendar.h"
#include "controls.h"
#include "devotion.h"
#include "settings.h"
#include "speech.h"
#include "window.h"

#include <QPointer>

#include <functional>

class PictureSurface;
namespace platform {
class CompanionProgram;
}
struct Place;
class QAction;
class QMenu;
class QTimer;

class Beadora : public platform::Window,
                public prayers::Devotion,
                public calendar::Calendar,
                public drawing::Chaplet {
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

    // Shows the window, and About with it, at this zoom in per cent, one of
    // the zoom's steps, or as much of it as fits the screen.
    void chooseZoom(int percent);
    // The zoom chosen, and the zoom shown, which is lower where the chosen
    // one would not fit the screen, both in per cent.
    int chosenZoom() const { return zoomChosen; }
    int shownZoom() const;

    // In English, as the source of its translations.
    static const char* const IdleHint;

    // The ways of praying chosen in the menu, as remembered; main reads them
    // before Form_Load, and all are off until then.
    settings::Practice practice;
    // What praying aloud asks of the desktop; a test may answer in its place.
    std::function<bool()> screenReaderRunning = platform::screenReaderRunning;
    std::function<bool(const QLocale&)> hasVoiceFor;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Another language put in use: every text in it, the step, the set and
    // the pointer where they were.
    void changeEvent(QEvent* event) override;
    // A window manager's frame, or another screen, may leave less room.
    bool event(QEvent* event) override;
    // The menu of the program's choices, for a right-click and for the Menu key.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // While praying aloud: a key or a click that no control takes, the next
    // step at once; Space, a pause and going on.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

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
    // The prayer shown, with the mystery where the step entered another decade.
    QString stepText(int16_t decadeBefore) const;
    // The captions, the window's title and the chaplet's name, in the
    // language in use.
    void showCaptions();
    // The position on the chaplet, for a screen reader.
    void describePlace();
    // The idle hint in the mystery label.
    void showHint();
    // The texts of the devotion again, in the language now in use.
    void showLanguage();
    // Opens the menu of choices at a point on the screen, or on the control
    // with the keyboard focus.
    void showChoices(const QPoint& onScreen);
    void showChoicesAtFocus();
    // The menu's entries for the language: every one the program speaks,
    // the one in use checked.
    void addLanguageChoice();
    // Puts the language chosen in the menu in use and remembers it.
    void chooseLanguage(const QString& code);
    // One step of the zoom (+1 larger, -1 smaller, 0 back to 100 %), from
    // the keys or the menu, remembered for the next start.
    void zoomBy(int step);
    // Lays the window and About out at the zoom chosen, or as much of it as
    // fits, if that is not how they are shown now.
    void showZoom();
    // The menu's entries for the zoom: a step larger, a step smaller, 100 %,
    // and the zoom shown, with whether the screen has lowered it.
    void addZoomChoice();

    // The ways of praying: the Mysteries of Light, going on where one
    // stopped, praying aloud.
    void addPracticeChoices();
    void showPracticeChoices();
    void chooseLight(bool on);
    void chooseGoingOn(bool on);
    void chooseAloud(bool on);
    // The sets in the list for the choice of the Mysteries of Light, the set
    // chosen kept where the list still holds it.
    void listSets();
    // At start-up, back to the place kept on the same day.
    void goOnWhereStopped();
    void goTo(const Place& place);
    // Keeps the place after a change of step or set, while going on is chosen.
    void keepPlace();
    // Reads the prayer shown aloud, and the mystery too where the step
    // entered another decade (a decadeBefore of -1 reads the mystery shown);
    // not while paused, nor with a screen reader, which reads them itself.
    void readAloud(int16_t decadeBefore);
    // A prayer read to its end: the next step, by itself, up to the closing
    // prayer.
    void prayerRead();
    QString whyNotAloud();
    QAction* lightChoice = nullptr;
    QAction* goingOnChoice = nullptr;
    QAction* aloudChoice = nullptr;
    bool keeping = false;
    platform::Speech* speech = nullptr;
    // Praying aloud took the last step's prayer: keys and clicks step.
    bool readingAloud = false;
    // Whether a voice reads the language has been asked of the engine.
    bool voicesAsked = false;
    bool aloudPaused = false;

    QPointer<About> about;
    // The help viewer, one at a time, which ends with the program.
    platform::CompanionProgram* helpViewer;
    // Built when first opened.
    QMenu* choices = nullptr;
    int zoomChosen = 100;
    bool ending = false;
    bool hintAnnounced = false;
    // The mystery label holds the idle hint.
    bool hintShown = false;
};
