// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "beadora.h"

#include "announce.h"
#include "companion.h"
#include "filenames.h"
#include "language.h"
#include "luminous.h"
#include "picturesurface.h"
#include "place.h"
#include "process.h"
#include "settings.h"
#include "zoom.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QRegularExpression>
#include <QShortcut>
#include <QTimer>

#include <cmath>
#include <utility>

const char* const Beadora::IdleHint = QT_TRANSLATE_NOOP(
    "Beadora",
    "You are at the first prayer of the Beadora.  Click on NEXT PRAYER (or press ALT-N) to go to "
    "the next prayer.   Click EXIT (or press ESC) to exit this program.");

namespace {

const QColor Cyan(0, 255, 255);
const QColor Black(0, 0, 0);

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

    QPalette colours = palette();
    colours.setColor(QPalette::Window, Cyan);
    colours.setColor(QPalette::WindowText, Black);
    setPalette(colours);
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
    // The menu of choices from the keyboard: Shift+F10 here, the Menu key
    // through contextMenuEvent, as the platform sends it. The list has no
    // menu of its own, so that a right-click on it opens the window's.
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    menuKey->setContext(Qt::WindowShortcut);
    connect(menuKey, &QShortcut::activated, this, &Beadora::showChoicesAtFocus);
    cmbMystery->setContextMenuPolicy(Qt::NoContextMenu);
    platform::addZoomKeys(this, [this](int step) { zoomBy(step); });

    connect(btnNext, &QPushButton::clicked, this, &Beadora::btnNext_Click);
    connect(btnPrevious, &QPushButton::clicked, this, &Beadora::btnPrevious_Click);
    connect(cmbMystery, &platform::SelectionList::clicked, this, &Beadora::cmbMystery_Click);
    connect(btnHelp, &QPushButton::clicked, this, &Beadora::btnHelp_Click);
    connect(btnAbout, &QPushButton::clicked, this, &Beadora::btnAbout_Click);
    connect(btnExit, &QPushButton::clicked, this, &Beadora::btnExit_Click);
    connect(Timer1, &QTimer::timeout, this, &Beadora::Timer1_Timer);

    // No step has announced the first prayer: it is read as the window opens.
    platform::whenOpenedToScreenReader(this, [this] {
        if (Moved == prayers::False)
            announceStep(Decade);
    });
    speech = new platform::Speech(this);
    hasVoiceFor = [this](const QLocale& language) { return speech->hasVoiceFor(language); };
    connect(speech, &platform::Speech::finished, this, &Beadora::prayerRead);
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
    for (const std::string& set : prayers::listedSetNames(withLight))
        platform::appendListEntry(cmbMystery, set);
    buildCrlf();
    fillPrayerText();
    fillMysteryText();
    fillLuminousText();
    DravOdurure();
    // Raises cmbMystery_Click, which finds decade 0 and leaves the label empty.
    platform::setSelectedPosition(cmbMystery, prayers::positionOfSet(whichmystery, withLight));
    Decade = 0;
    PrayerStep = 1;
    PlacePointer();
    goOnWhereStopped();
    // Once the window is up: the speech engine takes a second to start.
    if (practice.aloud)
        QTimer::singleShot(0, this, [this] { readAloud(-1); });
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
    chooseRoute(PrayerStep);
    LoadMystery();
    drawPointer(*Pic);
    describePlace();
}

void Beadora::describePlace()
{
    Pic->setAccessibleDescription(platform::toText(whereAt(PrayerStep)));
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
    const int16_t decadeBefore = Decade;
    const bool beginsAgain = PrayerStep == prayers::ClosingStep;
    stepForward();
    LiftPointer();
    PlacePointer();
    // On the screen the pointer's jump shows it; a listener is told.
    announceStep(decadeBefore, beginsAgain ? tr("The devotion begins again.") : QString());
    keepPlace();
    readAloud(decadeBefore);
}

void Beadora::btnPrevious_Click()
{
    const int16_t decadeBefore = Decade;
    stepBack();
    LiftPointer();
    PlacePointer();
    announceStep(decadeBefore);
    keepPlace();
    readAloud(decadeBefore);
}

void Beadora::announceStep(int16_t decadeBefore, const QString& before)
{
    const QString where = Pic->accessibleDescription();
    platform::announce(this, before.isEmpty() ? where : before + QLatin1Char(' ') + where, stepText(decadeBefore));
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
    chooseSet(platform::selectedPosition(cmbMystery));
    LoadMystery();
    // The screen reader names a set chosen in the open list itself, as the
    // focus comes back to the list.
    platform::announce(this, cmbMystery->choiceFromOpenList() ? QString() : cmbMystery->currentText(),
                       txtMystery->text());
    keepPlace();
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
        connect(about, &About::zoomAsked, this, &Beadora::zoomBy);
        about->setZoom(platform::zoomOf(this));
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
    fillMysteryText();
    fillLuminousText();
    // The list keeps its selection, and no choice is made.
    const auto sets = prayers::listedSetNames(withLight);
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

void Beadora::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Mouse)
        showChoices(event->globalPos());
    else
        showChoicesAtFocus();
}

void Beadora::showChoicesAtFocus()
{
    QWidget* at = focusWidget() ? focusWidget() : this;
    showChoices(at->mapToGlobal(at->rect().center()));
}

void Beadora::showChoices(const QPoint& onScreen)
{
    if (!choices) {
        choices = new QMenu(this);
        choices->setObjectName(QStringLiteral("choices"));
        // Each choice is a group of entries of its own, in this order.
        addLanguageChoice();
        addZoomChoice();
        addPracticeChoices();
    }
    choices->popup(onScreen);
}

void Beadora::addLanguageChoice()
{
    // The languages by their own names, which read the same in every
    // language, so that anyone finds their own.
    auto* languages = new QActionGroup(choices);
    for (const platform::Language& language : platform::Languages) {
        QAction* item = choices->addAction(QString::fromUtf8(language.ownName));
        item->setData(QString::fromLatin1(language.code));
        item->setCheckable(true);
        languages->addAction(item);
    }
    connect(choices, &QMenu::aboutToShow, languages, [languages] {
        for (QAction* item : languages->actions())
            item->setChecked(item->data().toString() == platform::languageInUse());
    });
    connect(languages, &QActionGroup::triggered, this,
            [this](QAction* item) { chooseLanguage(item->data().toString()); });
}

void Beadora::addZoomChoice()
{
    choices->addSeparator();
    auto* zoom = choices->addMenu(QString());
    zoom->setObjectName(QStringLiteral("zoom"));
    for (const auto& [keys, step] : {std::pair{platform::zoomInKeys(), 1}, std::pair{platform::zoomOutKeys(), -1},
                                     std::pair{platform::actualSizeKeys(), 0}}) {
        QAction* item = zoom->addAction(QString());
        // Shown beside the item; the window's own keys do the work.
        item->setShortcuts(keys);
        item->setShortcutContext(Qt::WidgetShortcut);
        connect(item, &QAction::triggered, this, [this, step = step] { zoomBy(step); });
    }
    zoom->addSeparator();
    zoom->addAction(QString())->setEnabled(false);
    connect(choices, &QMenu::aboutToShow, zoom, [this, zoom] {
        const QList<QAction*> items = zoom->actions();
        zoom->setTitle(tr("&Zoom"));
        items[0]->setText(tr("Zoom &in"));
        items[1]->setText(tr("Zoom &out"));
        items[2]->setText(tr("&Actual size"));
        const bool lowered = shownZoom() < zoomChosen;
        items[0]->setEnabled(!lowered && zoomChosen < platform::ZoomSteps.back());
        items[1]->setEnabled(zoomChosen > platform::ZoomSteps.front());
        items[2]->setEnabled(zoomChosen != platform::ZoomSteps.front());
        // Where the screen has less room than the zoom chosen, the menu says so.
        items[4]->setText(lowered
                              ? tr("Now %1 %, lowered from %2 % to fit the screen").arg(shownZoom()).arg(zoomChosen)
                              : tr("Now %1 %").arg(shownZoom()));
    });
}

void Beadora::zoomBy(int step)
{
    const int percent = step > 0 ? platform::zoomedIn(zoomChosen)
        : step < 0               ? platform::zoomedOut(zoomChosen)
                                 : platform::ZoomSteps.front();
    chooseZoom(percent);
    settings::rememberZoom(percent);
}

void Beadora::chooseZoom(int percent)
{
    zoomChosen = percent;
    // The help viewer starts at it, as it starts in the language in use.
    qputenv("BEADORA_ZOOM", QByteArray::number(percent));
    showZoom();
}

int Beadora::shownZoom() const
{
    return int(std::lround(platform::zoomOf(this) * 100));
}

void Beadora::showZoom()
{
    const double zoom = platform::fittingZoom(this, zoomChosen / 100.0);
    if (zoom == platform::zoomOf(this))
        return;
    platform::zoomWindow(this, zoom);
    // The chaplet is drawn anew at the size, as the start-up drew it.
    Pic->setZoom(zoom);
    drawChaplet(*Pic);
    if (PointerShown)
        drawPointer(*Pic);
    if (about)
        about->setZoom(zoom);
}

bool Beadora::event(QEvent* event)
{
    const bool handled = platform::Window::event(event);
    // A window manager frames the window after it is shown; by the time the
    // window is active, the frame is known.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Move
        || event->type() == QEvent::ScreenChangeInternal)
        showZoom();
    return handled;
}

void Beadora::chooseLanguage(const QString& code)
{
    platform::useLanguage(code);
    settings::rememberLanguage(code);
}

// The ways of praying. Each is off until chosen in the menu, and off the
// program is as it always was.

void Beadora::addPracticeChoices()
{
    choices->addSeparator();
    lightChoice = choices->addAction({}, this, [this](bool on) { chooseLight(on); });
    goingOnChoice = choices->addAction({}, this, [this](bool on) { chooseGoingOn(on); });
    aloudChoice = choices->addAction({}, this, [this](bool on) { chooseAloud(on); });
    for (QAction* choice : {lightChoice, goingOnChoice, aloudChoice})
        choice->setCheckable(true);
    connect(choices, &QMenu::aboutToShow, this, &Beadora::showPracticeChoices);
}

void Beadora::showPracticeChoices()
{
    lightChoice->setText(tr("The &Mysteries of Light"));
    lightChoice->setChecked(practice.light);
    goingOnChoice->setText(tr("&Go on where I stopped"));
    goingOnChoice->setChecked(practice.goOn);
    const QString whyNot = whyNotAloud();
    aloudChoice->setText(whyNot.isEmpty() ? tr("Pray &aloud") : tr("Pray aloud: %1").arg(whyNot));
    aloudChoice->setEnabled(whyNot.isEmpty());
    aloudChoice->setChecked(practice.aloud);
}

QString Beadora::whyNotAloud()
{
    if (screenReaderRunning())
        return tr("left to the screen reader");
    // The engine is asked only once praying aloud has been chosen: it takes
    // a second to start.
    if (voicesAsked && !hasVoiceFor(platform::localeOf(platform::languageInUse()))) {
        for (const platform::Language& language : platform::Languages)
            if (platform::languageInUse() == QLatin1String(language.code))
                return tr("no voice for %1 is installed").arg(QString::fromUtf8(language.ownName).remove('&'));
    }
    return {};
}

void Beadora::chooseLight(bool on)
{
    practice.light = on;
    settings::rememberChoice(settings::LightKey, on);
    listSets();
}

void Beadora::listSets()
{
    withLight = practice.light;
    int16_t set = whichmystery;
    // Without the Mysteries of Light, the set of the day by the three sets'
    // calendar in place of the Luminous set; the calendar of this start stays.
    if (!withLight && set == prayers::Luminous) {
        calendar::Calendar today;
        today.clock = clock;
        today.InitVars(set);
    }
    cmbMystery->clear();
    for (const std::string& name : prayers::listedSetNames(withLight))
        platform::appendListEntry(cmbMystery, name);
    platform::setSelectedPosition(cmbMystery, prayers::positionOfSet(set, withLight));
}

void Beadora::chooseGoingOn(bool on)
{
    practice.goOn = on;
    settings::rememberChoice(settings::GoOnKey, on);
    keeping = on;
    // Nothing of a place stays behind the choice: kept from now on, or gone.
    if (on)
        keepPlace();
    else
        settings::forgetPlace();
}

void Beadora::goOnWhereStopped()
{
    if (!practice.goOn)
        return;
    if (practice.placeKept) {
        std::string problem;
        const std::optional<Place> place =
            readPlace(practice.step.toStdString(), practice.set.toStdString(), practice.day.toStdString(),
                      withLight ? prayers::Luminous : static_cast<int16_t>(3), problem);
        if (!place)
            qWarning("The settings file %s keeps a place that cannot be gone on from: %s; the devotion starts at the "
                     "first prayer.",
                     qPrintable(settings::path()), problem.c_str());
        // A place of another day is left for the day's set at the first prayer.
        else if (place->day == DayOfClock())
            goTo(*place);
    }
    keeping = true;
}

void Beadora::goTo(const Place& place)
{
    platform::setSelectedPosition(cmbMystery, prayers::positionOfSet(place.set, withLight));
    // The walk that Next takes, so that the drawing is what those steps leave.
    // Like Next it counts as a move: the hint is for the first prayer alone.
    while (PrayerStep != place.step) {
        stepForward();
        LiftPointer();
        PlacePointer();
    }
}

void Beadora::keepPlace()
{
    if (keeping)
        settings::keepPlace(PrayerStep, whichmystery, QString::fromStdString(DayOfClock()));
}

void Beadora::chooseAloud(bool on)
{
    practice.aloud = on;
    settings::rememberChoice(settings::AloudKey, on);
    aloudPaused = false;
    if (on) {
        readAloud(-1);
    } else {
        readingAloud = false;
        speech->stop();
    }
}

void Beadora::readAloud(int16_t decadeBefore)
{
    readingAloud = false;
    if (!practice.aloud || screenReaderRunning()) {
        speech->stop();
        return;
    }
    const QLocale language = platform::localeOf(platform::languageInUse());
    voicesAsked = true;
    if (!hasVoiceFor(language))
        return;
    readingAloud = true;
    // A step taken while paused goes on.
    aloudPaused = false;
    // The scripture references are for reading, not for hearing.
    static const QRegularExpression references(QStringLiteral(" \\([^()]*\\)$"),
                                               QRegularExpression::MultilineOption);
    speech->say(stepText(decadeBefore).remove(references), language);
}

void Beadora::prayerRead()
{
    if (readingAloud && !aloudPaused && PrayerStep != prayers::ClosingStep)
        btnNext_Click();
}

void Beadora::keyPressEvent(QKeyEvent* event)
{
    const bool plain = !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
    const int key = event->key();
    const bool control = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt
                         || key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_Menu
                         || key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape;
    if (!readingAloud || !plain || control) {
        platform::Window::keyPressEvent(event);
        return;
    }
    event->accept();
    if (key != Qt::Key_Space) {
        btnNext_Click();
    } else if (aloudPaused) {
        readAloud(-1);
    } else {
        aloudPaused = true;
        speech->stop();
    }
}

void Beadora::mousePressEvent(QMouseEvent* event)
{
    if (readingAloud && event->button() == Qt::LeftButton) {
        event->accept();
        btnNext_Click();
        return;
    }
    platform::Window::mousePressEvent(event);
}

#include "moc_beadora.cpp"
