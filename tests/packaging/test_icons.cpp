// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The desktop icons as they are installed: each size in its folder, as large
// as the folder says, in the window icon's sixteen colours with no blurred
// pixel; the sizes scaled by a whole factor are the smaller drawing pixel for
// pixel; the 32-pixel icon is the window icon, and the scalable icon draws
// the same picture.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "../iconpalette.h"

namespace {

const QString kId = QStringLiteral("io.github.beadora.Beadora");

using namespace iconpalette;

QRgb nearestInPalette(QRgb colour)
{
    QRgb best = kPalette[0];
    int bestDistance = INT_MAX;
    for (QRgb entry : kPalette) {
        const int r = qRed(entry) - qRed(colour), g = qGreen(entry) - qGreen(colour),
                  b = qBlue(entry) - qBlue(colour);
        if (r * r + g * g + b * b < bestDistance) {
            bestDistance = r * r + g * g + b * b;
            best = entry;
        }
    }
    return best;
}

QImage rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// Every factor x factor block of one colour, and the blocks the smaller image.
bool isScaledBy(const QImage& large, const QImage& small, int factor, QString* where)
{
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x)
            if (large.pixel(x, y) != small.pixel(x / factor, y / factor)) {
                *where = QStringLiteral("pixel %1,%2").arg(x).arg(y);
                return false;
            }
    return true;
}

}  // namespace

class TestIcons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pixelIcon_data();
    void pixelIcon();
    void desktopIconIsTheWindowIcon();
    void scalableIconDrawsTheSamePicture_data();
    void scalableIconDrawsTheSamePicture();

private:
    QString iconPath(int size) const
    {
        return m_prefix.path() + QStringLiteral("/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kId);
    }
    QString svgPath() const
    {
        return m_prefix.path() + QStringLiteral("/share/icons/hicolor/scalable/apps/%1.svg").arg(kId);
    }

    QTemporaryDir m_prefix;
};

void TestIcons::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QProcess install;
    install.start(QStringLiteral("cmake"), {QStringLiteral("--install"), QStringLiteral(BEADORA_BUILD_DIR),
                                            QStringLiteral("--prefix"), m_prefix.path()});
    QVERIFY(install.waitForFinished(60000));
    QCOMPARE(install.exitCode(), 0);
}

void TestIcons::pixelIcon_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("drawing");  // the size it is scaled from; 0 when drawn for its size
    QTest::newRow("16, drawn for its size") << 16 << 0;
    QTest::newRow("22, drawn for its size") << 22 << 0;
    QTest::newRow("24, drawn for its size") << 24 << 0;
    QTest::newRow("32, the window icon") << 32 << 0;
    QTest::newRow("48, the 24-pixel drawing doubled") << 48 << 24;
    QTest::newRow("64, the window icon doubled") << 64 << 32;
    QTest::newRow("128, the window icon times 4") << 128 << 32;
    QTest::newRow("256, the window icon times 8") << 256 << 32;
}

void TestIcons::pixelIcon()
{
    QFETCH(int, size);
    QFETCH(int, drawing);
    QImage image;
    QVERIFY2(image.load(iconPath(size), "PNG"), qPrintable(iconPath(size)));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(!image.hasAlphaChannel());
    image = rgb(image);

    int ground = 0, letters = 0, beads = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            ground += pixel == kGround;
            letters += pixel == kLetters;
            beads += pixel == kBeads;
        }
    QCOMPARE(ground + letters + beads, size * size);
    QVERIFY(ground > size * size / 2);
    QVERIFY(letters > 0);
    QVERIFY(beads > 0);

    if (drawing) {
        QImage small;
        QVERIFY(small.load(iconPath(drawing), "PNG"));
        QString where;
        QVERIFY2(isScaledBy(image, rgb(small), size / drawing, &where), qPrintable(where));
    }
}

void TestIcons::desktopIconIsTheWindowIcon()
{
    QFile installed(iconPath(32));
    QFile source(QStringLiteral(BEADORA_RESOURCES_DIR "/beadora.png"));
    QVERIFY(installed.open(QIODevice::ReadOnly));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QCOMPARE(installed.readAll(), source.readAll());

    QImage window(QStringLiteral(":/icon/beadora.png"), "PNG");
    QVERIFY(!window.isNull());
    QCOMPARE(rgb(QImage(iconPath(32), "PNG")), rgb(window));
}

void TestIcons::scalableIconDrawsTheSamePicture_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("32") << 32;
    QTest::newRow("256") << 256;
}

// rsvg-convert renders the vector icon at the size of a pixel icon. Its round
// beads and smoothed edges differ from the pixels along their rims; every
// letter pixel, which is a square of the grid, is the same.
void TestIcons::scalableIconDrawsTheSamePicture()
{
    QFETCH(int, size);
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (rsvg.isEmpty())
        QSKIP("rsvg-convert (librsvg2-bin) is not installed");
    QProcess render;
    render.start(rsvg, {QStringLiteral("-w"), QString::number(size), QStringLiteral("-h"), QString::number(size),
                        svgPath()});
    QVERIFY(render.waitForFinished(30000));
    QCOMPARE(render.exitCode(), 0);
    const QImage rendered = rgb(QImage::fromData(render.readAllStandardOutput(), "PNG"));
    QCOMPARE(rendered.size(), QSize(size, size));
    const QImage pixels = rgb(QImage(iconPath(size), "PNG"));

    int same = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb drawn = nearestInPalette(rendered.pixel(x, y));
            same += drawn == pixels.pixel(x, y);
            if (pixels.pixel(x, y) == kLetters)
                QVERIFY2(drawn == kLetters, qPrintable(QStringLiteral("letter pixel %1,%2").arg(x).arg(y)));
        }
    QVERIFY2(same >= size * size * 97 / 100, qPrintable(QStringLiteral("%1 of %2 pixels agree").arg(same).arg(size * size)));
}

QTEST_GUILESS_MAIN(TestIcons)
#include "test_icons.moc"
