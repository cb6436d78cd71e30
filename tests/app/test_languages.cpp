// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The windows in every language the program speaks, on the offscreen
// platform with the real fonts: every caption fits its control, every access
// key is the only one of its window, every character shown is in the font
// that shows it, and a change of language while the program runs changes
// every text and nothing else. Then the settings file that remembers the
// choice, in every state it may be found in.
#include "window.h"
#include "../languages.h"
#include "language.h"
#include "picturesurface.h"
#include "settings.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontInfo>
#include <QMenu>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <sys/stat.h>

#include <memory>
#include <set>

namespace {

// How wide a button must be for its caption: the text in the button's font
// and the style's margins around it.
int widthNeeded(const QPushButton* button)
{
    // initFrom takes over the button's state, rectangle and font metrics but not its caption, so
    // the option's text stays empty.
    QStyleOptionButton option;
    option.initFrom(button);
    // Asked with neither a text nor a size for it, the style answers with what it puts round a
    // caption; the caption's own width is added below.
    const int margins = button->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(), button).width();
    // TextShowMnemonic leaves the '&' of an access key out of the measure, since it is drawn as an
    // underline and takes no width.
    return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() + margins;
}

// Here the style gets the size of the entry's text and adds the frame and the arrow itself. The
// entry is a parameter because all entries must fit, not just the current one.
int widthNeeded(const QComboBox* list, const QString& entry)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QSize text = list->fontMetrics().size(Qt::TextSingleLine, entry);
    return list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, list).width();
}

// Whether the label's text fits its box with no word running past its edge.
bool fits(const QLabel* label)
{
    // The text is laid out in the label's own box with its lines broken between words. Too many
    // lines show as excess height, and a single word longer than a line, which is not broken, as
    // excess width; hence both are compared below.
    const QRect box = label->contentsRect();
    const QRect needed = label->fontMetrics().boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                                             label->text());
    return needed.height() <= box.height() && needed.width() <= box.width();
}

QString accessibleDescription(QWidget* widget)
{
    // Asks through the accessibility interface, the way a screen reader does, instead of reading a
    // property of the widget.
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// The characters of a text that its font lacks.
QString missingFrom(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    QString missing;
    // Going by UCS-4 keeps a character outside the basic plane in one piece, where QChar would
    // yield two surrogates that no font has. Codes below 0x20, such as line breaks, are passed
    // over because they have no glyph.
    for (const char32_t c : text.toUcs4())
        // A word joiner is never drawn: it only keeps a line from ending.
        if (c >= 0x20 && c != 0x2060 && !metrics.inFontUcs4(c))
            missing += QString::fromUcs4(&c, 1);
    return missing;
}

QMenu* openChoices(Window& w, QWidget* at)
{
    // The event carries the widget's centre twice, in its own and in screen coordinates. It is
    // sent and not posted, so it has been handled by the time the menu is looked up; the result is
    // null if there is no menu of that name.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at->rect().center(), at->mapToGlobal(at->rect().center()));
    QApplication::sendEvent(at, &event);
    return w.findChild<QMenu*>(QStringLiteral("choices"));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed QVERIFY leaves this helper but not the test that called it: the test is marked as
    // failed and still runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// Tests of windows set the language before they load one, or change it afterwards to watch the
// change. init and cleanup run round every row of every table, so no row inherits a language or a
// settings file from the one before.
class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyLanguageLoads_data();
    void everyLanguageLoads();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void accessKeysAreUnique_data();
    void accessKeysAreUnique();
    void everyCharacterIsInItsFont_data();
    void everyCharacterIsInItsFont();
    void helpListsTheKeys_data();
    void helpListsTheKeys();
    void aChangeKeepsThePlace();
    void aChangeKeepsTheHint();
    void theMenuChoosesAndRemembers_data();
    void theMenuChoosesAndRemembers();
    void settingsFile_data();
    void settingsFile();
    void choiceThatCannotBeRemembered();
    void corruptFileIsReplaced();
    void languageToStartIn();

private:
    // Stands in for the user's config folder, so that the tests neither read nor alter the real
    // settings. Replacing the pointer deletes the previous folder with all it holds.
    std::unique_ptr<QTemporaryDir> config;
};

// Runs once before all tests. If a check here fails, Qt Test does not run the tests, which spares
// misleading results from widths measured in another font or style.
void TestLanguages::initTestCase()
{
    platform::useSubstituteFonts();
    // The real fonts and the style whose margins the program's buttons have.
    QCOMPARE(QFontInfo(platform::fontAt96Dpi(QStringLiteral("MS Sans Serif"), 8.25)).family(),
             QStringLiteral("Liberation Sans"));
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
}

void TestLanguages::init()
{
    config = std::make_unique<QTemporaryDir>();
    // The settings' path is derived from this variable, as settingsFile checks, so it has to point
    // to the new folder before a test touches the settings.
    qputenv("XDG_CONFIG_HOME", config->path().toLocal8Bit());
}

void TestLanguages::cleanup()
{
    platform::useLanguage(platform::English);
    // Windows take up a new language from the event loop. Whatever the change has queued is
    // delivered here instead of in the middle of the next test.
    QCoreApplication::processEvents();
}

void TestLanguages::everyLanguageLoads_data()
{
    // The column holds an index into languages::All, from which each test picks the texts it
    // needs; the row is named after the code, so a failure names the language. Three other tables
    // are filled by calling this function.
    QTest::addColumn<int>("language");
    for (int i = 0; i < int(languages::All.size()); ++i)
        QTest::newRow(languages::All[size_t(i)].code) << i;
}

void TestLanguages::everyLanguageLoads()
{
    QFETCH(int, language);
    const languages::Expected& expected = languages::All[size_t(language)];
    // This must come before loadWindow, since the checks below read the window's texts at once,
    // without waiting for a change to arrive.
    platform::useLanguage(QString::fromLatin1(expected.code));
    QCOMPARE(platform::languageInUse(), QString::fromLatin1(expected.code));
    auto w = loadWindow();
    QCOMPARE(w->windowTitle(), QString::fromUtf8(expected.title));
    // The '&' is removed so that wording and access key are checked apart: a key moved to another
    // letter fails the comparison of mnemonics and not this one.
    QCOMPARE(w->btnNext->text().remove('&'), QString::fromUtf8(expected.next));
    QCOMPARE(w->btnPrevious->text().remove('&'), QString::fromUtf8(expected.previous));
    QCOMPARE(w->btnHelp->text().remove('&'), QString::fromUtf8(expected.help));
    QCOMPARE(w->btnAbout->text().remove('&'), QString::fromUtf8(expected.about));
    QCOMPARE(w->btnExit->text().remove('&'), QString::fromUtf8(expected.exit));
    // For a caption such as "&Next" the mnemonic is Alt+N. The expected key is parsed as portable
    // text, which does not depend on the language in use.
    QCOMPARE(QKeySequence::mnemonic(w->btnNext->text()),
             QKeySequence::fromString(QString::fromLatin1(expected.nextKey), QKeySequence::PortableText));
    QCOMPARE(QKeySequence::mnemonic(w->btnHelp->text()),
             QKeySequence::fromString(QString::fromLatin1(expected.helpKey), QKeySequence::PortableText));
    // The description compared next is the one the picture has after one step forward from the
    // start.
    w->btnNext->click();
    QCOMPARE(accessibleDescription(w->Pic), QString::fromUtf8(expected.opening));
    // The texts' language, which a screen reader is told.
    QCOMPARE(w->locale().language(), platform::localeOf(QString::fromLatin1(expected.code)).language());
    About about;
    QCOMPARE(about.windowTitle(), QString::fromUtf8(expected.aboutTitle));
    QCOMPARE(about.locale().language(), w->locale().language());
    // Every language keeps the window's size and the controls' places.
    QCOMPARE(w->geometry(), QRect(8, 24, 609, 414));
    QCOMPARE(w->btnNext->geometry(), QRect(12, 360, 141, 21));
    QCOMPARE(w->btnExit->geometry(), QRect(516, 384, 81, 21));
}

void TestLanguages::captionsFitTheirControls_data()
{
    everyLanguageLoads_data();
}

void TestLanguages::captionsFitTheirControls()
{
    QFETCH(int, language);
    platform::useLanguage(QString::fromLatin1(languages::All[size_t(language)].code));
    auto w = openWindow();
    About about;
    // The casts give both pointers the one type that the braced list needs.
    for (const QWidget* window : {static_cast<QWidget*>(w.get()), static_cast<QWidget*>(&about)})
        for (const QPushButton* button : window->findChildren<QPushButton*>())
            QVERIFY2(widthNeeded(button) <= button->width(),
                     qPrintable(QStringLiteral("\"%1\" needs %2 pixels, and has %3")
                                    .arg(button->text())
                                    .arg(widthNeeded(button))
                                    .arg(button->width())));
    // The list shows one entry at a time, so each is measured, including those a user would have
    // to open the list to see.
    for (int i = 0; i < w->cmbMystery->count(); ++i)
        QVERIFY2(widthNeeded(w->cmbMystery, w->cmbMystery->itemText(i)) <= w->cmbMystery->width(),
                 qPrintable(w->cmbMystery->itemText(i)));
    QVERIFY2(fits(about.Label1), qPrintable(about.Label1->text()));
    // The label under test is empty until the idle hint comes up. A tick after 10 ms brings it on
    // quickly, and the next line waits for the text; checked too early, an empty label would
    // always fit.
    w->Timer1->setInterval(10);
    QTRY_VERIFY(!w->txtMystery->text().isEmpty());
    QVERIFY2(fits(w->txtMystery), qPrintable(w->txtMystery->text()));
}

void TestLanguages::accessKeysAreUnique_data()
{
    everyLanguageLoads_data();
}

void TestLanguages::accessKeysAreUnique()
{
    QFETCH(int, language);
    platform::useLanguage(QString::fromLatin1(languages::All[size_t(language)].code));
    auto w = loadWindow();
    About about;
    QMenu* choices = openChoices(*w, w->btnNext);
    QVERIFY(choices);
    // False if a caption has no access key at all or repeats one. With "&Next" and "&New" both
    // give Alt+N, and the second insert into the set reports that the key was there already.
    const auto keysOf = [](const QStringList& captions) {
        std::set<int> keys;
        for (const QString& caption : captions) {
            const QKeySequence key = QKeySequence::mnemonic(caption);
            if (key.isEmpty() || !keys.insert(key[0].toCombined()).second)
                return false;
        }
        return true;
    };
    QStringList captions;
    for (const QPushButton* button : w->findChildren<QPushButton*>())
        captions << button->text();
    // Guards the check below, which an empty list of captions would pass.
    QCOMPARE(captions.size(), 5);
    QVERIFY2(keysOf(captions), qPrintable(captions.join(", ")));
    // The About window is tested alone, because a key need only be unique within its window: OK
    // may share one with the main window.
    QVERIFY(keysOf({about.Command1->text()}));
    captions.clear();
    // Separators are left out, as they carry no caption and keysOf would count that as a missing
    // key.
    for (const QAction* item : choices->actions())
        if (!item->isSeparator())
            captions << item->text();
    QVERIFY2(keysOf(captions), qPrintable(captions.join(", ")));
    // The zoom's items, the line that tells the zoom aside.
    captions.clear();
    // The line that tells the zoom has no key to check and is recognised by its place alone, so it
    // has to remain the last action of this menu.
    const QList<QAction*> zoomItems = w->findChild<QMenu*>(QStringLiteral("zoom"))->actions();
    for (const QAction* item : zoomItems)
        if (!item->isSeparator() && item != zoomItems.last())
            captions << item->text();
    QCOMPARE(captions.size(), 3);
    QVERIFY2(keysOf(captions), qPrintable(captions.join(", ")));
    choices->hide();
}

void TestLanguages::everyCharacterIsInItsFont_data()
{
    everyLanguageLoads_data();
}

void TestLanguages::everyCharacterIsInItsFont()
{
    QFETCH(int, language);
    platform::useLanguage(QString::fromLatin1(languages::All[size_t(language)].code));
    auto w = loadWindow();
    About about;
    // The gaps are gathered from all the texts and checked once at the end, so that one run lists
    // every missing character and not just the first.
    QString missing;
    for (const QPushButton* button : w->findChildren<QPushButton*>())
        missing += missingFrom(button->font(), button->text());
    missing += missingFrom(about.Command1->font(), about.Command1->text());
    missing += missingFrom(about.Label1->font(), about.Label1->text());
    QMenu* choices = openChoices(*w, w->btnNext);
    for (const QAction* item : choices->actions())
        missing += missingFrom(choices->font(), item->text());
    // The zoom menu's entries are tested against the font of the menu it belongs to.
    for (const QAction* item : w->findChild<QMenu*>(QStringLiteral("zoom"))->actions())
        missing += missingFrom(choices->font(), item->text());
    choices->hide();
    // Every prayer and every mystery of every set, and the hint.
    for (int set = 0; set < w->cmbMystery->count(); ++set) {
        missing += missingFrom(w->cmbMystery->font(), w->cmbMystery->itemText(set));
        platform::setSelectedPosition(w->cmbMystery, int16_t(set));
        // Goes once round the whole sequence, reading both labels before each click. The test
        // comes at the end because the walk starts at step 1 and is over when it is back there; a
        // test at the top would end it before the first prayer.
        do {
            missing += missingFrom(w->txtPray->font(), w->txtPray->text());
            missing += missingFrom(w->txtMystery->font(), w->txtMystery->text());
            w->btnNext->click();
        } while (w->PrayerStep != 1);
    }
    // The walk does not wait for the idle hint to appear, so its translation is fetched directly.
    missing += missingFrom(w->txtMystery->font(), w->tr(Beadora::IdleHint));
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void TestLanguages::helpListsTheKeys_data()
{
    everyLanguageLoads_data();
}

void TestLanguages::helpListsTheKeys()
{
    QFETCH(int, language);
    const QString code = QString::fromLatin1(languages::All[size_t(language)].code);
    // The English help lies in the resources folder itself, the others in its help folder with the
    // code in the name: "de" leads to /help/VODURURE.de.HLP.
    QFile file(QStringLiteral(BEADORA_RESOURCES_DIR)
               + (code == platform::English ? QStringLiteral("/VODURURE.HLP")
                                            : QStringLiteral("/help/VODURURE.%1.HLP").arg(code)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(file.readAll());
    QVERIFY(help.contains(QStringLiteral("<title>%1</title>").arg(QString::fromUtf8(languages::All[size_t(language)].helpTitle))));
    platform::useLanguage(code);
    auto w = loadWindow();
    About about;
    // Each button's key, in the row that names the button.
    for (const QPushButton* button : w->findChildren<QPushButton*>()) {
        const QString key = QKeySequence::mnemonic(button->text()).toString(QKeySequence::PortableText);
        // For a button "&Next" the pattern is <tr><td>Alt\+N</td><td>Next. The escaping matters
        // because the '+' in the key would otherwise be an operator. The second cell is left open,
        // so it need only begin with the button's name.
        const QRegularExpression row(QStringLiteral("<tr><td>%1</td><td>%2")
                                         .arg(QRegularExpression::escape(key),
                                              QRegularExpression::escape(QString(button->text()).remove('&'))));
        QVERIFY2(help.contains(row), qPrintable(row.pattern()));
    }
    const QString ok = QKeySequence::mnemonic(about.Command1->text()).toString(QKeySequence::PortableText);
    // And OK's, in the sentence on the About window.
    QVERIFY2(help.contains(ok + QStringLiteral(", ")), qPrintable(ok));
}

void TestLanguages::aChangeKeepsThePlace()
{
    auto w = openWindow();
    auto about = std::make_unique<About>();
    const QString english = w->btnNext->text();
    // Nine steps lead to the third of the ten Ave Marias in the first decade, the place that the
    // German description names further down.
    for (int i = 0; i < 9; ++i)
        w->btnNext->click();
    // Positions in the list count from 0 while whichmystery counts from 1, so position 2 is the
    // set 3 expected below.
    platform::setSelectedPosition(w->cmbMystery, 2);
    const int16_t step = w->PrayerStep;
    const int16_t decade = w->Decade;
    const QImage picture = w->Pic->image();
    // The same six texts in the same order are read again at the end, when the language is back to
    // English.
    const QStringList before = {w->txtPray->text(), w->txtMystery->text(), accessibleDescription(w->Pic),
                             w->cmbMystery->itemText(0), w->cmbMystery->currentText(), about->Label1->text()};
    // Created after the set has been chosen, so that it counts nothing but what the change of
    // language sets off.
    QSignalSpy choices(w->cmbMystery, &platform::SelectionList::clicked);

    platform::useLanguage(QStringLiteral("de"));
    // The change reaches the windows through the event loop, hence the waiting comparison, with
    // one for each window. Once a window's first text has changed, its others are compared without
    // waiting.
    QTRY_COMPARE(w->btnNext->text(), QStringLiteral("&Nächstes Gebet"));
    QTRY_COMPARE(about->windowTitle(), QStringLiteral("Über Beadora"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Beadora für Windows, v.5.0"));
    QCOMPARE(w->locale().language(), QLocale::German);
    QCOMPARE(about->locale().language(), QLocale::German);
    QCOMPARE(accessibleDescription(w->Pic), QStringLiteral("1. Gesätz, Ave Maria 3 von 10"));
    // The same step, decade, set and pointer, and no choice made in the list.
    QCOMPARE(w->PrayerStep, step);
    QCOMPARE(w->Decade, decade);
    // Refilling the list with translated entries could reset the selection or count as a choice by
    // the user. These values, together with the spy's count of 0, show that it does neither.
    QCOMPARE(w->whichmystery, 3);
    QCOMPARE(w->Moved, prayers::True);
    QCOMPARE(w->cmbMystery->currentIndex(), 2);
    QCOMPARE(w->cmbMystery->count(), 3);
    QCOMPARE(w->Pic->image(), picture);
    QCOMPARE(choices.count(), 0);
    // The labels as a window started in the language shows them there.
    auto german = loadWindow();
    // The second window walks to the same step by clicks and then chooses the same set, in the
    // order used for the first, so that the two labels can be compared.
    while (german->PrayerStep != step)
        german->btnNext->click();
    platform::setSelectedPosition(german->cmbMystery, 2);
    QCOMPARE(w->txtPray->text(), german->txtPray->text());
    QCOMPARE(w->txtMystery->text(), german->txtMystery->text());
    QCOMPARE(w->cmbMystery->itemText(0), german->cmbMystery->itemText(0));

    // Back in English, every text is as it was.
    platform::useLanguage(platform::English);
    QTRY_COMPARE(w->btnNext->text(), english);
    QTRY_COMPARE(about->windowTitle(), QStringLiteral("About Beadora"));
    // The outer parentheses keep the commas between the braces from being taken as separate
    // arguments of the macro.
    QCOMPARE((QStringList{w->txtPray->text(), w->txtMystery->text(), accessibleDescription(w->Pic),
                          w->cmbMystery->itemText(0), w->cmbMystery->currentText(), about->Label1->text()}),
             before);
    QCOMPARE(w->Pic->image(), picture);
}

void TestLanguages::aChangeKeepsTheHint()
{
    auto w = openWindow();
    w->Timer1->setInterval(10);
    // In English the hint is shown as it stands in the source, so it can be compared with the
    // constant without a translation.
    QTRY_COMPARE(w->txtMystery->text(), QString::fromLatin1(Beadora::IdleHint));
    // No further tick: the hint now shown is the change's doing.
    w->Timer1->setInterval(1000000);
    platform::useLanguage(QStringLiteral("es"));
    // The button's caption serves as the sign that the change has arrived; the hint is read after
    // that.
    QTRY_COMPARE(w->btnExit->text(), QStringLiteral("Sa&lir"));
    QVERIFY(w->txtMystery->text().startsWith(QStringLiteral("Está en la primera oración de Beadora.")));
    // Showing the hint again must not pass for a move by the user: the window still counts as
    // untouched, at its first step.
    QCOMPARE(w->Moved, prayers::False);
    QCOMPARE(w->PrayerStep, 1);
}

void TestLanguages::theMenuChoosesAndRemembers_data()
{
    // The ways are object names of the widgets to click on, save for Shift+F10, which the test
    // recognises by its text.
    QTest::addColumn<QString>("way");
    QTest::newRow("a right-click on a button") << "btnHelp";
    QTest::newRow("a right-click on the list") << "cmbMystery";
    QTest::newRow("a right-click on the prayer") << "txtPray";
    QTest::newRow("Shift+F10") << "Shift+F10";
}

void TestLanguages::theMenuChoosesAndRemembers()
{
    QFETCH(QString, way);
    auto w = openWindow();
    QMenu* choices = nullptr;
    if (way == "Shift+F10") {
        // The key goes to the window itself, whereas a right-click is sent to the control named in
        // the row and has to lead to the same menu from there.
        QTest::keyClick(w.get(), Qt::Key_F10, Qt::ShiftModifier);
        choices = w->findChild<QMenu*>(QStringLiteral("choices"));
    } else {
        choices = openChoices(*w, w->findChild<QWidget*>(way));
    }
    QVERIFY(choices);
    QTRY_VERIFY(choices->isVisible());
    QStringList names;
    QString checked;
    // The languages' entries, each with its code; the walks' are a group too.
    for (const QAction* item : choices->actions()) {
        // Belonging to a group is not enough to tell a language: the walks' entries have a group
        // as well but no data, and the entries without a group are of other kinds.
        if (!item->actionGroup() || item->data().toString().isEmpty())
            continue;
        names << item->text();
        if (item->isChecked())
            checked = item->text();
    }
    QCOMPARE(names, (QStringList{"&English", "&Latina", "E&spañol", "&Português", "&Italiano", "&Français",
                                 "&Deutsch", "P&olski"}));
    QCOMPARE(checked, QStringLiteral("&English"));

    // Chosen with its access key, as from the keyboard.
    QTest::keyClick(choices, Qt::Key_O);
    QTRY_COMPARE(w->btnNext->text(), QStringLiteral("&Następna modlitwa"));
    QVERIFY(!choices->isVisible());
    QCOMPARE(platform::languageInUse(), QStringLiteral("pl"));
    // The choice has to arrive in two places, the running program and the settings file.
    QCOMPARE(settings::rememberedLanguage(), QStringLiteral("pl"));
    // The languages come first in the menu in the order listed above, so Polish, the eighth, is at
    // index 7. The menu is opened anew to see the tick that goes with the new language.
    QVERIFY(openChoices(*w, w->btnNext)->actions().at(7)->isChecked());
    choices->hide();
}

void TestLanguages::settingsFile_data()
{
    QTest::addColumn<QByteArray>("contents");  // "dir", "fifo", or what the file holds; null: no file
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("warning");  // the start of the line on standard error; empty: none

    // A null array means that no file is made, while the empty but not null one in the next row
    // makes a file of 0 bytes. The reader must take both quietly.
    QTest::newRow("none") << QByteArray() << "" << "";
    QTest::newRow("empty") << QByteArray("") << "" << "";
    QTest::newRow("a language") << QByteArray("[General]\nlanguage=la\n") << "la" << "";
    QTest::newRow("no language in it") << QByteArray("[General]\nzoom=2\n") << "" << "";
    QTest::newRow("an unknown language") << QByteArray("[General]\nlanguage=sv\n") << ""
                                         << "names the language \"sv\", which the program does not offer";
    QTest::newRow("corrupt") << QByteArray("\x01\xff[General\nlanguage\n\x00\x02", 20) << "" << "is corrupt";
    QTest::newRow("a directory") << QByteArray("dir") << "" << "is a directory, not a file";
    // Opening a pipe that has no writer simply waits, so the reader has to find out what kind of
    // file it is before it opens it.
    QTest::newRow("a named pipe") << QByteArray("fifo") << "" << "is a named pipe (FIFO), not a regular file";
    // That is 102400 line breaks, which contain no faulty entry, so the size alone gives cause for
    // the warning.
    QTest::newRow("too large") << QByteArray(100 * 1024, '\n') << "" << "is too large";
}

void TestLanguages::settingsFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, remembered);
    QFETCH(QString, warning);
    const QString file = settings::path();
    QCOMPARE(file, config->filePath(QStringLiteral("beadora/beadora.conf")));
    QVERIFY(QDir().mkpath(config->filePath(QStringLiteral("beadora"))));
    // "dir" and "fifo" are compared first, as they stand for kinds of file and not for contents;
    // mkpath then puts a folder at the very path where the file belongs.
    if (contents == "dir")
        QVERIFY(QDir().mkpath(file));
    else if (contents == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else if (!contents.isNull())
        writeFile(file, contents);

    // The message has to be announced before the call that causes it, and the test also fails if
    // it does not come. The path is escaped because its dots would otherwise match any character.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^The settings file ") + QRegularExpression::escape(file)
                                                + QLatin1Char(' ') + QRegularExpression::escape(warning)
                                                + QStringLiteral(".*; (the program|it) starts in the desktop's "
                                                                 "language\\.$")));
    // A warning other than the one announced above fails the test, and so does any at all in the
    // rows that expect none.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QCOMPARE(settings::rememberedLanguage(), remembered);
}

void TestLanguages::choiceThatCannotBeRemembered()
{
    // The config folder is a file: nothing can be made in it, not even by root.
    const QString notAFolder = config->filePath(QStringLiteral("file"));
    writeFile(notAFolder, "x");
    // Replaces the folder set by init for this test alone, as init sets the variable again before
    // the next one.
    qputenv("XDG_CONFIG_HOME", notAFolder.toLocal8Bit());
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^The choice of language could not be remembered: the "
                                                           "settings file .* cannot be written\\.$")));
    // The call has to end with a warning and leave nothing behind, so the question that follows
    // gets an empty answer.
    settings::rememberLanguage(QStringLiteral("fr"));
    QCOMPARE(settings::rememberedLanguage(), QString());
}

void TestLanguages::corruptFileIsReplaced()
{
    QVERIFY(QDir().mkpath(config->filePath(QStringLiteral("beadora"))));
    writeFile(settings::path(), QByteArray("\x01\xff[General\nlanguage\n", 19));
    // Set before the choice is written: replacing the broken file and reading the new one must
    // both pass without a warning.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    settings::rememberLanguage(QStringLiteral("fr"));
    QCOMPARE(settings::rememberedLanguage(), QStringLiteral("fr"));
    QFile file(settings::path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The whole file is compared byte for byte, which shows that nothing of the corrupt contents
    // was carried over.
    QCOMPARE(file.readAll(), QByteArray("[General]\nlanguage=fr\n"));
}

void TestLanguages::languageToStartIn()
{
    // The folder is new and holds no settings, so with no language asked for, the desktop's is
    // used. The next lines add the stronger sources one by one: a remembered "it" goes before the
    // desktop's, and "pt" as the argument before the remembered one.
    QCOMPARE(settings::startLanguage({}), platform::desktopLanguage());
    settings::rememberLanguage(QStringLiteral("it"));
    QCOMPARE(settings::startLanguage({}), QStringLiteral("it"));
    QCOMPARE(settings::startLanguage(QStringLiteral("pt")), QStringLiteral("pt"));
    // Asked for on the command line, it is not remembered.
    QCOMPARE(settings::rememberedLanguage(), QStringLiteral("it"));
}

// Starts a full QApplication, which the windows, fonts and styles of these tests cannot do
// without.
QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
