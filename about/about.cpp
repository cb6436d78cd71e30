// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "about.h"

#include "filenames.h"
#include "picture.h"
#include "process.h"

#include <QFile>
#include <QFont>

#include <string>

namespace {

const char kParagraph1[] =
    "Beadora, version 5.0, was made in 1997 by the Beadora project. Its sign is the picture on the right.";
const char kParagraph2[] =
    "Beadora leads you through the chaplet one prayer at a time. Pray slowly, and let the mystery of each "
    "decade rest in your heart before you go on to the next bead.";
const char kParagraph3[] =
    "If you have any comments or questions, please write to the Beadora project at " BEADORA_MAKER_EMAIL
    " or visit its home page at " BEADORA_HOME_PAGE " for news.";

}  // namespace

About::About() : platform::Window(platform::Window::Kind::Dialog)
{
    setObjectName(QStringLiteral("About"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About Beadora"));
    // 8.25 point at 96 dpi, so that the text fits its box on any screen.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);

    Command1 = new platform::CommandButton(QStringLiteral("O&k"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(216, 192, 65, 33);
    connect(Command1, &QPushButton::clicked, this, &About::Command1_Click);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(344, 12, 127, 165);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFile builtIn(QStringLiteral(":/picture/me1.bmp"));
    builtIn.open(QIODevice::ReadOnly);
    if (const auto picture = about::decodePicture(builtIn.readAll()).picture)
        about::setImageBoxPicture(Image1, *picture);

    Label1 = new platform::DisplayLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 16, 313, 161);

    setGeometry(67, 103, 487, 233);
    Command1->setFocus();
    Form_Load();
}

void About::Form_Load()
{
    const std::string lineBreak = "\r\n";
    platform::setLabelText(Label1, kParagraph1 + lineBreak + lineBreak + kParagraph2 + lineBreak + lineBreak
                                       + kParagraph3);

    // A picture file that cannot be shown leaves the built-in picture; one
    // line on standard error says why, for whoever looks after the program.
    const QByteArray path = platform::programFile("me1.bmp");
    const about::LoadedPicture loaded = about::loadPicture(path);
    if (loaded.picture)
        about::setImageBoxPicture(Image1, *loaded.picture);
    else
        qWarning("The About picture %s %s; the built-in picture is shown.",
                 qPrintable(platform::fileNameForDisplay(path)), qPrintable(loaded.problem));
}

void About::Command1_Click()
{
    close();
}
