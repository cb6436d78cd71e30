// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The choices made in the window's menu, kept from one run to the next in
// beadora/beadora.conf in the user's XDG config folder (~/.config by
// default). A file that cannot be used never stops the program: it goes on
// as if nothing had been chosen, and one line on standard error says why.
#pragma once

#include "controls.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace settings {

QString path();

// The language remembered; empty when none is or the file cannot be used.
QString rememberedLanguage();
// Remembers the language for the next start.
void rememberLanguage(const QString& code);

// The zoom remembered, in per cent, one of the zoom's steps; 100 when none
// is or the file cannot be used.
int rememberedZoom();
// Remembers the zoom for the next start.
void rememberZoom(int percent);
// The colours remembered; as designed when none are or the file cannot be
// used.
platform::Scheme rememberedColours();
// Remembers the colours for the next start.
void rememberColours(platform::Scheme scheme);
// The ways of praying chosen in the menu, each off until chosen, and the
// place kept for going on where one stopped, as the file writes it.
inline const QString LightKey = QStringLiteral("mysteriesOfLight");
inline const QString GoOnKey = QStringLiteral("goOnWhereStopped");
inline const QString AloudKey = QStringLiteral("prayAloud");
inline const QString WordingKey = QStringLiteral("traditionalWording");
inline const QString StepKey = QStringLiteral("place/step");
inline const QString SetKey = QStringLiteral("place/set");
inline const QString DayKey = QStringLiteral("place/day");
// The walk prayed on the beads, and the walk of the place kept; either
// missing is the five decades.
inline const QString WalkKey = QStringLiteral("walk");
inline const QString PlaceWalkKey = QStringLiteral("place/walk");
// Long prayers shown whole, by scrolling their box.
inline const QString WholeTextKey = QStringLiteral("showLongPrayersWhole");

struct Practice {
    bool light = false;
    bool goOn = false;
    bool aloud = false;
    QString step, set, day;
    // Any of the three is there, so that a place cut short is read as one.
    bool placeKept = false;
    QString walk, placeWalk;
    // The prayers in the older wording, where the language has one.
    bool traditional = false;
};
// All off and no place when the file cannot be used.
Practice rememberedPractice();
void rememberChoice(const QString& key, bool on);
void keepPlace(int16_t step, int16_t set, const QString& day, const QString& walk);
// Remembers the walk for the next start.
void rememberWalk(const QString& name);
// A checked choice as remembered under its key; nothing when it never was
// made or the file cannot be used.
std::optional<bool> rememberedChoice(const QString& key);
void forgetPlace();

// The language a run starts in: the one the command line asks for, else the
// one remembered, else the desktop's.
QString startLanguage(const QString& asked);

}  // namespace settings
