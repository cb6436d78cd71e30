// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "commandline.h"

#include "language.h"

#include <QCoreApplication>

// Describes the program's options and help texts to the shared command line reader and returns
// what it makes of the arguments. main calls this before any application object exists, and
// platform::answer gets a callback that calls it again, so it must work without a display and keep
// no text between calls. The syntax is filled by position, so its values must stay in the order of
// the fields.
platform::CommandLine readProgramCommandLine(const QStringList& arguments)
{
    // Built at every reading, in the language in use.
    const platform::CommandLineSyntax syntax{
        QStringLiteral("beadora"),
        QCoreApplication::translate("CommandLine", "[options]"),
        QCoreApplication::translate(
            "CommandLine",
            "Leads one person, one prayer at a time, through the five-decade Marian devotion\n"
            "prayed on a chaplet of beads. The window opens at the first prayer with the set\n"
            "of mysteries of the day. Next Prayer (Alt+N) and Previous Prayer (Alt+P) walk the\n"
            "devotion, Help (Alt+H) opens the help, About (Alt+B) the About window, and Exit\n"
            "(Alt+X or Esc) ends the program.\n"
            "It speaks the desktop's language, or the one last chosen in the menu of its\n"
            "window (right-click, Shift+F10 or the Menu key).\n"),
        QCoreApplication::translate(
            "CommandLine",
            "Exit status: 0 when the program is ended with Exit or its close box, or after\n"
            "this help or the version; 1 when the command line is wrong or no display can\n"
            "be opened.\n"),
        QStringLiteral("beadora " BEADORA_VERSION),
        0,
        platform::languageCodes()};
    // The result goes back unexamined: main compares its request with Start and hands any other to
    // platform::answer, before a display is opened.
    return platform::readCommandLine(arguments, syntax);
}
