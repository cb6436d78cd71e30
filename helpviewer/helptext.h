// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The help viewer's text as a screen reader reads it: a read-only text with
// lines as they are shown, words and characters, the caret and the
// selection. Qt's own interface for a text browser calls it a label, which
// Orca reads as a whole and not by the caret.
#pragma once

#include <QAccessibleWidget>

class QTextEdit;

class HelpText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpText(QTextEdit* edit);

    // Makes every help viewer's text read by this interface.
    static void install();

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    // The characters a caret can stand before, and one past the last: the
    // document's closing paragraph separator is not among them.
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QTextEdit* edit() const;
    // The offset within the text, from 0 to characterCount().
    int bounded(int offset) const;
    // The shown line the offset is on, its separator at the end included.
    void lineAt(int offset, int* startOffset, int* endOffset) const;
    // The word the offset is on or follows, with the blanks after it up to
    // the next word, as Orca takes a word to be when it reads the one that
    // Ctrl+Right passed over.
    void wordAt(int offset, int* startOffset, int* endOffset) const;
    // The line or the word.
    void unitAt(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const;
};
