// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// winhelp: shows the help file named as its one argument. The exit status is
// 1 when there was none to show.
#include "viewercommandline.h"
#include "companion.h"
#include "controls.h"
#include "display.h"
#include "helpviewer.h"
#include "language.h"
#include "process.h"
#include "zoom.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    // Before anything opens a file: a closed standard descriptor would be
    // taken by the next one opened.
    platform::openStandardDescriptors();

    // Read before the application exists: --help and --version need no display.
    const QStringList arguments = platform::argumentList(argc, argv);
    const platform::CommandLine commandLine = readViewerCommandLine(arguments);
    // The desktop's language; the program starts the viewer in its own.
    if (commandLine.request != platform::CommandLine::Request::Start)
        return platform::answer(commandLine, platform::desktopLanguage(), argc, argv,
                                [&] { return readViewerCommandLine(arguments); });

    const auto app = platform::openDisplay(argc, argv, QStringLiteral("winhelp"));
    platform::useLanguage(platform::desktopLanguage());
    // The text in a window of its own, which a screen reader then knows as
    // the window, titled, holding the text.
    QMainWindow window;
    auto* viewer = new HelpViewer;
    window.setCentralWidget(viewer);
    window.resize(viewer->size());
    bool shown = false;
    if (commandLine.positional.size() == 1)
        shown = viewer->showFile(commandLine.positional.at(0));
    else
        viewer->showNoFile();
    // The viewer belongs to the program: the desktop shows it under the
    // program's name and icon.
    platform::nameForDesktop(&window, QStringLiteral("io.github.beadora.Beadora"));
    // Help pressed again in the program brings this viewer back.
    platform::comeForwardWhenAsked(&window);
    // At the program's zoom, which it hands down as it does its language.
    viewer->setZoom(platform::zoomStep(qEnvironmentVariableIntValue("BEADORA_ZOOM")));
    // In the program's colours, handed down alike; as designed, the
    // viewer's are the style's own.
    if (const auto scheme = platform::schemeNamed(qEnvironmentVariable("BEADORA_COLOURS"));
        scheme && *scheme != platform::Scheme::designed)
        platform::useColours(*scheme);
    window.show();
    window.raise();
    window.activateWindow();
    const int status = app->exec();
    return platform::endOnceClosed(shown ? status : 1);
}
