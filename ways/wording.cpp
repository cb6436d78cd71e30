// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "wording.h"

#include "catalogue.h"
#include "language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace ways {

// Keeps one translator loaded for the language in use and lends it to the catalogue while the
// choice is on; start-up, a click and a language change all go through useWordingOfLanguage().
Wording::Wording(choices::Form& form) : Way(form, &settings::Practice::traditional, settings::WordingKey)
{
    form.widget().installEventFilter(this);
}

Wording::~Wording()
{
    // The catalogue may still point at older, which is destroyed with this object.
    prayers::useOlderWording(nullptr);
}

QString Wording::text()
{
    return older.isEmpty() ? QCoreApplication::translate("Wording", "&Traditional wording: this language has only one")
                           : QCoreApplication::translate("Wording", "&Traditional wording");
}

void Wording::showChoice()
{
    Way::showChoice();
    choice->setEnabled(!older.isEmpty());
}

void Wording::loaded()
{
    if (useWordingOfLanguage())
        form.showTexts();
}

void Wording::chosen(bool /*on*/)
{
    useWordingOfLanguage();
    form.showTexts();
}

bool Wording::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && watched == &form.widget())
        useWordingOfLanguage();
    // False lets the event go on to the window.
    return false;
}

// The load runs before isOn() is asked, so older is filled even while the choice is off; text()
// and showChoice() rely on its emptiness.
bool Wording::useWordingOfLanguage()
{
    // A language of one wording has no file, and the load that fails leaves
    // the translator empty.
    const bool differs =
        older.load(QStringLiteral(":/i18n/catalogue_trad_%1.qm").arg(platform::languageInUse())) && isOn();
    prayers::useOlderWording(differs ? &older : nullptr);
    return differs;
}

}  // namespace ways

#include "moc_wording.cpp"
