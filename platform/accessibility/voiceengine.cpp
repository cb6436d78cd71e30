// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The voice module: Qt TextToSpeech, driven from its own thread.
#include "voiceengine.h"

#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QTextToSpeech>
#include <QThread>

namespace platform {

class VoiceEngine : public QObject {
    Q_OBJECT
public slots:
    void start()
    {
        // The constructor opens the connection to the speech server, which
        // may never answer: this thread alone waits.
        tts = new QTextToSpeech(this);
        connect(tts, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
            if (state == QTextToSpeech::Ready)
                emit stateChanged(VoiceReady);
            else if (state == QTextToSpeech::Speaking)
                emit stateChanged(VoiceSpeaking);
            else if (state == QTextToSpeech::Error)
                emit stateChanged(VoiceError);
        });
        QStringList locales;
        for (const QLocale& locale : tts->availableLocales())
            locales << locale.name();
        emit voices(locales);
    }

    void say(const QString& text, const QString& locale)
    {
        if (const QLocale voice(locale); !locale.isEmpty() && tts->locale() != voice)
            tts->setLocale(voice);
        tts->say(text);
    }

    void stop() { tts->stop(); }

    void finish()
    {
        // Nothing goes on being read after the program.
        if (tts)
            tts->stop();
        delete tts;
        tts = nullptr;
        thread()->quit();
    }

signals:
    void voices(const QStringList& locales);
    void stateChanged(int state);

private:
    QTextToSpeech* tts = nullptr;
};

}  // namespace platform

extern "C" Q_DECL_EXPORT QObject* beadoraVoiceEngine()
{
    return new platform::VoiceEngine;
}

#include "voiceengine.moc"
