// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// What a screen reader reads in the window where it differs from the screen.
#include "window.h"

#include <QAccessible>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

class TestReading : public QObject {
    Q_OBJECT
private slots:
    void meditationReadsItsReferencesInWords();
};

namespace {

QString accessibleName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

}  // namespace

void TestReading::meditationReadsItsReferencesInWords()
{
    auto w = loadWindow();
    // Five steps on, into the first decade of the Sorrowful set, while no
    // screen reader listens.
    for (int i = 0; i < 5; ++i)
        w->btnNext->click();
    QVERIFY(w->txtMystery->text().startsWith("1. The Agony in the Garden (Mt 26:36-40)\n\n"));
    // One starts (the offscreen platform has none; the test stands in for
    // one): the box reads in words at once.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QVERIFY(accessibleName(w->txtMystery)
                .startsWith("1. The Agony in the Garden (Matthew, chapter 26, verses 36 to 40)\n\n"));
    QCOMPARE(accessibleName(w->txtMystery).section("\n\n", 1), w->txtMystery->text().section("\n\n", 1));
    // Back out of the decade, the box reads what it shows again.
    w->btnPrevious->click();
    QCOMPARE(w->txtMystery->text(), QString());
    QCOMPARE(accessibleName(w->txtMystery), QString());
    // Into the decade again, with the screen reader listening.
    w->btnNext->click();
    QVERIFY(accessibleName(w->txtMystery).startsWith("1. The Agony in the Garden (Matthew, chapter 26"));
    // A prayer has no references: it reads as it is shown.
    QCOMPARE(accessibleName(w->txtPray), w->txtPray->text());
}

QTEST_MAIN(TestReading)
#include "test_reading.moc"
