// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The catalogue, in every language, in the boxes of the main window that show
// it. Every character is in the font file of its box: the prayers in the
// prayer box's font, the mysteries in the mystery box's, the names of the sets
// in the list's; a character missing there would be drawn from some other
// font, or as an empty box. And every mystery fits its box whole, as each
// English one does; only the long prayers may run past the prayer box's
// bottom, where hovering shows them whole.
#include "beadora.h"
#include "catalogueinlanguage.h"

#include <QFontInfo>
#include <QRawFont>
#include <QTest>

namespace {

enum Box { PrayerBox, MysteryBox, SetList };

// Everything a box shows in a language, one text after the other.
QString shownIn(const QString& code, Box box)
{
    const Installed installed(code);
    const Filled catalogue;
    QString all;
    if (box == PrayerBox)
        for (int index = 0; index <= 10; ++index)
            all += catalogue.prayer(index);
    if (box == MysteryBox)
        for (int set = 0; set <= 3; ++set)
            for (int decade = 0; decade <= 5; ++decade)
                all += catalogue.mystery(set, decade);
    if (box == SetList)
        for (const std::string& name : prayers::Catalogue::mysterySetNames())
            all += QString::fromStdString(name);
    return all;
}

const QStringList Languages = QStringList{"en"} + TranslatedLanguages;

}  // namespace

class TestCatalogueFonts : public QObject {
    Q_OBJECT
private slots:
    void everyCharacterIsInTheFont_data();
    void everyCharacterIsInTheFont();
    void everyMysteryFitsItsBox_data();
    void everyMysteryFitsItsBox();
};

void TestCatalogueFonts::everyCharacterIsInTheFont_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("family");

    for (const QString& code : Languages) {
        QTest::addRow("%s prayers", qPrintable(code)) << code << int(PrayerBox) << "Liberation Serif";
        QTest::addRow("%s mysteries", qPrintable(code)) << code << int(MysteryBox) << "Liberation Sans";
        QTest::addRow("%s sets", qPrintable(code)) << code << int(SetList) << "Liberation Sans";
    }
}

void TestCatalogueFonts::everyCharacterIsInTheFont()
{
    QFETCH(QString, code);
    QFETCH(int, box);
    QFETCH(QString, family);

    const QString text = shownIn(code, Box(box));
    QVERIFY(!text.isEmpty());

    const Beadora window;
    const QWidget* shownBy = box == PrayerBox    ? static_cast<const QWidget*>(window.txtPray)
                             : box == MysteryBox ? static_cast<const QWidget*>(window.txtMystery)
                                                 : static_cast<const QWidget*>(window.cmbMystery);
    QCOMPARE(QFontInfo(shownBy->font()).family(), family);
    // The font file Qt draws the box's text from; characters it lacks would
    // come from a fallback font.
    const QRawFont font = QRawFont::fromFont(shownBy->font());
    QVERIFY(font.isValid());
    QCOMPARE(font.familyName().toLower(), family.toLower());

    QStringList missing;
    for (char32_t c : text.toUcs4())
        if (c != U'\r' && c != U'\n' && !font.supportsCharacter(uint(c)))
            missing << QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
}

void TestCatalogueFonts::everyMysteryFitsItsBox_data()
{
    QTest::addColumn<QString>("code");
    for (const QString& code : Languages)
        QTest::newRow(qPrintable(code)) << code;
}

// Measured as the box lays its text out: wrapped at words in the room inside
// its frame, a line break for each carriage return and line feed.
void TestCatalogueFonts::everyMysteryFitsItsBox()
{
    QFETCH(QString, code);
    const Installed installed(code);
    const Filled catalogue;
    const Beadora window;
    const QRect room = window.txtMystery->contentsRect();
    const QFontMetrics metrics(window.txtMystery->font());
    for (int set = 1; set <= 3; ++set)
        for (int decade = 1; decade <= 5; ++decade) {
            const QString text = catalogue.mystery(set, decade).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            const QRect needed = metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
            QVERIFY2(needed.height() <= room.height() && needed.width() <= room.width(),
                     qPrintable(QStringLiteral("%1 px of %2: %3").arg(needed.height()).arg(room.height()).arg(text)));
        }
}

QTEST_MAIN(TestCatalogueFonts)
#include "test_catalogue_fonts.moc"
