// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The command lines of the program and of the help viewer on any arguments:
// the input's bytes split at NUL into main()'s argv, the program's own name
// first. Whatever the arguments, the answer is one of the requests, a
// refusal is one plain line and the usage, and a start takes only arguments
// that were given, no more of them than the command takes.
#include "commandline.h"
#include "viewercommandline.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using platform::CommandLine;

void check(const CommandLine& read, const QStringList& arguments, qsizetype positionalMaximum)
{
    switch (read.request) {
    case CommandLine::Request::Start:
        if (!read.text.isEmpty() || read.positional.size() > positionalMaximum)
            std::abort();
        for (const QString& argument : read.positional)
            if (!arguments.mid(1).contains(argument))
                std::abort();
        break;
    case CommandLine::Request::ShowHelp:
        if (!read.text.startsWith(QLatin1String("Usage: ")) || !read.positional.isEmpty())
            std::abort();
        break;
    case CommandLine::Request::ShowVersion:
        if (!read.text.contains(QLatin1String(" 1.00\n")) || !read.positional.isEmpty())
            std::abort();
        break;
    case CommandLine::Request::Refuse:
        // What is wrong, the usage line, the hint: three lines, whatever
        // line breaks or controls the arguments hold.
        if (read.text.count(QLatin1Char('\n')) != 3 || !read.text.endsWith(QLatin1Char('\n'))
            || !read.positional.isEmpty())
            std::abort();
        for (const QChar c : read.text)
            if (c != QLatin1Char('\n')
                && (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
                    || c.category() == QChar::Separator_Paragraph))
                std::abort();
        break;
    default:
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Each argument is a NUL-terminated string, as the kernel hands them over.
    std::vector<char> bytes(data, data + size);
    bytes.push_back('\0');
    std::vector<char*> argv;
    if (size > 0)
        for (std::size_t at = 0; at < bytes.size(); ++at)
            if (at == 0 || bytes[at - 1] == '\0')
                argv.push_back(bytes.data() + at);
    argv.push_back(nullptr);
    const QStringList arguments = platform::argumentList(int(argv.size() - 1), argv.data());

    check(readProgramCommandLine(arguments), arguments, 0);
    check(readViewerCommandLine(arguments), arguments, 1);
    return 0;
}
