// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The help viewer: shows one help file, read-only, in a window of its own,
// or in the window it is put in: the title, the zoom, the place on the
// screen and Esc are then that window's.
#pragma once

#include <QFont>
#include <QString>
#include <QTextBrowser>

class QTextFrame;

class HelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    HelpViewer();

    // A help file larger than this is refused unread. The program's own is
    // 6 KiB; within the bounds below, the costliest 32 KiB take Qt about
    // 60 ms to read and lay out, where 64 KiB of plain text in many scripts
    // took it 200 ms.
    static constexpr qint64 MaxFileSize = 32 * 1024;

    // What a help file's HTML may ask of Qt, each bound chosen from what
    // the costliest such file takes Qt to read and lay out (see
    // bench/outside_inputs.cpp); the program's own help uses a small part
    // of each.
    //
    // Elements nested deeper than this, as Qt's reader nests them: it takes
    // time that grows with the square of the depth (5 in the program's
    // help).
    static constexpr int MaxNesting = 64;
    // Paragraphs, or lines of plain text: each costs Qt a layout of its own
    // (141).
    static constexpr int MaxParagraphs = 10000;
    // Rows x columns of all tables: Qt makes a cell of each, then lays each
    // out several times over to find the columns' widths (113). Counted
    // before Qt reads the HTML, so that it builds no huge table, and then
    // in what it built.
    static constexpr int MaxTableCells = 1000;
    // Paragraphs in table cells, a cell being at least one (113).
    static constexpr int MaxTableParagraphs = 1000;
    // Tables within tables: each level lays out what it holds twice over
    // again (1).
    static constexpr int MaxTableDepth = 2;
    // List items: Qt's reader takes time with the square of their number (8).
    static constexpr int MaxListItems = 1000;
    // Pictures: the viewer shows none, but Qt's reader makes a frame of each
    // that floats, at a cost that grows with their number (0).
    static constexpr int MaxPictures = 64;
    // Fonts of different family, size or style: each costs Qt a font of its
    // own to load (4).
    static constexpr int MaxFonts = 64;
    // The code units of one character with its combining marks: Qt shapes
    // such a cluster in time that grows with the square of its length (1).
    static constexpr int MaxCluster = 32;
    // Scripts (Latin, Greek, Hebrew, ...): for each, Qt looks for fonts
    // that have it, the first time it lays the text out (1).
    static constexpr int MaxScripts = 8;
    // How tall the text may get in the narrowest window, every line break
    // taken: Qt cannot lay out more than 8388607 pixels, and stops
    // responding beyond.
    static constexpr qreal MaxHeight = 4000000;

    // What a help file's HTML may set that would make each paint cost
    // more without the text taking more room, and that the viewer caps: the
    // spacing between letters and words (none below 0, as letters drawn over
    // one another are all drawn), and the size of letters (each large one is
    // slow to draw, and takes memory to keep). Lines and paragraphs are
    // never drawn over one another either: a line is at least as tall as
    // its text, and no margin is below 0. The program's help sets none of
    // them.
    static constexpr qreal MaxSpacing = 100;
    static constexpr qreal MaxSpacingPercent = 400;
    static constexpr int MaxFontPixels = 200;
    static constexpr qreal MaxFontPoints = 150;

    // Shows the file (HTML or plain text), titled by its HTML title or else by
    // its name. A file that cannot be read, is no regular file, is larger
    // than MaxFileSize or asks more of Qt than the bounds above leaves a
    // message in the window instead, saying why, and the result is false.
    // Reading it never blocks, and no file, device or address that the HTML
    // names is opened: pictures and style sheets are not shown, links lead
    // nowhere.
    bool showFile(const QString& path);
    // Says in the window that no help file was named.
    void showNoFile();

    // Shows the text and the window larger by the zoom, in per cent, or as
    // much of it as fits the screen; Ctrl+plus, Ctrl+minus and Ctrl+0 take
    // it a step up, a step down and back to 100 %.
    void setZoom(int percent);
    int zoom() const { return zoomChosen; }

protected:
    // Once the window manager has framed the window, the frame is known, and
    // the window is fitted into the free area of the screen with it.
    bool event(QEvent* event) override;

private:
    int zoomChosen = 100;
    double zoomShown = 1;
    // Fitted into the free area with the window manager's frame.
    bool fitted = false;
    QFont builtFont;

    // Shows the contents of a help file of that name, or says why not.
    bool showContents(const QByteArray& contents, const QString& name);
    void showMessage(const QString& message);
    // Titles the viewer, the window it is in and the text as a screen
    // reader reads it.
    void setTitle(const QString& title);
};

// Rows x columns of the tables in this frame and in the frames it holds, as
// Qt built them.
qint64 tableCells(const QTextFrame* frame);
