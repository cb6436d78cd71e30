// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "controls.h"

#include "announce.h"
#include "spokentext.h"
#include "zoom.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QFocusFrame>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <array>
#include <utility>

namespace platform {

namespace {

// How far the focus ring reaches out from the control's edges, at 100 %. The
// controls stand at least three pixels apart, so a ring never touches a
// neighbour; zoomed, both grow alike.
constexpr int FocusRingWidth = 2;

int ringWidth(const QWidget* ring)
{
    return ring ? int(std::lround(FocusRingWidth * zoomOf(ring->window()))) : FocusRingWidth;
}

// The look of the focus ring: a band of the text colour around the control,
// on the window's background just outside it, so that nothing of the control
// itself is drawn over and nothing moves.
class FocusRingStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return ringWidth(widget);
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_FocusFrame_AboveWidget)
            return 0;
        if (hint == SH_FocusFrame_Mask) {
            if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returnData)) {
                const int width = ringWidth(widget);
                mask->region = QRegion(option->rect).subtracted(option->rect.adjusted(width, width, -width, -width));
            }
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_FocusFrame)
            painter->fillRect(option->rect, option->palette.windowText());
        else
            QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// The drop-down list's arrow at its window's zoom: its part of the box
// wider, and the arrow drawn at a resolution larger by the zoom, as the
// style draws it at a screen's larger scale. At 100 % the style's own.
class ZoomedListStyle : public QProxyStyle {
public:
    explicit ZoomedListStyle(QStyle* base) : QProxyStyle(base) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        const QRect base = QProxyStyle::subControlRect(control, option, part, widget);
        const double zoom = widget ? zoomOf(widget->window()) : 1;
        if (control != CC_ComboBox || zoom == 1 || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
            return base;
        const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
        QRect wider = arrow;
        wider.setLeft(arrow.right() + 1 - int(std::lround(arrow.width() * zoom)));
        if (part == SC_ComboBoxArrow)
            return wider;
        QRect field = base;
        field.setRight(std::min(base.right(), base.right() - (arrow.left() - wider.left())));
        return field;
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const double zoom = widget ? zoomOf(widget->window()) : 1;
        if (control != CC_ComboBox || zoom == 1) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The style sizes its arrow by the resolution of the option's font.
        QImage resolution(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = int(std::lround(96 * zoom / 0.0254));
        resolution.setDotsPerMeterX(dotsPerMetre);
        resolution.setDotsPerMeterY(dotsPerMetre);
        QStyleOptionComboBox larger;
        if (const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option))
            larger = *list;
        else
            static_cast<QStyleOptionComplex&>(larger) = *option;
        larger.fontMetrics = QFontMetrics(widget->font(), &resolution);
        QProxyStyle::drawComplexControl(control, &larger, painter, widget);
    }
};

// The text colour that stands out most from a menu's colour.
QColor markColour(const QPalette& colours)
{
    const QColor ground = colours.color(QPalette::Window);
    QColor mark = colours.color(QPalette::WindowText);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText})
        if (contrast(colours.color(role), ground) > contrast(mark, ground))
            mark = colours.color(role);
    return mark;
}

// A menu's check boxes with a ring of its text's colour round the style's
// own, which may be faint or, on dark colours, not to be seen.
class RingedMarksStyle : public QProxyStyle {
public:
    // `greyedReached`: whether the highlight reaches a greyed entry, as the
    // style the menu had before said.
    RingedMarksStyle(QStyle* base, bool greyedReached) : QProxyStyle(base), greyedReached(greyedReached) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return greyedReached;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_IndicatorCheckBox)
            return;
        painter->save();
        painter->setPen(QPen(markColour(option->palette), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }

private:
    const bool greyedReached;
};

// Moves the one focus ring to the control that takes the keyboard focus.
// QFocusFrame stays out of the accessible tree and follows its control.
class FocusMarker : public QObject {
public:
    explicit FocusMarker(QObject* parent) : QObject(parent)
    {
        ringStyle->setParent(this);
        connect(qApp, &QApplication::focusChanged, this, &FocusMarker::follow);
        follow(nullptr, QApplication::focusWidget());
    }

private:
    void follow(QWidget*, QWidget* now)
    {
        // The open list of a drop-down list leaves the ring on the list's box.
        if (now && now->window()->windowType() == Qt::Popup)
            return;
        if (!now || now->isWindow()) {
            if (ring)
                ring->setWidget(nullptr);
            return;
        }
        // The ring lives in the window of its control and goes with it.
        if (!ring) {
            ring = new QFocusFrame(now->parentWidget());
            ring->setStyle(ringStyle);
        }
        ring->setWidget(now);
    }

    QProxyStyle* ringStyle = new FocusRingStyle;
    QPointer<QFocusFrame> ring;
};

// Names the boxes anew as a screen reader starts, for their texts may have
// changed while none listened: Qt calls this before the screen reader can ask.
class OwedNames : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* display = qobject_cast<DisplayLabel*>(widget))
                display->nameForScreenReader();
    }
};

}  // namespace

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setDefault(false);
}

bool CommandButton::event(QEvent* e)
{
    if (e->type() == QEvent::Shortcut) {
        // The access key moves the focus here and clicks at once, so that a
        // person holding Alt+N sees every step.
        setFocus(Qt::ShortcutFocusReason);
        // The style marks a focus the keyboard gave; a button that had the
        // focus already is painted again to show the mark.
        if (!window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
            window()->setAttribute(Qt::WA_KeyboardFocusChange);
            update();
        }
        click();
        return true;
    }
    return QPushButton::event(e);
}

void CommandButton::keyPressEvent(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

DisplayLabel::DisplayLabel(QWidget* parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    static OwedNames owed;
    static const bool observed = (QAccessible::installActivationObserver(&owed), true);
    Q_UNUSED(observed);
}

void DisplayLabel::showWholeTextOnHover()
{
    wholeTextOnHover = true;
}

bool DisplayLabel::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip && wholeTextOnHover) {
        const auto* help = static_cast<QHelpEvent*>(e);
        // At the window's zoom, as the box itself is.
        static const QFont builtTipFont = QToolTip::font();
        QToolTip::setFont(zoomedFont(builtTipFont, zoomOf(window())));
        if (text().isEmpty())
            QToolTip::hideText();
        else
            // As rich text the tool tip wraps its lines instead of running off
            // the screen in one.
            QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(text(), Qt::WhiteSpaceNormal), this,
                               rect());
        return true;
    }
    return QLabel::event(e);
}

QRect DisplayLabel::textRect() const
{
    // As QLabel does: within the margin, and with a frame but no indent of
    // its own, half an x's width in from the aligned edges.
    QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int in = indent();
    if (in < 0 && frameWidth())
        in = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (in > 0) {
        if (alignment() & Qt::AlignLeft)
            box.setLeft(box.left() + in);
        if (alignment() & Qt::AlignTop)
            box.setTop(box.top() + in);
    }
    return box;
}

const DisplayLabel::Laid& DisplayLabel::laidOut() const
{
    // Enough for the prayers a walk shows in a box in turn.
    constexpr size_t Kept = 12;
    const int width = std::max(0, textRect().width());
    if (width != laidWidth || font() != laidFont || logicalDpiY() != laidDpi || devicePixelRatioF() != laidRatio) {
        laid.clear();
        laidWidth = width;
        laidFont = font();
        laidDpi = logicalDpiY();
        laidRatio = devicePixelRatioF();
    }
    const QString& now = text();
    const auto found = std::find_if(laid.begin(), laid.end(), [&now](const Laid& l) { return l.text == now; });
    if (found != laid.end()) {
        std::rotate(laid.begin(), found, found + 1);
        return laid.front();
    }
    if (laid.size() == Kept)
        laid.pop_back();

    // The text as QPainter::drawText prepares a plain one for its layout.
    QString shown = now;
    for (QChar& c : shown) {
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    Laid made{now, std::make_unique<QTextLayout>(shown, font(), const_cast<DisplayLabel*>(this)), {}, {}};
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(Qt::LeftToRight);
    made.layout->setTextOption(option);
    made.layout->setCacheEnabled(true);
    // Placed as drawText places its lines, each a leading below the last; the
    // lines' tops as the box counts them are each on a whole pixel.
    const qreal leading = QFontMetricsF(font(), this).leading();
    const int wholeLeading = fontMetrics().leading();
    qreal placed = -leading;
    qreal height = 0;
    made.layout->beginLayout();
    for (QTextLine line = made.layout->createLine(); line.isValid(); line = made.layout->createLine()) {
        line.setLineWidth(width);
        placed = std::ceil(placed + leading);
        line.setPosition(QPointF(0, placed));
        placed += line.ascent() + line.descent();
        made.bottoms.push_back(placed);
        height = std::ceil(height + wholeLeading);
        made.lines.tops.push_back(int(height));
        made.lines.baselines.push_back(int(std::ceil(height + line.ascent())));
        made.lines.starts.push_back(line.textStart());
        height += line.height();
    }
    made.layout->endLayout();
    made.lines.tops.push_back(int(std::ceil(height + wholeLeading)));
    laid.insert(laid.begin(), std::move(made));
    return laid.front();
}

void DisplayLabel::drawText(QPainter& painter, const Laid& laid, const QRect& area) const
{
    // As the style and QPainter::drawText draw a wrapped plain text at the top
    // left: in the box's text colour, the lines down to the first that reaches
    // the area's bottom, clipped to the area if they run out of it.
    if (laid.text.isEmpty())
        return;
    int count = 0;
    qreal width = 0;
    while (count < laid.layout->lineCount() && (count == 0 || laid.bottoms[size_t(count - 1)] < area.height()))
        width = std::max(width, laid.layout->lineAt(count++).naturalTextWidth());
    const QRectF bounds(area.x(), area.y(), width, laid.bottoms[size_t(count - 1)]);
    const bool clip = !QRectF(area).contains(bounds);
    painter.save();
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    if (clip)
        painter.setClipRect(QRectF(area), Qt::IntersectClip);
    for (int i = 0; i < count; ++i)
        laid.layout->lineAt(i).draw(&painter, QPointF(area.x(), area.y()));
    painter.restore();
}

int DisplayLabel::endOfShown(const Lines& lines, int first) const
{
    // A line is shown whole when all of it down to its baseline is in the box:
    // only the tails of letters below it may be cut, as at the size built.
    const int room = textRect().height();
    const int top = lines.tops[size_t(first)];
    int end = first;
    while (end < int(lines.baselines.size()) && lines.baselines[size_t(end)] - top <= room)
        ++end;
    return std::max(end, std::min(first + 1, int(lines.baselines.size())));
}

std::vector<int> DisplayLabel::lineStarts() const
{
    return lines().starts;
}

int DisplayLabel::linesShown() const
{
    const Lines& all = lines();
    return endOfShown(all, 0);
}

bool DisplayLabel::moreFollows() const
{
    const Lines& all = lines();
    return endOfShown(all, std::min(firstLine, int(all.baselines.size()))) < int(all.baselines.size());
}

void DisplayLabel::setScrollable(bool on)
{
    canScroll = on;
    scrollToTop();
    update();
}

void DisplayLabel::scrollToTop()
{
    if (firstLine != 0) {
        firstLine = 0;
        update();
    }
}

bool DisplayLabel::scrollBy(int count)
{
    if (!canScroll)
        return false;
    const Lines& all = lines();
    const int total = int(all.baselines.size());
    // The last place is the first one from which every line left is shown.
    int last = 0;
    while (last < total && endOfShown(all, last) < total)
        ++last;
    const int to = std::clamp(firstLine + count, 0, last);
    if (to == firstLine)
        return false;
    firstLine = to;
    update();
    return true;
}

void DisplayLabel::wheelEvent(QWheelEvent* e)
{
    const int notches = e->angleDelta().y() / 120;
    if (!canScroll || notches == 0) {
        QLabel::wheelEvent(e);
        return;
    }
    scrollBy(-notches * QApplication::wheelScrollLines());
    e->accept();
}

void DisplayLabel::paintEvent(QPaintEvent*)
{
    const Laid& now = laidOut();
    const Lines& all = now.lines;
    const int total = int(all.baselines.size());
    const int first = std::min(firstLine, total);
    const int end = total == 0 ? 0 : endOfShown(all, first);
    const QRect box = textRect();
    const int top = total == 0 ? 0 : all.tops[size_t(first)];
    // Where the next line starts inside the box, the text stops above it.
    const int bottom = end < total ? std::min(box.height(), all.tops[size_t(end)] - top) : box.height();
    const bool more = canScroll && end < total;
    QPainter painter(this);
    drawFrame(&painter);
    if (first == 0 && bottom == box.height() && !more) {
        drawText(painter, now, box);
        return;
    }
    painter.setClipRect(QRect(box.left(), box.top(), box.width(), bottom));
    drawText(painter, now, QRect(box.left(), box.top() - top, box.width(), box.height() + top));
    if (more) {
        // The cue: a small triangle pointing down at the bottom right corner,
        // on a patch of the background so that no letter runs into it.
        painter.setClipping(false);
        const int size = std::max(5, fontMetrics().height() / 2);
        const QRect patch(contentsRect().right() - size - 2, contentsRect().bottom() - size / 2 - 2, size + 3,
                          size / 2 + 3);
        painter.fillRect(patch, palette().brush(backgroundRole()));
        const QPointF tip(patch.center().x() + 0.5, patch.bottom());
        const QPolygonF cue({QPointF(patch.left() + 1, patch.top() + 1), QPointF(patch.right(), patch.top() + 1), tip});
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().brush(foregroundRole()));
        painter.drawPolygon(cue);
    }
}

void DisplayLabel::refreshTip()
{
    if (wholeTextOnHover && QToolTip::isVisible() && underMouse()) {
        QHelpEvent again(QEvent::ToolTip, mapFromGlobal(QCursor::pos()), QCursor::pos());
        event(&again);
    }
}

void DisplayLabel::nameForScreenReader()
{
    if (!screenReaderListens())
        return;
    QString spoken = spokenText(text());
    if (asSentences)
        spoken = spoken.remove(QChar(0x2060)).simplified();
    setAccessibleName(spoken == text() ? QString() : spoken);
}

void DisplayLabel::readAsSentences()
{
    asSentences = true;
    nameForScreenReader();
}

SelectionList::SelectionList(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    setInsertPolicy(QComboBox::InsertAtBottom);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* zoomed = new ZoomedListStyle(QStyleFactory::create(style()->name()));
    zoomed->setParent(this);
    setStyle(zoomed);
    // activated() comes for every choice a user makes, even of the entry
    // already shown; currentIndexChanged() would miss that one.
    connect(this, &QComboBox::activated, this, &SelectionList::clicked);
}

void SelectionList::showPopup()
{
    // Installing again replaces the earlier installation.
    view()->installEventFilter(this);
    QComboBox::showPopup();
}

void SelectionList::hidePopup()
{
    QComboBox::hidePopup();
    // A choice closes the list first and is reported right after, within
    // the same event.
    listClosing = true;
    QTimer::singleShot(0, this, [this] { listClosing = false; });
}

bool SelectionList::eventFilter(QObject* watched, QEvent* e)
{
    // With a screen reader listening, Qt hands it every key and, once it has
    // answered, delivers the key again: an Enter that has picked an entry
    // and closed the list would pick it a second time.
    if (watched == view() && !view()->isVisible()
        && (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress))
        return true;
    // Esc in the open list is the list's own: it closes the list. Left to
    // the shortcuts, it would press the window's cancel button instead.
    if (watched == view() && (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress)
        && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Cancel)) {
        if (e->type() == QEvent::KeyPress)
            hidePopup();
        e->accept();
        return true;
    }
    return QComboBox::eventFilter(watched, e);
}

QString toText(const std::string& text)
{
    return QString::fromStdString(text);
}

void setLabelText(QLabel* label, const std::string& text)
{
    QString shown = toText(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    label->setText(shown);
    if (auto* display = qobject_cast<DisplayLabel*>(label)) {
        // Every text shown starts at its top.
        display->scrollToTop();
        display->nameForScreenReader();
        display->refreshTip();
    }
}

void appendListEntry(SelectionList* list, const std::string& entry)
{
    list->addItem(toText(entry));
}

int16_t selectedPosition(const SelectionList* list)
{
    return static_cast<int16_t>(list->currentIndex());
}

void setSelectedPosition(SelectionList* list, int16_t position)
{
    list->setCurrentIndex(position);
    emit list->clicked();
}

void showWindow(QWidget* window)
{
    // Only the minimised state goes: a maximised window comes back maximised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void markKeyboardFocus()
{
    // One marker for the application; it goes with it.
    static QPointer<QObject> marker;
    if (!marker)
        marker = new FocusMarker(qApp);
}

void endProgram()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void ringMenuMarks(QWidget* menu)
{
    // Whether a greyed entry can be reached stays as the menu's style had it.
    auto* ringed = new RingedMarksStyle(QStyleFactory::create(QApplication::style()->name()),
                                        menu->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, menu));
    ringed->setParent(menu);
    menu->setStyle(ringed);
    for (QMenu* submenu : menu->findChildren<QMenu*>())
        submenu->setStyle(ringed);
    // A style sheet draws a menu's check box only where it says how: then a
    // box of the menu's text colour as the sheet gives it, filled once checked.
    if (qApp->styleSheet().isEmpty())
        return;
    menu->ensurePolished();
    const QString ring = markColour(menu->palette()).name();
    menu->setStyleSheet(QStringLiteral("QMenu::indicator:non-exclusive { width: 11px; height: 11px; border: 1px "
                                       "solid %1; } QMenu::indicator:non-exclusive:checked { background-color: %1; }")
                            .arg(ring));
}

QPalette designedColours()
{
    // Qt's own light colours of the Fusion style, those of a desktop without
    // a colour scheme: the style's standard palette follows the desktop's.
    const QColor ground(239, 239, 239);
    const QColor dark = ground.darker(150);
    const QColor mid = ground.darker(130);
    QPalette colours(Qt::black, ground, ground.lighter(150), dark, mid, Qt::black, Qt::white);
    colours.setBrush(QPalette::Midlight, mid.lighter(110));
    colours.setBrush(QPalette::Button, ground);
    colours.setBrush(QPalette::Shadow, dark.darker(135));
    colours.setBrush(QPalette::HighlightedText, Qt::white);
    colours.setBrush(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    const QColor disabledText(190, 190, 190);
    colours.setBrush(QPalette::Disabled, QPalette::Text, disabledText);
    colours.setBrush(QPalette::Disabled, QPalette::WindowText, disabledText);
    colours.setBrush(QPalette::Disabled, QPalette::ButtonText, disabledText);
    colours.setBrush(QPalette::Disabled, QPalette::Base, ground);
    colours.setBrush(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    colours.setBrush(QPalette::Disabled, QPalette::Shadow, dark.darker(135).lighter(150));
    colours.setBrush(QPalette::Active, QPalette::Highlight, QColor(48, 140, 198));
    colours.setBrush(QPalette::Inactive, QPalette::Highlight, QColor(48, 140, 198));
    colours.setBrush(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return colours;
}

void useDesignedColours()
{
    useColours(Scheme::designed);
}

namespace {

// A scheme's colours for every state of the controls: a ground, the text on
// it, the controls' face, the field of a list, the chosen entry's mark, and
// a link.
QPalette schemePalette(const QColor& ground, const QColor& text, const QColor& face, const QColor& field,
                       const QColor& mark, const QColor& onMark, const QColor& greyed, const QColor& link)
{
    QPalette colours(text, face, face.lighter(150), face.darker(150), face.darker(120), text, text, field, ground);
    colours.setBrush(QPalette::Midlight, face.lighter(120));
    colours.setBrush(QPalette::Shadow, Qt::black);
    colours.setBrush(QPalette::Highlight, mark);
    colours.setBrush(QPalette::HighlightedText, onMark);
    colours.setBrush(QPalette::ToolTipBase, ground);
    colours.setBrush(QPalette::ToolTipText, text);
    colours.setBrush(QPalette::PlaceholderText, greyed);
    colours.setBrush(QPalette::Link, link);
    colours.setBrush(QPalette::LinkVisited, link);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        colours.setBrush(QPalette::Disabled, role, greyed);
    colours.setBrush(QPalette::Disabled, QPalette::Highlight, greyed);
    return colours;
}

}  // namespace

QString schemeName(Scheme scheme)
{
    switch (scheme) {
    case Scheme::dark:
        return QStringLiteral("dark");
    case Scheme::highContrast:
        return QStringLiteral("highContrast");
    case Scheme::designed:
        break;
    }
    return QStringLiteral("asDesigned");
}

std::optional<Scheme> schemeNamed(const QString& name)
{
    for (const Scheme scheme : {Scheme::designed, Scheme::dark, Scheme::highContrast})
        if (schemeName(scheme) == name)
            return scheme;
    return std::nullopt;
}

QPalette schemeColours(Scheme scheme)
{
    switch (scheme) {
    case Scheme::dark:
        return schemePalette(QColor(40, 40, 40), QColor(240, 240, 240), QColor(48, 48, 48), QColor(28, 28, 28),
                             QColor(0, 84, 153), Qt::white, QColor(150, 150, 150), QColor(150, 200, 255));
    case Scheme::highContrast:
        // The controls' face is grey, not black, so that a button shows as
        // one on the black ground, and the white focus ring round it stands
        // out from the face as well as from the ground.
        return schemePalette(Qt::black, Qt::white, QColor(64, 64, 64), Qt::black, Qt::yellow, Qt::black,
                             QColor(170, 170, 170), Qt::yellow);
    case Scheme::designed:
        break;
    }
    return designedColours();
}

QColor schemeGround(Scheme scheme)
{
    switch (scheme) {
    case Scheme::dark:
        return {0, 48, 52};
    case Scheme::highContrast:
        return Qt::black;
    case Scheme::designed:
        break;
    }
    return {0, 255, 255};
}

QColor schemeText(Scheme scheme)
{
    switch (scheme) {
    case Scheme::dark:
        return {224, 255, 255};
    case Scheme::highContrast:
        return Qt::white;
    case Scheme::designed:
        break;
    }
    return Qt::black;
}

void useColours(Scheme scheme)
{
    if (!qApp->styleSheet().isEmpty())
        return;
    const QPalette colours = schemeColours(scheme);
    QApplication::setPalette(colours);
    // A desktop's scheme gives some kinds of control colours of their own.
    for (const char* kind : {"QAbstractButton", "QToolButton", "QCheckBox", "QRadioButton", "QComboBox",
                             "QAbstractItemView", "QHeaderView", "QLabel", "QMessageBoxLabel", "QMenu", "QMenuBar",
                             "QTabBar", "QGroupBox", "QTextEdit", "QTextControl", "QLineEdit"})
        QApplication::setPalette(colours, kind);
    QToolTip::setPalette(colours);
}

void useSubstituteFonts()
{
    static constexpr std::array<std::pair<const char*, const char*>, 2> Substitutes{
        {{"Times New Roman", "Liberation Serif"}, {"MS Sans Serif", "Liberation Sans"}}};
    for (const auto& [named, substitute] : Substitutes)
        QFont::insertSubstitution(QString::fromLatin1(named), QString::fromLatin1(substitute));
    // Asked once the event loop runs: the list of the installed fonts is
    // read from the system's font cache, which would hold back the window's
    // first showing otherwise.
    QTimer::singleShot(0, qApp, [] {
        const QStringList installed = QFontDatabase::families();
        for (const auto& [named, substitute] : Substitutes)
            // Another font has other widths, so the texts may be cut off sooner.
            if (!installed.contains(QString::fromLatin1(substitute)))
                qWarning("The font %s is not installed; the texts are shown in another font, and long ones may be "
                         "cut off sooner. It comes with the package fonts-liberation.",
                         substitute);
    });
}

QFont fontAt96Dpi(const QString& family, double points)
{
    // Named by its substitute at once: a family the system lacks sends Qt
    // through every installed font for fallbacks first, a tenth of start-up.
    QFont font(QFont::substitute(family));
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

void showMessage(QWidget* parent, const QString& title, const QString& text)
{
    auto* box = parent->findChild<QMessageBox*>(QStringLiteral("message"), Qt::FindDirectChildrenOnly);
    if (!box) {
        box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
        box->setObjectName(QStringLiteral("message"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        // A dialog of its parent, so the window manager keeps it in front of
        // the window; not modal, so the window never waits behind it. A
        // message box is modal unless told otherwise.
        box->setModal(false);
    } else {
        box->setText(text);
    }
    showWindow(box);
}

}  // namespace platform

#include "moc_controls.cpp"
