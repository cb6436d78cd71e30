// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Qt's offscreen platform with screens of a test's choosing, where its one
// screen of 800 x 800 pixels is too small for what the test shows on it.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The screens as the offscreen platform's configuration names them, for
// instance {"name": "large", "x": 0, "y": 0, "width": 2000, "height": 1400,
// "logicalDpi": 96, "dpr": 1}, the first the primary one. Call it before the
// application exists; the directory holds the configuration while it runs.
inline void useOffscreenScreens(const QTemporaryDir& directory, const QByteArray& screens)
{
    const QString path = directory.filePath(QStringLiteral("screens.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write("{\"screens\": [" + screens + "]}");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
}

// A test's main function, as QTEST_MAIN's, on such screens.
#define OFFSCREEN_SCREENS_MAIN(TestObject, screens)                  \
    int main(int argc, char** argv)                                   \
    {                                                                 \
        const QTemporaryDir directory;                                \
        useOffscreenScreens(directory, screens);                      \
        QApplication app(argc, argv);                                 \
        TestObject test;                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                    \
        return QTest::qExec(&test, argc, argv);                       \
    }
