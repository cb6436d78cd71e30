// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The zoom reaches past the window's own controls: the menu of choices and
// its submenu, the list's arrow, the prayer's tool tip and the About picture
// are all drawn at the size, on the offscreen platform.
#include "../offscreenscreens.h"
#include "about.h"
#include "window.h"
#include "zoom.h"
#include "zoomchoice.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace {

QMenu* openChoices(Window& w)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, w.rect().center(), w.mapToGlobal(w.rect().center()));
    QApplication::sendEvent(&w, &event);
    return w.findChild<QMenu*>(QStringLiteral("choices"));
}

// The rectangle round the darker pixels of a part of a picture: the arrow,
// on the list's light button.
QRect inkIn(const QImage& picture, const QRect& part)
{
    QRect ink;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (qGray(picture.pixel(x, y)) < 160)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QRect arrowOf(const QComboBox* list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
}

// The share of the picture's two-by-two squares, on even pixels, that are all
// of one colour: nearly all of them where its pixels were grown into squares.
double squaresOfOneColour(const QImage& picture)
{
    int same = 0;
    int all = 0;
    for (int y = 0; y + 1 < picture.height(); y += 2)
        for (int x = 0; x + 1 < picture.width(); x += 2, ++all) {
            const QRgb p = picture.pixel(x, y);
            same += picture.pixel(x + 1, y) == p && picture.pixel(x, y + 1) == p && picture.pixel(x + 1, y + 1) == p;
        }
    return double(same) / all;
}

}  // namespace

class TestZoomReach : public QObject {
    Q_OBJECT
private slots:
    void init();
    void everythingAtTheZoom_data();
    void everythingAtTheZoom();

private:
    std::unique_ptr<QTemporaryDir> config;
};

void TestZoomReach::init()
{
    config = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", config->path().toLocal8Bit());
}

void TestZoomReach::everythingAtTheZoom_data()
{
    QTest::addColumn<int>("percent");
    for (const int percent : {150, 200, 300})
        QTest::addRow("%d %%", percent) << percent;
}

// Each measured against itself at 100 %.
void TestZoomReach::everythingAtTheZoom()
{
    QFETCH(int, percent);
    const double zoom = percent / 100.0;
    auto w = loadWindow();
    w->show();
    w->btnAbout->click();
    About* about = w->aboutWindow();
    QVERIFY(about);

    struct Measures {
        QFont menu, submenu, tip;
        int entryHeight;
        QRect arrow, arrowInk;
        QImage picture;
    };
    const auto measure = [&] {
        Measures m;
        QMenu* menu = openChoices(*w);
        m.menu = menu->font();
        m.submenu = w->findChild<QMenu*>(QStringLiteral("zoom"))->font();
        m.entryHeight = menu->actionGeometry(menu->actions().first()).height();
        menu->close();
        QHelpEvent hover(QEvent::ToolTip, w->txtPray->rect().center(),
                         w->txtPray->mapToGlobal(w->txtPray->rect().center()));
        QApplication::sendEvent(w->txtPray, &hover);
        m.tip = QToolTip::font();
        QToolTip::hideText();
        m.arrow = arrowOf(w->cmbMystery);
        m.arrowInk = inkIn(w->cmbMystery->grab().toImage(), m.arrow);
        m.picture = about->Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        return m;
    };
    const Measures built = measure();
    w->room<choices::ZoomChoice>().choose(percent);
    QCOMPARE(w->room<choices::ZoomChoice>().shown(), percent);
    const Measures now = measure();

    QCOMPARE(now.menu.pointSizeF(), built.menu.pointSizeF() * zoom);
    QCOMPARE(now.submenu.pointSizeF(), built.menu.pointSizeF() * zoom);
    // An entry as much taller as its text is; the style's margins stay.
    const int taller = QFontMetrics(now.menu).height() - QFontMetrics(built.menu).height();
    QVERIFY2(taller > 0 && now.entryHeight - built.entryHeight >= taller,
             qPrintable(QStringLiteral("%1 from %2").arg(now.entryHeight).arg(built.entryHeight)));
    QCOMPARE(now.tip.pointSizeF(), built.tip.pointSizeF() * zoom);
    QCOMPARE(now.arrow.width(), int(std::lround(built.arrow.width() * zoom)));
    QVERIFY2(now.arrowInk.width() >= built.arrowInk.width() * zoom - 1
                 && now.arrowInk.height() >= built.arrowInk.height() * zoom - 1,
             qPrintable(QStringLiteral("%1 x %2 from %3 x %4")
                            .arg(now.arrowInk.width())
                            .arg(now.arrowInk.height())
                            .arg(built.arrowInk.width())
                            .arg(built.arrowInk.height())));
    // The picture smooth at the size, as the chaplet is.
    QCOMPARE(now.picture.size(), about->Image1->size());
    QVERIFY2(squaresOfOneColour(now.picture) < 0.9, qPrintable(QString::number(squaresOfOneColour(now.picture))));
}

OFFSCREEN_SCREENS_MAIN(TestZoomReach, R"({"name": "large", "x": 0, "y": 0, "width": 2000, "height": 1400,
                                          "logicalDpi": 96, "dpr": 1})")
#include "test_zoomreach.moc"
