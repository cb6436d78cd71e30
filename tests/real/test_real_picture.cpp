// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// What the screen shows of the real program's chaplet is, pixel for pixel,
// what the same window draws in memory: after start-up and after a few steps.
#include "beadora.h"
#include "picturesurface.h"
#include "realprogram.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

namespace {

// On a bare X server the client area sits where the window asks, (8, 24);
// the picture lies inside the surface's one-pixel frame at (12, 12).
const QPoint pictureOnScreen(8 + 12 + 1, 24 + 12 + 1);

bool screenShows(const Desktop& desktop, const QImage& picture)
{
    const QImage shot = desktop.screenshot().convertToFormat(QImage::Format_RGB32);
    return shot.copy(QRect(pictureOnScreen, picture.size())) == picture;
}

QString spokenPlace(RealProgram& program)
{
    for (const QJsonValue& node : program.controls())
        if (node.toObject().value("name").toString() == "Chaplet")
            return node.toObject().value("description").toString();
    return {};
}

}  // namespace

class TestRealPicture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_NEEDED_TOOLS(); }
    void screenShowsTheChapletAndThePointer();
    void scaleFactorTwoKeepsThePictureSharp();
};

void TestRealPicture::screenShowsTheChapletAndThePointer()
{
    Beadora reference;
    reference.Form_Load();
    QImage expected = reference.Pic->image().convertToFormat(QImage::Format_RGB32);
    expected.setDevicePixelRatio(1);

    Desktop desktop;
    QVERIFY(desktop.isReady());
    RealProgram program(desktop);
    QVERIFY(program.waitForWindow());
    QVERIFY(program.waitFor([&](RealProgram&) { return screenShows(desktop, expected); }));

    for (int i = 0; i < 3; ++i) {
        program.key("alt+n");
        reference.btnNext->click();
    }
    QVERIFY(program.waitFor([](RealProgram& p) { return spokenPlace(p) == "Opening prayers, Hail Mary 2 of 3"; }));
    expected = reference.Pic->image().convertToFormat(QImage::Format_RGB32);
    expected.setDevicePixelRatio(1);
    QVERIFY(program.waitFor([&](RealProgram&) { return screenShows(desktop, expected); }));

    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

// At twice the size the window doubles evenly and the picture holds only the
// chaplet's own colours: nothing is blended or smoothed.
void TestRealPicture::scaleFactorTwoKeepsThePictureSharp()
{
    Desktop desktop;
    QVERIFY(desktop.isReady());
    QProcessEnvironment env;
    env.insert("QT_SCALE_FACTOR", "2");
    RealProgram program(desktop, env);
    QVERIFY(program.waitForWindow());
    const QString geometry = QString::fromUtf8(
        desktop.run("xdotool", {"getwindowgeometry", program.windowId()}));
    QVERIFY2(geometry.contains("Geometry: 1218x828"), qPrintable(geometry));

    const QSet<QRgb> chapletColours{qRgb(0, 0, 0), qRgb(0, 255, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
    QHash<QRgb, int> seen;
    QVERIFY(program.waitFor([&](RealProgram&) {
        const QImage shot = desktop.screenshot().convertToFormat(QImage::Format_RGB32);
        const QImage picture = shot.copy(QRect(pictureOnScreen * 2, QSize(283, 343) * 2));
        seen.clear();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                ++seen[picture.pixel(x, y)];
        return seen.value(qRgb(255, 255, 255)) > 0 && seen.value(qRgb(0, 255, 255)) > 0;
    }));
    for (auto colour = seen.cbegin(); colour != seen.cend(); ++colour)
        QVERIFY2(chapletColours.contains(colour.key()),
                 qPrintable(QStringLiteral("colour #%1 on %2 pixels").arg(colour.key() & 0xffffff, 6, 16).arg(colour.value())));
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

QTEST_MAIN(TestRealPicture)
#include "test_real_picture.moc"
