// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Runs the real program on a virtual X display of its own and drives it as a
// person would: real key presses (XTEST through xdotool), screenshots of the
// screen, and the controls read through the accessibility bus.
#pragma once

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// The first of the tools that this test's CMake names (beadora_needs) that is
// not installed, as on a build machine without an X server; empty if all are.
QString missingTool(const QString& needs);

// In initTestCase: skips the whole test, naming the missing tool.
#define SKIP_WITHOUT_NEEDED_TOOLS()                                                          \
    do {                                                                                     \
        if (const QString missing = missingTool(QStringLiteral(BEADORA_NEEDS)); !missing.isEmpty()) \
            QSKIP(qPrintable(missing + QStringLiteral(" is not installed")));                \
    } while (false)

// How long a test waits for any one effect before it gives up: long enough
// for a loaded machine of two cores running other tests beside it. A test
// that passes never waits this long.
inline constexpr int Patience = 60000;

// An X server with its own session bus (for the accessibility bus). By
// default there is no window manager: the tests give the focus and ask for
// closing themselves. With openbox, the window manager frames, stacks,
// minimises and activates the windows as on a desktop.
class Desktop {
public:
    enum class WindowManager { none, openbox };
    // The accessibility bus is brought up before any program starts, or only
    // when a screen reader (or another client of the bus) first asks for it,
    // as on a desktop where nothing had used it yet.
    enum class AccessibilityBus { atStart, onDemand };

    // The screen is 1280 x 1024 pixels unless told otherwise.
    explicit Desktop(WindowManager manager = WindowManager::none,
                     AccessibilityBus accessibility = AccessibilityBus::atStart, QSize screen = {1280, 1024});
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    bool isReady() const { return !display.isEmpty() && !busAddress.isEmpty() && managerReady; }
    bool hasWindowManager() const { return manager != WindowManager::none; }
    // The environment of what runs on this display: in English, with no
    // language chosen, and settings of this desktop's own, never the user's.
    QProcessEnvironment environment() const;
    // Runs a command on this display and returns its standard output.
    QByteArray run(const QString& program, const QStringList& arguments, int timeoutMs = Patience) const;
    QImage screenshot() const;
    // A screenshot taken once `until` holds for it and two in a row are then
    // the same, so that a change the program is still painting is neither
    // missed nor caught half done.
    QImage settledScreenshot(const std::function<bool(const QImage&)>& until = {}) const;
    // The X window ids that `xdotool search` finds with these criteria.
    // Without --all, a window that meets any one of them is found.
    QStringList search(const QStringList& criteria) const;
    // The X window ids of the visible windows with exactly this title.
    QStringList windowsNamed(const QString& title) const;
    // Gives a window the X focus, as a window manager would on a click;
    // false if it does not have it then.
    bool focus(const QString& window) const;
    // The window that has the X focus, as a decimal X id like xdotool's.
    QString focusedWindow() const;
    // Asks a window to close, as a click on a window manager's close box
    // does; false if the request could not be sent.
    bool closeWindow(const QString& window) const;
    // A property of a window (or of the root window for an empty id) as
    // xprop prints it, without the name.
    QString property(const QString& window, const QString& name) const;
    // The window the window manager has made active, as a decimal X id like
    // xdotool's; empty if none.
    QString activeWindow() const;
    // The top-left corner of a window's client area on the screen.
    QPoint origin(const QString& window) const;
    // A window's client area on the screen, in the screen's pixels; empty
    // if the window is not there.
    QRect clientArea(const QString& window) const;
    // The same with the window manager's frame round it; empty until framed.
    QRect framedArea(const QString& window) const;
    // Moves the mouse pointer to a point on the screen.
    void moveMouse(QPoint onScreen) const;

    QString display;
    QString busAddress;

private:
    bool startWindowManager();

    WindowManager manager;
    bool managerReady = true;
    QTemporaryDir runtimeDirectory;
    QProcess xserver;
    QProcess bus;
    QProcess windowManager;
};

// Asks a process to end, and kills it if it has not within graceMs.
void stopProcess(QProcess& process, int graceMs = 3000);
// A text file's contents, or nothing if it cannot be read.
QString readTextFile(const QString& path);
// Writes a small file of the test's own, such as a configuration it hands a
// program; what cannot be written shows as the program's failure.
void writeTextFile(const QString& path, const QByteArray& content);
// Marks a folder that a copy of the built program is put in as a build tree,
// where the program takes its files from beside it, as in build/program.
bool markAsBuildTree(const QString& directory);

// The environment that runs the program in this time zone with its clock
// set by libfaketime; `fakeTime` is what FAKETIME takes, such as
// "@2025-04-20 12:00:00".
QProcessEnvironment fakedClock(const QString& zone, const QString& fakeTime);

// Whether an accessible node, as RealProgram gives it, has this state.
bool hasState(const QJsonObject& node, const QString& state);

class RealProgram {
public:
    // What to start and how.
    struct Start {
        QString program;       // empty: the built program
        QStringList arguments;
        // The caption of the window it shows first; empty: the main window's,
        // "Beadora For Windows, v.5.0" in whatever language it speaks.
        QString caption;
        // Variables added to the desktop's environment (TZ, the faketime
        // preload, QT_SCALE_FACTOR), and variables taken out of it.
        QProcessEnvironment extra;
        QStringList unset;
        QString errorFile;  // its standard error; empty: the test's own
    };

    RealProgram(Desktop& desktop, const Start& start);
    // Starts the program; extra variables go into its environment.
    explicit RealProgram(Desktop& desktop, const QProcessEnvironment& extra = {}, const QString& program = {});
    // The same, with the program's standard error written to errorFile
    // instead of the test's.
    RealProgram(Desktop& desktop, const QProcessEnvironment& extra, const QString& program,
                const QString& errorFile);
    // The built program with these arguments; its standard error goes to
    // errorFile if one is named.
    RealProgram(Desktop& desktop, const QStringList& arguments, const QProcessEnvironment& extra = {},
                const QString& errorFile = {});
    ~RealProgram();

    static QString builtProgram();
    // The help viewer and the help file beside the built program.
    static QString builtViewer();
    static QString builtHelpFile();
    // The built help viewer started on these arguments, as from a terminal,
    // showing its window with this caption.
    static Start viewer(const QStringList& arguments, const QString& caption,
                        const QProcessEnvironment& extra = {});

    // Waits until the window with the caption is mapped, then gives it the X
    // focus (under a window manager: until the window manager has made it
    // active).
    bool waitForWindow(int timeoutMs = Patience);
    QString windowId() const { return window; }
    // Gives the window the X focus again, as a click on it would; false if
    // it did not get it.
    [[nodiscard]] bool focusWindow();
    // Clicks a mouse button (1 the left, 3 the right) at a point of the main
    // window's client area.
    void click(QPoint inWindow, int button = 1);
    // Asks the window to close, as a click on a window manager's close box
    // does; false if the request could not be sent.
    bool clickCloseBox();
    // Sends real key presses, such as "alt+n" or "Escape".
    void key(const QString& keys);
    // Holds a key such as "ctrl" down, and lets go of it: Orca takes the
    // modifiers of the last key event it heard for those of a caret
    // movement, so a person lets go of Ctrl only once it has read the line
    // that Ctrl+End reached.
    void keyDown(const QString& key);
    void keyUp(const QString& key);
    // The accessible tree, flattened; empty until the program is on the bus.
    QJsonArray controls();
    // The accessible node with this role whose extents begin at (x, y) in the
    // window, or an empty object.
    QJsonObject control(const QString& role, int x, int y);
    // The first accessible node that matches, or an empty object.
    QJsonObject node(const std::function<bool(const QJsonObject&)>& matches);
    // The first with this role whose name begins so.
    QJsonObject node(const QString& role, const QString& nameStart = {});
    // The name of the control(role, x, y).
    QString nameAt(const QString& role, int x, int y);
    // What the prayer box and the mystery box show, as a screen reader reads it.
    QString prayer() { return nameAt(QStringLiteral("label"), 304, 16); }
    QString mystery() { return nameAt(QStringLiteral("label"), 304, 288); }
    // Waits until the program is on the accessibility bus.
    bool waitForControls(int timeoutMs = Patience);
    // Polls the accessible tree until the condition holds.
    bool waitFor(const std::function<bool(RealProgram&)>& condition, int timeoutMs = Patience);
    // Waits for the program to end; -1 if it did not, else its exit status.
    int waitForExit(int timeoutMs = Patience);
    qint64 pid() const { return process.processId(); }

private:
    Desktop& desktop;
    const QString caption;
    QProcess process;
    // The name of this program's connection to the accessibility bus, once
    // made.
    QString accessibilityBus;
    QString window;
};
