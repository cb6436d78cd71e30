// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "menuentries.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>

namespace platform {

namespace {

// Lets the highlight reach a greyed entry, which the keyboard would pass by.
class GreyedReached : public QProxyStyle {
public:
    // Drawn by the style the program has, unchanged.
    GreyedReached() : QProxyStyle(QApplication::style()->name()) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

const char* const Speaking = "beadoraSpeaks";

// The menu of ours that holds the entry.
QMenu* menuOf(const QAction* action)
{
    for (QObject* holder : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder); menu && menu->property(Speaking).toBool())
            return menu;
    return nullptr;
}

// An entry of a menu. A checkable one is a check box, or a radio button in a
// group of which one is chosen, which Orca reads with its state; Orca reads a
// menu entry's state only when it is checked.
class EntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    EntryAccessible(QAction* action, QMenu* menu) : action(action), menu(menu) {}

    bool isValid() const override { return action && menu; }
    QObject* object() const override { return action; }
    QWindow* window() const override { return menu ? menu->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu.data()); }
    int childCount() const override { return action->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && action->menu() ? QAccessible::queryAccessibleInterface(action->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && action->menu() && child->object() == action->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* sub = child(0);
        return sub && sub->rect().contains(x, y) ? sub : nullptr;
    }
    QRect rect() const override
    {
        return menu ? menu->actionGeometry(action).translated(menu->mapToGlobal(QPoint(0, 0))) : QRect();
    }
    QAccessible::Role role() const override
    {
        if (action->isSeparator())
            return QAccessible::Separator;
        if (!action->isCheckable())
            return QAccessible::MenuItem;
        const QActionGroup* group = action->actionGroup();
        return group && group->isExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!menu || menu->isHidden())
            state.invisible = true;
        state.focusable = true;
        state.focused = menu && menu->activeAction() == action;
        state.checkable = action->isCheckable();
        state.checked = action->isChecked();
        state.disabled = !action->isEnabled();
        state.hasPopup = action->menu() != nullptr;
        return state;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return QString(action->text()).remove(QLatin1Char('&'));
        if (kind == QAccessible::Accelerator && !action->shortcut().isEmpty())
            return action->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!action->isEnabled())
            return {};
        return {action->menu() ? showMenuAction() : action->isCheckable() ? toggleAction() : pressAction()};
    }
    void doAction(const QString& name) override
    {
        if (!action->isEnabled() || !menu)
            return;
        if (name == showMenuAction() && action->menu())
            menu->setActiveAction(action);
        else if (name == pressAction() || name == toggleAction())
            action->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> action;
    QPointer<QMenu> menu;
};

// A menu of ours, which knows its entries whatever their roles: Qt's own
// finds only menu items and separators among its children, and Orca takes
// an entry its menu does not find for one that is gone.
class MenuAccessible : public QAccessibleWidget {
public:
    explicit MenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAction*> actions = menu()->actions();
        return index >= 0 && index < actions.size() ? QAccessible::queryAccessibleInterface(actions[index])
                                                    : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(menu()->actions().indexOf(qobject_cast<QAction*>(child->object()))) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }
    // A submenu's parent is its entry in the menu that holds it.
    QAccessibleInterface* parent() const override
    {
        for (QObject* holder : menu()->menuAction()->associatedObjects())
            if (holder != menu() && qobject_cast<QMenu*>(holder))
                return QAccessible::queryAccessibleInterface(menu()->menuAction());
        return QAccessibleWidget::parent();
    }
    QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleWidget::text(kind);
        return own.isEmpty() && kind == QAccessible::Name ? QString(menu()->title()).remove(QLatin1Char('&')) : own;
    }

private:
    QMenu* menu() const { return static_cast<QMenu*>(widget()); }
};

QAccessibleInterface* entryAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("QMenu") && object->property(Speaking).toBool())
        return new MenuAccessible(static_cast<QMenu*>(object));
    if (className != QLatin1String("QAction"))
        return nullptr;
    auto* action = static_cast<QAction*>(object);
    QMenu* menu = menuOf(action);
    return menu ? new EntryAccessible(action, menu) : nullptr;
}

// Forgets the accessible side Qt may have made already, which it would keep.
void forgetAccessible(QObject* object)
{
    QAccessibleInterface* known = QAccessible::queryAccessibleInterface(object);
    if (known && !dynamic_cast<MenuAccessible*>(known) && !dynamic_cast<EntryAccessible*>(known))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

}  // namespace

void makeMenuSpeak(QMenu* menu)
{
    // Before the first accessibility event of an entry, which caches its
    // accessible side for good.
    static const bool installed = (QAccessible::installFactory(entryAccessible), true);
    Q_UNUSED(installed);
    static GreyedReached* const style = new GreyedReached;
    menu->setProperty(Speaking, true);
    menu->setStyle(style);
    forgetAccessible(menu);
    for (QAction* action : menu->actions()) {
        forgetAccessible(action);
        if (action->menu())
            makeMenuSpeak(action->menu());
    }
}

}  // namespace platform
