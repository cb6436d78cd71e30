// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "announce.h"

#include "window.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QPointer>
#include <QWidget>

// Screen readers speak a label's new text only when the label has the focus,
// and with Qt 6.4 not even then: its change events carry the object instead
// of the text. What Orca does speak at once, wherever the focus is, is a
// notification that is shown; one inside a status bar is spoken without the
// word "notification" in front. So each window that speaks gets a status line
// that is never drawn, and every announcement is a fresh notification in it.
// A fresh one, because the screen reader reads the text when it comes to the
// event: an announcement already replaced is gone by then and is skipped.

namespace platform {

namespace {

// The parts of the tree that only a screen reader sees.
class Unseen : public QAccessibleObject {
public:
    explicit Unseen(QObject* object) : QAccessibleObject(object) {}

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
    QRect rect() const override { return {}; }
};

class Announcement : public QObject {
    Q_OBJECT
public:
    Announcement(const QString& heading, const QString& text, QObject* line)
        : QObject(line), heading(heading), text(text)
    {
    }
    const QString heading;
    const QString text;
};

class AnnouncementAccessible : public Unseen {
public:
    explicit AnnouncementAccessible(Announcement* announcement) : Unseen(announcement) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text kind) const override
    {
        const auto* announcement = static_cast<const Announcement*>(object());
        if (kind == QAccessible::Name)
            return announcement->heading;
        if (kind == QAccessible::Description)
            return announcement->text;
        return {};
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

class StatusLine : public QObject {
    Q_OBJECT
public:
    explicit StatusLine(Window* window) : QObject(window) {}

    void say(const QString& heading, const QString& text)
    {
        if (latest) {
            QAccessibleEvent gone(latest, QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&gone);
            delete latest;
        }
        latest = new Announcement(heading, text, this);
        QAccessibleEvent created(latest, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
        QAccessibleEvent shown(latest, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    QPointer<Announcement> latest;
};

class StatusLineAccessible : public Unseen {
public:
    explicit StatusLineAccessible(StatusLine* line) : Unseen(line) {}

    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QString text(QAccessible::Text) const override { return {}; }
    int childCount() const override { return line()->latest ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && line()->latest ? QAccessible::queryAccessibleInterface(line()->latest.data())
                                            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && line()->latest && child->object() == line()->latest ? 0 : -1;
    }

private:
    StatusLine* line() const { return static_cast<StatusLine*>(object()); }
};

QAccessibleInterface* unseenAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(StatusLine::staticMetaObject.className()))
        return new StatusLineAccessible(static_cast<StatusLine*>(object));
    if (className == QLatin1String(Announcement::staticMetaObject.className()))
        return new AnnouncementAccessible(static_cast<Announcement*>(object));
    return nullptr;
}

// Qt tells the screen reader that a window is active, and where the focus
// is, only as that happens; until Qt has registered the program on the
// accessibility bus it tells nothing. A window that took the focus first (on
// a busy machine the bus answers after the window manager or the window
// itself has given it the focus) stayed unheard: the screen reader went on
// reading the window the user had left.
class FocusTeller : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        // Qt calls this before it registers the program, so the focus is
        // told when the event loop next comes round. Before any window is
        // active there is no focus to tell, and Qt tells it itself later.
        if (active)
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    if (QWidget* focus = QApplication::focusWidget()) {
                        QAccessibleEvent focused(focus, QAccessible::Focus);
                        QAccessible::updateAccessibility(&focused);
                    }
                },
                Qt::QueuedConnection);
    }
};

}  // namespace

void tellFocusWhenHeard()
{
    static FocusTeller teller;
    QAccessible::installActivationObserver(&teller);
}

bool announce(Window* window, const QString& heading, const QString& text)
{
    if (!QAccessible::isActive() || !window->isVisible())
        return false;
    auto* line = window->findChild<StatusLine*>(QString(), Qt::FindDirectChildrenOnly);
    if (!line) {
        static const bool installed = (QAccessible::installFactory(unseenAccessible), true);
        Q_UNUSED(installed);
        line = new StatusLine(window);
        QAccessibleEvent created(line, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    }
    line->say(heading, text);
    return true;
}

}  // namespace platform

#include "announce.moc"
