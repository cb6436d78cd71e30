// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Reading an outside file: only a regular file within its bound is read,
// every other kind is refused at once, without blocking, with its reason.
#include "outsidefile.h"

#include "filenames.h"

#include "../directorynotutf8.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <linux/capability.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

enum Kind { Regular, Empty, AtTheBound, OverTheBound, FourGiB, Link, DanglingLink, LinkLoop, LinkToProc, Directory,
            Fifo, Socket, Device, Unreadable, Missing };

const QByteArray Contents = "<html><title>Help</title></html>\n";

// Root reads a file whatever its permissions say, through two capabilities.
// While this lives they are out of the thread's effective set, so that root
// too is held to the permissions; they come back when it ends.
class HeldToPermissions {
public:
    HeldToPermissions()
    {
        if (::syscall(SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved[0], saved[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[capability / 32].effective &= ~(1u << (capability % 32));
        held = ::syscall(SYS_capset, &header, lowered) == 0;
    }
    ~HeldToPermissions()
    {
        if (held)
            ::syscall(SYS_capset, &header, saved);
    }
    HeldToPermissions(const HeldToPermissions&) = delete;
    HeldToPermissions& operator=(const HeldToPermissions&) = delete;

    bool held = false;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2] = {};
};

// Makes `path` a thing of this kind, for a bound of `bound` bytes; false if
// it could not. Large files are sparse.
bool make(const QString& path, Kind kind, qint64 bound)
{
    const QByteArray name = QFile::encodeName(path);
    const auto writeFile = [](const QString& at, const QByteArray& bytes) {
        QFile file(at);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    switch (kind) {
    case Regular:
    case AtTheBound:
        return writeFile(path, Contents);
    case OverTheBound:
        return writeFile(path, Contents) && QFile::resize(path, bound + 1);
    case FourGiB:
        return writeFile(path, Contents) && QFile::resize(path, qint64(4) << 30);
    case Empty:
        return writeFile(path, {});
    case Link:
        return writeFile(path + ".real", Contents) && QFile::link(path + ".real", path);
    case DanglingLink:
        return QFile::link(path + ".gone", path);
    case LinkLoop:
        return ::symlink(name.constData(), name.constData()) == 0;
    case LinkToProc:
        return QFile::link(QStringLiteral("/proc/self/cmdline"), path);
    case Directory:
        return QDir().mkdir(path);
    case Fifo:
        return ::mkfifo(name.constData(), 0644) == 0;
    case Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
    }
    case Device:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Unreadable:
        return writeFile(path, Contents) && QFile::setPermissions(path, {});
    case Missing:
        return true;
    }
    return false;
}

}  // namespace

Q_DECLARE_METATYPE(Kind)

class TestOutsideFile : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void readsOnlyWhatIsAskedFor();
    void readsUnderAnyName();
};

void TestOutsideFile::reads_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<qint64>("bound");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    const qint64 size = Contents.size();
    QTest::newRow("a regular file") << Regular << qint64(1000) << Contents << QString();
    QTest::newRow("an empty file") << Empty << qint64(1000) << QByteArray() << QString();
    QTest::newRow("as large as the bound") << AtTheBound << size << Contents << QString();
    QTest::newRow("one byte larger than the bound")
        << OverTheBound << size - 1 << QByteArray()
        << QStringLiteral("is too large: %1 bytes, where at most %2 bytes make sense").arg(size).arg(size - 1);
    // Rounded to a tenth of a MiB both sizes would read 16.0 MiB.
    QTest::newRow("one byte larger than a bound of 16 MiB")
        << OverTheBound << qint64(16) * 1024 * 1024 << QByteArray()
        << QStringLiteral("is too large: 16777217 bytes, where at most 16777216 bytes make sense");
    QTest::newRow("4 GiB where 16 MiB make sense")
        << FourGiB << qint64(16) * 1024 * 1024 << QByteArray()
        << QStringLiteral("is too large: 4.0 GiB, where at most 16.0 MiB make sense");
    // A link that users put in place is followed to the file.
    QTest::newRow("a symbolic link to a file") << Link << qint64(1000) << Contents << QString();
    QTest::newRow("a symbolic link to nothing") << DanglingLink << qint64(1000) << QByteArray()
                                                << QStringLiteral("is missing");
    QTest::newRow("a symbolic link to itself") << LinkLoop << qint64(1000) << QByteArray()
                                               << QStringLiteral("is a symbolic link that leads round in a loop");
    // Its size reads 0, yet it is not empty.
    QTest::newRow("a symbolic link to a file of /proc")
        << LinkToProc << qint64(1000) << QByteArray()
        << QStringLiteral("is made up by the system as it is read (a file of /proc or /sys), not a stored file");
    QTest::newRow("missing") << Missing << qint64(1000) << QByteArray() << QStringLiteral("is missing");
    QTest::newRow("a directory") << Directory << qint64(1000) << QByteArray()
                                 << QStringLiteral("is a directory, not a file");
    QTest::newRow("a FIFO") << Fifo << qint64(1000) << QByteArray()
                            << QStringLiteral("is a named pipe (FIFO), not a regular file");
    QTest::newRow("a socket") << Socket << qint64(1000) << QByteArray()
                              << QStringLiteral("is a socket, not a regular file");
    QTest::newRow("a device, through a link") << Device << qint64(1000) << QByteArray()
                                              << QStringLiteral("is a device, not a regular file");
    QTest::newRow("unreadable") << Unreadable << qint64(1000) << QByteArray()
                                << QStringLiteral("cannot be read: permission denied");
}

void TestOutsideFile::reads()
{
    QFETCH(Kind, kind);
    QFETCH(qint64, bound);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file"));
    QVERIFY(make(path, kind, bound));
    const HeldToPermissions asAnyone;
    QVERIFY(asAnyone.held);
    const platform::OutsideFileContents read = platform::readOutsideFile(path, bound);
    QCOMPARE(read.problem, problem);
    QCOMPARE(read.bytes, bytes);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void TestOutsideFile::readsOnlyWhatIsAskedFor()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file"));
    QVERIFY(make(path, Regular, 1000));
    platform::OutsideFile file(path, 1000);
    QVERIFY(file.isOpen());
    QCOMPARE(file.size(), qint64(Contents.size()));
    QCOMPARE(file.readAt(6, 7), Contents.mid(6, 7));
    QCOMPARE(file.readAt(Contents.size() - 3, 1000), Contents.right(3));
    QCOMPARE(file.readAt(Contents.size(), 10), QByteArray());
    QCOMPARE(file.readAt(qint64(1) << 40, 10), QByteArray());
    // A file that grows after it was opened is read to its size at the open.
    QFile grow(path);
    QVERIFY(grow.open(QIODevice::Append) && grow.write("more") == 4);
    grow.close();
    QCOMPARE(file.readAt(0, 1000), Contents);
    QVERIFY(file.problem().isEmpty());
}

// A directory whose name is no UTF-8, as the file system hands it over and
// as text that keeps its bytes, as a command line gives it.
void TestOutsideFile::readsUnderAnyName()
{
    const DirectoryNotUtf8 directory("caf\xe9 \xff\xfe");
    QVERIFY(directory.isValid());
    const QByteArray path = directory.write("help", Contents);
    QVERIFY(!path.isEmpty());

    platform::OutsideFile file(path, 1000);
    QVERIFY2(file.isOpen(), qPrintable(file.problem()));
    QCOMPARE(file.readAt(0, 1000), Contents);
    const platform::OutsideFileContents read = platform::readOutsideFile(platform::decodeFileName(path), 1000);
    QCOMPARE(read.problem, QString());
    QCOMPARE(read.bytes, Contents);
}

QTEST_GUILESS_MAIN(TestOutsideFile)
#include "test_outsidefile.moc"
