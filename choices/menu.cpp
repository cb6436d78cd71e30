// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "menu.h"

#include "announce.h"
#include "controls.h"
#include "menuentries.h"
#include "window.h"
#include "zoom.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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
    // The window system gives the open menu the keyboard after it is shown,
    // and Qt then tells the screen reader again that the window is active:
    // the first entry is highlighted after that, or the screen reader would
    // read the window over it.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
        if (highlightFirst && menu && focus == menu->windowHandle()) {
            highlightFirst = false;
            QTimer::singleShot(0, menu, [this] {
                if (!menu->isVisible() || menu->activeAction())
                    return;
                if (auto* spoken = qobject_cast<platform::Window*>(&this->window))
                    platform::announce(spoken, menu->accessibleName(), {});
                menu->setActiveAction(menu->actions().constFirst());
            });
        }
    });
}

bool Menu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window || event->type() != QEvent::ContextMenu)
        return false;
    const auto* asked = static_cast<QContextMenuEvent*>(event);
    if (asked->reason() == QContextMenuEvent::Mouse)
        showAt(asked->globalPos(), false);
    else
        showAtFocus();
    return true;
}

void Menu::showAtFocus()
{
    QWidget* at = window.focusWidget() ? window.focusWidget() : &window;
    showAt(at->mapToGlobal(at->rect().center()), true);
}

void Menu::showAt(const QPoint& onScreen, bool fromKeyboard)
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
        platform::makeMenuSpeak(menu);
        platform::ringMenuMarks(menu);
    }
    menu->setAccessibleName(QCoreApplication::translate("Choices menu", "Menu of choices"));
    // Opened from the keyboard, the menu stands on its first entry, which a
    // screen reader then reads after the menu's name.
    highlightFirst = fromKeyboard;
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
