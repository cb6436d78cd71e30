// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The real program's text boxes under openbox, read from the screen: in
// every language at 100, 200 and 300 %, and at a desktop scale of 2 on a
// small screen, the rows just above each box's bottom
// border hold no part of a line cut through above its baseline; in German
// the whole Creed can be scrolled into view with the mouse wheel and with
// Page Down, and its end then shows as the window drawn in memory shows it;
// the help viewer opens inside the screen at a large scale and zoom; under a
// dark desktop theme the window keeps its designed colours.
#include "../languages.h"
#include "beadora.h"
#include "language.h"
#include "realprogram.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include <cmath>

namespace {

const QRgb Cyan = qRgb(0, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

struct Box {
    const char* name;
    QRect built;
    QString family;
    int pixels;  // the font's size at 100 %
};

const Box Prayer{"txtPray", QRect(304, 16, 293, 273), QStringLiteral("Liberation Serif"), 15};
const Box Mystery{"txtMystery", QRect(304, 288, 293, 93), QStringLiteral("Liberation Sans"), 11};

int at(int value, double zoom)
{
    return int(std::lround(value * zoom));
}

// How the window is shown: its zoom, and the desktop's scale, which
// multiplies every pixel the zoom gives.
struct Shown {
    double zoom;
    int scale = 1;
};

// The box's inside, within its frame, on the screen: edges scale, as the
// zoom lays the window out.
QRect insideOf(const Box& box, const QRect& client, Shown shown)
{
    const double zoom = shown.zoom;
    const int frame = std::max(1, at(1, zoom));
    const QRect outer(QPoint(at(box.built.left(), zoom), at(box.built.top(), zoom)),
                      QPoint(at(box.built.right() + 1, zoom) - 1, at(box.built.bottom() + 1, zoom) - 1));
    const QRect inside = outer.adjusted(frame, frame, -frame, -frame);
    return QRect(inside.topLeft() * shown.scale, inside.size() * shown.scale).translated(client.topLeft());
}

QFontMetrics metricsOf(const Box& box, Shown shown)
{
    QFont font(box.family);
    font.setPixelSize(std::max(1, int(std::floor(box.pixels * shown.zoom + 1e-9))) * shown.scale);
    return QFontMetrics(font);
}

bool rowHasInk(const QImage& screen, int y, int left, int right)
{
    for (int x = left; x <= right; ++x)
        if (screen.pixel(x, y) != Cyan)
            return true;
    return false;
}

// Why the rows just above the box's bottom border hold part of a line cut
// through above its baseline: the ink touching the border reaches less than
// a capital's height up. The cue's corner is left out.
QString sliced(const QImage& screen, const Box& box, const QRect& client, Shown shown)
{
    const QRect inside = insideOf(box, client, shown);
    const QFontMetrics metrics = metricsOf(box, shown);
    const int right = inside.right() - 2 * metrics.height();
    int run = 0;
    while (run < inside.height() && rowHasInk(screen, inside.bottom() - run, inside.left(), right))
        ++run;
    if (run == 0 || run >= metrics.capHeight())
        return {};
    return QStringLiteral("%1 at %2 % times %3: %4 rows of a line at its bottom")
        .arg(box.name)
        .arg(shown.zoom * 100)
        .arg(shown.scale)
        .arg(run);
}

// Whether the cue shows: black in the bottom right corner of the box.
bool cueShown(const QImage& screen, const QRect& inside, int fontHeight)
{
    for (int y = inside.bottom() - fontHeight / 2; y <= inside.bottom(); ++y)
        for (int x = inside.right() - fontHeight; x <= inside.right(); ++x)
            if (screen.pixel(x, y) == Black)
                return true;
    return false;
}

QProcessEnvironment homeOf(const QTemporaryDir& home)
{
    QProcessEnvironment env;
    env.insert("XDG_CONFIG_HOME", home.path());
    return env;
}

}  // namespace

class TestRealView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_NEEDED_TOOLS(); }
    void noLineSliced_data();
    void noLineSliced();
    void theCreedScrollsIntoView_data();
    void theCreedScrollsIntoView();
    void designedColoursOnADarkDesktop();
    void helpOpensOnTheScreen_data();
    void helpOpensOnTheScreen();
};

void TestRealView::noLineSliced_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("scale");
    for (const int scale : {1, 2})
        for (const languages::Expected& language : languages::All)
            QTest::addRow("%s, scale %d", language.code, scale) << QString::fromLatin1(language.code) << scale;
}

// Both boxes once painted: the prayer's first line is there.
QImage boxesPainted(const Desktop& desktop, const QRect& client, Shown shown)
{
    return desktop
        .settledScreenshot([&](const QImage& s) {
            const QImage rgb = s.convertToFormat(QImage::Format_RGB32);
            const QRect inside = insideOf(Prayer, client, shown);
            for (int y = inside.top(); y < inside.top() + metricsOf(Prayer, shown).height(); ++y)
                if (rowHasInk(rgb, y, inside.left(), inside.right()))
                    return true;
            return false;
        })
        .convertToFormat(QImage::Format_RGB32);
}

// One start per language: at the desktop's scale of 1 zoomed in with the
// keys from 100 % to 300 %; at a scale of 2 on 1366 x 768, as large as the
// screen has room for.
void TestRealView::noLineSliced()
{
    QFETCH(QString, language);
    QFETCH(int, scale);
    Desktop desktop(Desktop::WindowManager::openbox, Desktop::AccessibilityBus::atStart,
                    scale == 1 ? QSize(1920, 1400) : QSize(1366, 768));
    QVERIFY(desktop.isReady());
    const QTemporaryDir home;
    QProcessEnvironment environment = homeOf(home);
    if (scale != 1)
        environment.insert("QT_SCALE_FACTOR", QString::number(scale));
    RealProgram program(desktop, {QStringLiteral("--language"), language}, environment);
    QVERIFY(program.waitForWindow());
    if (scale != 1) {
        // The zoom that fits, in hundredths, as the window's width shows it,
        // once the window keeps its size while its picture settles: framed
        // by the window manager, it may fit itself again, smaller.
        QRect client;
        Shown shown{};
        QImage screen;
        QVERIFY(program.waitFor([&](RealProgram&) {
            client = desktop.clientArea(program.windowId());
            if (client.height() <= 0 || client.height() > 768)
                return false;
            shown = Shown{std::round(client.width() / double(scale) / 609 * 100) / 100, scale};
            screen = boxesPainted(desktop, client, shown);
            return desktop.clientArea(program.windowId()) == client;
        }));
        for (const Box& box : {Prayer, Mystery})
            QVERIFY2(sliced(screen, box, client, shown).isEmpty(), qPrintable(sliced(screen, box, client, shown)));
    }
    int percent = 100;
    for (const int wanted : {100, 200, 300}) {
        if (scale != 1)
            break;
        while (percent < wanted) {
            percent = percent < 200 ? percent + 25 : percent + 50;
            program.key("ctrl+plus");
            QVERIFY2(program.waitFor([&](RealProgram&) {
                return desktop.clientArea(program.windowId()).width() == at(609, percent / 100.0);
            }),
                     qPrintable(QString::number(percent)));
        }
        const Shown shown{wanted / 100.0};
        const QRect client = desktop.clientArea(program.windowId());
        const QImage screen = boxesPainted(desktop, client, shown);
        for (const Box& box : {Prayer, Mystery})
            QVERIFY2(sliced(screen, box, client, shown).isEmpty(), qPrintable(sliced(screen, box, client, shown)));
    }
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

void TestRealView::theCreedScrollsIntoView_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("by the wheel") << "wheel";
    QTest::newRow("by Page Down") << "Page_Down";
}

void TestRealView::theCreedScrollsIntoView()
{
    QFETCH(QString, how);
    // The Creed's end as the window drawn in memory shows it.
    platform::useLanguage(QStringLiteral("de"));
    Beadora reference;
    reference.Form_Load();
    reference.txtPray->scrollBy(1000);
    const QImage end = reference.txtPray->grab().toImage().convertToFormat(QImage::Format_RGB32);
    platform::useLanguage(platform::English);

    Desktop desktop(Desktop::WindowManager::openbox);
    QVERIFY(desktop.isReady());
    const QTemporaryDir home;
    RealProgram program(desktop, {QStringLiteral("--language"), QStringLiteral("de")}, homeOf(home));
    QVERIFY(program.waitForWindow());
    const QRect client = desktop.clientArea(program.windowId());
    const QRect inside = insideOf(Prayer, client, {1});
    const QRect box = inside.adjusted(-1, -1, 1, 1);
    const int fontHeight = metricsOf(Prayer, {1}).height();
    const auto shot = [&] { return desktop.settledScreenshot().convertToFormat(QImage::Format_RGB32); };
    QImage screen = desktop.settledScreenshot([&](const QImage& s) {
        return cueShown(s.convertToFormat(QImage::Format_RGB32), inside, fontHeight);
    }).convertToFormat(QImage::Format_RGB32);
    QVERIFY(cueShown(screen, inside, fontHeight));
    const QImage top = screen.copy(box);

    if (how == "wheel")
        desktop.moveMouse(box.center());
    // Each turn of the wheel or press moves the text on, until the cue goes.
    for (int turns = 0; turns < 20 && cueShown(screen, inside, fontHeight); ++turns) {
        const QImage before = screen.copy(box);
        if (how == "wheel")
            desktop.run("xdotool", {"click", "5"});
        else
            program.key(how);
        screen = desktop.settledScreenshot([&](const QImage& s) {
            return s.convertToFormat(QImage::Format_RGB32).copy(box) != before;
        }).convertToFormat(QImage::Format_RGB32);
        QVERIFY(screen.copy(box) != before);
    }
    QVERIFY(!cueShown(screen, inside, fontHeight));
    QVERIFY(screen.copy(box) == end);
    // And back to the top.
    program.key("Page_Up");
    program.key("Page_Up");
    QVERIFY(program.waitFor([&](RealProgram&) { return shot().copy(box) == top; }));
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

// Under GTK's dark Adwaita, handed to Qt by its GTK platform theme with the
// Fusion style, the window is, pixel for pixel, the window on a desktop
// without a theme.
void TestRealView::designedColoursOnADarkDesktop()
{
    Desktop desktop;
    QVERIFY(desktop.isReady());
    QImage windows[2];
    for (const bool dark : {false, true}) {
        const QTemporaryDir home;
        QProcessEnvironment environment = homeOf(home);
        if (dark) {
            environment.insert("QT_QPA_PLATFORMTHEME", "gtk3");
            environment.insert("GTK_THEME", "Adwaita:dark");
        }
        RealProgram program(desktop, {QStringLiteral("-style"), QStringLiteral("Fusion")}, environment);
        QVERIFY(program.waitForWindow());
        const QRect client = desktop.clientArea(program.windowId());
        windows[dark] = boxesPainted(desktop, client, {1}).copy(client);
        program.key("Escape");
        QCOMPARE(program.waitForExit(), 0);
    }
    QVERIFY(windows[true] == windows[false]);
}

void TestRealView::helpOpensOnTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("zoom");
    QTest::newRow("scale 2 on 1366 x 768") << QSize(1366, 768) << "2" << "100";
    QTest::newRow("scale 3 on 1920 x 1080") << QSize(1920, 1080) << "3" << "100";
    QTest::newRow("300 % on 1280 x 1024") << QSize(1280, 1024) << "" << "300";
}

// The help viewer as the program starts it, framed by openbox: the frame
// and all inside the screen.
void TestRealView::helpOpensOnTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QString, scale);
    QFETCH(QString, zoom);
    Desktop desktop(Desktop::WindowManager::openbox, Desktop::AccessibilityBus::atStart, screen);
    QVERIFY(desktop.isReady());
    QProcessEnvironment environment;
    if (!scale.isEmpty())
        environment.insert("QT_SCALE_FACTOR", scale);
    environment.insert("BEADORA_ZOOM", zoom);
    RealProgram viewer(desktop, RealProgram::viewer({RealProgram::builtHelpFile()}, "Beadora Help", environment));
    QVERIFY(viewer.waitForWindow());
    QRect frame;
    const bool inside = viewer.waitFor([&](RealProgram&) {
        frame = desktop.framedArea(viewer.windowId());
        return !frame.isEmpty() && QRect(QPoint(), screen).contains(frame);
    });
    QVERIFY2(inside, qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                    .arg(frame.width())
                                    .arg(frame.height())
                                    .arg(frame.x())
                                    .arg(frame.y())));
    QVERIFY(viewer.clickCloseBox());
    QCOMPARE(viewer.waitForExit(), 0);
}

QTEST_MAIN(TestRealView)
#include "test_real_view.moc"
