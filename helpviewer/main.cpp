// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// winhelp: shows the help file named as its one argument. The exit status is
// 1 when there was none to show.
#include "helpviewer.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    HelpViewer viewer;
    bool shown = false;
    if (arguments.size() == 2)
        shown = viewer.showFile(arguments.at(1));
    else
        viewer.showNoFile();
    viewer.show();
    viewer.raise();
    viewer.activateWindow();
    const int status = app.exec();
    return shown ? status : 1;
}
