// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// What a person sees in the real program under a window manager: the control
// with the keyboard focus is plainly marked, the chaplet's image stays what
// was drawn when the chaplet has the focus, and hovering the prayer shows the
// whole prayer.
#include "realprogram.h"

#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Relative luminance and contrast ratio as the Web Content Accessibility
// Guidelines define them.
double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The control with this role and exactly this name; with no name, the first
// of its role.
QJsonObject node(RealProgram& program, const QString& role, const QString& name)
{
    return program.node([&](const QJsonObject& object) {
        return object.value("role").toString() == role && (name.isEmpty() || object.value("name").toString() == name);
    });
}

bool isFocused(RealProgram& program, const QString& role, const QString& name)
{
    return hasState(node(program, role, name), "focused");
}

// The control's place on the screen, as the accessibility bus gives it.
QRect extents(RealProgram& program, const QString& role, const QString& name)
{
    const QJsonArray e = node(program, role, name).value("extents").toArray();
    return e.size() == 4 ? QRect(e[0].toInt(), e[1].toInt(), e[2].toInt(), e[3].toInt()) : QRect();
}

// The name of the control that has the focus, with its role.
QString focused(RealProgram& program)
{
    const QJsonObject object = program.node([](const QJsonObject& object) {
        return hasState(object, "focused") && object.value("role").toString() != "list item";
    });
    return object.isEmpty() ? QString() : object.value("role").toString() + ":" + object.value("name").toString();
}

// Presses Tab, each press waited for, until the control has the focus.
bool tabTo(RealProgram& program, const QString& role, const QString& name)
{
    for (int presses = 0; presses < 8; ++presses) {
        if (isFocused(program, role, name))
            return true;
        const QString before = focused(program);
        program.key("Tab");
        const auto movedOn = [&](RealProgram& p) {
            const QString now = focused(p);
            return !now.isEmpty() && now != before;
        };
        if (!program.waitFor(movedOn))
            return false;
    }
    return isFocused(program, role, name);
}

// A started program that has moved once, so that the idle hint stays away
// while the screen is compared.
struct Started {
    Desktop desktop{Desktop::WindowManager::openbox};
    RealProgram program{desktop};

    // What kept the program from getting there; empty once it is.
    QString start()
    {
        if (!desktop.isReady())
            return "no desktop with a window manager";
        if (!program.waitForWindow())
            return "the window did not come up active";
        if (!program.waitForControls())
            return "the controls did not reach the accessibility bus";
        program.key("alt+n");
        if (!program.waitFor([](RealProgram& p) {
                return p.prayer().startsWith("Our Father");
            }))
            return "Alt+N did not move on";
        return {};
    }
};

}  // namespace

class TestRealFocus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_NEEDED_TOOLS(); }
    void focusIsPlainToSee_data();
    void focusIsPlainToSee();
    void chapletFocusLeavesTheImageAlone();
    void creedToolTipShowsItsEnd();
};

void TestRealFocus::focusIsPlainToSee_data()
{
    // The control, and one far from it that has the focus instead in the
    // picture taken for comparison.
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("name");  // empty: the only one of its role
    QTest::addColumn<QString>("otherRole");
    QTest::addColumn<QString>("otherName");

    QTest::newRow("Next Prayer") << "push button" << "Next Prayer" << "push button" << "Exit";
    QTest::newRow("Previous Prayer") << "push button" << "Previous Prayer" << "push button" << "Exit";
    QTest::newRow("list of sets") << "combo box" << "" << "push button" << "Exit";
    QTest::newRow("chaplet") << "filler" << "Chaplet" << "push button" << "Exit";
    QTest::newRow("Help") << "push button" << "Help" << "push button" << "Next Prayer";
    QTest::newRow("About") << "push button" << "About" << "push button" << "Next Prayer";
    QTest::newRow("Exit") << "push button" << "Exit" << "push button" << "Next Prayer";
}

// The focus is marked by a band two pixels wide all round just outside the
// control, each pixel of it at least 3:1 against the window's background it
// covers; nothing else on the screen differs, so nothing moved or resized.
void TestRealFocus::focusIsPlainToSee()
{
    QFETCH(QString, role);
    QFETCH(QString, name);
    QFETCH(QString, otherRole);
    QFETCH(QString, otherName);
    Started started;
    RealProgram& program = started.program;
    const QString failure = started.start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    QVERIFY(tabTo(program, otherRole, otherName));
    const QImage elsewhere = started.desktop.settledScreenshot();
    QVERIFY(tabTo(program, role, name));
    const QRect control = extents(program, role, name);
    const QRect other = extents(program, otherRole, otherName);
    QVERIFY(!control.isEmpty() && !other.isEmpty());
    const QRect ring = control.adjusted(-2, -2, 2, 2);
    // The focus moved before the ring is painted: wait for the screen to show it.
    const QImage here = started.desktop.settledScreenshot(
        [&](const QImage& shot) { return shot.copy(ring) != elsewhere.copy(ring); });

    double weakest = 100;
    for (int y = ring.top(); y <= ring.bottom(); ++y)
        for (int x = ring.left(); x <= ring.right(); ++x)
            if (!control.contains(x, y))
                weakest = std::min(weakest, contrast(here.pixel(x, y), elsewhere.pixel(x, y)));
    QVERIFY2(weakest >= 3, qPrintable(QStringLiteral("weakest contrast %1:1").arg(weakest, 0, 'f', 2)));

    const QRect otherRing = other.adjusted(-2, -2, 2, 2);
    for (int y = 0; y < here.height(); ++y)
        for (int x = 0; x < here.width(); ++x)
            if (!ring.contains(x, y) && !otherRing.contains(x, y) && here.pixel(x, y) != elsewhere.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) changed").arg(x).arg(y)));
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

// Shift+Tab from Next Prayer gives the chaplet the focus: the screen changes
// around the picture and not one pixel of the picture itself; Tab gives the
// focus back and the screen is as it was.
void TestRealFocus::chapletFocusLeavesTheImageAlone()
{
    Started started;
    RealProgram& program = started.program;
    const QString failure = started.start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(isFocused(program, "push button", "Next Prayer"));
    const QImage before = started.desktop.settledScreenshot();

    program.key("shift+Tab");
    QVERIFY(program.waitFor([](RealProgram& p) { return isFocused(p, "filler", "Chaplet"); }));
    // The image lies inside the surface's one-pixel frame.
    const QRect surface = extents(program, "filler", "Chaplet");
    const QRect image = surface.adjusted(1, 1, -1, -1);
    const QRect around = surface.adjusted(-2, -2, 2, 2);
    const QImage focusedShot = started.desktop.settledScreenshot(
        [&](const QImage& shot) { return shot.copy(around) != before.copy(around); });
    QCOMPARE(image.size(), QSize(283, 343));
    QCOMPARE(focusedShot.copy(image), before.copy(image));
    int changedAround = 0;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            changedAround += !image.contains(x, y) && focusedShot.pixel(x, y) != before.pixel(x, y);
    QVERIFY2(changedAround > 0, "nothing shows the focus around the chaplet");

    program.key("Tab");
    QVERIFY(program.waitFor([](RealProgram& p) { return isFocused(p, "push button", "Next Prayer"); }));
    QVERIFY(started.desktop.settledScreenshot([&](const QImage& shot) { return shot == before; }) == before);
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

// The prayer box cuts the Creed off; the tool tip over it shows its end, and
// what a screen reader reads of the box stays the same.
void TestRealFocus::creedToolTipShowsItsEnd()
{
    Desktop desktop(Desktop::WindowManager::openbox);
    QVERIFY(desktop.isReady());
    RealProgram program(desktop);
    QVERIFY(program.waitForWindow());
    QVERIFY(program.waitForControls());
    const QJsonObject box = program.control("label", 304, 16);
    QVERIFY(box.value("name").toString().endsWith("life everlasting.  Amen."));

    // Qt shows a tool tip after the pointer rests on the box for a moment.
    const QPoint onTheBox = desktop.origin(program.windowId()) + QPoint(450, 150);
    desktop.moveMouse(onTheBox - QPoint(2, 2));
    desktop.moveMouse(onTheBox);
    QVERIFY(program.waitFor([](RealProgram& p) {
        return node(p, "tool tip", {}).value("name").toString().endsWith("life everlasting. Amen.");
    }));
    const QString tip = node(program, "tool tip", {}).value("name").toString();
    QVERIFY(tip.startsWith("In the name of the Father"));
    QVERIFY(tip.contains("I believe in God, the Father almighty"));
    const QJsonObject after = program.control("label", 304, 16);
    QCOMPARE(after.value("name"), box.value("name"));
    QCOMPARE(after.value("description"), box.value("description"));
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

QTEST_GUILESS_MAIN(TestRealFocus)
#include "test_real_focus.moc"
