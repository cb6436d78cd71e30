// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "platform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>
#include <utility>

namespace platform {

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setDefault(false);
}

bool CommandButton::event(QEvent* e)
{
    if (e->type() == QEvent::Shortcut) {
        // The access key moves the focus here and clicks at once, so that a
        // person holding Alt+N sees every step.
        setFocus(Qt::ShortcutFocusReason);
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        click();
        return true;
    }
    return QPushButton::event(e);
}

void CommandButton::keyPressEvent(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

DisplayLabel::DisplayLabel(QWidget* parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

SelectionList::SelectionList(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setInsertPolicy(QComboBox::InsertAtBottom);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // activated() comes for every choice a user makes, even of the entry
    // already shown; currentIndexChanged() would miss that one.
    connect(this, &QComboBox::activated, this, &SelectionList::clicked);
}

void SelectionList::showPopup()
{
    // Installing again replaces the earlier installation.
    view()->installEventFilter(this);
    QComboBox::showPopup();
}

bool SelectionList::eventFilter(QObject* watched, QEvent* e)
{
    // Esc in the open list is the list's own: it closes the list. Left to
    // the shortcuts, it would press the window's cancel button instead.
    if (watched == view() && (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress)
        && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Cancel)) {
        if (e->type() == QEvent::KeyPress)
            hidePopup();
        e->accept();
        return true;
    }
    return QComboBox::eventFilter(watched, e);
}

QString toText(const std::string& text)
{
    return QString::fromStdString(text);
}

void setLabelText(QLabel* label, const std::string& text)
{
    QString shown = toText(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    label->setText(shown);
}

void appendListEntry(SelectionList* list, const std::string& entry)
{
    list->addItem(toText(entry));
}

int16_t selectedPosition(const SelectionList* list)
{
    return static_cast<int16_t>(list->currentIndex());
}

void setSelectedPosition(SelectionList* list, int16_t position)
{
    list->setCurrentIndex(position);
    emit list->clicked();
}

void showWindow(QWidget* window)
{
    // Only the minimised state goes: a maximised window comes back maximised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void endProgram()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

QString programDirectory()
{
    return QCoreApplication::applicationDirPath();
}

bool startProgram(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

QString findProgram(const QString& name)
{
    const QString beside = QStandardPaths::findExecutable(name, {programDirectory()});
    return beside.isEmpty() ? QStandardPaths::findExecutable(name) : beside;
}

void useSubstituteFonts()
{
    const QStringList installed = QFontDatabase::families();
    for (const auto& [named, substitute] : {std::pair{"Times New Roman", "Liberation Serif"},
                                            std::pair{"MS Sans Serif", "Liberation Sans"}}) {
        QFont::insertSubstitution(QString::fromLatin1(named), QString::fromLatin1(substitute));
        // Another font has other widths, so the texts may be cut off sooner.
        if (!installed.contains(QString::fromLatin1(substitute)))
            qWarning("The font %s is not installed; the texts are shown in another font, and long ones may be "
                     "cut off sooner. It comes with the package fonts-liberation.",
                     substitute);
    }
}

QFont fontAt96Dpi(const QString& family, double points)
{
    // Named by its substitute at once: a family the system lacks sends Qt
    // through every installed font for fallbacks first, a tenth of start-up.
    QFont font(QFont::substitute(family));
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

void showMessage(QWidget* parent, const QString& title, const QString& text)
{
    auto* box = parent->findChild<QMessageBox*>(QStringLiteral("message"), Qt::FindDirectChildrenOnly);
    if (!box) {
        box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
        box->setObjectName(QStringLiteral("message"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        // A dialog of its parent, so the window manager keeps it in front of
        // the window; not modal, so the window never waits behind it. A
        // message box is modal unless told otherwise.
        box->setModal(false);
    }
    box->setText(text);
    showWindow(box);
}

}  // namespace platform
