// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Reading a program's command line before any window exists, so that --help
// and --version answer without a display. Qt's own options (-style NAME,
// -platform NAME, -reverse, ...) are let through for QApplication to act on.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// How one program is called.
struct CommandLineSyntax {
    QString program;        // the command's name, as the usage and the messages show it
    QString usage;          // what follows the name in the usage line, such as "[options] FILE"
    QString summary;        // what the command does: the --help text's first paragraph
    QString exitStatus;     // the --help text's last paragraph, on the exit status
    QString versionLine;    // the --version text's first line, without its line end
    int positionalMaximum;  // how many arguments other than options it takes
    QStringList languages;  // the codes that --language CODE takes; none for a command without it
};

// What the command line asks for.
struct CommandLine {
    enum class Request { Start, ShowHelp, ShowVersion, Refuse };
    Request request = Request::Start;
    // ShowHelp and ShowVersion: the text for standard output. Refuse: one line
    // saying what is wrong, then the usage, for standard error.
    QString text;
    // Start: the arguments other than options, in their order.
    QStringList positional;
    // The code that --language gave, else empty; never one the command does
    // not take.
    QString language;
};

// Reads the arguments as main() receives them, the program's own name first.
// Needs no QCoreApplication and no display; the texts are in the language
// whose translations the application has, English without one.
CommandLine readCommandLine(const QStringList& arguments, const CommandLineSyntax& syntax);

// main()'s arguments as a list, each decoded as decodeFileName decodes a
// file name, so that a file named there keeps every byte of its path.
QStringList argumentList(int argc, char** argv);

// Writes the text of a request other than Start where it belongs and gives
// the exit status: 0 for help and version, 1 for a refusal.
int answer(const CommandLine& commandLine);
// The same, in a language: the command line is read again with the
// language's translations in use, for which an application without a
// display is made. English, the texts' own, needs neither.
int answer(const CommandLine& commandLine, const QString& language, int& argc, char** argv,
           const std::function<CommandLine()>& readAgain);

}  // namespace platform
