// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The chaplet in the main window: the picture start-up leaves, what each step
// changes in it, and the description a screen reader speaks.
#include "window.h"
#include "picturesurface.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <memory>

namespace {

// The pixels that the pointer's segments cover, drawn alone on a fresh
// surface: the reference for what a step may change.
QImage pointerMask(const std::vector<drawing::Segment>& segments)
{
    PictureSurface alone;
    for (const drawing::Segment& s : segments)
        alone.line(s.x1, s.y1, s.x2, s.y2, drawing::brightWhite);
    return alone.image();
}

bool isWhite(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

QString description(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

}  // namespace

class TestWindowPicture : public QObject {
    Q_OBJECT
private slots:
    void drawnBeforeTheWindowIsShown();
    void selectingTheSetAgainChangesNothing();
    void eachStepChangesOnlyThePointers_data();
    void eachStepChangesOnlyThePointers();
    void aRoundOfSixtySevenStepsGivesBackTheStartUpPicture();
    void describesWhereTheUserIs_data();
    void describesWhereTheUserIs();
};

void TestWindowPicture::drawnBeforeTheWindowIsShown()
{
    auto w = loadWindow();
    QVERIFY(!w->isVisible());
    const QImage picture = w->Pic->image();
    const QImage mask = pointerMask(w->pointerSegments());
    int pointerPixels = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (isWhite(mask, x, y)) {
                ++pointerPixels;
                if (!isWhite(picture, x, y))
                    QFAIL(qPrintable(QStringLiteral("pointer pixel (%1, %2)").arg(x).arg(y)));
            }
    QVERIFY(pointerPixels > 100);
    // The chaplet itself is there too: most of the picture is not the pointer.
    int lit = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            lit += picture.pixel(x, y) != qRgb(0, 0, 0) && !isWhite(mask, x, y);
    QVERIFY(lit > 5 * pointerPixels);
}

// The list's click handler runs once during start-up; running it again with
// the same set shows that it leaves the window as start-up leaves it.
void TestWindowPicture::selectingTheSetAgainChangesNothing()
{
    auto w = loadWindow();
    const int16_t set = w->whichmystery;
    const QString prayer = w->txtPray->text();
    const QImage picture = w->Pic->image();
    platform::setSelectedPosition(w->cmbMystery, int16_t(set - 1));
    QCOMPARE(w->whichmystery, set);
    QCOMPARE(w->Decade, 0);
    QCOMPARE(w->PrayerStep, 1);
    QCOMPARE(w->Moved, prayers::False);
    QCOMPARE(w->txtPray->text(), prayer);
    QCOMPARE(w->txtMystery->text(), QString());
    QCOMPARE(w->Pic->image(), picture);
}

void TestWindowPicture::eachStepChangesOnlyThePointers_data()
{
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("round");
    QTest::newRow("Next") << true << 67;
    QTest::newRow("Previous") << false << 66;
}

// Every step of a whole round changes only the pixels of the old and the new
// pointer.
void TestWindowPicture::eachStepChangesOnlyThePointers()
{
    QFETCH(bool, forward);
    QFETCH(int, round);
    auto w = loadWindow();
    for (int press = 1; press <= round; ++press) {
        const QImage before = w->Pic->image();
        const QImage oldPointer = pointerMask(w->pointerSegments());
        (forward ? w->btnNext : w->btnPrevious)->click();
        const QImage after = w->Pic->image();
        const QImage newPointer = pointerMask(w->pointerSegments());
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                // The new pointer is white, the rest of the old one black,
                // and everything else as it was.
                const bool allowed = isWhite(newPointer, x, y)   ? isWhite(after, x, y)
                                     : isWhite(oldPointer, x, y) ? after.pixel(x, y) == qRgb(0, 0, 0)
                                                                 : after.pixel(x, y) == before.pixel(x, y);
                if (!allowed)
                    QFAIL(qPrintable(QStringLiteral("step %1, pixel (%2, %3)").arg(w->PrayerStep).arg(x).arg(y)));
            }
    }
    QCOMPARE(w->PrayerStep, 1);
}

// Erasing draws the old pointer again in black, so a pixel that a pointer
// shared with the chaplet stays black; every other pixel comes back.
void TestWindowPicture::aRoundOfSixtySevenStepsGivesBackTheStartUpPicture()
{
    auto w = loadWindow();
    const QImage startUp = w->Pic->image();
    QImage anyPointer(startUp.size(), QImage::Format_RGB32);
    anyPointer.fill(Qt::black);
    for (int press = 0; press < 67; ++press) {
        const QImage mask = pointerMask(w->pointerSegments());
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                if (isWhite(mask, x, y))
                    anyPointer.setPixel(x, y, qRgb(255, 255, 255));
        w->btnNext->click();
    }
    QCOMPARE(w->PrayerStep, 1);
    const QImage after = w->Pic->image();
    int erased = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != startUp.pixel(x, y)) {
                if (!isWhite(anyPointer, x, y) || after.pixel(x, y) != qRgb(0, 0, 0))
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
                ++erased;
            }
    // The pointers cross the strings and the arrow, so some pixels do go.
    QVERIFY(erased > 0);
}

void TestWindowPicture::describesWhereTheUserIs_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("start") << 0 << "Sign of the Cross and Apostles' Creed, at the crucifix";
    QTest::newRow("step 2") << 1 << "Opening prayers, Our Father";
    QTest::newRow("step 5") << 4 << "Opening prayers, Hail Mary 3 of 3";
    QTest::newRow("step 6") << 5 << "Glory Be, before decade 1";
    QTest::newRow("step 7") << 6 << "Decade 1, Our Father";
    QTest::newRow("step 35") << 34 << "Decade 3, Hail Mary 4 of 10";
    QTest::newRow("step 65") << 64 << "Decade 5, Hail Mary 10 of 10";
    QTest::newRow("step 66") << 65 << "Hail, Holy Queen, at the centre medal";
    QTest::newRow("step 67") << 66 << "Closing prayer, at the centre medal";
    QTest::newRow("round") << 67 << "Sign of the Cross and Apostles' Creed, at the crucifix";
}

void TestWindowPicture::describesWhereTheUserIs()
{
    QFETCH(int, presses);
    QFETCH(QString, spoken);
    auto w = loadWindow();
    for (int i = 0; i < presses; ++i)
        w->btnNext->click();
    QCOMPARE(description(w->Pic), spoken);
    QCOMPARE(QAccessible::queryAccessibleInterface(w->Pic)->text(QAccessible::Name), QStringLiteral("Chaplet"));
}

QTEST_MAIN(TestWindowPicture)
#include "test_window_picture.moc"
