// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The built-in texts: every filled entry against its length, opening words,
// title and words in capitals; the slots that stay empty; the form of the
// joins.
#include "catalogue.h"

#include <QTest>

#include <string>

namespace {

// Compares the catalogue's built-in texts with a table of expected lengths, openings and endings.
// Each data row names a slot by table and indices; the test then fills a new catalogue, takes a
// copy of that slot through entryOf() and splits it at the first empty line. The same rows serve a
// second test that looks only at the join and the characters. Other rows cover the slots that must
// stay empty. This separator has four characters, so the total length of a two-part entry is the
// sum of its parts plus 4, as in 66 + 625 + 4 = 695.
const std::string EmptyLine = "\r\n\r\n";

// The catalogue as start-up fills it, with its tables in reach.
struct Filled : prayers::Catalogue {
    Filled()
    {
        buildCrlf();
        fillPrayerText();
        fillMysteryText();
    }
    // at() checks the index, so a wrong row fails with an exception instead of reading past the
    // table. The reference is valid only while the catalogue lives.
    const std::string& prayer(int index) const { return PrayerText.at(index); }
    const std::string& mystery(int set, int decade) const { return MysteryText.at(set).at(decade); }
};

// Returns a copy, so the text may outlive a temporary catalogue. For a prayer j is ignored, and
// the rows give it as 0.
std::string entryOf(const Filled& catalogue, bool mystery, int i, int j)
{
    return mystery ? catalogue.mystery(i, j) : catalogue.prayer(i);
}

// Digits and punctuation neither help nor hurt, but at least one capital is needed: "1:26" and an
// empty word are false, "HOPE" is true, and so is a lone "I". Only ASCII letters are looked at.
bool isAllCaps(const std::string& word)
{
    bool letter = false;
    for (char c : word) {
        if (c >= 'a' && c <= 'z')
            return false;
        letter = letter || (c >= 'A' && c <= 'Z');
    }
    return letter;
}

// The words of a meditation written wholly in capitals, in order, joined by
// blanks, without the full stop, semicolon or comma that follows a word.
std::string capitalWords(const std::string& text)
{
    std::string caps;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        // Without this the last word would leave end at npos, and end + 1 would wrap to 0 and
        // start the loop over for ever.
        if (end == std::string::npos)
            end = text.size();
        std::string word = text.substr(start, end - start);
        // The test for an empty word must come first, since back() needs a character. Two blanks
        // in a row give such a word, which isAllCaps() then turns down. One mark at most is taken
        // off.
        if (!word.empty() && (word.back() == '.' || word.back() == ';' || word.back() == ','))
            word.pop_back();
        if (isAllCaps(word))
            caps += (caps.empty() ? "" : " ") + word;
        start = end + 1;
    }
    return caps;
}

}  // namespace

// Qt Test runs a slot once for each row that its namesake ending in _data has added, and a slot
// without one just once.
class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void crlfIsCarriageReturnLineFeed();
    void filledEntries_data();
    void filledEntries();
    void textForm_data();
    void textForm();
    void emptySlots_data();
    void emptySlots();
    void setNames();
};

void TestCatalogue::crlfIsCarriageReturnLineFeed()
{
    prayers::Catalogue catalogue;
    catalogue.buildCrlf();
    // As a QByteArray both values are printed when the comparison fails.
    QCOMPARE(QByteArray::fromStdString(catalogue.crlf), QByteArray("\r\n"));
}

// Lengths count each line break as two characters. A one-part prayer has a
// second length of 0. Titles and capitals belong to the mysteries only; the
// tail is what follows the capitals.
void TestCatalogue::filledEntries_data()
{
    QTest::addColumn<bool>("mystery");
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("j");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("firstLength");
    QTest::addColumn<int>("secondLength");
    QTest::addColumn<QByteArray>("opening");
    QTest::addColumn<QByteArray>("secondOpening");
    QTest::addColumn<QByteArray>("capitals");
    QTest::addColumn<QByteArray>("tail");

    auto prayer = [](const char* name, int index, int length, int first, int second, const char* opening,
                     const char* secondOpening) {
        // The values must follow the order of the columns above. The last two stay empty, as
        // filledEntries() returns before it uses them for a prayer.
        QTest::addRow("PrayerText %d %s", index, name)
            << false << index << 0 << length << first << second << QByteArray(opening) << QByteArray(secondOpening)
            << QByteArray() << QByteArray();
    };
    prayer("Sign of the Cross, Creed", 0, 695, 66, 625, "In the name of the Father, and of",
           "I believe in God, the Father almighty, creator");
    prayer("Our Father", 1, 286, 286, 0, "Our Father, who art in heaven, hallowed be", "");
    prayer("Hail Mary", 2, 210, 210, 0, "Hail Mary, full of grace, the Lord is", "");
    prayer("Glory Be, forgiveness", 3, 283, 136, 143, "Glory be to the Father, the Son, and",
           "Oh My Jesus, Forgive us our sins, save");
    prayer("Hail, Holy Queen", 4, 394, 394, 0, "Hail, holy Queen, Mother of mercy; hail, our", "");
    prayer("closing prayer", 5, 337, 337, 0, "Oh God, whose only-begotten Son, by his Life,", "");

    // The title is the whole first part of a mystery.
    auto mystery = [](int set, int decade, const char* title, int length, int first, int second,
                      const char* meditation, const char* capitals, const char* tail = ".") {
        // The title goes into the opening column, and filledEntries() compares it there with the
        // whole first part.
        QTest::addRow("MysteryText %d %d", set, decade)
            << true << set << decade << length << first << second << QByteArray(title) << QByteArray(meditation)
            << QByteArray(capitals) << QByteArray(tail);
    };
    mystery(1, 1, "1. The Annunciation (Lk 1:26-38; Is 7:10-15)", 195, 44, 147,
            "Mary, you received with deep humility the news", "HUMILITY");
    mystery(1, 2, "2. The Visitation (Lk 1:41-50)", 208, 30, 174,
            "Mary, you showed true charity in visiting Elizabeth", "LOVE MY NEIGHBOR");
    mystery(1, 3, "3. The Birth of Jesus (Lk 2:1-14; Mt 2:1-14; Gal 4:1-7)", 229, 55, 170,
            "Jesus, you lovingly accepted poverty when you were", "SPIRIT OF POVERTY");
    mystery(1, 4, "4. The Presentation in the Temple (Lk 2:22-40)", 165, 46, 115,
            "Mary, you obeyed the law of God in", "VIRTUE OF OBEDIENCE");
    mystery(1, 5, "5. The Finding in the Temple (Lk 2:42-52)", 212, 41, 167,
            "Mary, you were filled with sorrow at the", "VIRTUE OF PIETY");
    mystery(2, 1, "1. The Agony in the Garden (Mt 26:36-40)", 154, 40, 110,
            "Jesus, in the Garden of Gethsemani, you suffered", "TRUE CONTRITION");
    mystery(2, 2, "2. The Scourging at the Pillar (Mt 27:24-26; 1 Pt 2:21-25)", 177, 58, 115,
            "Jesus, you endured a cruel scourging, and your", "VIRTUE OF PURITY");
    mystery(2, 3, "3. The Crowning with Thorns (Mt 27:27-31)", 190, 41, 145,
            "Jesus, you patiently endured the pain from the", "MORAL COURAGE");
    mystery(2, 4, "4. The Carrying of the Cross (Mt 27:32)", 160, 39, 117,
            "Jesus, you willingly carried your Cross for love", "VIRTUE OF PATIENCE");
    mystery(2, 5, "5. The Crucifixion (Mt 27:33-50; Jn 19:31-37)", 185, 45, 136,
            "Jesus, for love of me you endured three", "FINAL PERSEVERANCE");
    mystery(3, 1, "1. The Resurrection (Mk 16:1-7; Jn 20:19-31)", 190, 44, 142,
            "Jesus, you rose from the dead in triumph", "FAITH");
    // The one meditation here that goes on after its capitals: it has to end in "VIRTUE OF HOPE in
    // me."
    mystery(3, 2, "2. The Ascension (Mk 16:14-20; Acts 1:1-11)", 190, 43, 143,
            "Jesus, in the presence of Mary and the", "VIRTUE OF HOPE", " in me.");
    mystery(3, 3, "3. The Descent of the Holy Spirit (Jn 14:23-31; Acts 2:1-11)", 215, 60, 151,
            "Jesus, in fulfillment of your promise you sent", "LOVE FOR GOD");
    // Without capitals capitalWords() must give an empty string, and the ending checked is the
    // full stop alone.
    mystery(3, 4, "4. The Assumption (Lk 1:41-50; Ps 45; Gn 3:15)", 175, 46, 125,
            "Mary, by the power of God you were", "");
    mystery(3, 5, "5. The Crowning of the Blessed Virgin (Rv 12:1; Jdt 13:22-25)", 191, 61, 126,
            "Mary, you were crowned Queen of heaven by", "");
}

void TestCatalogue::filledEntries()
{
    QFETCH(bool, mystery);
    QFETCH(int, i);
    QFETCH(int, j);
    QFETCH(int, length);
    QFETCH(int, firstLength);
    QFETCH(int, secondLength);
    QFETCH(QByteArray, opening);
    QFETCH(QByteArray, secondOpening);
    QFETCH(QByteArray, capitals);
    QFETCH(QByteArray, tail);

    const Filled catalogue;
    const std::string text = entryOf(catalogue, mystery, i, j);
    QCOMPARE(int(text.size()), length);

    const std::size_t join = text.find(EmptyLine);
    // With no join, join is npos and this takes the whole text, so a one-part prayer has its full
    // length as first length: 286 for the Our Father.
    const std::string first = text.substr(0, join);
    QCOMPARE(int(first.size()), firstLength);
    QVERIFY2(first.starts_with(opening.toStdString()), first.c_str());
    if (secondLength == 0) {
        QCOMPARE(join, std::string::npos);
        return;
    }
    // Has to hold before the next line: npos + 4 would wrap to 3 and cut the second part out of
    // the first.
    QVERIFY(join != std::string::npos);
    const std::string second = text.substr(join + EmptyLine.size());
    QCOMPARE(int(second.size()), secondLength);
    QVERIFY2(second.starts_with(secondOpening.toStdString()), second.c_str());
    if (!mystery)
        return;

    // Stricter than the check of the opening above: nothing may follow the title before the empty
    // line.
    QCOMPARE(QByteArray::fromStdString(first), opening);
    QCOMPARE(QByteArray::fromStdString(capitalWords(second)), capitals);
    // capitalWords() would also accept capitals scattered over the text. Here they must stand
    // together, one blank apart, right before the tail.
    QVERIFY2(second.ends_with(capitals.toStdString() + tail.toStdString()), second.c_str());
}

// Every filled entry, whatever its content.
void TestCatalogue::textForm_data()
{
    filledEntries_data();
}

void TestCatalogue::textForm()
{
    // The columns not fetched here are simply left unused.
    QFETCH(bool, mystery);
    QFETCH(int, i);
    QFETCH(int, j);
    QFETCH(int, secondLength);

    const Filled catalogue;
    const std::string text = entryOf(catalogue, mystery, i, j);
    const std::size_t join = text.find(EmptyLine);
    QCOMPARE(join != std::string::npos, secondLength != 0);

    std::string rest = text;
    if (join != std::string::npos) {
        // Neither part may be empty: the join can stand neither at the very start nor at the very
        // end.
        QVERIFY(join > 0);
        QVERIFY(join + EmptyLine.size() < text.size());
        // Only the one join is taken out, so a second one, or a single carriage return or line
        // feed, is caught below as code 13 or 10.
        rest.erase(join, EmptyLine.size());
    }
    // Printable ASCII only. A byte above 127 fails whether char is signed, where it is negative,
    // or unsigned, where it is over 126.
    for (char c : rest)
        QVERIFY2(c >= 32 && c <= 126, qPrintable(QStringLiteral("character code %1").arg(int(c))));
}

void TestCatalogue::emptySlots_data()
{
    QTest::addColumn<bool>("mystery");
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("j");

    // Prayers fill 0 to 5. Sets and decades count from 1, so row 0 and column 0 of the mysteries
    // stay empty: 6 + 3 slots besides the 15 filled ones.
    for (int index = 6; index <= 10; ++index)
        QTest::addRow("PrayerText %d", index) << false << index << 0;
    for (int decade = 0; decade <= 5; ++decade)
        QTest::addRow("MysteryText 0 %d", decade) << true << 0 << decade;
    for (int set = 1; set <= 3; ++set)
        QTest::addRow("MysteryText %d 0", set) << true << set << 0;
}

void TestCatalogue::emptySlots()
{
    QFETCH(bool, mystery);
    QFETCH(int, i);
    QFETCH(int, j);
    QCOMPARE(QByteArray::fromStdString(entryOf(Filled(), mystery, i, j)), QByteArray());
}

void TestCatalogue::setNames()
{
    QList<QByteArray> names;
    // Called without a catalogue, so the names need no filling. Their order is that of sets 1 to
    // 3.
    for (const std::string& name : prayers::Catalogue::mysterySetNames())
        names << QByteArray::fromStdString(name);
    QCOMPARE(names, QList<QByteArray>({"Joyful Mysteries", "Sorrowful Mysteries", "Glorious Mysteries"}));
}

// Needs no window system: the main function made here sets up a QCoreApplication only.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
