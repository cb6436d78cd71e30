// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "spokentext.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <utility>

namespace platform {

namespace {

// The books the meditations cite, by the abbreviation a meditation shows
// and the name that is spoken, both in the current language.
constexpr std::array<std::pair<const char*, const char*>, 12> Books{{
    {QT_TRANSLATE_NOOP("Scripture", "Acts"), QT_TRANSLATE_NOOP("Scripture", "Acts")},
    {QT_TRANSLATE_NOOP("Scripture", "Gal"), QT_TRANSLATE_NOOP("Scripture", "Galatians")},
    {QT_TRANSLATE_NOOP("Scripture", "Gn"), QT_TRANSLATE_NOOP("Scripture", "Genesis")},
    {QT_TRANSLATE_NOOP("Scripture", "Is"), QT_TRANSLATE_NOOP("Scripture", "Isaiah")},
    {QT_TRANSLATE_NOOP("Scripture", "Jdt"), QT_TRANSLATE_NOOP("Scripture", "Judith")},
    {QT_TRANSLATE_NOOP("Scripture", "Jn"), QT_TRANSLATE_NOOP("Scripture", "John")},
    {QT_TRANSLATE_NOOP("Scripture", "Lk"), QT_TRANSLATE_NOOP("Scripture", "Luke")},
    {QT_TRANSLATE_NOOP("Scripture", "Mk"), QT_TRANSLATE_NOOP("Scripture", "Mark")},
    {QT_TRANSLATE_NOOP("Scripture", "Mt"), QT_TRANSLATE_NOOP("Scripture", "Matthew")},
    {QT_TRANSLATE_NOOP("Scripture", "1 Pt"), QT_TRANSLATE_NOOP("Scripture", "First Peter")},
    {QT_TRANSLATE_NOOP("Scripture", "Ps"), QT_TRANSLATE_NOOP("Scripture", "Psalms")},
    {QT_TRANSLATE_NOOP("Scripture", "Rv"), QT_TRANSLATE_NOOP("Scripture", "Revelation")},
}};

QString translated(const char* text)
{
    return QCoreApplication::translate("Scripture", text);
}

}  // namespace

QString spokenText(const QString& shown)
{
    // The longest abbreviation first, so that none stops short inside another.
    QStringList abbreviations;
    for (const auto& [abbreviation, name] : Books)
        abbreviations << QRegularExpression::escape(translated(abbreviation));
    std::sort(abbreviations.begin(), abbreviations.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // A book, a chapter, and perhaps a verse or a range of verses; the chapter
    // is parted from the verse by a colon or, in some languages, a comma. A
    // reference that goes on in letters ("38a") is left as it is, whole.
    const QString pattern =
        QStringLiteral("(?<!\\w)(%1) (?>(\\d+)(?:[:,](\\d+)(?:[-\\x{2013}](\\d+))?)?)(?!\\w)")
            .arg(abbreviations.join(QLatin1Char('|')));
    // Made again only when the language has changed: every step reads a text.
    static QRegularExpression reference;
    if (reference.pattern() != pattern)
        reference = QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);

    QString spoken;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator found = reference.globalMatch(shown); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        const auto book = std::find_if(Books.begin(), Books.end(), [&](const auto& entry) {
            return translated(entry.first) == match.captured(1);
        });
        const QString name = translated(book->second);
        QString words;
        if (match.hasCaptured(4))
            words = QCoreApplication::translate("Scripture", "%1, chapter %2, verses %3 to %4")
                        .arg(name, match.captured(2), match.captured(3), match.captured(4));
        else if (match.hasCaptured(3))
            words = QCoreApplication::translate("Scripture", "%1, chapter %2, verse %3")
                        .arg(name, match.captured(2), match.captured(3));
        else
            words = QCoreApplication::translate("Scripture", "%1, chapter %2").arg(name, match.captured(2));
        spoken += shown.mid(from, match.capturedStart() - from) + words;
        from = match.capturedEnd();
    }
    return spoken + shown.mid(from);
}

}  // namespace platform
