// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "helpviewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

HelpViewer::HelpViewer()
{
    setReadOnly(true);
    setOpenLinks(false);
    resize(640, 480);
}

bool HelpViewer::showFile(const QString& path)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        showMessage(tr("The help file %1 could not be opened: %2.")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    if (Qt::mightBeRichText(text))
        setHtml(text);
    else
        setPlainText(text);
    const QString title = documentTitle();
    setWindowTitle(title.isEmpty() ? QFileInfo(path).fileName() : title);
    return true;
}

void HelpViewer::showNoFile()
{
    showMessage(tr("No help file was named. Start the help viewer with the path of a help file."));
}

void HelpViewer::showMessage(const QString& message)
{
    setPlainText(message);
    setWindowTitle(tr("Help"));
}
