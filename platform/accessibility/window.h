// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// A top-level window of the program as a screen reader knows it: a frame or a
// dialog, named by its caption. A plain Qt widget window would be presented
// as a "filler", which screen readers neither announce as a window nor read.
#pragma once

#include <QWidget>

namespace platform {

class Window : public QWidget {
    Q_OBJECT
public:
    enum class Kind {
        Frame,   // the program's main window
        Dialog,  // a window the program opens beside it; its text is read when it opens
    };
    explicit Window(Kind kind);

    Kind kind() const { return windowKind; }

private:
    Kind windowKind;
};

}  // namespace platform
