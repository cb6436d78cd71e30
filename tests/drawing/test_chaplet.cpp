// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "fixtures.h"

#include <QList>
#include <QPoint>
#include <QTest>

#include <cmath>
#include <string>

using drawing::Colour;
using drawing::Segment;

namespace {

// Rounds to the nearest hundredth, so a computed 173.6447 becomes the 173.64 a table can hold. The
// caller then compares two doubles that stand for the same decimal number.
double twoDecimals(double value)
{
    return std::round(value * 100) / 100;
}

// Keeps the order of the calls, which medal() needs when it cuts lines off by their place at the
// front and the back.
std::vector<Call> linesOf(const std::vector<Call>& calls)
{
    std::vector<Call> lines;
    for (const Call& call : calls)
        if (call.kind == Call::Kind::line)
            lines.push_back(call);
    return lines;
}

// Compares exactly and in one direction: the same line with its ends swapped does not match. This
// works for whole pixels and for coordinates passed on from the bead arrays unchanged.
bool sameLine(const Call& call, double x1, double y1, double x2, double y2, Colour colour)
{
    return call.kind == Call::Kind::line && call.x1 == x1 && call.y1 == y1 && call.x2 == x2 && call.y2 == y2
        && call.colour == colour;
}

// The segments of a route given as its points (tail, corners, elbow) and tip.
std::vector<Segment> segmentsOf(const QList<QPoint>& route, QPoint tip)
{
    std::vector<Segment> segments;
    for (qsizetype i = 1; i < route.size(); ++i)
        segments.push_back({int16_t(route[i - 1].x()), int16_t(route[i - 1].y()), int16_t(route[i].x()),
                            int16_t(route[i].y())});
    // The last segment runs backwards, from the tip to the elbow, and sameLine() would notice the
    // difference. Tail (300,174), elbow (300,352) and tip (185,352) give 300,174 to 300,352, then
    // 185,352 to 300,352. The route must hold at least one point for back().
    segments.push_back({int16_t(tip.x()), int16_t(tip.y()), int16_t(route.back().x()), int16_t(route.back().y())});
    return segments;
}

}  // namespace

// One chaplet serves all the tests, so its pointer carries over from one row to the next. Tests
// that depend on the pointer's state therefore choose their own starting step or, as
// liftWithoutPointer() does, make a fresh chaplet.
class TestChaplet : public QObject {
    Q_OBJECT

    OpenChaplet chaplet;
    // The calls of one full drawing, which the drawing tests read by index. A test that draws
    // anything else needs a surface of its own, or those indices shift.
    RecordingSurface drawn;

private slots:
    // Qt Test runs this once, before the first test function.
    void initTestCase() { chaplet.drawChaplet(drawn); }

    void positions_data();
    void positions();
    void layout();
    void angles_data();
    void angles();
    void fifteenDigitPi();
    void rounding_data();
    void rounding();

    void drawingOrder();
    void beads();
    void stringsAndCrucifix();
    void medal();
    void arrow();

    void routes_data();
    void routes();
    void stepChanges_data();
    void stepChanges();
    void liftWithoutPointer();
};

void TestChaplet::positions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // Entries 1 to 5 are the corners of a pentagon with sides of 130: corner 3 is at 230 + 130 cos
    // 72° = 270.17 and 50 + 130 sin 72° = 173.64. Beads along a side start 20 from the corner and
    // are 10 apart, so 30 is at 210 and 39 at 120. Some entries lie halfway between two others:
    // 70, at 110, is between 1 at 100 and 39 at 120.
    const struct { int index; double x, y; } table[] = {
        {1, 100, 50},         {2, 230, 50},         {3, 270.17, 173.64},  {4, 165.00, 250.05},
        {5, 59.83, 173.64},   {10, 181.18, 238.29}, {19, 253.99, 185.39}, {20, 263.99, 154.62},
        {29, 236.18, 69.02},  {30, 210, 50},        {39, 120, 50},        {40, 93.82, 69.02},
        {49, 66.01, 154.62},  {50, 76.01, 185.39},  {53, 100.28, 203.03}, {59, 148.82, 238.29},
        {61, 165.00, 271.05}, {62, 165.00, 286.05}, {63, 165.00, 296.05}, {64, 165.00, 306.05},
        {65, 165.00, 321.05}, {66, 184.00, 352.05}, {67, 172.00, 255.05}, {68, 262.08, 179.52},
        {69, 233.09, 59.51},  {70, 110, 50},        {71, 62.36, 166.29},  {75, 165.00, 278.55},
    };
    for (const auto& row : table)
        QTest::addRow("%d", row.index) << row.index << row.x << row.y;
}

void TestChaplet::positions()
{
    QFETCH(int, index);
    QFETCH(double, x);
    QFETCH(double, y);
    QCOMPARE(twoDecimals(chaplet.BeadCol[index]), x);
    QCOMPARE(twoDecimals(chaplet.BeadRow[index]), y);
}

void TestChaplet::layout()
{
    QCOMPARE(chaplet.br, int16_t(3));
    QCOMPARE(chaplet.br1, int16_t(4));
    QCOMPARE(chaplet.MinRow, int16_t(10));
    QCOMPARE(chaplet.MinCol, int16_t(25));
    QCOMPARE(chaplet.MaxCol, int16_t(300));
    QCOMPARE(chaplet.MaxRow, int16_t(0));
    // The tail is where the pointer's routes and the arrow start. Its row is that of corner 3,
    // 173.64, rounded to a whole pixel.
    QCOMPARE(chaplet.TailCol, int16_t(300));
    QCOMPARE(chaplet.TailRow, int16_t(174));

    // The top side is exactly horizontal, not merely to two decimals (QCOMPARE
    // would compare doubles fuzzily).
    for (int i : {1, 2, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 70})
        QVERIFY2(chaplet.BeadRow[i] == 50.0, qPrintable(QString::number(i)));

    // The bead count wraps from 10 straight to 59; these entries stay unset.
    for (int i = 0; i <= 100; ++i) {
        // The corners end at 5 and the beads count down to 10, which leaves 6 to 9 free; going on
        // from 59 skips 60. The loop reads up to index 100, so the arrays need at least 101
        // entries.
        const bool unset = i == 0 || (i >= 6 && i <= 9) || i == 60 || (i >= 72 && i <= 74) || i >= 76;
        if (unset) {
            QCOMPARE(chaplet.BeadCol[i], 0.0);
            QCOMPARE(chaplet.BeadRow[i], 0.0);
        }
    }
}

void TestChaplet::angles_data()
{
    QTest::addColumn<double>("x");
    // Negative angles and those of a full turn or more are here because they must come back as
    // they went in: -216 stays -216 and does not become 144.
    for (double x : {0.0, 1e-3, 72.0, -216.0, 360.0, 12345.678})
        QTest::addRow("%g", x) << x;
}

void TestChaplet::angles()
{
    QFETCH(double, x);
    // The tolerance is relative above 1 and absolute below it: about 1.2e-8 for 12345.678, but
    // 1e-12 for 0, where a relative one would allow no error at all.
    QVERIFY(std::abs(chaplet.degrees(chaplet.Rads(x)) - x) <= 1e-12 * std::max(1.0, std::abs(x)));
}

// The program's pi has fifteen digits, not the full double constant.
void TestChaplet::fifteenDigitPi()
{
    // Compared with ==, since QCOMPARE's fuzzy comparison of doubles would also accept the full
    // constant, which differs only in the fifteenth decimal.
    QVERIFY(chaplet.Rads(180) == 3.14159265358979);
    QVERIFY(chaplet.degrees(3.14159265358979) == 180.0);
}

void TestChaplet::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    // Ties go to the even neighbour: 1.5 and 2.5 both give 2, where std::round would give 3 for
    // the second. The last two rows are no ties and go to the nearest whole number.
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-3.5") << -3.5 << -4;
    QTest::newRow("173.64") << 173.64 << 174;
    QTest::newRow("-0.4") << -0.4 << 0;
}

void TestChaplet::rounding()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(int(drawing::roundHalfEven(value)), rounded);
}

// One letter a call: y yellow line, b box, s fill style, f fill colour,
// c circle, w white line.
void TestChaplet::drawingOrder()
{
    std::string order;
    for (const Call& call : drawn.calls) {
        switch (call.kind) {
        // A line in any other colour becomes '?', which the expected string never contains, so a
        // wrong colour fails as surely as a wrong order.
        case Call::Kind::line: order += call.colour == drawing::yellow ? 'y' : call.colour == drawing::brightWhite ? 'w' : '?'; break;
        case Call::Kind::box: order += 'b'; break;
        case Call::Kind::circle: order += 'c'; break;
        case Call::Kind::fillStyle: order += 's'; break;
        case Call::Kind::fillColour: order += 'f'; break;
        }
    }
    // Five sides of the pentagon and the chain, then the two boxes of the crucifix.
    std::string expected = "yyyyyybb";
    // Four corner beads and five decades of ten, each bead setting its style and colour again
    // before its circle. With the medal's 315 lines, the five beads of the tail and the arrow,
    // that makes 8 + 162 + 315 + 15 + 3 = 503 calls.
    for (int i = 0; i < 4 + 50; ++i)
        expected += "sfc";
    expected += std::string(315, 'w');
    for (int i = 0; i < 5; ++i)
        expected += "sfc";
    expected += "www";
    QCOMPARE(order, expected);
}

void TestChaplet::beads()
{
    // Corner 4 has no bead, as the medal is drawn there. The decades follow in the order they are
    // drawn, each from its highest index down: 39 to 30, then 29 to 20, and so on.
    std::vector<int> order = {1, 2, 3, 5};
    for (int first : {39, 29, 19, 59, 49})
        for (int i = first; i > first - 10; --i)
            order.push_back(i);
    for (int i = 61; i <= 65; ++i)
        order.push_back(i);

    std::vector<Call> circles;
    for (std::size_t i = 0; i < drawn.calls.size(); ++i) {
        const Call& call = drawn.calls[i];
        if (call.kind != Call::Kind::circle)
            continue;
        circles.push_back(call);
        // The index is unsigned, so i - 2 would wrap round for a circle among the first two calls.
        QVERIFY(i >= 2);
        QCOMPARE(drawn.calls[i - 2].kind, Call::Kind::fillStyle);
        QCOMPARE(drawn.calls[i - 2].style, drawing::FillStyle::solid);
        QCOMPARE(drawn.calls[i - 1].kind, Call::Kind::fillColour);
        QVERIFY(drawn.calls[i - 1].colour == drawing::lightCyan);
    }
    // Checked before the loop, which uses the same n for `order`: 4 + 50 + 5 = 59 entries.
    QCOMPARE(circles.size(), std::size_t(59));
    for (std::size_t n = 0; n < circles.size(); ++n) {
        QCOMPARE(circles[n].x1, chaplet.BeadCol[order[n]]);
        QCOMPARE(circles[n].y1, chaplet.BeadRow[order[n]]);
        // The radius, which a recorded circle keeps in x2; it is the chaplet's br.
        QCOMPARE(circles[n].x2, 3.0);
        QVERIFY(circles[n].colour == drawing::lightCyan);
    }
}

void TestChaplet::stringsAndCrucifix()
{
    const auto& col = chaplet.BeadCol;
    const auto& row = chaplet.BeadRow;
    // The indices below rest on the sequence that drawingOrder() checks: sides at 0 to 4, the
    // chain at 5, the boxes at 6 and 7.
    const auto& c = drawn.calls;
    for (int i = 2; i <= 5; ++i)
        QVERIFY2(sameLine(c[i - 2], col[i - 1], row[i - 1], col[i], row[i], drawing::yellow), qPrintable(QString::number(i)));
    QVERIFY(sameLine(c[4], col[5], row[5], col[1], row[1], drawing::yellow));
    // The chain ends exactly at the top of the crucifix's upright.
    QVERIFY(sameLine(c[5], col[4], row[4], col[4], 335, drawing::yellow));

    const auto isBox = [](const Call& call, double x1, double y1, double x2, double y2) {
        return call.kind == Call::Kind::box && call.x1 == x1 && call.y1 == y1 && call.x2 == x2 && call.y2 == y2
            && call.colour == drawing::lightCyan;
    };
    // Both boxes are centred on column 165, that of corner 4: the upright is 6 wide and 50 high,
    // the crossbar 36 wide and 6 high.
    QVERIFY(isBox(c[6], 162, 335, 168, 385));
    QVERIFY(isBox(c[7], 147, 349, 183, 355));
}

void TestChaplet::medal()
{
    const std::vector<Call> lines = linesOf(drawn.calls);
    // Drops the six yellow lines at the front and the arrow's three at the back, leaving the
    // horizontal strokes that fill the medal.
    const std::vector<Call> medal(lines.begin() + 6, lines.end() - 3);
    QCOMPARE(medal.size(), std::size_t(315));
    double widest = 0;
    for (const Call& line : medal) {
        QVERIFY(line.colour == drawing::brightWhite);
        QCOMPARE(line.y1, line.y2);
        QVERIFY(line.y1 > 244.9 && line.y1 < 263.5);
        // Each stroke is centred on corner 4's column, with a tolerance because the two ends are
        // computed separately.
        QVERIFY(std::abs((line.x1 + line.x2) / 2 - chaplet.BeadCol[4]) < 1e-9);
        widest = std::max(widest, line.x2 - line.x1);
    }
    // The full width is 14, but the strokes are at separate rows and may just miss the widest one,
    // hence the small allowance below it.
    QVERIFY(widest > 13.99 && widest <= 14);
    QCOMPARE(twoDecimals(medal.front().y1), 245.05);
    QVERIFY(std::abs(medal.back().y1 - 263.4) < 0.1);
}

void TestChaplet::arrow()
{
    const auto& c = drawn.calls;
    const std::size_t n = c.size();
    // A shaft of 49 from the pointer's tail, then two barbs going back 15 from the tip, 6 above
    // and 6 below.
    QVERIFY(sameLine(c[n - 3], 300, 174, 349, 174, drawing::brightWhite));
    QVERIFY(sameLine(c[n - 2], 349, 174, 334, 168, drawing::brightWhite));
    QVERIFY(sameLine(c[n - 1], 349, 174, 334, 180, drawing::brightWhite));
}

void TestChaplet::routes_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("bead");
    QTest::addColumn<QList<QPoint>>("route");
    QTest::addColumn<QPoint>("tip");
    // The tail and the two corners a route may pass: MaxCol and MinRow, then MinCol and MinRow.
    const QPoint tail(300, 174);
    const QPoint up(300, 10);
    const QPoint upLeft(25, 10);
    const auto add = [](int step, int bead, QList<QPoint> route, QPoint tip) {
        QTest::addRow("%d", step) << step << bead << route << tip;
    };
    // Beads on the right and below are reached straight from the tail's column. The tip stops
    // short of the bead: bead 65 is at column 165 and its tip at 170.
    add(1, 66, {tail, {300, 352}}, {185, 352});
    add(2, 65, {tail, {300, 321}}, {170, 321});
    add(5, 62, {tail, {300, 286}}, {170, 286});
    add(6, 75, {tail, {300, 279}}, {166, 279});
    add(7, 61, {tail, {300, 271}}, {170, 271});
    add(8, 10, {tail, {300, 238}}, {186, 238});
    add(17, 19, {tail, {300, 185}}, {259, 185});
    add(18, 68, {tail, {300, 180}}, {263, 180});
    add(19, 3, {tail, {300, 174}}, {275, 174});
    add(20, 20, {tail, {300, 155}}, {269, 155});
    add(29, 29, {tail, {300, 69}}, {241, 69});
    add(30, 69, {tail, {300, 60}}, {235, 60});
    add(31, 2, {tail, {300, 50}}, {234, 50});
    // Beads on the top side are reached from above, so the route turns at the upper right corner
    // and the tip ends at row 46, 4 above the beads' row of 50.
    add(32, 30, {tail, up, {210, 10}}, {210, 46});
    add(41, 39, {tail, up, {120, 10}}, {120, 46});
    add(42, 70, {tail, up, {110, 10}}, {110, 49});
    // From here the route goes round both corners and comes at the bead from the left: bead 40 is
    // at column 93.82 and its tip at 89.
    add(43, 1, {tail, up, upLeft, {25, 50}}, {95, 50});
    add(44, 40, {tail, up, upLeft, {25, 69}}, {89, 69});
    add(53, 49, {tail, up, upLeft, {25, 155}}, {61, 155});
    add(54, 71, {tail, up, upLeft, {25, 166}}, {61, 166});
    add(55, 5, {tail, up, upLeft, {25, 174}}, {55, 174});
    add(56, 50, {tail, up, upLeft, {25, 185}}, {71, 185});
    add(65, 59, {tail, up, upLeft, {25, 238}}, {144, 238});
    add(66, 67, {tail, up, upLeft, {25, 255}}, {156, 255});
    add(100, 67, {tail, up, upLeft, {25, 255}}, {156, 255});
}

// Each route is chosen after step 66's, the one with both corners, so that a
// shorter route must clear the corners it does not use.
void TestChaplet::routes()
{
    QFETCH(int, step);
    QFETCH(int, bead);
    QFETCH(QList<QPoint>, route);
    QFETCH(QPoint, tip);

    chaplet.chooseRoute(66);
    chaplet.chooseRoute(int16_t(step));
    RecordingSurface pic;
    chaplet.drawPointer(pic);

    QCOMPARE(int(chaplet.PointerBead), bead);
    // The tip is not counted. A route of four points still has four segments, since the tip adds
    // the last one.
    QCOMPARE(int(chaplet.numPoints), int(route.size()));
    QCOMPARE(chaplet.PointerShown, drawing::True);
    const std::vector<Segment> expected = segmentsOf(route, tip);
    QCOMPARE(pic.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Segment& s = expected[i];
        QVERIFY2(sameLine(pic.calls[i], s.x1, s.y1, s.x2, s.y2, drawing::brightWhite), qPrintable(QString::number(i)));
    }
    // The segments the chaplet reports must be those it draws, in the same order and direction.
    QVERIFY(chaplet.pointerSegments() == expected);
}

void TestChaplet::stepChanges_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("erased");
    QTest::addColumn<int>("drawn");
    // The counts are segments: 2 for a direct route, 3 by way of one corner, 4 by way of both.
    QTest::newRow("back from 1 to 66") << 1 << 66 << 2 << 4;
    QTest::newRow("66 to 100") << 66 << 100 << 4 << 4;
    QTest::newRow("100 to 1") << 100 << 1 << 4 << 2;
    QTest::newRow("31 to 32") << 31 << 32 << 2 << 3;
    QTest::newRow("42 to 43") << 42 << 43 << 3 << 4;
    QTest::newRow("43 to 42") << 43 << 42 << 4 << 3;
}

// A step change lifts the old pointer, its own segments in black, and draws
// the new one in white.
void TestChaplet::stepChanges()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, erased);
    // Within this function `drawn` is this number and hides the recording of the same name.
    QFETCH(int, drawn);

    // Step 100 is entered by way of 66, whose route it shares in routes_data().
    if (from == 100)
        chaplet.chooseRoute(66);
    chaplet.chooseRoute(int16_t(from));
    RecordingSurface old;
    chaplet.drawPointer(old);

    RecordingSurface pic;
    // The lift comes before the new choice, while the chaplet still holds the old route;
    // afterwards the segments to be erased would no longer be the ones on the surface.
    chaplet.LiftPointer(pic);
    chaplet.chooseRoute(int16_t(to));
    chaplet.drawPointer(pic);

    QCOMPARE(old.calls.size(), std::size_t(erased));
    QCOMPARE(pic.calls.size(), std::size_t(erased + drawn));
    for (int i = 0; i < erased; ++i) {
        const Call& was = old.calls[i];
        QVERIFY(sameLine(pic.calls[i], was.x1, was.y1, was.x2, was.y2, drawing::black));
    }
    for (int i = erased; i < erased + drawn; ++i)
        QVERIFY(pic.calls[i].colour == drawing::brightWhite);
    QCOMPARE(chaplet.PointerShown, drawing::True);
}

void TestChaplet::liftWithoutPointer()
{
    // The shared chaplet may still show a pointer from earlier rows, so this needs one that has
    // never drawn any.
    OpenChaplet fresh;
    RecordingSurface pic;
    fresh.drawChaplet(pic);
    // Clears away the chaplet's own drawing, so that whatever is recorded next comes from the
    // lift.
    pic.calls.clear();
    fresh.LiftPointer(pic);
    QVERIFY(pic.calls.empty());
    QCOMPARE(fresh.PointerShown, drawing::False);
}

QTEST_APPLESS_MAIN(TestChaplet)
#include "test_chaplet.moc"
