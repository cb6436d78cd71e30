// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Nothing outside the real program makes its window wait: a speech server
// that takes a connection and never answers, one that is stopped, and a lock
// file beside the settings file that is a FIFO, a folder, a link to an
// endless device or garbage. Each key is answered within 2 s, which a window
// held by any of them cannot do; what is to be saved is saved. A corrupt
// settings file gives nothing, not its zoom either, and a relative
// XDG_CONFIG_HOME is ignored.
#include "realprogram.h"
#include "speechserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A hang, not a speed: a window that answers at all answers well within it.
constexpr int AnswerMs = 2000;

QString place(RealProgram& program)
{
    return program.node([](const QJsonObject& n) { return n.value("name").toString() == "Chaplet"; })
        .value("description")
        .toString();
}

// Alt+N three times, each step seen on the accessibility bus within 2 s.
bool everyKeyTaken(RealProgram& program)
{
    const QStringList steps{"Opening prayers, Our Father", "Opening prayers, Hail Mary 1 of 3",
                            "Opening prayers, Hail Mary 2 of 3"};
    for (const QString& step : steps) {
        program.key("alt+n");
        // A question to a held window waits for it, past the bound.
        QElapsedTimer answer;
        answer.start();
        if (!program.waitFor([&](RealProgram& p) { return place(p) == step; }, AnswerMs)
            || answer.elapsed() > AnswerMs) {
            qWarning("not taken within 2 s: the step to %s (shown: %s)", qPrintable(step), qPrintable(place(program)));
            return false;
        }
    }
    return true;
}

// The window's size on the screen, as the zoom makes it.
QSize windowSize(const Desktop& desktop, const RealProgram& program)
{
    static const QRegularExpression size("Geometry: (\\d+)x(\\d+)");
    const QRegularExpressionMatch m =
        size.match(QString::fromUtf8(desktop.run("xdotool", {"getwindowgeometry", program.windowId()})));
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

// A Unix socket that listens and never accepts: a client's connection is
// taken by the kernel and never answered. -1 where it cannot be made.
int silentSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0)
        return -1;
    return fd;
}

bool waitForLine(const QString& file, const QString& line)
{
    QDeadlineTimer deadline(Patience);
    while (!readTextFile(file).contains(line)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

}  // namespace

class TestFreeze : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void speechServer_data();
    void speechServer();
    void lockFile_data();
    void lockFile();
    void corruptFileGivesNoZoom();
    void relativeConfigHomeIgnored();

private:
    std::unique_ptr<Desktop> desktop;
};

void TestFreeze::initTestCase()
{
    SKIP_WITHOUT_NEEDED_TOOLS();
    desktop = std::make_unique<Desktop>();
    QVERIFY(desktop->isReady());
}

void TestFreeze::speechServer_data()
{
    QTest::addColumn<bool>("silent");  // else a real server, stopped once it reads
    QTest::newRow("a socket that never answers") << true;
    QTest::newRow("a stopped speech-dispatcher") << false;
}

void TestFreeze::speechServer()
{
    QFETCH(bool, silent);
    SpeechServer speech(*desktop);
    QVERIFY(speech.isReady());
    QProcessEnvironment env = speech.program("[General]\nprayAloud=true\n");
    QTemporaryDir sockets;
    int socket = -1;
    if (silent) {
        QVERIFY((socket = silentSocket(sockets.filePath("speechd.sock"))) >= 0);
        env.insert("SPEECHD_ADDRESS", "unix_socket:" + sockets.filePath("speechd.sock"));
    }
    const QString errors = sockets.filePath("errors");
    RealProgram program(*desktop, QStringList{}, env, errors);
    QVERIFY(program.waitForWindow());
    if (!silent) {
        QVERIFY(speech.waitFor([](const QStringList& q) { return !q.isEmpty(); }));
        QCOMPARE(::kill(pid_t(speech.pid()), SIGSTOP), 0);
    }
    const bool taken = everyKeyTaken(program);
    // The engine held is said once, whatever the keys did.
    const bool said = waitForLine(errors, "Praying aloud stopped: the speech engine");
    if (!silent)
        ::kill(pid_t(speech.pid()), SIGCONT);
    QVERIFY(taken);
    QVERIFY2(said, qPrintable(readTextFile(errors)));
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
    if (socket >= 0)
        ::close(socket);
}

void TestFreeze::lockFile_data()
{
    QTest::addColumn<QString>("lock");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a directory") << "directory";
    QTest::newRow("a link to /dev/zero") << "zero";
    QTest::newRow("a fresh file of garbage") << "garbage";
}

void TestFreeze::lockFile()
{
    QFETCH(QString, lock);
    QTemporaryDir home;
    const QString folder = home.filePath("beadora");
    QVERIFY(QDir().mkpath(folder));
    writeTextFile(folder + "/beadora.conf", "[General]\ngoOnWhereStopped=true\n");
    const QByteArray lockFile = QFile::encodeName(folder + "/beadora.conf.lock");
    if (lock == "fifo")
        QCOMPARE(::mkfifo(lockFile.constData(), 0600), 0);
    else if (lock == "directory")
        QVERIFY(QDir().mkpath(QFile::decodeName(lockFile)));
    else if (lock == "zero")
        QCOMPARE(::symlink("/dev/zero", lockFile.constData()), 0);
    else
        writeTextFile(QFile::decodeName(lockFile), QByteArray(4096, '\x5a'));

    QProcessEnvironment env;
    env.insert("XDG_CONFIG_HOME", home.path());
    RealProgram program(*desktop, env);
    QVERIFY(program.waitForWindow());
    QVERIFY(everyKeyTaken(program));
    // Each step is kept as it is taken: the last one is in the file.
    QCOMPARE(QSettings(folder + "/beadora.conf", QSettings::IniFormat).value("place/step").toString(), "4");
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

void TestFreeze::corruptFileGivesNoZoom()
{
    QTemporaryDir plain, corrupt;
    QVERIFY(QDir().mkpath(corrupt.filePath("beadora")));
    // A broken section, then a line that parses as a zoom.
    writeTextFile(corrupt.filePath("beadora/beadora.conf"), "\x01\xff[General\nlanguage\n[General]\nzoom=200\n");
    QSize sizes[2];
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment env;
        env.insert("XDG_CONFIG_HOME", (i == 0 ? plain : corrupt).path());
        RealProgram program(*desktop, QStringList{}, env, plain.filePath("errors"));
        QVERIFY(program.waitForWindow());
        QVERIFY(program.waitForControls());
        sizes[i] = windowSize(*desktop, program);
        program.key("Escape");
        QCOMPARE(program.waitForExit(), 0);
    }
    QVERIFY(sizes[0].isValid());
    QCOMPARE(sizes[1], sizes[0]);
    QVERIFY(readTextFile(plain.filePath("errors")).contains("is corrupt"));
}

void TestFreeze::relativeConfigHomeIgnored()
{
    QTemporaryDir home;
    const QString relative = QStringLiteral("relative-config-%1").arg(::getpid());
    QVERIFY(QDir().mkpath(home.filePath(".config/beadora")));
    writeTextFile(home.filePath(".config/beadora/beadora.conf"), "[General]\ngoOnWhereStopped=true\n");
    QProcessEnvironment env;
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", relative);
    RealProgram program(*desktop, env);
    QVERIFY(program.waitForWindow());
    QVERIFY(everyKeyTaken(program));
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
    QVERIFY(!QFileInfo::exists(relative));
    QCOMPARE(QSettings(home.filePath(".config/beadora/beadora.conf"), QSettings::IniFormat).value("place/step").toString(),
             "4");
}

QTEST_GUILESS_MAIN(TestFreeze)
#include "test_freeze.moc"
