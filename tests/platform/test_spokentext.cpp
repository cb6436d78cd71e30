// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Scripture references are spoken in words; everything else is left alone.
#include "catalogue.h"
#include "language.h"
#include "spokentext.h"

#include <QHash>
#include <QRegularExpression>
#include <QTranslator>
#include <QTest>

class TestSpokenText : public QObject {
    Q_OBJECT
private slots:
    void referencesInWords_data();
    void referencesInWords();
    void everyMeditationIsSpokenInWords();
    void theWordsAreTheLanguages();
    void everyLanguageSpeaksWhatItShows_data();
    void everyLanguageSpeaksWhatItShows();
};

void TestSpokenText::referencesInWords_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("a range of verses") << "Lk 1:26-38" << "Luke, chapter 1, verses 26 to 38";
    QTest::newRow("one verse") << "Mt 27:32" << "Matthew, chapter 27, verse 32";
    QTest::newRow("kept on one line") << QStringLiteral("Lk\u00A07:47\u201148") << "Luke, chapter 7, verses 47 to 48";
    QTest::newRow("a whole chapter") << "Ps 45" << "Psalms, chapter 45";
    QTest::newRow("a numbered book") << "1 Pt 2:21-25" << "First Peter, chapter 2, verses 21 to 25";
    QTest::newRow("a title with two")
        << "1. The Annunciation (Lk 1:26-38; Is 7:10-15)\r\n\r\nMary, you received"
        << "1. The Annunciation (Luke, chapter 1, verses 26 to 38; Isaiah, chapter 7, verses 10 to 15)\r\n\r\n"
           "Mary, you received";
    QTest::newRow("three, one a whole chapter")
        << "(Lk 1:41-50; Ps 45; Gn 3:15)"
        << "(Luke, chapter 1, verses 41 to 50; Psalms, chapter 45; Genesis, chapter 3, verse 15)";
    QTest::newRow("a range with an en dash") << "Jn 20:19\u201331" << "John, chapter 20, verses 19 to 31";
    QTest::newRow("a comma between chapter and verse") << "Acts 2,1-11" << "Acts, chapter 2, verses 1 to 11";
    // Not references: a book's abbreviation needs a chapter after it, and
    // stands as a word of its own.
    QTest::newRow("a prayer") << "Hail Mary, full of grace, the Lord is with thee."
                              << "Hail Mary, full of grace, the Lord is with thee.";
    QTest::newRow("an abbreviation without a chapter") << "Is it Mt or Mk?" << "Is it Mt or Mk?";
    QTest::newRow("inside a word") << "Kalk 3:4" << "Kalk 3:4";
    QTest::newRow("a chapter that goes on") << "Lk 12a" << "Lk 12a";
    QTest::newRow("a verse that goes on") << "Lk 1:26-38a" << "Lk 1:26-38a";
    QTest::newRow("nothing") << "" << "";
}

void TestSpokenText::referencesInWords()
{
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(platform::spokenText(shown), spoken);
}

namespace {

// The using-declarations make the two tables public here, so that the test can index them.
struct Texts : prayers::Catalogue {
    using Catalogue::MysteryText;
    using Catalogue::PrayerText;
};

}  // namespace

// No meditation keeps a reference for a screen reader to spell out, and no
// prayer is changed.
void TestSpokenText::everyMeditationIsSpokenInWords()
{
    Texts texts;
    texts.buildCrlf();
    texts.fillPrayerText();
    texts.fillMysteryText();
    // Finds what a missed reference leaves: digits around a colon or comma, as in "1:26", or a
    // capitalised word before a number, as in "Ps 45". "Psalms, chapter 45" matches neither, as a
    // comma follows the name and "chapter" is in lower case.
    const QRegularExpression leftOver(QStringLiteral("\\d[:,]\\d|\\b[A-Z][a-z]* \\d"));
    int references = 0;
    for (int set = 1; set <= 3; ++set)
        for (int decade = 1; decade <= 5; ++decade) {
            const QString shown = QString::fromStdString(texts.MysteryText[set][decade]);
            const QString spoken = platform::spokenText(shown);
            QVERIFY2(!leftOver.match(spoken).hasMatch(), qPrintable(spoken));
            // A converted reference holds this once. The pattern alone would also pass a text
            // whose references had vanished; the sum would not.
            references += int(spoken.count(QStringLiteral(", chapter ")));
            // Only the part in brackets on the first line changes.
            QCOMPARE(spoken.section(QStringLiteral("\r\n"), 1), shown.section(QStringLiteral("\r\n"), 1));
            QCOMPARE(spoken.section(QLatin1Char('('), 0, 0), shown.section(QLatin1Char('('), 0, 0));
        }
    // As many as the titles cite, counted by hand.
    QCOMPARE(references, 26);
    // Empty slots of the table go through as well and must stay empty.
    for (const std::string& prayer : texts.PrayerText)
        QCOMPARE(platform::spokenText(QString::fromStdString(prayer)), QString::fromStdString(prayer));
}

namespace {

// Spanish, as a translation of the program would give it.
class Spanish : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        static const QHash<QString, QString> words{
            {"Lk", "Lc"},
            {"Luke", "Lucas"},
            {"Ps", "Sal"},
            {"Psalms", "Salmos"},
            {"%1, chapter %2, verses %3 to %4", "%1, cap\u00edtulo %2, vers\u00edculos del %3 al %4"},
            {"%1, chapter %2", "%1, cap\u00edtulo %2"},
            {"Psalms, chapter %1", "Salmo %1"},
        };
        return QLatin1String(context) == QLatin1String("Scripture") ? words.value(QString::fromUtf8(source))
                                                                     : QString();
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

void TestSpokenText::theWordsAreTheLanguages()
{
    Spanish spanish;
    QCoreApplication::installTranslator(&spanish);
    QCOMPARE(platform::spokenText(QStringLiteral("(Lc 1,26-38; Sal 45)")),
             QStringLiteral("(Lucas, cap\u00edtulo 1, vers\u00edculos del 26 al 38; Salmo 45)"));
    // The English abbreviation is no longer one.
    QCOMPARE(platform::spokenText(QStringLiteral("Lk 1:26-38")), QStringLiteral("Lk 1:26-38"));
    QCoreApplication::removeTranslator(&spanish);
    QCOMPARE(platform::spokenText(QStringLiteral("Lk 1:26-38")), QStringLiteral("Luke, chapter 1, verses 26 to 38"));
}

void TestSpokenText::everyLanguageSpeaksWhatItShows_data()
{
    QTest::addColumn<QString>("code");
    // How the title of the Assumption shows its references and how a psalm
    // is said, as the language's readers write and say them.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("psalm");
    QTest::newRow("la") << "la" << "(Lc 1, 41-50; Ps 45; Gn 3, 15)" << "Psalmus 45";
    QTest::newRow("es") << "es" << "(Lc 1,41-50; Sal 45; Gn 3,15)" << "Salmo 45";
    QTest::newRow("pt") << "pt" << "(Lc 1,41-50; Sl 45; Gn 3,15)" << "Salmo 45";
    QTest::newRow("it") << "it" << "(Lc 1,41-50; Sal 45; Gen 3,15)" << "Salmo 45";
    QTest::newRow("fr") << "fr" << "(Lc 1,41-50; Ps 45; Gn 3,15)" << "Psaume 45";
    QTest::newRow("de") << "de" << "(Lk 1,41-50; Ps 45; Gen 3,15)" << "Psalm 45";
    QTest::newRow("pl") << "pl" << QString::fromUtf8("(Łk 1,41-50; Ps 45; Rdz 3,15)") << "Psalm 45";
}

// The references each title shows in the language's own form are the ones
// its speech says in words, every one of them, with the program's own
// translations.
void TestSpokenText::everyLanguageSpeaksWhatItShows()
{
    QFETCH(QString, code);
    QFETCH(QString, shown);
    QFETCH(QString, psalm);
    platform::useLanguage(code);
    Texts texts;
    texts.buildCrlf();
    texts.fillMysteryText();
    texts.fillLuminousText();
    // A book's abbreviation as the title shows it, and a chapter parted
    // from its verse.
    const QRegularExpression book(QStringLiteral("(?:[1-9] )?\\p{L}+[ \\x{00A0}]\\d"));
    const QRegularExpression sign(QStringLiteral("\\d(?::|,[ \\x{00A0}]?)\\d"));
    int references = 0;
    for (int set = 1; set <= 4; ++set)
        for (int decade = 1; decade <= 5; ++decade) {
            const QString title =
                QString::fromStdString(texts.MysteryText[set][decade]).section(QStringLiteral("\r\n"), 0, 0);
            QVERIFY2(!title.contains(QLatin1Char(':')), qPrintable(title));
            const QString spoken = platform::spokenText(title);
            QCOMPARE(spoken.section(QLatin1Char('('), 0, 0), title.section(QLatin1Char('('), 0, 0));
            QVERIFY2(!sign.match(spoken).hasMatch(), qPrintable(spoken));
            for (QRegularExpressionMatchIterator shownBook = book.globalMatch(title.section(QLatin1Char('('), 1));
                 shownBook.hasNext(); ++references)
                QVERIFY2(!spoken.contains(shownBook.next().captured()), qPrintable(spoken));
        }
    // As many as the English titles cite.
    QCOMPARE(references, 26 + 9);
    const QString assumption = QString::fromStdString(texts.MysteryText[3][4]).section(QStringLiteral("\r\n"), 0, 0);
    QVERIFY2(assumption.endsWith(shown), qPrintable(assumption));
    QVERIFY2(platform::spokenText(assumption).contains(QStringLiteral("; %1; ").arg(psalm)),
             qPrintable(platform::spokenText(assumption)));
    platform::useLanguage(platform::English);
}

QTEST_GUILESS_MAIN(TestSpokenText)
#include "test_spokentext.moc"
