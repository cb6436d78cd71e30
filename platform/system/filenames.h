// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// File names as the file system holds them: bytes, which need not be valid
// UTF-8, whatever the locale. Qt decodes a name as UTF-8 and drops every byte
// that is not, so that a file under a directory named so is never found
// through Qt's file classes. The program keeps such names as bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform {

// A name as text that keeps every byte: its valid UTF-8 as characters, each
// other byte b as the lone surrogate U+DC00 + b, as Python's surrogateescape
// does. encodeFileName gives the same bytes back; for a name that is valid
// UTF-8 both are plain UTF-8.
QString decodeFileName(QByteArrayView name);
QByteArray encodeFileName(QStringView name);

// A name as a message shows it: valid UTF-8 as characters, anything else as
// U+FFFD, and no line break or control character, so that the message stays
// one plain line.
QString fileNameForDisplay(QByteArrayView name);

// A text as one plain line: line breaks, line separators and control
// characters become '?'.
QString printable(QString text);

// Why a file could not be used, from the error its use gave: the rest of a
// sentence that begins with the file's name ("is missing", "cannot be read:
// permission denied"). `cannot` says what could not be done ("cannot be
// read"), for the errors that leave nothing more precise to say.
QString errorInWords(int error, QLatin1StringView cannot);

}  // namespace platform
