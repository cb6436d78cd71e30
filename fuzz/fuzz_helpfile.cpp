// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The help viewer on any help file, as the viewer shows it: read from disk,
// checked, laid out and painted in a window on the offscreen platform. A
// FIFO waits at /tmp/beadora-fuzz-fifo (the seeds name it), so that a
// viewer opening what the HTML names blocks in it. The cells that the
// outline counts before Qt reads the HTML are no fewer than those of the
// tables Qt builds. Qt's rich-text code is not instrumented: the dictionary
// beside this target gives the fuzzer the tags to build deep and odd HTML
// from.
#include "helpviewer.h"
#include "htmloutline.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextFrame>

#include <cstdint>
#include <cstdlib>

#include <sys/stat.h>

namespace {

QApplication* application = nullptr;
HelpViewer* viewer = nullptr;
QTemporaryDir* scratch = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    scratch = new QTemporaryDir;
    // Left for the next run, or for a run beside this one.
    const QString fifo = QDir::temp().filePath(QStringLiteral("beadora-fuzz-fifo"));
    if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0 && !QFileInfo(fifo).exists())
        std::abort();
    viewer = new HelpViewer;
    viewer->show();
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
    // says why not.
    const bool shown = viewer->showFile(path);
    viewer->document()->documentLayout()->documentSize();
    viewer->viewport()->grab();
    if (viewer->windowTitle().isEmpty()
        || (!shown && !viewer->toPlainText().startsWith(QLatin1String("The help file "))))
        std::abort();
    // The outline counts no fewer cells than Qt builds: of a file shown,
    // and of one refused for the cells Qt built.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (Qt::mightBeRichText(text)) {
        const qint64 counted = outlineHtml(text, HelpViewer::MaxNesting, HelpViewer::MaxTableCells).tableCells;
        if ((shown && counted < tableCells(viewer->document()->rootFrame()))
            || (!shown && counted <= HelpViewer::MaxTableCells && viewer->toPlainText().contains(QLatin1String(" cells, "))))
            std::abort();
    }
    return 0;
}
