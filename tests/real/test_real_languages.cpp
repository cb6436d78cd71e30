// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The real program in each of its languages, read through the accessibility
// bus as a screen reader reads it: chosen by the desktop's language or by
// --language, in the window's menu of choices, which changes every text at
// once and is remembered, in today's wording and the traditional one, and
// with a settings file that cannot be used.
#include "realprogram.h"
#include "../languages.h"
#include "catalogue.h"
#include "language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// The devotion's texts as the program's own catalogue gives them in the
// language in use here, which the window must show in that language.
struct Texts : prayers::Catalogue {
    // The language has to be chosen before the rest, because the set names are taken from the
    // catalogue in whatever language is then in use. It is chosen for the test's own process; the
    // program under test runs in another process and gets its language from its environment or
    // command line.
    explicit Texts(const QString& code)
    {
        platform::useLanguage(code);
        buildCrlf();
        fillPrayerText();
        for (const std::string& name : mysterySetNames())
            setNames << QString::fromStdString(name);
    }
    QString prayer(int index) const
    {
        // The catalogue's texts have Windows line ends, while the comparisons with what the bus
        // gives expect a bare newline, so "a\r\nb" becomes "a\nb".
        return QString::fromStdString(PrayerText[size_t(index)]).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    QStringList sets() const { return setNames; }

private:
    QStringList setNames;
};

// The row of the shared table for a code such as "de". A code that is not in the table gives the
// first row instead of an error, so a mistyped code in a data row shows up as a comparison with
// another language's texts.
const languages::Expected& expected(const QString& code)
{
    for (const languages::Expected& language : languages::All)
        if (code == QLatin1String(language.code))
            return language;
    return languages::All[0];
}

// The names of the controls with one role, in the order in which the bus lists them. Nothing is
// sorted and unnamed controls give empty strings, so a caller that does not care about order has
// to sort for itself.
QStringList namesOf(RealProgram& program, const QString& role)
{
    QStringList names;
    for (const QJsonValue& node : program.controls())
        if (node.toObject().value("role").toString() == role)
            names << node.toObject().value("name").toString();
    return names;
}

QString frameName(RealProgram& program)
{
    // A node without a name gives an empty string rather than an error, so this can be asked again
    // and again in waitFor while the window is still changing.
    return program.node("frame").value("name").toString();
}

QString position(RealProgram& program)
{
    // The place in the devotion, such as "Opening prayers, Our Father", is read from the
    // description of the filler node, not from its name.
    return program.node("filler").value("description").toString();
}

// Turns "NAME=value" strings into an environment that holds just those variables.
QProcessEnvironment environment(const QStringList& variables)
{
    QProcessEnvironment env;
    // Only the first equals sign divides name from value: "LANGUAGE=sv:es:de" gives LANGUAGE and
    // "sv:es:de", and a value with an equals sign of its own would stay whole.
    for (const QString& variable : variables)
        env.insert(variable.section('=', 0, 0), variable.section('=', 1));
    return env;
}

// Whether a window of the program other than the main one is on the screen:
// the menu of choices, which the accessibility bus shows only through the
// focus of its entries, as Qt leaves pop-ups out of the tree.
bool menuIsOpen(const Desktop& desktop, RealProgram& program)
{
    // The search is limited to the program's own process, so a help viewer that is open at the
    // same time is not taken for the menu. The name pattern matches any name.
    const QStringList shown =
        desktop.search({"--all", "--onlyvisible", "--pid", QString::number(program.pid()), "--name", ".*"});
    // The main window is itself one of the results, so one window means no menu and two mean that
    // it is open.
    return shown.size() > 1;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // QVERIFY leaves the function with a plain return, which is why this helper gives back
    // nothing. The file is closed, and its bytes written out, when the object goes at the end,
    // before a caller goes on to start the program.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The program's lines on standard error, less Qt's own about the desktop.
QStringList errorLines(const QString& path)
{
    // Empty lines are dropped as well, so the number of entries is the number of messages, which
    // the test of unusable settings relies on when it asks for exactly one.
    QStringList lines;
    for (const QString& line : readTextFile(path).split('\n', Qt::SkipEmptyParts))
        if (!line.startsWith("QStandardPaths:"))
            lines << line;
    return lines;
}

}  // namespace

// One desktop serves all the tests, but each test starts its own program on it and ends it with
// Esc, expecting exit code 0. A test that left a window open could disturb the window searches of
// the next one. Tests that need settings give the program a temporary folder through
// XDG_CONFIG_HOME.
class TestRealLanguages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void speaksItsLanguage_data();
    void speaksItsLanguage();
    void theMenuChangesAtOnceAndIsRemembered_data();
    void theMenuChangesAtOnceAndIsRemembered();
    void theCommandLineIsForOneRun();
    void prayersInEitherWording_data();
    void prayersInEitherWording();
    void unusableSettingsStartTheProgram_data();
    void unusableSettingsStartTheProgram();
    void theViewerSpeaksTheProgramsLanguage_data();
    void theViewerSpeaksTheProgramsLanguage();
    void helpAfterALanguageChangeIsInTheNewLanguage();

private:
    // Held by pointer because it is made in initTestCase, after the check for the tools, and not
    // when the test object is constructed.
    std::unique_ptr<Desktop> desktop;
};

void TestRealLanguages::initTestCase()
{
    // This comes first so that no desktop is started where the tools for it are missing.
    SKIP_WITHOUT_NEEDED_TOOLS();
    desktop = std::make_unique<Desktop>();
    QVERIFY(desktop->isReady());
}

// Each language is tried twice, once through LANG and once through --language. The rows after the
// loop give variables that disagree with each other, so that the language shown tells which of
// them counted.
void TestRealLanguages::speaksItsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("arguments");
    for (const languages::Expected& language : languages::All) {
        const QString code = QString::fromLatin1(language.code);
        QTest::newRow(qPrintable(code + " by LANG"))
            << code << QStringList{"LANG=" + QString::fromLatin1(language.locale)} << QStringList{};
        QTest::newRow(qPrintable(code + " by --language")) << code << QStringList{} << QStringList{"--language", code};
    }
    // Which of the desktop's languages counts, as Qt reads them.
    QTest::newRow("LANGUAGE before LANG") << "fr" << QStringList{"LANGUAGE=fr", "LANG=de_DE.UTF-8"} << QStringList{};
    // Swedish is not offered and is passed over, Spanish is the first that is, and neither the
    // German after it nor the German of LANG is reached.
    QTest::newRow("the first of LANGUAGE that is offered")
        << "es" << QStringList{"LANGUAGE=sv:es:de", "LANG=de_DE.UTF-8"} << QStringList{};
    // Three different languages, so that a wrong order of precedence would show as Polish or
    // German instead of Italian.
    QTest::newRow("LC_ALL before LC_MESSAGES and LANG")
        << "it" << QStringList{"LC_ALL=it_IT.UTF-8", "LC_MESSAGES=pl_PL.UTF-8", "LANG=de_DE.UTF-8"} << QStringList{};
    QTest::newRow("LC_MESSAGES before LANG") << "pl" << QStringList{"LC_MESSAGES=pl_PL.UTF-8", "LANG=de_DE.UTF-8"}
                                             << QStringList{};
    // There is one Portuguese, so the country in pt_BR must not keep the language from being
    // found.
    QTest::newRow("Brazil's Portuguese") << "pt" << QStringList{"LANG=pt_BR.UTF-8"} << QStringList{};
    // Swedish has no texts here, and the program is expected to fall back to English.
    QTest::newRow("a language not offered") << "en" << QStringList{"LANG=sv_SE.UTF-8"} << QStringList{};
    QTest::newRow("--language before the desktop's")
        << "la" << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--language", "la"};
}

void TestRealLanguages::speaksItsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    const languages::Expected& shown = expected(language);
    // Puts the test's own process into the same language as the program, so that both sides of the
    // later comparisons come from the same catalogue.
    const Texts texts(language);

    RealProgram program(*desktop, arguments, environment(variables));
    QVERIFY(program.waitForWindow());
    QVERIFY(program.waitForControls());
    QCOMPARE(frameName(program), QString::fromUtf8(shown.title));
    // Both lists are sorted before they are compared: the test asks that exactly these five
    // captions are there, not in which order the bus gives them.
    QStringList buttons = namesOf(program, "push button");
    buttons.sort();
    QStringList captions{QString::fromUtf8(shown.next), QString::fromUtf8(shown.previous),
                         QString::fromUtf8(shown.help), QString::fromUtf8(shown.about),
                         QString::fromUtf8(shown.exit)};
    captions.sort();
    QCOMPARE(buttons, captions);
    // The sets are compared unsorted, so here the order in the list counts too.
    QCOMPARE(namesOf(program, "list item"), texts.sets());
    QCOMPARE(program.prayer(), texts.prayer(0));

    // The first step, with that language's key.
    program.key(QString::fromLatin1(shown.nextKey));
    // The key is handled in another process, so the new prayer has to be waited for. Once it is
    // there, the position is expected to have changed with it and is compared without a further
    // wait.
    QVERIFY(program.waitFor([&](RealProgram& p) { return p.prayer() == texts.prayer(1); }));
    QCOMPARE(position(program), QString::fromUtf8(shown.opening));

    // The help of that language, from that language's key.
    if (!arguments.isEmpty()) {
        // Only the rows with arguments come here. As every language has a --language row, each
        // one's help is still opened, without doing it again for the rows that differ only in
        // variables.
        program.key(QString::fromLatin1(shown.helpKey));
        QStringList viewer;
        // The condition also stores what it finds, so the window that ended the wait is the one
        // closed below, with no second search that might give another answer.
        QVERIFY(program.waitFor(
            [&](RealProgram&) { return !(viewer = desktop->windowsNamed(QString::fromUtf8(shown.helpTitle))).isEmpty(); }));
        QVERIFY(desktop->closeWindow(viewer.first()));
        QVERIFY(program.waitFor(
            [&](RealProgram&) { return desktop->windowsNamed(QString::fromUtf8(shown.helpTitle)).isEmpty(); }));
        // The viewer had the focus; without giving it back to the main window, the Esc below might
        // not reach the program.
        QVERIFY(program.focusWindow());
    }
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

void TestRealLanguages::theMenuChangesAtOnceAndIsRemembered_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("a right-click") << "click";
    QTest::newRow("Shift+F10") << "shift+F10";
    QTest::newRow("the Menu key") << "Menu";
}

// Two runs share one settings folder. The first changes the language from the menu, and the
// second, started with the same environment and no arguments, must come up in German.
void TestRealLanguages::theMenuChangesAtOnceAndIsRemembered()
{
    QFETCH(QString, way);
    QTemporaryDir config;
    // No language is named here, so the first run is expected in English, which is why its first
    // step is awaited by its English text.
    const QProcessEnvironment env = environment({"XDG_CONFIG_HOME=" + config.path()});
    const Texts german(QStringLiteral("de"));
    {
        // The inner block ends the first run completely before the settings file is read and the
        // second run starts.
        RealProgram program(*desktop, QStringList{}, env);
        QVERIFY(program.waitForWindow());
        QVERIFY(program.waitForControls());
        program.key("alt+n");
        QVERIFY(program.waitFor([](RealProgram& p) { return position(p) == "Opening prayers, Our Father"; }));
        // Button 3 is the right one. The two other ways are names of keys and are sent as they
        // stand.
        if (way == "click")
            program.click(QPoint(450, 100), 3);
        else
            program.key(way);
        QVERIFY(program.waitFor([&](RealProgram& p) { return menuIsOpen(*desktop, p); }));
        // Deutsch, by its access key.
        program.key("d");
        // The new title is the sign that the choice has been carried out; the list, the position
        // and the prayer are then compared at once, since all the texts are to change together.
        QVERIFY(program.waitFor([](RealProgram& p) { return frameName(p) == "Beadora für Windows, v.5.0"; }));
        QCOMPARE(namesOf(program, "list item"), german.sets());
        // The same step, now in German, and the step not counted as a move:
        // the next one goes on from there.
        QCOMPARE(position(program), QStringLiteral("Eröffnungsgebete, Vaterunser"));
        // Index 1 is the Our Father, reached by the one press of Alt+N above. The next press must
        // lead to the first of three Hail Marys; had the change of language counted as a move, it
        // would lead elsewhere.
        QCOMPARE(program.prayer(), german.prayer(1));
        program.key("alt+n");
        QVERIFY(program.waitFor([](RealProgram& p) { return position(p) == "Eröffnungsgebete, Ave Maria 1 von 3"; }));
        program.key("Escape");
        QCOMPARE(program.waitForExit(), 0);
    }
    QVERIFY(readTextFile(config.filePath("beadora/beadora.conf")).contains("language=de"));
    // The German can only come from the settings file, as neither the variables nor the arguments
    // mention it.
    RealProgram again(*desktop, QStringList{}, env);
    QVERIFY(again.waitForWindow());
    QVERIFY(again.waitFor([](RealProgram& p) { return frameName(p) == "Beadora für Windows, v.5.0"; }, 20000));
    again.key("Escape");
    QCOMPARE(again.waitForExit(), 0);
}

// The settings file says Italian throughout. The first run asks for Latin on its command line and
// must get it; the second asks for nothing and must show Italian again, which it would not do if
// the first had saved its Latin.
void TestRealLanguages::theCommandLineIsForOneRun()
{
    QTemporaryDir config;
    QVERIFY(QDir().mkpath(config.filePath("beadora")));
    writeFile(config.filePath("beadora/beadora.conf"), "[General]\nlanguage=it\n");
    const QProcessEnvironment env = environment({"XDG_CONFIG_HOME=" + config.path()});
    struct Start {
        QStringList arguments;
        QString title;
    };
    // The order matters: the run without arguments has to follow the one with them to show that
    // nothing was remembered.
    for (const Start& start : {Start{{"--language", "la"}, "Beadora pro Windows, v.5.0"},
                               Start{{}, "Beadora per Windows, v.5.0"}}) {
        RealProgram program(*desktop, start.arguments, env);
        QVERIFY(program.waitForWindow());
        QVERIFY(program.waitFor([&](RealProgram& p) { return frameName(p) == start.title; }, 20000));
        program.key("Escape");
        QCOMPARE(program.waitForExit(), 0);
    }
}

// Each language has a row for either wording. In English, Latin, Portuguese and Polish the two
// rows expect the same Our Father, so there the setting must change nothing; in Spanish, Italian,
// French and German they differ. The spoken title is the same in both rows of a language.
void TestRealLanguages::prayersInEitherWording_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("traditional");
    // The Our Father, and the title of the first Joyful mystery as a screen
    // reader reads it.
    QTest::addColumn<QString>("ourFather");
    QTest::addColumn<QString>("spokenTitle");
    // The whole prayer is compared, so every character counts, including the two spaces after
    // "heaven.".
    const QString english = QStringLiteral(
        "Our Father, who art in heaven, hallowed be thy name; thy kingdom come; thy will be done on earth as it is in "
        "heaven.  Give us this day our daily bread; and forgive us our trespasses, as we forgive those who trespass "
        "against us; and lead us not into temptation, but deliver us from evil.");
    for (const bool traditional : {false, true})
        QTest::newRow(traditional ? "en, traditional" : "en, today")
            << "en" << traditional << english << "1. The Annunciation (Luke, chapter 1, verses 26 to 38; Isaiah, chapter 7, verses 10 to 15)";
    QTest::newRow("la, today") << "la" << false
        << QString::fromUtf8("Pater noster, qui es in caelis, sanctificetur nomen tuum: adveniat regnum tuum: fiat voluntas tua, sicut in caelo et in terra. Panem nostrum cotidianum da nobis hodie: et dimitte nobis debita nostra, sicut et nos dimittimus debitoribus nostris: et ne nos inducas in tentationem: sed libera nos a malo.")
        << QString::fromUtf8("1. Annuntiatio (Lucas, capitulum 1, versus 26 ad 38; Isaias, capitulum 7, versus 10 ad 15)");
    QTest::newRow("la, traditional") << "la" << true
        << QString::fromUtf8("Pater noster, qui es in caelis, sanctificetur nomen tuum: adveniat regnum tuum: fiat voluntas tua, sicut in caelo et in terra. Panem nostrum cotidianum da nobis hodie: et dimitte nobis debita nostra, sicut et nos dimittimus debitoribus nostris: et ne nos inducas in tentationem: sed libera nos a malo.")
        << QString::fromUtf8("1. Annuntiatio (Lucas, capitulum 1, versus 26 ad 38; Isaias, capitulum 7, versus 10 ad 15)");
    QTest::newRow("es, today") << "es" << false
        << QString::fromUtf8("Padre nuestro, que estás en el cielo, santificado sea tu nombre; venga a nosotros tu reino; hágase tu voluntad en la tierra como en el cielo. Danos hoy nuestro pan de cada día; perdona nuestras ofensas, como también nosotros perdonamos a los que nos ofenden; no nos dejes caer en la tentación, y líbranos del mal.")
        << QString::fromUtf8("1. La Anunciación (Lucas, capítulo 1, versículos 26 a 38; Isaías, capítulo 7, versículos 10 a 15)");
    QTest::newRow("es, traditional") << "es" << true
        << QString::fromUtf8("Padre nuestro, que estás en los cielos, santificado sea tu nombre, venga a nosotros tu reino, hágase tu voluntad así en la tierra como en el cielo. El pan nuestro de cada día dánosle hoy; y perdónanos nuestras deudas, así como nosotros perdonamos a nuestros deudores, y no nos dejes caer en la tentación, mas líbranos del mal.")
        << QString::fromUtf8("1. La Anunciación (Lucas, capítulo 1, versículos 26 a 38; Isaías, capítulo 7, versículos 10 a 15)");
    QTest::newRow("pt, today") << "pt" << false
        << QString::fromUtf8("Pai nosso, que estais nos céus, santificado seja o vosso nome; venha a nós o vosso reino; seja feita a vossa vontade, assim na terra como no céu. O pão nosso de cada dia nos dai hoje; perdoai-nos as nossas ofensas, assim como nós perdoamos a quem nos tem ofendido; e não nos deixeis cair em tentação, mas livrai-nos do mal.")
        << QString::fromUtf8("1. A Anunciação (Lucas, capítulo 1, versículos 26 a 38; Isaías, capítulo 7, versículos 10 a 15)");
    QTest::newRow("pt, traditional") << "pt" << true
        << QString::fromUtf8("Pai nosso, que estais nos céus, santificado seja o vosso nome; venha a nós o vosso reino; seja feita a vossa vontade, assim na terra como no céu. O pão nosso de cada dia nos dai hoje; perdoai-nos as nossas ofensas, assim como nós perdoamos a quem nos tem ofendido; e não nos deixeis cair em tentação, mas livrai-nos do mal.")
        << QString::fromUtf8("1. A Anunciação (Lucas, capítulo 1, versículos 26 a 38; Isaías, capítulo 7, versículos 10 a 15)");
    QTest::newRow("it, today") << "it" << false
        << QString::fromUtf8("Padre nostro, che sei nei cieli, sia santificato il tuo nome; venga il tuo regno, sia fatta la tua volontà, come in cielo così in terra. Dacci oggi il nostro pane quotidiano, e rimetti a noi i nostri debiti come anche noi li rimettiamo ai nostri debitori, e non abbandonarci alla tentazione, ma liberaci dal male.")
        << QString::fromUtf8("1. L’Annunciazione (Luca, capitolo 1, versetti da 26 a 38; Isaia, capitolo 7, versetti da 10 a 15)");
    // Differs from today's wording in two places: "come noi" for "come anche noi", and "non ci
    // indurre in tentazione" for "non abbandonarci alla tentazione".
    QTest::newRow("it, traditional") << "it" << true
        << QString::fromUtf8("Padre nostro, che sei nei cieli, sia santificato il tuo nome; venga il tuo regno, sia fatta la tua volontà, come in cielo così in terra. Dacci oggi il nostro pane quotidiano, e rimetti a noi i nostri debiti come noi li rimettiamo ai nostri debitori, e non ci indurre in tentazione, ma liberaci dal male.")
        << QString::fromUtf8("1. L’Annunciazione (Luca, capitolo 1, versetti da 26 a 38; Isaia, capitolo 7, versetti da 10 a 15)");
    QTest::newRow("fr, today") << "fr" << false
        << QString::fromUtf8("Notre Père, qui es aux cieux, que ton nom soit sanctifié, que ton règne vienne, que ta volonté soit faite sur la terre comme au ciel. Donne-nous aujourd’hui notre pain de ce jour. Pardonne-nous nos offenses, comme nous pardonnons aussi à ceux qui nous ont offensés. Et ne nous laisse pas entrer en tentation, mais délivre-nous du Mal.")
        << QString::fromUtf8("1. L’Annonciation (Luc, chapitre 1, versets 26 à 38; Isaïe, chapitre 7, versets 10 à 15)");
    // The traditional French says "vous" to God where today's says "tu", so nearly every clause
    // differs.
    QTest::newRow("fr, traditional") << "fr" << true
        << QString::fromUtf8("Notre Père, qui êtes aux cieux, que votre nom soit sanctifié, que votre règne arrive, que votre volonté soit faite sur la terre comme au ciel. Donnez-nous aujourd’hui notre pain quotidien. Pardonnez-nous nos offenses comme nous pardonnons à ceux qui nous ont offensés. Et ne nous laissez pas succomber à la tentation, mais délivrez-nous du mal.")
        << QString::fromUtf8("1. L’Annonciation (Luc, chapitre 1, versets 26 à 38; Isaïe, chapitre 7, versets 10 à 15)");
    QTest::newRow("de, today") << "de" << false
        << QString::fromUtf8("Vater unser im Himmel, geheiligt werde dein Name. Dein Reich komme. Dein Wille geschehe, wie im Himmel, so auf Erden. Unser tägliches Brot gib uns heute. Und vergib uns unsere Schuld, wie auch wir vergeben unseren Schuldigern. Und führe uns nicht in Versuchung, sondern erlöse uns von dem Bösen.")
        << QString::fromUtf8("1. Die Verkündigung (Lukas, Kapitel 1, Verse 26 bis 38; Jesaja, Kapitel 7, Verse 10 bis 15)");
    QTest::newRow("de, traditional") << "de" << true
        << QString::fromUtf8("Vater unser, der du bist im Himmel, geheiligt werde dein Name. Zu uns komme dein Reich. Dein Wille geschehe, wie im Himmel, also auch auf Erden. Unser tägliches Brot gib uns heute, und vergib uns unsere Schuld, wie auch wir vergeben unsern Schuldigern. Und führe uns nicht in Versuchung, sondern erlöse uns von dem Übel.")
        << QString::fromUtf8("1. Die Verkündigung (Lukas, Kapitel 1, Verse 26 bis 38; Jesaja, Kapitel 7, Verse 10 bis 15)");
    QTest::newRow("pl, today") << "pl" << false
        << QString::fromUtf8("Ojcze nasz, któryś jest w niebie, święć się imię Twoje, przyjdź królestwo Twoje, bądź wola Twoja jako w niebie, tak i na ziemi. Chleba naszego powszedniego daj nam dzisiaj i odpuść nam nasze winy, jako i my odpuszczamy naszym winowajcom, i nie wódź nas na pokuszenie, ale nas zbaw ode złego.")
        << QString::fromUtf8("1. Zwiastowanie Najświętszej Maryi Pannie (Ewangelia według świętego Łukasza, rozdział 1, wersety od 26 do 38; Księga Izajasza, rozdział 7, wersety od 10 do 15)");
    QTest::newRow("pl, traditional") << "pl" << true
        << QString::fromUtf8("Ojcze nasz, któryś jest w niebie, święć się imię Twoje, przyjdź królestwo Twoje, bądź wola Twoja jako w niebie, tak i na ziemi. Chleba naszego powszedniego daj nam dzisiaj i odpuść nam nasze winy, jako i my odpuszczamy naszym winowajcom, i nie wódź nas na pokuszenie, ale nas zbaw ode złego.")
        << QString::fromUtf8("1. Zwiastowanie Najświętszej Maryi Pannie (Ewangelia według świętego Łukasza, rozdział 1, wersety od 26 do 38; Księga Izajasza, rozdział 7, wersety od 10 do 15)");
}

// Today's wording, or the traditional one as the settings file remembers it:
// the Our Father on the accessibility bus and on the screen, and the first
// mystery's title with its references in the language's words.
void TestRealLanguages::prayersInEitherWording()
{
    QFETCH(QString, language);
    QFETCH(bool, traditional);
    QFETCH(QString, ourFather);
    QFETCH(QString, spokenTitle);
    QTemporaryDir config;
    QVERIFY(QDir().mkpath(config.filePath("beadora")));
    // For today's wording no settings file is written at all, so those rows also test what the
    // program does by default.
    if (traditional)
        writeFile(config.filePath("beadora/beadora.conf"), "[General]\ntraditionalWording=true\n");
    // A Monday: the Joyful Mysteries.
    QProcessEnvironment env = fakedClock("UTC", "@2025-10-20 12:00:00");
    // Added to the environment that sets the clock, not put in its place; otherwise the set of
    // mysteries would depend on the day the test is run.
    env.insert("XDG_CONFIG_HOME", config.path());
    // The language comes from the command line, so the settings file has to hold nothing but the
    // wording.
    RealProgram program(*desktop, QStringList{"--language", language}, env);
    QVERIFY(program.waitForWindow());
    QVERIFY(program.waitForControls());
    const QString next = QString::fromLatin1(expected(language).nextKey);
    program.key(next);
    // A box without a reference is named on the bus by the text it shows.
    QVERIFY(program.waitFor([&](RealProgram& p) { return p.prayer() == ourFather; }));
    // On to the first Glory Be, which shows the first mystery.
    for (int step = 3; step <= 6; ++step)
        program.key(next);
    // The program starts at step 1 and the first key led to step 2, the Our Father. The four keys
    // for steps 3 to 6 pass the three Hail Marys and reach the Glory Be. The mystery box is empty
    // until then, so its first text shows the arrival.
    QVERIFY(program.waitFor([](RealProgram& p) { return !p.mystery().isEmpty(); }));
    // Only the first line of the box is the title; whatever follows it is left out of the
    // comparison.
    QCOMPARE(program.mystery().section(QLatin1Char('\n'), 0, 0), spokenTitle);
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

void TestRealLanguages::unusableSettingsStartTheProgram_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("error");  // what the line on standard error says

    QTest::newRow("corrupt") << "corrupt" << "is corrupt; the program starts in the desktop's language.";
    QTest::newRow("an unknown language") << "unknown"
                                         << "names the language \"xx\", which the program does not offer";
    QTest::newRow("a directory") << "directory" << "is a directory, not a file";
    // Opening a pipe to read waits until someone opens it to write, and here nobody does. A
    // program that opened its settings without looking at the kind of file could hang before it
    // showed a window.
    QTest::newRow("a named pipe") << "fifo" << "is a named pipe (FIFO), not a regular file";
    QTest::newRow("unwritable") << "unwritable" << "The choice of language could not be remembered";
}

// Each fault is set up before the start. The program must then come up in the desktop's German,
// take a step as usual, and write exactly one line about the fault by the time it ends.
void TestRealLanguages::unusableSettingsStartTheProgram()
{
    QFETCH(QString, fault);
    QFETCH(QString, error);
    QTemporaryDir scratch;
    // Not constant, because the unwritable case points it elsewhere later on; the path of the
    // settings file below is worked out from this first value.
    QString config = scratch.filePath("config");
    const QString file = config + "/beadora/beadora.conf";
    QVERIFY(QDir().mkpath(config + "/beadora"));
    if (fault == "corrupt")
        writeFile(file, QByteArray("\x01\xff[General\nlanguage\n\x02", 20));
    else if (fault == "unknown")
        writeFile(file, "[General]\nlanguage=xx\n");
    else if (fault == "directory")
        QVERIFY(QDir().mkpath(file));
    else if (fault == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else if (fault == "unwritable") {
        // A config folder that is a file: not even root can write there.
        config = scratch.filePath("file");
        writeFile(config, "x");
    }
    // Kept beside the settings folder, not in it, so that it can be written even when the settings
    // cannot.
    const QString errors = scratch.filePath("stderr.txt");
    // German from LANG is neither the English fallback nor anything a settings file here asks for,
    // so a German title shows that the desktop's language was used.
    RealProgram program(*desktop, QStringList{}, environment({"XDG_CONFIG_HOME=" + config, "LANG=de_DE.UTF-8"}),
                        errors);
    QVERIFY(program.waitForWindow());
    QVERIFY(program.waitForControls());
    // The desktop's language, and the program as usable as ever.
    QCOMPARE(frameName(program), QStringLiteral("Beadora für Windows, v.5.0"));
    program.key("alt+n");
    QVERIFY(program.waitFor([](RealProgram& p) { return position(p) == "Eröffnungsgebete, Vaterunser"; }));
    if (fault == "unwritable") {
        // With nothing to read there is nothing to complain of yet. This fault is reported only
        // when a choice has to be saved, so it needs the menu below to bring it out.
        QCOMPARE(errorLines(errors), QStringList());
        program.key("shift+F10");
        QVERIFY(program.waitFor([&](RealProgram& p) { return menuIsOpen(*desktop, p); }));
        program.key("o");
        // The window must turn Polish although the choice cannot be remembered: a failure to save
        // does not undo the change.
        QVERIFY(program.waitFor([](RealProgram& p) { return frameName(p) == "Beadora dla Windows, v.5.0"; }));
    }
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
    // Read after the program has ended, when it can add no more lines, so a second message would
    // be counted too.
    const QStringList lines = errorLines(errors);
    QCOMPARE(lines.size(), 1);
    // On failure the line itself is printed, as the expected text is only a part of it.
    QVERIFY2(lines.first().contains(error), qPrintable(lines.first()));
}

void TestRealLanguages::theViewerSpeaksTheProgramsLanguage_data()
{
    // The desktop's language, which the viewer would take were it handed the
    // program's in a variable that these come before.
    QTest::addColumn<QStringList>("variables");
    // If this variable won over the language the program hands on, the viewer's title would have
    // the French "Aide".
    QTest::newRow("LANGUAGE") << QStringList{"LANGUAGE=fr"};
    // Here the wrong title would have the Italian "Guida".
    QTest::newRow("LC_ALL") << QStringList{"LC_ALL=it_IT.UTF-8"};
}

// The program in German, from its command line; the viewer it starts says in
// German, in its title, that the help file is missing.
void TestRealLanguages::theViewerSpeaksTheProgramsLanguage()
{
    QFETCH(QStringList, variables);
    QTemporaryDir copy;
    // The program and its viewer are copied from here to a folder of their own, with no help files
    // beside them, which is what brings up the viewer's message about a missing file.
    const QString built = QFileInfo(RealProgram::builtProgram()).absolutePath();
    for (const QString name : {"VODURURE", "winhelp"}) {
        QVERIFY(QFile::copy(built + "/" + name, copy.filePath(name)));
        // Both copies have to be executable: the test starts the first, and that one starts the
        // second.
        QVERIFY(QFile::setPermissions(copy.filePath(name), QFile::permissions(built + "/" + name)));
    }
    QVERIFY(markAsBuildTree(copy.path()));
    RealProgram program(*desktop, {copy.filePath("VODURURE"), {"--language", "de"}, {}, environment(variables), {}, {}});
    QVERIFY(program.waitForWindow());
    program.key("alt+h");
    QStringList viewer;
    // The wait ends at a title in any of the three languages, so a viewer in the wrong one is
    // noticed at once and not only when the time runs out. The German search is made first and its
    // result kept, so it stays empty in that case and the check after the wait fails.
    QVERIFY(program.waitFor([&](RealProgram&) {
        return !(viewer = desktop->windowsNamed("Hilfe")).isEmpty() || !desktop->windowsNamed("Aide").isEmpty()
            || !desktop->windowsNamed("Guida").isEmpty();
    }));
    QVERIFY(!viewer.isEmpty());
    QVERIFY(desktop->closeWindow(viewer.first()));
    QVERIFY(program.waitFor([&](RealProgram&) { return desktop->windowsNamed("Hilfe").isEmpty(); }));
    QVERIFY(program.focusWindow());
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

// Help in English, then German chosen from the menu: Help opens the German
// help file, where the English viewer is not brought back.
void TestRealLanguages::helpAfterALanguageChangeIsInTheNewLanguage()
{
    QTemporaryDir config;
    // The settings folder is new and empty and no language is named, so the program starts in
    // English and the German chosen below is remembered only in the temporary folder.
    RealProgram program(*desktop, QStringList{}, environment({"XDG_CONFIG_HOME=" + config.path()}));
    QVERIFY(program.waitForWindow());
    program.key("alt+h");
    QVERIFY(program.waitFor([&](RealProgram&) { return !desktop->windowsNamed("Beadora Help").isEmpty(); }));
    // The viewer has just opened and may hold the focus, while the Menu key is meant for the
    // program's own window.
    QVERIFY(program.focusWindow());
    program.key("Menu");
    QVERIFY(program.waitFor([&](RealProgram& p) { return menuIsOpen(*desktop, p); }));
    program.key("d");
    QVERIFY(program.waitFor([](RealProgram& p) { return frameName(p) == "Beadora für Windows, v.5.0"; }));
    program.key("alt+h");
    // Both halves are needed: the first shows that the German help was opened, the second that the
    // English viewer did not stay open beside it.
    QVERIFY(program.waitFor([&](RealProgram&) {
        return !desktop->windowsNamed("Beadora-Hilfe").isEmpty() && desktop->windowsNamed("Beadora Help").isEmpty();
    }));
    QVERIFY(program.focusWindow());
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
    // No wait here: by the time the program has exited, its viewer's window must already be gone.
    QVERIFY(desktop->windowsNamed("Beadora-Hilfe").isEmpty());
}

// The test itself shows no windows, so it needs no graphical application object of its own; the
// windows belong to the programs it starts.
QTEST_GUILESS_MAIN(TestRealLanguages)
#include "test_real_languages.moc"
