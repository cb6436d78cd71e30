// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The main window as the window tests open it: loaded on Tuesday 21 October
// 2025 (the Sorrowful set), with the protected state in reach.
#pragma once

#include "beadora.h"

#include <QApplication>
#include <QTest>

#include <memory>

struct Window : Beadora {
    using Beadora::PrayerStep;
    using Chaplet::pointerSegments;
};

// Loaded, not yet shown.
inline std::unique_ptr<Window> loadWindow()
{
    auto window = std::make_unique<Window>();
    window->clock = [] { return calendar::LocalDateTime{2025, 10, 21, 9, 30, 0}; };
    window->Form_Load();
    return window;
}

// Loaded, shown and active, so that it takes keys.
inline std::unique_ptr<Window> openWindow()
{
    auto window = loadWindow();
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the window did not become active");
    return window;
}
