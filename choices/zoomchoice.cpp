// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "zoomchoice.h"

#include "about.h"
#include "zoom.h"

#include <QCoreApplication>
#include <QMenu>

#include <cmath>
#include <utility>

namespace choices {

ZoomChoice::ZoomChoice(Form& form) : Room(form)
{
    platform::addZoomKeys(&form.widget(), [this](int step) { zoomBy(step); });
}

void ZoomChoice::addTo(QMenu& menu)
{
    zoom = menu.addMenu(QString());
    zoom->setObjectName(QStringLiteral("zoom"));
    for (const auto& [keys, step] : {std::pair{platform::zoomInKeys(), 1}, std::pair{platform::zoomOutKeys(), -1},
                                     std::pair{platform::actualSizeKeys(), 0}}) {
        QAction* item = zoom->addAction(QString());
        // Shown beside the item; the window's own keys do the work.
        item->setShortcuts(keys);
        item->setShortcutContext(Qt::WidgetShortcut);
        connect(item, &QAction::triggered, this, [this, step = step] { zoomBy(step); });
    }
    zoom->addSeparator();
    zoom->addAction(QString())->setEnabled(false);
}

void ZoomChoice::showChoice()
{
    const QList<QAction*> items = zoom->actions();
    zoom->setTitle(QCoreApplication::translate("Beadora", "&Zoom"));
    items[0]->setText(QCoreApplication::translate("Beadora", "Zoom &in"));
    items[1]->setText(QCoreApplication::translate("Beadora", "Zoom &out"));
    items[2]->setText(QCoreApplication::translate("Beadora", "&Actual size"));
    const bool lowered = shown() < zoomChosen;
    items[0]->setEnabled(!lowered && zoomChosen < platform::ZoomSteps.back());
    items[1]->setEnabled(zoomChosen > platform::ZoomSteps.front());
    items[2]->setEnabled(zoomChosen != platform::ZoomSteps.front());
    // Where the screen has less room than the zoom chosen, the menu says so.
    items[4]->setText(
        lowered ? QCoreApplication::translate("Beadora", "Now %1 %, lowered from %2 % to fit the screen")
                      .arg(shown())
                      .arg(zoomChosen)
                : QCoreApplication::translate("Beadora", "Now %1 %").arg(shown()));
}

void ZoomChoice::zoomBy(int step)
{
    const int percent = step > 0 ? platform::zoomedIn(zoomChosen)
        : step < 0               ? platform::zoomedOut(zoomChosen)
                                 : platform::ZoomSteps.front();
    choose(percent);
    settings::rememberZoom(percent);
    // On the screen the window's size shows it; a listener is told.
    form.say(shown() < zoomChosen
                 ? QCoreApplication::translate("Answers", "Lowered to %1 % to fit the screen").arg(shown())
                 : QCoreApplication::translate("Answers", "%1 %").arg(shown()),
             {});
}

void ZoomChoice::choose(int percent)
{
    zoomChosen = percent;
    // The help viewer starts at it, as it starts in the language in use.
    qputenv("BEADORA_ZOOM", QByteArray::number(percent));
    show();
}

int ZoomChoice::shown() const
{
    return int(std::lround(platform::zoomOf(&form.widget()) * 100));
}

void ZoomChoice::show()
{
    const double zoom = platform::fittingZoom(&form.widget(), zoomChosen / 100.0);
    if (zoom != platform::zoomOf(&form.widget()))
        form.showAtZoom(zoom);
}

void ZoomChoice::windowPlaced()
{
    // A window manager frames the window after it is shown, and another
    // screen may have less room.
    show();
}

void ZoomChoice::aboutOpened(About& about)
{
    connect(&about, &About::zoomAsked, this, &ZoomChoice::zoomBy);
    about.setZoom(platform::zoomOf(&form.widget()));
}

}  // namespace choices

#include "moc_zoomchoice.cpp"
