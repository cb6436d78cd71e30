// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The help viewer on any help file: read from disk as the viewer reads it,
// then shown as HTML or as plain text, on the offscreen platform. Qt's
// rich-text code is not instrumented: the dictionary beside this target
// gives the fuzzer the tags to build deep and odd HTML from.
#include "helpviewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QApplication* application = nullptr;
HelpViewer* viewer = nullptr;
QTemporaryDir* scratch = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    viewer = new HelpViewer;
    scratch = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = scratch->filePath(QStringLiteral("VODURURE.HLP"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();
    // Any regular file this small is shown under some title, or the window
    // says that its HTML nests too deep.
    const bool shown = viewer->showFile(path);
    if (viewer->windowTitle().isEmpty()
        || (!shown && !viewer->toPlainText().endsWith(QLatin1String("levels deep."))))
        std::abort();
    return 0;
}
