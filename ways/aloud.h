// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Praying aloud: each prayer read when it is shown, in the voice of the
// language in use, and the next step by itself once it is read, up to the
// last. A key or a click that no control takes is the next step at once;
// Space pauses and goes on.
#pragma once

#include "speech.h"
#include "way.h"

#include <QLocale>

#include <functional>
#include <optional>

namespace ways {

class Aloud : public Way {
    Q_OBJECT
public:
    explicit Aloud(choices::Form& form);

    // What praying aloud asks of the desktop; a test may answer in its place.
    std::function<bool()> screenReaderRunning = platform::screenReaderRunning;
    // Nothing while the engine has not said.
    std::function<std::optional<bool>(const QLocale&)> hasVoiceFor;

    void showChoice() override;
    // Once the window is up: the speech engine takes a second to start.
    void loaded() override;
    void stepTaken(int16_t decadeBefore) override;
    // Another walk's first prayer.
    void walkChanged() override;

protected:
    QString text() override;
    void chosen(bool on) override;
    // Keys and clicks that no control takes, while praying aloud.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads the prayer shown aloud, and the mystery too where the step
    // entered another decade (a decadeBefore of -1 reads the mystery shown);
    // not while paused, nor with a screen reader, which reads them itself.
    void readAloud(int16_t decadeBefore);
    // A prayer read to its end: the next step, by itself, up to the last.
    void prayerRead();
    // Why praying aloud cannot be chosen now, or cannot read; empty when it
    // can.
    QString whyNot();
    // The engine has said its voices, or cannot read.
    void engineChanged();

    // Why praying aloud cannot be chosen, as the menu found when it opened.
    QString why;
    platform::Speech* speech;
    // Praying aloud took the last step's prayer: keys and clicks step.
    bool readingAloud = false;
    // Whether a voice reads the language has been asked of the engine.
    bool voicesAsked = false;
    bool paused = false;
};

}  // namespace ways
