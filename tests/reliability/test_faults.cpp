// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The real program when its files are missing or damaged, when the help
// viewer cannot run, when its directory has an awkward name or is read-only,
// and when the fonts it names are absent. In every case it must start, walk,
// open About and Help, end with status 0, and say what is wrong where a
// person would want to know.
#include "realprogram.h"

#include "../directorynotutf8.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <optional>
#include <random>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

namespace {

enum Fault {
    None,
    PictureMissing,
    PictureEmpty,
    PictureTruncated,
    PictureCorrupt,
    PictureOfAnotherSize,
    PictureClaimingHugeSize,
    PictureFifo,
    PictureDataAtHugeOffset,
    PictureCodeFlood,
    PictureUnreadable,
    PictureDirectory,
    HelpFileMissing,
    HelpFileFifo,
    HelpFileOversized,
    HelpFileNestedTooDeep,
    ViewerMissing,
    ViewerNotExecutable,
    ReadOnlyDirectory,
    NoLiberationFonts,
    NoFontsAtAll,
};

// What Help does.
enum Help {
    ViewerShowsTheFile,   // the help viewer opens with the file's own title
    ViewerSaysNoFile,     // the help viewer opens with its message, and ends when it is closed
    ProgramSaysNoViewer,  // the program shows a message box naming winhelp
};

const QString BuiltDirectory = QFileInfo(RealProgram::builtProgram()).absolutePath();
const QSize BuiltInPicture(127, 165);
const QSize OtherPicture(60, 80);

QByteArray builtFile(const QString& name)
{
    QFile file(BuiltDirectory + "/" + name);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool makeFifo(const QString& path)
{
    return QFile::remove(path) && ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

QByteArray u32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (8 * i));
    return bytes;
}

// The headers of a bitmap of 40-byte BITMAPINFOHEADER, its palette entries
// all black.
QByteArray bitmapHeaders(qint32 width, qint32 height, quint16 bits, quint32 compression, quint32 colours,
                         quint32 dataStart)
{
    return "BM" + u32(0) + u32(0) + u32(dataStart) + u32(40) + u32(quint32(width)) + u32(quint32(height))
        + QByteArray("\x01\x00", 2) + QByteArray(1, char(bits)) + QByteArray(1, '\0') + u32(compression)
        + u32(0) + u32(2835) + u32(2835) + u32(colours) + u32(0) + QByteArray(int(4 * colours), '\0');
}

QByteArray otherPicture(QSize size = OtherPicture)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(200, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Copies the built program directory to `directory` and applies the fault.
bool prepare(const QString& directory, Fault fault)
{
    if (!QDir().mkpath(directory) || !markAsBuildTree(directory))
        return false;
    for (const QString name : {"VODURURE", "winhelp", "VODURURE.HLP", "me1.bmp"}) {
        const QString target = directory + "/" + name;
        if (!QFile::copy(BuiltDirectory + "/" + name, target)
            || !QFile::setPermissions(target, QFile::permissions(BuiltDirectory + "/" + name)))
            return false;
    }
    const QString picture = directory + "/me1.bmp";
    QByteArray bytes = builtFile("me1.bmp");
    switch (fault) {
    case PictureMissing:
        return QFile::remove(picture);
    case PictureEmpty:
        return write(picture, {});
    case PictureTruncated:
        return write(picture, bytes.left(bytes.size() / 2));
    case PictureCorrupt: {
        // The headers stay; the run-length codes become noise.
        std::minstd_rand random(1997);
        for (qsizetype i = 14 + 40 + 1024; i < bytes.size(); ++i)
            bytes[i] = char(random());
        return write(picture, bytes);
    }
    case PictureOfAnotherSize:
        return write(picture, otherPicture());
    case PictureClaimingHugeSize:
        for (int at : {18, 22})  // width and height: 1,000,000 pixels each
            for (int i = 0; i < 4; ++i)
                bytes[at + i] = char(1000000 >> (8 * i));
        return write(picture, bytes);
    case PictureFifo:
        return makeFifo(picture);
    case PictureDataAtHugeOffset: {
        // A 1 x 1 picture whose pixel data lie 4 GB into a file that holds
        // nothing in between and takes a few KiB on the disk.
        QFile file(picture);
        const qint64 offset = 0xFFFFFF00;
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(bitmapHeaders(1, 1, 24, 0, 0, quint32(offset))) > 0 && file.resize(offset)
            && file.seek(offset) && file.write(QByteArray(4, '\x7f')) == 4;
    }
    case PictureCodeFlood: {
        // The largest picture, run-length encoded, its codes nothing but
        // "move by (0, 0)" up to the most that a picture of its size may
        // hold, then the end of the bitmap.
        const qint64 codes = (2 * (2048 + 1) * 2048) / 4;
        return write(picture, bitmapHeaders(2048, 2048, 8, 1, 256, 14 + 40 + 1024)
                                  + QByteArray::fromHex("00020000").repeated(codes) + QByteArray::fromHex("0001"));
    }
    case PictureUnreadable:
        return QFile::setPermissions(picture, {});
    case PictureDirectory:
        return QFile::remove(picture) && QDir().mkdir(picture);
    case HelpFileMissing:
        return QFile::remove(directory + "/VODURURE.HLP");
    case HelpFileFifo:
        return makeFifo(directory + "/VODURURE.HLP");
    case HelpFileOversized: {
        // 200 MB, nearly all of it a hole in the file.
        QFile file(directory + "/VODURURE.HLP");
        return file.open(QIODevice::ReadWrite) && file.resize(200 * 1000 * 1000);
    }
    case HelpFileNestedTooDeep:
        // Lists 8000 deep: Qt's rich-text reader would take seconds over them.
        return write(directory + "/VODURURE.HLP", "<html><body>" + QByteArray("<ul><li>").repeated(8000));
    case ViewerMissing:
        return QFile::remove(directory + "/winhelp");
    case ViewerNotExecutable:
        return QFile::setPermissions(directory + "/winhelp", QFile::ReadOwner | QFile::WriteOwner);
    case ReadOnlyDirectory:
        for (const QString name : {"VODURURE", "winhelp", "VODURURE.HLP", "me1.bmp"})
            QFile::setPermissions(directory + "/" + name,
                                  QFile::permissions(directory + "/" + name)
                                      & ~(QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
        return QFile::setPermissions(directory, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    default:
        return true;
    }
}

// Every name, size and modification time under the directory.
QStringList listing(const QString& directory)
{
    QStringList entries;
    QDirIterator it(directory, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        entries << info.filePath() + " " + QString::number(info.size()) + " "
                       + info.lastModified().toString(Qt::ISODateWithMs);
    }
    entries.sort();
    return entries;
}

// A fontconfig set-up that knows only the fonts in `fontDirectory` (none if
// it is empty).
QString fontConfiguration(const QString& directory, const QString& fontDirectory)
{
    const QString path = directory + "/fonts.conf";
    const QString dir = fontDirectory.isEmpty() ? QString() : "<dir>" + fontDirectory + "</dir>";
    write(path, QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">"
                               "<fontconfig>%1<cachedir>%2/fontcache</cachedir></fontconfig>")
                    .arg(dir, directory)
                    .toUtf8());
    return path;
}

// The picture's size in the About window, once it is open.
QSize aboutPicture(RealProgram& program)
{
    bool inAbout = false;
    for (const QJsonValue& value : program.controls()) {
        const QJsonObject object = value.toObject();
        if (object.value("role").toString() == "dialog")
            inAbout = object.value("name").toString() == "About Beadora";
        const QJsonArray extents = object.value("extents").toArray();
        if (inAbout && object.value("role").toString() == "image" && extents.size() == 4)
            return QSize(extents[2].toInt(), extents[3].toInt());
    }
    return {};
}

bool waitForWindowNamed(Desktop& desktop, const QString& title)
{
    QDeadlineTimer deadline(Patience);
    while (desktop.windowsNamed(title).isEmpty()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// Asks the help viewer's window to close, as a window manager's close box
// does, and waits for the viewer to end.
bool closeViewerAndWait(Desktop& desktop, const QString& title)
{
    const QStringList windows = desktop.windowsNamed(title);
    if (windows.size() != 1)
        return false;
    const QString pid = QString::fromUtf8(desktop.run("xdotool", {"getwindowpid", windows.first()}).trimmed());
    if (pid.toLongLong() <= 0)
        return false;
    desktop.closeWindow(windows.first());
    QDeadlineTimer deadline(Patience);
    while (!deadline.hasExpired()) {
        // Ended, or ended and waiting to be reaped.
        QFile stat("/proc/" + pid + "/stat");
        if (!stat.open(QIODevice::ReadOnly) || stat.readAll().split(' ').value(2) == "Z")
            return true;
        QThread::msleep(50);
    }
    return false;
}

// Ends the help viewer that the program started, by the process id of its
// window.
void closeViewer(Desktop& desktop, const QString& title)
{
    for (const QString& window : desktop.windowsNamed(title)) {
        const qint64 pid = desktop.run("xdotool", {"getwindowpid", window}).trimmed().toLongLong();
        if (pid > 0)
            QProcess::execute("kill", {QString::number(pid)});
    }
}

// Gives the X focus to the program's window with this id, or to its other
// window with this title. With no window manager a new window does not take
// the focus, nor does the main window get it back when one closes.
bool focus(Desktop& desktop, RealProgram& program, const QString& windowOrTitle)
{
    QString window = windowOrTitle;
    QDeadlineTimer deadline(Patience);
    while (window == windowOrTitle && window != program.windowId()) {
        const QStringList found = desktop.search({"--onlyvisible", "--pid", QString::number(program.pid()), "--name",
                                                  "^" + QRegularExpression::escape(windowOrTitle) + "$"});
        for (const QString& id : found)
            if (id != program.windowId())
                window = id;
        if (window == windowOrTitle) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(50);
        }
    }
    desktop.focus(window);
    return true;
}

// Permissions do not stop root: run as root, the program runs without the
// capabilities that override them, through a script that this returns.
// Empty for anyone else, who starts the program itself.
QString withoutOverride(const QTemporaryDir& root, const QString& directory)
{
    if (geteuid() != 0)
        return {};
    const QString program = root.filePath("without-override");
    if (!write(program, "#!/bin/sh\nexec setpriv --bounding-set -dac_override,-dac_read_search -- \""
                            + directory.toUtf8() + "/VODURURE\"\n")
        || !QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner))
        qFatal("cannot write %s", qPrintable(program));
    return program;
}

struct Expected {
    QSize picture;
    Help help;
    QString warning;  // a line the program writes on standard error, if any
    QString message = {};  // the whole text of the program's message box, where it matters
};

// Starts the program in `directory`, walks one step, opens and closes About,
// presses Help and checks what follows, and ends it with Esc.
void runAndCheck(const QString& directory, const QProcessEnvironment& env, const Expected& expected,
                 const QString& program)
{
    Desktop desktop;
    QVERIFY(desktop.isReady());
    QTemporaryDir scratch;
    const QString errors = scratch.filePath("stderr.txt");
    RealProgram beadora(desktop, env, program.isEmpty() ? directory + "/VODURURE" : program, errors);
    QVERIFY(beadora.waitForWindow());
    QVERIFY(beadora.waitForControls());
    QVERIFY(beadora.waitFor([](RealProgram& p) { return p.prayer().startsWith("In the name of the Father"); }));
    beadora.key("alt+n");
    QVERIFY(beadora.waitFor([](RealProgram& p) { return p.prayer().startsWith("Our Father"); }));

    beadora.key("alt+b");
    QVERIFY(beadora.waitFor([](RealProgram& p) { return aboutPicture(p).isValid(); }));
    QCOMPARE(aboutPicture(beadora), expected.picture);
    QVERIFY(focus(desktop, beadora, "About Beadora"));
    beadora.key("alt+k");
    QVERIFY(beadora.waitFor([](RealProgram& p) { return !aboutPicture(p).isValid(); }));

    QVERIFY(focus(desktop, beadora, beadora.windowId()));
    beadora.key("alt+h");
    switch (expected.help) {
    case ViewerShowsTheFile:
        QVERIFY2(waitForWindowNamed(desktop, "Beadora Help"), "the help viewer does not show the help file");
        closeViewer(desktop, "Beadora Help");
        break;
    case ViewerSaysNoFile:
        QVERIFY2(waitForWindowNamed(desktop, "Help"), "the help viewer does not say what is wrong with the file");
        QVERIFY2(closeViewerAndWait(desktop, "Help"), "the help viewer does not end when its window is closed");
        break;
    case ProgramSaysNoViewer: {
        QVERIFY(beadora.waitFor([](RealProgram& p) { return !p.node("alert", "").isEmpty(); }));
        const QString message = beadora.node("label", "The help viewer").value("name").toString();
        QVERIFY2(message.contains("\"winhelp\" could not be started"), qPrintable(message));
        if (!expected.message.isEmpty())
            QCOMPARE(message, expected.message);
        QVERIFY(focus(desktop, beadora, "Beadora For Windows, v.5.0"));
        beadora.key("Return");
        QVERIFY(beadora.waitFor([](RealProgram& p) { return p.node("alert", "").isEmpty(); }));
        break;
    }
    }

    // Still walking after all that.
    QVERIFY(focus(desktop, beadora, beadora.windowId()));
    beadora.key("alt+p");
    QVERIFY(beadora.waitFor([](RealProgram& p) { return p.prayer().startsWith("In the name of the Father"); }));
    beadora.key("Escape");
    QCOMPARE(beadora.waitForExit(), 0);

    QFile errorFile(errors);
    errorFile.open(QIODevice::ReadOnly);
    const QString written = QString::fromUtf8(errorFile.readAll());
    if (expected.warning.isEmpty())
        QVERIFY2(!written.contains("me1.bmp") && !written.contains("is not installed"), qPrintable(written));
    else
        QVERIFY2(written.contains(expected.warning), qPrintable(written));
}


// Help files that name what the viewer must not open or take long over, as
// the program's directory may hold them. Each opens the viewer on its text
// or on its message saying why not, in little memory, and the viewer ends
// when its window is closed.
enum HostileHelp { NamesAFifo, NamesDevices, DataPictures, DeepTables, PiledLetters };

QByteArray hostileHelp(HostileHelp kind)
{
    const QByteArray title = "<html><head><title>Beadora Help</title></head><body>";
    switch (kind) {
    case NamesAFifo:
        return title + "<link rel=\"stylesheet\" type=\"text/css\" href=\"fifo\"/><img src=\"fifo\"><p>Help</p>";
    case NamesDevices:
        return title + "<img src=\"/dev/zero\"><img src=\"file:///proc/self/pagemap\"><img src=\"/proc/self/environ\">"
                       "<p style=\"background-image: url(/dev/zero)\">Help</p>";
    case DataPictures: {
        // Pictures of 5600 x 5600 as data: addresses: a few KiB each, that
        // Qt decoded to 125 MB each and kept.
        QImage picture(5600, 5600, QImage::Format_Mono);
        picture.fill(0);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return title + ("<img src=\"data:image/png;base64," + png.toBase64() + "\">").repeated(5) + "<p>Help</p>";
    }
    case DeepTables:
        // Tables 24 deep, which took Qt about 114 s to lay out.
        return title + QByteArray("<table><tr><td>").repeated(24) + "Help";
    case PiledLetters:
        // 32,600 letters of 600 pixels, each drawn over the one before it
        // (the letter spacing takes back nearly all of their width), within
        // every bound of the text's size: 10 s before the viewer took Esc.
        return title + "<p style=\"font-family: DejaVu Sans Mono; font-size: 600px; letter-spacing: -361px\">"
            + QByteArray("W").repeated(32600);
    }
    return {};
}

// The process behind the visible window with this title; 0 if none.
qint64 windowProcess(Desktop& desktop, const QString& title)
{
    const QStringList windows = desktop.windowsNamed(title);
    return windows.size() == 1 ? desktop.run("xdotool", {"getwindowpid", windows.first()}).trimmed().toLongLong() : 0;
}

// The most memory a process has held, in MiB.
qint64 peakMemory(qint64 pid)
{
    const QString status = readTextFile(QStringLiteral("/proc/%1/status").arg(pid));
    const QRegularExpression peak(QStringLiteral("VmHWM:\\s*(\\d+) kB"));
    const QRegularExpressionMatch match = peak.match(status);
    return match.hasMatch() ? match.captured(1).toLongLong() / 1024 : -1;
}

// One call of the trace that names a file: its path made absolute, against
// the directory a descriptor stands for, or the current directory.
struct TracedPath {
    QString path;
    QString call;
};

QList<TracedPath> tracedPaths(const QString& log)
{
    // pid syscall(first, "path" ... ; with -y a descriptor reads 3</dir>
    const QRegularExpression line(QStringLiteral("^\\d+ +(\\w+)\\((?:(?:AT_FDCWD|-?\\d+)(?:<([^>]*)>)?, )?\"((?:[^\"\\\\]|\\\\.)*)\""));
    QList<TracedPath> paths;
    for (const QString& entry : log.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = line.match(entry);
        if (!match.hasMatch())
            continue;
        const QString directory = match.captured(2);
        QString path = match.captured(3);
        if (path.isEmpty())
            path = directory;
        else if (!path.startsWith(QLatin1Char('/')) && !directory.isEmpty())
            path = directory + QLatin1Char('/') + path;
        if (!path.isEmpty())
            paths.append({QDir::cleanPath(path), match.captured(1)});
    }
    return paths;
}

bool within(const QString& path, const QString& directory)
{
    return path == directory || path.startsWith(directory + QLatin1Char('/')) || directory.startsWith(path + QLatin1Char('/'))
        || path == QLatin1String("/");
}
}  // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Help)
Q_DECLARE_METATYPE(HostileHelp)

class TestFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_NEEDED_TOOLS(); }
    void pictureFile_data();
    void pictureFile();
    void helpFiles_data();
    void helpFiles();
    void programDirectory_data();
    void programDirectory();
    void howItIsStarted_data();
    void howItIsStarted();
    void viewerAloneWithStandardErrorClosed();
    void hostileHelpFiles_data();
    void hostileHelpFiles();
    void viewerOpensOnlyItsHelpFile();
    void viewerTakesAFloodOfRaises();
};

void TestFaults::pictureFile_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QString>("warning");
    const QString incomplete = "me1.bmp is not a complete bitmap: its pixel data are cut short or damaged; the "
                               "built-in picture is shown.";
    QTest::newRow("as built") << None << BuiltInPicture << QString();
    QTest::newRow("missing") << PictureMissing << BuiltInPicture
                             << "me1.bmp is missing; the built-in picture is shown.";
    QTest::newRow("empty") << PictureEmpty << BuiltInPicture << "me1.bmp is empty; the built-in picture is shown.";
    QTest::newRow("truncated") << PictureTruncated << BuiltInPicture << incomplete;
    QTest::newRow("corrupt") << PictureCorrupt << BuiltInPicture << incomplete;
    QTest::newRow("another size") << PictureOfAnotherSize << OtherPicture << QString();
    QTest::newRow("header claims 1000000 x 1000000")
        << PictureClaimingHugeSize << BuiltInPicture
        << "me1.bmp is larger than 2048 x 2048 pixels; the built-in picture is shown.";
    QTest::newRow("a FIFO") << PictureFifo << BuiltInPicture
                            << "me1.bmp is a named pipe (FIFO), not a regular file; the built-in picture is shown.";
    QTest::newRow("pixel data 4 GB into a sparse file")
        << PictureDataAtHugeOffset << BuiltInPicture
        << "me1.bmp is too large: 4.0 GiB, where at most 16.0 MiB make sense; the built-in picture is shown.";
    QTest::newRow("2048 x 2048 of \"move by (0, 0)\" codes")
        << PictureCodeFlood << QSize(2048, 2048) << QString();
    QTest::newRow("unreadable") << PictureUnreadable << BuiltInPicture
                                << "me1.bmp cannot be read: permission denied; the built-in picture is shown.";
    QTest::newRow("a directory") << PictureDirectory << BuiltInPicture
                                 << "me1.bmp is a directory, not a file; the built-in picture is shown.";
}

void TestFaults::pictureFile()
{
    QFETCH(Fault, fault);
    QFETCH(QSize, picture);
    QFETCH(QString, warning);
    QTemporaryDir root;
    const QString directory = root.filePath("program");
    QVERIFY(prepare(directory, fault));
    const QString program = fault == PictureUnreadable ? withoutOverride(root, directory) : QString();
    const QStringList before = listing(directory);
    runAndCheck(directory, {}, {picture, ViewerShowsTheFile, warning}, program);
    QCOMPARE(listing(directory), before);
}

void TestFaults::helpFiles_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Help>("help");
    QTest::newRow("help file missing") << HelpFileMissing << ViewerSaysNoFile;
    QTest::newRow("help file a FIFO") << HelpFileFifo << ViewerSaysNoFile;
    QTest::newRow("help file of 200 MB") << HelpFileOversized << ViewerSaysNoFile;
    QTest::newRow("help file of lists 8000 deep") << HelpFileNestedTooDeep << ViewerSaysNoFile;
    QTest::newRow("help viewer missing") << ViewerMissing << ProgramSaysNoViewer;
    QTest::newRow("help viewer not executable") << ViewerNotExecutable << ProgramSaysNoViewer;
}

void TestFaults::helpFiles()
{
    QFETCH(Fault, fault);
    QFETCH(Help, help);
    QTemporaryDir root;
    const QString directory = root.filePath("program");
    QVERIFY(prepare(directory, fault));
    // No other winhelp on the way.
    QProcessEnvironment env;
    env.insert("PATH", "/usr/bin:/bin");
    const QStringList before = listing(directory);
    runAndCheck(directory, env, {BuiltInPicture, help, QString()}, {});
    QCOMPARE(listing(directory), before);
}

void TestFaults::programDirectory_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Fault>("fault");
    QTest::newRow("blanks, quotes, semicolons, letters beyond ASCII")
        << QString::fromUtf8("Bead \"ora\"; it's ŽOFÍN – Dvořák's Růženec") << PictureOfAnotherSize;
    QTest::newRow("read-only") << "program" << ReadOnlyDirectory;
    QTest::newRow("no Liberation fonts") << "program" << NoLiberationFonts;
    QTest::newRow("no fonts at all") << "program" << NoFontsAtAll;
}

void TestFaults::programDirectory()
{
    QFETCH(QString, name);
    QFETCH(Fault, fault);
    QTemporaryDir root;
    const QString directory = root.filePath(name);
    QVERIFY(prepare(directory, fault));
    QProcessEnvironment env;
    QString program;
    if (fault == NoLiberationFonts)
        env.insert("FONTCONFIG_FILE", fontConfiguration(root.path(), "/usr/share/fonts/truetype/dejavu"));
    if (fault == NoFontsAtAll)
        env.insert("FONTCONFIG_FILE", fontConfiguration(root.path(), {}));
    if (fault == ReadOnlyDirectory)
        program = withoutOverride(root, directory);
    const QStringList before = listing(directory);
    const bool noLiberation = fault == NoLiberationFonts || fault == NoFontsAtAll;
    runAndCheck(directory, env,
                {fault == PictureOfAnotherSize ? OtherPicture : BuiltInPicture, ViewerShowsTheFile,
                 noLiberation ? "The font Liberation Serif is not installed" : QString()},
                program);
    // The program writes nothing into its directory.
    QCOMPARE(listing(directory), before);
    QFile::setPermissions(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// How the program is started and what lies around it: its own files must be
// found and its windows must work, whatever else is on the way.

namespace {

const QSize DecoyPicture(30, 40);

enum Start {
    NameNotUtf8,           // a directory whose name is no UTF-8, in any locale
    StandardErrorClosed,   // started with 2>&- and without XDG_RUNTIME_DIR
    ViewerMissingOnPath,   // no viewer beside the program, another winhelp on the PATH
};

// A stand-in "winhelp" for the PATH that marks that it ran; its directory.
QString placeDecoyViewer(const QTemporaryDir& root)
{
    const QString directory = root.filePath("decoys");
    const QString viewer = directory + "/winhelp";
    if (!QDir().mkpath(directory)
        || !write(viewer, "#!/bin/sh\necho \"$@\" >> '" + root.filePath("decoy-ran").toUtf8() + "'\n")
        || !QFile::setPermissions(viewer, QFile::ReadOwner | QFile::ExeOwner))
        qFatal("cannot write %s", qPrintable(viewer));
    return directory;
}

// A shell script that runs the shell lines `first`, then the command.
QString launcher(const QTemporaryDir& root, const QByteArray& first, const QList<QByteArray>& command)
{
    const QString path = root.filePath("start");
    QByteArray script = "#!/bin/sh\n" + first + "\nexec";
    for (const QByteArray& word : command)
        script += " '" + word + "'";
    if (!write(path, script + "\n") || !QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

const QByteArray WithoutStandardError = "unset XDG_RUNTIME_DIR\nexec 2>&-";

}  // namespace

Q_DECLARE_METATYPE(Start)

void TestFaults::howItIsStarted_data()
{
    QTest::addColumn<Start>("start");
    QTest::newRow("from a directory whose name is no UTF-8") << NameNotUtf8;
    QTest::newRow("with standard error closed and no XDG_RUNTIME_DIR") << StandardErrorClosed;
    QTest::newRow("without its viewer, another winhelp on the PATH") << ViewerMissingOnPath;
}

void TestFaults::howItIsStarted()
{
    QFETCH(Start, start);
    QTemporaryDir root;
    const QString directory = root.filePath("program");
    QVERIFY(prepare(directory, start == NameNotUtf8          ? PictureOfAnotherSize
                               : start == StandardErrorClosed ? PictureMissing
                                                              : ViewerMissing));
    QProcessEnvironment env;
    env.insert("PATH", placeDecoyViewer(root) + ":/usr/bin:/bin");
    QByteArray program = QFile::encodeName(directory) + "/VODURURE";
    QByteArray first;
    Expected expected{OtherPicture, ViewerShowsTheFile, {}, {}};
    std::optional<DirectoryNotUtf8> named;
    std::optional<QFile> rootDecoy;
    const auto removeRootDecoy = qScopeGuard([&] {
        if (rootDecoy)
            rootDecoy->remove();
    });
    switch (start) {
    case NameNotUtf8:
        // "Gebete für Ávila" in Latin-1; the program's copy takes its place.
        named.emplace("Gebete f\xfcr \xc1vila");
        QVERIFY(named->isValid()
                && ::rename(QFile::encodeName(directory).constData(), named->path().constData()) == 0);
        program = named->path() + "/VODURURE";
        // Where a program that lost its directory would look for the
        // picture: "/me1.bmp". Placed only where there is none, and taken
        // away again.
        rootDecoy.emplace("/me1.bmp");
        if (!rootDecoy->open(QIODevice::NewOnly))
            rootDecoy.reset();
        else
            QVERIFY(rootDecoy->write(otherPicture(DecoyPicture)) > 0 && rootDecoy->flush());
        break;
    case StandardErrorClosed:
        first = WithoutStandardError;
        expected.picture = BuiltInPicture;
        break;
    case ViewerMissingOnPath:
        expected = {BuiltInPicture, ProgramSaysNoViewer, {},
                    "The help viewer \"winhelp\" could not be started: " + directory + "/winhelp is missing."};
        break;
    }
    runAndCheck(directory, env, expected, launcher(root, first, {program}));
    // A check that something does not happen: the decoy viewer, had the
    // program started it, has had the rest of the run to leave its mark.
    QVERIFY2(!QFile::exists(root.filePath("decoy-ran")), "the program started another winhelp than its own");
}

// The viewer started by itself, as from a shell, with its standard error
// closed and no XDG_RUNTIME_DIR: its window comes, and it ends when closed.
void TestFaults::viewerAloneWithStandardErrorClosed()
{
    QTemporaryDir root;
    const QByteArray directory = QFile::encodeName(BuiltDirectory);
    const QString script = launcher(root, WithoutStandardError, {directory + "/winhelp", directory + "/VODURURE.HLP"});
    Desktop desktop;
    QVERIFY(desktop.isReady());
    QProcess started;
    started.setProcessEnvironment(desktop.environment());
    started.start(script, {});
    QVERIFY(started.waitForStarted());
    QVERIFY2(waitForWindowNamed(desktop, "Beadora Help"), "the help viewer shows no window");
    QVERIFY2(closeViewerAndWait(desktop, "Beadora Help"), "the help viewer does not end when its window is closed");
    QVERIFY(started.waitForFinished(Patience));
    QCOMPARE(started.exitCode(), 0);
}

void TestFaults::hostileHelpFiles_data()
{
    QTest::addColumn<HostileHelp>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("a FIFO named as a picture and a style sheet") << NamesAFifo << "Beadora Help";
    QTest::newRow("devices and /proc named as pictures") << NamesDevices << "Beadora Help";
    QTest::newRow("five pictures of 5600 x 5600 as data: addresses") << DataPictures << "Beadora Help";
    QTest::newRow("tables 24 deep") << DeepTables << "Help";
    QTest::newRow("large letters drawn over one another") << PiledLetters << "Beadora Help";
}

// Alt+H in the program with such a help file in its directory.
void TestFaults::hostileHelpFiles()
{
    QFETCH(HostileHelp, kind);
    QFETCH(QString, title);
    QTemporaryDir root;
    const QString directory = root.filePath("program");
    QVERIFY(prepare(directory, None));
    QVERIFY(write(directory + "/VODURURE.HLP", hostileHelp(kind)));
    QVERIFY(::mkfifo(QFile::encodeName(directory + "/fifo").constData(), 0644) == 0);
    Desktop desktop;
    QVERIFY(desktop.isReady());
    QProcessEnvironment env;
    env.insert("PATH", "/usr/bin:/bin");
    RealProgram beadora(desktop, env, directory + "/VODURURE");
    QVERIFY(beadora.waitForWindow());
    QElapsedTimer shown;
    shown.start();
    beadora.key("alt+h");
    QVERIFY2(waitForWindowNamed(desktop, title), "the help viewer shows neither the file nor why not");
    const qint64 elapsed = shown.elapsed();
    const qint64 viewer = windowProcess(desktop, title);
    QVERIFY(viewer > 0);
    const qint64 memory = peakMemory(viewer);
    // Measured, not required here: the time depends on the load of the
    // machine (bench/outside_inputs.cpp times the viewer's part).
    qInfo("the viewer showed its window %lld ms after Alt+H, at most %lld MiB", elapsed, memory);
    QVERIFY2(memory > 0 && memory < 300, qPrintable(QString::number(memory)));
    // It takes the request once it has drawn the window: a bound on a
    // hang, well above the few milliseconds it takes.
    QElapsedTimer closing;
    closing.start();
    QVERIFY2(closeViewerAndWait(desktop, title), "the help viewer does not end when its window is closed");
    QVERIFY2(closing.elapsed() < 2000, qPrintable(QString::number(closing.elapsed())));
    QVERIFY(focus(desktop, beadora, beadora.windowId()));
    beadora.key("Escape");
    QCOMPARE(beadora.waitForExit(), 0);
}

// The viewer, traced, opens no file but its help file, whatever the HTML
// names: pictures, style sheets and backgrounds beside the help file, in
// the current directory, outside both, devices, /proc, a FIFO. Everything
// else it touches is of the kinds a Qt program needs: the system's files
// (libraries, Qt's plugins, fonts and their configuration, locales), the
// user's configuration and caches, the session's runtime directory and X
// authority, and the directory it was started from, where Qt looks for its
// configuration and plugins.
void TestFaults::viewerOpensOnlyItsHelpFile()
{
    QTemporaryDir root;
    const QString help = root.filePath("help");
    const QString current = root.filePath("current");
    const QString outside = root.filePath("outside");
    for (const QString& dir : {help + "/sub", current, outside})
        QVERIFY(QDir().mkpath(dir));
    const QByteArray picture = builtFile("me1.bmp");
    const QStringList pictures = {help + "/me1.bmp", help + "/sub/pic.bmp", current + "/me1.bmp", outside + "/pic.bmp"};
    for (const QString& path : pictures)
        QVERIFY(write(path, picture));
    QVERIFY(::mkfifo(QFile::encodeName(help + "/fifo").constData(), 0644) == 0);
    QVERIFY(::mkfifo(QFile::encodeName(current + "/fifo").constData(), 0644) == 0);
    const QStringList named = {"me1.bmp", "./fifo", "sub/pic.bmp", "../outside/pic.bmp", outside + "/pic.bmp",
                               "file://" + outside + "/pic.bmp", "/dev/zero", "/proc/self/environ", "/etc/hostname",
                               "file:///proc/self/pagemap", "qrc:/qt-project.org/styles/commonstyle/images/file-16.png"};
    QByteArray html = "<html><head><title>Traced</title>";
    for (const QString& name : named)
        html += "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + name.toUtf8() + "\"/>";
    html += "</head><body background=\"me1.bmp\">";
    for (const QString& name : named)
        html += "<img src=\"" + name.toUtf8() + "\"><p style=\"background-image: url(" + name.toUtf8() + ")\">x</p>";
    html += "<p><a href=\"" + outside.toUtf8() + "/pic.bmp\">a link</a></p></body></html>";
    const QString helpFile = help + "/VODURURE.HLP";
    QVERIFY(write(helpFile, html));

    Desktop desktop;
    QVERIFY(desktop.isReady());
    const QString log = root.filePath("trace");
    const QString viewerFile = BuiltDirectory + "/winhelp";
    QProcess trace;
    trace.setProcessEnvironment(desktop.environment());
    trace.setWorkingDirectory(current);
    trace.start("strace", {"-f", "-qq", "-y", "-s", "4096", "-e", "trace=%file", "-o", log, viewerFile, helpFile});
    QVERIFY(trace.waitForStarted());
    QVERIFY2(waitForWindowNamed(desktop, "Traced"), "the help viewer does not show the file");
    QVERIFY(closeViewerAndWait(desktop, "Traced"));
    QVERIFY(trace.waitForFinished(Patience));

    const QList<TracedPath> paths = tracedPaths(readTextFile(log));
    QVERIFY(paths.size() > 100);  // the libraries alone
    const QProcessEnvironment env = desktop.environment();
    QStringList ours = {QFileInfo(viewerFile).absolutePath(), env.value("XDG_RUNTIME_DIR"), env.value("HOME")};
    if (env.contains("XAUTHORITY"))
        ours << env.value("XAUTHORITY");
    const QStringList system = {"/usr", "/lib", "/lib64", "/bin", "/sbin", "/etc", "/var", "/proc", "/sys", "/dev", "/run",
                                "/tmp/.X11-unix"};
    const QStringList baits = {"/dev/zero", "/etc/hostname", "/proc/self/environ"};
    QStringList opened;
    for (const TracedPath& traced : paths) {
        const QString& path = traced.path;
        const bool bait = baits.contains(path) || path.endsWith("/environ") || path.endsWith("/pagemap")
            || path.endsWith("/fifo") || path.endsWith(".bmp") || path.contains("/qt-project.org/");
        const bool needed = path == helpFile
            || std::any_of(system.begin(), system.end(), [&](const QString& d) { return within(path, d); })
            || std::any_of(ours.begin(), ours.end(), [&](const QString& d) { return within(path, d); });
        if (bait || !needed)
            opened << traced.call + " " + path;
    }
    opened.removeDuplicates();
    QVERIFY2(opened.isEmpty(), qPrintable("the help viewer touched:\n" + opened.join('\n')));
}

// Help pressed again asks the viewer to come forward with a signal, which
// any process of the user may send as often as it likes: half a million of
// them froze the viewer for good, its event loop blocked in their handler.
// It is then one request, and Esc still closes it at once.
void TestFaults::viewerTakesAFloodOfRaises()
{
    Desktop desktop;
    QVERIFY(desktop.isReady());
    RealProgram viewer(desktop, RealProgram::viewer({RealProgram::builtHelpFile()}, "Beadora Help"));
    QVERIFY(viewer.waitForWindow());
    for (int i = 0; i < 500000; ++i)
        QCOMPARE(::kill(pid_t(viewer.pid()), SIGUSR1), 0);
    QVERIFY(viewer.focusWindow());
    QElapsedTimer closing;
    closing.start();
    viewer.key("Escape");
    QCOMPARE(viewer.waitForExit(), 0);
    // A bound on a hang, well above the time it takes.
    QVERIFY2(closing.elapsed() < 2000, qPrintable(QString::number(closing.elapsed())));
}

QTEST_GUILESS_MAIN(TestFaults)
#include "test_faults.moc"
