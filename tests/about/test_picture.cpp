// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Loading a picture from a bitmap file: the formats a bitmap comes in, and
// every kind of bad file, which must yield nothing rather than a crash, a
// hang or part of a picture.
#include "picture.h"

#include "../directorynotutf8.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <optional>

namespace {

// Grey levels are spread evenly from black to white: with 4 entries k * 255 / 3 gives 0, 85, 170
// and 255. Each entry is blue, green, red and a zero byte, as a bitmap stores it. At least 2
// entries are needed, since 1 would divide by zero.
QByteArray greyPalette(int entries)
{
    QByteArray palette;
    for (int k = 0; k < entries; ++k) {
        const char level = char(k * 255 / (entries - 1));
        palette += QByteArray(3, level) + '\0';
    }
    return palette;
}

// A bitmap file with a BITMAPINFOHEADER, the palette and the pixel data as
// given.
QByteArray bitmap(qint32 width, qint32 height, quint16 bits, quint32 compression, const QByteArray& palette,
                  const QByteArray& data)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Pixel data follow the 14-byte file header, the 40-byte info header and the palette, so
    // greyPalette(4) with its 16 bytes puts them at 70.
    const quint32 offset = 14 + 40 + quint32(palette.size());
    out.writeRawData("BM", 2);
    out << quint32(offset + data.size()) << quint16(0) << quint16(0) << offset;
    // The height goes out signed, because a negative one marks rows stored from the top down.
    out << quint32(40) << width << height << quint16(1) << bits << compression << quint32(data.size())
        << qint32(2835) << qint32(2835) << quint32(palette.size() / 4) << quint32(0);
    out.writeRawData(palette.constData(), int(palette.size()));
    out.writeRawData(data.constData(), int(data.size()));
    return bytes;
}

// Overwrites a header field with a little-endian value: 100000 is 0x000186A0 and becomes A0 86 01
// 00. The bytes come in by value, so the caller's good file stays intact for the next row. Pass
// width 2 for the two-byte fields at 26 and 28, or the write spills into what follows.
QByteArray patched(QByteArray bytes, int at, quint32 value, int width = 4)
{
    for (int i = 0; i < width; ++i)
        bytes[at + i] = char(value >> (8 * i));
    return bytes;
}

// Qt's own writer makes the file, and the image format decides its depth, so the same helper
// yields the 24-bit, 8-bit and 1-bit samples.
QByteArray saved(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

QByteArray builtIn()
{
    QFile file(QStringLiteral(":/picture/me1.bmp"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Red grows with x and green with y, so mirrored rows, shifted columns or swapped channels all
// change the result. The values stay within a byte: the corner at x 4, y 2 is 160, 180, 95. A
// width of 5 makes a row of 15 bytes, which brings the row padding into play.
QImage colours()
{
    QImage image(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, qRgb(40 * x, 90 * y, 255 - 20 * x * y));
    return image;
}

// Rows are listed top first, the reverse of the order in the run-length data. The level formula
// must match greyPalette(), so that index 1 of 4 means 85 in both the file and the expected image.
// Every row needs as many values as the first.
QImage greys(const QList<QList<int>>& rows, int entries)
{
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int level = rows[y][x] * 255 / (entries - 1);
            image.setPixel(x, y, qRgb(level, level, level));
        }
    return image;
}

// A 24-bit picture of 5 x 3 with its rows stored top-down.
QByteArray topDown()
{
    const QImage image = colours();
    QByteArray data;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Pixels of 24 bits are stored blue first.
            data += char(qBlue(pixel));
            data += char(qGreen(pixel));
            data += char(qRed(pixel));
        }
        data += QByteArray(1, '\0');  // rows padded to 16 bytes
    }
    // The height of -3 says that the first row in the data is the top one.
    return bitmap(5, -3, 24, 0, {}, data);
}

// 4 x 2, 8 bits: the bottom row a run of four, the top row three pixels given
// one by one and a run of one.
const QByteArray kRle8 = QByteArray::fromHex("0401 0000 0003 020300 00 0101 0001");
// 4 x 1, 4 bits: a run of four alternating pixels.
const QByteArray kRle4 = QByteArray::fromHex("0412 0001");
// The longest codes an encoder may write for these sizes: every pixel a run
// of its own and every row, the last one too, ended by an end-of-line code
// before the end-of-bitmap code. 4 x 2, 8 bits:
const QByteArray kRle8EveryRowEnded = QByteArray::fromHex("0101 0102 0103 0100 0000 0103 0102 0101 0100 0000 0001");
// 4 x 1, 4 bits:
const QByteArray kRle4EveryRowEnded = QByteArray::fromHex("0110 0120 0130 0100 0000 0001");

// Goes through a real file because loadPicture() takes a path. The directory is removed on return,
// so the picture handed back is compared after its file is gone. A file that can't be written ends
// the whole run, as the row would otherwise test the wrong bytes.
about::LoadedPicture loadBytes(const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("me1.bmp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    // Closing flushes what QFile still buffers; without it the loader could see a shorter file.
    file.close();
    return about::loadPicture(QFile::encodeName(path));
}

// The refusal rows compare these texts word for word with LoadedPicture::problem, so rewording the
// loader's message means changing them here too.
const QString NotABitmap =
    QStringLiteral("is not a bitmap of a kind the program shows (a Windows bitmap of 1 to 32 bits a pixel)");
const QString Incomplete = QStringLiteral("is not a complete bitmap: its pixel data are cut short or damaged");
const QString TooLarge = QStringLiteral("is larger than 2048 x 2048 pixels");

// What is at the picture's path instead of a picture.
enum Place { Missing, Directory, OneByteOverTheBound, LinkToProc };

}  // namespace

// QTest keeps column values in QVariants, which need the enum registered as a metatype. The macro
// has to stand at global scope, hence after the namespace closes.
Q_DECLARE_METATYPE(Place)

class TestPicture : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: it runs the one ending in _data first, then its partner once
    // for each row.
    void loads_data();
    void loads();
    void refuses_data();
    void refuses();
    void refusesWhatIsNoFile_data();
    void refusesWhatIsNoFile();
    void loadsFromAnyDirectoryName();
    void imageBoxTakesThePictureSize();
};

void TestPicture::loads_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QImage>("expected");

    QImage built;
    // Qt's decoder supplies the reference here, so the program's loader is checked against a
    // second reading of the same bytes.
    built.load(QStringLiteral(":/picture/me1.bmp"), "bmp");
    QTest::newRow("the built-in picture, RLE8") << builtIn() << built;
    QTest::newRow("24 bits") << saved(colours()) << colours();
    QTest::newRow("24 bits, stored top-down") << topDown() << colours();
    // Fewer colours may alter pixels, so the converted image is what the loader must give back,
    // not colours().
    const QImage indexed = colours().convertToFormat(QImage::Format_Indexed8);
    QTest::newRow("8 bits with a palette") << saved(indexed) << indexed;
    const QImage mono = colours().convertToFormat(QImage::Format_Mono);
    QTest::newRow("1 bit") << saved(mono) << mono;
    QTest::newRow("RLE8 with a run, literal pixels and both end codes")
        << bitmap(4, 2, 8, 1, greyPalette(4), kRle8) << greys({{2, 3, 0, 1}, {1, 1, 1, 1}}, 4);
    QTest::newRow("RLE4") << bitmap(4, 1, 4, 2, greyPalette(4), kRle4) << greys({{1, 2, 1, 2}}, 4);
    QTest::newRow("RLE8, the last row ended before the end of the bitmap")
        << bitmap(4, 2, 8, 1, greyPalette(4), kRle8EveryRowEnded) << greys({{3, 2, 1, 0}, {1, 2, 3, 0}}, 4);
    QTest::newRow("RLE4, the last row ended before the end of the bitmap")
        << bitmap(4, 1, 4, 2, greyPalette(4), kRle4EveryRowEnded) << greys({{1, 2, 3, 0}}, 4);
    // One bit a pixel and a single row keep the file small while the side sits exactly on the
    // limit. The refusals go one pixel beyond it.
    QImage wide(about::kMaxPictureSide, 1, QImage::Format_Mono);
    wide.fill(1);
    QTest::newRow("as wide as allowed") << saved(wide) << wide;
    QImage tall(1, about::kMaxPictureSide, QImage::Format_Mono);
    tall.fill(0);
    QTest::newRow("as tall as allowed") << saved(tall) << tall;
}

void TestPicture::loads()
{
    QFETCH(QByteArray, file);
    QFETCH(QImage, expected);
    const std::optional<QImage> picture = loadBytes(file).picture;
    QVERIFY(picture.has_value());
    // Both sides are brought to one format, so the loader is free to choose its own and just the
    // pixels count.
    QCOMPARE(picture->convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
}

void TestPicture::refuses_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("problem");

    // A file of 102 bytes: 54 of headers and three rows of 16. Most rows below spoil one thing in
    // it, so the expected problem can come from nothing else.
    const QByteArray good = saved(colours());
    const QByteArray rle = builtIn();
    QTest::newRow("empty") << QByteArray() << QStringLiteral("is empty");
    QTest::newRow("shorter than the headers") << good.left(40) << NotABitmap;
    QTest::newRow("not a bitmap") << QByteArray("PK\x03\x04") + good.mid(4) << NotABitmap;
    // The byte lost is mere padding of the last row, yet the file still counts as incomplete.
    QTest::newRow("uncompressed, last byte cut off") << good.chopped(1) << Incomplete;
    QTest::newRow("uncompressed, only the headers") << good.left(54) << Incomplete;
    QTest::newRow("RLE8 cut in half") << rle.left(rle.size() / 2) << Incomplete;
    QTest::newRow("RLE8 without its end-of-bitmap code") << rle.chopped(2) << Incomplete;
    // The first 7 bytes end after one of the three literal pixels that the code 00 03 announces.
    QTest::newRow("RLE8 cut inside literal pixels") << bitmap(4, 2, 8, 1, greyPalette(4), kRle8.left(7)) << Incomplete;
    QTest::newRow("RLE8 run longer than the row")
        << bitmap(4, 2, 8, 1, greyPalette(4), QByteArray::fromHex("0501 0001")) << Incomplete;
    // Five literals for a row of four; the 00 after them pads the odd count to an even one.
    QTest::newRow("RLE8 literal pixels past the row")
        << bitmap(4, 1, 8, 1, greyPalette(4), QByteArray::fromHex("0005 0102030201 00 0001")) << Incomplete;
    // After the end-of-line code a second run starts, but the picture is one row high.
    QTest::newRow("RLE8 rows past the top")
        << bitmap(4, 1, 8, 1, greyPalette(4), QByteArray::fromHex("0401 0000 0401 0001")) << Incomplete;
    // The code 00 02 moves by 5 to the right and 0 up, out of a row of 4.
    QTest::newRow("RLE8 move past the right edge")
        << bitmap(4, 1, 8, 1, greyPalette(4), QByteArray::fromHex("0002 0500 0001")) << Incomplete;
    // Rows from the top down are accepted in uncompressed files, as loads_data() shows, but not
    // together with run-length coding.
    QTest::newRow("RLE8 stored top-down") << patched(rle, 22, quint32(-165)) << NotABitmap;
    // The file holds 48 bytes of pixels, yet the answer must be the size and not missing data: the
    // limit has to be checked before the data length, and before memory for 10000000000 pixels is
    // asked for.
    QTest::newRow("claims 100000 x 100000") << patched(patched(good, 18, 100000), 22, 100000) << TooLarge;
    QTest::newRow("one pixel too wide") << patched(good, 18, about::kMaxPictureSide + 1) << TooLarge;
    QTest::newRow("one pixel too tall") << patched(good, 22, about::kMaxPictureSide + 1) << TooLarge;
    QTest::newRow("no width") << patched(good, 18, 0) << NotABitmap;
    QTest::newRow("no height") << patched(good, 22, 0) << NotABitmap;
    QTest::newRow("negative width") << patched(good, 18, quint32(-5)) << NotABitmap;
    // This value has no positive counterpart in 32 bits, so negating it as an int would overflow.
    // It must still be refused as too tall.
    QTest::newRow("most negative height") << patched(good, 22, quint32(INT_MIN)) << TooLarge;
    QTest::newRow("two planes") << patched(good, 26, 2, 2) << NotABitmap;
    QTest::newRow("7 bits a pixel") << patched(good, 28, 7, 2) << NotABitmap;
    QTest::newRow("JPEG inside") << patched(good, 30, 4) << NotABitmap;
    QTest::newRow("RLE8 claimed for 24 bits") << patched(good, 30, 1) << NotABitmap;
    // Offset 46 counts the palette entries; 8 bits can address 256 at most.
    QTest::newRow("palette larger than 8 bits allow")
        << patched(saved(colours().convertToFormat(QImage::Format_Indexed8)), 46, 1000) << NotABitmap;
    // Offset 10 says where the pixels start. One past the end counts as missing data, while 20 in
    // the next row falls inside the headers and makes the file no bitmap at all.
    QTest::newRow("pixel data beyond the end of the file") << patched(good, 10, quint32(good.size() + 1)) << Incomplete;
    QTest::newRow("pixel data inside the header") << patched(good, 10, 20) << NotABitmap;
    QTest::newRow("OS/2 header") << patched(good, 14, 12) << NotABitmap;
}

void TestPicture::refuses()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, problem);
    const about::LoadedPicture loaded = loadBytes(file);
    QVERIFY(!loaded.picture.has_value());
    QCOMPARE(loaded.problem, problem);
}

void TestPicture::refusesWhatIsNoFile_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing") << Missing << QStringLiteral("is missing");
    QTest::newRow("a directory") << Directory << QStringLiteral("is a directory, not a file");
    // In MiB both sizes would read 16.0.
    QTest::newRow("one byte over the bound")
        << OneByteOverTheBound
        << QStringLiteral("is too large: %1 bytes, where at most %2 bytes make sense")
               .arg(about::kMaxPictureFileSize + 1)
               .arg(about::kMaxPictureFileSize);
    // Its size reads 0, yet it is not empty.
    QTest::newRow("a link to a file of /proc")
        << LinkToProc << QStringLiteral("is made up by the system as it is read (a file of /proc or /sys), not a "
                                        "stored file");
}

// Each place is set up under the same name, and Missing leaves the path empty. The loader is then
// called directly, since loadBytes() can produce nothing but stored files.
void TestPicture::refusesWhatIsNoFile()
{
    QFETCH(Place, place);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("me1.bmp"));
    switch (place) {
    case Missing:
        break;
    case Directory:
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("me1.bmp")));
        break;
    case OneByteOverTheBound: {
        QFile file(path);
        // A good picture comes first and is then stretched, so its length is the sole reason left
        // to refuse it.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(builtIn()) > 0
                && file.resize(about::kMaxPictureFileSize + 1));
        break;
    }
    case LinkToProc:
        // The first argument is the target, the second the name of the link.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/cmdline"), path));
        break;
    }
    const about::LoadedPicture loaded = about::loadPicture(QFile::encodeName(path));
    QVERIFY(!loaded.picture.has_value());
    QCOMPARE(loaded.problem, problem);
}

// A directory whose name is no UTF-8 is found all the same.
void TestPicture::loadsFromAnyDirectoryName()
{
    // The bytes FC and C1 never occur in valid UTF-8. The path therefore stays a QByteArray all
    // the way, as a detour through QString could lose them.
    const DirectoryNotUtf8 directory("Gebete f\xfcr \xc1vila");
    QVERIFY(directory.isValid());
    const QByteArray path = directory.write("me1.bmp", builtIn());
    QVERIFY(!path.isEmpty());
    const about::LoadedPicture loaded = about::loadPicture(path);
    QVERIFY2(loaded.picture.has_value(), qPrintable(loaded.problem));
    QCOMPARE(loaded.picture->size(), QSize(127, 165));
}

// One size is smaller than the box and the other larger, and the second starts from what the first
// left behind. The top left corner must stay put each time. The red pixel in the far corner would
// be lost or moved if the picture were cropped or scaled.
void TestPicture::imageBoxTakesThePictureSize()
{
    QLabel box;
    box.setGeometry(344, 12, 127, 165);
    for (const QSize size : {QSize(40, 30), QSize(300, 200)}) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkGray);
        picture.setPixel(size.width() - 1, size.height() - 1, qRgb(255, 0, 0));
        about::setImageBoxPicture(&box, picture);
        QCOMPARE(box.geometry(), QRect(QPoint(344, 12), size));
        QCOMPARE(box.pixmap().toImage().convertToFormat(QImage::Format_RGB32), picture);
    }
}

// QLabel and QPixmap need a full QApplication, which this macro sets up when the widgets module is
// in use.
QTEST_MAIN(TestPicture)
#include "test_picture.moc"
