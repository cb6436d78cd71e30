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
    Label1->readAsSentences();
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

namespace {

// An address with a word joiner after its scheme and after each hyphen, so
// that a line ends in it only at a slash of its path.
QString keptWhole(QString address)
{
    const QString joiner(QChar(0x2060));
    address.replace(QStringLiteral("://"), QStringLiteral("://") + joiner);
    address.replace(QStringLiteral("-"), QStringLiteral("-") + joiner);
    return address;
}

}  // namespace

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
             "page at %2 for news.");
    fullText = text;
    showAddresses();
    // The language in use is the default locale: it tells a screen reader
    // the texts' language.
    setLocale(QLocale());
}

void About::showAddresses()
{
    const QString email = QStringLiteral(BEADORA_MAKER_EMAIL);
    const QString home = QStringLiteral(BEADORA_HOME_PAGE);
    platform::setLabelText(Label1, fullText.arg(email, home).toStdString());
    // The joiners only where a line would end inside an address elsewhere
    // than at a slash: they are not drawn, but they part the letters round
    // them from each other's kerning.
    const QString shown = Label1->text();
    for (const QString& address : {email, home}) {
        const qsizetype at = shown.indexOf(address);
        for (const int start : Label1->lineStarts())
            if (at >= 0 && start > at && start < at + address.size()
                && (shown[start - 1] != QLatin1Char('/') || shown.mid(start - 3, 3) == QStringLiteral("://"))) {
                platform::setLabelText(Label1, fullText.arg(keptWhole(email), keptWhole(home)).toStdString());
                return;
            }
    }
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
    // The text wraps anew at the size.
    showAddresses();
    if (picture.isNull())
        return;
    if (Image1->size() == picture.size()) {
        Image1->setPixmap(QPixmap::fromImage(picture));
        return;
    }
    // Drawn smoothly at the size, as the chaplet is: a picture's pixels
    // grown into squares would show the beads as blocks.
    const qreal dpr = Image1->devicePixelRatioF();
    QPixmap enlarged = QPixmap::fromImage(
        picture.scaled(Image1->size() * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    enlarged.setDevicePixelRatio(dpr);
    Image1->setPixmap(enlarged);
}

void About::Command1_Click()
{
    close();
}

#include "moc_about.cpp"
