// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The process: closed standard descriptors are taken by /dev/null and by
// nothing else, the program's own files are beside its executable in the
// build tree whatever its directory is named, and else only in an
// installation's folders found from it, and a program is started with its arguments byte for byte, as a child
// of this process that ends when it ends.
#include "process.h"

#include "../directorynotutf8.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Run as `test_process print-program-file`, the test writes where its own
// file "me1.bmp" would be, and nothing else; as `test_process
// print-own-files`, that and, on a line of its own, where its own program
// "winhelp" would be.
constexpr char PrintProgramFile[] = "print-program-file";
constexpr char PrintOwnFiles[] = "print-own-files";

// A directory name that is no UTF-8, with a blank and quotes.
const QByteArray Name = "caf\xe9 \"it's\"";

bool isDevNull(int fd)
{
    struct stat info;
    struct stat null;
    return ::fstat(fd, &info) == 0 && ::stat("/dev/null", &null) == 0 && info.st_rdev == null.st_rdev
        && S_ISCHR(info.st_mode);
}

// Runs a copy of this test from the root directory as `copy mode` and gives
// what it wrote.
QByteArray runCopy(const QByteArray& copy, const char* mode)
{
    int output[2];
    if (::pipe(output) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(output[1], 1);
        if (::chdir("/") != 0)
            ::_exit(126);
        ::execl(copy.constData(), copy.constData(), mode, nullptr);
        ::_exit(127);
    }
    ::close(output[1]);
    QByteArray printed;
    char buffer[4096];
    for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) != 0;)
        if (got > 0)
            printed.append(buffer, got);
    ::close(output[0]);
    ::waitpid(child, nullptr, 0);
    return printed;
}

}  // namespace

class TestProcess : public QObject {
    Q_OBJECT
private slots:
    void closedDescriptorsBecomeDevNull_data();
    void closedDescriptorsBecomeDevNull();
    void ownFilesAreBesideTheExecutable();
    void installedFilesAreFoundFromTheExecutable_data();
    void installedFilesAreFoundFromTheExecutable();
    void startsWithTheArgumentsAsTheyAre();
    void saysWhyAProgramDidNotStart_data();
    void saysWhyAProgramDidNotStart();
    void companionEndsWithItsParent();
};

void TestProcess::closedDescriptorsBecomeDevNull_data()
{
    QTest::addColumn<QList<int>>("closed");
    QTest::newRow("none") << QList<int>{};
    QTest::newRow("standard input") << QList<int>{0};
    QTest::newRow("standard output") << QList<int>{1};
    QTest::newRow("standard error") << QList<int>{2};
    QTest::newRow("standard input and error") << QList<int>{0, 2};
    QTest::newRow("all three") << QList<int>{0, 1, 2};
}

// In a child of its own, which closes the descriptors, opens them again and
// then a file, and ends with the number of the first thing found wrong.
void TestProcess::closedDescriptorsBecomeDevNull()
{
    QFETCH(QList<int>, closed);
    int pipeEnds[2];
    QVERIFY(::pipe(pipeEnds) == 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // The descriptors that stay open are all a pipe, which must stay.
        for (int fd = 0; fd <= 2; ++fd)
            ::dup2(pipeEnds[1], fd);
        for (const int fd : closed)
            ::close(fd);
        platform::openStandardDescriptors();
        for (int fd = 0; fd <= 2; ++fd) {
            struct stat info;
            if (::fstat(fd, &info) != 0)
                ::_exit(10 + fd);
            if (closed.contains(fd) != isDevNull(fd) || (!closed.contains(fd) && !S_ISFIFO(info.st_mode)))
                ::_exit(20 + fd);
        }
        ::_exit(::open("/dev/zero", O_RDONLY) > 2 ? 0 : 30);
    }
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    int status = -1;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

void TestProcess::ownFilesAreBesideTheExecutable()
{
    QCOMPARE(platform::programFile("me1.bmp"),
             QFile::encodeName(QCoreApplication::applicationDirPath()) + "/me1.bmp");

    // A copy of this test in a directory whose name is no UTF-8 finds its
    // file there, started from elsewhere.
    const DirectoryNotUtf8 directory(Name);
    QVERIFY(directory.isValid());
    QFile self(QCoreApplication::applicationFilePath());
    QVERIFY(self.open(QIODevice::ReadOnly));
    const QByteArray copy = directory.write("test_process", self.readAll(), 0700);
    QVERIFY(!copy.isEmpty());
    QVERIFY(!directory.write(BEADORA_BUILD_TREE_MARKER, {}, 0600).isEmpty());
    QCOMPARE(runCopy(copy, PrintProgramFile), directory.path() + "/me1.bmp");
}

void TestProcess::installedFilesAreFoundFromTheExecutable_data()
{
    // In an installed tree: "bin" is the executable's folder, "data" the
    // installation's folder for the program's data, "helpers" that for the
    // programs it starts. `present` are the files there ("link" a link that
    // leads nowhere, "marker" the build tree's marker); the picture and the
    // viewer are then found in the folders named.
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("viewer");
    QTest::newRow("installed") << QStringList{"data/me1.bmp", "helpers/winhelp"} << "data" << "helpers";
    // As an unrelated /usr/bin/winhelp of another package would be.
    QTest::newRow("installed, others' files beside")
        << QStringList{"bin/me1.bmp", "bin/winhelp", "data/me1.bmp", "helpers/winhelp"} << "data" << "helpers";
    QTest::newRow("installed, files missing: still the installed folders")
        << QStringList{"bin/me1.bmp", "bin/winhelp"} << "data" << "helpers";
    QTest::newRow("build tree: beside first")
        << QStringList{"bin/marker", "bin/me1.bmp", "bin/winhelp", "data/me1.bmp", "helpers/winhelp"} << "bin" << "bin";
    QTest::newRow("build tree, nothing beside: beside all the same")
        << QStringList{"bin/marker", "data/me1.bmp", "helpers/winhelp"} << "bin" << "bin";
    QTest::newRow("build tree marked by a link that leads nowhere")
        << QStringList{"bin/link", "data/me1.bmp", "helpers/winhelp"} << "bin" << "bin";
}

void TestProcess::installedFilesAreFoundFromTheExecutable()
{
    QFETCH(QStringList, present);
    QFETCH(QString, picture);
    QFETCH(QString, viewer);
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QString root = QFileInfo(prefix.path()).canonicalFilePath();
    const QHash<QString, QString> folders = {{"bin", root + "/" BEADORA_INSTALL_BINDIR},
                                             {"data", root + "/" BEADORA_DATA_DIR},
                                             {"helpers", root + "/" BEADORA_HELPERS_DIR}};
    for (const QString& folder : folders)
        QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), folders["bin"] + "/test_process"));
    for (const QString& file : present) {
        const auto [folder, name] = std::pair{file.section('/', 0, 0), file.section('/', 1)};
        if (name == "link") {
            QVERIFY(QFile::link(root + "/nothing", folders[folder] + "/" BEADORA_BUILD_TREE_MARKER));
        } else if (name == "marker") {
            QFile made(folders[folder] + "/" BEADORA_BUILD_TREE_MARKER);
            QVERIFY(made.open(QIODevice::WriteOnly));
        } else {
            QFile made(folders[folder] + '/' + name);
            QVERIFY(made.open(QIODevice::WriteOnly));
        }
    }
    QCOMPARE(QString::fromUtf8(runCopy(QFile::encodeName(folders["bin"] + "/test_process"), PrintOwnFiles)),
             folders[picture] + "/me1.bmp\n" + folders[viewer] + "/winhelp");
}

void TestProcess::startsWithTheArgumentsAsTheyAre()
{
    QTemporaryDir scratch;
    const DirectoryNotUtf8 directory(Name);
    QVERIFY(directory.isValid());
    // Writes its parent, then its arguments, one to a line, after their
    // count, and puts the record in place when it is whole.
    const QByteArray record = QFile::encodeName(scratch.filePath(QStringLiteral("arguments")));
    const QByteArray program = directory.write(
        "record",
        "#!/bin/sh\n{ cut -d' ' -f4 /proc/$$/stat; printf '%s\\n' \"$#\" \"$@\"; } > '" + record + ".part' && mv '"
            + record + ".part' '" + record + "'\n",
        0700);
    QVERIFY(!program.isEmpty());
    const QList<QByteArray> arguments = {directory.path() + "/VODURURE.HLP", "a b", "$(touch pwned) `touch pwned2`", "",
                                         "--version"};
    QString problem;
    const pid_t child = platform::startCompanion(program, arguments, problem);
    QVERIFY2(child > 0, qPrintable(problem));
    // A child of this process, which waits for it.
    int status = -1;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    QDeadlineTimer deadline(20000);
    while (!QFile::exists(QFile::decodeName(record)) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile written(QFile::decodeName(record));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = written.readAll().split('\n');
    QCOMPARE(lines.takeFirst().trimmed().toLongLong(), qint64(::getpid()));
    QCOMPARE(lines, (QList<QByteArray>{"5", arguments[0], arguments[1], arguments[2], arguments[3], arguments[4], ""}));
    QVERIFY(!QFile::exists(scratch.filePath(QStringLiteral("pwned"))));
}

void TestProcess::saysWhyAProgramDidNotStart_data()
{
    QTest::addColumn<QByteArray>("contents");  // empty: nothing is made
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing") << QByteArray() << 0 << QStringLiteral("is missing");
    QTest::newRow("not executable") << QByteArray("#!/bin/sh\n") << 0600
                                    << QStringLiteral("cannot be run: permission denied");
    QTest::newRow("no program") << QByteArray("just text\n") << 0700
                                << QStringLiteral("cannot be run: Exec format error");
}

void TestProcess::saysWhyAProgramDidNotStart()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, mode);
    QFETCH(QString, problem);
    QTemporaryDir scratch;
    const DirectoryNotUtf8 directory(Name);
    QVERIFY(directory.isValid());
    const QByteArray program = directory.path() + "/winhelp";
    if (!contents.isEmpty())
        QVERIFY(!directory.write("winhelp", contents, mode_t(mode)).isEmpty());
    QString said;
    QCOMPARE(platform::startCompanion(program, {"file"}, said), -1);
    QCOMPARE(said, problem);
    // Nothing is left to wait for.
    QCOMPARE(::waitpid(-1, nullptr, WNOHANG), -1);
}

// A process that starts a companion and then ends, however abruptly: the
// companion ends with it.
void TestProcess::companionEndsWithItsParent()
{
    QTemporaryDir scratch;
    const QByteArray started = QFile::encodeName(scratch.filePath(QStringLiteral("started")));
    const QByteArray program = QFile::encodeName(scratch.filePath(QStringLiteral("companion")));
    QFile script(QFile::decodeName(program));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho $$ > '" + started + ".part' && mv '" + started + ".part' '" + started
                 + "'\nexec /bin/sleep 60\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::ExeOwner));

    const pid_t parent = ::fork();
    if (parent == 0) {
        QString problem;
        if (platform::startCompanion(program, {}, problem) < 0)
            ::_exit(1);
        while (!QFile::exists(QFile::decodeName(started)))
            QThread::msleep(10);
        ::_exit(0);
    }
    int status = -1;
    QCOMPARE(::waitpid(parent, &status, 0), parent);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QFile pidFile(QFile::decodeName(started));
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    // Gone, or ended and not yet waited for by whoever took it over.
    const QString stat = QStringLiteral("/proc/%1/stat").arg(pidFile.readAll().trimmed().toLongLong());
    const auto ended = [&] {
        QFile file(stat);
        return !file.open(QIODevice::ReadOnly) || file.readAll().split(' ').value(2) == "Z";
    };
    QDeadlineTimer deadline(20000);
    while (!ended() && !deadline.hasExpired())
        QThread::msleep(20);
    QVERIFY(ended());
}

int main(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], PrintProgramFile) == 0 || std::strcmp(argv[1], PrintOwnFiles) == 0)) {
        QByteArray paths = platform::programFile("me1.bmp");
        if (std::strcmp(argv[1], PrintOwnFiles) == 0)
            paths += '\n' + platform::programHelper("winhelp");
        return ::write(1, paths.constData(), size_t(paths.size())) == paths.size() ? 0 : 1;
    }
    QCoreApplication app(argc, argv);
    TestProcess test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_process.moc"
