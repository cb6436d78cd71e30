// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The main window as a person sees and drives it, on the offscreen platform.
#include "window.h"
#include "picturesurface.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Asks the accessibility interface, as a screen reader does, so the answer includes the names Qt
// works out itself from a caption or a chosen item.
QString accessibleName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

}  // namespace

// Each test opens a window of its own and drives it by keys, clicks or the list, then reads its
// public state and controls, so no step or choice carries over to the next test. Qt Test runs
// initTestCase() once before the others, and a slot ending in _data before the test it feeds,
// which then runs once for each row.
class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void frame();
    void controls_data();
    void controls();
    void tabOrder();
    void startUp();
    void keys_data();
    void keys();
    void accessKeyHeldDown();
    void enterPressesOnlyTheFocusedButton();
    void escapeFromEveryControl_data();
    void escapeFromEveryControl();
    void closeBoxEndsLikeExit();
    void walksAndShowsTheMystery();
    void userChoiceOfTheSameSetRunsTheHandler();
    void longTextIsCutOff();
    void accessibleNames();
};

void TestWindow::initTestCase()
{
    // Comes before the first window is opened, since controls() expects the Liberation families
    // whatever fonts the machine has.
    platform::useSubstituteFonts();
}

void TestWindow::frame()
{
    auto w = openWindow();
    QCOMPARE(w->objectName(), QStringLiteral("Beadora"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Beadora For Windows, v.5.0"));
    QCOMPARE(w->geometry(), QRect(8, 24, 609, 414));
    // The smallest and the largest size are the same, so the window cannot be resized.
    QCOMPARE(w->minimumSize(), QSize(609, 414));
    QCOMPARE(w->maximumSize(), QSize(609, 414));
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(w->palette().color(QPalette::Window), QColor(0, 255, 255));
    // This point lies right of the labels, which end at x 597, and above every control, so it
    // shows the background really painted and not only the palette's colour.
    QCOMPARE(w->grab().toImage().pixelColor(600, 5), QColor(0, 255, 255));
}

void TestWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    // 0 stands for no access key. Caption and key are compared for buttons only; the other rows
    // just fill the columns.
    QTest::addColumn<int>("accessKey");

    const QString sans = QStringLiteral("Liberation Sans");
    const QString serif = QStringLiteral("Liberation Serif");
    QTest::newRow("btnAbout") << "btnAbout" << QRect(408, 384, 81, 21) << "A&bout" << sans << 11 << int(Qt::Key_B);
    QTest::newRow("btnHelp") << "btnHelp" << QRect(304, 384, 81, 21) << "&Help" << sans << 11 << int(Qt::Key_H);
    QTest::newRow("cmbMystery") << "cmbMystery" << QRect(12, 384, 285, 20) << "" << sans << 11 << 0;
    QTest::newRow("btnPrevious") << "btnPrevious" << QRect(156, 360, 141, 21) << "&Previous Prayer" << sans << 11
                                 << int(Qt::Key_P);
    QTest::newRow("btnNext") << "btnNext" << QRect(12, 360, 141, 21) << "&Next Prayer" << sans << 11
                             << int(Qt::Key_N);
    QTest::newRow("Pic") << "Pic" << QRect(12, 12, 285, 345) << "" << sans << 11 << 0;
    QTest::newRow("btnExit") << "btnExit" << QRect(516, 384, 81, 21) << "E&xit" << sans << 11 << int(Qt::Key_X);
    QTest::newRow("txtMystery") << "txtMystery" << QRect(304, 288, 293, 93) << "" << sans << 11 << 0;
    // 273 high from y 16, it ends on row 288, which is also the first row of txtMystery: the two
    // labels share one row of pixels.
    QTest::newRow("txtPray") << "txtPray" << QRect(304, 16, 293, 273) << "" << serif << 15 << 0;
}

void TestWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(int, accessKey);
    auto w = openWindow();
    // The names in the table are object names, so renaming a control's object breaks its row here.
    auto* control = w->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->minimumSize(), geometry.size());
    QCOMPARE(control->maximumSize(), geometry.size());
    // QFontInfo tells the font really used after matching, while font() only tells the one asked
    // for; a missing family shows up here.
    QCOMPARE(QFontInfo(control->font()).family(), family);
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().weight(), QFont::Normal);
    QVERIFY(!control->font().italic());
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), caption);
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
        // Qt makes the shortcut from the & in the caption: "E&xit" gives Alt+X. Setting a caption
        // anew sets the shortcut anew too.
        QCOMPARE(button->shortcut(), QKeySequence(Qt::ALT | Qt::Key(accessKey)));
    }
}

void TestWindow::tabOrder()
{
    auto w = openWindow();
    // The window opens with the focus on Next, although Pic comes first in the tab order.
    QCOMPARE(QApplication::focusWidget(), w->btnNext);
    const QList<QWidget*> expected = {w->Pic, w->btnNext, w->btnPrevious, w->cmbMystery,
                                      w->btnHelp, w->btnAbout, w->btnExit};
    QStringList seen;
    w->Pic->setFocus(Qt::TabFocusReason);
    // Eight rounds for seven controls: the last one shows that Tab goes from btnExit round to Pic
    // again.
    for (int i = 0; i <= expected.size(); ++i) {
        seen << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(seen, (QStringList{"Pic", "btnNext", "btnPrevious", "cmbMystery", "btnHelp", "btnAbout",
                                "btnExit", "Pic"}));
    w->cmbMystery->setFocus();
    // Shift+Tab reaches a widget as the key Backtab with Shift held, so that is what is sent.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w->btnPrevious);
    QCOMPARE(w->txtPray->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w->txtMystery->focusPolicy(), Qt::NoFocus);
}

void TestWindow::startUp()
{
    auto w = openWindow();
    QCOMPARE(w->PrayerStep, 1);
    QCOMPARE(w->Decade, 0);
    QCOMPARE(w->Moved, prayers::False);
    QCOMPARE(w->whichmystery, 2);
    QVERIFY(w->txtPray->text().startsWith("In the name of the Father, and of"));
    QVERIFY(w->txtPray->text().contains("\n\nI believe in God, the Father almighty, creator"));
    QCOMPARE(w->txtMystery->text(), QString());
    QCOMPARE(w->cmbMystery->count(), 3);
    QCOMPARE(w->cmbMystery->itemText(0), QStringLiteral("Joyful Mysteries"));
    QCOMPARE(w->cmbMystery->itemText(1), QStringLiteral("Sorrowful Mysteries"));
    QCOMPARE(w->cmbMystery->itemText(2), QStringLiteral("Glorious Mysteries"));
    // List positions count from 0 and sets from 1, so set 2 stands at position 1. This holds for
    // the list of three sets; with the Mysteries of Light the order no longer follows the numbers.
    QCOMPARE(w->cmbMystery->currentIndex(), w->whichmystery - 1);
    QVERIFY(!w->cmbMystery->isEditable());
}

// Each access key of the keyboard table, with what it leaves behind.
void TestWindow::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("ends");

    QTest::newRow("Alt+N") << int(Qt::Key_N) << 2 << false;
    // Back from step 1 goes round to 66, the Hail, Holy Queen, and not to the closing prayer at
    // 100.
    QTest::newRow("Alt+P") << int(Qt::Key_P) << 66 << false;
    QTest::newRow("Alt+X") << int(Qt::Key_X) << 1 << true;
}

void TestWindow::keys()
{
    QFETCH(int, key);
    QFETCH(int, step);
    QFETCH(bool, ends);
    auto w = openWindow();
    // The key goes to the window and not to a button, so only the shortcut can bring about the
    // step.
    QTest::keyClick(w.get(), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(w->PrayerStep, step);
    QCOMPARE(w->isVisible(), !ends);
}

void TestWindow::accessKeyHeldDown()
{
    auto w = openWindow();
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(w.get(), Qt::Key_N, Qt::AltModifier);
    // Every press counts once: 20 presses from step 1 give 21.
    QCOMPARE(w->PrayerStep, 21);
    QCOMPARE(w->Moved, prayers::True);
}

void TestWindow::enterPressesOnlyTheFocusedButton()
{
    auto w = openWindow();
    w->btnPrevious->setFocus();
    QTest::keyClick(w->btnPrevious, Qt::Key_Return);
    QCOMPARE(w->PrayerStep, 66);
    // The Enter of the keypad is a key of its own in Qt, apart from Return, so both are tried: 1
    // goes back to 66, then to 65.
    QTest::keyClick(w->btnPrevious, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(w->PrayerStep, 65);
    w->btnNext->setFocus();
    QTest::keyClick(w->btnNext, Qt::Key_Space);
    QCOMPARE(w->PrayerStep, 66);
    // Nothing is the default: Enter on the list presses no button.
    w->cmbMystery->setFocus();
    QTest::keyClick(w->cmbMystery, Qt::Key_Return);
    QCOMPARE(w->PrayerStep, 66);
    QVERIFY(w->isVisible());
}

void TestWindow::escapeFromEveryControl_data()
{
    QTest::addColumn<QString>("control");
    for (const char* name : {"Pic", "btnNext", "btnPrevious", "cmbMystery", "btnHelp", "btnAbout", "btnExit"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestWindow::escapeFromEveryControl()
{
    QFETCH(QString, control);
    auto w = openWindow();
    // The spy is set before the key is sent. One click counted shows that Escape goes by way of
    // the Exit button and does not just close the window.
    QSignalSpy exitClicked(w->btnExit, &QPushButton::clicked);
    auto* focused = w->findChild<QWidget*>(control);
    focused->setFocus();
    // Makes sure the control took the focus; otherwise the row would not test Escape from that
    // control.
    QCOMPARE(QApplication::focusWidget(), focused);
    QTest::keyClick(focused, Qt::Key_Escape);
    QCOMPARE(exitClicked.count(), 1);
    QVERIFY(!w->isVisible());
}

void TestWindow::closeBoxEndsLikeExit()
{
    auto w = openWindow();
    QSignalSpy exitClicked(w->btnExit, &QPushButton::clicked);
    QVERIFY(w->close());
    QVERIFY(!w->isVisible());
    // The close box ends the window without a click on Exit, so whatever must happen at the end
    // cannot hang on that click alone.
    QCOMPARE(exitClicked.count(), 0);
}

void TestWindow::walksAndShowsTheMystery()
{
    auto w = openWindow();
    for (int i = 0; i < 5; ++i)
        w->btnNext->click();
    // Five clicks from step 1 lead to 6, the first step with a mystery to show.
    QCOMPARE(w->PrayerStep, 6);
    QVERIFY(w->txtPray->text().startsWith("Glory be to the Father, the Son, and"));
    QVERIFY(w->txtMystery->text().startsWith("1. The Agony in the Garden (Mt 26:36-40)\n\n"));
    // A choice in the list changes the mystery at once and nothing else.
    const QString prayer = w->txtPray->text();
    const QImage picture = w->Pic->image();
    // Position 0 is set 1. The text must change without a further step, while the prayer and the
    // drawing, which follow the step, stay as they were.
    platform::setSelectedPosition(w->cmbMystery, 0);
    QCOMPARE(w->whichmystery, 1);
    QVERIFY(w->txtMystery->text().startsWith("1. The Annunciation (Lk 1:26-38; Is 7:10-15)\n\n"));
    QCOMPARE(w->txtPray->text(), prayer);
    QCOMPARE(w->Pic->image(), picture);
    QCOMPARE(w->PrayerStep, 6);
}

void TestWindow::userChoiceOfTheSameSetRunsTheHandler()
{
    auto w = openWindow();
    w->btnNext->click();
    w->txtMystery->setText(QStringLiteral("something else"));
    // Qt sends activated for a choice by the user even when the item is the one already chosen,
    // which currentIndexChanged would not report. Step 2 has no mystery, so the handler must
    // replace the marker text with an empty one.
    emit w->cmbMystery->activated(w->cmbMystery->currentIndex());
    QCOMPARE(w->txtMystery->text(), QString());
}

void TestWindow::longTextIsCutOff()
{
    auto w = openWindow();
    std::string longText;
    for (int i = 0; i < 200; ++i)
        longText += "Hail Mary, full of grace.\r\n";
    platform::setLabelText(w->txtPray, longText);
    QCOMPARE(w->txtPray->geometry(), QRect(304, 16, 293, 273));
    // Shows that the text really is too tall for the label; without this the unchanged geometry
    // above would prove nothing.
    QVERIFY(w->txtPray->heightForWidth(293) > 273);
    QVERIFY(!w->txtPray->text().contains('\r'));
    // The mystery label below is drawn over by nothing from the prayer label.
    const QImage shot = w->grab().toImage();
    // The point lies inside txtMystery, which is empty at step 1, so any other colour here would
    // be prayer text running out of its label.
    QCOMPARE(shot.pixelColor(450, 340), QColor(0, 255, 255));
}

void TestWindow::accessibleNames()
{
    auto w = openWindow();
    // The & that marks the access key in the caption is not part of the name read out.
    QCOMPARE(accessibleName(w->btnNext), QStringLiteral("Next Prayer"));
    QCOMPARE(accessibleName(w->btnExit), QStringLiteral("Exit"));
    QCOMPARE(accessibleName(w->cmbMystery), QStringLiteral("Sorrowful Mysteries"));
    QCOMPARE(accessibleName(w->Pic), QStringLiteral("Chaplet"));
    QVERIFY(accessibleName(w->txtPray).startsWith("In the name of the Father"));
    // 34 clicks from step 1 lead to 35, which the description must count out as the fourth Hail
    // Mary of the third decade.
    for (int i = 0; i < 34; ++i)
        w->btnNext->click();
    QCOMPARE(QAccessible::queryAccessibleInterface(w->Pic)->text(QAccessible::Description),
             QStringLiteral("Decade 3, Hail Mary 4 of 10"));
    QVERIFY(accessibleName(w->txtMystery).startsWith("3. The Crowning with Thorns"));
}

// Widgets, focus and grabbed pictures need a full QApplication, which this main sets up.
QTEST_MAIN(TestWindow)
#include "test_window.moc"
