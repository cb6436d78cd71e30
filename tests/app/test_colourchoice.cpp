// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The colours chosen in the menu, on the offscreen platform: measured from
// the pixels, dark and high contrast keep the text 7:1 from its ground and
// the focus ring and the pointer 3:1 from what is round them, in the
// window, the menu, About and the help; a choice shows at once, is
// remembered, and as designed brings back every pixel.
#include "about.h"
#include "colourchoice.h"
#include "helpviewer.h"
#include "picturesurface.h"
#include "window.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>

#include <map>
#include <memory>

namespace {

QMenu* openChoices(Window& w)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, w.rect().center(), w.mapToGlobal(w.rect().center()));
    QApplication::sendEvent(&w, &event);
    return w.findChild<QMenu*>(QStringLiteral("choices"));
}

// Chooses the colours as a person does, in the menu.
void chooseInMenu(Window& w, platform::Scheme scheme)
{
    QMenu* choices = openChoices(w);
    QVERIFY(choices);
    auto* colours = w.findChild<QMenu*>(QStringLiteral("colours"));
    QVERIFY(colours);
    for (QAction* item : colours->actions())
        if (item->data().toInt() == int(scheme))
            item->trigger();
    choices->hide();
}

// How far the text in an area stands out from its ground: the ground is the
// area's commonest colour, the text's the pixel farthest from it, the core
// of a letter as it is smoothed.
double textContrast(const QImage& picture, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most)
            std::tie(ground, most) = std::pair(colour, count);
    double farthest = 1;
    for (const auto& [colour, count] : counts)
        farthest = std::max(farthest, platform::contrast(QColor(colour), QColor(ground)));
    return farthest;
}

QImage grabbed(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestColourChoice : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void contrastAsPromised_data();
    void contrastAsPromised();
    void shownAtOnceAndAsDesignedAgain();
    void remembered_data();
    void remembered();

private:
    std::unique_ptr<QTemporaryDir> config;
};

void TestColourChoice::init()
{
    config = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", config->path().toLocal8Bit());
}

void TestColourChoice::cleanup()
{
    platform::useDesignedColours();
}

void TestColourChoice::contrastAsPromised_data()
{
    QTest::addColumn<platform::Scheme>("scheme");
    QTest::newRow("dark") << platform::Scheme::dark;
    QTest::newRow("high contrast") << platform::Scheme::highContrast;
}

void TestColourChoice::contrastAsPromised()
{
    QFETCH(platform::Scheme, scheme);
    auto w = openWindow();
    chooseInMenu(*w, scheme);
    QCOMPARE(w->room<choices::ColourChoice>().chosen(), scheme);
    // On into the first decade, where the mystery's box has its text.
    for (int steps = 0; steps < 20 && w->txtMystery->text().isEmpty(); ++steps)
        w->btnNext->click();
    QVERIFY(!w->txtMystery->text().isEmpty());
    QTRY_VERIFY(w->btnNext->hasFocus());

    // The boxes' text on the window's ground, and the controls' on their
    // faces, inside their frames.
    const QImage window = grabbed(w.get());
    for (QWidget* control : std::initializer_list<QWidget*>{w->txtPray, w->txtMystery, w->btnNext, w->cmbMystery,
                                                            w->btnHelp, w->btnAbout, w->btnExit}) {
        const double ratio = textContrast(window, control->geometry().adjusted(4, 4, -4, -4));
        QVERIFY2(ratio >= 7, qPrintable(QStringLiteral("%1: %2").arg(control->objectName()).arg(ratio)));
    }

    // The ring round Next, against the window outside it and the button's
    // face inside.
    const QRect next = w->btnNext->geometry();
    const int row = next.center().y();
    const QColor ring = window.pixel(next.left() - 1, row);
    QVERIFY(platform::contrast(ring, window.pixel(next.left() - 6, row)) >= 3);
    QVERIFY(platform::contrast(ring, window.pixel(next.left() + 3, row)) >= 3);

    // The pointer: every pixel it draws, against what lies there without it.
    const QImage pointed = w->Pic->image();
    w->LiftPointer();
    const QImage lifted = w->Pic->image();
    int drawn = 0;
    for (int y = 0; y < pointed.height(); ++y)
        for (int x = 0; x < pointed.width(); ++x)
            if (pointed.pixel(x, y) != lifted.pixel(x, y)) {
                ++drawn;
                QVERIFY(platform::contrast(QColor(pointed.pixel(x, y)), QColor(lifted.pixel(x, y))) >= 3);
            }
    QVERIFY(drawn > 0);
    // And against the beads and the chain it passes beside and crosses: every
    // colour of the picture but the black and its own white (the medal's, the
    // arrow's, which it joins).
    QColor pointer;
    QSet<QRgb> others;
    for (int y = 0; y < pointed.height(); ++y)
        for (int x = 0; x < pointed.width(); ++x) {
            if (pointed.pixel(x, y) != lifted.pixel(x, y))
                pointer = QColor(pointed.pixel(x, y));
            others.insert(lifted.pixel(x, y));
        }
    others.remove(lifted.pixel(0, 0));
    others.remove(pointer.rgb());
    QVERIFY(!others.isEmpty());
    for (const QRgb other : others)
        QVERIFY2(platform::contrast(pointer, QColor(other)) >= 3, qPrintable(QColor(other).name()));

    // The menu's entries, each on its own.
    QMenu* choices = openChoices(*w);
    const QImage menu = grabbed(choices);
    for (QAction* entry : choices->actions())
        if (!entry->isSeparator() && entry->isEnabled())
            QVERIFY2(textContrast(menu, choices->actionGeometry(entry).adjusted(20, 1, -1, -1)) >= 7,
                     qPrintable(entry->text()));
    choices->hide();

    // About's texts and its button.
    About about;
    about.show();
    const QImage shown = grabbed(&about);
    for (QWidget* part : about.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (part != about.Image1 && part->isVisible() && part->width() > 8 && part->height() > 8)
            QVERIFY2(textContrast(shown, part->geometry().adjusted(3, 3, -3, -3)) >= 7,
                     qPrintable(part->objectName()));

    // The help viewer, in the colours the program hands it.
    QCOMPARE(qgetenv("BEADORA_COLOURS"), platform::schemeName(scheme).toLatin1());
    HelpViewer help;
    QVERIFY(help.showFile(QStringLiteral(BEADORA_HELP_FILE)));
    help.resize(500, 400);
    const QImage page = grabbed(help.viewport());
    QVERIFY(textContrast(page, page.rect()) >= 7);
}

void TestColourChoice::shownAtOnceAndAsDesignedAgain()
{
    auto w = openWindow();
    QTRY_VERIFY(w->btnNext->hasFocus());
    const QImage designed = grabbed(w.get());
    const QImage picture = grabbed(w->Pic);
    for (const platform::Scheme scheme : {platform::Scheme::dark, platform::Scheme::highContrast}) {
        chooseInMenu(*w, scheme);
        QVERIFY(grabbed(w.get()) != designed);
        QVERIFY(grabbed(w->Pic) != picture);
    }
    chooseInMenu(*w, platform::Scheme::designed);
    QVERIFY(grabbed(w.get()) == designed);
    QVERIFY(grabbed(w->Pic) == picture);
}

void TestColourChoice::remembered_data()
{
    // What the settings file holds, and the colours a start takes from it.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<platform::Scheme>("scheme");
    QTest::newRow("nothing chosen") << QByteArray() << platform::Scheme::designed;
    QTest::newRow("dark") << QByteArray("colours=dark\n") << platform::Scheme::dark;
    QTest::newRow("high contrast") << QByteArray("[General]\ncolours=highContrast\n")
                                   << platform::Scheme::highContrast;
    QTest::newRow("none of the program's") << QByteArray("colours=purple\n") << platform::Scheme::designed;
}

void TestColourChoice::remembered()
{
    QFETCH(QByteArray, file);
    QFETCH(platform::Scheme, scheme);
    if (!file.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(settings::path()).absolutePath()));
        QFile written(settings::path());
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(file);
    }
    if (file.contains("purple"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("names the colours \"purple\""));
    QCOMPARE(settings::rememberedColours(), scheme);

    // A choice in the menu is what the next start finds, beside the rest.
    auto w = openWindow();
    chooseInMenu(*w, platform::Scheme::highContrast);
    QCOMPARE(settings::rememberedColours(), platform::Scheme::highContrast);
    chooseInMenu(*w, platform::Scheme::designed);
    QCOMPARE(settings::rememberedColours(), platform::Scheme::designed);
}

QTEST_MAIN(TestColourChoice)
#include "test_colourchoice.moc"
