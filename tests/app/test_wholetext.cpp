// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The text boxes, on the offscreen platform with the real fonts: at every
// zoom step and in every language a box ends at a whole line, read from its
// pixels, and no line ends inside a reference of the Luminous set; every
// meditation fits its box at 100 %; a long prayer can be read
// whole by the wheel and Page Down where the choice says so, which it does
// by default in every language but English, and remembers once made.
#include "../languages.h"
#include "../offscreenscreens.h"
#include "about.h"
#include "language.h"
#include "luminous.h"
#include "picturesurface.h"
#include "settings.h"
#include "wholetext.h"
#include "window.h"
#include "zoom.h"
#include "zoomchoice.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QWheelEvent>

#include <memory>
#include <set>

namespace {

bool hasInk(const QImage& picture, int y, int left, int right, QRgb background)
{
    for (int x = left; x <= right; ++x)
        if (picture.pixel(x, y) != background)
            return true;
    return false;
}

// Why the box's bottom rows, just above its border, hold part of a line cut
// through above its baseline; empty when they do not. The ink that touches
// the border must reach at least a capital's height up; the cue's corner is
// left out.
QString slicedAtBottom(QLabel* box)
{
    const QImage picture = box->grab().toImage();
    const QRect inside = box->contentsRect();
    const QRgb background = box->palette().color(box->backgroundRole()).rgb();
    const int right = inside.right() - 2 * box->fontMetrics().height();
    int run = 0;
    while (run < inside.height() && hasInk(picture, inside.bottom() - run, inside.left(), right, background))
        ++run;
    if (run == 0 || run >= box->fontMetrics().capHeight())
        return {};
    return QStringLiteral("%1: %2 rows of a line at the bottom, under \"%3\"")
        .arg(box->objectName())
        .arg(run)
        .arg(box->text().left(60));
}

// How many rows of the text's ink fall below the box: the same text in a
// box as wide and much taller, drawn alone, has its lowest ink that far below
// the box's last row; 0 when every glyph is drawn whole in the box.
int rowsBelow(const QLabel* box)
{
    platform::DisplayLabel tall(nullptr);
    tall.setFont(box->font());
    QPalette colours = tall.palette();
    for (const QPalette::ColorRole role : {box->backgroundRole(), box->foregroundRole()})
        colours.setColor(role, box->palette().color(role));
    tall.setPalette(colours);
    tall.setAutoFillBackground(true);
    tall.setLineWidth(box->lineWidth());
    tall.setFixedSize(box->width(), box->height() + 20 * box->fontMetrics().height());
    tall.setText(box->text());
    const QImage picture = tall.grab().toImage();
    const QRect inside = tall.contentsRect();
    const QRgb background = box->palette().color(box->backgroundRole()).rgb();
    for (int y = inside.bottom(); y > box->contentsRect().bottom(); --y)
        if (hasInk(picture, y, inside.left(), inside.right(), background))
            return y - box->contentsRect().bottom();
    return 0;
}

// How many pixels too tall or too wide the text is for its box, as QLabel
// lays it out: within the frame, half an x's width in from the left and the
// top, each line with room for the tails of its letters; 0 when it fits.
int overflow(const QLabel* box)
{
    const int indent = box->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    const QRect room = box->contentsRect().adjusted(indent, indent, 0, 0);
    const QRect needed = box->fontMetrics().boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                                         box->text());
    return std::max({0, needed.height() - room.height(), needed.width() - room.width()});
}

// Where each line starts as the box's font wraps its text at the box's
// width.
std::vector<int> lineStarts(QLabel* box, const QString& text)
{
    QTextLayout layout(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator), box->font(), box);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const int indent = box->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    std::vector<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box->contentsRect().width() - indent);
        starts.push_back(line.textStart());
    }
    layout.endLayout();
    return starts;
}

// A reference that a line of the box ends inside; empty when none is.
QString referenceBroken(QLabel* box)
{
    static const QRegularExpression reference(
        QStringLiteral("\\p{L}+[ \\x{00A0}]\\d+(?::\\d+(?:[-\\x{2011}\\x{2013}]\\d+)?)?"),
        QRegularExpression::UseUnicodePropertiesOption);
    const QString text = box->text();
    const std::vector<int> starts = lineStarts(box, text);
    for (auto found = reference.globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        for (const int start : starts)
            if (start > match.capturedStart() && start < match.capturedEnd())
                return match.captured();
    }
    return {};
}

// Whether the cue shows: the box's text colour in its bottom right corner.
bool cueShown(QLabel* box)
{
    const QImage picture = box->grab().toImage();
    const QRect inside = box->contentsRect();
    const QRgb text = box->palette().color(box->foregroundRole()).rgb();
    const int size = box->fontMetrics().height();
    for (int y = inside.bottom() - size / 2; y <= inside.bottom(); ++y)
        for (int x = inside.right() - size; x <= inside.right(); ++x)
            if (picture.pixel(x, y) == text)
                return true;
    return false;
}

void wheel(QWidget* over, int notches)
{
    const QPointF at = QRectF(over->rect()).center();
    QWheelEvent event(at, over->mapToGlobal(at), {}, QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &event);
}

// A key as the window's focused control gets it, passed on to the window
// when the control does not take it.
void press(QWidget* focused, Qt::Key key)
{
    focused->setFocus();
    QTest::keyClick(focused, key);
}

QMenu* openChoices(Window& w)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, w.rect().center(), w.mapToGlobal(w.rect().center()));
    QApplication::sendEvent(&w, &event);
    return w.findChild<QMenu*>(QStringLiteral("choices"));
}

QAction* wholeTextEntry(QMenu* menu)
{
    for (QAction* entry : menu->actions())
        if (entry->text() == QCoreApplication::translate("WholeText", "Show long prayers &whole"))
            return entry;
    return nullptr;
}

// Chooses the entry in the menu, which closes as a click leaves it; what it
// was before.
bool toggleWholeText(Window& w)
{
    QMenu* menu = openChoices(w);
    QAction* entry = wholeTextEntry(menu);
    const bool before = entry->isChecked();
    entry->trigger();
    menu->close();
    return before;
}

}  // namespace

class TestWholeText : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void noLineSliced_data();
    void noLineSliced();
    void everyMeditationFits_data();
    void everyMeditationFits();
    void paintedAsAPlainLabel_data();
    void paintedAsAPlainLabel();
    void theAddressBreaksOnlyAtASlash_data();
    void theAddressBreaksOnlyAtASlash();
    void theCreedScrollsIntoView();
    void theListKeepsItsKeys();
    void byDefaultOnInEveryLanguageButEnglish_data();
    void byDefaultOnInEveryLanguageButEnglish();
    void theChoiceIsRemembered();

private:
    std::unique_ptr<QTemporaryDir> config;
};

void TestWholeText::init()
{
    config = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", config->path().toLocal8Bit());
}

void TestWholeText::cleanup()
{
    platform::useLanguage(platform::English);
    QCoreApplication::processEvents();
}

void TestWholeText::noLineSliced_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("percent");
    for (const languages::Expected& language : languages::All)
        for (const int percent : platform::ZoomSteps)
            QTest::addRow("%s %d %%", language.code, percent) << QString::fromLatin1(language.code) << percent;
}

// Every prayer and every mystery of the four sets, each text once.
void TestWholeText::noLineSliced()
{
    QFETCH(QString, language);
    QFETCH(int, percent);
    platform::useLanguage(language);
    auto w = std::make_unique<Window>();
    w->practice.light = true;
    w->clock = [] { return calendar::LocalDateTime{2025, 10, 21, 9, 30, 0}; };
    w->Form_Load();
    w->room<choices::ZoomChoice>().choose(percent);
    QCOMPARE(w->room<choices::ZoomChoice>().shown(), percent);
    std::set<QString> seen;
    for (int step = 0; step < 67; ++step, w->btnNext->click())
        if (seen.insert(w->txtPray->text()).second)
            QVERIFY2(slicedAtBottom(w->txtPray).isEmpty(), qPrintable(slicedAtBottom(w->txtPray)));
    for (const int16_t set : {int16_t(1), int16_t(2), int16_t(3), prayers::Luminous})
        for (int16_t decade = 1; decade <= 5; ++decade) {
            w->whichmystery = set;
            w->Decade = decade;
            w->LoadMystery();
            QVERIFY2(slicedAtBottom(w->txtMystery).isEmpty(), qPrintable(slicedAtBottom(w->txtMystery)));
            // The Luminous set is the program's own in every language.
            if (set == prayers::Luminous)
                QVERIFY2(referenceBroken(w->txtMystery).isEmpty(), qPrintable(referenceBroken(w->txtMystery)));
        }
}

void TestWholeText::everyMeditationFits_data()
{
    QTest::addColumn<QString>("language");
    for (const languages::Expected& language : languages::All)
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
}

void TestWholeText::everyMeditationFits()
{
    QFETCH(QString, language);
    platform::useLanguage(language);
    auto w = std::make_unique<Window>();
    w->practice.light = true;
    w->clock = [] { return calendar::LocalDateTime{2025, 10, 21, 9, 30, 0}; };
    w->Form_Load();
    for (const int16_t set : {int16_t(1), int16_t(2), int16_t(3), prayers::Luminous})
        for (int16_t decade = 1; decade <= 5; ++decade) {
            w->whichmystery = set;
            w->Decade = decade;
            w->LoadMystery();
            QVERIFY2(overflow(w->txtMystery) == 0, qPrintable(QStringLiteral("%1 pixels too many: %2")
                                                                  .arg(overflow(w->txtMystery))
                                                                  .arg(w->txtMystery->text())));
        }
}

void TestWholeText::paintedAsAPlainLabel_data()
{
    noLineSliced_data();
}

// A box keeps the texts it has laid out, and paints them as QLabel does:
// every prayer and mystery that fits its box, shown twice, pixel for pixel.
void TestWholeText::paintedAsAPlainLabel()
{
    QFETCH(QString, language);
    QFETCH(int, percent);
    platform::useLanguage(language);
    auto w = std::make_unique<Window>();
    w->practice.light = true;
    w->clock = [] { return calendar::LocalDateTime{2025, 10, 21, 9, 30, 0}; };
    w->Form_Load();
    w->room<choices::ZoomChoice>().choose(percent);
    // A text shown whole, against QLabel showing it in a box alike.
    const auto samePixels = [](platform::DisplayLabel* box) {
        if (box->linesShown() < int(box->lineStarts().size()))
            return true;
        QLabel plain;
        plain.setFont(box->font());
        // On the window's background, which the box lets show through.
        QPalette colours = box->palette();
        colours.setBrush(QPalette::Window, box->parentWidget()->palette().window());
        plain.setPalette(colours);
        plain.setFrameStyle(box->frameStyle());
        plain.setLineWidth(box->lineWidth());
        plain.setWordWrap(true);
        plain.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        plain.setTextFormat(Qt::PlainText);
        plain.setFixedSize(box->size());
        plain.setText(box->text());
        return box->grab().toImage().convertToFormat(QImage::Format_RGB32)
               == plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    for (int round = 0; round < 2; ++round)
        for (int step = 0; step < 67; ++step, w->btnNext->click())
            QVERIFY2(samePixels(w->txtPray), qPrintable(w->txtPray->text().left(60)));
    for (int round = 0; round < 2; ++round)
        for (const int16_t set : {int16_t(1), int16_t(2), int16_t(3), prayers::Luminous})
            for (int16_t decade = 1; decade <= 5; ++decade) {
                w->whichmystery = set;
                w->Decade = decade;
                w->LoadMystery();
                QVERIFY2(samePixels(w->txtMystery), qPrintable(w->txtMystery->text().left(60)));
            }
}

void TestWholeText::theAddressBreaksOnlyAtASlash_data()
{
    QTest::addColumn<QString>("language");
    for (const languages::Expected& language : languages::All)
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
}

// At every zoom, a line ends in the home page's address only after a slash
// of its path, and never in the e-mail address.
void TestWholeText::theAddressBreaksOnlyAtASlash()
{
    QFETCH(QString, language);
    platform::useLanguage(language);
    auto w = loadWindow();
    w->btnAbout->click();
    About* about = w->aboutWindow();
    QVERIFY(about);
    const QString home = QStringLiteral(BEADORA_HOME_PAGE);
    const QString email = QStringLiteral(BEADORA_MAKER_EMAIL);
    for (const int percent : platform::ZoomSteps) {
        w->room<choices::ZoomChoice>().choose(percent);
        // The text as drawn, the joiners that are never drawn left out.
        const QString text = about->Label1->text();
        const QString read = QString(text).remove(QChar(0x2060));
        QVERIFY2(read.contains(home) && read.contains(email), qPrintable(read));
        for (const int start : lineStarts(about->Label1, text)) {
            const QString before = text.left(start).remove(QChar(0x2060));
            const QString after = text.mid(start).remove(QChar(0x2060));
            for (const QString& address : {home, email})
                for (qsizetype split = 1; split < address.size(); ++split)
                    if (before.endsWith(address.left(split)) && after.startsWith(address.mid(split)))
                        QVERIFY2(address == home && address[split - 1] == QLatin1Char('/')
                                     && address.mid(split - 3, 3) != QStringLiteral("://"),
                                 qPrintable(QStringLiteral("%1 %: %2 | %3")
                                                .arg(percent)
                                                .arg(address.left(split), address.mid(split))));
        }
    }
}

void TestWholeText::theCreedScrollsIntoView()
{
    platform::useLanguage(QStringLiteral("de"));
    auto w = loadWindow();
    platform::DisplayLabel* creed = w->txtPray;
    QVERIFY(creed->scrollable());
    QVERIFY(rowsBelow(creed) > 0);
    QVERIFY(creed->moreFollows());
    QVERIFY(cueShown(creed));
    const QImage top = creed->grab().toImage();

    // By the wheel, down and back up, and no further up than the top.
    wheel(creed, -1);
    QCOMPARE(creed->firstLineShown(), QApplication::wheelScrollLines());
    QVERIFY(creed->grab().toImage() != top);
    wheel(creed, 2);
    QCOMPARE(creed->firstLineShown(), 0);
    QVERIFY(creed->grab().toImage() == top);

    // By Page Down from the buttons and the chaplet, to the end and no
    // further; the cue goes there, and nothing is sliced on the way.
    const QList<QWidget*> from{static_cast<QWidget*>(w->btnNext), w->Pic, w->btnExit};
    int presses = 0;
    while (creed->moreFollows() && presses < 20) {
        press(from[presses % from.size()], Qt::Key_PageDown);
        ++presses;
        QVERIFY2(slicedAtBottom(creed).isEmpty(), qPrintable(slicedAtBottom(creed)));
    }
    QVERIFY(!creed->moreFollows());
    QVERIFY(!cueShown(creed));
    const int end = creed->firstLineShown();
    press(w->btnNext, Qt::Key_PageDown);
    QCOMPARE(creed->firstLineShown(), end);
    // The screen reader's text is the whole prayer all the while.
    QVERIFY(creed->text().endsWith(QStringLiteral("Amen.")));

    // Page Up goes back, and the next step starts at the top.
    press(w->btnNext, Qt::Key_PageUp);
    QVERIFY(creed->firstLineShown() < end);
    w->btnNext->click();
    w->btnPrevious->click();
    QCOMPARE(creed->firstLineShown(), 0);
    QVERIFY(creed->grab().toImage() == top);
}

void TestWholeText::theListKeepsItsKeys()
{
    platform::useLanguage(QStringLiteral("de"));
    auto w = loadWindow();
    const int set = w->cmbMystery->currentIndex();
    press(w->cmbMystery, Qt::Key_PageDown);
    QCOMPARE(w->txtPray->firstLineShown(), 0);
    QVERIFY(w->cmbMystery->currentIndex() != set);
}

void TestWholeText::byDefaultOnInEveryLanguageButEnglish_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("on");
    for (const languages::Expected& language : languages::All)
        QTest::newRow(language.code) << QString::fromLatin1(language.code)
                                     << (QString::fromLatin1(language.code) != platform::English);
}

void TestWholeText::byDefaultOnInEveryLanguageButEnglish()
{
    QFETCH(QString, language);
    QFETCH(bool, on);
    auto w = loadWindow();
    // A language put in use while the program runs turns it as well.
    platform::useLanguage(language);
    QCoreApplication::processEvents();
    QCOMPARE(w->txtPray->scrollable(), on);
    QCOMPARE(w->txtMystery->scrollable(), on);
    QAction* entry = wholeTextEntry(openChoices(*w));
    QVERIFY(entry);
    QCOMPARE(entry->isChecked(), on);
    // Off, the wheel and Page Down leave a long prayer where it is.
    if (!on) {
        wheel(w->txtPray, -1);
        press(w->btnNext, Qt::Key_PageDown);
        QCOMPARE(w->txtPray->firstLineShown(), 0);
        QVERIFY(!cueShown(w->txtPray));
    }
}

void TestWholeText::theChoiceIsRemembered()
{
    {
        auto w = loadWindow();
        QVERIFY(!toggleWholeText(*w));
        QVERIFY(w->txtPray->scrollable());
        // In English too the Creed scrolls then, cue and all.
        QVERIFY(w->txtPray->moreFollows());
        QVERIFY(cueShown(w->txtPray));
        wheel(w->txtPray, -1);
        QVERIFY(w->txtPray->firstLineShown() > 0);
    }
    QCOMPARE(settings::rememberedChoice(settings::WholeTextKey), std::optional<bool>(true));
    {
        auto w = loadWindow();
        QVERIFY(w->txtPray->scrollable());
        // Chosen, it no longer follows the language.
        platform::useLanguage(QStringLiteral("de"));
        QCoreApplication::processEvents();
        QVERIFY(toggleWholeText(*w));
        QVERIFY(!w->txtPray->scrollable());
    }
    QCOMPARE(settings::rememberedChoice(settings::WholeTextKey), std::optional<bool>(false));
    auto w = loadWindow();
    QVERIFY(!w->txtPray->scrollable());
}

OFFSCREEN_SCREENS_MAIN(TestWholeText, R"({"name": "large", "x": 0, "y": 0, "width": 2000, "height": 1400,
                                          "logicalDpi": 96, "dpr": 1})")
#include "test_wholetext.moc"
