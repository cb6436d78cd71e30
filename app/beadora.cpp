// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "beadora.h"

#include "announce.h"
#include "filenames.h"
#include "picturesurface.h"
#include "process.h"

#include <QCloseEvent>
#include <QIcon>
#include <QImageReader>
#include <QKeySequence>
#include <QPixmap>
#include <QShortcut>
#include <QTimer>

const char* const Beadora::IdleHint =
    "You are at the first prayer of the Beadora.  Click on NEXT PRAYER (or press ALT-N) to go to "
    "the next prayer.   Click EXIT (or press ESC) to exit this program.";

namespace {

const QColor Cyan(0, 255, 255);
const QColor Black(0, 0, 0);

constexpr int IdleHintInterval = 10000;

const QString WindowFont = QStringLiteral("Times New Roman");
const QString ControlFont = QStringLiteral("MS Sans Serif");
constexpr double WindowFontPoints = 11.25;
constexpr double ControlFontPoints = 8.25;

template <class Control>
Control* place(Control* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    control->setFixedSize(width, height);
    return control;
}

}  // namespace

Beadora::Beadora() : platform::Window(platform::Window::Kind::Frame)
{
    setObjectName(QStringLiteral("Beadora"));
    setWindowTitle(QStringLiteral("Beadora For Windows, v.5.0"));
    // A fixed dialog frame: title bar and close box, no minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setGeometry(8, 24, 609, 414);
    setFixedSize(609, 414);
    // The PNG reader is built in; letting the reader look further would load
    // every image format plug-in at start-up.
    QImageReader icon(QStringLiteral(":/icon/beadora.png"), "png");
    icon.setAutoDetectImageFormat(false);
    setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));

    QPalette colours = palette();
    colours.setColor(QPalette::Window, Cyan);
    colours.setColor(QPalette::WindowText, Black);
    setPalette(colours);
    setAutoFillBackground(true);

    platform::useSubstituteFonts();
    setFont(platform::fontAt96Dpi(WindowFont, WindowFontPoints));
    const QFont controlFont = platform::fontAt96Dpi(ControlFont, ControlFontPoints);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(IdleHintInterval);

    btnAbout = place(new platform::CommandButton(QStringLiteral("A&bout"), this), "btnAbout", 408, 384, 81, 21);
    btnHelp = place(new platform::CommandButton(QStringLiteral("&Help"), this), "btnHelp", 304, 384, 81, 21);
    cmbMystery = place(new platform::SelectionList(this), "cmbMystery", 12, 384, 285, 20);
    btnPrevious = place(new platform::CommandButton(QStringLiteral("&Previous Prayer"), this), "btnPrevious", 156,
                        360, 141, 21);
    btnNext = place(new platform::CommandButton(QStringLiteral("&Next Prayer"), this), "btnNext", 12, 360, 141, 21);
    Pic = place(new PictureSurface(this), "Pic", 12, 12, 285, 345);
    btnExit = place(new platform::CommandButton(QStringLiteral("E&xit"), this), "btnExit", 516, 384, 81, 21);
    txtMystery = place(new platform::DisplayLabel(this), "txtMystery", 304, 288, 293, 93);
    txtPray = place(new platform::DisplayLabel(this), "txtPray", 304, 16, 293, 273);

    for (QWidget* control : {static_cast<QWidget*>(btnAbout), static_cast<QWidget*>(btnHelp),
                             static_cast<QWidget*>(cmbMystery), static_cast<QWidget*>(btnPrevious),
                             static_cast<QWidget*>(btnNext), static_cast<QWidget*>(Pic),
                             static_cast<QWidget*>(btnExit), static_cast<QWidget*>(txtMystery)})
        control->setFont(controlFont);
    // txtPray has no font of its own: it shows the window's.

    // The surface takes the focus only from the keyboard, so that a screen
    // reader can reach its description of where the user is.
    Pic->setFocusPolicy(Qt::TabFocus);
    Pic->setAccessibleName(QStringLiteral("Chaplet"));
    setTabOrder(Pic, btnNext);
    setTabOrder(btnNext, btnPrevious);
    setTabOrder(btnPrevious, cmbMystery);
    setTabOrder(cmbMystery, btnHelp);
    setTabOrder(btnHelp, btnAbout);
    setTabOrder(btnAbout, btnExit);
    // The first press of Enter or Space goes to the next prayer.
    btnNext->setFocus();
    platform::markKeyboardFocus();
    // The box keeps its size, so a long prayer such as the Creed is read to
    // its end in the tool tip.
    txtPray->showWholeTextOnHover();

    // btnExit is the window's cancel button: Esc presses it from any control.
    auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    cancel->setContext(Qt::WindowShortcut);
    connect(cancel, &QShortcut::activated, btnExit, &QPushButton::click);

    connect(btnNext, &QPushButton::clicked, this, &Beadora::btnNext_Click);
    connect(btnPrevious, &QPushButton::clicked, this, &Beadora::btnPrevious_Click);
    connect(cmbMystery, &platform::SelectionList::clicked, this, &Beadora::cmbMystery_Click);
    connect(btnHelp, &QPushButton::clicked, this, &Beadora::btnHelp_Click);
    connect(btnAbout, &QPushButton::clicked, this, &Beadora::btnAbout_Click);
    connect(btnExit, &QPushButton::clicked, this, &Beadora::btnExit_Click);
    connect(Timer1, &QTimer::timeout, this, &Beadora::Timer1_Timer);
}

Beadora::~Beadora()
{
    delete about;
}

void Beadora::Form_Load()
{
    Timer1->start();
    for (const std::string& set : mysterySetNames())
        platform::appendListEntry(cmbMystery, set);
    buildCrlf();
    fillPrayerText();
    fillMysteryText();
    DravOdurure();
    // Raises cmbMystery_Click, which finds decade 0 and leaves the label empty.
    platform::setSelectedPosition(cmbMystery, static_cast<int16_t>(whichmystery - 1));
    Decade = 0;
    PrayerStep = 1;
    PlacePointer();
}

void Beadora::LoadPrayer()
{
    if (const std::string* prayer = prayerOfStep())
        platform::setLabelText(txtPray, *prayer);
}

void Beadora::LoadMystery()
{
    platform::setLabelText(txtMystery, mysteryOfDecade());
}

void Beadora::PutBead(const int16_t& i)
{
    Chaplet::PutBead(*Pic, i);
}

void Beadora::LiftPointer()
{
    Chaplet::LiftPointer(*Pic);
}

void Beadora::PlacePointer()
{
    LoadPrayer();
    takeDecadeOfStep();
    chooseRoute(PrayerStep);
    LoadMystery();
    drawPointer(*Pic);
    Pic->setAccessibleDescription(platform::toText(whereAt(PrayerStep)));
}

void Beadora::InitVars()
{
    Calendar::InitVars(whichmystery);
}

void Beadora::DravOdurure()
{
    InitVars();
    drawChaplet(*Pic);
}

void Beadora::btnNext_Click()
{
    const int16_t decadeBefore = Decade;
    stepForward();
    LiftPointer();
    PlacePointer();
    announceStep(decadeBefore);
}

void Beadora::btnPrevious_Click()
{
    const int16_t decadeBefore = Decade;
    stepBack();
    LiftPointer();
    PlacePointer();
    announceStep(decadeBefore);
}

void Beadora::announceStep(int16_t decadeBefore)
{
    QString text = txtPray->text();
    if (Decade != decadeBefore && !txtMystery->text().isEmpty())
        text += QStringLiteral("\n\n") + txtMystery->text();
    platform::announce(this, Pic->accessibleDescription(), text);
}

void Beadora::cmbMystery_Click()
{
    chooseSet(platform::selectedPosition(cmbMystery));
    LoadMystery();
    platform::announce(this, cmbMystery->currentText(), txtMystery->text());
}

void Beadora::btnHelp_Click()
{
    // Only the program's own viewer: another "winhelp" on the PATH may be
    // any program at all.
    const QByteArray viewer = platform::programHelper("winhelp");
    const QString problem = platform::startProgram(viewer, {platform::programFile("VODURURE.HLP")});
    if (!problem.isEmpty())
        platform::showMessage(this, windowTitle(),
                              QStringLiteral("The help viewer \"winhelp\" could not be started: %1 %2.")
                                  .arg(platform::fileNameForDisplay(viewer), problem));
}

void Beadora::btnAbout_Click()
{
    if (!about)
        about = new About();
    platform::showWindow(about);
}

void Beadora::btnExit_Click()
{
    ending = true;
    platform::endProgram();
}

void Beadora::Timer1_Timer()
{
    if (Moved == prayers::False) {
        platform::setLabelText(txtMystery, IdleHint);
        // Spoken once: every ten seconds would cut into whatever is being
        // read. A screen reader started later hears it at the next tick.
        if (!hintAnnounced)
            hintAnnounced = platform::announce(this, txtMystery->text(), {});
    }
}

void Beadora::closeEvent(QCloseEvent* event)
{
    // The close box ends the program exactly as Exit does.
    event->accept();
    if (!ending)
        btnExit_Click();
}
