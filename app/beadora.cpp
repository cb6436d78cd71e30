// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "beadora.h"

#include "aloud.h"
#include "announce.h"
#include "brailled.h"
#include "colourchoice.h"
#include "companion.h"
#include "filenames.h"
#include "goingon.h"
#include "language.h"
#include "languagechoice.h"
#include "light.h"
#include "luminous.h"
#include "menu.h"
#include "picturesurface.h"
#include "wording.h"
#include "process.h"
#include "walkchoice.h"
#include "wholetext.h"
#include "zoom.h"
#include "zoomchoice.h"

#include <QCloseEvent>
#include <QIcon>
#include <QImageReader>
#include <QKeySequence>
#include <QPixmap>
#include <QShortcut>
#include <QTimer>

const char* const Beadora::IdleHint = QT_TRANSLATE_NOOP(
    "Beadora",
    "You are at the first prayer of the Beadora.  Click on NEXT PRAYER (or press ALT-N) to go to "
    "the next prayer.   Click EXIT (or press ESC) to exit this program.");

namespace {

constexpr int IdleHintInterval = 10000;

const QString WindowFont = QStringLiteral("Times New Roman");
const QString ControlFont = QStringLiteral("MS Sans Serif");
constexpr double WindowFontPoints = 11.25;
constexpr double ControlFontPoints = 8.25;

// The help in the language in use, beside the English VODURURE.HLP.
QByteArray helpFileName()
{
    const QString language = platform::languageInUse();
    return language == platform::English ? QByteArrayLiteral("VODURURE.HLP")
                                         : QStringLiteral("VODURURE.%1.HLP").arg(language).toLatin1();
}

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

    useGround(platform::Scheme::designed);
    setAutoFillBackground(true);

    platform::useSubstituteFonts();
    setFont(platform::fontAt96Dpi(WindowFont, WindowFontPoints));
    const QFont controlFont = platform::fontAt96Dpi(ControlFont, ControlFontPoints);

    helpViewer = new platform::CompanionProgram(this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(IdleHintInterval);

    btnAbout = place(new platform::CommandButton({}, this), "btnAbout", 408, 384, 81, 21);
    btnHelp = place(new platform::CommandButton({}, this), "btnHelp", 304, 384, 81, 21);
    cmbMystery = place(new platform::SelectionList(this), "cmbMystery", 12, 384, 285, 20);
    btnPrevious = place(new platform::CommandButton({}, this), "btnPrevious", 156, 360, 141, 21);
    btnNext = place(new platform::CommandButton({}, this), "btnNext", 12, 360, 141, 21);
    Pic = place(new PictureSurface(this), "Pic", 12, 12, 285, 345);
    // Focused, its braille line shows where the user is, as speech says it.
    platform::brailleDescription(Pic);
    btnExit = place(new platform::CommandButton({}, this), "btnExit", 516, 384, 81, 21);
    txtMystery = place(new platform::DisplayLabel(this), "txtMystery", 304, 288, 293, 93);
    txtPray = place(new platform::DisplayLabel(this), "txtPray", 304, 16, 293, 273);
    showCaptions();

    for (QWidget* control : {static_cast<QWidget*>(btnAbout), static_cast<QWidget*>(btnHelp),
                             static_cast<QWidget*>(cmbMystery), static_cast<QWidget*>(btnPrevious),
                             static_cast<QWidget*>(btnNext), static_cast<QWidget*>(Pic),
                             static_cast<QWidget*>(btnExit), static_cast<QWidget*>(txtMystery)})
        control->setFont(controlFont);
    // txtPray has no font of its own: it shows the window's.

    // The surface takes the focus only from the keyboard, so that a screen
    // reader can reach its description of where the user is.
    Pic->setFocusPolicy(Qt::TabFocus);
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
    // The list has no menu of its own, so that a right-click on it opens the
    // window's menu of choices.
    cmbMystery->setContextMenuPolicy(Qt::NoContextMenu);

    connect(btnNext, &QPushButton::clicked, this, &Beadora::btnNext_Click);
    connect(btnPrevious, &QPushButton::clicked, this, &Beadora::btnPrevious_Click);
    connect(cmbMystery, &platform::SelectionList::clicked, this, &Beadora::cmbMystery_Click);
    connect(btnHelp, &QPushButton::clicked, this, &Beadora::btnHelp_Click);
    connect(btnAbout, &QPushButton::clicked, this, &Beadora::btnAbout_Click);
    connect(btnExit, &QPushButton::clicked, this, &Beadora::btnExit_Click);
    connect(Timer1, &QTimer::timeout, this, &Beadora::Timer1_Timer);

    // No step has announced where the window opens, at the first prayer or
    // where the user stopped: it is read as the window opens.
    platform::whenOpenedToScreenReader(this, [this] {
        if (!stepped)
            sayPlace({});
    });
    // Where am I: a function key, the same in every keyboard layout, that
    // neither Orca's desktop nor its laptop keys take without Orca's own key.
    auto* whereAmI = new QShortcut(QKeySequence(Qt::Key_F6), this);
    whereAmI->setContext(Qt::WindowShortcut);
    connect(whereAmI, &QShortcut::activated, this, [this] { sayPlace({}); });
    // Shift+F6 takes the keyboard to the prayer box, which Tab passes by: its
    // braille line then holds the whole prayer, to be read at one's own
    // pace; Tab goes on from it to the controls after it.
    auto* toPrayer = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), this);
    toPrayer->setContext(Qt::WindowShortcut);
    connect(toPrayer, &QShortcut::activated, this, [this] { txtPray->setFocus(Qt::ShortcutFocusReason); });

    // The groups of the menu of choices, in its order: the languages, the
    // zoom, long prayers shown whole, the colours, the ways of praying and the wording,
    // what is prayed on the beads; each entry a room of its own.
    const std::vector<choices::Group> groups = {
        {new choices::LanguageChoice(*this)},
        {new choices::ZoomChoice(*this)},
        {new choices::WholeText(*this)},
        {new choices::ColourChoice(*this)},
        {new ways::Light(*this), new ways::GoingOn(*this), new ways::Aloud(*this), new ways::Wording(*this)},
        {new choices::WalkChoice(*this)},
    };
    for (const choices::Group& group : groups)
        rooms.insert(rooms.end(), group.begin(), group.end());
    new choices::Menu(*this, groups);
}

template <class Hook, class... Arguments>
void Beadora::tellRooms(Hook hook, Arguments... arguments)
{
    for (choices::Room* room : rooms)
        (room->*hook)(arguments...);
}

Beadora::~Beadora()
{
    delete about;
}

void Beadora::showCaptions()
{
    // The language in use is the default locale: it tells a screen reader
    // the texts' language.
    setLocale(QLocale());
    setWindowTitle(tr("Beadora For Windows, v.5.0"));
    btnAbout->setText(tr("A&bout"));
    btnHelp->setText(tr("&Help"));
    btnPrevious->setText(tr("&Previous Prayer"));
    btnNext->setText(tr("&Next Prayer"));
    btnExit->setText(tr("E&xit"));
    Pic->setAccessibleName(tr("Chaplet"));
}

void Beadora::Form_Load()
{
    Timer1->start();
    withLight = practice.light;
    fillList();
    buildCrlf();
    fillPrayerText();
    fillMercyText();
    fillMysteryText();
    fillLuminousText();
    DravOdurure();
    // A walk with sets of its own begins with its first step's.
    if (const std::optional<int16_t> set = walk->setAt(walk->first()))
        whichmystery = *set;
    // Raises cmbMystery_Click, which finds decade 0 and leaves the label empty.
    platform::setSelectedPosition(cmbMystery, listedPosition());
    Decade = 0;
    PrayerStep = walk->first();
    PlacePointer();
    tellRooms(&choices::Room::loaded);
}

void Beadora::fillList()
{
    // A walk without sets says so in the list, which it greys.
    const bool sets = walk->sets != prayers::Sets::None;
    cmbMystery->setEnabled(sets);
    if (!sets)
        platform::appendListEntry(cmbMystery, choices::noSetsText().toStdString());
    for (const std::string& set : setNames())
        platform::appendListEntry(cmbMystery, set);
}

bool Beadora::listsLight() const
{
    return withLight || walk->sets == prayers::Sets::Own;
}

int16_t Beadora::listedPosition() const
{
    return walk->sets == prayers::Sets::None ? int16_t(0) : prayers::positionOfSet(whichmystery, listsLight());
}

std::vector<std::string> Beadora::setNames() const
{
    return walk->sets == prayers::Sets::None ? std::vector<std::string>() : prayers::listedSetNames(listsLight());
}

void Beadora::LoadPrayer()
{
    if (const std::string* prayer = prayerOfStep())
        platform::setLabelText(txtPray, *prayer);
}

void Beadora::LoadMystery()
{
    platform::setLabelText(txtMystery, mysteryOfDecade());
    hintShown = false;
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
    // The list follows a walk through sets of its own.
    if (walk->sets == prayers::Sets::Own)
        cmbMystery->setCurrentIndex(prayers::positionOfSet(whichmystery, true));
    if (const std::optional<int16_t> bead = walk->beadAt(PrayerStep))
        chooseRoute(*bead);
    LoadMystery();
    drawPointer(*Pic);
    describePlace();
}

void Beadora::describePlace()
{
    Pic->setAccessibleDescription(platform::toText(walk->whereAt(PrayerStep)));
}

void Beadora::InitVars()
{
    if (withLight)
        Calendar::InitVarsWithLight(whichmystery);
    else
        Calendar::InitVars(whichmystery);
}

void Beadora::DravOdurure()
{
    InitVars();
    drawChaplet(*Pic);
}

void Beadora::btnNext_Click()
{
    stepped = true;
    const int16_t decadeBefore = Decade;
    const bool beginsAgain = PrayerStep == walk->last();
    stepForward();
    LiftPointer();
    PlacePointer();
    // On the screen the pointer's jump shows it; a listener is told.
    announceStep(decadeBefore, beginsAgain ? tr("The devotion begins again.") : QString());
    tellRooms(&choices::Room::stepTaken, decadeBefore);
}

void Beadora::btnPrevious_Click()
{
    stepped = true;
    const int16_t decadeBefore = Decade;
    stepBack();
    LiftPointer();
    PlacePointer();
    announceStep(decadeBefore);
    tellRooms(&choices::Room::stepTaken, decadeBefore);
}

void Beadora::announceStep(int16_t decadeBefore, const QString& before)
{
    if (!platform::screenReaderListens())
        return;
    const QString where = Pic->accessibleDescription();
    platform::announce(this, before.isEmpty() ? where : before + QLatin1Char(' ') + where, stepText(decadeBefore));
}

void Beadora::sayPlace(const QString& before)
{
    // Inside a decade its mystery too; outside one the mystery box is empty
    // or holds the idle hint.
    announceStep(Decade == 0 ? Decade : int16_t(-1), before);
}

void Beadora::say(const QString& heading, const QString& text)
{
    platform::announce(this, heading, text);
}

QString Beadora::stepText(int16_t decadeBefore) const
{
    QString text = txtPray->text();
    if (Decade != decadeBefore && !txtMystery->text().isEmpty())
        text += QStringLiteral("\n\n") + txtMystery->text();
    return text;
}

void Beadora::cmbMystery_Click()
{
    if (walk->sets == prayers::Sets::None)
        return;
    if (walk->sets == prayers::Sets::Own) {
        goToSet(prayers::setAtPosition(platform::selectedPosition(cmbMystery), true));
        return;
    }
    chooseSet(platform::selectedPosition(cmbMystery));
    LoadMystery();
    // The screen reader names a set chosen in the open list itself, as the
    // focus comes back to the list.
    if (!roomSelects)
        platform::announce(this, cmbMystery->choiceFromOpenList() ? QString() : cmbMystery->currentText(),
                           txtMystery->text());
    tellRooms(&choices::Room::setChanged);
}

void Beadora::btnHelp_Click()
{
    // Only the program's own viewer: another "winhelp" on the PATH may be
    // any program at all.
    const QByteArray viewer = platform::programHelper("winhelp");
    const QString problem = helpViewer->showOrStart(viewer, {platform::programFile(helpFileName().constData())});
    if (!problem.isEmpty())
        platform::showMessage(this, windowTitle(),
                              tr("The help viewer \"winhelp\" could not be started: %1 %2.")
                                  .arg(platform::fileNameForDisplay(viewer), problem));
}

void Beadora::btnAbout_Click()
{
    if (!about) {
        about = new About();
        tellRooms(&choices::Room::aboutOpened, std::ref(*about));
    }
    platform::showWindow(about);
}

void Beadora::btnExit_Click()
{
    ending = true;
    // The viewer goes first: the keyboard and a screen reader would land in
    // it as the window closes.
    helpViewer->end();
    platform::endProgram();
}

void Beadora::Timer1_Timer()
{
    if (Moved == prayers::False) {
        showHint();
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

void Beadora::showHint()
{
    platform::setLabelText(txtMystery, tr(IdleHint).toStdString());
    hintShown = true;
}

void Beadora::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        showLanguage();
    platform::Window::changeEvent(event);
}

void Beadora::showLanguage()
{
    showCaptions();
    buildCrlf();
    fillPrayerText();
    fillMercyText();
    fillMysteryText();
    fillLuminousText();
    // The list keeps its selection, and no choice is made.
    auto sets = setNames();
    if (walk->sets == prayers::Sets::None)
        sets.push_back(choices::noSetsText().toStdString());
    for (int position = 0; position < cmbMystery->count() && position < int(sets.size()); ++position)
        cmbMystery->setItemText(position, platform::toText(sets[size_t(position)]));
    // As the refresh shows them, without a step or the pointer moving.
    const bool hint = hintShown;
    LoadPrayer();
    LoadMystery();
    if (hint)
        showHint();
    describePlace();
}

void Beadora::showAtZoom(double zoom)
{
    platform::zoomWindow(this, zoom);
    Pic->setZoom(zoom);
    drawAnew();
    if (about)
        about->setZoom(zoom);
}

void Beadora::showInColours(platform::Scheme scheme)
{
    // The controls, the menu, About and the tool tip follow the program's
    // colours; the window's ground and the drawing are its own.
    platform::useColours(scheme);
    useGround(scheme);
    Pic->setColours(scheme);
    drawAnew();
}

void Beadora::useGround(platform::Scheme scheme)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, platform::schemeGround(scheme));
    colours.setColor(QPalette::WindowText, platform::schemeText(scheme));
    setPalette(colours);
}

void Beadora::drawAnew()
{
    // As the start-up drew it, on the picture made anew.
    drawChaplet(*Pic);
    if (PointerShown)
        drawPointer(*Pic);
}

bool Beadora::event(QEvent* event)
{
    const bool handled = platform::Window::event(event);
    // A window manager frames the window after it is shown; by the time the
    // window is active, the frame is known.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Move
        || event->type() == QEvent::ScreenChangeInternal)
        tellRooms(&choices::Room::windowPlaced);
    return handled;
}

void Beadora::walkTo(int16_t step)
{
    while (PrayerStep != step) {
        stepForward();
        LiftPointer();
        PlacePointer();
    }
}

void Beadora::listSets()
{
    cmbMystery->clear();
    fillList();
}

void Beadora::selectSet(int16_t set)
{
    // A walk without sets has its one entry. The room that selects tells of
    // it itself.
    roomSelects = true;
    platform::setSelectedPosition(cmbMystery, walk->sets == prayers::Sets::None
                                                  ? int16_t(0)
                                                  : prayers::positionOfSet(set, listsLight()));
    roomSelects = false;
}

void Beadora::goToSet(int16_t set)
{
    // The list following the walk, or the set already being prayed.
    if (set == whichmystery)
        return;
    const int16_t decadeBefore = Decade;
    for (const prayers::Step& step : walk->steps)
        if (step.set == set && step.decade == 1) {
            PrayerStep = step.number;
            break;
        }
    Moved = prayers::True;
    LiftPointer();
    PlacePointer();
    announceStep(decadeBefore);
    tellRooms(&choices::Room::stepTaken, decadeBefore);
}

void Beadora::useWalk(const prayers::Walk& chosen)
{
    // A fresh start of the walk: its first prayer, the set of the day or its
    // own first set, the hint to come, and the first prayer read as at the
    // window's opening.
    walk = &chosen;
    Moved = prayers::False;
    hintAnnounced = false;
    Decade = 0;
    PrayerStep = walk->first();
    InitVars();
    if (const std::optional<int16_t> set = walk->setAt(PrayerStep))
        whichmystery = *set;
    cmbMystery->clear();
    fillList();
    cmbMystery->setCurrentIndex(listedPosition());
    LiftPointer();
    PlacePointer();
    announceStep(Decade);
    tellRooms(&choices::Room::walkChanged);
}

#include "moc_beadora.cpp"
