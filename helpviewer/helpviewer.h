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

    // Shows the file (HTML or plain text), titled by its HTML title or else by
    // its name. A file that cannot be read leaves a message in the window
    // instead, and the result is false.
    bool showFile(const QString& path);
    // Says in the window that no help file was named.
    void showNoFile();

private:
    void showMessage(const QString& message);
};
