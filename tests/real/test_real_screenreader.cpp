// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The real program under the real screen reader, Orca with its default
// settings, read from what Orca writes to its debug file as it speaks. Orca
// and the program start once; the test functions run in order, each going on
// from where the one before left the program.
#include "realprogram.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const QString IdleHint = QStringLiteral(
    "You are at the first prayer of the Beadora.  Click on NEXT PRAYER (or press ALT-N) to go to the next prayer.   "
    "Click EXIT (or press ESC) to exit this program.");

// Orca, speaking into a silent sound device: without a sound output that
// works, speech-dispatcher blocks Orca, and Orca then holds back the keys.
class ScreenReader {
public:
    explicit ScreenReader(const Desktop& desktop)
    {
        const QString home = homeDirectory.path();
        QDir().mkpath(home + QStringLiteral("/.config/speech-dispatcher"));
        write(home + QStringLiteral("/.asoundrc"), "pcm.!default { type null }\n");
        write(home + QStringLiteral("/.config/speech-dispatcher/speechd.conf"), "AudioOutputMethod \"alsa\"\n");
        logPath = home + QStringLiteral("/orca-debug.txt");

        QProcessEnvironment env = desktop.environment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        orca.setProcessEnvironment(env);
        orca.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        orca.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(BEADORA_SCREEN_READER), logPath});
    }

    ~ScreenReader()
    {
        stopProcess(orca, 5000);
    }

    // Where the log ends now: what Orca says from here on comes after it.
    qint64 mark() const { return QFileInfo(logPath).size(); }

    QString logSince(qint64 mark) const
    {
        QFile file(logPath);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(mark))
            return {};
        return QString::fromUtf8(file.readAll());
    }

    // The texts Orca sent to the speech server since the mark, in order. An
    // entry's further lines are indented by 18 blanks, and its end carries the
    // voice settings after the closing quote.
    QStringList spokenSince(qint64 mark) const
    {
        static const QRegularExpression start(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d+ - SPEECH OUTPUT: '"));
        static const QRegularExpression end(QStringLiteral("^(.*)'(?: voice=\\S+)?\\s*[\\[{].*$"),
                                            QRegularExpression::DotMatchesEverythingOption);
        const QString indent(18, QLatin1Char(' '));
        QStringList spoken;
        const QStringList lines = logSince(mark).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QRegularExpressionMatch first = start.match(lines[i]);
            if (!first.hasMatch())
                continue;
            QString entry = lines[i].mid(first.capturedLength());
            while (i + 1 < lines.size() && lines[i + 1].startsWith(indent))
                entry += QLatin1Char('\n') + lines[++i].mid(indent.size());
            const QRegularExpressionMatch text = end.match(entry);
            if (text.hasMatch())
                spoken.append(text.captured(1));
        }
        return spoken;
    }

    bool waitFor(const std::function<bool()>& condition, int timeoutMs = 20000) const
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!condition()) {
            if (deadline.hasExpired() || orca.state() == QProcess::NotRunning)
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    // Waits until Orca has written nothing for half a second, so that
    // whatever a step makes it say is in the log.
    void waitForQuiet() const
    {
        QDeadlineTimer deadline(10000);
        qint64 size = mark();
        QDeadlineTimer quiet(500);
        while (!quiet.hasExpired() && !deadline.hasExpired()) {
            QThread::msleep(50);
            if (mark() != size) {
                size = mark();
                quiet.setRemainingTime(500);
            }
        }
    }

private:
    static void write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }

    QTemporaryDir homeDirectory;
    QString logPath;
    QProcess orca;
};

// Orca ends a spoken part that ends in a letter or digit with a full stop.
bool sameSpeech(const QString& heard, const QString& expected)
{
    return heard == expected || heard == expected + QLatin1Char('.');
}

QString focusedControl(RealProgram& program)
{
    return program.node([](const QJsonObject& n) {
               return hasState(n, QStringLiteral("focused"));
           })
        .value(QStringLiteral("name"))
        .toString();
}

}  // namespace

class TestRealScreenReader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void idleHintIsSpokenOnce();
    void everyStepIsHeard_data();
    void everyStepIsHeard();
    void windowsAreAFrameAndADialog();
    void helpIsReadWithSayAll();
    void positionIsSpokenInTheProgramsLanguage();
    void cleanupTestCase();

private:
    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<ScreenReader> reader;
    std::unique_ptr<RealProgram> program;
    qint64 startMark = 0;
};

void TestRealScreenReader::initTestCase()
{
    SKIP_WITHOUT_NEEDED_TOOLS();
    desktop = std::make_unique<Desktop>();
    QVERIFY(desktop->isReady());
    reader = std::make_unique<ScreenReader>(*desktop);
    QVERIFY(reader->waitFor([this] { return reader->spokenSince(0).contains("Screen reader on."); }, 60000));

    // Easter Sunday: the Glorious Mysteries are the set of the day.
    const QProcessEnvironment env = fakedClock("UTC", "@2025-04-20 12:00:00");
    startMark = reader->mark();
    program = std::make_unique<RealProgram>(*desktop, env);
    QVERIFY(program->waitForWindow());
    // Orca follows the focus into the window.
    QVERIFY(reader->waitFor([this] { return reader->spokenSince(startMark).contains("Next Prayer push button."); }));
}

void TestRealScreenReader::idleHintIsSpokenOnce()
{
    QVERIFY(reader->waitFor([this] { return reader->spokenSince(startMark).contains(IdleHint); }, 60000));
    // The hint is written again on every tick of the ten-second timer; one
    // tick more must not bring it again.
    QThread::msleep(12000);
    QCOMPARE(reader->spokenSince(startMark).count(IdleHint), 1);
}

void TestRealScreenReader::everyStepIsHeard_data()
{
    // "click" is a click on Next Prayer. In what is heard, {prayer} stands for
    // the whole text of the prayer label and {mystery} for that of the mystery
    // label, read after the step.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<QString>("focus");

    QTest::newRow("Alt+N from the first prayer")
        << "alt+n" << QStringList{"Opening prayers, Our Father", "{prayer}"} << "Next Prayer";
    QTest::newRow("Enter on Next Prayer")
        << "Return" << QStringList{"Opening prayers, Hail Mary 1 of 3", "{prayer}"} << "Next Prayer";
    QTest::newRow("Space on Next Prayer")
        << "space" << QStringList{"Opening prayers, Hail Mary 2 of 3", "{prayer}"} << "Next Prayer";
    QTest::newRow("a click on Next Prayer")
        << "click" << QStringList{"Opening prayers, Hail Mary 3 of 3", "{prayer}"} << "Next Prayer";
    QTest::newRow("Alt+N into the first decade")
        << "alt+n" << QStringList{"Glory Be, before decade 1", "{prayer}\n\n{mystery}"} << "Next Prayer";
    QTest::newRow("Alt+N within the decade")
        << "alt+n" << QStringList{"Decade 1, Our Father", "{prayer}"} << "Next Prayer";
    QTest::newRow("Alt+P within the decade: the access key focuses its button")
        << "alt+p" << QStringList{"Previous Prayer push button", "Glory Be, before decade 1", "{prayer}"}
        << "Previous Prayer";
    QTest::newRow("Enter presses the button Alt+P focused, out of the decade")
        << "Return" << QStringList{"Opening prayers, Hail Mary 3 of 3", "{prayer}"} << "Previous Prayer";
    QTest::newRow("Alt+N from Previous Prayer into the decade")
        << "alt+n" << QStringList{"Next Prayer push button", "Glory Be, before decade 1", "{prayer}\n\n{mystery}"}
        << "Next Prayer";
    QTest::newRow("Tab to Previous Prayer") << "Tab" << QStringList{"Previous Prayer push button"} << "Previous Prayer";
    QTest::newRow("Tab to the list")
        << "Tab" << QStringList{"Glorious Mysteries combo box"} << "Glorious Mysteries";
    QTest::newRow("Up changes the set") << "Up" << QStringList{"Sorrowful Mysteries", "{mystery}"}
                                        << "Sorrowful Mysteries";
    QTest::newRow("Alt+N from the list")
        << "alt+n" << QStringList{"Next Prayer push button", "Decade 1, Our Father", "{prayer}"} << "Next Prayer";
    QTest::newRow("Shift+Tab to the chaplet")
        << "shift+Tab" << QStringList{"Chaplet", "Decade 1, Our Father"} << "Chaplet";
    QTest::newRow("Alt+N from the chaplet")
        << "alt+n" << QStringList{"Next Prayer push button", "Decade 1, Hail Mary 1 of 10", "{prayer}"}
        << "Next Prayer";
    QTest::newRow("About opens") << "alt+b" << QStringList{"About Beadora dialog {about}", "Ok push button"} << "Ok";
}

void TestRealScreenReader::everyStepIsHeard()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, heard);
    QFETCH(QString, focus);

    const qint64 mark = reader->mark();
    if (keys == "click") {
        // Held as a person holds it: the accessibility registry looks at the
        // buttons from time to time and misses a click that lasts no time.
        const QString window = program->windowId();
        desktop->run("xdotool", {"mousemove", "--window", window, "82", "370", "mousedown", "1"});
        reader->waitFor([&] { return reader->logSince(mark).contains("mouse:button:1p"); }, 3000);
        desktop->run("xdotool", {"mouseup", "1"});
    } else {
        program->key(keys);
    }

    QStringList expected;
    const auto expectedNow = [&] {
        const QString prayer = program->prayer();
        const QString mystery = program->mystery();
        const QString about =
            program->node([](const QJsonObject& n) {
                return n.value("role").toString() == "label" && n.value("name").toString().startsWith("Beadora, version");
            }).value("name").toString();
        expected.clear();
        for (QString part : heard)
            expected << part.replace("{prayer}", prayer).replace("{mystery}", mystery).replace("{about}", about);
    };
    const auto isHeard = [&] {
        const QStringList spoken = reader->spokenSince(mark);
        if (spoken.size() < expected.size())
            return false;
        for (qsizetype i = 0; i < expected.size(); ++i)
            if (!sameSpeech(spoken[spoken.size() - expected.size() + i], expected[i]))
                return false;
        return true;
    };
    const bool found = reader->waitFor([&] {
        expectedNow();
        return isHeard();
    });
    reader->waitForQuiet();
    const QStringList spoken = reader->spokenSince(mark);
    if (!found || !isHeard())
        qWarning() << "heard:" << spoken << "\nexpected at the end:" << expected;
    QVERIFY(found && isHeard());

    // Once each, and the old step's speech cut off before the new one.
    for (const QString& part : expected)
        QCOMPARE(std::count_if(spoken.begin(), spoken.end(), [&](const QString& s) { return sameSpeech(s, part); }),
                 1);
    const QString log = reader->logSince(mark);
    const qsizetype firstHeard = log.indexOf("SPEECH OUTPUT: '" + expected.first().section('\n', 0, 0));
    QVERIFY(firstHeard >= 0);
    QVERIFY(log.lastIndexOf("DEFAULT: Interrupting presentation", firstHeard) >= 0);

    // The focus is where the key or the click put it.
    QCOMPARE(focusedControl(*program), focus);
}

void TestRealScreenReader::windowsAreAFrameAndADialog()
{
    // About is open from the last step above.
    const auto window = [this](const QString& role) {
        return program->node([&](const QJsonObject& n) { return n.value("role").toString() == role; })
            .value("name")
            .toString();
    };
    QCOMPARE(window("frame"), "Beadora For Windows, v.5.0");
    QCOMPARE(window("dialog"), "About Beadora");
    QStringList buttons;
    for (const QJsonValue& value : program->controls())
        if (value.toObject().value("role").toString() == "push button")
            buttons << value.toObject().value("name").toString();
    QCOMPARE(buttons, QStringList({"About", "Help", "Previous Prayer", "Next Prayer", "Exit", "Ok"}));
    QCOMPARE(program->nameAt("filler", 12, 12), "Chaplet");

    program->key("Return");
    QVERIFY(program->waitFor([&](RealProgram&) { return window("dialog").isEmpty(); }));
}

void TestRealScreenReader::helpIsReadWithSayAll()
{
    // With no window manager, the keyboard goes nowhere when About closes.
    program->focusWindow();
    program->key("alt+h");
    QStringList viewer;
    QVERIFY(program->waitFor([&](RealProgram&) { return !(viewer = desktop->windowsNamed("Beadora Help")).isEmpty(); }));
    qint64 mark = reader->mark();
    desktop->focus(viewer.first());
    QVERIFY(reader->waitFor([&] { return reader->spokenSince(mark).contains("Beadora Help label."); }));
    reader->waitForQuiet();

    // Say All, on the number pad's plus key, reads on from the start.
    mark = reader->mark();
    program->key("KP_Add");
    QVERIFY(reader->waitFor([&] {
        return reader->logSince(mark).contains(
            "DEFAULT SAY ALL: [label | Beadora Help] 'Beadora leads you through the five decades of the chaplet");
    }));
}

void TestRealScreenReader::positionIsSpokenInTheProgramsLanguage()
{
    qint64 mark = reader->mark();
    RealProgram spanish(*desktop, QStringList{"--language", "es"});
    QVERIFY(spanish.waitForWindow());
    QVERIFY(reader->waitFor([&] { return reader->spokenSince(mark).contains("Oración siguiente push button."); }));
    reader->waitForQuiet();

    mark = reader->mark();
    spanish.key("alt+s");
    QVERIFY(spanish.waitFor([](RealProgram& p) {
        return p.node("filler").value("description").toString() == "Oraciones iniciales, Padrenuestro";
    }));
    const QString prayer = spanish.prayer();
    const auto heard = [&] {
        const QStringList spoken = reader->spokenSince(mark);
        const qsizetype at = spoken.indexOf(QRegularExpression("Oraciones iniciales, Padrenuestro\\.?"));
        return at >= 0 && at + 1 < spoken.size() && sameSpeech(spoken[at + 1], prayer);
    };
    const bool found = reader->waitFor(heard);
    if (!found)
        qWarning() << "heard:" << reader->spokenSince(mark);
    QVERIFY(found);
    spanish.key("Escape");
    QCOMPARE(spanish.waitForExit(), 0);
}

void TestRealScreenReader::cleanupTestCase()
{
    if (program) {
        program->focusWindow();
        program->key("Escape");
        QCOMPARE(program->waitForExit(), 0);
    }
}

QTEST_GUILESS_MAIN(TestRealScreenReader)
#include "test_real_screenreader.moc"
