// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "announce.h"

#include "onelinetext.h"
#include "spokentext.h"
#include "window.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <utility>

// Screen readers speak a label's new text only when the label has the focus,
// and with Qt 6.4 not even then: its change events carry the object instead
// of the text. What Orca does speak at once, wherever the focus is, is a
// notification that is shown; one inside a status bar is spoken without the
// word "notification" in front. So each window that speaks gets a status line
// that is never drawn, and every announcement is a fresh notification in it.
// A fresh one, because the screen reader reads the text when it comes to the
// event: an announcement already replaced is gone by then and is skipped.
//
// On a braille display Orca shows a notification by the text of the labels
// inside it, and speaks their names in place of its description. So each
// announcement holds one label without a name: its text, the heading and the
// start of the text on one line, reaches the braille display alone, and the
// speech stays the notification's name and description. Orca leaves out a
// label whose text is part of the notification's name, so an announcement of
// a heading alone, or of a text alone, carries it as its description.
// Speech has the scripture references in words; the braille line keeps them
// as short as the screen shows them.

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

// The line a braille display shows: one line, the heading first.
class BrailleLine : public QObject {
    Q_OBJECT
public:
    BrailleLine(const QString& heading, const QString& text, QObject* announcement)
        : QObject(announcement),
          line((heading.isEmpty() || text.isEmpty() ? heading + text : heading + QStringLiteral(": ") + text)
                   .simplified())
    {
    }
    const QString line;
};

class BrailleLineAccessible : public Unseen, public OneLineText {
public:
    explicit BrailleLineAccessible(BrailleLine* braille) : Unseen(braille) {}

    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QString text(QAccessible::Text) const override { return {}; }
    using OneLineText::text;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

private:
    QString line() const override { return static_cast<const BrailleLine*>(object())->line; }
};

class Announcement : public QObject {
    Q_OBJECT
public:
    Announcement(const QString& heading, const QString& text, QObject* line)
        : QObject(line),
          name(spokenText(text.isEmpty() ? QString() : heading)),
          description(spokenText(text.isEmpty() ? heading : text)),
          braille(new BrailleLine(heading, text, this))
    {
    }
    const QString name;
    const QString description;
    BrailleLine* const braille;
};

class AnnouncementAccessible : public Unseen {
public:
    explicit AnnouncementAccessible(Announcement* announcement) : Unseen(announcement) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return announcement()->name;
        if (kind == QAccessible::Description)
            return announcement()->description;
        return {};
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(announcement()->braille) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == announcement()->braille ? 0 : -1;
    }

private:
    const Announcement* announcement() const { return static_cast<const Announcement*>(object()); }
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
    if (className == QLatin1String(BrailleLine::staticMetaObject.className()))
        return new BrailleLineAccessible(static_cast<BrailleLine*>(object));
    return nullptr;
}

// Waits for the window to be active and a screen reader to listen, in either
// order. Qt tells the screen reader of the window and the focus in the same
// event that makes the window active, so the call comes after that event.
class OpeningWatch : public QObject, public QAccessible::ActivationObserver {
public:
    OpeningWatch(Window* window, std::function<void()> opened) : QObject(window), opened(std::move(opened))
    {
        window->installEventFilter(this);
        QAccessible::installActivationObserver(this);
    }
    ~OpeningWatch() override { QAccessible::removeActivationObserver(this); }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate)
            check();
        return QObject::eventFilter(watched, e);
    }
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            check();
    }

private:
    void check()
    {
        if (!QAccessible::isActive() || !static_cast<QWidget*>(parent())->isActiveWindow() || due)
            return;
        due = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                opened();
                deleteLater();
            },
            Qt::QueuedConnection);
    }

    std::function<void()> opened;
    bool due = false;
};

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

void whenOpenedToScreenReader(Window* window, std::function<void()> opened)
{
    new OpeningWatch(window, std::move(opened));
}

void tellFocusWhenHeard()
{
    static FocusTeller teller;
    QAccessible::installActivationObserver(&teller);
}

bool screenReaderListens()
{
    return QAccessible::isActive();
}

bool announce(Window* window, const QString& heading, const QString& text)
{
    if (!screenReaderListens() || !window->isVisible() || (heading.isEmpty() && text.isEmpty()))
        return false;
    auto* line = window->findChild<StatusLine*>(QString(), Qt::FindDirectChildrenOnly);
    if (!line) {
        static const bool installed = (QAccessible::installFactory(unseenAccessible), true);
        Q_UNUSED(installed);
        line = new StatusLine(window);
        QAccessibleEvent created(line, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    }
    // Orca keeps the focused control's braille line as it was when the
    // control took the focus, and shows it again when the announcement's line
    // has been shown long enough: a list whose entry has changed since would
    // show the old entry. It draws the line anew, and says nothing, for a
    // change of selection, which a control without text cannot have had.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == window) {
        QAccessibleTextSelectionEvent redraw(focus, -1, -1);
        QAccessible::updateAccessibility(&redraw);
    }
    line->say(heading, text);
    return true;
}

}  // namespace platform

#include "announce.moc"
