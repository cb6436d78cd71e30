// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// languages/: which language the program's texts are in. The bottom of
// platform/'s folders: it includes none of the others.
//
// The languages the program speaks, and putting one of them in use: the
// program's own texts, the devotion's and Qt's, from the translations built
// into the program and from Qt's own. English is the language of the sources
// and needs no translation at all.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>

namespace platform {

struct Language {
    const char* code;  // as --language takes it
    // The language's name in itself, as its speakers look for it, with an
    // access key that no other language's name has.
    const char* ownName;
};

// The languages offered, English first.
inline constexpr std::array<Language, 8> Languages{{{"en", "&English"},
                                                   {"la", "&Latina"},
                                                   {"es", "E&spañol"},
                                                   {"pt", "&Português"},
                                                   {"it", "&Italiano"},
                                                   {"fr", "&Français"},
                                                   {"de", "&Deutsch"},
                                                   {"pl", "P&olski"}}};

inline const QString English = QStringLiteral("en");

QStringList languageCodes();
bool isOffered(const QString& code);
QLocale localeOf(const QString& code);

// The first of the desktop's languages that is offered, in the order Qt reads
// them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG; English when none is.
QString desktopLanguage();

// Puts the language in use, in place of the one before, which sends every
// window a LanguageChange: the program's texts and the devotion's from
// ":/i18n/beadora_<code>.qm", ":/i18n/catalogue_<code>.qm" and
// ":/i18n/luminous_<code>.qm", Qt's own from Qt's translations, where each
// is to be had; the default locale, which
// tells a screen reader the texts' language; and LANGUAGE, from which the
// programs started from now on, the help viewer among them, read it. English
// loads nothing. Needs the application.
void useLanguage(const QString& code);
QString languageInUse();

}  // namespace platform
