// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "spokentext.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <string_view>

namespace platform {

namespace {

// A text to translate, told apart from another of the same words.
struct Text {
    const char* source;
    const char* disambiguation;
};

// The books the meditations cite: the abbreviation as the current language's
// meditations show it, and the name that is spoken.
struct Book {
    Text abbreviation;
    Text name;
};

constexpr std::array<Book, 12> Books{{
    {QT_TRANSLATE_NOOP3("Scripture", "Acts", "abbreviation"), QT_TRANSLATE_NOOP3("Scripture", "Acts", "book")},
    {QT_TRANSLATE_NOOP3("Scripture", "Gal", "abbreviation"), QT_TRANSLATE_NOOP3("Scripture", "Galatians", "book")},
    {QT_TRANSLATE_NOOP3("Scripture", "Gn", "abbreviation"), QT_TRANSLATE_NOOP3("Scripture", "Genesis", "book")},
    {QT_TRANSLATE_NOOP3("Scripture", "Is", "abbreviation"), QT_TRANSLATE_NOOP3("Scripture", "Isaiah", "book")},
    {QT_TRANSLATE_NOOP3("Scripture", "Jdt", "abbreviation"), QT_TRANSLATE_NOOP3("Scripture", "Judith", "book")},
    {QT_TRANSLATE_NOOP3("Scripture", "Jn", "abbreviation"), QT_TRANSLATE_NOOP3("Scripture", "John", "book")},
    {QT_TRANSLATE_NOOP3("Scripture", "Lk", "abbreviation"), QT_TRANSLATE_NOOP3("Scripture", "Luke", "book")},
    {QT_TRANSLATE_NOOP3("Scripture", "Mk", "abbreviation"), QT_TRANSLATE_NOOP3("Scripture", "Mark", "book")},
    {QT_TRANSLATE_NOOP3("Scripture", "Mt", "abbreviation"), QT_TRANSLATE_NOOP3("Scripture", "Matthew", "book")},
    {QT_TRANSLATE_NOOP3("Scripture", "1 Pt", "abbreviation"), QT_TRANSLATE_NOOP3("Scripture", "First Peter", "book")},
    {QT_TRANSLATE_NOOP3("Scripture", "Ps", "abbreviation"), QT_TRANSLATE_NOOP3("Scripture", "Psalms", "book")},
    {QT_TRANSLATE_NOOP3("Scripture", "Rv", "abbreviation"), QT_TRANSLATE_NOOP3("Scripture", "Revelation", "book")},
}};

QString translated(const Text& text)
{
    return QCoreApplication::translate("Scripture", text.source, text.disambiguation);
}

// The current language's abbreviations, in the order of Books, and the
// pattern that finds a reference.
struct References {
    QStringList abbreviations;
    QRegularExpression pattern;
};

// Made again only when the language has changed: a screen reader reads a text
// at every step.
const References& references()
{
    static References made;
    QStringList abbreviations;
    for (const Book& book : Books)
        abbreviations << translated(book.abbreviation);
    if (abbreviations == made.abbreviations)
        return made;
    // The longest abbreviation first, so that none stops short inside another.
    QStringList longestFirst;
    for (const QString& abbreviation : abbreviations)
        longestFirst << QRegularExpression::escape(abbreviation);
    std::sort(longestFirst.begin(), longestFirst.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // A book, a chapter, and perhaps a verse or a range of verses; the chapter
    // is parted from the verse by a colon or, in some languages, a comma (in
    // Latin a comma and a space). A reference that goes on in letters ("38a")
    // is left as it is, whole. The space may be a no-break one and the
    // range's dash a non-breaking hyphen, which keep a reference on one line.
    const QString pattern =
        QStringLiteral("(?<!\\w)(%1)[ \\x{00A0}](?>(\\d+)(?:(?::|,[ \\x{00A0}]?)(\\d+)(?:[-\\x{2011}\\x{2013}](\\d+))?)?)(?!\\w)")
            .arg(longestFirst.join(QLatin1Char('|')));
    made = {abbreviations, QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption)};
    return made;
}

}  // namespace

QString spokenText(const QString& shown)
{
    const References& found = references();
    QString spoken;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator each = found.pattern.globalMatch(shown); each.hasNext();) {
        const QRegularExpressionMatch match = each.next();
        const Book& book = Books[size_t(found.abbreviations.indexOf(match.captured(1)))];
        const QString name = translated(book.name);
        QString words;
        if (match.hasCaptured(4))
            words = QCoreApplication::translate("Scripture", "%1, chapter %2, verses %3 to %4")
                        .arg(name, match.captured(2), match.captured(3), match.captured(4));
        else if (match.hasCaptured(3))
            words = QCoreApplication::translate("Scripture", "%1, chapter %2, verse %3")
                        .arg(name, match.captured(2), match.captured(3));
        else if (std::string_view(book.abbreviation.source) == "Ps")
            // A psalm is said as one, not as a chapter, where the language says so.
            words = QCoreApplication::translate("Scripture", "Psalms, chapter %1").arg(match.captured(2));
        else
            words = QCoreApplication::translate("Scripture", "%1, chapter %2").arg(name, match.captured(2));
        spoken += shown.mid(from, match.capturedStart() - from) + words;
        from = match.capturedEnd();
    }
    return spoken + shown.mid(from);
}

}  // namespace platform
