// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "luminous.h"

#include "catalogue.h"

#include <QCoreApplication>
#include <QString>

#include <array>

namespace prayers {

namespace {

// Holds the Luminous set's texts and translates between a set's number and its place in the list.
// Names for the list are gathered by position, each turned into a set number by setAtPosition,
// while setName goes the other way through positionOfSet. The texts are kept here in English and
// looked up at each call, so fillLuminousText must run again after a change of language.
constexpr const char* SetName = QT_TRANSLATE_NOOP("Catalogue", "Luminous Mysteries");

struct Mystery {
    const char* title;
    const char* meditation;
};

constexpr Mystery Mysteries[5] = {
    {QT_TRANSLATE_NOOP("Catalogue", "1. The Baptism in the Jordan (Mt 3:13-17; Lk 3:21-22)"),
     QT_TRANSLATE_NOOP("Catalogue", "Jesus, when you were baptized by John in the Jordan, the heavens opened and "
                                    "the Father called you his beloved Son; grant me OPENNESS TO THE HOLY SPIRIT.")},
    {QT_TRANSLATE_NOOP("Catalogue", "2. The Wedding at Cana (Jn 2:1-11)"),
     QT_TRANSLATE_NOOP("Catalogue", "Mary, at the wedding feast in Cana you told the servants to do whatever your "
                                    "Son told them, and he changed the water into wine; obtain for me TRUST IN "
                                    "JESUS.")},
    {QT_TRANSLATE_NOOP("Catalogue", "3. The Proclamation of the Kingdom (Mk 1:14-15; Lk 7:47-48)"),
     QT_TRANSLATE_NOOP("Catalogue", "Jesus, you proclaimed that the Kingdom of God was at hand and forgave the sins "
                                    "of all who came to you in faith; grant me the grace of CONVERSION.")},
    {QT_TRANSLATE_NOOP("Catalogue", "4. The Transfiguration (Mt 17:1-8; Lk 9:28-36)"),
     QT_TRANSLATE_NOOP("Catalogue", "Jesus, on the mountain your face shone like the sun before Peter, James and "
                                    "John, and the Father told them to listen to you; grant me the DESIRE FOR "
                                    "HOLINESS.")},
    {QT_TRANSLATE_NOOP("Catalogue", "5. The Institution of the Eucharist (Mt 26:26-29; Lk 22:14-20)"),
     QT_TRANSLATE_NOOP("Catalogue", "Jesus, on the night before you suffered you gave your disciples your Body and "
                                    "Blood under the signs of bread and wine; increase my LOVE FOR THE EUCHARIST.")},
};

// A title whose references a line never ends inside: a no-break space
// between a book and its chapter (and after the comma before a verse, where a
// language writes one), a non-breaking hyphen between two verses. Written out
// rather than as a pattern: it runs at every start, and the pattern engine
// would be paged in for it alone.
std::string referencesKeptWhole(const std::string& title)
{
    // Each replacement puts one UTF-16 unit in place of another, so the length and the positions
    // still to be visited stay the same.
    QString kept = QString::fromStdString(title);
    const auto digit = [&kept](qsizetype at) {
        return at >= 0 && at < kept.size() && kept[at] >= u'0' && kept[at] <= u'9';
    };
    const auto letter = [&kept](qsizetype at) {
        // A letter outside the basic plane takes two units, and the low one alone does not count
        // as a letter, so the pair is joined before it is tested.
        if (at > 0 && kept[at].isLowSurrogate() && kept[at - 1].isHighSurrogate())
            return QChar::isLetter(QChar::surrogateToUcs4(kept[at - 1], kept[at]));
        return at >= 0 && kept[at].isLetter();
    };
    // In "(Mt 3:13-17; Lk 3:21-22)" the spaces before both 3s and both hyphens are replaced. The
    // space after the semicolon has no digit behind it and stays, so a line may still end between
    // the two references.
    for (qsizetype at = 0; at < kept.size(); ++at) {
        if (!digit(at + 1))
            continue;
        // The comma counts only with a digit before it, as in "3, 13"; a comma after a word leaves
        // its space breakable.
        if (kept[at] == u' ' && (letter(at - 1) || (at >= 2 && kept[at - 1] == u',' && digit(at - 2))))
            kept[at] = QChar(0x00A0);
        else if (kept[at] == u'-' && digit(at - 1))
            kept[at] = QChar(0x2011);
    }
    return kept.toStdString();
}

// By position: Luminous between Joyful and Sorrowful.
constexpr std::array<int16_t, 4> ListWithLight{1, Luminous, 2, 3};

}  // namespace

int16_t setAtPosition(int16_t position, bool withLight)
{
    // With the choice, positions 0 to 3 give sets 1, 4, 2 and 3. Position -1 falls through to set
    // 0, whose mystery texts are empty.
    if (withLight && position >= 0 && position < static_cast<int16_t>(ListWithLight.size()))
        return ListWithLight[static_cast<size_t>(position)];
    return static_cast<int16_t>(position + 1);
}

int16_t positionOfSet(int16_t set, bool withLight)
{
    // Without the choice the loop does not run at all. Set 2 then stands at position 1, but at
    // position 2 when Luminous is listed before it.
    for (int16_t position = 0; withLight && position < static_cast<int16_t>(ListWithLight.size()); ++position)
        if (ListWithLight[static_cast<size_t>(position)] == set)
            return position;
    return static_cast<int16_t>(set - 1);
}

std::vector<std::string> listedSetNames(bool withLight)
{
    const auto three = Catalogue::mysterySetNames();
    std::vector<std::string> names;
    // Luminous has the highest set number, so it is also the count of the longer list.
    const int16_t count = withLight ? Luminous : static_cast<int16_t>(three.size());
    for (int16_t position = 0; position < count; ++position) {
        const int16_t set = setAtPosition(position, withLight);
        // Set 4 has to be taken out first, since the array of three names ends at set 3, index 2.
        names.push_back(set == Luminous ? translated(SetName) : three[static_cast<size_t>(set - 1)]);
    }
    return names;
}

std::string setName(int16_t set)
{
    // Asks for the longer list whatever the user chose, so that set 4 has a name too. The set must
    // be 1 to 4, as the index is not checked.
    return listedSetNames(true)[static_cast<size_t>(positionOfSet(set, true))];
}

void Catalogue::fillLuminousText()
{
    const std::string emptyLine = crlf + crlf;
    for (int decade = 1; decade <= 5; ++decade) {
        const Mystery& m = Mysteries[decade - 1];
        // Only the title carries references, so the meditation is left as translated.
        MysteryText[Luminous][decade] = referencesKeptWhole(translated(m.title)) + emptyLine + translated(m.meditation);
    }
}

}  // namespace prayers
