// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The About window: a text about the program and its maker, the picture to
// its right, and an OK button that closes it.
#pragma once

#include "controls.h"
#include "window.h"

#include <QImage>
#include <QLabel>

class About : public platform::Window {
    Q_OBJECT
public:
    // A window of its own, with no parent, that deletes itself when it is
    // closed, so that the next showing builds and loads it again.
    About();

    void Form_Load();
    void Command1_Click();

    // Lays the window out at the zoom, as much of it as fits the screen: the
    // text and the button larger, the picture enlarged with it.
    void setZoom(double zoom);

signals:
    // Ctrl+plus (+1), Ctrl+minus (-1) or Ctrl+0 (0): the program's zoom is
    // the main window's and About's alike.
    void zoomAsked(int step);

public:

    platform::CommandButton* Command1;
    QLabel* Image1;
    platform::DisplayLabel* Label1;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The title, the button and the text, in the language in use.
    void showTexts();
    // The text with the maker's addresses, each kept whole on its line but
    // for a break at a slash of its path.
    void showAddresses();
    void showPicture(const QImage& shown);

    // The text in the language in use, the addresses still to be put in.
    QString fullText;

    // At its own size, as loaded.
    QImage picture;
};
