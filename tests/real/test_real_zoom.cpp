// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The real program larger: at a large scale of the desktop, or with a zoom
// remembered that the screen has no room for, the whole window stays on the
// screen with every control inside it; a zoom chosen with the keys comes
// back at the next start, drawn as crisply as the window drawn in memory at
// it, and at 200 % exactly as the desktop's own scale of 2 draws it.
#include "../offscreenscreens.h"
#include "beadora.h"
#include "picturesurface.h"
#include "realprogram.h"
#include "zoomchoice.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

// A home of the program's own for its settings file, holding this zoom if
// one is given.
struct Settings {
    QTemporaryDir home;
    explicit Settings(int zoom = 0)
    {
        if (zoom == 0)
            return;
        QDir().mkpath(home.filePath("beadora"));
        QFile file(home.filePath("beadora/beadora.conf"));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray("[General]\nzoom=") + QByteArray::number(zoom) + "\n");
    }
    QProcessEnvironment environment(const QString& scale = {}) const
    {
        QProcessEnvironment env;
        env.insert("XDG_CONFIG_HOME", home.path());
        if (!scale.isEmpty())
            env.insert("QT_SCALE_FACTOR", scale);
        return env;
    }
    QString file() const { return readTextFile(home.filePath("beadora/beadora.conf")); }
};

// Two steps of Ctrl+plus, each waited for: the window at 150 %.
bool zoomTo150(const Desktop& desktop, RealProgram& program)
{
    program.key("ctrl+plus");
    if (!program.waitFor([&](RealProgram&) { return desktop.clientArea(program.windowId()).width() == 761; }))
        return false;
    program.key("ctrl+plus");
    return program.waitFor([&](RealProgram&) { return desktop.clientArea(program.windowId()).size() == QSize(914, 621); });
}

QRect extentsOf(const QJsonObject& node)
{
    const QJsonArray e = node.value("extents").toArray();
    return e.size() == 4 ? QRect(e[0].toInt(), e[1].toInt(), e[2].toInt(), e[3].toInt()) : QRect();
}

// Every control, as the accessibility bus places it, inside the window.
QStringList controlsOutside(RealProgram& program)
{
    const QJsonArray nodes = program.controls();
    if (nodes.size() < 2)
        return {"no window"};
    const QRect window = extentsOf(nodes[1].toObject());
    QStringList outside;
    for (const QJsonValue& value : nodes) {
        const QJsonObject node = value.toObject();
        const QString role = node.value("role").toString();
        const bool control = role == "push button" || role == "combo box" || role == "label" || role == "filler";
        if (!control || !hasState(node, "showing"))
            continue;
        if (!window.contains(extentsOf(node)))
            outside << role + " " + node.value("name").toString().left(20);
    }
    return outside;
}

// The chaplet in a screenshot: the picture inside the surface's frame, which
// lies at (12, 12) times the zoom in the client area.
QImage pictureIn(const QImage& screen, const QRect& client, double zoom, const QSize& size)
{
    const int frame = int(std::lround(zoom));
    const int inset = int(std::lround(12 * zoom)) + frame;
    return screen.convertToFormat(QImage::Format_RGB32).copy(QRect(client.topLeft() + QPoint(inset, inset), size));
}

bool hasPointer(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == qRgb(255, 255, 255))
                return true;
    return false;
}

}  // namespace

class TestRealZoom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_NEEDED_TOOLS(); }
    void wholeWindowOnTheScreen_data();
    void wholeWindowOnTheScreen();
    void zoomComesBackAtTheNextStart();
    void twoHundredPercentIsTheDesktopsScaleOfTwo();
    void theViewerOpensAtTheProgramsZoom();
};

void TestRealZoom::wholeWindowOnTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<int>("remembered");
    QTest::newRow("scale 3 on 1920 x 1080") << QSize(1920, 1080) << "3" << 0;
    QTest::newRow("scale 2 on 1366 x 768") << QSize(1366, 768) << "2" << 0;
    QTest::newRow("300 % remembered on 1280 x 1024") << QSize(1280, 1024) << "" << 300;
}

void TestRealZoom::wholeWindowOnTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QString, scale);
    QFETCH(int, remembered);
    Desktop desktop(Desktop::WindowManager::openbox, Desktop::AccessibilityBus::atStart, screen);
    QVERIFY(desktop.isReady());
    const Settings settings(remembered);
    RealProgram program(desktop, settings.environment(scale));
    QVERIFY(program.waitForWindow(60000));
    // Once the window manager has framed it, the program fits the frame in
    // too.
    QRect frame;
    const bool onScreen = program.waitFor([&](RealProgram&) {
        frame = desktop.framedArea(program.windowId());
        return !frame.isEmpty() && QRect(QPoint(), screen).contains(frame);
    });
    QVERIFY2(onScreen, qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                      .arg(frame.width())
                                      .arg(frame.height())
                                      .arg(frame.x())
                                      .arg(frame.y())));
    QStringList outside;
    QVERIFY2(program.waitFor([&](RealProgram& p) { return (outside = controlsOutside(p)).isEmpty(); }),
             qPrintable(outside.join(", ")));
    // Only smaller: the proportions of the window as built.
    const QRect client = desktop.clientArea(program.windowId());
    QVERIFY(std::abs(double(client.width()) / client.height() - 609.0 / 414) < 0.01);
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

void TestRealZoom::zoomComesBackAtTheNextStart()
{
    Beadora reference;
    reference.Form_Load();
    reference.room<choices::ZoomChoice>().choose(150);
    QCOMPARE(reference.room<choices::ZoomChoice>().shown(), 150);
    QImage expected = reference.Pic->image().convertToFormat(QImage::Format_RGB32);
    expected.setDevicePixelRatio(1);

    Desktop desktop;
    QVERIFY(desktop.isReady());
    const Settings settings;
    {
        RealProgram program(desktop, settings.environment());
        QVERIFY(program.waitForWindow());
        QVERIFY(zoomTo150(desktop, program));
        program.key("Escape");
        QCOMPARE(program.waitForExit(), 0);
    }
    QVERIFY(settings.file().contains("zoom=150"));

    RealProgram again(desktop, settings.environment());
    QVERIFY(again.waitForWindow());
    const QRect client = desktop.clientArea(again.windowId());
    QCOMPARE(client.size(), QSize(914, 621));
    QVERIFY(again.waitFor(
        [&](RealProgram&) { return pictureIn(desktop.screenshot(), client, 1.5, expected.size()) == expected; }));
    again.key("Escape");
    QCOMPARE(again.waitForExit(), 0);
}

void TestRealZoom::twoHundredPercentIsTheDesktopsScaleOfTwo()
{
    Desktop desktop;
    QVERIFY(desktop.isReady());
    QImage pictures[2];
    for (const bool zoomed : {true, false}) {
        const Settings settings(zoomed ? 200 : 0);
        RealProgram program(desktop, settings.environment(zoomed ? QString() : QStringLiteral("2")));
        QVERIFY(program.waitForWindow());
        const QRect client = desktop.clientArea(program.windowId());
        QCOMPARE(client.size(), QSize(1218, 828));
        // Once the pointer is drawn, and nothing is being painted any more.
        const auto picture = [&](const QImage& screen) { return pictureIn(screen, client, 2, QSize(566, 686)); };
        pictures[zoomed] = picture(desktop.settledScreenshot([&](const QImage& s) { return hasPointer(picture(s)); }));
        QVERIFY(hasPointer(pictures[zoomed]));
        program.key("Escape");
        QCOMPARE(program.waitForExit(), 0);
    }
    QVERIFY(pictures[true] == pictures[false]);
}

// The zoom chosen in the program is the viewer's too: 640 x 480 at 100 %.
void TestRealZoom::theViewerOpensAtTheProgramsZoom()
{
    Desktop desktop;
    QVERIFY(desktop.isReady());
    const Settings settings;
    RealProgram program(desktop, settings.environment());
    QVERIFY(program.waitForWindow());
    QVERIFY(zoomTo150(desktop, program));
    program.key("alt+h");
    QStringList viewer;
    QVERIFY(program.waitFor([&](RealProgram&) { return !(viewer = desktop.windowsNamed("Beadora Help")).isEmpty(); }));
    QCOMPARE(desktop.clientArea(viewer.first()).size(), QSize(960, 720));
    QVERIFY(program.focusWindow());
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

// The window drawn in memory at 150 % needs a screen with room for it.
OFFSCREEN_SCREENS_MAIN(TestRealZoom, R"({"name": "large", "x": 0, "y": 0, "width": 2000, "height": 1400, "dpr": 1})")

#include "test_real_zoom.moc"
