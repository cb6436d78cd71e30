// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "beadora.h"
#include "colourchoice.h"
#include "commandline.h"
#include "controls.h"
#include "display.h"
#include "language.h"
#include "process.h"
#include "settings.h"
#include "walkchoice.h"
#include "zoomchoice.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Before anything opens a file: a closed standard descriptor would be
    // taken by the next one opened.
    platform::openStandardDescriptors();

    // Read before the application exists: --help and --version need no display.
    const QStringList arguments = platform::argumentList(argc, argv);
    const platform::CommandLine commandLine = readProgramCommandLine(arguments);
    if (commandLine.request != platform::CommandLine::Request::Start)
        return platform::answer(commandLine, settings::startLanguage(commandLine.language), argc, argv,
                                [&] { return readProgramCommandLine(arguments); });

    const auto app = platform::openDisplay(argc, argv, QStringLiteral("beadora"));
    QCoreApplication::setApplicationName(QStringLiteral("BEADORA"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
    platform::useLanguage(settings::startLanguage(commandLine.language));
    platform::useDesignedColours();

    Beadora window;
    window.practice = settings::rememberedPractice();
    window.walk = &choices::rememberedWalk(window.practice.walk);
    window.Form_Load();
    window.room<choices::ZoomChoice>().choose(settings::rememberedZoom());
    // The window is made in the designed colours: another scheme, once
    // chosen, is shown anew, the picture drawn in it.
    if (const platform::Scheme colours = settings::rememberedColours(); colours != platform::Scheme::designed)
        window.room<choices::ColourChoice>().choose(colours);
    platform::nameForDesktop(&window, QStringLiteral("io.github.beadora.Beadora"));
    window.show();
    return platform::endOnceClosed(app->exec());
}
