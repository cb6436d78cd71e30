// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "helptext.h"

#include "helpviewer.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace {

// Qt passes the class name as the key; a null result leaves the object to other factories or Qt's
// own interfaces.
QAccessibleInterface* helpTextFor(const QString& key, QObject* object)
{
    if (key == QLatin1String("HelpViewer"))
        if (auto* viewer = qobject_cast<HelpViewer*>(object))
            return new HelpText(viewer);
    return nullptr;
}

}  // namespace

HelpText::HelpText(QTextEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

void HelpText::install()
{
    // The static's initialiser runs once, so repeated calls register the factory a single time.
    // The comma expression gives the void call a value to store.
    static const bool installed = (QAccessible::installFactory(helpTextFor), true);
    Q_UNUSED(installed);
}

QTextEdit* HelpText::edit() const
{
    // The constructor takes only a QTextEdit, which is what makes this unchecked cast valid.
    return static_cast<QTextEdit*>(widget());
}

QAccessible::State HelpText::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString HelpText::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return edit()->toPlainText();
    return QAccessibleWidget::text(t);
}

void* HelpText::interface_cast(QAccessible::InterfaceType type)
{
    // The cast must name the text interface: the pointer leaves as void*, so the compiler could
    // not adjust it to that base afterwards.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int HelpText::characterCount() const
{
    // Qt counts the separator that ends the last paragraph, so an empty document has 1 there and 0
    // here.
    return edit()->document()->characterCount() - 1;
}

int HelpText::bounded(int offset) const
{
    // The count itself is allowed, being the caret position after the last character.
    return std::clamp(offset, 0, characterCount());
}

void HelpText::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const QTextCursor caret = edit()->textCursor();
    // A text edit holds one selection, index 0; any other index, or no selection, yields the empty
    // range 0 to 0.
    if (selectionIndex != 0 || !caret.hasSelection()) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = caret.selectionStart();
    *endOffset = caret.selectionEnd();
}

int HelpText::selectionCount() const
{
    return edit()->textCursor().hasSelection() ? 1 : 0;
}

void HelpText::addSelection(int startOffset, int endOffset)
{
    // With only one selection to hold, adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void HelpText::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor caret = edit()->textCursor();
    caret.clearSelection();
    edit()->setTextCursor(caret);
}

void HelpText::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    QTextCursor caret = edit()->textCursor();
    // The first call sets the anchor and the second drags the caret away from it. Offsets 8 and 3
    // leave the caret at 3, and selection() still reports 3 to 8.
    caret.setPosition(bounded(startOffset));
    caret.setPosition(bounded(endOffset), QTextCursor::KeepAnchor);
    edit()->setTextCursor(caret);
}

int HelpText::cursorPosition() const
{
    return edit()->textCursor().position();
}

void HelpText::setCursorPosition(int position)
{
    QTextCursor caret = edit()->textCursor();
    // Moving without KeepAnchor also drops the selection.
    caret.setPosition(bounded(position));
    edit()->setTextCursor(caret);
}

QString HelpText::text(int startOffset, int endOffset) const
{
    const int start = bounded(startOffset);
    const int end = bounded(endOffset);
    if (end <= start)
        return {};
    // The plain text has one character for each position of the document,
    // each paragraph, cell and frame boundary a line break.
    return edit()->toPlainText().mid(start, end - start);
}

// A unit is a word with the blanks after it, so units adjoin without gaps, as the before and after
// lookups need. In "one  two", offset 4 is a blank: the start goes back to 3, then to 0, and the
// end runs to 3, then 5, giving 0 to 5.
void HelpText::wordAt(int offset, int* startOffset, int* endOffset) const
{
    const QString text = edit()->toPlainText().left(characterCount());
    const auto blank = [&](int at) { return text.at(at).isSpace(); };
    int start = bounded(offset);
    // The size test comes first because the end of the text is a valid offset but has no character
    // to read.
    if (start == text.size() || blank(start))
        while (start > 0 && blank(start - 1))
            --start;
    while (start > 0 && !blank(start - 1))
        --start;
    int end = start;
    while (end < text.size() && !blank(end))
        ++end;
    while (end < text.size() && blank(end))
        ++end;
    *startOffset = start;
    *endOffset = end;
}

void HelpText::lineAt(int offset, int* startOffset, int* endOffset) const
{
    const int at = bounded(offset);
    const QTextBlock block = edit()->document()->findBlock(at);
    const QTextLayout* layout = block.layout();
    // The layout counts from the start of its own paragraph. Without a valid line, the whole
    // paragraph is returned.
    const QTextLine line = layout ? layout->lineForTextPosition(at - block.position()) : QTextLine();
    if (!line.isValid()) {
        *startOffset = block.position();
        *endOffset = bounded(block.position() + block.length());
        return;
    }
    *startOffset = block.position() + line.textStart();
    // The last line takes in the paragraph separator, so the next line begins where it ends. A
    // paragraph at 10 of length 21 ends at 31, not 30. For the document's last paragraph,
    // bounded() cuts the separator off again.
    const bool lastInBlock = line.lineNumber() == layout->lineCount() - 1;
    *endOffset = bounded(lastInBlock ? block.position() + block.length() : *startOffset + line.textLength());
}

void HelpText::unitAt(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    if (boundaryType == QAccessible::LineBoundary)
        lineAt(offset, startOffset, endOffset);
    else
        wordAt(offset, startOffset, endOffset);
}

QString HelpText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                               int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary && boundaryType != QAccessible::WordBoundary)
        return QAccessibleTextInterface::textAtOffset(bounded(offset), boundaryType, startOffset, endOffset);
    unitAt(offset, boundaryType, startOffset, endOffset);
    return text(*startOffset, *endOffset);
}

QString HelpText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                   int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary && boundaryType != QAccessible::WordBoundary)
        return QAccessibleTextInterface::textBeforeOffset(bounded(offset), boundaryType, startOffset, endOffset);
    int start = 0;
    int end = 0;
    unitAt(offset, boundaryType, &start, &end);
    if (start == 0) {
        *startOffset = *endOffset = 0;
        return {};
    }
    // Units adjoin, so the position just before this one lies in the previous unit. In "one  two",
    // offset 6 is in 5 to 8, and looking up 4 gives 0 to 5.
    return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

QString HelpText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                  int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary && boundaryType != QAccessible::WordBoundary)
        return QAccessibleTextInterface::textAfterOffset(bounded(offset), boundaryType, startOffset, endOffset);
    int start = 0;
    int end = 0;
    unitAt(offset, boundaryType, &start, &end);
    // The unit reaches the end of the text, so nothing follows and both offsets are set there.
    if (end >= characterCount()) {
        *startOffset = *endOffset = characterCount();
        return {};
    }
    return textAtOffset(end, boundaryType, startOffset, endOffset);
}

QRect HelpText::characterRect(int offset) const
{
    // A separate cursor measures the position, leaving the reader's caret and selection alone.
    QTextCursor cursor(edit()->document());
    cursor.setPosition(bounded(offset));
    const QRect caret = edit()->cursorRect(cursor);
    return QRect(edit()->viewport()->mapToGlobal(caret.topLeft()), caret.size());
}

int HelpText::offsetAtPoint(const QPoint& point) const
{
    // The reverse of characterRect(): the screen point is first mapped to the viewport, whose
    // coordinates the edit expects.
    return edit()->cursorForPosition(edit()->viewport()->mapFromGlobal(point)).position();
}

void HelpText::scrollToSubstring(int startIndex, int)
{
    QTextCursor cursor(edit()->document());
    cursor.setPosition(bounded(startIndex));
    QScrollBar* bar = edit()->verticalScrollBar();
    // The rectangle's top is relative to the viewport, hence added to the current scroll value: at
    // 200, a top of -50 scrolls back to 150. The bar limits the result to its range.
    bar->setValue(bar->value() + edit()->cursorRect(cursor).top());
}

QString HelpText::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = bounded(offset);
    return {};
}
