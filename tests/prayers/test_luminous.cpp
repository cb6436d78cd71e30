// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The Mysteries of Light: the order of the list with and without them, the
// choice of a set by its position, the five mysteries in the form of the
// others, and their translations in every language offered.
#include "catalogueinlanguage.h"
#include "devotion.h"
#include "luminous.h"

#include <QRegularExpression>
#include <QTranslator>
#include <QTest>

#include <memory>

namespace {

struct Walk : prayers::Devotion {
    explicit Walk(bool light)
    {
        withLight = light;
        buildCrlf();
        fillPrayerText();
        fillMysteryText();
        fillLuminousText();
    }
    void choose(int16_t position) { chooseSet(position); }
    QString mystery(int16_t set, int16_t decade)
    {
        whichmystery = set;
        Decade = decade;
        return QString::fromStdString(mysteryOfDecade());
    }
};

QStringList toList(const std::vector<std::string>& names)
{
    QStringList list;
    for (const std::string& name : names)
        list << QString::fromStdString(name);
    return list;
}

const QStringList Languages{"la", "es", "pt", "it", "fr", "de", "pl"};

// A title as the others are written: the decade number, a full stop, a blank,
// the name, a blank and the scripture references in parentheses, separated by
// a semicolon and a blank; within each reference a no-break space after the
// book and a non-breaking hyphen between the verses, so that a line never
// ends inside it.
const QRegularExpression TitleForm(QStringLiteral("^([1-5])\\. \\S.*\\S (\\([1-9\\p{Lu}]\\p{Ll}*\\x{00A0}\\d+(?::|,\\x{00A0}?)\\d+\\x{2011}\\d+"
                                                  "(?:; [1-9\\p{Lu}]\\p{Ll}*\\x{00A0}\\d+(?::|,\\x{00A0}?)\\d+\\x{2011}\\d+)*\\))$"));

// The meditation ends with the words of its grace or virtue in capitals, then
// its one full stop.
bool endsInCapitals(const QString& meditation)
{
    if (!meditation.endsWith('.') || meditation.count('.') != 1)
        return false;
    const QStringList words = meditation.chopped(1).split(' ');
    return words.size() > 1 && words.last() == words.last().toUpper() && words.last() != words.last().toLower();
}

}  // namespace

class TestLuminous : public QObject {
    Q_OBJECT
private slots:
    void listOrder_data();
    void listOrder();
    void choosingBySetPosition_data();
    void choosingBySetPosition();
    void positionOutsideTheList_data();
    void positionOutsideTheList();
    void mysteries();
    void translations_data();
    void translations();
};

void TestLuminous::listOrder_data()
{
    QTest::addColumn<bool>("light");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("without the Mysteries of Light")
        << false << QStringList{"Joyful Mysteries", "Sorrowful Mysteries", "Glorious Mysteries"};
    QTest::newRow("with them")
        << true << QStringList{"Joyful Mysteries", "Luminous Mysteries", "Sorrowful Mysteries", "Glorious Mysteries"};
}

void TestLuminous::listOrder()
{
    QFETCH(bool, light);
    QFETCH(QStringList, names);
    QCOMPARE(toList(prayers::listedSetNames(light)), names);
}

void TestLuminous::choosingBySetPosition_data()
{
    QTest::addColumn<bool>("light");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("firstTitle");
    const QString joyful = "1. The Annunciation (Lk 1:26-38; Is 7:10-15)";
    const QString sorrowful = "1. The Agony in the Garden (Mt 26:36-40)";
    const QString glorious = "1. The Resurrection (Mk 16:1-7; Jn 20:19-31)";
    const QString luminous = QStringLiteral("1. The Baptism in the Jordan (Mt\u00A03:13\u201117; Lk\u00A03:21\u201122)");
    QTest::newRow("without, Joyful") << false << 0 << 1 << joyful;
    QTest::newRow("without, Sorrowful") << false << 1 << 2 << sorrowful;
    QTest::newRow("without, Glorious") << false << 2 << 3 << glorious;
    QTest::newRow("with, Joyful") << true << 0 << 1 << joyful;
    QTest::newRow("with, Luminous") << true << 1 << 4 << luminous;
    QTest::newRow("with, Sorrowful") << true << 2 << 2 << sorrowful;
    QTest::newRow("with, Glorious") << true << 3 << 3 << glorious;
}

// The list's position, the set number and the mystery shown agree, both ways.
void TestLuminous::choosingBySetPosition()
{
    QFETCH(bool, light);
    QFETCH(int, position);
    QFETCH(int, set);
    QFETCH(QString, firstTitle);
    Walk walk(light);
    walk.choose(int16_t(position));
    QCOMPARE(walk.whichmystery, set);
    QCOMPARE(prayers::positionOfSet(int16_t(set), light), position);
    QCOMPARE(walk.mystery(walk.whichmystery, 1).section("\r\n", 0, 0), firstTitle);
}

void TestLuminous::positionOutsideTheList_data()
{
    QTest::addColumn<bool>("light");
    QTest::addColumn<int>("position");
    QTest::newRow("without, none selected") << false << -1;
    QTest::newRow("with, none selected") << true << -1;
    QTest::newRow("with, past the end") << true << 4;
}

// Nothing selected, or a position past the list, names no set with mysteries.
void TestLuminous::positionOutsideTheList()
{
    QFETCH(bool, light);
    QFETCH(int, position);
    Walk walk(light);
    walk.choose(int16_t(position));
    QCOMPARE(walk.whichmystery, position + 1);
    QCOMPARE(walk.mystery(walk.whichmystery, 1), QString());
}

void TestLuminous::mysteries()
{
    Walk walk(true);
    QCOMPARE(walk.mystery(prayers::Luminous, 0), QString());
    const char* const names[] = {"The Baptism in the Jordan", "The Wedding at Cana", "The Proclamation of the Kingdom",
                                 "The Transfiguration", "The Institution of the Eucharist"};
    for (int16_t decade = 1; decade <= 5; ++decade) {
        const QStringList parts = walk.mystery(prayers::Luminous, decade).split("\r\n\r\n");
        QCOMPARE(parts.size(), 2);
        const QRegularExpressionMatch title = TitleForm.match(parts[0]);
        QVERIFY2(title.hasMatch(), qPrintable(parts[0]));
        QCOMPARE(title.captured(1).toInt(), decade);
        QVERIFY(parts[0].startsWith(QString::number(decade) + ". " + names[decade - 1] + " ("));
        QVERIFY2(parts[1].startsWith("Jesus, ") || parts[1].startsWith("Mary, "), qPrintable(parts[1]));
        QVERIFY2(endsInCapitals(parts[1]), qPrintable(parts[1]));
    }
}

void TestLuminous::translations_data()
{
    QTest::addColumn<QString>("code");
    for (const QString& code : Languages)
        QTest::newRow(qPrintable(code)) << code;
}

// Every text is translated, keeps its form, and the set has a name of its own.
void TestLuminous::translations()
{
    QFETCH(QString, code);
    Walk english(true);
    const QString englishName = toList(prayers::listedSetNames(true)).at(1);

    auto translator = std::make_unique<QTranslator>();
    QVERIFY(translator->load(":/i18n/luminous_" + code + ".qm"));
    QVERIFY(QCoreApplication::installTranslator(translator.get()));
    Walk translated(true);
    const QString name = toList(prayers::listedSetNames(true)).at(1);
    QCoreApplication::removeTranslator(translator.get());

    QVERIFY(!name.isEmpty() && name != englishName);
    for (int16_t decade = 1; decade <= 5; ++decade) {
        const QStringList ours = english.mystery(prayers::Luminous, decade).split("\r\n\r\n");
        const QStringList theirs = translated.mystery(prayers::Luminous, decade).split("\r\n\r\n");
        QCOMPARE(theirs.size(), 2);
        QVERIFY2(theirs[0] != ours[0] && theirs[1] != ours[1], qPrintable(theirs.join(" | ")));
        const QRegularExpressionMatch title = TitleForm.match(theirs[0]);
        QVERIFY2(title.hasMatch(), qPrintable(theirs[0]));
        QCOMPARE(title.captured(1).toInt(), decade);
        // The same references, in the language's own form.
        QCOMPARE(referenceShape(title.captured(2)), referenceShape(TitleForm.match(ours[0]).captured(2)));
        QVERIFY2(endsInCapitals(theirs[1]), qPrintable(theirs[1]));
    }
}

QTEST_GUILESS_MAIN(TestLuminous)
#include "test_luminous.moc"
