// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The screenshots that the software centre's metadata shows are those of the
// real program as it is: the main window on a fixed day a few steps into
// the first decade, the About window and the help, each window alone on the
// X server without a window manager. Each committed picture in
// resources/screenshots equals, pixel for pixel, the window as the program
// shows it now, and has the size the metadata gives. With
// BEADORA_WRITE_SCREENSHOTS naming a folder the pictures are written there
// instead; scripts/screenshots.sh does that for resources/screenshots.
#include "realprogram.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QTest>

namespace {

// The window's client area on the screen.
QRect geometry(const Desktop& desktop, const QString& window)
{
    const QString info = QString::fromUtf8(desktop.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}));
    static const QRegularExpression size(QStringLiteral("Width:\\s+(\\d+)\\s+Height:\\s+(\\d+)"));
    const QRegularExpressionMatch found = size.match(info);
    return found.hasMatch() ? QRect(desktop.origin(window), QSize(found.captured(1).toInt(), found.captured(2).toInt()))
                            : QRect();
}

// The window once it is painted (not all of one colour) and still.
QImage windowPicture(const Desktop& desktop, const QString& window)
{
    const QRect area = geometry(desktop, window);
    if (area.isEmpty())
        return {};
    const auto painted = [&](const QImage& screen) {
        const QImage picture = screen.copy(area);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != picture.pixel(0, 0))
                    return true;
        return false;
    };
    return desktop.settledScreenshot(painted).copy(area).convertToFormat(QImage::Format_RGB32);
}

// The width and height the metadata gives the screenshot of this name.
QSize metainfoSize(const QString& name)
{
    QFile file(QStringLiteral(BEADORA_METAINFO));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("image"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.readElementText().endsWith(QLatin1Char('/') + name + QStringLiteral(".png")))
            return QSize(attributes.value(QLatin1String("width")).toInt(),
                         attributes.value(QLatin1String("height")).toInt());
    }
    return {};
}

// Where two pictures of the same size first differ.
QString firstDifference(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("pixel %1,%2").arg(x).arg(y);
    return {};
}

}  // namespace

class TestScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_NEEDED_TOOLS(); }
    void screenshot_data();
    void screenshot();
};

void TestScreenshots::screenshot_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("steps");        // presses of Next Prayer first
    QTest::addColumn<QString>("key");      // then this key, if any
    QTest::addColumn<QString>("title");    // of the window shown
    QTest::newRow("main window") << "main-window" << 9 << "" << "Beadora For Windows, v.5.0";
    QTest::newRow("About") << "about" << 0 << "alt+b" << "About Beadora";
    QTest::newRow("help") << "help" << 0 << "alt+h" << "Beadora Help";
}

void TestScreenshots::screenshot()
{
    QFETCH(QString, name);
    QFETCH(int, steps);
    QFETCH(QString, key);
    QFETCH(QString, title);

    Desktop desktop;
    QVERIFY(desktop.isReady());
    // A Wednesday: the Glorious mysteries, whatever day the test runs.
    RealProgram program(desktop, fakedClock(QStringLiteral("UTC"), QStringLiteral("@2026-12-23 12:00:00")));
    QVERIFY(program.waitForWindow());
    QVERIFY(program.waitForControls());
    // The chaplet tells where the walk is, differently at every step.
    const auto where = [](RealProgram& p) {
        return p.node([](const QJsonObject& node) { return node.value("name").toString() == "Chaplet"; })
            .value("description")
            .toString();
    };
    for (int i = 0; i < steps; ++i) {
        const QString before = where(program);
        program.key(QStringLiteral("alt+n"));
        QVERIFY(program.waitFor([&](RealProgram& p) { return where(p) != before; }));
    }
    if (steps > 0)
        QCOMPARE(where(program), QStringLiteral("Decade 1, Hail Mary 3 of 10"));
    if (!key.isEmpty())
        program.key(key);
    QStringList windows;
    QVERIFY2(program.waitFor([&](RealProgram&) { return !(windows = desktop.windowsNamed(title)).isEmpty(); }, 20000),
             qPrintable(title));
    const QImage shown = windowPicture(desktop, windows.first());
    QVERIFY(!shown.isNull());

    const QString path = QStringLiteral("%1/%2.png").arg(qEnvironmentVariable("BEADORA_WRITE_SCREENSHOTS"), name);
    if (qEnvironmentVariableIsSet("BEADORA_WRITE_SCREENSHOTS")) {
        QVERIFY2(shown.save(path, "PNG"), qPrintable(path));
    } else {
        const QImage committed = QImage(QStringLiteral(BEADORA_SCREENSHOTS_DIR "/") + name + QStringLiteral(".png"))
                                     .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(committed.size(), shown.size());
        QVERIFY2(committed == shown, qPrintable(QStringLiteral("resources/screenshots/%1.png differs at %2: "
                                                               "scripts/screenshots.sh makes it anew")
                                                    .arg(name, firstDifference(committed, shown))));
    }
    QCOMPARE(metainfoSize(name), shown.size());
}

QTEST_GUILESS_MAIN(TestScreenshots)
#include "test_screenshots.moc"
