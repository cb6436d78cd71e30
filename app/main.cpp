// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "beadora.h"
#include "commandline.h"
#include "display.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Read before the application exists: --help and --version need no display.
    const platform::CommandLine commandLine = readProgramCommandLine(platform::argumentList(argc, argv));
    if (commandLine.request != platform::CommandLine::Request::Start)
        return platform::answer(commandLine);

    const auto app = platform::openDisplay(argc, argv, QStringLiteral("beadora"));
    QCoreApplication::setApplicationName(QStringLiteral("BEADORA"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));

    Beadora window;
    window.Form_Load();
    platform::nameForDesktop(&window, QStringLiteral("io.github.beadora.Beadora"));
    window.show();
    return platform::endOnceClosed(app->exec());
}
