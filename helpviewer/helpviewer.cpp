// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "helpviewer.h"

#include "outsidefile.h"

#include <QDir>
#include <QFileInfo>

HelpViewer::HelpViewer()
{
    setReadOnly(true);
    setOpenLinks(false);
    resize(640, 480);
}

bool HelpViewer::showFile(const QString& path)
{
    const platform::OutsideFileContents file = platform::readOutsideFile(path, MaxFileSize);
    if (!file.problem.isEmpty()) {
        showMessage(tr("The help file %1 could not be opened: it %2.")
                        .arg(QDir::toNativeSeparators(path), file.problem));
        return false;
    }
    showContents(file.bytes, QFileInfo(path).fileName());
    return true;
}

void HelpViewer::showContents(const QByteArray& contents, const QString& name)
{
    const QString text = QString::fromUtf8(contents);
    if (Qt::mightBeRichText(text))
        setHtml(text);
    else
        setPlainText(text);
    const QString title = documentTitle();
    setWindowTitle(title.isEmpty() ? name : title);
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
