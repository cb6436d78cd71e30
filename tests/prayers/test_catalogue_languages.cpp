// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The catalogue in the other languages: every shipped translation is finished
// and as lupdate would write it for the code today; with a language's
// translator installed the catalogue holds exactly that translation, in the
// form the English texts have; and filled again after the translator changes,
// it follows, back to English too.
#include "catalogueinlanguage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QTest>

namespace {

const QStringList& Languages = TranslatedLanguages;
// The languages whose prayers have an older wording beside today's.
const QStringList OlderWordings = {"es", "pt", "it", "fr", "de"};
const QString EmptyLine = QStringLiteral("\r\n\r\n");

QString tsPath(const QString& code)
{
    return QStringLiteral(BEADORA_TRANSLATIONS_DIR "/catalogue_%1.ts").arg(code);
}

struct Message {
    QString source;
    QString translation;
    // "unfinished", "vanished" or "obsolete"; empty when finished.
    QString type;
};

struct TsFile {
    QString language;
    QString sourceLanguage;
    QStringList contexts;
    QList<Message> messages;
    QString error;
};

TsFile readTs(const QString& path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"TS") {
            ts.language = xml.attributes().value("language").toString();
            ts.sourceLanguage = xml.attributes().value("sourcelanguage").toString();
        } else if (xml.name() == u"name") {
            ts.contexts << xml.readElementText();
        } else if (xml.name() == u"message") {
            ts.messages << Message{};
        } else if (xml.name() == u"source" && !ts.messages.isEmpty()) {
            ts.messages.last().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !ts.messages.isEmpty()) {
            ts.messages.last().type = xml.attributes().value("type").toString();
            ts.messages.last().translation = xml.readElementText();
        }
    }
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}

// Every translated piece in the order of the code, which is lupdate's: the
// prayers, the joined ones split at their empty line, then each mystery's
// title and meditation, then the names of the sets in the language installed
// now.
QStringList piecesOf(const Filled& catalogue)
{
    QStringList all;
    for (int index = 0; index <= 5; ++index)
        all << catalogue.prayer(index).split(EmptyLine);
    for (int set = 1; set <= 3; ++set)
        for (int decade = 1; decade <= 5; ++decade)
            all << catalogue.mystery(set, decade).split(EmptyLine);
    for (const std::string& name : prayers::Catalogue::mysterySetNames())
        all << QString::fromStdString(name);
    return all;
}

QStringList translations(const TsFile& ts)
{
    QStringList all;
    for (const Message& m : ts.messages)
        all << m.translation;
    return all;
}

// "1. " of a title and its scripture references, " (Lk 1:26-38; Is 7:10-15)"
// or " (Lc 1,26-38; Is 7,10-15)".
const QRegularExpression TitleForm(QStringLiteral("^(\\d\\. ).*( \\([^()]+\\))$"));
// Two capitals in a row: the words of a meditation that name its grace.
const QRegularExpression Capitals(QStringLiteral("\\p{Lu}{2}"));

}  // namespace

class TestCatalogueLanguages : public QObject {
    Q_OBJECT
private slots:
    void everyShippedFileIsTested();
    void fileIsFinished_data();
    void fileIsFinished();
    void lupdateLeavesFileUnchanged_data();
    void lupdateLeavesFileUnchanged();
    void englishIsTheSourceOfEveryFile_data();
    void englishIsTheSourceOfEveryFile();
    void translatorGivesTheFile_data();
    void translatorGivesTheFile();
    void translationKeepsTheForm_data();
    void translationKeepsTheForm();
    void fillingAgainFollowsTheTranslator_data();
    void fillingAgainFollowsTheTranslator();

private:
    static void languages();
};

void TestCatalogueLanguages::languages()
{
    QTest::addColumn<QString>("code");
    for (const QString& code : Languages)
        QTest::newRow(qPrintable(code)) << code;
}

void TestCatalogueLanguages::everyShippedFileIsTested()
{
    QStringList expected;
    for (const QString& code : Languages)
        expected << QStringLiteral("catalogue_%1.ts").arg(code);
    for (const QString& code : OlderWordings)
        expected << QStringLiteral("catalogue_trad_%1.ts").arg(code);
    expected.sort();
    QCOMPARE(QDir(QStringLiteral(BEADORA_TRANSLATIONS_DIR)).entryList({"catalogue_*.ts"}, QDir::Files, QDir::Name),
             expected);
}

void TestCatalogueLanguages::fileIsFinished_data()
{
    languages();
}

void TestCatalogueLanguages::fileIsFinished()
{
    QFETCH(QString, code);
    const TsFile ts = readTs(tsPath(code));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QCOMPARE(ts.language, code);
    QCOMPARE(ts.sourceLanguage, QStringLiteral("en"));
    QCOMPARE(ts.contexts, QStringList{"Catalogue"});
    QCOMPARE(ts.messages.size(), piecesOf(Filled()).size());
    for (const Message& m : ts.messages) {
        QVERIFY2(m.type.isEmpty(), qPrintable(m.type + ": " + m.source));
        QVERIFY2(!m.translation.isEmpty(), qPrintable(m.source));
    }
}

void TestCatalogueLanguages::lupdateLeavesFileUnchanged_data()
{
    languages();
}

// With the options the build's update_translations target gives lupdate.
void TestCatalogueLanguages::lupdateLeavesFileUnchanged()
{
    QFETCH(QString, code);
    QFile shipped(tsPath(code));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray before = shipped.readAll();

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QFileInfo(shipped).fileName());
    QVERIFY(QFile::copy(shipped.fileName(), copy));
    QProcess lupdate;
    lupdate.start(QStringLiteral(BEADORA_LUPDATE),
                  {"-silent", "-locations", "none", QStringLiteral(BEADORA_CATALOGUE_SOURCE), "-ts", copy});
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());

    QFile updated(copy);
    QVERIFY(updated.open(QIODevice::ReadOnly));
    QCOMPARE(updated.readAll(), before);
}

void TestCatalogueLanguages::englishIsTheSourceOfEveryFile_data()
{
    languages();
}

void TestCatalogueLanguages::englishIsTheSourceOfEveryFile()
{
    QFETCH(QString, code);
    QStringList sources;
    for (const Message& m : readTs(tsPath(code)).messages)
        sources << m.source;
    QCOMPARE(sources, piecesOf(Filled()));
}

void TestCatalogueLanguages::translatorGivesTheFile_data()
{
    languages();
}

// The compiled translation in the program's resources is the shipped file.
void TestCatalogueLanguages::translatorGivesTheFile()
{
    QFETCH(QString, code);
    Installed installed(code);
    QCOMPARE(piecesOf(Filled()), translations(readTs(tsPath(code))));
}

void TestCatalogueLanguages::translationKeepsTheForm_data()
{
    languages();
}

// Two parts where the English has two, joined by one empty line and holding
// no other line break; each mystery title with the English number and
// references; capitals where the English meditation has them; and every piece
// translated.
void TestCatalogueLanguages::translationKeepsTheForm()
{
    QFETCH(QString, code);
    const Filled english;
    const QStringList englishPieces = piecesOf(english);
    const Installed installed(code);
    const Filled translated;

    auto checkJoin = [](const QString& text, int parts) {
        QCOMPARE(text.count(EmptyLine), parts - 1);
        QCOMPARE(text.count(QLatin1Char('\r')), 2 * (parts - 1));
        QCOMPARE(text.count(QLatin1Char('\n')), 2 * (parts - 1));
    };
    for (int index = 0; index <= 5; ++index)
        checkJoin(translated.prayer(index), index == 0 || index == 3 ? 2 : 1);
    for (int set = 1; set <= 3; ++set)
        for (int decade = 1; decade <= 5; ++decade) {
            checkJoin(translated.mystery(set, decade), 2);
            const QString title = translated.mystery(set, decade).section(EmptyLine, 0, 0);
            const QString englishTitle = english.mystery(set, decade).section(EmptyLine, 0, 0);
            const QRegularExpressionMatch form = TitleForm.match(title);
            const QRegularExpressionMatch englishForm = TitleForm.match(englishTitle);
            QVERIFY2(form.hasMatch(), qPrintable(title));
            QCOMPARE(form.captured(1), englishForm.captured(1));
            // The same references, each in the language's own form.
            QCOMPARE(referenceShape(form.captured(2)), referenceShape(englishForm.captured(2)));
            const QString meditation = translated.mystery(set, decade).section(EmptyLine, 1);
            const QString englishMeditation = english.mystery(set, decade).section(EmptyLine, 1);
            QVERIFY2(meditation.contains(Capitals) == englishMeditation.contains(Capitals), qPrintable(meditation));
        }

    const QStringList pieces = piecesOf(translated);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QVERIFY2(pieces[i] != englishPieces[i], qPrintable(pieces[i]));
        QVERIFY2(pieces[i] == pieces[i].trimmed() && !pieces[i].isEmpty(), qPrintable(pieces[i]));
    }
}

void TestCatalogueLanguages::fillingAgainFollowsTheTranslator_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    for (qsizetype i = 0; i < Languages.size(); ++i)
        QTest::addRow("%s then %s", qPrintable(Languages[i]), qPrintable(Languages[(i + 1) % Languages.size()]))
            << Languages[i] << Languages[(i + 1) % Languages.size()];
}

// One catalogue filled in English, then in one language, then in another
// and then in English again, as a change of language at run time does.
void TestCatalogueLanguages::fillingAgainFollowsTheTranslator()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    Filled catalogue;
    const QStringList english = piecesOf(catalogue);
    for (const QString& code : {first, second}) {
        Installed installed(code);
        catalogue.fill();
        QCOMPARE(piecesOf(catalogue), translations(readTs(tsPath(code))));
    }
    catalogue.fill();
    QCOMPARE(piecesOf(catalogue), english);
}

QTEST_GUILESS_MAIN(TestCatalogueLanguages)
#include "test_catalogue_languages.moc"
