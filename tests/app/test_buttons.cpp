// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Help, About, Exit and the idle hint of the main window, on the offscreen
// platform. The help viewer is a stand-in that records how it was started.
#include "window.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <memory>

namespace {

QList<QMessageBox*> messageBoxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            boxes << box;
    return boxes;
}

QList<About*> aboutWindows()
{
    QList<About*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* about = qobject_cast<About*>(window); about && about->isVisible())
            windows << about;
    return windows;
}

QString besideTheProgram(const QString& name)
{
    return QCoreApplication::applicationDirPath() + "/" + name;
}

// A stand-in viewer at `at` that records its arguments, one to a line, after
// their count.
enum class Lingers { no, untilEnded };

// A viewer that writes its arguments, one to a line, after their count. One
// that lingers then runs until it is ended, and writes "forward" to a second
// record, named after the first, each time it is asked to come to the front.
bool placeRecordingViewer(const QString& at, const QString& record, Lingers lingers = Lingers::no)
{
    QFile viewer(at);
    const QByteArray asked =
        lingers == Lingers::untilEnded ? "trap 'echo forward >> \"" + record.toLocal8Bit() + ".forward\"' USR1\n" : "";
    const QByteArray stays = lingers == Lingers::untilEnded ? "while :; do /bin/sleep 0.1; done\n" : "";
    return viewer.open(QIODevice::WriteOnly)
        && viewer.write("#!/bin/sh\n" + asked + "{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } >> '"
                        + record.toLocal8Bit() + "'\n" + stays)
            > 0
        && viewer.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString readRecord(const QString& record)
{
    QFile file(record);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

}  // namespace

class TestButtons : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void idleHintUntilTheFirstMove_data();
    void idleHintUntilTheFirstMove();
    void idleHintAfterASetChange();
    void helpStartsOneViewerAndBringsItBack();
    void helpWithoutAViewerSaysSo();
    void aboutTwiceOpensOneWindow();
    void aboutAgainAfterOk();
    void exitWithAboutOpenClosesBoth();

private:
    QTemporaryDir path;
    QByteArray savedPath;
};

// The viewer is the one beside the program, here the test, which has none
// but what a test puts there. PATH holds only what each test puts there.
void TestButtons::init()
{
    savedPath = qgetenv("PATH");
    qputenv("PATH", path.path().toLocal8Bit());
    QFile::remove(besideTheProgram("winhelp"));
}

void TestButtons::cleanup()
{
    qputenv("PATH", savedPath);
    QFile::remove(path.filePath("winhelp"));
    QFile::remove(path.filePath("arguments"));
    QFile::remove(besideTheProgram("winhelp"));
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(window) || qobject_cast<About*>(window))
            window->close();
    QCoreApplication::processEvents();
}

void TestButtons::idleHintUntilTheFirstMove_data()
{
    QTest::addColumn<QString>("move");
    QTest::newRow("Next") << "btnNext";
    QTest::newRow("Previous at the first prayer") << "btnPrevious";
}

void TestButtons::idleHintUntilTheFirstMove()
{
    QFETCH(QString, move);
    auto w = openWindow();
    QCOMPARE(w->Timer1->interval(), 10000);
    QVERIFY(w->Timer1->isActive());
    QCOMPARE(w->txtMystery->text(), QString());
    w->Timer1->setInterval(10);
    QTRY_COMPARE(w->txtMystery->text(), QString::fromLatin1(Beadora::IdleHint));
    QCOMPARE(QString::fromLatin1(Beadora::IdleHint).size(), 158);

    // Back at the first prayer after the move, the hint no longer comes.
    w->findChild<QPushButton*>(move)->click();
    QCOMPARE(w->Moved, prayers::True);
    while (w->PrayerStep != 1)
        w->btnNext->click();
    QCOMPARE(w->txtMystery->text(), QString());
    QTest::qWait(100);
    QCOMPARE(w->txtMystery->text(), QString());
    QVERIFY(w->Timer1->isActive());
}

void TestButtons::idleHintAfterASetChange()
{
    auto w = openWindow();
    w->Timer1->setInterval(10);
    QTRY_COMPARE(w->txtMystery->text(), QString::fromLatin1(Beadora::IdleHint));
    // The first prayer belongs to no decade: a new set empties the label.
    platform::setSelectedPosition(w->cmbMystery, 0);
    QCOMPARE(w->txtMystery->text(), QString());
    QTRY_COMPARE(w->txtMystery->text(), QString::fromLatin1(Beadora::IdleHint));
}

void TestButtons::helpStartsOneViewerAndBringsItBack()
{
    const QString record = path.filePath("arguments");
    QVERIFY(placeRecordingViewer(besideTheProgram("winhelp"), record, Lingers::untilEnded));

    auto w = openWindow();
    w->btnHelp->click();
    const QString started = "1\n" + QCoreApplication::applicationDirPath() + "/VODURURE.HLP\n";
    QTRY_COMPARE(readRecord(record), started);
    // Help again, by click or by key, asks the viewer running to come back.
    QTest::keyClick(w.get(), Qt::Key_H, Qt::AltModifier);
    QTRY_COMPARE(readRecord(record + ".forward"), QStringLiteral("forward\n"));
    w->btnHelp->click();
    QTRY_COMPARE(readRecord(record + ".forward"), QStringLiteral("forward\nforward\n"));
    QCOMPARE(readRecord(record), started);
    QVERIFY(messageBoxes().isEmpty());
    QCOMPARE(w->PrayerStep, 1);
}

void TestButtons::helpWithoutAViewerSaysSo()
{
    // Another winhelp on the PATH is no viewer of the program's.
    const QString record = path.filePath("arguments");
    QVERIFY(placeRecordingViewer(path.filePath("winhelp"), record));
    auto w = openWindow();
    w->btnHelp->click();
    const QList<QMessageBox*> boxes = messageBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0]->text(), "The help viewer \"winhelp\" could not be started: "
                                   + besideTheProgram("winhelp") + " is missing.");
    // The window goes on working behind the message.
    w->btnNext->click();
    QCOMPARE(w->PrayerStep, 2);
    // A check that something does not happen: had the other winhelp been
    // started, it would have had the time of the clicks to leave its record.
    QCOMPARE(readRecord(record), QString());
}

void TestButtons::aboutTwiceOpensOneWindow()
{
    auto w = openWindow();
    w->btnAbout->click();
    About* first = w->aboutWindow();
    QVERIFY(first);
    QTest::keyClick(w.get(), Qt::Key_B, Qt::AltModifier);
    QCOMPARE(w->aboutWindow(), first);
    QCOMPARE(aboutWindows().size(), 1);
    // Not modal: the main window still walks.
    w->btnNext->click();
    QCOMPARE(w->PrayerStep, 2);
}

void TestButtons::aboutAgainAfterOk()
{
    auto w = openWindow();
    w->btnAbout->click();
    QPointer<About> first = w->aboutWindow();
    first->Command1->click();
    QTRY_VERIFY(!first);
    QVERIFY(aboutWindows().isEmpty());
    w->btnAbout->click();
    QVERIFY(w->aboutWindow());
    QCOMPARE(aboutWindows().size(), 1);
}

void TestButtons::exitWithAboutOpenClosesBoth()
{
    auto w = openWindow();
    w->btnAbout->click();
    QVERIFY(w->aboutWindow()->isVisible());
    w->btnExit->click();
    QVERIFY(!w->isVisible());
    QVERIFY(aboutWindows().isEmpty());
}

QTEST_MAIN(TestButtons)
#include "test_buttons.moc"
