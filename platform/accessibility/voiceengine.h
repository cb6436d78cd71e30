// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// What the program and its voice module, libbeadora-voice.so, say to each
// other. The module alone links Qt TextToSpeech, so that neither it nor the
// speech engine's plug-ins are loaded before praying aloud is first chosen.
// Its engine is a QObject made by VoiceEngineFactory and moved to a thread of
// its own, as the speech server can hold any call for ever; it is driven by
// queued calls of its slots by name and answers through its signals:
//   slots   start(), say(QString text, QString locale), stop(), finish()
//   signals voices(QStringList locales), stateChanged(int state)
// start() makes the engine and gives its voices' locales (QLocale::name());
// finish() cuts off what is read and ends the thread.
#pragma once

class QObject;

namespace platform {

// The engine's states that matter to the program, as stateChanged gives them.
enum VoiceState { VoiceReady = 0, VoiceSpeaking = 1, VoiceError = 2 };

inline constexpr char VoiceEngineFactory[] = "beadoraVoiceEngine";
using MakeVoiceEngine = QObject* (*)();

}  // namespace platform
