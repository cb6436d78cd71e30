// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "commandline.h"

platform::CommandLine readProgramCommandLine(const QStringList& arguments)
{
    static const platform::CommandLineSyntax syntax{
        QStringLiteral("beadora"),
        QStringLiteral("[options]"),
        QStringLiteral(
            "Leads one person, one prayer at a time, through the five-decade Marian devotion\n"
            "prayed on a chaplet of beads. The window opens at the first prayer with the set\n"
            "of mysteries of the day. Next Prayer (Alt+N) and Previous Prayer (Alt+P) walk the\n"
            "devotion, Help (Alt+H) opens the help, About (Alt+B) the About window, and Exit\n"
            "(Alt+X or Esc) ends the program.\n"
            "\n"
            "Options:\n"
            "  -h, --help     show this help and exit\n"
            "  -v, --version  show the version and exit\n"
            "\n"
            "Qt's own options work as well, among them -style NAME, -platform NAME and\n"
            "-reverse.\n"
            "\n"
            "Exit status: 0 when the program is ended with Exit or its close box, or after\n"
            "this help or the version; 1 when the command line is wrong or no display can\n"
            "be opened.\n"),
        QStringLiteral("beadora " BEADORA_VERSION "\n"
                       "Copyright (C) 2026 The Beadora project\n"
                       "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                       "This is free software: you are free to change and redistribute it.\n"
                       "There is NO WARRANTY, to the extent permitted by law.\n"),
        0};
    return platform::readCommandLine(arguments, syntax);
}
