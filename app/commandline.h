// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The program's command line: -h or --help, -v or --version, --language
// CODE, and Qt's own options; nothing else.
#pragma once

#include "commandlinereader.h"

#include <QStringList>

// Reads main()'s arguments, the program's own name first.
platform::CommandLine readProgramCommandLine(const QStringList& arguments);
