// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "menu.h"

#include "controls.h"
#include "zoom.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

namespace choices {

Room::Room(Form& form) : QObject(&form.widget()), form(form) {}

Menu::Menu(QWidget& window, std::vector<Group> groups) : QObject(&window), window(window), groups(std::move(groups))
{
    // Shift+F10 here, the Menu key and a right-click as the window's context
    // menu event, as the platform sends them.
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &window);
    menuKey->setContext(Qt::WindowShortcut);
    connect(menuKey, &QShortcut::activated, this, &Menu::showAtFocus);
    window.installEventFilter(this);
}

bool Menu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window || event->type() != QEvent::ContextMenu)
        return false;
    const auto* asked = static_cast<QContextMenuEvent*>(event);
    if (asked->reason() == QContextMenuEvent::Mouse)
        showAt(asked->globalPos());
    else
        showAtFocus();
    return true;
}

void Menu::showAtFocus()
{
    QWidget* at = window.focusWidget() ? window.focusWidget() : &window;
    showAt(at->mapToGlobal(at->rect().center()));
}

void Menu::showAt(const QPoint& onScreen)
{
    if (!menu) {
        menu = new QMenu(&window);
        menu->setObjectName(QStringLiteral("choices"));
        for (const Group& group : groups) {
            if (!menu->isEmpty())
                menu->addSeparator();
            for (Room* room : group) {
                room->addTo(*menu);
                connect(menu, &QMenu::aboutToShow, room, &Room::showChoice);
            }
        }
        platform::ringMenuMarks(menu);
    }
    // At the window's zoom, as its controls are, the submenus with it.
    static const QFont builtFont = QApplication::font(menu);
    const QFont font = platform::zoomedFont(builtFont, platform::zoomOf(&window));
    menu->setFont(font);
    for (QMenu* submenu : menu->findChildren<QMenu*>())
        submenu->setFont(font);
    menu->popup(onScreen);
}

}  // namespace choices

#include "moc_menu.cpp"
#include "moc_room.cpp"
