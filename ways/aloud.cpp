// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "aloud.h"

#include "language.h"
#include "process.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

namespace ways {

Aloud::Aloud(choices::Form& form)
    : Way(form, &settings::Practice::aloud, settings::AloudKey), speech(new platform::Speech(this, platform::programHelper("libbeadora-voice.so")))
{
    hasVoiceFor = [this](const QLocale& language) { return speech->hasVoiceFor(language); };
    connect(speech, &platform::Speech::finished, this, &Aloud::prayerRead);
    connect(speech, &platform::Speech::changed, this, &Aloud::engineChanged);
    form.widget().installEventFilter(this);
}

QString Aloud::text()
{
    return why.isEmpty() ? QCoreApplication::translate("Beadora", "Pray &aloud")
                         : QCoreApplication::translate("Beadora", "Pray aloud: %1").arg(why);
}

void Aloud::showChoice()
{
    // What stands in its way greys it, and the entry says why.
    why = whyNot();
    Way::showChoice();
    // An engine that cannot read is tried anew when praying aloud is chosen
    // again, so the entry stays open.
    choice->setEnabled(why.isEmpty() || speech->problem() != platform::Speech::Problem::None);
}

QString Aloud::whyNot()
{
    if (screenReaderRunning())
        return QCoreApplication::translate("Beadora", "left to the screen reader");
    // The engine is asked only once praying aloud has been chosen: it takes
    // a second to start.
    if (!voicesAsked)
        return {};
    switch (speech->problem()) {
    case platform::Speech::Problem::None:
        break;
    case platform::Speech::Problem::Silent:
        return QCoreApplication::translate("PrayingAloud", "the voice does not answer");
    case platform::Speech::Problem::Failed:
        return QCoreApplication::translate("PrayingAloud", "the voice stopped");
    case platform::Speech::Problem::Missing:
        return QCoreApplication::translate("PrayingAloud", "the voice module is missing");
    }
    // While the engine starts, nothing is greyed.
    if (hasVoiceFor(platform::localeOf(platform::languageInUse())) == false) {
        for (const platform::Language& language : platform::Languages)
            if (platform::languageInUse() == QLatin1String(language.code))
                return QCoreApplication::translate("Beadora", "no voice for %1 is installed")
                    .arg(QString::fromUtf8(language.ownName).remove('&'));
    }
    return {};
}

void Aloud::loaded()
{
    if (isOn())
        QTimer::singleShot(0, this, [this] { readAloud(-1); });
}

void Aloud::stepTaken(int16_t decadeBefore)
{
    readAloud(decadeBefore);
}

void Aloud::walkChanged()
{
    readAloud(-1);
}

void Aloud::chosen(bool on)
{
    paused = false;
    if (on) {
        speech->retry();
        readAloud(-1);
    } else {
        readingAloud = false;
        speech->stop();
    }
}

void Aloud::readAloud(int16_t decadeBefore)
{
    readingAloud = false;
    if (!isOn() || screenReaderRunning()) {
        speech->stop();
        return;
    }
    const QLocale language = platform::localeOf(platform::languageInUse());
    voicesAsked = true;
    if (hasVoiceFor(language) == false || speech->problem() != platform::Speech::Problem::None)
        return;
    readingAloud = true;
    // A step taken while paused goes on.
    paused = false;
    // The scripture references are for reading, not for hearing.
    static const QRegularExpression references(QStringLiteral(" \\([^()]*\\)$"),
                                               QRegularExpression::MultilineOption);
    speech->say(form.stepText(decadeBefore).remove(references), language);
}

void Aloud::engineChanged()
{
    if (hasVoiceFor(platform::localeOf(platform::languageInUse())) == false
        || speech->problem() != platform::Speech::Problem::None) {
        readingAloud = false;
        speech->stop();
    }
    // The menu is made when first opened; an open one shows the change.
    if (choice)
        showChoice();
}

void Aloud::prayerRead()
{
    const prayers::Devotion& devotion = form.devotion();
    if (readingAloud && !paused && devotion.step() != devotion.walk->last())
        form.next();
}

bool Aloud::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &form.widget() || !readingAloud)
        return false;
    // A double click is a press too, as a widget's own handler takes it.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        event->accept();
        form.next();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    const bool plain = !(press->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
    const int key = press->key();
    const bool control = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt
                         || key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_Menu
                         || key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape;
    if (!plain || control)
        return false;
    event->accept();
    if (key != Qt::Key_Space) {
        form.next();
    } else if (paused) {
        readAloud(-1);
    } else {
        paused = true;
        speech->stop();
    }
    return true;
}

}  // namespace ways

#include "moc_aloud.cpp"
