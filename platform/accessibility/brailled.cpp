// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "brailled.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace platform {

namespace {

const char* const Brailled = "beadoraBrailled";

// Orca's braille line shows a control's text, where it has one, in place of
// its name, and never its description: the text is both.
class BrailledAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit BrailledAccessible(QWidget* control) : QAccessibleWidget(control) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return line().mid(startOffset, endOffset - startOffset);
    }
    QString text(QAccessible::Text kind) const override { return QAccessibleWidget::text(kind); }
    int characterCount() const override { return int(line().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString line() const
    {
        const QString name = widget()->accessibleName();
        const QString description = widget()->accessibleDescription();
        return description.isEmpty() ? name : name + QStringLiteral(": ") + description;
    }
};

QAccessibleInterface* brailledAccessible(const QString&, QObject* object)
{
    if (object->isWidgetType() && object->property(Brailled).toBool())
        return new BrailledAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

void brailleDescription(QWidget* control)
{
    static const bool installed = (QAccessible::installFactory(brailledAccessible), true);
    Q_UNUSED(installed);
    control->setProperty(Brailled, true);
}

}  // namespace platform
