// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The help viewer's command line: the help file, -h or --help, -v or
// --version, and Qt's own options.
#pragma once

#include "commandlinereader.h"

#include <QStringList>

// Reads main()'s arguments, the viewer's own name first. On Start the one
// positional argument, when there is one, is the help file.
platform::CommandLine readViewerCommandLine(const QStringList& arguments);
