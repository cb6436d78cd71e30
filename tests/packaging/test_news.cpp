// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// NEWS, which the source release and the Debian package carry, and the
// releases in the software centre's metadata tell the same releases, newest
// first, with the same dates and notes; the newest is the version this
// build makes, and the one the Debian package is made of.
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QTest>

namespace {

struct Release {
    QString version;
    QString date;
    QStringList notes;  // the paragraphs and list items, each on one line
};

QString sourceFile(const char* name)
{
    QFile file(QStringLiteral(BEADORA_SOURCE_DIR "/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// NEWS: each release begins with a line "Beadora VERSION (YYYY-MM-DD)";
// its notes are paragraphs and lists of items that begin with "- ",
// separated by empty lines.
QList<Release> newsReleases()
{
    static const QRegularExpression heading(QStringLiteral("^Beadora (\\S+) \\((\\d{4}-\\d\\d-\\d\\d)\\)$"));
    QList<Release> releases;
    bool newNote = true;
    for (const QString& line : sourceFile("NEWS").split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch match = heading.match(line); match.hasMatch()) {
            releases.append({match.captured(1), match.captured(2), {}});
            newNote = true;
        } else if (line.trimmed().isEmpty() || releases.isEmpty()) {
            newNote = true;
        } else if (line.startsWith(QLatin1String("- "))) {
            releases.last().notes.append(line.mid(2).trimmed());
            newNote = false;
        } else if (newNote) {
            releases.last().notes.append(line.trimmed());
            newNote = false;
        } else {
            releases.last().notes.last() += QLatin1Char(' ') + line.trimmed();
        }
    }
    return releases;
}

// The metadata's <release> elements with the untranslated paragraphs and
// list items of their descriptions.
QList<Release> metainfoReleases()
{
    QList<Release> releases;
    bool inRelease = false;
    QXmlStreamReader xml(sourceFile("resources/io.github.beadora.Beadora.metainfo.xml"));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("release"))
            inRelease = false;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("release")) {
            inRelease = true;
            releases.append({xml.attributes().value(QLatin1String("version")).toString(),
                             xml.attributes().value(QLatin1String("date")).toString(),
                             {}});
        } else if (inRelease && (xml.name() == QLatin1String("p") || xml.name() == QLatin1String("li"))
                   && !xml.attributes().hasAttribute(QLatin1String("xml:lang"))) {
            releases.last().notes.append(xml.readElementText().simplified());
        }
    }
    return releases;
}

}  // namespace

Q_DECLARE_METATYPE(Release)

class TestNews : public QObject {
    Q_OBJECT
private slots:
    void sameReleasesNewestFirst();
    void releaseNotes_data();
    void releaseNotes();
    void newestIsThisVersion_data();
    void newestIsThisVersion();
};

void TestNews::sameReleasesNewestFirst()
{
    QStringList news, metainfo;
    for (const Release& release : newsReleases())
        news.append(release.version);
    QString later = QStringLiteral("9999-12-31");
    for (const Release& release : metainfoReleases()) {
        metainfo.append(release.version);
        QVERIFY2(release.date <= later, qPrintable(release.version + QStringLiteral(" is out of order")));
        later = release.date;
    }
    QVERIFY(!metainfo.isEmpty());
    QCOMPARE(news, metainfo);
}

void TestNews::releaseNotes_data()
{
    QTest::addColumn<Release>("news");
    QTest::addColumn<Release>("metainfo");
    const QList<Release> news = newsReleases();
    const QList<Release> metainfo = metainfoReleases();
    for (qsizetype i = 0; i < qMin(news.size(), metainfo.size()); ++i)
        QTest::newRow(qPrintable(metainfo[i].version)) << news[i] << metainfo[i];
}

void TestNews::releaseNotes()
{
    QFETCH(Release, news);
    QFETCH(Release, metainfo);
    QCOMPARE(news.date, metainfo.date);
    QVERIFY(!metainfo.notes.isEmpty());
    QCOMPARE(news.notes, metainfo.notes);
}

void TestNews::newestIsThisVersion_data()
{
    QTest::addColumn<QString>("newest");
    const QList<Release> news = newsReleases();
    const QList<Release> metainfo = metainfoReleases();
    QTest::newRow("NEWS") << (news.isEmpty() ? QString() : news.first().version);
    QTest::newRow("metadata") << (metainfo.isEmpty() ? QString() : metainfo.first().version);
    // "beadora (1.00) unstable; urgency=medium", or with a revision of the
    // package's own after the version ("1.00-2").
    static const QRegularExpression debian(QStringLiteral("^beadora \\(([^)-]+)(-[^)]+)?\\) "));
    QTest::newRow("Debian changelog") << debian.match(sourceFile("debian/changelog")).captured(1);
}

void TestNews::newestIsThisVersion()
{
    QFETCH(QString, newest);
    QCOMPARE(newest, QStringLiteral(BEADORA_VERSION));
}

QTEST_APPLESS_MAIN(TestNews)
#include "test_news.moc"
