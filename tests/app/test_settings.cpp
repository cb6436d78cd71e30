// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The settings file by its rules: where it lies, what of a file that is not
// the program's is used (nothing of a corrupt one), the lines that say what
// is passed over, and how it is written (whole, through a link, without the
// rubbish of a corrupt file).
#include "aloud.h"
#include "settings.h"
#include "window.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void init();

    void whereItLies_data();
    void whereItLies();
    void corruptFileGivesNothing();
    void valuesPassedOver_data();
    void valuesPassedOver();
    void placeMissingAKey();
    void rubbishNotKept();
    void linkWrittenThrough();
    void unreadableFolder();

private:
    void writeSettings(const QByteArray& contents);
    QByteArray written() const;
    std::unique_ptr<QTemporaryDir> config;
};

void TestSettings::init()
{
    config = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", config->path().toLocal8Bit());
}

void TestSettings::writeSettings(const QByteArray& contents)
{
    QVERIFY(QDir().mkpath(QFileInfo(settings::path()).path()));
    QFile file(settings::path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

QByteArray TestSettings::written() const
{
    QFile file(settings::path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestSettings::whereItLies_data()
{
    QTest::addColumn<QByteArray>("configHome");
    QTest::addColumn<QString>("folder");  // "home" for ~/.config
    QTest::newRow("absolute") << QByteArray("/somewhere/config") << "/somewhere/config";
    QTest::newRow("relative, ignored") << QByteArray("config") << "home";
    QTest::newRow("dot, ignored") << QByteArray(".") << "home";
    QTest::newRow("empty, ignored") << QByteArray("") << "home";
}

void TestSettings::whereItLies()
{
    QFETCH(QByteArray, configHome);
    QFETCH(QString, folder);
    qputenv("XDG_CONFIG_HOME", configHome);
    QCOMPARE(settings::path(),
             (folder == "home" ? QDir::homePath() + "/.config" : folder) + "/beadora/beadora.conf");
}

// Its rubbish could parse as keys: none is taken, and one line says so.
void TestSettings::corruptFileGivesNothing()
{
    writeSettings("\x01\xff[General\nlanguage\n[General]\nzoom=200\nprayAloud=true\n[place]\nstep=6\nset=1\n"
                  "day=10-21-2025\n");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The settings file .* is corrupt; the program starts at "
                                                          "100 %\\.$"));
    QTest::failOnWarning(QRegularExpression("."));
    QCOMPARE(settings::rememberedZoom(), 100);
    // Said once for the file, not again by each reader.
    const settings::Practice practice = settings::rememberedPractice();
    QVERIFY(!practice.aloud && !practice.placeKept);
    QCOMPARE(settings::rememberedLanguage(), QString());
}

void TestSettings::valuesPassedOver_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("warning");
    QTest::newRow("a list of languages")
        << QByteArray("[General]\nlanguage=es, de\n")
        << "names a list of languages, \"es, de\", not one; it starts in the desktop's language.";
    QTest::newRow("a choice of 1") << QByteArray("[General]\nprayAloud=1\n")
                                   << "gives prayAloud the value \"1\", neither true nor false; it is off.";
    QTest::newRow("a choice of yes") << QByteArray("[General]\nmysteriesOfLight=yes\n")
                                     << "gives mysteriesOfLight the value \"yes\", neither true nor false; it is off.";
    QTest::newRow("a choice of TRUE") << QByteArray("[General]\ngoOnWhereStopped=TRUE\n")
                                      << "gives goOnWhereStopped the value \"TRUE\", neither true nor false; it is off.";
}

void TestSettings::valuesPassedOver()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, warning);
    writeSettings(contents);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The settings file " + QRegularExpression::escape(settings::path())
                                                          + " " + QRegularExpression::escape(warning) + "$"));
    QTest::failOnWarning(QRegularExpression("."));
    QCOMPARE(settings::rememberedLanguage(), QString());
    const settings::Practice practice = settings::rememberedPractice();
    QVERIFY(!practice.light && !practice.goOn && !practice.aloud);
}

// Going on, from a place whose day is gone: its line, and the first prayer.
void TestSettings::placeMissingAKey()
{
    writeSettings("[General]\ngoOnWhereStopped=true\n\n[place]\nset=1\nstep=6\n");
    Window w;
    w.clock = [] { return calendar::LocalDateTime{2025, 10, 21, 9, 30, 0}; };
    w.practice = settings::rememberedPractice();
    QVERIFY(w.practice.placeKept);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The settings file .* keeps a place that cannot be gone on "
                                                          "from: .*; the devotion starts at the first prayer\\.$"));
    w.Form_Load();
    QCOMPARE(w.PrayerStep, 1);
}

void TestSettings::rubbishNotKept()
{
    writeSettings("\x01\xff[General\nlanguage\n[General]\nzoom=300\nkept=1\n");
    QTest::failOnWarning(QRegularExpression("."));
    settings::rememberLanguage("fr");
    QCOMPARE(written(), QByteArray("[General]\nlanguage=fr\n"));
    // A file that parses keeps what the program does not know.
    writeSettings("[General]\nzoom=150\n\n[other]\nkey=value\n");
    settings::rememberChoice(settings::AloudKey, true);
    QCOMPARE(written(), QByteArray("[General]\nprayAloud=true\nzoom=150\n\n[other]\nkey=value\n"));
}

// The link stays, its target is written, with its own owner and mode;
// nothing is left beside them.
void TestSettings::linkWrittenThrough()
{
    const QString target = config->filePath("elsewhere.conf");
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nzoom=150\n");
    file.close();
    QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0604), 0);
    // Root writes a file of another user's, as a link to a shared file may
    // lead to, as that user's.
    const uid_t owner = ::geteuid() == 0 ? 65534 : ::geteuid();
    const gid_t group = ::geteuid() == 0 ? 65534 : ::getegid();
    QCOMPARE(::chown(QFile::encodeName(target).constData(), owner, group), 0);
    QVERIFY(QDir().mkpath(QFileInfo(settings::path()).path()));
    QVERIFY(QFile::link(target, settings::path()));

    QTest::failOnWarning(QRegularExpression("."));
    settings::rememberZoom(200);
    QVERIFY(QFileInfo(settings::path()).isSymLink());
    QCOMPARE(written(), QByteArray("[General]\nzoom=200\n"));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0604));
    QCOMPARE(status.st_uid, owner);
    QCOMPARE(status.st_gid, group);
    QCOMPARE(QDir(config->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"elsewhere.conf"});
    QCOMPARE(QDir(QFileInfo(settings::path()).path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"beadora.conf"});
}

// A folder that cannot be read; a link to itself stands for one, as no
// permission keeps root out.
void TestSettings::unreadableFolder()
{
    const QString folder = QFileInfo(settings::path()).path();
    QVERIFY(QFile::link(folder, folder));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The settings file .* cannot be read \\(Too many levels of "
                                                          "symbolic links\\); the program starts at 100 %\\.$"));
    QCOMPARE(settings::rememberedZoom(), 100);
}

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
