// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Reading aloud through the desktop's speech engine (Qt TextToSpeech, which
// speaks through speech-dispatcher on Linux), and whether a screen reader
// runs, which reads the program's texts itself.
#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

#include <optional>

class QTextToSpeech;

namespace platform {

// A screen reader listens to the desktop: the accessibility bus says one is
// enabled, or a client of it follows the focus, as Orca does, however it was
// started.
bool screenReaderRunning();

class Speech : public QObject {
    Q_OBJECT
public:
    // Nothing is asked of the engine until a voice is first needed: starting
    // it takes a second or more.
    explicit Speech(QObject* parent);
    ~Speech() override;

    // Whether a voice for the language is installed; starts the engine.
    bool hasVoiceFor(const QLocale& language);
    // Reads the text in the language's voice, cutting off what is being read.
    void say(const QString& text, const QLocale& language);
    // Cuts off what is being read; finished() does not follow.
    void stop();

signals:
    // What say() was last given has been read to its end.
    void finished();

private:
    QTextToSpeech* engine();
    void request(const std::optional<QString>& text);
    void start(const QString& text);
    void engineStateChanged(int state);

    QTextToSpeech* tts = nullptr;
    QLocale language;
    // The engine's state changes come without saying which text they belong
    // to, and one cut off before it began gives none. So one text at a time
    // is handed to it, and one that comes meanwhile waits for the end of the
    // one before: after its start, what was being read is cut off.
    enum class Turn { Idle, Waiting, Reading, CuttingOff } turn = Turn::Idle;
    std::optional<QString> next;
    bool cutOffOnceBegun = false;
};

}  // namespace platform
