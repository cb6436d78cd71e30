// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// winhelp: shows the help file named as its one argument. The exit status is
// 1 when there was none to show.
#include "viewercommandline.h"
#include "display.h"
#include "helpviewer.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Read before the application exists: --help and --version need no display.
    const platform::CommandLine commandLine = readViewerCommandLine(platform::argumentList(argc, argv));
    if (commandLine.request != platform::CommandLine::Request::Start)
        return platform::answer(commandLine);

    const auto app = platform::openDisplay(argc, argv, QStringLiteral("winhelp"));
    HelpViewer viewer;
    bool shown = false;
    if (commandLine.positional.size() == 1)
        shown = viewer.showFile(commandLine.positional.at(0));
    else
        viewer.showNoFile();
    // The viewer belongs to the program: the desktop shows it under the
    // program's name and icon.
    platform::nameForDesktop(&viewer, QStringLiteral("io.github.beadora.Beadora"));
    viewer.show();
    viewer.raise();
    viewer.activateWindow();
    const int status = app->exec();
    return platform::endOnceClosed(shown ? status : 1);
}
