// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The zoom: the window and About larger by a step of it, every control, font
// and frame with them, the chaplet drawn at the size; back at 100 % every
// pixel as before; never larger than the screen; remembered for the next
// start; from the keys and from the menu.
#include "../offscreenscreens.h"
#include "language.h"
#include "picturesurface.h"
#include "settings.h"
#include "window.h"
#include "zoom.h"
#include "zoomchoice.h"

#include <QMenu>
#include <QScreen>
#include <QTest>

#include <cmath>

namespace {

// One control's place and font, taken before a zoom as the base to scale from and after it as the
// result to check. The geometry is relative to the window, so moving the window does not change
// it.
struct Built {
    QRect geometry;
    int fontSize;  // 0: the window's font
};

// Every control of the window as it is now.
QMap<QString, Built> layoutOf(const QWidget& window)
{
    QMap<QString, Built> controls;
    // Direct children only, since a deeper child's geometry is relative to its own parent. Menus
    // are children of the window as well, but windows themselves, so they are left out. A control
    // without a name has no key to be found by again. The font size is recorded only where the
    // control has a font of its own.
    for (QWidget* control : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!control->objectName().isEmpty() && !control->isWindow())
            controls.insert(control->objectName(), {control->geometry(), control->testAttribute(Qt::WA_SetFont)
                                                                          ? control->font().pixelSize()
                                                                          : 0});
    return controls;
}

QRect scaled(const QRect& built, double zoom)
{
    const auto at = [zoom](int value) { return int(std::lround(value * zoom)); };
    // A QRect made from two points includes the second one, so the far edge is taken as left plus
    // width and one pixel is taken off after rounding.
    return QRect(QPoint(at(built.left()), at(built.top())),
                 QPoint(at(built.left() + built.width()) - 1, at(built.top() + built.height()) - 1));
}

// The names are those in the list given to OFFSCREEN_SCREENS_MAIN at the end; a name not in it
// gives nullptr.
QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// Opens the context menu as a right click would and returns its zoom submenu, or nullptr if there
// is none. The menu around it is hidden again, and the submenu's actions can still be read and
// triggered, as it stays a child of the window.
QMenu* zoomChoices(Window& w)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, {40, 40}, w.mapToGlobal(QPoint(40, 40)));
    QApplication::sendEvent(&w, &event);
    auto* menu = w.findChild<QMenu*>(QStringLiteral("zoom"));
    if (auto* choices = w.findChild<QMenu*>(QStringLiteral("choices")))
        choices->hide();
    return menu;
}

}  // namespace

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void init();
    void steps_data();
    void steps();
    void backAtHundredEveryPixelIsAsBefore();
    void everythingGrowsWithTheZoom_data();
    void everythingGrowsWithTheZoom();
    void neverLargerThanTheScreen_data();
    void neverLargerThanTheScreen();
    void keysZoomTheWindowAndAbout_data();
    void keysZoomTheWindowAndAbout();
    void theMenuZoomsAndSaysWhenLowered();
    void rememberedForTheNextStart_data();
    void rememberedForTheNextStart();

private:
    std::unique_ptr<QTemporaryDir> config;
};

// Qt Test runs this before each test and each data row, so a zoom remembered by one row is never
// found by the next. The directory must be in place before a window is loaded or the settings are
// read.
void TestZoom::init()
{
    config = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", config->path().toLocal8Bit());
}

void TestZoom::steps_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::addColumn<int>("step");
    QTest::newRow("100 %") << 100 << 125 << 100 << 100;
    QTest::newRow("200 %") << 200 << 250 << 175 << 200;
    QTest::newRow("300 %") << 300 << 300 << 250 << 300;
    // Off the steps, in goes to the next one up and out to the next one down: 130 gives 150 and
    // 125. Outside the range both directions end at the nearest limit, as the two rows below show.
    QTest::newRow("between steps") << 130 << 150 << 125 << 125;
    QTest::newRow("below the steps") << 0 << 100 << 100 << 100;
    QTest::newRow("above the steps") << 1000 << 300 << 300 << 300;
}

void TestZoom::steps()
{
    QFETCH(int, percent);
    QFETCH(int, in);
    QFETCH(int, out);
    QFETCH(int, step);
    QCOMPARE(platform::zoomedIn(percent), in);
    QCOMPARE(platform::zoomedOut(percent), out);
    QCOMPARE(platform::zoomStep(percent), step);
}

void TestZoom::backAtHundredEveryPixelIsAsBefore()
{
    auto w = loadWindow();
    const QImage before = w->grab().toImage();
    const QMap<QString, Built> built = layoutOf(*w);
    // The 100 comes last, so the comparisons below are made after going up and back. The first
    // screen, 2000 x 1400, has room for 300 %, or shown() would be lower than the percent chosen.
    for (const int percent : {150, 300, 100}) {
        w->room<choices::ZoomChoice>().choose(percent);
        QCOMPARE(w->room<choices::ZoomChoice>().shown(), percent);
    }
    QCOMPARE(w->geometry(), QRect(8, 24, 609, 414));
    const QMap<QString, Built> now = layoutOf(*w);
    for (auto control = built.cbegin(); control != built.cend(); ++control) {
        // For a name no longer there, the constant map gives a default Built, whose null rectangle
        // equals no real control's, so a lost control fails here.
        QCOMPARE(now[control.key()].geometry, control->geometry);
        QCOMPARE(now[control.key()].fontSize, control->fontSize);
    }
    QVERIFY(w->grab().toImage() == before);
}

void TestZoom::everythingGrowsWithTheZoom_data()
{
    QTest::addColumn<int>("percent");
    // The rows come from the program's own steps, so a step added there is tested without a change
    // here.
    for (const int percent : platform::ZoomSteps)
        QTest::addRow("%d %%", percent) << percent;
}

void TestZoom::everythingGrowsWithTheZoom()
{
    QFETCH(int, percent);
    const double zoom = percent / 100.0;
    auto w = loadWindow();
    // Layout and font are measured before the zoom is chosen; measured later, they would already
    // be scaled.
    const QMap<QString, Built> built = layoutOf(*w);
    const int windowFont = w->font().pixelSize();
    w->room<choices::ZoomChoice>().choose(percent);
    QCOMPARE(w->room<choices::ZoomChoice>().shown(), percent);

    QCOMPARE(w->size(), scaled(QRect(0, 0, 609, 414), zoom).size());
    QCOMPARE(w->font().pixelSize(), int(std::floor(windowFont * zoom)));
    const QMap<QString, Built> now = layoutOf(*w);
    for (auto control = built.cbegin(); control != built.cend(); ++control) {
        QCOMPARE(now[control.key()].geometry, scaled(control->geometry, zoom));
        // No text needs more room than the zoom gives its box.
        QCOMPARE(now[control.key()].fontSize, int(std::floor(control->fontSize * zoom)));
    }
    // Frames are whole pixels wide: 1 at 125 %, 2 at 150 % and 3 at 250 %.
    QCOMPARE(w->txtMystery->lineWidth(), int(std::lround(zoom)));

    // The chaplet is drawn at the size, in its own colours only: nothing is
    // an enlarged copy, nothing blended.
    const QImage picture = w->Pic->image();
    const int frame = int(std::lround(zoom));
    // The picture fills the control inside its frame, which takes its width from both sides: at
    // 150 % the picture is 4 pixels smaller each way.
    QCOMPARE(picture.size(), w->Pic->size() - QSize(2 * frame, 2 * frame));
    const QSet<QRgb> chapletColours{qRgb(0, 0, 0), qRgb(0, 255, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
    QSet<QRgb> seen;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            seen.insert(picture.pixel(x, y) | 0xff000000);
    // Equality works both ways: a blended pixel would add a colour, and a part of the chaplet not
    // drawn could leave one out. Alpha was set to opaque above so that only the colour counts.
    QCOMPARE(seen, chapletColours);
}

void TestZoom::neverLargerThanTheScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("shown");
    // 1366 x 768 at a scale of 2 is 683 x 384 to the program.
    QTest::newRow("100 % on 683 x 384") << "small" << 100 << 92;
    // The height decides: 414 at 92 % is 381 pixels, within 384, while 93 % would need 385.
    QTest::newRow("300 % on 683 x 384") << "small" << 300 << 92;
    QTest::newRow("300 % on 2000 x 1400") << "large" << 300 << 300;
    // Here the width decides: 609 at 210 % is 1279 pixels, within 1280, while 211 % would need
    // 1285.
    QTest::newRow("300 % on 1280 x 1024") << "medium" << 300 << 210;
}

void TestZoom::neverLargerThanTheScreen()
{
    QFETCH(QString, screen);
    QFETCH(int, chosen);
    QFETCH(int, shown);
    auto w = loadWindow();
    // Where the window opens on that screen.
    w->setScreen(screenNamed(screen));
    // The screens lie side by side in one coordinate space and setScreen does not move the window,
    // so the screen's corner is added: 8, 24 becomes 2008, 24 on the medium one. This comes before
    // the choice, which is limited by the screen the window is on.
    w->move(w->screen()->geometry().topLeft() + w->pos());
    w->room<choices::ZoomChoice>().choose(chosen);
    // The choice is kept as made even when less is shown: 300 stays chosen while 92 is on the
    // screen.
    QCOMPARE(w->room<choices::ZoomChoice>().chosen(), chosen);
    QCOMPARE(w->room<choices::ZoomChoice>().shown(), shown);
    const QRect area = w->screen()->availableGeometry();
    QVERIFY2(area.contains(w->geometry()), qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                                          .arg(w->width())
                                                          .arg(w->height())
                                                          .arg(w->x())
                                                          .arg(w->y())));
    // Every control inside the window, and the window's proportions kept.
    for (QWidget* control : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!control->isWindow() && !control->objectName().isEmpty())
            QVERIFY2(w->rect().contains(control->geometry()), qPrintable(control->objectName()));
    // Not exact, because width and height are rounded to whole pixels: 560 x 381 at 92 % differs
    // from the built proportion by about 0.001.
    QVERIFY(std::abs(double(w->width()) / w->height() - 609.0 / 414) < 0.01);
}

void TestZoom::keysZoomTheWindowAndAbout_data()
{
    QTest::addColumn<bool>("inAbout");
    QTest::newRow("in the window") << false;
    QTest::newRow("in About") << true;
}

void TestZoom::keysZoomTheWindowAndAbout()
{
    QFETCH(bool, inAbout);
    auto w = openWindow();
    w->btnAbout->click();
    About* about = w->aboutWindow();
    QVERIFY(about);
    QWidget* keys = w.get();
    if (inAbout) {
        QApplication::setActiveWindow(about);
        QVERIFY(QTest::qWaitForWindowActive(about));
        keys = about;
    } else {
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    // Taken before the first key, while the zoom is still 100 %, as the fresh settings directory
    // leaves it.
    const QSize aboutBuilt = about->size();
    const QSize pictureBuilt = about->Image1->size();
    // Keys go to the control with the focus, looked up at each press, or to the window itself if
    // none has it, as typed keys would.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(keys->focusWidget() ? keys->focusWidget() : keys, key, modifiers);
    };
    press(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(w->room<choices::ZoomChoice>().chosen(), 125);
    // The plus key unshifted, and the number pad's.
    press(Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(w->room<choices::ZoomChoice>().chosen(), 150);
    press(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(w->room<choices::ZoomChoice>().chosen(), 175);
    press(Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(w->room<choices::ZoomChoice>().chosen(), 150);
    // About grows with the window, its picture with it.
    QCOMPARE(about->size(), scaled(QRect(QPoint(), aboutBuilt), 1.5).size());
    // The picture has already moved, so its built position is worked out backwards; it matters
    // because the size depends on how both edges round. A left of 11 becomes 17 at 1.5, and 17 /
    // 1.5 rounds back to 11.
    QCOMPARE(about->Image1->size(), scaled(QRect(about->Image1->pos() / 1.5, pictureBuilt), 1.5).size());
    // The pixmap itself must have the new size, not just the label around it.
    QCOMPARE(about->Image1->pixmap().size(), about->Image1->size());
    press(Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(w->room<choices::ZoomChoice>().chosen(), 100);
    QCOMPARE(about->size(), aboutBuilt);
    QCOMPARE(about->Image1->pixmap().size(), pictureBuilt);
}

void TestZoom::theMenuZoomsAndSaysWhenLowered()
{
    auto w = loadWindow();
    w->setScreen(screenNamed("medium"));
    w->move(w->screen()->geometry().topLeft() + w->pos());
    QMenu* zoom = zoomChoices(*w);
    QVERIFY(zoom);
    QList<QAction*> items = zoom->actions();
    QCOMPARE(items.size(), 5);
    QCOMPARE(zoom->title(), QStringLiteral("&Zoom"));
    QCOMPARE(items[0]->text(), QStringLiteral("Zoom &in"));
    QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    QCOMPARE(items[4]->text(), QStringLiteral("Now 100 %"));
    // At 100 %, the lowest step, there is nothing to zoom out of or go back from, and the last
    // entry only tells the zoom.
    QVERIFY(!items[1]->isEnabled() && !items[2]->isEnabled() && !items[4]->isEnabled());

    // Six steps lead from 100 through 125, 150, 175, 200 and 250 to 300. Each must start from the
    // chosen zoom: from the 210 shown on this screen, the sixth would reach 250 again and never
    // 300.
    for (int i = 0; i < 6; ++i)
        items[0]->trigger();
    QCOMPARE(w->room<choices::ZoomChoice>().chosen(), 300);
    // Opened again before the text is read. The list still holds the actions of the first opening,
    // so the test relies on the menu updating them and not making new ones.
    zoomChoices(*w);
    // As much as fits 1280 x 1024 with the window's frame.
    QVERIFY(w->room<choices::ZoomChoice>().shown() >= 205 && w->room<choices::ZoomChoice>().shown() <= 210);
    QCOMPARE(items[4]->text(), QStringLiteral("Now %1 %, lowered from 300 % to fit the screen").arg(w->room<choices::ZoomChoice>().shown()));
    QVERIFY(!items[0]->isEnabled());
    // Triggering a disabled action does nothing, so this also needs the entry, disabled at 100 %,
    // to be enabled again by now.
    items[2]->trigger();
    QCOMPARE(w->room<choices::ZoomChoice>().shown(), 100);
    QCOMPARE(settings::rememberedZoom(), 100);
}

void TestZoom::rememberedForTheNextStart_data()
{
    QTest::addColumn<QByteArray>("file");  // null: none
    QTest::addColumn<int>("remembered");
    QTest::addColumn<QString>("warning");
    QTest::newRow("none") << QByteArray() << 100 << "";
    QTest::newRow("a step") << QByteArray("[General]\nzoom=175\n") << 175 << "";
    // A remembered zoom must be a step exactly: 130 is refused with a warning and gives 100,
    // although zoomStep would turn it into 125.
    QTest::newRow("between steps")
        << QByteArray("[General]\nzoom=130\n") << 100 << "names the zoom \"130\", which is none of the program's";
    QTest::newRow("not a number")
        << QByteArray("[General]\nzoom=large\n") << 100 << "names the zoom \"large\", which is none of the program's";
    // A file without a zoom is no error: 100 and no warning.
    QTest::newRow("the language only") << QByteArray("[General]\nlanguage=de\n") << 100 << "";
}

void TestZoom::rememberedForTheNextStart()
{
    QFETCH(QByteArray, file);
    QFETCH(int, remembered);
    QFETCH(QString, warning);
    if (!file.isNull()) {
        // The directory from init is empty and QFile creates no directories, so the path is made
        // first. The file is closed, and so fully written, at the end of this block, before the
        // zoom is read.
        QVERIFY(QDir().mkpath(QFileInfo(settings::path()).path()));
        QFile settingsFile(settings::path());
        QVERIFY(settingsFile.open(QIODevice::WriteOnly));
        settingsFile.write(file);
    }
    // Announced before the call that warns; Qt Test fails the row if the message does not come.
    // The expression may match part of the message, so text around it does not matter.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    QCOMPARE(settings::rememberedZoom(), remembered);

    // A step made now is what the next start finds, the language kept.
    auto w = openWindow();
    QTest::keyClick(w->btnNext, Qt::Key_Plus, Qt::ControlModifier);
    // 125 in every row, even with 175 in the file: a window opened by openWindow starts at 100 %
    // and does not take up the remembered zoom by itself.
    QCOMPARE(settings::rememberedZoom(), platform::zoomedIn(100));
    if (file.contains("language"))
        QCOMPARE(settings::rememberedLanguage(), QStringLiteral("de"));
}

// A screen with room for every step, and two with less.
OFFSCREEN_SCREENS_MAIN(TestZoom, R"({"name": "large", "x": 0, "y": 0, "width": 2000, "height": 1400, "dpr": 1},
                                  {"name": "medium", "x": 2000, "y": 0, "width": 1280, "height": 1024, "dpr": 1},
                                  {"name": "small", "x": 3280, "y": 0, "width": 683, "height": 384, "dpr": 1})")

#include "test_zoom.moc"
