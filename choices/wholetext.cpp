// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "wholetext.h"

#include "controls.h"
#include "language.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

#include <algorithm>

namespace choices {

WholeText::WholeText(Form& form) : Room(form), chosen(settings::rememberedChoice(settings::WholeTextKey)) {}

bool WholeText::isOn() const
{
    return chosen.value_or(platform::languageInUse() != platform::English);
}

void WholeText::addTo(QMenu& menu)
{
    choice = menu.addAction({}, this, [this](bool checked) {
        chosen = checked;
        settings::rememberChoice(settings::WholeTextKey, checked);
        apply();
    });
    choice->setCheckable(true);
}

void WholeText::showChoice()
{
    choice->setText(QCoreApplication::translate("WholeText", "Show long prayers &whole"));
    choice->setChecked(isOn());
}

void WholeText::loaded()
{
    apply();
    // Keys that no control takes come to the window; a language put in use
    // may turn the choice made by default.
    form.widget().installEventFilter(this);
}

void WholeText::apply()
{
    for (auto* box : form.widget().findChildren<platform::DisplayLabel*>(QString(), Qt::FindDirectChildrenOnly))
        box->setScrollable(isOn());
}

bool WholeText::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &form.widget())
        return false;
    if (event->type() == QEvent::LanguageChange && !chosen) {
        apply();
        return false;
    }
    if (event->type() != QEvent::KeyPress || !isOn())
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    const int key = press->key();
    if ((key != Qt::Key_PageDown && key != Qt::Key_PageUp) || press->modifiers() != Qt::NoModifier)
        return false;
    // The list of sets keeps its own Page keys.
    if (qobject_cast<QComboBox*>(form.widget().focusWidget()))
        return false;
    auto boxes = form.widget().findChildren<platform::DisplayLabel*>(QString(), Qt::FindDirectChildrenOnly);
    std::sort(boxes.begin(), boxes.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    // The prayer first, then the mystery below it: Page Down reads on down
    // the window, Page Up back up it.
    const int lines = key == Qt::Key_PageDown ? 1 : -1;
    const auto scroll = [lines](platform::DisplayLabel* box) {
        return box->scrollBy(lines * std::max(1, box->linesShown() - 1));
    };
    bool moved = false;
    if (lines > 0)
        for (auto it = boxes.begin(); it != boxes.end() && !moved; ++it)
            moved = scroll(*it);
    else
        for (auto it = boxes.rbegin(); it != boxes.rend() && !moved; ++it)
            moved = scroll(*it);
    event->accept();
    return true;
}

}  // namespace choices

#include "moc_wholetext.cpp"
