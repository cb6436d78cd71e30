// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// A real speech-dispatcher for a test of the real program, its sound to a
// null device, what it is given to read in its log.
#pragma once

#include "realprogram.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

// speech-dispatcher with a home of its own: its sound to a null device, its
// log at the level that holds every text it is given. The program, and Orca
// where it runs, start with that home and find this server.
class SpeechServer {
public:
    explicit SpeechServer(const Desktop& desktop, const QByteArray& modules = {})
    {
        const QString config = home.filePath(".config/speech-dispatcher");
        QDir().mkpath(config);
        QDir().mkpath(home.filePath("log"));
        writeTextFile(home.filePath(".asoundrc"), "pcm.!default { type null }\n");
        writeTextFile(config + "/speechd.conf", "AudioOutputMethod \"alsa\"\nLogLevel 5\nLogDir \"" + home.filePath("log").toUtf8()
                                            + "\"\n" + modules);
        env = desktop.environment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
        env.insert("XDG_DATA_HOME", home.filePath(".local/share"));
        env.insert("XDG_CACHE_HOME", home.filePath(".cache"));
        server.setProcessEnvironment(env);
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.setStandardOutputFile(QProcess::nullDevice());
        // The socket of the server before on this desktop would pass for this
        // one's before it listens.
        const QString socket = env.value("XDG_RUNTIME_DIR") + "/speech-dispatcher/speechd.sock";
        QFile::remove(socket);
        server.start("speech-dispatcher", {"--run-single", "--timeout", "0"});
        server.waitForStarted();
        QDeadlineTimer deadline(20000);
        while (!QFileInfo::exists(socket) && !deadline.hasExpired() && server.state() != QProcess::NotRunning)
            QThread::msleep(20);
    }
    ~SpeechServer() { stopProcess(server); }

    bool isReady() const { return server.state() == QProcess::Running; }
    qint64 pid() const { return server.processId(); }
    QString homePath() const { return home.path(); }

    // The program's environment, with these lines in its settings file.
    QProcessEnvironment program(const QByteArray& settings) const
    {
        QDir().mkpath(home.filePath(".config/beadora"));
        writeTextFile(home.filePath(".config/beadora/beadora.conf"), settings);
        QProcessEnvironment programEnv = env;
        for (const QString& name : fakedClock("UTC", "@2025-04-20 12:00:00").keys())
            programEnv.insert(name, fakedClock("UTC", "@2025-04-20 12:00:00").value(name));
        return programEnv;
    }
    QProcessEnvironment environment() const { return env; }

    // The texts the server was given to speak, in order; a text of several
    // lines is logged over several lines. Orca's come as SSML: its marks are
    // left out and its entities read.
    QStringList queued() const
    {
        static const QRegularExpression message(QStringLiteral("Queueing message \\|(.*?)\\| with priority \\d"),
                                                QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        QStringList texts;
        const QString log = readTextFile(home.filePath("log/speech-dispatcher.log"));
        for (const QRegularExpressionMatch& m : message.globalMatch(log)) {
            QString text = m.captured(1);
            if (text.startsWith("<speak>"))
                text.remove(tag).replace("&apos;", "'").replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">")
                    .replace("&amp;", "&");
            texts << text;
        }
        return texts;
    }

    bool waitFor(const std::function<bool(const QStringList&)>& condition, int timeoutMs = 60000) const
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!condition(queued())) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(100);
        }
        return true;
    }

private:
    QTemporaryDir home;
    QProcessEnvironment env;
    QProcess server;
};


