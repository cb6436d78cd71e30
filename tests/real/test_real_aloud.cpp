// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Praying aloud, in the real program under a real speech-dispatcher whose
// sound goes to a null device: what reaches the speech server is read from
// its log. Each step's prayer is read, the first decade is walked with no
// key, Space pauses and goes on, without a voice nothing is read, and beside
// Orca the program leaves the reading to it.
#include "realprogram.h"
#include "speechserver.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

#include <memory>

namespace {

QString place(RealProgram& program)
{
    return program.node([](const QJsonObject& n) { return n.value("name").toString() == "Chaplet"; })
        .value("description")
        .toString();
}

const QByteArray Aloud = "[General]\nprayAloud=true\n";

// What the program reads at each step of the walk from the first prayer to
// the Glory Be before the second decade, by its opening words; with a
// mystery, by the words it ends with, the references left out.
const QStringList FirstDecade = [] {
    QStringList steps{"In the name of the Father", "Our Father", "Hail Mary", "Hail Mary", "Hail Mary",
                      "Glory be|1. The Resurrection\n\nJesus, you rose", "Our Father"};
    for (int i = 0; i < 10; ++i)
        steps << "Hail Mary";
    steps << "Glory be|2. The Ascension\n\nJesus, in the presence";
    return steps;
}();

bool readsAs(const QString& text, const QString& step)
{
    const QString opening = step.section('|', 0, 0);
    const QString mystery = step.section('|', 1);
    if (!text.startsWith(opening))
        return false;
    return mystery.isEmpty() ? !text.contains("\n\n1. ") && !text.contains("\n\n2. ")
                             : text.contains("\n\n" + mystery);
}

// Orca, run as test_real_screenreader runs it, in the speech server's home.
class ScreenReader {
public:
    explicit ScreenReader(const SpeechServer& speech)
    {
        orca.setProcessEnvironment(speech.environment());
        orca.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        orca.setStandardOutputFile(QProcess::nullDevice());
        orca.start("/usr/bin/python3", {BEADORA_SCREEN_READER, speech.homePath() + "/orca-debug.txt"});
    }
    ~ScreenReader() { stopProcess(orca, 5000); }

private:
    QProcess orca;
};

}  // namespace

class TestRealAloud : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void goesOnByItselfThroughTheFirstDecade();
    void goesOnByItselfOnTheDivineMercyChaplet();
    void spacePausesAndGoesOn();
    void noVoiceReadsNothing();
    // Last: Orca's hold on the accessibility bus outlasts it for a while.
    void leftToTheScreenReader();

private:
    std::unique_ptr<Desktop> desktop;
};

void TestRealAloud::initTestCase()
{
    SKIP_WITHOUT_NEEDED_TOOLS();
    desktop = std::make_unique<Desktop>();
    QVERIFY(desktop->isReady());
}

void TestRealAloud::goesOnByItselfThroughTheFirstDecade()
{
    SpeechServer speech(*desktop);
    QVERIFY(speech.isReady());
    RealProgram program(*desktop, speech.program(Aloud));
    QVERIFY(program.waitForWindow());
    // No key from here on. The steps are counted where the speech server
    // queues them: the voice may read on faster than the window's place can
    // be asked for through the accessibility bus, and walk past any one step.
    QVERIFY(speech.waitFor([](const QStringList& q) { return q.size() >= FirstDecade.size(); }, 120000));
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);

    const QStringList queued = speech.queued();
    for (qsizetype i = 0; i < FirstDecade.size(); ++i)
        QVERIFY2(readsAs(queued.at(i), FirstDecade.at(i)),
                 qPrintable(QString("step %1 read as: %2").arg(i + 1).arg(queued.at(i))));
    // The whole prayer, as the window shows it, then the mystery with its
    // meditation, without the references.
    QVERIFY(queued.at(5).startsWith("Glory be to the Father, the Son, and to the Holy Spirit. As it was in the "
                                    "beginning, is now, and ever shall be, world without end. Amen.\n\nOh My Jesus, "));
    QVERIFY(queued.at(5).contains("\n\n1. The Resurrection\n\nJesus, you rose from the dead in triumph"));
    QVERIFY(!queued.at(5).contains("(Mk 16:1-7"));
}

// The chaplet's own prayers, each read and followed by the next, into its
// first decade.
void TestRealAloud::goesOnByItselfOnTheDivineMercyChaplet()
{
    SpeechServer speech(*desktop);
    QVERIFY(speech.isReady());
    RealProgram program(*desktop, speech.program("[General]\nprayAloud=true\nwalk=divineMercy\n"));
    QVERIFY(program.waitForWindow());
    // No key from here on; counted as above.
    QVERIFY(speech.waitFor([](const QStringList& q) { return q.size() >= 7; }, 120000));
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);

    const QStringList queued = speech.queued();
    const QStringList starts{"In the name of the Father", "Our Father, who art in heaven", "Hail Mary, full of grace",
                             "I believe in God", "Eternal Father, I offer you", "For the sake of his sorrowful Passion",
                             "For the sake of his sorrowful Passion"};
    for (qsizetype i = 0; i < starts.size(); ++i)
        QVERIFY2(queued.at(i).startsWith(starts.at(i)),
                 qPrintable(QString("step %1 read as: %2").arg(i + 1).arg(queued.at(i))));
    // Into the first decade, its sentence after the prayer.
    QVERIFY2(queued.at(4).contains("\n\nFirst decade\n\nJesus, I trust in you"), qPrintable(queued.at(4)));
}

void TestRealAloud::spacePausesAndGoesOn()
{
    SpeechServer speech(*desktop);
    QVERIFY(speech.isReady());
    RealProgram program(*desktop, speech.program(Aloud));
    QVERIFY(program.waitForWindow());
    QVERIFY(program.waitFor([](RealProgram& p) { return place(p).startsWith("Opening prayers, Hail Mary"); }));
    // Space on the chaplet is the window's: it pauses.
    program.key("shift+Tab");
    QVERIFY(program.waitFor([](RealProgram& p) {
        return hasState(p.node([](const QJsonObject& n) { return n.value("name").toString() == "Chaplet"; }), "focused");
    }));
    program.key("space");
    QString paused;
    QVERIFY(program.waitFor([&](RealProgram& p) {
        const QString before = place(p);
        QThread::msleep(1500);
        return !(paused = place(p)).isEmpty() && paused == before;
    }));
    const qsizetype readSoFar = speech.queued().size();
    // Nothing goes on while paused; that can only be waited for.
    QThread::msleep(3000);
    QCOMPARE(place(program), paused);
    QCOMPARE(speech.queued().size(), readSoFar);
    // Space again reads the prayer again, and goes on.
    program.key("space");
    QVERIFY(program.waitFor([&](RealProgram& p) { return place(p) != paused; }, 30000));
    QVERIFY(speech.queued().size() > readSoFar);
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

// Nothing is read and nothing goes on by itself; the menu says why (in
// test_practice, as the accessibility bus does not show menus).
void TestRealAloud::noVoiceReadsNothing()
{
    // The dummy module alone has no voice.
    SpeechServer speech(*desktop, "AddModule \"dummy\" \"sd_dummy\" \"dummy.conf\"\nDefaultModule dummy\n");
    QVERIFY(speech.isReady());
    RealProgram program(*desktop, speech.program(Aloud));
    QVERIFY(program.waitForWindow());
    // Not going on is not an event: only a wait can show it.
    QThread::msleep(3000);
    QCOMPARE(place(program), "Sign of the Cross and Apostles' Creed, at the crucifix");
    QCOMPARE(speech.queued(), QStringList());
    // The user's own steps are the program's as ever.
    program.key("alt+n");
    QVERIFY(program.waitFor([](RealProgram& p) { return place(p) == "Opening prayers, Our Father"; }));
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

// With Orca, the program reads nothing itself and goes on by itself no more:
// Orca reads each step once.
void TestRealAloud::leftToTheScreenReader()
{
    SpeechServer speech(*desktop);
    QVERIFY(speech.isReady());
    ScreenReader orca(speech);
    QVERIFY(speech.waitFor([](const QStringList& q) { return q.contains("Screen reader on."); }));

    RealProgram program(*desktop, speech.program(Aloud));
    QVERIFY(program.waitForWindow());
    QVERIFY(speech.waitFor([](const QStringList& q) { return q.filter("Next Prayer").size() > 0; }));
    program.key("alt+n");
    QVERIFY(program.waitFor([](RealProgram& p) { return place(p) == "Opening prayers, Our Father"; }));
    QVERIFY(speech.waitFor([](const QStringList& q) { return q.filter(QRegularExpression("^Our Father")).size() > 0; }));
    // A second reading, or a step by itself, could still come: only a wait
    // can show that none does.
    QThread::msleep(3000);
    QCOMPARE(place(program), "Opening prayers, Our Father");
    const QStringList queued = speech.queued();
    QCOMPARE(queued.filter(QRegularExpression("^Our Father, who art in heaven")).size(), 1);
    // Orca reads the first prayer once as the window opens, unless Alt+N cut
    // it off first; the program itself reads it not at all.
    QVERIFY(queued.filter(QRegularExpression("^In the name of the Father")).size() <= 1);

    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

QTEST_GUILESS_MAIN(TestRealAloud)
#include "test_real_aloud.moc"
