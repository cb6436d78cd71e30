// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The text of an object that a screen reader reads and a braille display
// shows as one line: no caret, no selection, no place on the screen.
#pragma once

#include <QAccessibleInterface>
#include <QString>

namespace platform {

class OneLineText : public QAccessibleTextInterface {
public:
    QString text(int startOffset, int endOffset) const override
    {
        return line().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(line().size()); }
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

protected:
    ~OneLineText() = default;
    // The line, as it is now.
    virtual QString line() const = 0;
};

}  // namespace platform
