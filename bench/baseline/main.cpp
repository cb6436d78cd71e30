// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "baseline.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Baseline window;
    window.load();
    window.show();
    return app.exec();
}
