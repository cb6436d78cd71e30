// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// system/: dealings with the operating system: outside files, file names as
// bytes, the process and the programs it starts, the command line, the
// display. The top of platform/'s folders: it may include the other three.
//
// The process itself: its standard descriptors, the files that come with the
// program, and starting another program beside it. Paths are bytes as the file system
// holds them (see filenames.h).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/types.h>

namespace platform {

// Opens /dev/null onto each of the standard descriptors 0, 1 and 2 that is
// closed. A descriptor left closed goes to the next file or connection
// opened, such as the display's: Qt's warnings on standard error would then
// be written into the display connection. Call it first in main(), before
// anything is opened. Where /dev/null cannot be opened the process ends with
// status 1.
void openStandardDescriptors();

// Where the program's own file of this name is: in the folder that an
// installation puts the program's data in (datadir/beadora), found from the
// directory that holds the program's executable, so that an installed tree
// may be moved whole; in the build tree, marked by a file
// BEADORA_BUILD_TREE_MARKER beside the executable, in that directory
// itself, whatever it is named. Either way wherever the program was started
// from. Empty when that directory cannot be read.
QByteArray programFile(const char* name);
// The same for a program that this one starts, whose folder in an
// installation is libexecdir/beadora.
QByteArray programHelper(const char* name);

// Starts the program at this path (not looked up on PATH) as a child of this
// process that lives no longer than it: the kernel ends it with SIGTERM when
// this process ends, however that ends. The arguments go as they are,
// through no shell. Returns the child's process id, or -1 and why not in
// `problem`, as the rest of a sentence that begins with the program's path
// ("is missing", "cannot be run: permission denied").
pid_t startCompanion(const QByteArray& program, const QList<QByteArray>& arguments, QString& problem);

}  // namespace platform
