// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Long use: one window walked 100,000 steps forward and backward, with the set
// of mysteries changed now and then. Built with the sanitizers too, where any
// memory error, undefined behaviour or leak ends the run.
#include "beadora.h"
#include "picturesurface.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <random>

namespace {

struct Window : Beadora {
    using Beadora::PrayerStep;
};

std::unique_ptr<Window> loadedWindow()
{
    auto window = std::make_unique<Window>();
    window->clock = [] { return calendar::LocalDateTime{2025, 10, 21, 9, 30, 0}; };
    window->Form_Load();
    return window;
}

// The step arithmetic, written out on its own: forward 1 ... 66, 100, 1;
// backward 100, 66 ... 1, 66.
int16_t after(int16_t step)
{
    return step == 66 ? 100 : step == 100 ? 1 : step + 1;
}

int16_t before(int16_t step)
{
    return step == 1 || step == 100 ? 66 : step - 1;
}

}  // namespace

class TestLongUse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void hundredThousandSteps();
};

void TestLongUse::initTestCase()
{
    platform::useSubstituteFonts();
}

void TestLongUse::hundredThousandSteps()
{
    constexpr int Steps = 100000;
    auto window = loadedWindow();
    window->show();

    // Runs of 1 to 150 presses of one button, so that both ends wrap again
    // and again; a fixed seed keeps every run the same.
    std::minstd_rand random(20251021);
    std::uniform_int_distribution<int> runLength(1, 150);
    std::uniform_int_distribution<int> setPosition(0, 2);
    int16_t expected = 1;
    int16_t set = window->whichmystery;
    bool forward = true;
    for (int done = 0; done < Steps;) {
        const int run = std::min(runLength(random), Steps - done);
        for (int i = 0; i < run; ++i) {
            (forward ? window->btnNext : window->btnPrevious)->click();
            expected = forward ? after(expected) : before(expected);
            if (window->PrayerStep != expected)
                QFAIL(qPrintable(QStringLiteral("after %1 steps the step is %2, not %3")
                                     .arg(done + i + 1)
                                     .arg(window->PrayerStep)
                                     .arg(expected)));
        }
        done += run;
        forward = !forward;
        if (done % 7 == 0) {
            set = static_cast<int16_t>(setPosition(random) + 1);
            platform::setSelectedPosition(window->cmbMystery, static_cast<int16_t>(set - 1));
        }
        // Let the window paint now and then, as it does between a person's presses.
        if (done % 1000 < run)
            QCoreApplication::processEvents();
    }
    QCOMPARE(window->whichmystery, set);

    // A fresh window walked once round the chaplet and on to the same step,
    // with the same set, must look exactly the same: the texts, the decade and
    // the picture, with one pointer. Lifting a pointer draws its lines in
    // black, which takes bits of the chain with it wherever a pointer ever
    // ran, so the fresh window has to have visited every bead too.
    auto fresh = loadedWindow();
    platform::setSelectedPosition(fresh->cmbMystery, static_cast<int16_t>(set - 1));
    for (int i = 0; i < 67; ++i)
        fresh->btnNext->click();
    while (fresh->PrayerStep != expected)
        fresh->btnNext->click();
    QCOMPARE(window->Decade, fresh->Decade);
    QCOMPARE(window->Moved, prayers::True);
    QCOMPARE(window->txtPray->text(), fresh->txtPray->text());
    QCOMPARE(window->txtMystery->text(), fresh->txtMystery->text());
    QCOMPARE(window->Pic->accessibleDescription(), fresh->Pic->accessibleDescription());
    QVERIFY(window->Pic->image() == fresh->Pic->image());
}

QTEST_MAIN(TestLongUse)
#include "test_long_use.moc"
