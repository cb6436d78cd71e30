// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// What the program shows in each of its languages, written out here apart
// from its translations, for the tests that check it speaks them.
#pragma once

#include <array>

namespace languages {

struct Expected {
    const char* code;    // as --language takes it
    const char* locale;  // a LANG that chooses it
    const char* title;   // the main window's caption
    // The buttons as a screen reader names them (their captions without the
    // access key's mark), and the keys that press Next and Help.
    const char* next;
    const char* previous;
    const char* help;
    const char* about;
    const char* exit;
    const char* nextKey;
    const char* helpKey;
    const char* aboutTitle;
    const char* helpTitle;  // the help file's title, which the viewer shows
    const char* opening;    // the position spoken at the second step
};

inline constexpr std::array<Expected, 8> All{{
    {"en", "en_US.UTF-8", "Beadora For Windows, v.5.0", "Next Prayer", "Previous Prayer", "Help", "About", "Exit",
     "alt+n", "alt+h", "About Beadora", "Beadora Help", "Opening prayers, Our Father"},
    {"la", "la_VA.UTF-8", "Beadora pro Windows, v.5.0", "Oratio sequens", "Oratio praecedens", "Auxilium",
     "De Beadora", "Exire", "alt+s", "alt+a", "De Beadora", "Auxilium Beadorae", "Preces initiales, Pater noster"},
    {"es", "es_ES.UTF-8", "Beadora para Windows, v.5.0", "Oración siguiente", "Oración anterior", "Ayuda",
     "Acerca de", "Salir", "alt+s", "alt+u", "Acerca de Beadora", "Ayuda de Beadora",
     "Oraciones iniciales, Padrenuestro"},
    {"pt", "pt_PT.UTF-8", "Beadora para Windows, v.5.0", "Próxima oração", "Oração anterior", "Ajuda", "Sobre",
     "Sair", "alt+p", "alt+u", "Sobre o Beadora", "Ajuda do Beadora", "Orações iniciais, Pai-Nosso"},
    {"it", "it_IT.UTF-8", "Beadora per Windows, v.5.0", "Preghiera successiva", "Preghiera precedente", "Aiuto",
     "Informazioni", "Esci", "alt+s", "alt+a", "Informazioni su Beadora", "Guida di Beadora",
     "Preghiere iniziali, Padre nostro"},
    {"fr", "fr_FR.UTF-8", "Beadora pour Windows, v.5.0", "Prière suivante", "Prière précédente", "Aide",
     "À propos", "Quitter", "alt+s", "alt+a", "À propos de Beadora", "Aide de Beadora",
     "Prières d’introduction, Notre Père"},
    {"de", "de_DE.UTF-8", "Beadora für Windows, v.5.0", "Nächstes Gebet", "Vorheriges Gebet", "Hilfe", "Über",
     "Beenden", "alt+n", "alt+h", "Über Beadora", "Beadora-Hilfe", "Eröffnungsgebete, Vaterunser"},
    {"pl", "pl_PL.UTF-8", "Beadora dla Windows, v.5.0", "Następna modlitwa", "Poprzednia modlitwa", "Pomoc",
     "O programie", "Zakończ", "alt+n", "alt+c", "O programie Beadora", "Pomoc programu Beadora",
     "Modlitwy wstępne, Ojcze nasz"},
}};

}  // namespace languages
