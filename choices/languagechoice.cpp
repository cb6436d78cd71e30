// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "languagechoice.h"

#include "language.h"

#include <QMenu>

namespace choices {

void LanguageChoice::addTo(QMenu& menu)
{
    // The languages by their own names, which read the same in every
    // language, so that anyone finds their own.
    languages = new QActionGroup(&menu);
    for (const platform::Language& language : platform::Languages) {
        QAction* item = menu.addAction(QString::fromUtf8(language.ownName));
        item->setData(QString::fromLatin1(language.code));
        item->setCheckable(true);
        languages->addAction(item);
    }
    connect(languages, &QActionGroup::triggered, this, [this](QAction* item) {
        const QString code = item->data().toString();
        // The window shows itself anew as the language changes.
        platform::useLanguage(code);
        settings::rememberLanguage(code);
        // A listener hears the language, and where the user is, in it: once
        // the window has shown itself anew, which Qt has it do in events of
        // its own, queued already.
        QMetaObject::invokeMethod(
            this, [this, name = item->text().remove(QLatin1Char('&'))] { form.sayPlace(name + QLatin1Char('.')); },
            Qt::QueuedConnection);
    });
}

void LanguageChoice::showChoice()
{
    for (QAction* item : languages->actions())
        item->setChecked(item->data().toString() == platform::languageInUse());
}

}  // namespace choices

#include "moc_languagechoice.cpp"
