// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "window.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace platform {

namespace {

// The window's controls, followed by the objects that exist only for a
// screen reader (the line through which the program speaks): children that
// are not widgets but have an accessible side of their own.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(Window* window)
        : QAccessibleWidget(window, window->kind() == Window::Kind::Dialog ? QAccessible::Dialog
                                                                           : QAccessible::Window)
    {
    }

    int childCount() const override { return QAccessibleWidget::childCount() + int(unseen().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const int controls = QAccessibleWidget::childCount();
        if (index < controls)
            return QAccessibleWidget::child(index);
        const QList<QAccessibleInterface*> extra = unseen();
        return index - controls < extra.size() ? extra.at(index - controls) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const int found = unseen().indexOf(child);
        return found < 0 ? QAccessibleWidget::indexOfChild(child) : QAccessibleWidget::childCount() + found;
    }

private:
    QList<QAccessibleInterface*> unseen() const
    {
        QList<QAccessibleInterface*> found;
        for (QObject* child : widget()->children())
            if (!child->isWidgetType())
                if (QAccessibleInterface* object = QAccessible::queryAccessibleInterface(child))
                    found.append(object);
        return found;
    }
};

QAccessibleInterface* windowAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(Window::staticMetaObject.className()))
        return new WindowAccessible(static_cast<Window*>(object));
    return nullptr;
}

}  // namespace

Window::Window(Kind kind) : windowKind(kind)
{
    // Before the first accessibility event, which caches the window's
    // accessible side for good.
    static const bool installed = (QAccessible::installFactory(windowAccessible), true);
    Q_UNUSED(installed);
}

}  // namespace platform

#include "moc_window.cpp"
