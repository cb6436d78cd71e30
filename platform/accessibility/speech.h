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

class QThread;
class QTimer;

namespace platform {

// A screen reader listens to the desktop: the accessibility bus says one is
// enabled, or a client of it follows the focus, as Orca does, however it was
// started.
bool screenReaderRunning();

// The speech engine lives in a thread of its own (see voiceengine.h): a
// speech server that never answers, or one that is stopped, holds that
// thread and never the window's. An engine that gives no answer in time, or
// gives up, is left behind and said once on standard error; praying aloud
// chosen again starts a new one.
class Speech : public QObject {
    Q_OBJECT
public:
    // Nothing is asked of the engine until a voice is first needed: starting
    // it takes a second or more. The module is the voice module's file.
    Speech(QObject* parent, const QByteArray& module);
    ~Speech() override;

    // Whether a voice for the language is installed, as the engine last
    // said; nothing until it has said (it is started by the asking) or when
    // it cannot read.
    std::optional<bool> hasVoiceFor(const QLocale& language);
    // Reads the text in the language's voice, cutting off what is being read.
    void say(const QString& text, const QLocale& language);
    // Cuts off what is being read; finished() does not follow.
    void stop();

    enum class Problem { None, Silent, Failed, Missing };
    // Why the engine cannot read; None while it can, or is starting.
    Problem problem() const { return trouble; }
    // After a problem, the next need of a voice starts a new engine.
    void retry();

signals:
    // What say() was last given has been read to its end.
    void finished();
    // The engine has said which voices it has, or met a problem.
    void changed();

private slots:
    void voicesGiven(const QStringList& locales);
    void engineStateChanged(int state);

private:
    // Starts the engine if none runs; false when it cannot read.
    bool engine();
    void request(const std::optional<QString>& text);
    void start(const QString& text);
    // Waits at most this long for the engine's next answer.
    void awaitAnswer(int ms);
    void fail(Problem problem, const QString& why);
    // Lets the engine and its thread end, when they can.
    void leaveEngine();

    const QString module;
    QThread* thread = nullptr;
    QObject* worker = nullptr;
    QTimer* silence;
    Problem trouble = Problem::None;
    // The voices' locales, once the engine has given them.
    std::optional<QList<QLocale>> voices;
    QLocale language;
    // The engine's state changes come without saying which text they belong
    // to, and one cut off before it began gives none. So one text at a time
    // is handed to it, and one that comes meanwhile waits for the end of the
    // one before: after its start, what was being read is cut off. What is
    // asked before the engine has started waits for it.
    enum class Turn { Idle, Waiting, Reading, CuttingOff } turn = Turn::Idle;
    std::optional<QString> next;
    bool cutOffOnceBegun = false;
};

}  // namespace platform
