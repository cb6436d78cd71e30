// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Another walk over the same beads, given to the window as a table of its
// own: the pointer, the texts, the position and what a screen reader and a
// braille display get all follow it, with nothing else changed.
#include "picturesurface.h"
#include "window.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

using prayers::Kept;

// Five steps that number with a gap, the fourth on a large bead of the loop,
// the last keeping the bead and decade before it.
const prayers::Step ShortSteps[] = {
    {1, 66, 0, 0, "At the crucifix"},
    {2, 65, 1, 0, "Above the crucifix"},
    {3, 10, 2, 1, "Small bead %1 of decade %2", 1, 1},
    {4, 3, 1, 2, "Large bead of decade %1", 2},
    {9, Kept, 5, Kept, "Last of all"},
};
const prayers::Walk Short{ShortSteps};

struct ShortWindow : Window {
    using Chaplet::PointerBead;
    using Catalogue::MysteryText;
    using Catalogue::PrayerText;
};

// What the last announcement gave a screen reader: its speech and its
// braille line.
struct Heard {
    QString name, description, braille;
};
Heard lastHeard;

void hear(QAccessibleEvent* event)
{
    QAccessibleInterface* said = event->accessibleInterface();
    if (event->type() != QAccessible::ObjectShow || !said || said->role() != QAccessible::Notification)
        return;
    QAccessibleTextInterface* line = said->child(0)->textInterface();
    lastHeard = {said->text(QAccessible::Name), said->text(QAccessible::Description),
                 line->text(0, line->characterCount())};
}

// Every pixel of the pointer's segments, drawn alone, is white in the picture.
bool pointerDrawn(const ShortWindow& w)
{
    PictureSurface alone;
    for (const drawing::Segment& s : w.pointerSegments())
        alone.line(s.x1, s.y1, s.x2, s.y2, drawing::brightWhite);
    const QImage mask = alone.image();
    const QImage picture = w.Pic->image();
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.pixel(x, y) == qRgb(255, 255, 255) && picture.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

}  // namespace

class TestWalk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void followsTheTable_data();
    void followsTheTable();
};

void TestWalk::initTestCase()
{
    QAccessible::installUpdateHandler(hear);
    // The offscreen platform has no screen reader to make its accessibility
    // active; the test stands in for one.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
}

void TestWalk::followsTheTable_data()
{
    QTest::addColumn<QList<int>>("moves");  // +1 Next, -1 Previous
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("bead");
    QTest::addColumn<int>("prayer");
    QTest::addColumn<int>("decade");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("before");  // ahead of the position, as Next from the last step says
    QTest::addColumn<bool>("mysteryHeard");  // the step entered another decade

    QTest::newRow("first") << QList<int>{} << 1 << 66 << 0 << 0 << "At the crucifix" << "" << false;
    QTest::newRow("second") << QList<int>{1} << 2 << 65 << 1 << 0 << "Above the crucifix" << "" << false;
    QTest::newRow("into a decade") << QList<int>{1, 1} << 3 << 10 << 2 << 1 << "Small bead 1 of decade 1" << "" << true;
    QTest::newRow("next decade") << QList<int>{1, 1, 1} << 4 << 3 << 1 << 2 << "Large bead of decade 2" << "" << true;
    QTest::newRow("over the gap, bead and decade kept")
        << QList<int>{1, 1, 1, 1} << 9 << 3 << 5 << 2 << "Last of all" << "" << false;
    QTest::newRow("last to first") << QList<int>{1, 1, 1, 1, 1} << 1 << 66 << 0 << 0 << "At the crucifix"
                                   << "The devotion begins again. " << false;
    QTest::newRow("back from the first, to the last with a bead")
        << QList<int>{-1} << 4 << 3 << 1 << 2 << "Large bead of decade 2" << "" << true;
    QTest::newRow("back from the last") << QList<int>{1, 1, 1, 1, -1} << 4 << 3 << 1 << 2
                                        << "Large bead of decade 2" << "" << false;
}

void TestWalk::followsTheTable()
{
    QFETCH(QList<int>, moves);
    QFETCH(int, step);
    QFETCH(int, bead);
    QFETCH(int, prayer);
    QFETCH(int, decade);
    QFETCH(QString, where);
    QFETCH(QString, before);
    QFETCH(bool, mysteryHeard);

    auto w = std::make_unique<ShortWindow>();
    w->walk = &Short;
    w->clock = [] { return calendar::LocalDateTime{2025, 10, 21, 9, 30, 0}; };
    w->Form_Load();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    lastHeard = {};
    for (const int move : moves)
        (move > 0 ? w->btnNext : w->btnPrevious)->click();

    QCOMPARE(w->PrayerStep, step);
    QCOMPARE(w->PointerBead, bead);
    QVERIFY(pointerDrawn(*w));
    QCOMPARE(w->Decade, decade);
    // A label breaks the catalogue's CR LF as one line break.
    QCOMPARE(w->txtPray->text(), QString::fromStdString(w->PrayerText[size_t(prayer)]).replace("\r\n", "\n"));
    const QString mystery = QString::fromStdString(w->MysteryText[2][size_t(decade)]).replace("\r\n", "\n");
    QCOMPARE(w->txtMystery->text(), mystery);
    QCOMPARE(QAccessible::queryAccessibleInterface(w->Pic)->text(QAccessible::Description), where);
    if (moves.isEmpty())
        return;
    QCOMPARE(lastHeard.name, before + where);
    QVERIFY2(lastHeard.description.startsWith(w->txtPray->text().left(20)), qPrintable(lastHeard.description));
    // The braille line keeps the references as short as the screen shows them.
    const QString shown = mysteryHeard ? w->txtPray->text() + "\n\n" + mystery : w->txtPray->text();
    QCOMPARE(lastHeard.braille, (before + where + ": " + shown).simplified());
}

QTEST_MAIN(TestWalk)
#include "test_walk.moc"
