// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "brailled.h"

#include "onelinetext.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace platform {

namespace {

const char* const Brailled = "beadoraBrailled";

// Orca's braille line shows a control's text, where it has one, in place of
// its name, and never its description: the text is both.
class BrailledAccessible : public QAccessibleWidget, public OneLineText {
public:
    explicit BrailledAccessible(QWidget* control) : QAccessibleWidget(control) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override { return QAccessibleWidget::text(kind); }
    using OneLineText::text;

private:
    QString line() const override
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
