// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "walkchoice.h"

#include <QCoreApplication>
#include <QMenu>

namespace choices {

namespace {

// By the walks' order in prayers::Walks.
constexpr const char* Names[] = {
    QT_TRANSLATE_NOOP("Walks", "The fi&ve decades"),
    QT_TRANSLATE_NOOP("Walks", "All twent&y mysteries"),
    QT_TRANSLATE_NOOP("Walks", "The Divine Mercy &chaplet"),
};
// Names and prayers::Walks are paired by index, so a walk added to one alone stops the build; a
// differing order would still compile and mislabel entries.
static_assert(std::size(Names) == std::size(prayers::Walks));

}  // namespace

void WalkChoice::addTo(QMenu& menu)
{
    walks = new QActionGroup(&menu);
    for (const prayers::Walk* walk : prayers::Walks) {
        // The entry stays blank until showChoice() fills it in, which lets its text follow a
        // change of language.
        QAction* item = menu.addAction(QString());
        item->setCheckable(true);
        walks->addAction(item);
        connect(item, &QAction::triggered, this, [this, walk] {
            settings::rememberWalk(QString::fromLatin1(walk->name));
            form.remembered().walk = QString::fromLatin1(walk->name);
            // Choosing the entry already checked triggers it too; without this test that would
            // throw the user back to the first prayer.
            if (form.devotion().walk != walk)
                form.useWalk(*walk);
        });
    }
}

void WalkChoice::showChoice()
{
    // The group returns its actions in the order addTo() added them, so one index serves items,
    // Names and Walks.
    const QList<QAction*> items = walks->actions();
    for (qsizetype at = 0; at < items.size(); ++at) {
        items[at]->setText(QCoreApplication::translate("Walks", Names[at]));
        // setChecked() does not emit triggered, so showing the state neither writes the settings
        // nor restarts the walk.
        items[at]->setChecked(form.devotion().walk == prayers::Walks[at]);
    }
}

const prayers::Walk& rememberedWalk(const QString& name)
{
    // No name is the ordinary case of nothing chosen yet, so it gives no warning.
    if (name.isEmpty())
        return prayers::FiveDecades;
    if (const prayers::Walk* walk = prayers::walkNamed(name.toStdString()))
        return *walk;
    qWarning("The settings file %s names the prayers \"%s\", which the program does not offer; it prays the five "
             "decades.",
             qPrintable(settings::path()), qPrintable(name));
    return prayers::FiveDecades;
}

QString noSetsText()
{
    return QCoreApplication::translate("Walks", "No sets of mysteries in this chaplet");
}

}  // namespace choices

#include "moc_walkchoice.cpp"
