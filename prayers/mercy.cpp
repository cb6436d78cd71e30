// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "mercy.h"

#include <QCoreApplication>

namespace prayers {

namespace {

// Translated from the Polish of the chaplet's first writing-down; the other
// languages' forms are named in translations/SOURCES.md.
constexpr const char* EternalFatherText = QT_TRANSLATE_NOOP(
    "Mercy", "Eternal Father, I offer you the Body and Blood, Soul and Divinity of your dearly beloved Son, our Lord "
             "Jesus Christ, in atonement for our sins and those of the whole world.");
// Prayed on the ten small beads of each decade, so the walk shows this one text at fifty steps.
constexpr const char* PassionText =
    QT_TRANSLATE_NOOP("Mercy", "For the sake of his sorrowful Passion, have mercy on us and on the whole world.");
constexpr const char* HolyGodText = QT_TRANSLATE_NOOP(
    "Mercy", "Holy God, Holy Mighty One, Holy Immortal One, have mercy on us and on the whole world.");
constexpr const char* ClosingText = QT_TRANSLATE_NOOP(
    "Mercy", "Eternal God, in whom mercy is endless and the treasury of compassion inexhaustible, look kindly upon "
             "us and increase your mercy in us, that in difficult moments we may not despair nor lose heart, but "
             "with great trust submit ourselves to your holy will, which is Love and Mercy itself. Amen.");

// The program's own, one for each decade.
constexpr const char* DecadeTexts[5][2] = {
    {QT_TRANSLATE_NOOP("Mercy", "First decade"),
     QT_TRANSLATE_NOOP("Mercy", "Jesus, I trust in you: have mercy on us and on the whole world.")},
    {QT_TRANSLATE_NOOP("Mercy", "Second decade"),
     QT_TRANSLATE_NOOP("Mercy", "Jesus, have mercy on sinners, and on me a sinner.")},
    {QT_TRANSLATE_NOOP("Mercy", "Third decade"),
     QT_TRANSLATE_NOOP("Mercy", "Jesus, have mercy on the dying, and on all who will die today.")},
    {QT_TRANSLATE_NOOP("Mercy", "Fourth decade"),
     QT_TRANSLATE_NOOP("Mercy", "Jesus, have mercy on all who suffer in body or in soul.")},
    {QT_TRANSLATE_NOOP("Mercy", "Fifth decade"),
     QT_TRANSLATE_NOOP("Mercy", "Jesus, have mercy on the souls in purgatory, and bring them home to you.")},
};

// The lookup uses the context that the texts above are marked with; under another one Qt would
// find no translation and return the English.
std::string translated(const char* text)
{
    return QCoreApplication::translate("Mercy", text).toStdString();
}

}  // namespace

// The first argument must already be built and the second already filled in the language wanted,
// because the Sign of the Cross and the Creed are cut out of it and not translated here. After a
// change of language the catalogue's first prayer therefore comes first.
void MercyText::fill(const std::string& crlf, const std::string& signAndCreed)
{
    const std::string emptyLine = crlf + crlf;
    // The first empty line is the parting; later ones stay inside the Creed.
    const size_t parting = signAndCreed.find(emptyLine);
    // Without an empty line, parting is npos and substr takes the whole text.
    prayers[0] = signAndCreed.substr(0, parting);
    // The test for npos is needed because the sum would wrap round: with a four-character
    // separator, npos + 4 is 3, and the Creed would start at the fourth character of the whole
    // text.
    prayers[1] = parting == std::string::npos ? std::string() : signAndCreed.substr(parting + emptyLine.size());
    prayers[2] = translated(EternalFatherText);
    prayers[3] = translated(PassionText);
    prayers[4] = translated(HolyGodText);
    prayers[5] = translated(ClosingText);
    // Decades count from 1 and the rows of the table from 0, so decade 5 reads row 4 and
    // decades[0] stays empty.
    for (size_t decade = 1; decade <= 5; ++decade)
        decades[decade] = translated(DecadeTexts[decade - 1][0]) + emptyLine + translated(DecadeTexts[decade - 1][1]);
}

}  // namespace prayers
