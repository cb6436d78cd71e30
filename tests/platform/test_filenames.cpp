// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// File names as bytes: every name, valid UTF-8 or not, comes back byte for
// byte from its text, and the text is what Python's surrogateescape makes of
// it, the reference for this mapping.
#include "filenames.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

namespace {

// What Python decodes each name to, as UTF-16 code units.
QList<QString> pythonDecodes(const QList<QByteArray>& names)
{
    QProcess python;
    // Names travel as one line of hex each, so a newline or any other byte inside a name cannot
    // break the framing. The answer needs surrogatepass because escaped bytes are lone surrogates,
    // which plain UTF-16 encoding refuses: byte e9 becomes U+DCE9 and is printed as e9dc.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys\n"
                                 "for line in sys.stdin:\n"
                                 "    name = bytes.fromhex(line.strip()).decode('utf-8', 'surrogateescape')\n"
                                 "    print(name.encode('utf-16-le', 'surrogatepass').hex())\n")});
    for (const QByteArray& name : names)
        python.write(name.toHex() + '\n');
    // Python's loop ends only at end of input; with the channel left open the wait below would run
    // into its timeout.
    python.closeWriteChannel();
    // An empty list fails both callers, which expect as many texts as they gave names.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return {};
    QList<QString> decoded;
    for (const QByteArray& line : python.readAllStandardOutput().split('\n')) {
        // The output ends in a newline, so split() gives one empty piece too many. An empty name
        // also prints an empty line, hence the count: for one name, "6100\n" gives "6100" and "",
        // and the second ends the loop.
        if (line.isEmpty() && decoded.size() == names.size())
            break;
        const QByteArray units = QByteArray::fromHex(line);
        decoded.append(QString(reinterpret_cast<const QChar*>(units.constData()), units.size() / 2));
    }
    return decoded;
}

}  // namespace

class TestFileNames : public QObject {
    Q_OBJECT
private slots:
    void keepsEveryByte_data();
    void keepsEveryByte();
    void keepsEveryByteOfAnyName();
    void showsANameOnOneLine();
};

void TestFileNames::keepsEveryByte_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("ASCII") << QByteArray("/usr/lib/beadora");
    QTest::newRow("UTF-8 of two, three and four bytes")
        << QByteArray("/Gebete f\xc3\xbcr \xe2\x82\xac \xf0\x9f\x93\xbf");
    QTest::newRow("Latin-1 e acute") << QByteArray("/caf\xe9/VODURURE");
    QTest::newRow("a lone continuation byte") << QByteArray("a\x80z");
    QTest::newRow("a sequence cut short") << QByteArray("a\xe2\x82z");
    QTest::newRow("a sequence cut short at the end") << QByteArray("a\xf0\x9f\x93");
    // The literal is split because "\xaf" followed directly by "b" would be read as one longer hex
    // escape.
    QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf" "b\xe0\x80\xaf");
    // Strict UTF-8 refuses these sequences, so each of the six bytes is escaped on its own, from
    // U+DCED to U+DCBF.
    QTest::newRow("an encoded surrogate") << QByteArray("a\xed\xa0\x80\xed\xbf\xbf");
    QTest::newRow("beyond U+10FFFF") << QByteArray("a\xf4\x90\x80\x80\xf5\x80\x80\x80");
    QTest::newRow("bytes never in UTF-8") << QByteArray("\xff\xfe\xc1");
    // The character becomes D83D DCFF and the byte DCE9. DCFF alone would stand for byte ff, so
    // encoding must take the pair together before it looks for escapes.
    QTest::newRow("an escaped byte right after a character beyond U+FFFF")
        << QByteArray("\xf0\x9f\x93\xbf\xe9");
}

void TestFileNames::keepsEveryByte()
{
    QFETCH(QByteArray, name);
    const QString text = platform::decodeFileName(name);
    // The round trip alone would accept any reversible mapping; this comparison pins down which
    // one it is.
    QCOMPARE(pythonDecodes({name}), QList<QString>{text});
    QCOMPARE(platform::encodeFileName(text), name);
}

// Random names, nearly all of them no UTF-8, and as many that are.
void TestFileNames::keepsEveryByteOfAnyName()
{
    // The fixed seed gives the same names on every run, so a failure can be repeated.
    QRandomGenerator random(1997);
    QList<QByteArray> names;
    for (int i = 0; i < 2000; ++i) {
        // The upper limit of bounded() is excluded: 1 to 23 bytes here, and values 1 to 255 below,
        // as a file name holds no zero byte.
        QByteArray name(random.bounded(1, 24), '\0');
        for (char& byte : name)
            // Bytes of every kind: ASCII, continuation and lead bytes.
            byte = char(random.bounded(1, 256));
        names.append(name);
        QString valid;
        for (int k = 0; k < 8; ++k) {
            char32_t c = char32_t(random.bounded(1, 0x110000));
            // Moves D800–DFFF down to D000–D7FF, which are valid characters.
            if (c >= 0xD800 && c <= 0xDFFF)  // surrogates are no characters
                c -= 0x800;
            valid += QString::fromUcs4(&c, 1);
        }
        names.append(valid.toUtf8());
    }
    const QList<QString> reference = pythonDecodes(names);
    // Guards the indexing below if Python failed or answered short.
    QCOMPARE(reference.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString text = platform::decodeFileName(names[i]);
        QVERIFY2(text == reference[i], names[i].toHex().constData());
        QVERIFY2(platform::encodeFileName(text) == names[i], names[i].toHex().constData());
    }
}

void TestFileNames::showsANameOnOneLine()
{
    // The undecodable byte shows as U+FFFD, the newline and the tab each as a question mark.
    QCOMPARE(platform::fileNameForDisplay("/tmp/caf\xe9\n/\tme1.bmp"),
             QString::fromUtf8("/tmp/caf\xef\xbf\xbd?/?me1.bmp"));
}

QTEST_GUILESS_MAIN(TestFileNames)
#include "test_filenames.moc"
