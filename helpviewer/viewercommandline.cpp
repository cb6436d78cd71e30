// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "viewercommandline.h"

#include <QCoreApplication>

// Describes the viewer's command line to the shared reader in platform/commandlinereader, which
// does the parsing and words the help and the refusals. A command line without a file is still a
// Start, with an empty positional list, so the caller has to check the list before it takes a file
// name from it.
platform::CommandLine readViewerCommandLine(const QStringList& arguments)
{
    // Built at every reading, in the language in use.
    const platform::CommandLineSyntax syntax{
        QStringLiteral("winhelp"),
        QCoreApplication::translate("CommandLine", "[options] FILE"),
        QCoreApplication::translate(
            "CommandLine",
            "Shows the help file FILE, HTML or plain text, read-only in a window of its own.\n"
            "Beadora starts it on its help file when Help is pressed.\n"),
        QCoreApplication::translate(
            "CommandLine",
            "Exit status: 0 when the help file was shown and its window closed, or after\n"
            "this help or the version; 1 when no file was named or it could not be shown,\n"
            "when the command line is wrong, or when no display can be opened.\n"),
        QStringLiteral("winhelp (Beadora) " BEADORA_VERSION),
        1,
        {}};
    // A second file name is refused here: for "winhelp a.html b.html" the message names b.html.
    return platform::readCommandLine(arguments, syntax);
}
