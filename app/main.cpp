// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "beadora.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("BEADORA"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));

    Beadora window;
    window.Form_Load();
    window.show();
    return app.exec();
}
