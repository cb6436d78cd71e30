// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "about.h"

#include "filenames.h"
#include "picture.h"
#include "process.h"
#include "zoom.h"

#include <QEvent>
#include <QFile>
#include <QFont>
#include <QPixmap>

About::About() : platform::Window(platform::Window::Kind::Dialog)
{
    setObjectName(QStringLiteral("About"));
    setAttribute(Qt::WA_DeleteOnClose);
    // 8.25 point at 96 dpi, so that the text fits its box on any screen.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);

    Command1 = new platform::CommandButton({}, this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(216, 192, 65, 33);
    connect(Command1, &QPushButton::clicked, this, &About::Command1_Click);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(344, 12, 127, 165);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFile builtIn(QStringLiteral(":/picture/me1.bmp"));
    builtIn.open(QIODevice::ReadOnly);
    if (const auto builtInPicture = about::decodePicture(builtIn.readAll()).picture)
        showPicture(*builtInPicture);

    Label1 = new platform::DisplayLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 16, 313, 161);

    setGeometry(67, 103, 487, 233);
    Command1->setFocus();
    platform::addZoomKeys(this, [this](int step) { emit zoomAsked(step); });
    Form_Load();
}

void About::Form_Load()
{
    showTexts();

    // A picture file that cannot be shown leaves the built-in picture; one
    // line on standard error says why, for whoever looks after the program.
    const QByteArray path = platform::programFile("me1.bmp");
    const about::LoadedPicture loaded = about::loadPicture(path);
    if (loaded.picture)
        showPicture(*loaded.picture);
    else
        qWarning("The About picture %s %s; the built-in picture is shown.",
                 qPrintable(platform::fileNameForDisplay(path)), qPrintable(loaded.problem));
}

void About::showTexts()
{
    setWindowTitle(tr("About Beadora"));
    Command1->setText(tr("O&k"));
    const QString lineBreak = QStringLiteral("\r\n");
    const QString text = tr("Beadora, version 5.0, was made in 1997 by the Beadora project. Its sign is the picture "
                            "on the right.")
        + lineBreak + lineBreak
        + tr("Beadora leads you through the chaplet one prayer at a time. Pray slowly, and let the mystery of each "
             "decade rest in your heart before you go on to the next bead.")
        + lineBreak + lineBreak
        + tr("If you have any comments or questions, please write to the Beadora project at %1 or visit its home "
             "page at %2 for news.")
              .arg(QStringLiteral(BEADORA_MAKER_EMAIL), QStringLiteral(BEADORA_HOME_PAGE));
    platform::setLabelText(Label1, text.toStdString());
    // A screen reader and a braille display get the paragraphs as sentences
    // on one line: the screen's line breaks would reach them raw.
    Label1->setAccessibleName(Label1->text().simplified());
    // The language in use is the default locale: it tells a screen reader
    // the texts' language.
    setLocale(QLocale());
}

void About::changeEvent(QEvent* event)
{
    // Another language put in use: the texts in it, the picture as it is.
    if (event->type() == QEvent::LanguageChange)
        showTexts();
    platform::Window::changeEvent(event);
}

void About::showPicture(const QImage& shown)
{
    picture = shown;
    about::setImageBoxPicture(Image1, picture);
}

void About::setZoom(double zoom)
{
    platform::zoomWindow(this, platform::fittingZoom(this, zoom));
    if (picture.isNull())
        return;
    if (Image1->size() == picture.size()) {
        Image1->setPixmap(QPixmap::fromImage(picture));
        return;
    }
    // The picture's pixels grow into squares, as at a larger scale of the
    // screen; a picture has no finer drawing to show.
    const qreal dpr = Image1->devicePixelRatioF();
    QPixmap enlarged = QPixmap::fromImage(
        picture.scaled(Image1->size() * dpr, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    enlarged.setDevicePixelRatio(dpr);
    Image1->setPixmap(enlarged);
}

void About::Command1_Click()
{
    close();
}

#include "moc_about.cpp"
