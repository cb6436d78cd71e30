// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "fixtures.h"
#include "picturesurface.h"

#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cmath>

namespace {

// Draws the chaplet and simple shapes on picture surfaces and checks the resulting pixels, the
// widget's frame and the region it repaints. Positions are given in the surface's own units and
// turned into device pixels, so the same checks hold at more than one scale factor. One surface,
// drawn once before the first test, is shared by the chaplet tests; the tests of shapes and
// repainting make their own. Qt Test runs the slots in the order they are declared, and the probes
// of the finished chaplet must come before the pointer test, which leaves black marks on the
// shared surface.
const QRgb black = qRgb(0, 0, 0);
const QRgb lightCyan = qRgb(0, 255, 255);
const QRgb yellow = qRgb(255, 255, 0);
const QRgb white = qRgb(255, 255, 255);

// The device pixel that holds a point given in the surface's units: an x unit
// is 12.1125 twips, a y unit 11.4333 twips, a logical pixel 15 twips.
QPoint devicePixel(const QImage& image, double x, double y)
{
    // At a ratio of 1, the point (100, 100) falls at 80.75 across and 76.22 down, so pixel (80,
    // 76); at a ratio of 2 it is pixel (161, 152).
    const double dpr = image.devicePixelRatio();
    return {int(std::floor(x * 12.1125 / 15 * dpr)), int(std::floor(y * 11.4333 / 15 * dpr))};
}

QRgb pixelAt(const QImage& image, double x, double y)
{
    // Forcing the alpha byte to 255 leaves only the colour to compare, since the constants above
    // are opaque.
    return image.pixel(devicePixel(image, x, y)) | 0xff000000;
}

// Records the areas the widget repaints.
class PaintSpy : public QObject {
public:
    // The union of the repainted regions since the spy was installed or this was last reset, in
    // widget coordinates, so the frame's offset is included.
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // Returning false passes the event on; returning true would stop the widget from painting.
        return false;
    }
};

}  // namespace

class TestPictureSurface : public QObject {
    Q_OBJECT

    PictureSurface surface;
    OpenChaplet chaplet;
    // A deep copy taken before any pointer is drawn. The shared surface cannot serve as this
    // reference later, as lifted pointers have blackened parts of it.
    QImage chapletOnly;

private slots:
    void initTestCase()
    {
        chaplet.drawChaplet(surface);
        chapletOnly = surface.image().copy();
    }

    void picture();
    void probes_data();
    void probes();
    void lineWidthAndEnds();
    void lineOffThePicture();
    void fillSettings();
    void pointer_data();
    void pointer();
    void repaintsTouchedAreaOnly();
};

void TestPictureSurface::picture()
{
    // A second registration runs this test at a scale factor of 2.
    const double dpr = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    const QImage& image = surface.image();
    QCOMPARE(surface.size(), QSize(285, 345));
    // Equal minimum and maximum sizes mean that a layout or the user cannot resize the widget.
    QCOMPARE(surface.minimumSize(), surface.maximumSize());
    QCOMPARE(image.devicePixelRatio(), dpr);
    // The image is one logical pixel smaller than the widget on each side: 285 - 2 = 283 and 345 -
    // 2 = 343. At a scale factor of 2 it has 566 x 686 device pixels.
    QCOMPARE(image.size(), QSize(qRound(283 * dpr), qRound(343 * dpr)));

    // The widget shows the image inside a dark grey frame one pixel wide.
    const QImage shown = surface.grab().toImage();
    QCOMPARE(shown.size(), QSize(qRound(285 * dpr), qRound(345 * dpr)));
    const int frame = qRound(dpr);
    for (int y = 0; y < shown.height(); y += 7)
        for (int x = 0; x < shown.width(); x += 5) {
            const bool inFrame = x < frame || y < frame || x >= shown.width() - frame || y >= shown.height() - frame;
            // Window pixels are shifted by the frame against image pixels: at a scale factor of 2,
            // window pixel (10, 7) shows image pixel (8, 5). Testing inFrame first keeps the
            // lookup inside the image.
            const QRgb expected = inFrame ? qRgb(128, 128, 128) : image.pixel(x - frame, y - frame);
            QCOMPARE(shown.pixel(x, y) | 0xff000000, expected | 0xff000000);
        }
}

void TestPictureSurface::probes_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("bead 1") << 100.0 << 50.0 << lightCyan;
    QTest::newRow("bead 3") << 270.17 << 173.64 << lightCyan;
    QTest::newRow("bead 10") << 181.18 << 238.29 << lightCyan;
    QTest::newRow("bead 39") << 120.0 << 50.0 << lightCyan;
    QTest::newRow("bead 59") << 148.82 << 238.29 << lightCyan;
    QTest::newRow("bead 61 over the chain") << 165.0 << 271.05 << lightCyan;
    QTest::newRow("bead 65") << 165.0 << 321.05 << lightCyan;
    QTest::newRow("top side between corner and bead") << 110.0 << 50.0 << yellow;
    QTest::newRow("chain between 64 and 65") << 165.0 << 313.0 << yellow;
    QTest::newRow("chain above the crucifix") << 165.0 << 330.0 << yellow;
    QTest::newRow("medal over the chain") << 165.0 << 252.0 << white;
    QTest::newRow("medal bottom") << 165.0 << 262.0 << white;
    QTest::newRow("arrow shaft") << 325.0 << 174.0 << white;
    QTest::newRow("arrow tip") << 349.0 << 174.0 << white;
    QTest::newRow("crucifix upright outline") << 162.0 << 370.0 << lightCyan;
    QTest::newRow("crucifix upright inside") << 165.0 << 370.0 << black;
    QTest::newRow("cross-beam right end") << 183.0 << 352.0 << lightCyan;
    QTest::newRow("inside the pentagon") << 165.0 << 140.0 << black;
    QTest::newRow("below the crucifix") << 165.0 << 400.0 << black;
    QTest::newRow("right margin") << 300.0 << 100.0 << black;
}

void TestPictureSurface::probes()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QRgb, colour);
    QCOMPARE(pixelAt(surface.image(), x, y), colour);
}

void TestPictureSurface::lineWidthAndEnds()
{
    const QImage& image = surface.image();
    const double dpr = image.devicePixelRatio();
    // Across the arrow's shaft the line is one logical pixel thick.
    const QPoint top = devicePixel(image, 320, 160);
    const QPoint bottom = devicePixel(image, 320, 190);
    int thickness = 0;
    // Counts the white pixels in one column, from above the shaft at y 174 to below it. At a ratio
    // of 1 that is column 258, rows 121 to 144, and the count must be 1; at a ratio of 2 it must
    // be 2.
    for (int y = top.y(); y <= bottom.y(); ++y)
        thickness += (image.pixel(top.x(), y) | 0xff000000) == white;
    QCOMPARE(thickness, qRound(dpr));

    // Both end points are drawn, and nothing a pixel beyond them.
    PictureSurface pic;
    pic.line(100, 100, 200, 100, drawing::brightWhite);
    const QImage& drawn = pic.image();
    QCOMPARE(pixelAt(drawn, 100, 100), white);
    QCOMPARE(pixelAt(drawn, 200, 100), white);
    // One logical pixel is 15 / 12.1125 units, about 1.24. At a ratio of 1 the line's ends fall in
    // columns 80 and 161, and these two probes in columns 79 and 162.
    QCOMPARE(pixelAt(drawn, 100 - 15 / 12.1125, 100), black);
    QCOMPARE(pixelAt(drawn, 200 + 15 / 12.1125, 100), black);
}

// A line that runs off the picture is drawn up to its edges; one wholly off
// it draws nothing.
void TestPictureSurface::lineOffThePicture()
{
    PictureSurface pic;
    const QImage blank = pic.image().copy();
    pic.line(-100, 100, 1000, 100, drawing::brightWhite);
    const QImage& drawn = pic.image();
    // The rows the line covers, and nothing above or below them at either
    // edge: a brush beyond an edge would spill into the next row.
    const auto isWhite = [&](int x, int y) { return (drawn.pixel(x, y) | 0xff000000) == white; };
    int top = 0;
    while (top < drawn.height() && !isWhite(10, top))
        ++top;
    int bottom = top;
    while (isWhite(10, bottom + 1))
        ++bottom;
    for (const int x : {0, int(drawn.width()) - 1}) {
        QVERIFY(isWhite(x, top));
        QVERIFY(isWhite(x, bottom));
        QVERIFY(!isWhite(x, top - 1));
        QVERIFY(!isWhite(x, bottom + 1));
    }

    PictureSurface off;
    off.line(-100, -100, -50, -120, drawing::brightWhite);
    off.line(1000, 100, 1100, 100, drawing::brightWhite);
    QCOMPARE(off.image(), blank);
}

void TestPictureSurface::fillSettings()
{
    PictureSurface pic;
    // The colour alone must not cause filling: the centres stay black below while the outlines are
    // drawn.
    pic.setFillColour(drawing::yellow);
    // No fill until a fill style is set.
    pic.circle(100, 100, 20, drawing::lightCyan);
    pic.box(200, 100, 250, 200, drawing::lightCyan);
    QCOMPARE(pixelAt(pic.image(), 100, 100), black);
    QCOMPARE(pixelAt(pic.image(), 100 + 20, 100), lightCyan);
    QCOMPARE(pixelAt(pic.image(), 225, 150), black);
    QCOMPARE(pixelAt(pic.image(), 200, 150), lightCyan);

    // The same shapes are drawn again over the unfilled ones, so a changed centre can only come
    // from the fill style.
    pic.setFillStyle(drawing::FillStyle::solid);
    pic.circle(100, 100, 20, drawing::lightCyan);
    pic.box(200, 100, 250, 200, drawing::lightCyan);
    QCOMPARE(pixelAt(pic.image(), 100, 100), yellow);
    QCOMPARE(pixelAt(pic.image(), 100 + 20, 100), lightCyan);
    QCOMPARE(pixelAt(pic.image(), 225, 150), yellow);

    // Round on the screen although the units are not square: the disc is as
    // tall as it is wide.
    PictureSurface round;
    round.setFillStyle(drawing::FillStyle::solid);
    round.setFillColour(drawing::lightCyan);
    // Outline and fill share a colour, so counting that colour along the centre row and column
    // measures the whole disc, outline included.
    round.circle(175, 225, 100, drawing::lightCyan);
    const QImage& image = round.image();
    const QPoint centre = devicePixel(image, 175, 225);
    int width = 0, height = 0;
    for (int x = 0; x < image.width(); ++x)
        width += (image.pixel(x, centre.y()) | 0xff000000) == lightCyan;
    for (int y = 0; y < image.height(); ++y)
        height += (image.pixel(centre.x(), y) | 0xff000000) == lightCyan;
    QVERIFY2(std::abs(width - height) <= 1, qPrintable(QString("%1 x %2").arg(width).arg(height)));
    // The radius is measured in x units: 2 * 100 * 12.1125 / 15 = 161.5 logical pixels across. The
    // two pixels of tolerance allow for rounding and the outline's thickness.
    QVERIFY(std::abs(width - 2 * 100 * 12.1125 / 15 * image.devicePixelRatio()) <= 2);
}

void TestPictureSurface::pointer_data()
{
    QTest::addColumn<int>("step");
    for (int step : {1, 19, 32, 43, 66})
        QTest::addRow("%d", step) << step;
}

// The pointer is drawn in white along its segments; lifting it restores the
// picture except where it crossed the chaplet, which is left black.
void TestPictureSurface::pointer()
{
    QFETCH(int, step);
    // Taken anew for each row, because earlier rows have already left black marks on the surface.
    // It must be a copy, since the surface is drawn on again below.
    const QImage before = surface.image().copy();
    chaplet.chooseRoute(int16_t(step));
    chaplet.drawPointer(surface);
    const QImage shown = surface.image().copy();
    // The middle of each segment is probed; dividing by 2.0 keeps the half unit when the sum is
    // odd.
    for (const drawing::Segment& s : chaplet.pointerSegments())
        QCOMPARE(pixelAt(shown, (s.x1 + s.x2) / 2.0, (s.y1 + s.y2) / 2.0), white);

    chaplet.LiftPointer(surface);
    const QImage& after = surface.image();
    int changed = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QRgb was = before.pixel(x, y) | 0xff000000;
            const QRgb is = after.pixel(x, y) | 0xff000000;
            changed += (shown.pixel(x, y) | 0xff000000) != was;
            // A pixel that did not return to its old colour is allowed only where the pointer had
            // been white and lifting it left black.
            if (is != was)
                QVERIFY(is == black && (shown.pixel(x, y) | 0xff000000) == white);
        }
    // Guards against an empty success: if no pointer had been drawn, the loop above would find
    // nothing wrong.
    QVERIFY(changed > 0);
    if (step == 19) {
        // The pointer starts at the arrow's tail, which lifting it blackens.
        QCOMPARE(pixelAt(chapletOnly, 300, 174), white);
        QCOMPARE(pixelAt(after, 300, 174), black);
    }
}

void TestPictureSurface::repaintsTouchedAreaOnly()
{
    PictureSurface pic;
    pic.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pic));
    PaintSpy spy;
    pic.installEventFilter(&spy);
    // Lets paints still pending from showing the window arrive first; the reset that follows then
    // discards them, so only the line's repaint is recorded.
    QCoreApplication::processEvents();
    spy.painted = QRegion();

    pic.line(100, 100, 120, 100, drawing::brightWhite);
    // The repaint arrives through the event loop, so this keeps processing events until one is
    // seen or the wait times out.
    QTRY_VERIFY(!spy.painted.isEmpty());
    const QRect area = spy.painted.boundingRect();
    // The line covers the picture's columns 80 to 97 and rows 75 to 76 at
    // most; the widget adds the frame.
    QVERIFY2(QRect(79, 74, 22, 5).contains(area), qPrintable(QString("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())));
    // The line runs from 80.75 to 96.9 across at 76.22 down, so columns 80 to 96 of row 76; the
    // added 1 is the frame. Both ends must be inside the repainted area, or part of the line would
    // stay unseen.
    QVERIFY(area.contains(QPoint(1 + 80, 1 + 76)));
    QVERIFY(area.contains(QPoint(1 + 96, 1 + 76)));
}

// The macro creates the application object before the test object, which is needed because the
// test class holds a widget as a member.
QTEST_MAIN(TestPictureSurface)
#include "test_picturesurface.moc"
