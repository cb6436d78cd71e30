// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The help viewer: shows one help file, read-only, in a window of its own.
#pragma once

#include <QString>
#include <QTextBrowser>

class HelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    HelpViewer();

    // A help file larger than this is refused unread: the program's own is a
    // few KiB, and a few MiB of text are shown at once.
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

    // Shows the file (HTML or plain text), titled by its HTML title or else by
    // its name. A file that cannot be read, is no regular file or is larger
    // than MaxFileSize leaves a message in the window instead, saying why,
    // and the result is false. Reading it never blocks.
    bool showFile(const QString& path);
    // Shows the contents of a help file of that name.
    void showContents(const QByteArray& contents, const QString& name);
    // Says in the window that no help file was named.
    void showNoFile();

private:
    void showMessage(const QString& message);
};
