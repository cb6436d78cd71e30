// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "commandlinereader.h"

#include "filenames.h"
#include "language.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace platform {

namespace {

// The options that QGuiApplication, QApplication and the xcb plug-in take
// out of the arguments themselves, as Qt 6 reads them: those that take a
// value, and those that stand alone.
const char* const QtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "session", "style", "stylesheet", "qmljsdebugger",
    // xcb only
    "display", "name", "visual", "geometry", "title", "icon",
};
const char* const QtFlagOptions[] = {"reverse", "widgetcount", "testability", "nograb", "dograb"};
// Qt reads these also as -name=value; every other value comes as the next
// argument, and Qt would pass over -platform=xcb without a word.
const char* const QtJoinedValueOptions[] = {"style", "stylesheet", "qmljsdebugger"};

// The name of an option written as -name=value or --name=value, else empty.
QString joinedOptionName(const QString& argument)
{
    if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("--"))
        return {};
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {};
    const qsizetype dashes = argument.startsWith(QLatin1String("--")) ? 2 : 1;
    return argument.mid(dashes, equals - dashes);
}

bool isQtValueOption(const QString& name)
{
    for (const char* option : QtValueOptions)
        if (name == QLatin1String(option))
            return true;
    return false;
}

bool takesJoinedValue(const QString& name)
{
    for (const char* option : QtJoinedValueOptions)
        if (name == QLatin1String(option))
            return true;
    return false;
}

QString usage(const CommandLineSyntax& syntax)
{
    return QCoreApplication::translate("CommandLine", "Usage: %1 %2").arg(syntax.program, syntax.usage)
        + QLatin1Char('\n');
}

// A refusal speaks the language asked for, when it is one the command takes.
CommandLine refuse(const CommandLineSyntax& syntax, const QString& reason, const QString& language = {})
{
    return {CommandLine::Request::Refuse,
            syntax.program + QLatin1String(": ") + printable(reason) + QLatin1Char('\n') + usage(syntax)
                + QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.")
                      .arg(syntax.program)
                + QLatin1Char('\n'),
            {},
            syntax.languages.contains(language) ? language : QString()};
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments, const CommandLineSyntax& syntax)
{
    // A program may be started with no arguments at all, not even its name.
    if (arguments.isEmpty())
        return {};

    QCommandLineParser parser;
    // "-style" is one option, as Qt reads it, not -s -t -y -l -e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption language(QStringLiteral("language"), {}, QStringLiteral("CODE"));
    parser.addOption(help);
    parser.addOption(version);
    if (!syntax.languages.isEmpty())
        parser.addOption(language);
    for (const char* name : QtValueOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), {}, QStringLiteral("value")));
    for (const char* name : QtFlagOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    // The parser reads on past a wrong argument, so that even the refusal
    // of one speaks the language asked for; so do the help and the version.
    const bool parsed = parser.parse(arguments);
    const QString chosen = syntax.languages.isEmpty() ? QString() : parser.value(language);
    if (!parsed)
        return refuse(syntax, parser.errorText(), chosen);
    for (qsizetype i = 1; i < arguments.size() && arguments.at(i) != QLatin1String("--"); ++i) {
        const QString name = joinedOptionName(arguments.at(i));
        if (isQtValueOption(name) && !takesJoinedValue(name))
            return refuse(syntax,
                          QCoreApplication::translate("CommandLine",
                                                      "The value of '-%1' comes as the next argument, as in '-%1 %2'.")
                              .arg(name, arguments.at(i).mid(arguments.at(i).indexOf(QLatin1Char('=')) + 1)),
                          chosen);
    }
    // An empty code is no language either: taken silently, it would start
    // in another.
    const bool languageGiven = !syntax.languages.isEmpty() && parser.isSet(language);
    if (languageGiven && !syntax.languages.contains(chosen))
        return refuse(syntax, QCoreApplication::translate("CommandLine", "Unknown language '%1': CODE is one of %2.")
                                  .arg(chosen, syntax.languages.join(QLatin1Char(' '))));
    if (parser.isSet(help)) {
        QString text = usage(syntax) + syntax.summary + QLatin1Char('\n')
            + QCoreApplication::translate("CommandLine",
                                          "Options:\n"
                                          "  -h, --help     show this help and exit\n"
                                          "  -v, --version  show the version and exit\n");
        if (!syntax.languages.isEmpty())
            text += QCoreApplication::translate("CommandLine",
                                                "  --language CODE\n"
                                                "                 start in the language CODE, one of %1,\n"
                                                "                 for this run only, without remembering it\n")
                        .arg(syntax.languages.join(QLatin1Char(' ')));
        text += QLatin1Char('\n')
            + QCoreApplication::translate("CommandLine",
                                          "Qt's own options work as well, among them -style NAME, -platform NAME and\n"
                                          "-reverse.\n")
            + QLatin1Char('\n') + syntax.exitStatus;
        return {CommandLine::Request::ShowHelp, text, {}, chosen};
    }
    if (parser.isSet(version))
        return {CommandLine::Request::ShowVersion,
                syntax.versionLine + QLatin1Char('\n')
                    + QCoreApplication::translate("CommandLine",
                                                  "Copyright (C) 2026 The Beadora project\n"
                                                  "License GPL-3.0-or-later: GNU GPL version 3 or later "
                                                  "<https://gnu.org/licenses/gpl.html>.\n"
                                                  "This is free software: you are free to change and redistribute "
                                                  "it.\n"
                                                  "There is NO WARRANTY, to the extent permitted by law.\n"),
                {},
                chosen};

    const QStringList positional = parser.positionalArguments();
    if (positional.size() > syntax.positionalMaximum)
        return refuse(syntax,
                      QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                          .arg(positional.at(syntax.positionalMaximum)),
                      chosen);
    return {CommandLine::Request::Start, {}, positional, chosen};
}

QStringList argumentList(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(decodeFileName(argv[i]));
    return arguments;
}

int answer(const CommandLine& commandLine, const QString& language, int& argc, char** argv,
           const std::function<CommandLine()>& readAgain)
{
    if (language == English)
        return answer(commandLine);
    const QCoreApplication application(argc, argv);
    useLanguage(language);
    return answer(readAgain());
}

int answer(const CommandLine& commandLine)
{
    const bool refused = commandLine.request == CommandLine::Request::Refuse;
    std::FILE* stream = refused ? stderr : stdout;
    std::fputs(commandLine.text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return refused ? 1 : 0;
}

}  // namespace platform
