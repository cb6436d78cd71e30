// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The About window as a person sees and drives it, on the offscreen platform.
// The window reads the picture file beside its program: here the test
// program, so the tests write that file and remove it again.
#include "about.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPointer>
#include <QTest>

namespace {

// Opens the About window anew in each test and checks its frame, controls, text, keys and picture.
// The fixture holds the window in a QPointer, so a test can see both that it is open and that
// closing it has deleted it. The picture is expected to be read on opening, so a test writes the
// file before it calls openAbout, and cleanup removes window and file so that the next test starts
// with neither.
const QString kParagraph3Start = QStringLiteral("If you have any comments or questions,");
const QString kEmail = QStringLiteral(BEADORA_MAKER_EMAIL);
const QString kHomePage = QStringLiteral(BEADORA_HOME_PAGE);

// A function and not a constant like those above, because applicationDirPath needs the application
// object, which does not exist yet when the constants are initialised.
QString pictureFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/me1.bmp");
}

QImage filled(QSize size, QRgb colour)
{
    // The same format that shownPicture and builtInPicture convert to; images of different formats
    // do not compare equal.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixel(0, 0, qRgb(255, 255, 255));  // shows a flipped or shifted picture
    return image;
}

// Stops the whole run on failure, since a missing file would make the window show another picture
// and the comparison mislead.
void writePicture(const QImage& image)
{
    if (!image.save(pictureFile(), "BMP"))
        qFatal("cannot write %s", qPrintable(pictureFile()));
}

QImage builtInPicture()
{
    QImage picture;
    picture.load(QStringLiteral(":/picture/me1.bmp"), "bmp");
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage shownPicture(const About* about)
{
    return about->Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// An About window as the main window shows it: created, shown and active.
QPointer<About> openAbout()
{
    QPointer<About> about = new About;
    about->show();
    QApplication::setActiveWindow(about);
    // Only a warning, so that tests of geometry or text can go on; those that read the focus
    // widget fail by themselves.
    if (!QTest::qWaitForWindowActive(about))
        qWarning("the About window did not become active");
    return about;
}

}  // namespace

// Each test assigns its window to the shared member below, and tests named with _data supply the
// rows that their partner fetches.
class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void frame();
    void controls_data();
    void controls();
    void text();
    void textFitsItsBox();
    void keys_data();
    void keys();
    void okIsTheOnlyFocus();
    void resizingMovesNothing_data();
    void resizingMovesNothing();
    void picture_data();
    void picture();
    void reopeningReadsThePictureAgain();

private:
    // Becomes null by itself when the window is deleted, which is how the tests see that it has
    // closed.
    QPointer<About> about;
};

void TestAbout::initTestCase()
{
    // Gives every machine with this font the same metrics, on which the fitting of the text
    // depends. It is set before the first window is made.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // A run that broke off may have left its picture behind.
    QFile::remove(pictureFile());
}

void TestAbout::cleanup()
{
    // Runs after a failed check too, as a failing QCOMPARE returns from the test early. When the
    // test has already closed the window the pointer is null, and deleting null does nothing.
    delete about;
    QFile::remove(pictureFile());
}

void TestAbout::frame()
{
    about = openAbout();
    QCOMPARE(about->objectName(), QStringLiteral("About"));
    QCOMPARE(about->windowTitle(), QStringLiteral("About Beadora"));
    QCOMPARE(about->geometry(), QRect(67, 103, 487, 233));
    QVERIFY(about->isWindow());
    QCOMPARE(about->parentWidget(), nullptr);
    QCOMPARE(about->windowModality(), Qt::NonModal);
    const Qt::WindowFlags flags = about->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    // Equal limits would mean a window of fixed size.
    QVERIFY(about->minimumSize() != about->maximumSize());
    QVERIFY(about->testAttribute(Qt::WA_DeleteOnClose));
}

void TestAbout::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Command1") << QStringLiteral("Command1") << QRect(216, 192, 65, 33);
    // No picture file exists in this test, so this is the size of the built-in picture; picture()
    // checks that the box takes the size of what it shows.
    QTest::newRow("Image1") << QStringLiteral("Image1") << QRect(344, 12, 127, 165);
    QTest::newRow("Label1") << QStringLiteral("Label1") << QRect(16, 16, 313, 161);
}

void TestAbout::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    about = openAbout();
    const auto* control = about->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(about->Command1->text(), QStringLiteral("O&k"));
    // Neither kind of default button, yet keys() expects Enter to close the window while this
    // button has the focus.
    QVERIFY(!about->Command1->isDefault() && !about->Command1->autoDefault());
    QCOMPARE(about->Image1->frameShape(), QFrame::NoFrame);
    QVERIFY(about->Label1->frameShape() != QFrame::NoFrame);
    for (const QWidget* text : {static_cast<QWidget*>(about->Command1), static_cast<QWidget*>(about->Label1)}) {
        QCOMPARE(text->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(text->font().pixelSize(), 11);
        // The font still reports the family that was asked for; QFontInfo tells which one the
        // substitution led to.
        QCOMPARE(QFontInfo(text->font()).family(), QStringLiteral("Liberation Sans"));
    }
}

void TestAbout::text()
{
    about = openAbout();
    // The label shows each CR LF pair as a line break.
    const QStringList lines = about->Label1->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[1], QString());
    QCOMPARE(lines[3], QString());
    const QString& first = lines[0];
    QVERIFY(!lines[2].isEmpty());
    // The addresses as they are read: the word joiners that keep them whole
    // on a line left out.
    const QString third = QString(lines[4]).remove(QChar(0x2060));
    QVERIFY(!about->Label1->text().contains(QLatin1Char('\r')));

    QVERIFY2(first.size() >= 90 && first.size() <= 110, qPrintable(first));
    for (const char* word : {"Beadora", "5.0", "1997", "the Beadora project", "picture on the right"})
        QVERIFY2(first.contains(QLatin1String(word)), word);

    QVERIFY(third.startsWith(kParagraph3Start));
    QVERIFY(third.contains(kEmail));
    QVERIFY(third.contains(kHomePage));
    // 162 characters with the default addresses; others change it by their
    // difference in length.
    const qsizetype defaults = QStringLiteral("beadora@example.org").size()
        + QStringLiteral("https://beadora.example.org/").size();
    // The defaults have 19 and 28 characters, so 162 - 47 = 115 are the fixed wording, to which
    // the lengths of the addresses in use are added.
    QCOMPARE(third.size(), 162 - defaults + kEmail.size() + kHomePage.size());
}

void TestAbout::textFitsItsBox()
{
    about = openAbout();
    const QLabel* label = about->Label1;
    const QRect box = label->contentsRect();
    // Wraps at the width of the label's contents, with ample height, so that the result is the
    // height the whole text needs.
    const QRect needed = QFontMetrics(label->font())
                             .boundingRect(QRect(0, 0, box.width(), 10000), Qt::TextWordWrap, label->text());
    QVERIFY2(needed.height() <= box.height(), qPrintable(QStringLiteral("%1 > %2").arg(needed.height()).arg(box.height())));
}

void TestAbout::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << true;
    QTest::newRow("Alt+K") << int(Qt::Key_K) << Qt::KeyboardModifiers(Qt::AltModifier) << true;
    QTest::newRow("Esc does nothing") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << false;
}

void TestAbout::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, closes);
    about = openAbout();
    QCOMPARE(QApplication::focusWidget(), about->Command1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    if (closes) {
        // Deletion on close waits for the event loop, so the pointer is polled and not tested at
        // once.
        QTRY_VERIFY(about.isNull());  // closed and deleted, so the next show loads it again
    } else {
        // Leaves time for a close to take effect; tested at once, a window about to be deleted
        // would still pass.
        QTest::qWait(50);
        QVERIFY(!about.isNull());
        QVERIFY(about->isVisible());
    }
}

void TestAbout::okIsTheOnlyFocus()
{
    about = openAbout();
    QCOMPARE(QApplication::focusWidget(), about->Command1);
    // Covers nested children as well, not just the three named controls.
    for (QWidget* child : about->findChildren<QWidget*>())
        if (child != about->Command1)
            QCOMPARE(child->focusPolicy(), Qt::NoFocus);
    // With one widget that takes the focus, Tab has to come round to it again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about->Command1);
}

void TestAbout::resizingMovesNothing_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("larger") << QStringLiteral("larger");
    QTest::newRow("smaller") << QStringLiteral("smaller");
    QTest::newRow("maximised") << QStringLiteral("maximised");
    QTest::newRow("minimised") << QStringLiteral("minimised");
}

void TestAbout::resizingMovesNothing()
{
    QFETCH(QString, change);
    about = openAbout();
    const QList<QWidget*> controls{about->Command1, about->Image1, about->Label1};
    QList<QRect> before;
    for (const QWidget* control : controls)
        before << control->geometry();
    const QSize size = about->size();
    // At 200 by 100 the button, whose top is at 192, lies outside the window and must still keep
    // its place.
    if (change == QLatin1String("larger"))
        about->resize(800, 600);
    else if (change == QLatin1String("smaller"))
        about->resize(200, 100);
    else if (change == QLatin1String("maximised"))
        about->showMaximized();
    else
        about->showMinimized();
    // Lets pending resize and state events reach the window before the controls are measured.
    QCoreApplication::processEvents();
    // Had the size not changed, unmoved controls would prove nothing.
    if (change == QLatin1String("larger") || change == QLatin1String("smaller"))
        QVERIFY(about->size() != size);
    for (int i = 0; i < controls.size(); ++i)
        QCOMPARE(controls[i]->geometry(), before[i]);
}

void TestAbout::picture_data()
{
    QTest::addColumn<QByteArray>("file");  // empty: no picture file
    QTest::addColumn<QImage>("shown");

    // Measured against the box of 127 by 165: 40 by 30 fits inside it, and 300 by 200 exceeds it
    // both ways.
    const QImage small = filled(QSize(40, 30), qRgb(0, 0, 160));
    const QImage large = filled(QSize(300, 200), qRgb(160, 0, 0));
    auto bmp = [](const QImage& image) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        return bytes;
    };
    QTest::newRow("no file: the built-in picture") << QByteArray() << builtInPicture();
    QTest::newRow("smaller than the box, not stretched") << bmp(small) << small;
    QTest::newRow("larger than the box, not shrunk") << bmp(large) << large;
    // At three bytes a pixel this picture needs 180000 bytes, so 5000 keep the header and only the
    // first few rows.
    QTest::newRow("truncated: the built-in picture") << bmp(large).left(5000) << builtInPicture();
    QTest::newRow("not a bitmap: the built-in picture") << QByteArray(3000, 'x') << builtInPicture();
}

void TestAbout::picture()
{
    QFETCH(QByteArray, file);
    QFETCH(QImage, shown);
    if (!file.isEmpty()) {
        // The file object ends with this block, which writes out and closes the file before the
        // window opens it.
        QFile out(pictureFile());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    about = openAbout();
    // The corner stays at (344, 12) while the size follows the picture, so nothing is scaled or
    // centred.
    QCOMPARE(about->Image1->geometry(), QRect(QPoint(344, 12), shown.size()));
    QCOMPARE(shownPicture(about), shown);
}

void TestAbout::reopeningReadsThePictureAgain()
{
    const QImage first = filled(QSize(20, 10), qRgb(200, 0, 0));
    // Differs from the first in size as well as colour, so that a box left at the old size is
    // noticed.
    const QImage second = filled(QSize(30, 15), qRgb(0, 0, 200));
    writePicture(first);
    about = openAbout();
    QCOMPARE(shownPicture(about), first);
    about->Command1->click();
    // The first window must be gone before the file changes, so that the second picture can only
    // come from a new window.
    QTRY_VERIFY(about.isNull());

    writePicture(second);
    about = openAbout();
    QCOMPARE(shownPicture(about), second);
    QCOMPARE(about->Image1->size(), second.size());
}

QTEST_MAIN(TestAbout)
#include "test_about.moc"
