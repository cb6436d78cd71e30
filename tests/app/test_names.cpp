// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Each language says each thing one way: the help names the mysteries and
// the choices by the very strings the window shows, the desktop entry and
// the metadata name the chaplet and the sets as the window does, the
// Mysteries of Light are one term in the menu and the list, French is spaced
// as French is printed and Latin spelt with j throughout.
#include "window.h"
#include "language.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QStringList Translated = {"la", "es", "pt", "it", "fr", "de", "pl"};

QString read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s cannot be read", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

QString helpOf(const QString& code)
{
    return read(QStringLiteral(BEADORA_RESOURCES_DIR "/help/VODURURE.%1.HLP").arg(code));
}

// The translations of a .ts file, as the program gets them.
QStringList translationsIn(const QString& path)
{
    QStringList texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s cannot be read", qPrintable(path));
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"translation")
            texts << xml.readElementText();
    return texts;
}

// The entries of the desktop file and the metadata in one language.
QStringList packagingTexts(const QString& code)
{
    QStringList texts;
    const QRegularExpression entry(QStringLiteral("^\\w+\\[%1\\]=(.*)$").arg(code), QRegularExpression::MultilineOption);
    for (QRegularExpressionMatchIterator found = entry.globalMatch(read(BEADORA_DESKTOP)); found.hasNext();)
        texts << found.next().captured(1);
    const QRegularExpression element(QStringLiteral("xml:lang=\"%1\">([^<]*)<").arg(code));
    for (QRegularExpressionMatchIterator found = element.globalMatch(read(BEADORA_METAINFO)); found.hasNext();)
        texts << found.next().captured(1);
    return texts;
}

// Every text of a language in every file that holds one.
QStringList everyText(const QString& code)
{
    QStringList texts = packagingTexts(code);
    texts << helpOf(code);
    texts << translationsIn(QStringLiteral(BEADORA_RESOURCES_DIR "/translations/beadora_%1.ts").arg(code));
    for (const char* kind : {"catalogue", "luminous", "catalogue_trad", "mercy"})
        if (const QString path = QStringLiteral(BEADORA_PRAYERS_DIR "/%1_%2.ts").arg(QLatin1String(kind), code);
            QFile::exists(path))
            texts << translationsIn(path);
    return texts;
}

struct Texts : prayers::Catalogue {
    Texts()
    {
        buildCrlf();
        fillPrayerText();
        fillMysteryText();
        fillLuminousText();
    }
    // A mystery's title as the label shows it, without its number and its
    // references.
    QString title(int set, int decade) const
    {
        static const QRegularExpression numberAndReferences(QStringLiteral("^\\d\\. | \\([^()]*\\)$"));
        return QString::fromStdString(MysteryText[size_t(set)][size_t(decade)])
            .section(QStringLiteral("\r\n"), 0, 0)
            .remove(numberAndReferences);
    }
    using Catalogue::PrayerText;
};

// The entries of the menu of choices, as it shows them on opening, without
// their access keys.
QStringList choicesOf(Window& w)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 10), w.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&w, &event);
    auto* menu = w.findChild<QMenu*>(QStringLiteral("choices"));
    menu->hide();
    QStringList entries;
    for (const QAction* item : menu->actions())
        if (!item->isSeparator() && !item->menu())
            entries << QString(item->text()).remove(QLatin1Char('&'));
    return entries;
}

}  // namespace

class TestNames : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { platform::useLanguage(platform::English); }
    void helpSaysTheWindowsNames_data();
    void helpSaysTheWindowsNames();
    void packagingSaysTheWindowsNames_data();
    void packagingSaysTheWindowsNames();
    void frenchIsSpacedAsPrinted();
    void latinIsSpeltWithJ();
};

void TestNames::helpSaysTheWindowsNames_data()
{
    QTest::addColumn<QString>("code");
    for (const QString& code : Translated)
        QTest::newRow(qPrintable(code)) << code;
}

// The table of the mysteries, the list of the Mysteries of Light and the
// headings of the ways of praying: each as the window says it.
void TestNames::helpSaysTheWindowsNames()
{
    QFETCH(QString, code);
    const QString help = helpOf(code);
    platform::useLanguage(code);
    const Texts texts;
    const QRegularExpression row(QStringLiteral("<tr><td>(\\d)</td><td>([^<]*)</td><td>([^<]*)</td><td>([^<]*)</td></tr>"));
    int rows = 0;
    for (QRegularExpressionMatchIterator found = row.globalMatch(help); found.hasNext(); ++rows) {
        const QRegularExpressionMatch cells = found.next();
        for (int set = 1; set <= 3; ++set)
            QCOMPARE(cells.captured(set + 1), texts.title(set, cells.captured(1).toInt()));
    }
    QCOMPARE(rows, 5);

    auto w = loadWindow();
    const QStringList choices = choicesOf(*w);
    const QString light = QCoreApplication::translate("Beadora", "The &Mysteries of Light").remove(QLatin1Char('&'));
    QVERIFY(choices.contains(light));
    // The languages, the zoom, then the ways of praying and the wording,
    // each under a heading, and what is prayed on the beads, each named in
    // bold in its list; an entry greyed with its reason is named by the
    // words before the reason.
    for (const QString& choice : choices.mid(int(platform::Languages.size()))) {
        const QString name = choice.section(QRegularExpression(":|\u00a0:"), 0, 0);
        QVERIFY2(help.contains(QStringLiteral("<h3>%1</h3>").arg(name)) || help.contains(QStringLiteral("<b>%1</b>").arg(name)),
                 qPrintable(choice));
    }
    // The Mysteries of Light under their heading.
    const QRegularExpression item(QStringLiteral("<li>([^<]*)</li>\\s*"));
    const QString luminous = help.section(QStringLiteral("<h3>%1</h3>").arg(light), 1).section(QStringLiteral("<ol>"), 1).section(QStringLiteral("</ol>"), 0, 0);
    QStringList listed;
    for (QRegularExpressionMatchIterator found = item.globalMatch(luminous); found.hasNext();)
        listed << found.next().captured(1);
    QStringList shown;
    for (int decade = 1; decade <= 5; ++decade)
        shown << texts.title(4, decade);
    QCOMPARE(listed, shown);
    // One term for the Mysteries of Light: the menu's is the list's.
    Window lit;
    lit.practice.light = true;
    lit.Form_Load();
    QCOMPARE(light, lit.cmbMystery->itemText(1));
}

void TestNames::packagingSaysTheWindowsNames_data()
{
    QTest::addColumn<QString>("code");
    // The word for the chaplet that the closing prayer says.
    QTest::addColumn<QString>("chaplet");
    QTest::newRow("la") << "la" << "corona";
    QTest::newRow("es") << "es" << "corona";
    QTest::newRow("pt") << "pt" << "terço";
    QTest::newRow("it") << "it" << "corona";
    QTest::newRow("fr") << "fr" << "chapelet";
    QTest::newRow("de") << "de" << "Gebetskette";
    QTest::newRow("pl") << "pl" << "koron";
}

// The desktop entry and the metadata call the chaplet as the window does,
// and name the three sets by the words that tell them apart in the list.
void TestNames::packagingSaysTheWindowsNames()
{
    QFETCH(QString, code);
    QFETCH(QString, chaplet);
    platform::useLanguage(code);
    const Texts texts;
    QVERIFY(QString::fromStdString(texts.PrayerText[5]).contains(chaplet));
    const QString desktop = read(BEADORA_DESKTOP);
    for (const QString key : {"GenericName", "Comment"}) {
        const QRegularExpression entry(QStringLiteral("^%1\\[%2\\]=(.*)$").arg(key, code),
                                       QRegularExpression::MultilineOption);
        const QString text = entry.match(desktop).captured(1);
        QVERIFY2(text.contains(chaplet), qPrintable(key + ": " + text));
    }
    const QRegularExpression summary(QStringLiteral("<summary xml:lang=\"%1\">([^<]*)<").arg(code));
    QVERIFY(summary.match(read(BEADORA_METAINFO)).captured(1).contains(chaplet));

    QList<QStringList> sets;
    for (const std::string& name : prayers::Catalogue::mysterySetNames())
        sets << QString::fromStdString(name).toLower().split(' ');
    const QString packaging = packagingTexts(code).join(' ').toLower();
    for (const QStringList& set : sets)
        for (const QString& word : set)
            if (!sets.first().contains(word) || !sets.last().contains(word))
                QVERIFY2(packaging.contains(word), qPrintable(word));
}

// A no-break space before ; : ! ? and a percent sign, and inside « », in
// every French text.
void TestNames::frenchIsSpacedAsPrinted()
{
    const QRegularExpression ordinary(QStringLiteral("[ \\t\\n](?:[;:!?»]|%(?!\\d))|«[ \\t\\n]"));
    for (const QString& text : everyText(QStringLiteral("fr"))) {
        const QRegularExpressionMatch found = ordinary.match(text);
        QVERIFY2(!found.hasMatch(), qPrintable(text.mid(qMax(0, int(found.capturedStart()) - 30), 60)));
    }
}

// Latin is spelt with j where the i is a consonant, as the prayers are: no
// i before a vowel at the start of a word or between two vowels (but after
// qu, and in Isaias, where it is a vowel).
void TestNames::latinIsSpeltWithJ()
{
    const QRegularExpression consonantI(QStringLiteral("\\b[Ii][aeiou]|(?<!q)[aeiou]i[aeiou]"));
    for (QString text : everyText(QStringLiteral("la"))) {
        text.remove(QStringLiteral("Isaias"));
        const QRegularExpressionMatch found = consonantI.match(text);
        QVERIFY2(!found.hasMatch(), qPrintable(text.mid(qMax(0, int(found.capturedStart()) - 30), 60)));
    }
}

QTEST_MAIN(TestNames)
#include "test_names.moc"
