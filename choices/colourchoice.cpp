// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "colourchoice.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace choices {

namespace {

// The submenu lists its entries in this order; each carries its scheme as data, so reordering them
// changes no pick.
constexpr platform::Scheme Offered[] = {platform::Scheme::designed, platform::Scheme::dark,
                                        platform::Scheme::highContrast};

// Translates at each call, so the name follows the language in use; the ampersand marks the menu's
// access key.
QString nameOf(platform::Scheme scheme)
{
    switch (scheme) {
    case platform::Scheme::dark:
        return QCoreApplication::translate("Colours", "&Dark");
    case platform::Scheme::highContrast:
        return QCoreApplication::translate("Colours", "&High contrast");
    case platform::Scheme::designed:
        break;
    }
    return QCoreApplication::translate("Colours", "&As designed");
}

}  // namespace

// Leaves the titles empty, since showChoice writes them each time the menu is about to show; it
// needs the pointers set here.
void ColourChoice::addTo(QMenu& menu)
{
    colours = menu.addMenu(QString());
    colours->setObjectName(QStringLiteral("colours"));
    // A QActionGroup is exclusive by default, so checking one scheme unchecks the others.
    schemes = new QActionGroup(colours);
    for (const platform::Scheme offered : Offered) {
        QAction* item = colours->addAction(QString());
        item->setData(int(offered));
        item->setCheckable(true);
        schemes->addAction(item);
    }
    connect(schemes, &QActionGroup::triggered, this, [this](QAction* item) {
        const auto picked = platform::Scheme(item->data().toInt());
        choose(picked);
        settings::rememberColours(picked);
        // On the screen the colours show it; a listener is told.
        form.say(nameOf(picked).remove(QLatin1Char('&')), {});
    });
}

void ColourChoice::showChoice()
{
    colours->setTitle(QCoreApplication::translate("Colours", "Colo&urs"));
    for (QAction* item : schemes->actions()) {
        const auto offered = platform::Scheme(item->data().toInt());
        item->setText(nameOf(offered));
        // setChecked does not emit triggered, so marking the scheme in use neither applies nor
        // stores it again.
        item->setChecked(offered == scheme);
    }
}

// Applies the scheme without remembering it; the handler in addTo does that for a pick from the
// menu.
void ColourChoice::choose(platform::Scheme picked)
{
    scheme = picked;
    // The help viewer starts in them, as it starts at the zoom in use.
    qputenv("BEADORA_COLOURS", platform::schemeName(picked).toLatin1());
    form.showInColours(picked);
}

}  // namespace choices

#include "moc_colourchoice.cpp"
