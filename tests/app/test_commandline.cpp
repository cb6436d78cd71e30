// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The command lines of the program and of the help viewer: what each asks
// for, with Qt's own options let through and everything else refused.
#include "commandline.h"
#include "viewercommandline.h"

#include <QTest>

using Request = platform::CommandLine::Request;
// The tables below hold a Request in a column and QFETCH takes it out again by its meta type,
// which this line declares to Qt.
Q_DECLARE_METATYPE(Request)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs the slots by name: the one ending in _data fills a table, and its partner then
    // runs once for each row.
    void requests_data();
    void requests();
    void language_data();
    void language();
};

// Each row holds the raw arguments, the program's name first, and everything the reader must make
// of them. The cells are streamed in the order of the columns and must have their types; a bare
// literal goes in as a QString.
void TestCommandLine::requests_data()
{
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Request>("request");
    QTest::addColumn<QStringList>("positional");
    // The first line of the text, and how many lines it has (0: not counted).
    QTest::addColumn<QString>("firstLine");
    // Compared with the number of '\n' in the text, so 3 means that the third line too ends in a
    // break.
    QTest::addColumn<int>("lines");

    QTest::newRow("no arguments") << false << QStringList{"beadora"} << Request::Start << QStringList{} << ""
                                  << 0;
    // The reader has to cope with a list that lacks even its first element.
    QTest::newRow("not even the program's name") << false << QStringList{} << Request::Start << QStringList{} << ""
                                                 << 0;
    // The values come in both forms, as the next argument (-style fusion) and joined
    // (-stylesheet=a.qss), beside options that take none, such as -reverse. The empty positional
    // list proves that no value is left over as an argument of the program's own.
    QTest::newRow("Qt's options, with values and alone")
        << false
        << QStringList{"beadora", "-style", "fusion", "-platform", "xcb", "-reverse", "--qwindowtitle", "T",
                       "-stylesheet=a.qss", "-name", "n", "-display", ":1", "-nograb", "-session", "s_1"}
        << Request::Start << QStringList{} << "" << 0;
    QTest::newRow("a Qt option as -name=value where Qt reads it so")
        << false << QStringList{"beadora", "-style=fusion"} << Request::Start << QStringList{} << "" << 0;
    // Unlike -style=fusion above, this joined form is refused. The message names the option with
    // one dash although two were typed.
    QTest::newRow("a Qt option as -name=value where Qt would pass over it")
        << false << QStringList{"beadora", "--platform=xcb"} << Request::Refuse << QStringList{}
        << "beadora: The value of '-platform' comes as the next argument, as in '-platform xcb'." << 3;
    QTest::newRow("a Qt option without its value")
        << false << QStringList{"beadora", "-platform"} << Request::Refuse << QStringList{}
        << "beadora: Missing value after '-platform'." << 3;
    // The help wins although --version stands before it.
    QTest::newRow("help before version") << false << QStringList{"beadora", "--version", "-h"} << Request::ShowHelp
                                         << QStringList{} << "Usage: beadora [options]" << 0;
    QTest::newRow("version after a Qt option") << false << QStringList{"beadora", "-reverse", "-v"}
                                               << Request::ShowVersion << QStringList{} << "beadora 1.00" << 0;
    QTest::newRow("a value given to --version")
        << false << QStringList{"beadora", "--version=2"} << Request::Refuse << QStringList{}
        << "beadora: Unexpected value after '--version'." << 3;
    // The letters are not split into -h and -v: they are read as one option named "hv", which does
    // not exist.
    QTest::newRow("short options run together") << false << QStringList{"beadora", "-hv"} << Request::Refuse
                                                << QStringList{} << "beadora: Unknown option 'hv'." << 3;
    // The line break and the escape character each become '?'. Were the break let through, the
    // first line would end after "bo" and the text would count 4 breaks instead of 3.
    QTest::newRow("a line break in an unknown option")
        << false << QStringList{"beadora", "--bo\ngus\x1b[2J"} << Request::Refuse << QStringList{}
        << "beadora: Unknown option 'bo?gus?[2J'." << 3;
    // After "--" the word --help is a plain argument, and since the program takes none, it is
    // refused instead of showing the help.
    QTest::newRow("an option after --") << false << QStringList{"beadora", "--", "--help"} << Request::Refuse
                                        << QStringList{} << "beadora: Unexpected argument '--help'." << 3;

    QTest::newRow("viewer: the help file after a Qt option")
        << true << QStringList{"winhelp", "-style", "fusion", "/p/VODURURE.HLP"} << Request::Start
        << QStringList{"/p/VODURURE.HLP"} << "" << 0;
    // The "--" itself is dropped and what follows is kept as it stands, so "-help" arrives as a
    // file name.
    QTest::newRow("viewer: a help file whose name begins with a dash")
        << true << QStringList{"winhelp", "--", "-help"} << Request::Start << QStringList{"-help"} << "" << 0;
    // A missing file is no error at this stage: the request is still Start, and whoever uses the
    // result must expect an empty positional list.
    QTest::newRow("viewer: no help file") << true << QStringList{"winhelp"} << Request::Start << QStringList{} << ""
                                          << 0;
    // The message names the second file, the first one too many. On a refusal the positional list
    // is empty, even though "a" was acceptable.
    QTest::newRow("viewer: two help files") << true << QStringList{"winhelp", "a", "b"} << Request::Refuse
                                            << QStringList{} << "winhelp: Unexpected argument 'b'." << 3;
    QTest::newRow("viewer: help") << true << QStringList{"winhelp", "-h", "a"} << Request::ShowHelp
                                  << QStringList{} << "Usage: winhelp [options] FILE" << 0;
    QTest::newRow("viewer: version") << true << QStringList{"winhelp", "--version"} << Request::ShowVersion
                                     << QStringList{} << "winhelp (Beadora) 1.00" << 0;
}

void TestCommandLine::requests()
{
    QFETCH(bool, viewer);
    QFETCH(QStringList, arguments);
    QFETCH(Request, request);
    QFETCH(QStringList, positional);
    QFETCH(QString, firstLine);
    QFETCH(int, lines);

    // Both readers return the same structure, so one test body serves both programs.
    const platform::CommandLine read = viewer ? readViewerCommandLine(arguments) : readProgramCommandLine(arguments);
    QCOMPARE(read.request, request);
    QCOMPARE(read.positional, positional);
    // The section is the text up to the first '\n', or the whole text if it has none, so an
    // expected "" also demands that a start has nothing to say at the top.
    QCOMPARE(read.text.section('\n', 0, 0), firstLine);
    if (lines > 0)
        QCOMPARE(read.text.count('\n'), lines);
}

// Wherever the request is Refuse, the expected language is empty, even if a code was given.
void TestCommandLine::language_data()
{
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Request>("request");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("none") << false << QStringList{"beadora"} << Request::Start << "" << "";
    QTest::newRow("--language CODE") << false << QStringList{"beadora", "--language", "la"} << Request::Start << "la"
                                     << "";
    QTest::newRow("--language=CODE") << false << QStringList{"beadora", "--language=pl"} << Request::Start << "pl"
                                     << "";
    QTest::newRow("-language CODE, as Qt's options are written")
        << false << QStringList{"beadora", "-language", "es"} << Request::Start << "es" << "";
    QTest::newRow("English") << false << QStringList{"beadora", "--language", "en"} << Request::Start << "en" << "";
    // Both codes are on offer, so it is the order alone that decides for "fr".
    QTest::newRow("the last of two") << false << QStringList{"beadora", "--language", "de", "--language", "fr"}
                                     << Request::Start << "fr" << "";
    QTest::newRow("with the help, which speaks it")
        << false << QStringList{"beadora", "--help", "--language", "it"} << Request::ShowHelp << "it"
        << "Usage: beadora [options]";
    // The message lists the codes in a fixed order. The same list stands in five rows of this
    // table, which must all change when a language is added.
    QTest::newRow("a language not offered")
        << false << QStringList{"beadora", "--language", "sv"} << Request::Refuse << ""
        << "beadora: Unknown language 'sv': CODE is one of en la es pt it fr de pl.";
    // Codes are compared exactly: capitals do not match, and further down "de_DE" is not cut to
    // "de".
    QTest::newRow("a code in capitals") << false << QStringList{"beadora", "--language", "DE"} << Request::Refuse
                                        << "" << "beadora: Unknown language 'DE': CODE is one of en la es pt it fr de pl.";
    // An empty argument still counts as a value, so the complaint is about an unknown language and
    // not, as in the row "no code", about a missing value.
    QTest::newRow("an empty code") << false << QStringList{"beadora", "--language", ""} << Request::Refuse << ""
                                   << "beadora: Unknown language '': CODE is one of en la es pt it fr de pl.";
    QTest::newRow("a locale's name") << false << QStringList{"beadora", "--language", "de_DE"} << Request::Refuse
                                     << "" << "beadora: Unknown language 'de_DE': CODE is one of en la es pt it fr de pl.";
    // A bad code outweighs the help, whereas a good one beside --help, as in the row with "it",
    // lets the help through.
    QTest::newRow("a language not offered, with the help")
        << false << QStringList{"beadora", "--language", "xx", "-h"} << Request::Refuse << ""
        << "beadora: Unknown language 'xx': CODE is one of en la es pt it fr de pl.";
    QTest::newRow("no code") << false << QStringList{"beadora", "--language"} << Request::Refuse << ""
                             << "beadora: Missing value after '--language'.";
    QTest::newRow("viewer: takes none") << true << QStringList{"winhelp", "--language", "de", "f"} << Request::Refuse
                                        << "" << "winhelp: Unknown option 'language'.";
}

void TestCommandLine::language()
{
    QFETCH(bool, viewer);
    QFETCH(QStringList, arguments);
    QFETCH(Request, request);
    QFETCH(QString, language);
    QFETCH(QString, firstLine);

    const platform::CommandLine read = viewer ? readViewerCommandLine(arguments) : readProgramCommandLine(arguments);
    QCOMPARE(read.request, request);
    QCOMPARE(read.language, language);
    QCOMPARE(read.text.section('\n', 0, 0), firstLine);
    // The breaks on both sides and the two spaces pin the option to a line of its own in the usage
    // text.
    if (request == Request::ShowHelp)
        QVERIFY(read.text.contains("\n  --language CODE\n"));
}

// Without a GUI application the test needs no display; the readers work on plain string lists.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
