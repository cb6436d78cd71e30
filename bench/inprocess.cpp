// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The in-process costs of the program's window beside the baseline's: one
// Next press as handled (the step, the pointer lifted, the refresh), the same
// press handled and painted, both with each choice made and with a screen
// reader listening, one tick of the idle timer, the whole start-up
// drawing, and the window's whole start-up from construction to the first
// painted frame, in English, which loads no translation, and in German, the
// language put in use first as the program does before its window. Runs on
// the offscreen platform, so the X server is not measured here.
#include "aloud.h"
#include "baseline.h"
#include "beadora.h"
#include "language.h"
#include "settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

// Counts what the program's chaplet drawing draws, to show beside the
// baseline's counts.
class DrawingCounter : public drawing::Chaplet, public drawing::Surface {
public:
    std::string count()
    {
        drawChaplet(*this);
        return std::to_string(discs) + " discs, " + std::to_string(lines) + " lines, " + std::to_string(boxes)
            + " boxes";
    }

    void line(double, double, double, double, drawing::Colour) override { ++lines; }
    void box(double, double, double, double, drawing::Colour) override { ++boxes; }
    void circle(double, double, double, drawing::Colour) override { ++discs; }
    void setFillStyle(drawing::FillStyle) override {}
    void setFillColour(drawing::Colour) override {}

private:
    int discs = 0, lines = 0, boxes = 0;
};

std::string baselineCount()
{
    Baseline window;
    window.drawChaplet();
    const Baseline::Counts c = window.drawn();
    return std::to_string(c.discs) + " discs, " + std::to_string(c.lines) + " lines, " + std::to_string(c.boxes)
        + " boxes";
}

void processEvents()
{
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// What a choice, or a screen reader listening, adds to a press: each is made
// before the window is loaded, as the program does with a remembered choice,
// and undone once the benchmark is over.
struct Made {
    std::function<void()> undo = [] {};
};

Made noChoice(Beadora&)
{
    return {};
}

Made mysteriesOfLight(Beadora& window)
{
    window.practice.light = true;
    return {};
}

// Each step is remembered in the settings file, in the benchmark's own folder.
Made goingOn(Beadora& window)
{
    window.practice.goOn = true;
    return {};
}

// A voice stands in for the desktop's and no screen reader runs. The speech
// engine finds no plug-in, so that no speech server is started: what is timed
// is the program's side of reading each prayer aloud.
Made prayingAloud(Beadora& window)
{
    window.practice.aloud = true;
    auto& aloud = window.room<ways::Aloud>();
    aloud.hasVoiceFor = [](const QLocale&) { return true; };
    aloud.screenReaderRunning = [] { return false; };
    const QStringList paths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    return {[paths] { QCoreApplication::setLibraryPaths(paths); }};
}

// The offscreen platform has no screen reader to make its accessibility
// active; the benchmark stands in for one.
Made screenReader(Beadora&)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    return {[] { QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false); }};
}

template <Made (*make)(Beadora&)>
void NextHandled(benchmark::State& state)
{
    Beadora window;
    const Made made = make(window);
    window.Form_Load();
    processEvents();
    for (auto _ : state)
        window.btnNext->click();
    made.undo();
}

template <Made (*make)(Beadora&)>
void NextPainted(benchmark::State& state)
{
    Beadora window;
    const Made made = make(window);
    window.Form_Load();
    window.show();
    processEvents();
    for (auto _ : state) {
        window.btnNext->click();
        processEvents();
    }
    made.undo();
}

// A Next press as its handler runs it: the window is not shown, so nothing is
// queued for painting.
void NextHandled_Program(benchmark::State& state)
{
    NextHandled<noChoice>(state);
}

void NextHandled_Baseline(benchmark::State& state)
{
    Baseline window;
    window.load();
    for (auto _ : state)
        window.nextButton()->click();
}

// A Next press, handled and painted into the window's backing store.
void NextPainted_Program(benchmark::State& state)
{
    NextPainted<noChoice>(state);
}

void NextPainted_Baseline(benchmark::State& state)
{
    Baseline window;
    window.load();
    window.show();
    processEvents();
    for (auto _ : state) {
        window.nextButton()->click();
        processEvents();
    }
}

// One tick of the ten-second timer before the first move, the only work the
// window does while idle.
void tick(QTimer* timer, benchmark::State& state)
{
    if (!QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection))
        state.SkipWithError("the timer's timeout signal cannot be raised");
    processEvents();
    for (auto _ : state) {
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        processEvents();
    }
}

void IdleTick_Program(benchmark::State& state)
{
    Beadora window;
    window.Form_Load();
    window.show();
    processEvents();
    tick(window.Timer1, state);
}

void IdleTick_Baseline(benchmark::State& state)
{
    Baseline window;
    window.load();
    window.show();
    processEvents();
    tick(window.findChild<QTimer*>(), state);
}

// The chaplet drawn as at start-up, before the window is shown.
void StartupDrawing_Program(benchmark::State& state)
{
    Beadora window;
    for (auto _ : state)
        window.DravOdurure();
}

void StartupDrawing_Baseline(benchmark::State& state)
{
    Baseline window;
    for (auto _ : state)
        window.drawChaplet();
}

// Construction, start-up, show and the first frame painted.
template <class Window, void (Window::*load)()>
void Startup(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<Window>();
        ((*window).*load)();
        window->show();
        processEvents();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        processEvents();
        state.ResumeTiming();
    }
}

void Startup_Program(benchmark::State& state)
{
    Startup<Beadora, &Beadora::Form_Load>(state);
}

// The choice of the language to start in, with no --language, and putting it
// in use, as main() runs them before the window: English from a desktop in
// English with no settings file, German from the settings file.
void StartupLanguage(benchmark::State& state, const QByteArray& remembered)
{
    const QString file = settings::path();
    QFile::remove(file);
    if (!remembered.isEmpty()) {
        QDir().mkpath(QFileInfo(file).path());
        QFile written(file);
        written.open(QIODevice::WriteOnly);
        written.write("[General]\nlanguage=" + remembered + "\n");
    }
    for (auto _ : state) {
        const QString language = settings::startLanguage({});
        platform::useLanguage(language);
        state.PauseTiming();
        platform::useLanguage(platform::English);
        processEvents();
        state.ResumeTiming();
    }
}

void StartupLanguage_English(benchmark::State& state)
{
    StartupLanguage(state, {});
}

void StartupLanguage_German(benchmark::State& state)
{
    StartupLanguage(state, "de");
}

void Startup_ProgramInGerman(benchmark::State& state)
{
    platform::useLanguage(QStringLiteral("de"));
    Startup<Beadora, &Beadora::Form_Load>(state);
    platform::useLanguage(platform::English);
}

void Startup_Baseline(benchmark::State& state)
{
    Startup<Baseline, &Baseline::load>(state);
}

}  // namespace

BENCHMARK(NextHandled_Program);
BENCHMARK(NextHandled_Baseline);
BENCHMARK(NextPainted_Program);
BENCHMARK(NextPainted_Baseline);
BENCHMARK(NextHandled<mysteriesOfLight>)->Name("NextHandled_ProgramLight");
BENCHMARK(NextPainted<mysteriesOfLight>)->Name("NextPainted_ProgramLight");
BENCHMARK(NextHandled<goingOn>)->Name("NextHandled_ProgramGoingOn");
BENCHMARK(NextPainted<goingOn>)->Name("NextPainted_ProgramGoingOn");
BENCHMARK(NextHandled<prayingAloud>)->Name("NextHandled_ProgramAloud");
BENCHMARK(NextPainted<prayingAloud>)->Name("NextPainted_ProgramAloud");
BENCHMARK(NextHandled<screenReader>)->Name("NextHandled_ProgramScreenReader");
BENCHMARK(NextPainted<screenReader>)->Name("NextPainted_ProgramScreenReader");
BENCHMARK(IdleTick_Program);
BENCHMARK(IdleTick_Baseline);
BENCHMARK(StartupDrawing_Program);
BENCHMARK(StartupDrawing_Baseline);
BENCHMARK(Startup_Program);
BENCHMARK(Startup_Baseline);
BENCHMARK(StartupLanguage_English);
BENCHMARK(StartupLanguage_German);
BENCHMARK(Startup_ProgramInGerman);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Settings of the benchmark's own, in a desktop in English.
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    platform::useLanguage(platform::English);
    const std::string program = DrawingCounter().count();
    const std::string baseline = baselineCount();
    if (program != baseline) {
        std::fprintf(stderr, "The baseline draws %s, the program %s\n", baseline.c_str(), program.c_str());
        return 1;
    }
    benchmark::AddCustomContext("start-up drawing, both windows", program);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
