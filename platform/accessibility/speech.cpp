// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "speech.h"

#include "voiceengine.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QLibrary>
#include <QThread>
#include <QTimer>

#include <utility>

namespace platform {

namespace {

constexpr int BusTimeoutMs = 1000;
// How long the speech engine may take to start, to take a text or to cut it
// off, and to end with the program, before it is taken to be held. The
// window never waits on it: these only decide when a silent voice is told
// of, so they leave room for a machine under load, where speech-dispatcher
// and its voice may take many seconds to start and to answer.
constexpr int StartMs = 30000;
constexpr int AnswerMs = 20000;
constexpr int ExitMs = 500;

// A call to a service that is not started for it.
QDBusMessage call(const QDBusConnection& bus, const QString& service, const QString& path, const QString& interface,
                  const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    message.setAutoStartService(false);
    return bus.call(message, QDBus::Block, BusTimeoutMs);
}

// The voice that reads the language: the locale itself, else another of the
// same language (Portuguese may come as Brazil's).
std::optional<QLocale> voiceLocale(const QList<QLocale>& locales, const QLocale& language)
{
    if (locales.contains(language))
        return language;
    for (const QLocale& locale : locales)
        if (locale.language() == language.language())
            return locale;
    return std::nullopt;
}

}  // namespace

bool screenReaderRunning()
{
    const QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return false;
    const QString bus = QStringLiteral("org.a11y.Bus");
    const QString busPath = QStringLiteral("/org/a11y/bus");
    // As a desktop sets it when its screen reader is turned on.
    const QDBusMessage enabled = call(session, bus, busPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                      QStringLiteral("Get"),
                                      {QStringLiteral("org.a11y.Status"), QStringLiteral("ScreenReaderEnabled")});
    if (enabled.type() == QDBusMessage::ReplyMessage && !enabled.arguments().isEmpty()
        && enabled.arguments().first().value<QDBusVariant>().variant().toBool())
        return true;

    // Orca started from a terminal leaves that alone, but listens for the
    // focus on the accessibility bus, as no other client does.
    const QDBusMessage address = call(session, bus, busPath, bus, QStringLiteral("GetAddress"));
    if (address.type() != QDBusMessage::ReplyMessage || address.arguments().isEmpty())
        return false;
    const QDBusConnection accessibility =
        QDBusConnection::connectToBus(address.arguments().first().toString(), QStringLiteral("beadora-accessibility"));
    const QDBusMessage events =
        call(accessibility, QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
             QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("GetRegisteredEvents"));
    if (events.type() != QDBusMessage::ReplyMessage || events.arguments().isEmpty())
        return false;
    const QDBusArgument listeners = events.arguments().first().value<QDBusArgument>();
    bool followsTheFocus = false;
    listeners.beginArray();
    while (!listeners.atEnd()) {
        QString client, event;
        listeners.beginStructure();
        listeners >> client >> event;
        listeners.endStructure();
        followsTheFocus = followsTheFocus || event.startsWith(QLatin1String("Focus:"))
                          || event.compare(QLatin1String("Object:StateChanged:Focused"), Qt::CaseInsensitive) == 0;
    }
    listeners.endArray();
    return followsTheFocus;
}

Speech::Speech(QObject* parent, const QByteArray& module)
    : QObject(parent), module(QFile::decodeName(module)), silence(new QTimer(this))
{
    silence->setSingleShot(true);
    connect(silence, &QTimer::timeout, this, [this] {
        fail(Problem::Silent, voices ? QStringLiteral("the speech engine gave no answer within %1 s").arg(AnswerMs / 1000)
                                     : QStringLiteral("the speech engine did not start within %1 s").arg(StartMs / 1000));
    });
}

Speech::~Speech()
{
    if (!worker)
        return;
    QMetaObject::invokeMethod(worker, "finish", Qt::QueuedConnection);
    // An engine held by its server is left to the end of the process.
    if (thread->wait(ExitMs)) {
        delete worker;
        delete thread;
    }
}

bool Speech::engine()
{
    if (trouble != Problem::None)
        return false;
    if (worker)
        return true;
    // Never unloaded: a thread left behind may still run it.
    QLibrary library(module);
    const auto make = reinterpret_cast<MakeVoiceEngine>(library.resolve(VoiceEngineFactory));
    if (!make) {
        fail(Problem::Missing, library.errorString());
        return false;
    }
    worker = make();
    thread = new QThread;
    thread->setObjectName(QStringLiteral("speech"));
    worker->moveToThread(thread);
    connect(worker, SIGNAL(voices(QStringList)), this, SLOT(voicesGiven(QStringList)));
    connect(worker, SIGNAL(stateChanged(int)), this, SLOT(engineStateChanged(int)));
    thread->start();
    QMetaObject::invokeMethod(worker, "start", Qt::QueuedConnection);
    awaitAnswer(StartMs);
    return true;
}

void Speech::awaitAnswer(int ms)
{
    silence->start(ms);
}

void Speech::fail(Problem problem, const QString& why)
{
    qWarning("Praying aloud stopped: %s; choosing Pray aloud again tries anew.", qPrintable(why));
    leaveEngine();
    trouble = problem;
    emit changed();
}

void Speech::leaveEngine()
{
    silence->stop();
    voices.reset();
    turn = Turn::Idle;
    next.reset();
    cutOffOnceBegun = false;
    if (!worker)
        return;
    disconnect(worker, nullptr, this, nullptr);
    // Each ends when its thread has ended; one held for ever is never freed.
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QMetaObject::invokeMethod(worker, "finish", Qt::QueuedConnection);
    worker = nullptr;
    thread = nullptr;
}

void Speech::retry()
{
    if (trouble == Problem::Missing)
        return;
    trouble = Problem::None;
}

std::optional<bool> Speech::hasVoiceFor(const QLocale& wanted)
{
    if (!engine() || !voices)
        return std::nullopt;
    return voiceLocale(*voices, wanted).has_value();
}

void Speech::voicesGiven(const QStringList& locales)
{
    silence->stop();
    voices.emplace();
    for (const QString& locale : locales)
        voices->append(QLocale(locale));
    // What waited is read only in the language's own voice.
    if (const std::optional<QString> text = std::exchange(next, std::nullopt); text && voiceLocale(*voices, language))
        start(*text);
    emit changed();
}

void Speech::say(const QString& text, const QLocale& wanted)
{
    language = wanted;
    if (engine())
        request(text);
}

void Speech::stop()
{
    if (worker)
        request(std::nullopt);
}

void Speech::request(const std::optional<QString>& text)
{
    if (!voices) {
        next = text;
        return;
    }
    switch (turn) {
    case Turn::Idle:
        if (text)
            start(*text);
        break;
    case Turn::Waiting:
        // Cut off before it begins, it would never say that it ended.
        next = text;
        cutOffOnceBegun = true;
        break;
    case Turn::Reading:
        next = text;
        turn = Turn::CuttingOff;
        QMetaObject::invokeMethod(worker, "stop", Qt::QueuedConnection);
        awaitAnswer(AnswerMs);
        break;
    case Turn::CuttingOff:
        next = text;
        break;
    }
}

void Speech::start(const QString& text)
{
    const std::optional<QLocale> voice = voiceLocale(*voices, language);
    turn = Turn::Waiting;
    QMetaObject::invokeMethod(worker, "say", Qt::QueuedConnection, Q_ARG(QString, text),
                              Q_ARG(QString, voice ? voice->name() : QString()));
    awaitAnswer(AnswerMs);
}

void Speech::engineStateChanged(int state)
{
    silence->stop();
    switch (state) {
    case VoiceSpeaking:
        if (turn != Turn::Waiting)
            return;
        if (cutOffOnceBegun) {
            cutOffOnceBegun = false;
            turn = Turn::CuttingOff;
            QMetaObject::invokeMethod(worker, "stop", Qt::QueuedConnection);
            awaitAnswer(AnswerMs);
        } else {
            turn = Turn::Reading;
        }
        return;
    case VoiceReady:
        if (turn == Turn::Reading) {
            turn = Turn::Idle;
            emit finished();
        } else if (turn == Turn::CuttingOff) {
            turn = Turn::Idle;
            if (const std::optional<QString> text = std::exchange(next, std::nullopt))
                start(*text);
        }
        return;
    case VoiceError:
        // The server or its voice has ended: the engine reads no more.
        fail(Problem::Failed, QStringLiteral("the speech engine reported an error (its server or voice ended)"));
        return;
    default:
        return;
    }
}

}  // namespace platform

#include "moc_speech.cpp"
