// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The catalogue as the language tests fill it: the languages it is translated
// into, a language's translator installed as the program installs it, and the
// filled tables in reach.
#pragma once

#include "catalogue.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <QTest>

// English is the code's own and has no translation.
inline const QStringList TranslatedLanguages{"la", "es", "pt", "it", "fr", "de", "pl"};

// A reference with its book and its chapter-verse sign in any language's
// form made one form: "Lc 1, 26-38" and "Lk 1:26-38" are both "B 1:26-38".
inline QString referenceShape(QString references)
{
    static const QRegularExpression book(QStringLiteral("(?:[1-9] )?\\p{L}+[ \\x{00A0}](?=\\d)"));
    static const QRegularExpression sign(QStringLiteral("(?<=\\d)(?::|,[ \\x{00A0}]?)(?=\\d)"));
    return references.replace(book, QStringLiteral("B ")).replace(sign, QStringLiteral(":"));
}

// A language's catalogue translator from the program's resources, installed
// for as long as this lives; for English, none.
struct Installed {
    explicit Installed(const QString& code)
    {
        if (code == u"en")
            return;
        QVERIFY2(translator.load(QStringLiteral(":/i18n/catalogue_%1.qm").arg(code)), qPrintable(code));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    ~Installed() { QCoreApplication::removeTranslator(&translator); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

    QTranslator translator;
};

// The catalogue filled in the language installed now.
struct Filled : prayers::Catalogue {
    Filled() { fill(); }
    void fill()
    {
        buildCrlf();
        fillPrayerText();
        fillMysteryText();
    }
    QString prayer(int index) const { return QString::fromStdString(PrayerText.at(index)); }
    QString mystery(int set, int decade) const { return QString::fromStdString(MysteryText.at(set).at(decade)); }
};
