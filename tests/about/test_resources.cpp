// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The resources compiled into the program: the About window's built-in
// picture and the program icon, read back field by field and decoded by Qt.
#include <QFile>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QTest>

#include <cstdint>

#include "../iconpalette.h"

namespace {

// An unreadable file ends the run here, so the tests never index into an empty array.
QByteArray contents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// Reads a little-endian number; both bytes must lie within the array. The uchar casts keep bytes
// from 0x80 up from turning negative where char is signed: 90 55 has to give 0x5590, which is
// 21904.
uint32_t u16At(const QByteArray& bytes, int at)
{
    return uint32_t(uchar(bytes[at])) | uint32_t(uchar(bytes[at + 1])) << 8;
}

// The low half comes first, and << binds tighter than |, so just the second half is shifted.
uint32_t u32At(const QByteArray& bytes, int at)
{
    return u16At(bytes, at) | u16At(bytes, at + 2) << 16;
}

// The build defines this macro as a string literal. The tests that compare with source files need
// that directory at run time.
const QString kSourceDir = QStringLiteral(BEADORA_RESOURCES_DIR);

using namespace iconpalette;

}  // namespace

class TestResources : public QObject {
    Q_OBJECT
private slots:
    void builtInPictureHeader_data();
    void builtInPictureHeader();
    void builtInPicturePalette();
    void builtInPictureDecodes();
    void builtInPictureIsTheSourceFile();
    void iconPicture();
    void iconFileMatchesThePicture();
};

void TestResources::builtInPictureHeader_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<uint>("value");
    QTest::newRow("bfSize") << 2 << 4 << 21904u;
    // 14 + 40 bytes of headers and 256 palette entries of 4 bytes make 1078.
    QTest::newRow("bfOffBits") << 10 << 4 << 1078u;
    QTest::newRow("biSize") << 14 << 4 << 40u;
    QTest::newRow("biWidth") << 18 << 4 << 127u;
    QTest::newRow("biHeight") << 22 << 4 << 165u;
    QTest::newRow("biPlanes") << 26 << 2 << 1u;
    QTest::newRow("biBitCount") << 28 << 2 << 8u;
    QTest::newRow("biCompression (BI_RLE8)") << 30 << 4 << 1u;
    QTest::newRow("biSizeImage") << 34 << 4 << uint(21904 - 1078);
    QTest::newRow("biClrUsed") << 46 << 4 << 256u;
}

void TestResources::builtInPictureHeader()
{
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(uint, value);
    const QByteArray bmp = contents(QStringLiteral(":/picture/me1.bmp"));
    // Checked first, as it guarantees that every offset in the table lies inside the file.
    QCOMPARE(bmp.size(), 21904);
    QCOMPARE(bmp.left(2), QByteArray("BM"));
    // Two-byte fields need their own reader: u32At() at 26 would take in the bit count too and
    // give 1 + 8 * 65536 = 524289.
    QCOMPARE(width == 2 ? u16At(bmp, offset) : u32At(bmp, offset), value);
}

void TestResources::builtInPicturePalette()
{
    const QByteArray bmp = contents(QStringLiteral(":/picture/me1.bmp"));
    for (int k = 0; k < 256; ++k) {
        // Entries start behind the 54 header bytes; the last one, at 1074, ends just where the
        // pixel data begin.
        const int at = 54 + 4 * k;
        QCOMPARE(uchar(bmp[at]), uchar(k));      // blue
        QCOMPARE(uchar(bmp[at + 1]), uchar(k));  // green
        QCOMPARE(uchar(bmp[at + 2]), uchar(k));  // red
    }
}

void TestResources::builtInPictureDecodes()
{
    QImage picture;
    QVERIFY(picture.load(QStringLiteral(":/picture/me1.bmp"), "bmp"));
    QCOMPARE(picture.size(), QSize(127, 165));
    QSet<int> levels;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            QVERIFY(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel));
            levels.insert(qRed(pixel));
        }
    // Each of the 256 greys occurs at least once, so a decoder that merged or dropped levels would
    // show up.
    QCOMPARE(levels.size(), 256);
}

void TestResources::builtInPictureIsTheSourceFile()
{
    QCOMPARE(contents(QStringLiteral(":/picture/me1.bmp")), contents(kSourceDir + QStringLiteral("/me1.bmp")));
}

void TestResources::iconPicture()
{
    QImage icon;
    QVERIFY(icon.load(QStringLiteral(":/icon/beadora.png")));
    QCOMPARE(icon.size(), QSize(32, 32));
    QMap<QRgb, int> count;
    int topLetter = -1;
    int bottomLetter = -1;
    // The scan goes row by row from the top, so the last assignment leaves the lowest row. In the
    // same way topLetter keeps the x of the first letter pixel met, and bottomLetter that of the
    // last.
    int lowestBead = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            QCOMPARE(qAlpha(pixel), 255);
            ++count[qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel))];
            if (pixel == kLetters) {
                if (topLetter < 0)
                    topLetter = x;
                bottomLetter = x;
                QVERIFY2(x < 24, "the letters stay clear of the beads");
            }
            if (pixel == kBeads) {
                QVERIFY2(x >= 24, "the beads run along the right edge");
                lowestBead = y;
            }
        }
    // Exactly three colours may occur, so smoothed edges with in-between shades would fail.
    QCOMPARE(QSet<QRgb>(count.keyBegin(), count.keyEnd()), (QSet<QRgb>{kGround, kLetters, kBeads}));
    QVERIFY(count[kGround] > 32 * 32 / 2);
    // Read top to bottom, the name moves to the right.
    QVERIFY(topLetter <= 2);
    // Also fails if no letter was found, since bottomLetter would still be -1.
    QVERIFY(bottomLetter >= 16);
    QVERIFY(icon.pixel(28, 0) == kBeads || icon.pixel(28, 1) == kBeads);
    QVERIFY(lowestBead >= 28);
}

// Walks the icon file by its layout: a 6-byte header, one 16-byte directory entry, then the image
// with a 40-byte header, palette, pixels and mask. After that Qt decodes the whole file as a
// cross-check.
void TestResources::iconFileMatchesThePicture()
{
    const QByteArray ico = contents(kSourceDir + QStringLiteral("/beadora.ico"));
    QCOMPARE(u16At(ico, 2), 1u);  // an icon
    QCOMPARE(u16At(ico, 4), 1u);  // one image
    QCOMPARE(uchar(ico[6]), uchar(32));
    QCOMPARE(uchar(ico[7]), uchar(32));
    QCOMPARE(uchar(ico[8]), uchar(16));  // colours
    QCOMPARE(u16At(ico, 12), 4u);        // bits per pixel
    // The directory entry starts at 6 and holds the image's size at 14 and its position at 18.
    // With a single image, the size must reach exactly to the end of the file.
    const int image = int(u32At(ico, 18));
    QCOMPARE(u32At(ico, 14), uint(ico.size() - image));
    QCOMPARE(u16At(ico, image + 14), 4u);
    for (int k = 0; k < 16; ++k) {
        const int at = image + 40 + 4 * k;
        // Stored blue first, so the bytes are picked in reverse for qRgb().
        QCOMPARE(qRgb(uchar(ico[at + 2]), uchar(ico[at + 1]), uchar(ico[at])), kPalette[k]);
    }
    // The mask closes the file with one bit a pixel, 4 bytes for each of 32 rows. A set bit would
    // make a pixel transparent, so all zeros means a fully opaque icon.
    const QByteArray mask = ico.right(32 * 4);
    QCOMPARE(mask, QByteArray(32 * 4, '\0'));

    QImage fromIco;
    QVERIFY(fromIco.load(kSourceDir + QStringLiteral("/beadora.ico"), "ico"));
    QImage fromPng(QStringLiteral(":/icon/beadora.png"));
    // A common format with alpha lets the palette icon and the PNG be compared by pixel,
    // transparency included.
    QCOMPARE(fromIco.convertToFormat(QImage::Format_ARGB32), fromPng.convertToFormat(QImage::Format_ARGB32));
}

// QImage works without a GUI application, so no display platform is needed here.
QTEST_GUILESS_MAIN(TestResources)
#include "test_resources.moc"
