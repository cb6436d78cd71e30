// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "speech.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTextToSpeech>

#include <utility>

namespace platform {

namespace {

constexpr int BusTimeoutMs = 1000;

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
std::optional<QLocale> voiceLocale(const QTextToSpeech& tts, const QLocale& language)
{
    const QList<QLocale> locales = tts.availableLocales();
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

Speech::Speech(QObject* parent) : QObject(parent) {}

Speech::~Speech()
{
    // Nothing goes on being read after the program.
    if (tts)
        tts->stop();
}

QTextToSpeech* Speech::engine()
{
    if (!tts) {
        tts = new QTextToSpeech(this);
        connect(tts, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
            engineStateChanged(state);
        });
    }
    return tts;
}

bool Speech::hasVoiceFor(const QLocale& wanted)
{
    return voiceLocale(*engine(), wanted).has_value();
}

void Speech::say(const QString& text, const QLocale& wanted)
{
    language = wanted;
    request(text);
}

void Speech::stop()
{
    if (tts)
        request(std::nullopt);
}

void Speech::request(const std::optional<QString>& text)
{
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
        tts->stop();
        break;
    case Turn::CuttingOff:
        next = text;
        break;
    }
}

void Speech::start(const QString& text)
{
    QTextToSpeech* speaker = engine();
    if (const std::optional<QLocale> voice = voiceLocale(*speaker, language); voice && speaker->locale() != *voice)
        speaker->setLocale(*voice);
    turn = Turn::Waiting;
    speaker->say(text);
}

void Speech::engineStateChanged(int state)
{
    switch (state) {
    case QTextToSpeech::Speaking:
        if (turn != Turn::Waiting)
            return;
        if (cutOffOnceBegun) {
            cutOffOnceBegun = false;
            turn = Turn::CuttingOff;
            tts->stop();
        } else {
            turn = Turn::Reading;
        }
        return;
    case QTextToSpeech::Ready:
        if (turn == Turn::Reading) {
            turn = Turn::Idle;
            emit finished();
        } else if (turn == Turn::CuttingOff) {
            turn = Turn::Idle;
            if (const std::optional<QString> text = std::exchange(next, std::nullopt))
                start(*text);
        }
        return;
    case QTextToSpeech::Error:
        // The engine gave up on the text: nothing is left waiting for it.
        turn = Turn::Idle;
        next.reset();
        cutOffOnceBegun = false;
        return;
    default:
        return;
    }
}

}  // namespace platform

#include "moc_speech.cpp"
