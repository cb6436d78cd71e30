// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The help viewer: shows one help file, read-only, in a window of its own.
#pragma once

#include <QFont>
#include <QString>
#include <QTextBrowser>

class HelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    HelpViewer();

    // A help file larger than this is refused unread. The program's own is
    // 6 KiB; Qt lays out 64 KiB of the costliest HTML (a table of one-letter
    // cells) in about 100 ms, 4 MiB in seconds.
    static constexpr qint64 MaxFileSize = 64 * 1024;
    // HTML whose elements nest deeper than this is refused unshown: Qt's
    // rich-text reader takes time that grows with the square of the depth
    // (64 KiB of nested lists, 4000 levels, take it 9 s). The program's own
    // help nests 4 levels.
    static constexpr int MaxNesting = 64;

    // Shows the file (HTML or plain text), titled by its HTML title or else by
    // its name. A file that cannot be read, is no regular file, is larger
    // than MaxFileSize or nests deeper than MaxNesting leaves a message in
    // the window instead, saying why, and the result is false. Reading it
    // never blocks.
    bool showFile(const QString& path);
    // Says in the window that no help file was named.
    void showNoFile();

    // Shows the text and the window larger by the zoom, in per cent, or as
    // much of it as fits the screen; Ctrl+plus, Ctrl+minus and Ctrl+0 take
    // it a step up, a step down and back to 100 %.
    void setZoom(int percent);
    int zoom() const { return zoomChosen; }

private:
    int zoomChosen = 100;
    double zoomShown = 1;
    QFont builtFont;

    // Shows the contents of a help file of that name, or says why not.
    bool showContents(const QByteArray& contents, const QString& name);
    void showMessage(const QString& message);
};
