// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The real program under the real screen reader, Orca with its default
// settings, read from what Orca writes to its debug file as it speaks. Orca
// and the program start once, when first needed; the test functions run in
// order, each going on from where the one before left the program. The rows
// that need a desktop, a screen reader or a viewer of their own say so.
#include "realprogram.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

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
        writeTextFile(home + QStringLiteral("/.asoundrc"), "pcm.!default { type null }\n");
        writeTextFile(home + QStringLiteral("/.config/speech-dispatcher/speechd.conf"), "AudioOutputMethod \"alsa\"\n");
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
    // voice settings after the closing quote. Left out is Orca's echo of the
    // keys pressed ("left alt"), which it speaks as it gets each key: before
    // or after what the key brings, as busy as the machine is.
    QStringList spokenSince(qint64 mark) const
    {
        static const QRegularExpression start(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d+ - SPEECH OUTPUT: '"));
        static const QRegularExpression end(QStringLiteral("^(.*)'(?: voice=\\S+)?\\s*[\\[{].*$"),
                                            QRegularExpression::DotMatchesEverythingOption);
        const QString indent(18, QLatin1Char(' '));
        QStringList spoken;
        bool keyEcho = false;
        const QStringList lines = logSince(mark).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Orca presents a key within the block in which it handles it.
            if (lines[i].endsWith(QLatin1String(" - DEFAULT: Presenting keyboard event")))
                keyEcho = true;
            else if (lines[i].startsWith(QLatin1String("^^^^^ PROCESS")))
                keyEcho = false;
            const QRegularExpressionMatch first = start.match(lines[i]);
            if (!first.hasMatch())
                continue;
            QString entry = lines[i].mid(first.capturedLength());
            while (i + 1 < lines.size() && lines[i + 1].startsWith(indent))
                entry += QLatin1Char('\n') + lines[++i].mid(indent.size());
            const QRegularExpressionMatch text = end.match(entry);
            if (text.hasMatch() && !keyEcho)
                spoken.append(text.captured(1));
            keyEcho = false;
        }
        return spoken;
    }

    bool waitFor(const std::function<bool()>& condition, int timeoutMs = Patience) const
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
    // whatever a step makes it say is in the log. Only a fixed time can show
    // that nothing more is coming: what is checked after it, that something
    // is said once and not twice, is something that does not happen.
    void waitForQuiet() const
    {
        QDeadlineTimer deadline(Patience);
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
    QTemporaryDir homeDirectory;
    QString logPath;
    QProcess orca;
};

// Orca ends a spoken part that ends in a letter or digit with a full stop.
bool sameSpeech(const QString& heard, const QString& expected)
{
    return heard == expected || heard == expected + QLatin1Char('.');
}

// A session bus of its own, whose stand-in for the accessibility bus
// launcher tells a program started on it where the accessibility bus is only
// when answer() is called.
class LateAccessibilityBus {
public:
    explicit LateAccessibilityBus(const Desktop& desktop)
    {
        bus.setProcessEnvironment(desktop.environment());
        bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        bus.waitForReadyRead(Patience);
        address = QString::fromUtf8(bus.readLine()).trimmed();
        QProcessEnvironment env = desktop.environment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", address);
        launcher.setProcessEnvironment(env);
        launcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        launcher.start("/usr/bin/python3", {BEADORA_LATE_ACCESSIBILITY_BUS, desktop.busAddress});
        launcher.waitForReadyRead(Patience);
        ready = launcher.readLine().trimmed() == "ready";
    }
    ~LateAccessibilityBus()
    {
        stopProcess(launcher);
        stopProcess(bus);
    }

    bool isReady() const { return ready; }
    // What a program needs in its environment to be started on this bus.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env;
        env.insert("DBUS_SESSION_BUS_ADDRESS", address);
        return env;
    }
    void answer()
    {
        launcher.write("answer\n");
        launcher.waitForBytesWritten(Patience);
    }

private:
    QProcess bus;
    QProcess launcher;
    QString address;
    bool ready = false;
};

// Whether the mystery box shows text: inside its black frame it is all the
// window's cyan until then.
bool mysteryBoxShowsText(const Desktop& desktop, const QString& window)
{
    // Its first rows lie below the prayer box, which a long prayer overruns.
    const QRect box(desktop.origin(window) + QPoint(307, 292), QSize(287, 86));
    const QImage shot = desktop.screenshot();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (shot.pixel(x, y) == qRgb(0, 0, 0))
                return true;
    return false;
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
    void initTestCase() { SKIP_WITHOUT_NEEDED_TOOLS(); }
    void firstPrayerIsReadAsTheWindowOpens();
    void idleHintIsSpokenOnce_data();
    void idleHintIsSpokenOnce();
    void everyStepIsHeard_data();
    void everyStepIsHeard();
    void aboutReachesBrailleAsSentences();
    void windowsAreAFrameAndADialog();
    void helpIsReadWithSayAll_data();
    void helpIsReadWithSayAll();
    void helpIsReadByTheCaret();
    void helpIsADocumentReadToEitherEnd();
    void positionIsSpokenInTheProgramsLanguage();
    void goingOnAndChoicesAreHeard_data();
    void goingOnAndChoicesAreHeard();
    void brailleFollowsTheBeads_data();
    void brailleFollowsTheBeads();
    void beginningAndEnd_data();
    void beginningAndEnd();
    void otherWalksAreHeard_data();
    void otherWalksAreHeard();
    void referencesInTheLanguagesForm_data();
    void referencesInTheLanguagesForm();
    void cleanupTestCase();

private:
    // Starts the desktop, Orca and the program that the functions share, if
    // they are not running yet; what kept them from starting, or nothing.
    QString startShared();

    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<ScreenReader> reader;
    std::unique_ptr<RealProgram> program;
    qint64 startMark = 0;
};

QString TestRealScreenReader::startShared()
{
    if (program)
        return {};
    desktop = std::make_unique<Desktop>();
    if (!desktop->isReady())
        return "no desktop";
    reader = std::make_unique<ScreenReader>(*desktop);
    if (!reader->waitFor([this] { return reader->spokenSince(0).contains("Screen reader on."); }))
        return "Orca did not start";

    // Easter Sunday: the Glorious Mysteries are the set of the day.
    const QProcessEnvironment env = fakedClock("UTC", "@2025-04-20 12:00:00");
    startMark = reader->mark();
    program = std::make_unique<RealProgram>(*desktop, env);
    if (!program->waitForWindow())
        return "the window did not come up with the focus";
    // Orca follows the focus into the window.
    if (!reader->waitFor([this] { return reader->spokenSince(startMark).contains("Next Prayer push button."); }))
        return "Orca did not follow the focus into the window";
    return {};
}

void TestRealScreenReader::idleHintIsSpokenOnce_data()
{
    QTest::addColumn<bool>("readerFirst");
    QTest::newRow("a screen reader there from the start") << true;
    // On a desktop where nothing had used the accessibility bus yet, the
    // program reaches it only when the screen reader brings it up.
    QTest::newRow("a screen reader started after the first tick") << false;
}

namespace {

// Whether the texts were spoken in this order, others between them allowed.
bool heardInOrder(const QStringList& spoken, const QStringList& expected)
{
    qsizetype next = 0;
    for (const QString& part : expected) {
        while (next < spoken.size() && !sameSpeech(spoken[next], part))
            ++next;
        if (next++ == spoken.size())
            return false;
    }
    return true;
}

// How many of the spoken texts mention this one.
qsizetype timesMentioned(const QStringList& spoken, const QString& text)
{
    return std::count_if(spoken.begin(), spoken.end(), [&](const QString& s) { return s.contains(text); });
}

}  // namespace

void TestRealScreenReader::firstPrayerIsReadAsTheWindowOpens()
{
    const QString failure = startShared();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QString where = QStringLiteral("Sign of the Cross and Apostles' Creed, at the crucifix");
    const QString prayer = program->prayer();
    QVERIFY(prayer.startsWith("In the name of the Father"));
    // After the window (named with or without its role) and the focus.
    QVERIFY(reader->waitFor([&] {
        const QStringList spoken = reader->spokenSince(startMark);
        const auto window = std::find_if(spoken.begin(), spoken.end(),
                                         [](const QString& s) { return s.startsWith("Beadora For Windows, v.5.0"); });
        return heardInOrder(QStringList(window, spoken.end()), {"Next Prayer push button", where, prayer});
    }));
    // Read once: a second reading would follow at once, so a fixed wait of
    // two seconds is what this takes.
    QThread::msleep(2000);
    const QStringList spoken = reader->spokenSince(startMark);
    QCOMPARE(timesMentioned(spoken, where), 1);
    QCOMPARE(spoken.count(prayer), 1);
}

void TestRealScreenReader::idleHintIsSpokenOnce()
{
    QFETCH(bool, readerFirst);
    // The late screen reader comes to a desktop and a program of its own.
    std::unique_ptr<Desktop> ownDesktop;
    std::unique_ptr<RealProgram> ownProgram;
    std::unique_ptr<ScreenReader> lateReader;
    const ScreenReader* heard = nullptr;
    qint64 mark = 0;
    if (readerFirst) {
        const QString failure = startShared();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        heard = reader.get();
        mark = startMark;
    } else {
        ownDesktop = std::make_unique<Desktop>(Desktop::WindowManager::none, Desktop::AccessibilityBus::onDemand);
        QVERIFY(ownDesktop->isReady());
        ownProgram = std::make_unique<RealProgram>(*ownDesktop);
        QVERIFY(ownProgram->waitForWindow());
        QVERIFY2(ownProgram->waitFor([&](RealProgram& p) { return mysteryBoxShowsText(*ownDesktop, p.windowId()); }),
                 "the first tick did not show the hint");
        lateReader = std::make_unique<ScreenReader>(*ownDesktop);
        heard = lateReader.get();
    }
    QVERIFY(heard->waitFor([&] { return heard->spokenSince(mark).contains(IdleHint); }));
    // The hint is written again on every tick of the ten-second timer. That
    // one tick more does not bring it again only a fixed wait can show.
    QThread::msleep(12000);
    QCOMPARE(heard->spokenSince(mark).count(IdleHint), 1);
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
    const QString failure = startShared();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    const qint64 mark = reader->mark();
    if (keys == "click") {
        // Held as a person holds it: the accessibility registry looks at the
        // buttons from time to time and misses a click that lasts no time.
        const QString window = program->windowId();
        desktop->run("xdotool", {"mousemove", "--window", window, "82", "370", "mousedown", "1"});
        QVERIFY2(reader->waitFor([&] { return reader->logSince(mark).contains("mouse:button:1p"); }),
                 "Orca did not see the mouse button go down");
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

    // Once each, and the old step's speech cut off by the key or the click
    // before the new one has been said. Orca can get the key only after the
    // program has moved the focus (Qt waits 100 ms for Orca to take a key,
    // then handles it itself): on a busy machine the cut then comes after
    // the focus is spoken, but before the step's last words.
    for (const QString& part : expected)
        QCOMPARE(std::count_if(spoken.begin(), spoken.end(), [&](const QString& s) { return sameSpeech(s, part); }),
                 1);
    const QString log = reader->logSince(mark);
    const qsizetype lastHeard = log.indexOf("SPEECH OUTPUT: '" + expected.last().section('\n', 0, 0));
    QVERIFY(lastHeard >= 0);
    QVERIFY(log.lastIndexOf("DEFAULT: Interrupting presentation", lastHeard) >= 0);

    // The focus is where the key or the click put it.
    QCOMPARE(focusedControl(*program), focus);
}

void TestRealScreenReader::windowsAreAFrameAndADialog()
{
    const QString failure = startShared();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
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

void TestRealScreenReader::helpIsReadWithSayAll_data()
{
    QTest::addColumn<bool>("lateBus");
    QTest::newRow("opened with Alt+H") << false;
    // As on a busy machine: the viewer's window has the focus before the
    // viewer is on the accessibility bus, so that Orca hears of the window
    // only from what the viewer tells it once it is there.
    QTest::newRow("a viewer that reaches the accessibility bus after taking the focus") << true;
}

void TestRealScreenReader::helpIsReadWithSayAll()
{
    QFETCH(bool, lateBus);
    const QString failure = startShared();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    std::unique_ptr<LateAccessibilityBus> bus;
    std::unique_ptr<RealProgram> viewer;
    qint64 mark = reader->mark();
    if (lateBus) {
        bus = std::make_unique<LateAccessibilityBus>(*desktop);
        QVERIFY(bus->isReady());
        viewer = std::make_unique<RealProgram>(
            *desktop, RealProgram::viewer({RealProgram::builtHelpFile()}, "Beadora Help", bus->environment()));
        QVERIFY(viewer->waitForWindow());
        bus->answer();
    } else {
        // With no window manager, the keyboard goes nowhere when About
        // closes. The viewer takes the focus itself.
        QVERIFY(program->focusWindow());
        program->key("alt+h");
    }
    // Orca follows the focus into the viewer's window.
    QVERIFY(reader->waitFor([&] { return reader->spokenSince(mark).contains("Beadora Help read only text."); }));
    reader->waitForQuiet();

    // Say All, on the number pad's plus key, reads on from the start.
    mark = reader->mark();
    program->key("KP_Add");
    QVERIFY(reader->waitFor([&] {
        return reader->logSince(mark).contains(
            "DEFAULT SAY ALL: [text | Beadora Help] 'Beadora leads you through the five decades of the chaplet");
    }));

    // A key stops the reading, and the viewer is closed: the next viewer is
    // then the only one Orca knows.
    program->key("Control_L");
    reader->waitForQuiet();
    if (viewer) {
        QVERIFY(viewer->clickCloseBox());
        QCOMPARE(viewer->waitForExit(), 0);
    } else {
        const QStringList shown = desktop->windowsNamed("Beadora Help");
        QCOMPARE(shown.size(), 1);
        QVERIFY(desktop->closeWindow(shown.first()));
        QVERIFY(program->waitFor([&](RealProgram&) { return desktop->windowsNamed("Beadora Help").isEmpty(); }));
    }
}

namespace {

// The help's words, one blank between each two, as a screen reader reads
// them from the viewer.
QString helpWords()
{
    QString text = readTextFile(QFileInfo(RealProgram::builtProgram()).absolutePath() + "/VODURURE.HLP");
    text.remove(QRegularExpression("<head>.*</head>", QRegularExpression::DotMatchesEverythingOption));
    text.replace(QRegularExpression("<[^>]*>"), " ");
    text.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
    return text.simplified();
}

}  // namespace

void TestRealScreenReader::helpIsReadByTheCaret()
{
    const QString failure = startShared();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // Help from the window: the one viewer comes to the front (or opens).
    const qint64 mark = reader->mark();
    QVERIFY(program->focusWindow());
    program->key("alt+h");
    QStringList viewer;
    QVERIFY(program->waitFor([&](RealProgram&) { return (viewer = desktop->windowsNamed("Beadora Help")).size() == 1; }));
    // With no window manager a viewer that opens takes the keyboard itself,
    // and Orca may have read it already; otherwise the keyboard is given to
    // it as one would, and Orca follows the focus into it.
    desktop->focus(viewer.first());
    QVERIFY(reader->waitFor([&] { return reader->spokenSince(mark).contains("Beadora Help read only text."); }));

    // Down moves the caret a line, and Orca reads the line; the next Down
    // reads the line that follows it in the help.
    const QString words = helpWords();
    const auto lineAfterDown = [&](const QString& before) {
        const qint64 from = reader->mark();
        program->key("Down");
        QString line;
        reader->waitFor([&] {
            for (const QString& s : reader->spokenSince(from))
                if (s.simplified().size() > 1 && words.contains(s.simplified())
                    && (before.isEmpty() || words.contains(before + ' ' + s.simplified())))
                    line = s.simplified();
            return !line.isEmpty();
        });
        if (line.isEmpty())
            qWarning() << "heard:" << reader->spokenSince(from) << "\nafter:" << before;
        return line;
    };
    const QString first = lineAfterDown({});
    QVERIFY(!first.isEmpty());
    QVERIFY(!lineAfterDown(first).isEmpty());

    // Esc closes the viewer.
    program->key("Escape");
    QVERIFY(program->waitFor([&](RealProgram&) { return desktop->windowsNamed("Beadora Help").isEmpty(); }));
}

void TestRealScreenReader::helpIsADocumentReadToEitherEnd()
{
    const QString failure = startShared();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QTemporaryDir scratch;
    RealProgram::Start start = RealProgram::viewer({RealProgram::builtHelpFile()}, "Beadora Help");
    start.errorFile = scratch.filePath("errors");
    qint64 mark = reader->mark();
    RealProgram viewer(*desktop, start);
    QVERIFY(viewer.waitForWindow());
    QVERIFY(reader->waitFor([&] {
        return !reader->spokenSince(mark).filter("Beadora Help").isEmpty();
    }));
    reader->waitForQuiet();

    // On the bus the window is a frame with its title, and the text in it
    // read-only text, not a label.
    const QJsonArray nodes = viewer.controls();
    QVERIFY(nodes.size() > 2);
    QCOMPARE(nodes[1].toObject().value("role").toString(), "frame");
    QCOMPARE(nodes[1].toObject().value("name").toString(), "Beadora Help");
    const QJsonObject text = viewer.node([](const QJsonObject& n) { return hasState(n, "focused"); });
    QCOMPARE(text.value("role").toString(), "text");
    QVERIFY(hasState(text, "multi line"));
    QVERIFY(!hasState(text, "editable"));

    // Ctrl+End and Ctrl+Home are read as the line they reach, not as a
    // character or a blank, Ctrl+Right as a word; Say All then reads on
    // from the start.
    const QString words = helpWords();
    const auto lineHeard = [&](const QString& key, const std::function<bool(const QString&)>& isLine) {
        const qint64 from = reader->mark();
        viewer.keyDown("ctrl");
        viewer.key(key);
        const bool heard = reader->waitFor([&] {
            const QStringList spoken = reader->spokenSince(from);
            return std::any_of(spoken.begin(), spoken.end(), [&](const QString& s) { return isLine(s.simplified()); });
        });
        viewer.keyUp("ctrl");
        if (!heard)
            qWarning() << "Ctrl+" << key << "heard:" << reader->spokenSince(from);
        reader->waitForQuiet();
        return heard;
    };
    const auto lastLine = [&](const QString& s) { return s.contains(' ') && words.endsWith(s); };
    QVERIFY(lineHeard("End", lastLine));
    QVERIFY(lineHeard("Home", [](const QString& s) { return s == "Beadora Help"; }));
    // Ctrl+Right, by word: Orca reads the word the caret passed over.
    QVERIFY(lineHeard("Right", [](const QString& s) { return s == "Beadora"; }));
    QVERIFY(lineHeard("Home", [](const QString& s) { return s == "Beadora Help"; }));

    // Say All reads from the caret to the end, and leaves the caret there.
    const qint64 sayAll = reader->mark();
    viewer.key("KP_Add");
    QVERIFY(reader->waitFor([&] {
        const QString log = reader->logSince(sayAll);
        const qsizetype last = log.indexOf("SAY ALL: [text | Beadora Help] 'In the About window");
        return last >= 0 && log.indexOf("object:text-caret-moved for [text | Beadora Help]", last) >= 0;
    }));

    // Past the end nothing moves, and no position outside the text is ever
    // set: Qt would say so on standard error.
    viewer.key("End");
    viewer.key("Right");
    viewer.key("Down");
    viewer.key("Escape");
    QCOMPARE(viewer.waitForExit(), 0);
    QCOMPARE(readTextFile(start.errorFile), QString());
}

void TestRealScreenReader::positionIsSpokenInTheProgramsLanguage()
{
    const QString failure = startShared();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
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

namespace {

// What Orca put on the braille display since the mark: each line whole, as
// panning reads it, and what the display showed of it first.
struct BrailleLine {
    QString line;
    QString shown;
};

QList<BrailleLine> brailleSince(const ScreenReader& reader, qint64 mark)
{
    static const QRegularExpression line(QStringLiteral("^\\S+ - BRAILLE LINE:  '(.*)'$"));
    static const QRegularExpression shown(QStringLiteral("^\\S+ -      VISIBLE:  '(.*)', cursor=\\d+$"));
    QList<BrailleLine> lines;
    for (const QString& entry : reader.logSince(mark).split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch found = line.match(entry); found.hasMatch())
            lines.append({found.captured(1), {}});
        else if (const QRegularExpressionMatch part = shown.match(entry); part.hasMatch() && !lines.isEmpty())
            lines.last().shown = part.captured(1);
    }
    return lines;
}

}  // namespace

void TestRealScreenReader::aboutReachesBrailleAsSentences()
{
    const QString failure = startShared();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // About is open from the steps above, or opens now; it is opened anew,
    // and left open.
    if (!program->node("dialog").isEmpty()) {
        program->key("Return");
        QVERIFY(program->waitFor([](RealProgram& p) { return p.node("dialog").isEmpty(); }));
        QVERIFY(program->focusWindow());
    }
    const qint64 mark = reader->mark();
    program->key("alt+b");
    // Its text on the braille line, its paragraphs one after another, with
    // one blank between each two words.
    QString about;
    QVERIFY(reader->waitFor([&] {
        for (const BrailleLine& line : brailleSince(*reader, mark))
            if (line.line.contains("Beadora, version 5.0"))
                about = line.line;
        return about.contains("for news.");
    }));
    QVERIFY2(!about.contains("  "), qPrintable(about));
    QVERIFY2(about.contains("on the right. Beadora leads you"), qPrintable(about));
}

void TestRealScreenReader::goingOnAndChoicesAreHeard_data()
{
    // The language, the keys that choose the Mysteries of Light and another
    // language in the menu of choices, what those say, and the other
    // language's name as the menu shows it.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fourSets");
    QTest::addColumn<QString>("glorious");
    QTest::addColumn<QString>("otherKey");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("otherNext");
    // Keys in the menu of choices, each with what it makes Orca say, in
    // order, separated by "|".
    QTest::addColumn<QStringList>("menuKeys");
    QTest::addColumn<QStringList>("menuHeard");
    // Opened from the keyboard, on its first entry; up through what is
    // prayed on the beads, the ways of praying with the greyed entry, the
    // colours, long prayers shown whole, and into the Zoom submenu, whose
    // every entry is heard.
    const QStringList keys{"shift+F10", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Up",
                           "Up", "Up", "Right", "Down", "Down", "Down"};
    // Spanish first: Orca does not speak a window and a focus of the same
    // names as those it left, which the shared program's are in English.
    QTest::newRow("Spanish") << "es" << "Cuatro series de misterios" << "Misterios gloriosos" << "e" << "English"
                             << "Next Prayer push button" << keys
                             << QStringList{"Menú de opciones|English|not selected radio button",
                                            "La corona de la Divina Misericordia|not selected radio button",
                                            "Los veinte misterios|not selected radio button",
                                            "Las cinco decenas|selected radio button",
                                            "Texto tradicional check box not checked",
                                            "Rezar en voz alta: a cargo del lector de pantalla check box not checked|grayed",
                                            "Seguir donde lo dejé check box checked",
                                            "Misterios luminosos check box not checked",
                                            "Combinación de colores",
                                            "Mostrar las oraciones largas completas check box checked",
                                            "Tamaño",
                                            "Ampliar",
                                            "Reducir grayed",
                                            "Tamaño normal grayed",
                                            "Ahora 100 % grayed"};
    QTest::newRow("English") << "en" << "Four sets of mysteries" << "Glorious Mysteries" << "s" << "Español"
                             << "Oración siguiente push button" << keys
                             << QStringList{"Menu of choices|English|selected radio button",
                                            "The Divine Mercy chaplet|not selected radio button",
                                            "All twenty mysteries|not selected radio button",
                                            "The five decades|selected radio button",
                                            "Traditional wording: this language has only one check box not checked|grayed",
                                            "Pray aloud: left to the screen reader check box not checked|grayed",
                                            "Go on where I stopped check box checked",
                                            "The Mysteries of Light check box not checked",
                                            "Colours",
                                            "Show long prayers whole check box not checked",
                                            "Zoom",
                                            "Zoom in",
                                            "Zoom out grayed",
                                            "Actual size grayed",
                                            "Now 100 % grayed"};
}

void TestRealScreenReader::goingOnAndChoicesAreHeard()
{
    QFETCH(QString, language);
    QFETCH(QString, fourSets);
    QFETCH(QString, glorious);
    QFETCH(QString, otherKey);
    QFETCH(QString, other);
    QFETCH(QString, otherNext);
    QFETCH(QStringList, menuKeys);
    QFETCH(QStringList, menuHeard);
    const QString failure = startShared();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // What the shared program says as it opens is said before.
    reader->waitForQuiet();

    // Stopped at the Our Father of the first decade, earlier on Easter Sunday.
    QTemporaryDir home;
    QDir().mkpath(home.filePath("beadora"));
    writeTextFile(home.filePath("beadora/beadora.conf"),
                  "[General]\ngoOnWhereStopped=true\n[place]\nday=04-20-2025\nset=3\nstep=7\n");
    QProcessEnvironment env = fakedClock("UTC", "@2025-04-20 18:00:00");
    env.insert("XDG_CONFIG_HOME", home.path());
    qint64 mark = reader->mark();
    RealProgram going(*desktop, QStringList{"--language", language}, env);
    QVERIFY(going.waitForWindow());
    const auto where = [&] {
        return going.node([](const QJsonObject& n) { return n.value("role").toString() == "filler"; })
            .value("description")
            .toString();
    };
    const auto place = [&] { return going.prayer() + "\n\n" + going.mystery(); };
    // `heard` in this order since the mark, and `once` mentioned once.
    const auto heard = [&](const std::function<QStringList()>& expected, const QString& once) {
        QStringList wanted;
        const bool found = reader->waitFor([&] {
            wanted = expected();
            return heardInOrder(reader->spokenSince(mark), wanted);
        });
        if (!found)
            qWarning() << "heard:" << reader->spokenSince(mark) << "\nexpected:" << wanted;
        if (!found || once.isEmpty())
            return found;
        // A repetition would follow at once: a fixed wait is what this takes.
        reader->waitForQuiet();
        const qsizetype times = timesMentioned(reader->spokenSince(mark), once);
        if (times != 1)
            qWarning() << "heard:" << reader->spokenSince(mark) << "\n" << once << times << "times";
        return times == 1;
    };

    // Going on is read as a fresh start is: the window, the focus, where
    // the user stopped and the prayer with the decade's mystery.
    QVERIFY(heard([&] { return QStringList{going.nameAt("push button", 12, 360) + " push button", where(), place()}; },
                  where()));
    QVERIFY(where().contains("1"));

    // Where am I: the same again, and on the braille display.
    mark = reader->mark();
    going.key("F6");
    QVERIFY(heard([&] { return QStringList{where(), place()}; }, where()));
    QVERIFY(reader->waitFor([&] {
        const QList<BrailleLine> lines = brailleSince(*reader, mark);
        return std::any_of(lines.begin(), lines.end(), [&](const BrailleLine& l) {
            return l.line.startsWith(where() + ": " + going.prayer().simplified().left(40));
        });
    }));

    // The chaplet's own braille line shows where the user is, as long as it
    // has the focus.
    mark = reader->mark();
    going.key("shift+Tab");
    QVERIFY(reader->waitFor([&] {
        const QString chaplet =
            going.node([](const QJsonObject& n) { return n.value("role").toString() == "filler"; })
                .value("name")
                .toString();
        const QList<BrailleLine> lines = brailleSince(*reader, mark);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const BrailleLine& l) { return l.line.contains(chaplet + ": " + where()); });
    }));
    going.key("Tab");

    // Shift+F6: the whole prayer on the braille line of its box, which
    // keeps it there; Tab goes on to the chaplet, and on to Next Prayer.
    mark = reader->mark();
    going.key("shift+F6");
    QVERIFY(reader->waitFor([&] {
        const QList<BrailleLine> lines = brailleSince(*reader, mark);
        return std::any_of(lines.begin(), lines.end(), [&](const BrailleLine& l) {
            return l.line.simplified().contains(going.prayer().simplified());
        });
    }));
    QCOMPARE(focusedControl(going), going.prayer());
    going.key("Tab");
    going.key("Tab");
    QVERIFY(going.waitFor([&](RealProgram& p) { return focusedControl(p) == p.nameAt("push button", 12, 360); }));

    // A zoom step says the zoom.
    mark = reader->mark();
    going.key("ctrl+plus");
    QVERIFY(heard([] { return QStringList{"125 %"}; }, "125 %"));
    mark = reader->mark();
    going.key("ctrl+0");
    QVERIFY(heard([] { return QStringList{"100 %"}; }, "100 %"));

    // The menu, every entry with its state, each once as the highlight
    // reaches it.
    for (qsizetype i = 0; i < menuKeys.size(); ++i) {
        mark = reader->mark();
        going.key(menuKeys[i]);
        const QStringList said = menuHeard[i].split('|');
        QVERIFY(heard([&] { return said; }, said.first()));
    }

    // Esc closes the submenu, then the menu, and the focus is back.
    mark = reader->mark();
    going.key("Escape");
    going.key("Escape");
    QVERIFY(heard([&] { return QStringList{going.nameAt("push button", 12, 360) + " push button"}; }, {}));

    // The Mysteries of Light: four sets, and the set chosen, once.
    mark = reader->mark();
    going.key("shift+F10");
    going.key("m");
    QVERIFY(heard([&] { return QStringList{fourSets, glorious}; }, glorious));

    // Another language: its name, where the user is and the prayer, in it.
    mark = reader->mark();
    going.key("shift+F10");
    going.key(otherKey);
    QVERIFY(going.waitFor([&](RealProgram& p) { return !p.node("push button", otherNext.section(' ', 0, -3)).isEmpty(); }));
    QVERIFY(heard([&] { return QStringList{other + ". " + where(), place()}; }, where()));

    going.key("Escape");
    QCOMPARE(going.waitForExit(), 0);
}

void TestRealScreenReader::brailleFollowsTheBeads_data()
{
    // On the braille lines, {where} stands for where the chaplet says the
    // user is, {prayer} for the text of the prayer box on one line, and {set}
    // for the set the list shows, after the key.
    // A line is found where it begins so; one starting with "..." where it
    // ends so.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("Alt+N: where, then the prayer") << "alt+n" << QStringList{"{where}: {prayer}"};
    QTest::newRow("Alt+P: where, then the prayer") << "alt+p" << QStringList{"{where}: {prayer}"};
    QTest::newRow("Tab to the list") << "Tab" << QStringList{"...{set} combo box"};
    // The announcement's line stays on the display for Orca's flash time,
    // then the list's line comes back, with the new set on it. The reference
    // is as short as on the screen, where speech has it in words.
    QTest::newRow("Up on the closed list: the new set, then the list with it")
        << "Up"
        << QStringList{"Joyful Mysteries: 1. The Annunciation (Lk 1:26-38; Is 7:10-15) Mary, you received",
                       "...Joyful Mysteries combo box"};
}

void TestRealScreenReader::brailleFollowsTheBeads()
{
    const QString failure = startShared();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QFETCH(QString, keys);
    QFETCH(QStringList, lines);

    // The help viewer has the keyboard after the test before.
    if (QString::fromUtf8(desktop->run("xdotool", {"getwindowfocus"})).trimmed() != program->windowId())
        QVERIFY(program->focusWindow());
    const qint64 mark = reader->mark();
    program->key(keys);

    QStringList expected;
    const auto expectedNow = [&] {
        const QString where =
            program->node([](const QJsonObject& n) { return n.value("name").toString() == "Chaplet"; })
                .value("description")
                .toString();
        const QString set = program->node("combo box").value("name").toString();
        expected.clear();
        for (QString line : lines)
            expected << line.replace("{where}", where)
                            .replace("{prayer}", program->prayer().simplified())
                            .replace("{set}", set);
    };
    // The display shows an announcement from its start, and of a control's
    // line the control.
    const auto matches = [](const BrailleLine& braille, const QString& wanted) {
        if (wanted.startsWith("..."))
            return braille.line.endsWith(wanted.mid(3)) && braille.shown.endsWith(wanted.mid(3));
        return braille.line.startsWith(wanted) && !braille.shown.isEmpty() && braille.line.startsWith(braille.shown);
    };
    // The lines in this order since the key.
    const auto shown = [&] {
        const QList<BrailleLine> seen = brailleSince(*reader, mark);
        qsizetype next = 0;
        for (const QString& wanted : expected) {
            while (next < seen.size() && !matches(seen[next], wanted))
                ++next;
            if (next == seen.size())
                return false;
            ++next;
        }
        return true;
    };
    const bool found = reader->waitFor([&] {
        expectedNow();
        return shown();
    });
    if (!found) {
        QStringList seen;
        for (const BrailleLine& line : brailleSince(*reader, mark))
            seen << line.line;
        qWarning() << "braille:" << seen << "\nexpected:" << expected;
    }
    QVERIFY(found);
}

void TestRealScreenReader::beginningAndEnd_data()
{
    // The key is pressed until the chaplet says the user is at `until` (once
    // when that is empty), each press waiting for the step before. Then the
    // texts are heard in this order, {prayer} and {mystery} standing for
    // what the boxes show; `once` is mentioned once only in what the last
    // press made Orca say.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("until");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<QString>("once");

    // The list has the focus and shows the Joyful Mysteries, in decade 1.
    QTest::newRow("Alt+Down opens the list") << "alt+Down" << "" << QStringList{"List with 3 items"} << "";
    QTest::newRow("Down in the open list") << "Down" << "" << QStringList{"Sorrowful Mysteries"} << "";
    QTest::newRow("Enter picks the set, which is named once")
        << "Return" << "" << QStringList{"Sorrowful Mysteries combo box", "{mystery}"} << "Sorrowful Mysteries";
    QTest::newRow("Alt+P back past the first prayer")
        << "alt+p" << "Hail, Holy Queen, at the centre medal"
        << QStringList{"Hail, Holy Queen, at the centre medal", "{prayer}"} << "";
    QTest::newRow("Alt+N to the closing prayer")
        << "alt+n" << "" << QStringList{"Next Prayer push button", "Closing prayer, at the centre medal", "{prayer}"}
        << "";
    QTest::newRow("Alt+N from the closing prayer: the devotion begins again")
        << "alt+n" << ""
        << QStringList{"The devotion begins again. Sign of the Cross and Apostles' Creed, at the crucifix", "{prayer}"}
        << "The devotion begins again";
    // A scripture reference is spoken in words, as the mystery box reads it.
    QTest::newRow("Alt+N into the first decade: the reference in words")
        << "alt+n" << "Glory Be, before decade 1" << QStringList{"Glory Be, before decade 1", "{prayer}\n\n{mystery}"}
        << "1. The Agony in the Garden (Matthew, chapter 26, verses 36 to 40)";
}

void TestRealScreenReader::beginningAndEnd()
{
    const QString failure = startShared();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QFETCH(QString, keys);
    QFETCH(QString, until);
    QFETCH(QStringList, heard);
    QFETCH(QString, once);

    const auto where = [this] {
        return program->node([](const QJsonObject& n) { return n.value("name").toString() == "Chaplet"; })
            .value("description")
            .toString();
    };
    qint64 mark = 0;
    for (QString before = where();; before = where()) {
        mark = reader->mark();
        program->key(keys);
        if (until.isEmpty())
            break;
        QVERIFY(program->waitFor([&](RealProgram&) { return where() != before; }));
        if (where() == until)
            break;
    }

    QStringList expected;
    const bool found = reader->waitFor([&] {
        expected.clear();
        for (QString part : heard)
            expected << part.replace("{prayer}", program->prayer()).replace("{mystery}", program->mystery());
        return heardInOrder(reader->spokenSince(mark), expected);
    });
    if (!found)
        qWarning() << "heard:" << reader->spokenSince(mark) << "\nexpected:" << expected;
    QVERIFY(found);
    if (!once.isEmpty()) {
        // Said once: a repetition would follow at once, so a fixed wait of
        // two seconds is what this takes.
        QThread::msleep(2000);
        QCOMPARE(timesMentioned(reader->spokenSince(mark), once), 1);
    }
}

void TestRealScreenReader::otherWalksAreHeard_data()
{
    // A program of its own on the walk, a burst of Next to the step before,
    // then one Next: the position and the prayer are heard and put on the
    // braille display, in the program's language.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("walk");
    QTest::addColumn<QString>("next");  // the access key of Next
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("prayer");

    QTest::newRow("the Divine Mercy chaplet's small bead, in Spanish")
        << QStringList{"--language", "es"} << "divineMercy" << "alt+s" << 5 << "Decena 1, Padre Eterno"
        << "Decena 1, Por su dolorosa Pasión 1 de 10"
        << "Por su dolorosa Pasión, ten misericordia de nosotros y del mundo entero.";
    QTest::newRow("all twenty mysteries: the position with its set")
        << QStringList{} << "twentyMysteries" << "alt+n" << 142 << "Sorrowful Mysteries, decade 2, Hail Mary 3 of 10"
        << "Sorrowful Mysteries, decade 2, Hail Mary 4 of 10"
        << "Hail Mary, full of grace, the Lord is with thee; blessed art thou among women, and blessed is the fruit "
           "of thy womb, Jesus. Holy Mary, Mother of God, pray for us sinners, now and at the hour of our death. "
           "Amen.";
}

void TestRealScreenReader::otherWalksAreHeard()
{
    const QString failure = startShared();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QFETCH(QStringList, arguments);
    QFETCH(QString, walk);
    QFETCH(QString, next);
    QFETCH(int, presses);
    QFETCH(QString, before);
    QFETCH(QString, where);
    QFETCH(QString, prayer);

    QTemporaryDir home;
    QVERIFY(QDir().mkpath(home.filePath("beadora")));
    writeTextFile(home.filePath("beadora/beadora.conf"), "[General]\nwalk=" + walk.toLatin1() + "\n");
    QProcessEnvironment env;
    env.insert("XDG_CONFIG_HOME", home.path());
    RealProgram other(*desktop, arguments, env);
    QVERIFY(other.waitForWindow());
    const auto place = [&] {
        return other.node([](const QJsonObject& n) { return n.value("role").toString() == "filler"; })
            .value("description")
            .toString();
    };
    QVERIFY(other.waitForControls());
    desktop->run("xdotool", QStringList{"key", "--delay", "0"} + QStringList(presses - 1, next));
    QVERIFY(other.waitFor([&](RealProgram&) { return place() == before; }));
    reader->waitForQuiet();

    const qint64 mark = reader->mark();
    other.key(next);
    QVERIFY(other.waitFor([&](RealProgram&) { return place() == where; }));
    const auto heard = [&] {
        const QStringList spoken = reader->spokenSince(mark);
        const qsizetype at = spoken.indexOf(QRegularExpression(QRegularExpression::escape(where) + "\\.?"));
        return at >= 0 && at + 1 < spoken.size() && sameSpeech(spoken[at + 1], prayer);
    };
    const auto onDisplay = [&] {
        for (const BrailleLine& line : brailleSince(*reader, mark))
            if (line.line.startsWith(where + ": " + prayer.left(30)))
                return true;
        return false;
    };
    const bool found = reader->waitFor([&] { return heard() && onDisplay(); });
    if (!found)
        qWarning() << "heard:" << reader->spokenSince(mark);
    QVERIFY(found);
    other.key("Escape");
    QCOMPARE(other.waitForExit(), 0);
}

void TestRealScreenReader::referencesInTheLanguagesForm_data()
{
    // The program in a language, its Next key, and after Up on the list
    // (from the Sorrowful set to the Joyful one, in the first decade): the
    // braille line, with the reference as short as on the screen, and the
    // title as speech says it.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("nextKey");
    QTest::addColumn<QString>("braille");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("Spanish") << "es" << "alt+s"
                             << QString::fromUtf8("Misterios gozosos: 1. La Anunciación (Lc 1,26-38; Is 7,10-15) María,")
                             << QString::fromUtf8("1. La Anunciación (Lucas, capítulo 1, versículos 26 a 38; Isaías, "
                                                  "capítulo 7, versículos 10 a 15)");
    QTest::newRow("German") << "de" << "alt+n"
                            << QString::fromUtf8("Freudenreiche Geheimnisse: 1. Die Verkündigung (Lk 1,26-38; Jes 7,10-15) Maria,")
                            << QString::fromUtf8("1. Die Verkündigung (Lukas, Kapitel 1, Verse 26 bis 38; Jesaja, "
                                                 "Kapitel 7, Verse 10 bis 15)");
}

void TestRealScreenReader::referencesInTheLanguagesForm()
{
    const QString failure = startShared();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QFETCH(QString, language);
    QFETCH(QString, nextKey);
    QFETCH(QString, braille);
    QFETCH(QString, spoken);
    // A Tuesday: the Sorrowful Mysteries, second in the list.
    RealProgram other(*desktop, QStringList{"--language", language}, fakedClock("UTC", "@2025-10-21 12:00:00"));
    QVERIFY(other.waitForWindow());
    QVERIFY(other.waitForControls());
    // Into the first decade, then Tab, Tab to the list.
    for (int step = 2; step <= 6; ++step)
        other.key(nextKey);
    QVERIFY(other.waitFor([](RealProgram& p) { return !p.mystery().isEmpty(); }));
    other.key("Tab");
    other.key("Tab");
    QVERIFY(other.waitFor([](RealProgram& p) { return hasState(p.node("combo box"), QStringLiteral("focused")); }));
    reader->waitForQuiet();
    const qint64 mark = reader->mark();
    other.key("Up");
    const bool found = reader->waitFor([&] {
        bool shown = false;
        for (const BrailleLine& line : brailleSince(*reader, mark))
            shown = shown || line.line.startsWith(braille);
        return shown && !reader->spokenSince(mark).filter(spoken).isEmpty();
    });
    if (!found) {
        QStringList seen;
        for (const BrailleLine& line : brailleSince(*reader, mark))
            seen << line.line;
        qWarning() << "braille:" << seen << "\nheard:" << reader->spokenSince(mark);
    }
    QVERIFY(found);
    other.key("Escape");
    QCOMPARE(other.waitForExit(), 0);
}

void TestRealScreenReader::cleanupTestCase()
{
    if (program) {
        QVERIFY(program->focusWindow());
        program->key("Escape");
        QCOMPARE(program->waitForExit(), 0);
    }
}

QTEST_GUILESS_MAIN(TestRealScreenReader)
#include "test_real_screenreader.moc"
