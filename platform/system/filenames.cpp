// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "filenames.h"

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

constexpr char16_t EscapedByte = 0xDC00;

// The length of the valid UTF-8 sequence that begins at `at`, or 0 if none
// does: no overlong form, no surrogate, nothing above U+10FFFF.
int sequenceLength(const uchar* at, const uchar* end)
{
    const uchar lead = at[0];
    if (lead < 0x80)
        return 1;
    int length = 0;
    uchar low = 0x80;  // the range of the byte after the lead
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    if (end - at < length || at[1] < low || at[1] > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if (at[i] < 0x80 || at[i] > 0xBF)
            return 0;
    return length;
}

}  // namespace

QString decodeFileName(QByteArrayView name)
{
    QString text;
    const auto* const begin = reinterpret_cast<const uchar*>(name.data());
    const uchar* const end = begin + name.size();
    const uchar* run = begin;  // the valid UTF-8 not yet decoded begins here
    const auto decodeRun = [&](const uchar* upTo) {
        text += QString::fromUtf8(reinterpret_cast<const char*>(run), upTo - run);
    };
    for (const uchar* at = begin; at < end;) {
        if (const int length = sequenceLength(at, end)) {
            at += length;
            continue;
        }
        decodeRun(at);
        text += QChar(char16_t(EscapedByte + *at));
        run = ++at;
    }
    decodeRun(end);
    return text;
}

QByteArray encodeFileName(QStringView name)
{
    QByteArray bytes;
    qsizetype run = 0;  // the text not yet encoded begins here
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // Only a lone low surrogate is an escaped byte: after a high one it
        // is the second half of a character beyond U+FFFF.
        if (c >= EscapedByte + 0x80 && c <= EscapedByte + 0xFF && (i == 0 || !name[i - 1].isHighSurrogate())) {
            bytes += name.mid(run, i - run).toUtf8();
            bytes += char(c - EscapedByte);
            run = i + 1;
        }
    }
    bytes += name.mid(run).toUtf8();
    return bytes;
}

QString fileNameForDisplay(QByteArrayView name)
{
    return printable(QString::fromUtf8(name));
}

QString printable(QString text)
{
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            c = QLatin1Char('?');
    return text;
}

QString errorInWords(int error, QLatin1StringView cannot)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("is missing");
    case EACCES:
    case EPERM:
        return QString(cannot) + QLatin1String(": permission denied");
    case ELOOP:
        return QStringLiteral("is a symbolic link that leads round in a loop");
    default:
        return QString(cannot) + QLatin1String(": ") + QString::fromLocal8Bit(std::strerror(error));
    }
}

}  // namespace platform
