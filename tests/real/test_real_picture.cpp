// What the screen shows of the real program's chaplet is, pixel for pixel,
// what the same window draws in memory: after start-up and after a few steps.
#include "beadora.h"
#include "picturesurface.h"
#include "realprogram.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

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
    void screenShowsTheChapletAndThePointer();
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

QTEST_MAIN(TestRealPicture)
#include "test_real_picture.moc"
