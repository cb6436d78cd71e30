// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "helpviewer.h"

#include "helptext.h"
#include "htmloutline.h"
#include "outsidefile.h"
#include "zoom.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QKeySequence>
#include <QSet>
#include <QShortcut>
#include <QStringView>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextObjectInterface>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Pictures take no room and show nothing: Qt's own handler would read the
// file a picture names, blocking on a FIFO and reading a device for ever.
class NoPictures : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override { return {0, 0}; }
    void drawObject(QPainter*, const QRectF&, QTextDocument*, int, const QTextFormat&) override {}
};

// A document that loads nothing its HTML names: no picture, style sheet or
// page, whether a file, a device, a data: or qrc: address. Qt asks the
// document for every one of them.
class HelpDocument : public QTextDocument {
public:
    explicit HelpDocument(QObject* parent) : QTextDocument(parent)
    {
        // Until the viewer takes the document, nothing is laid out: a
        // document is checked before Qt spends any time on its layout.
        setPageSize({0, 0});
        documentLayout()->registerHandler(QTextFormat::ImageObject, new NoPictures(this));
    }

protected:
    QVariant loadResource(int, const QUrl&) override { return QByteArray(); }
};

// Why Qt's reader would take too long over this HTML; empty if it would not.
QString readingProblem(const QString& html)
{
    const HtmlOutline outline = outlineHtml(html, HelpViewer::MaxNesting, HelpViewer::MaxTableCells);
    if (outline.depth > HelpViewer::MaxNesting)
        return HelpViewer::tr("its HTML elements nest more than %1 levels deep").arg(HelpViewer::MaxNesting);
    if (outline.styleSheet)
        return HelpViewer::tr("its HTML has a style sheet (a <style> element), which the help viewer does not read");
    if (outline.endTagOfEmptyElement)
        return HelpViewer::tr("its HTML has an end tag of an element that holds nothing, such as </br>");
    if (outline.namelessTag)
        return HelpViewer::tr("its HTML has a tag without a name, such as <> or a < before a blank or =");
    if (outline.entityInName)
        return HelpViewer::tr("its HTML spells the name of a tag or of a cell's span with an entity");
    if (outline.tableCells > HelpViewer::MaxTableCells)
        return HelpViewer::tr("its tables have more than %1 cells, counting rows times columns")
            .arg(HelpViewer::MaxTableCells);
    if (outline.listItems > HelpViewer::MaxListItems)
        return HelpViewer::tr("its lists have more than %1 items").arg(HelpViewer::MaxListItems);
    if (outline.pictures > HelpViewer::MaxPictures)
        return HelpViewer::tr("it names more than %1 pictures").arg(HelpViewer::MaxPictures);
    return {};
}

// How deep tables nest in this frame, and how many paragraphs their cells
// hold.
struct Tables {
    int depth = 0;
    int paragraphs = 0;
};

void measureTables(const QTextFrame* frame, int depth, Tables& tables)
{
    const auto* table = qobject_cast<const QTextTable*>(frame);
    if (table) {
        ++depth;
        tables.depth = std::max(tables.depth, depth);
        for (auto it = frame->begin(); !it.atEnd(); ++it)
            tables.paragraphs += it.currentBlock().isValid();
    }
    for (const QTextFrame* child : frame->childFrames())
        measureTables(child, depth, tables);
}

// The most code units that make up one character with its marks, in this
// text.
int longestCluster(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int longest = 0;
    for (qsizetype at = 0, next; (next = finder.toNextBoundary()) >= 0; at = next)
        longest = std::max(longest, int(next - at));
    return longest;
}

// Adds the scripts of this text's letters; the characters that every
// script shares are of none.
void addScripts(const QString& text, QSet<QChar::Script>& scripts)
{
    for (const char32_t c : text.toUcs4())
        if (const QChar::Script script = QChar::script(c);
            script != QChar::Script_Common && script != QChar::Script_Inherited && script != QChar::Script_Unknown)
            scripts.insert(script);
}

// The places where Qt may break a line of this text.
int lineBreaks(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    int breaks = 0;
    while (finder.toNextBoundary() >= 0)
        ++breaks;
    return breaks;
}

// The height of one line of a block, its highest font taken and its line
// height applied.
qreal lineHeight(const QTextBlock& block, QHash<QFont, qreal>& heights)
{
    const auto heightOf = [&](const QFont& font) {
        auto it = heights.find(font);
        if (it == heights.end())
            it = heights.insert(font, QFontMetricsF(font).height());
        return *it;
    };
    qreal natural = heightOf(block.charFormat().font());
    for (auto it = block.begin(); !it.atEnd(); ++it)
        natural = std::max(natural, heightOf(it.fragment().charFormat().font()));
    const QTextBlockFormat format = block.blockFormat();
    const qreal set = std::abs(format.lineHeight());
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        return natural * std::max(1.0, set / 100);
    case QTextBlockFormat::FixedHeight:
    case QTextBlockFormat::MinimumHeight:
        return std::max(natural, set);
    case QTextBlockFormat::LineDistanceHeight:
        return natural + set;
    default:
        return natural;
    }
}

qreal fixedLength(const QTextLength& length)
{
    return length.type() == QTextLength::FixedLength ? std::abs(length.rawValue()) : 0;
}

// What frames and table cells add to the height, above and below what they
// hold.
qreal frameHeight(const QTextFrame* frame)
{
    const QTextFrameFormat format = frame->frameFormat();
    qreal height = std::abs(format.topMargin()) + std::abs(format.bottomMargin())
        + 2 * (std::abs(format.border()) + std::abs(format.padding())) + fixedLength(format.height());
    if (const auto* table = qobject_cast<const QTextTable*>(frame)) {
        const QTextTableFormat tableFormat = table->format();
        const qreal around = std::abs(tableFormat.cellSpacing()) + 2 * std::abs(tableFormat.cellPadding());
        for (int row = 0; row < table->rows(); ++row)
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                if (cell.row() != row || cell.column() != column)
                    continue;
                const QTextTableCellFormat f = cell.format().toTableCellFormat();
                height += around + std::abs(f.topPadding()) + std::abs(f.bottomPadding()) + std::abs(f.topBorder())
                    + std::abs(f.bottomBorder());
            }
    }
    for (const QTextFrame* child : frame->childFrames())
        height += frameHeight(child);
    return height;
}

// How tall the document can get: every line break taken, every paragraph
// and cell stacked above the next.
qreal tallest(const QTextDocument& document)
{
    QHash<QFont, qreal> heights;
    qreal height = frameHeight(document.rootFrame());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        height += std::abs(format.topMargin()) + std::abs(format.bottomMargin())
            + (1 + lineBreaks(block.text())) * lineHeight(block, heights);
    }
    return height;
}

// The same format with what would draw its glyphs over one another or very
// large set within bounds; empty if nothing needs to change. Each change
// only lowers the cost of painting: a glyph over others is drawn all the
// same, and a large one is slow to draw and takes room to keep.
QTextCharFormat cappedDrawing(const QTextCharFormat& format)
{
    QTextCharFormat capped;
    if (format.hasProperty(QTextFormat::FontLetterSpacing)) {
        const bool absolute = format.fontLetterSpacingType() == QFont::AbsoluteSpacing;
        const qreal spacing = format.fontLetterSpacing();
        const qreal bounded = absolute ? std::clamp(spacing, 0.0, HelpViewer::MaxSpacing)
                                       : std::clamp(spacing, 100.0, HelpViewer::MaxSpacingPercent);
        if (bounded != spacing) {
            capped.setFontLetterSpacingType(format.fontLetterSpacingType());
            capped.setFontLetterSpacing(bounded);
        }
    }
    if (format.hasProperty(QTextFormat::FontWordSpacing)) {
        const qreal spacing = format.fontWordSpacing();
        if (const qreal bounded = std::clamp(spacing, 0.0, HelpViewer::MaxSpacing); bounded != spacing)
            capped.setFontWordSpacing(bounded);
    }
    if (format.hasProperty(QTextFormat::FontPixelSize) && format.intProperty(QTextFormat::FontPixelSize) > HelpViewer::MaxFontPixels)
        capped.setProperty(QTextFormat::FontPixelSize, HelpViewer::MaxFontPixels);
    if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > HelpViewer::MaxFontPoints)
        capped.setFontPointSize(HelpViewer::MaxFontPoints);
    return capped;
}

// The same for a paragraph: lines drawn over one another by a line height
// smaller than the text's, or paragraphs by negative margins.
QTextBlockFormat cappedDrawing(const QTextBlockFormat& format)
{
    QTextBlockFormat capped;
    const qreal height = format.lineHeight();
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        if (height < 100)
            capped.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
        break;
    case QTextBlockFormat::FixedHeight:
        capped.setLineHeight(height, QTextBlockFormat::MinimumHeight);
        break;
    case QTextBlockFormat::LineDistanceHeight:
        if (height < 0)
            capped.setLineHeight(0, QTextBlockFormat::LineDistanceHeight);
        break;
    default:
        break;
    }
    if (format.topMargin() < 0)
        capped.setTopMargin(0);
    if (format.bottomMargin() < 0)
        capped.setBottomMargin(0);
    if (format.leftMargin() < 0)
        capped.setLeftMargin(0);
    if (format.rightMargin() < 0)
        capped.setRightMargin(0);
    return capped;
}

// Caps, all through the document, what makes painting it cost more without
// making it any larger to lay out.
void capDrawing(QTextDocument& document)
{
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        if (const QTextBlockFormat capped = cappedDrawing(block.blockFormat()); !capped.properties().isEmpty())
            cursor.mergeBlockFormat(capped);
        if (const QTextCharFormat capped = cappedDrawing(block.charFormat()); !capped.properties().isEmpty())
            cursor.mergeBlockCharFormat(capped);
        std::vector<std::pair<QTextFragment, QTextCharFormat>> fragments;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (QTextCharFormat capped = cappedDrawing(it.fragment().charFormat()); !capped.properties().isEmpty())
                fragments.emplace_back(it.fragment(), std::move(capped));
        for (const auto& [fragment, capped] : fragments) {
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(capped);
        }
    }
    cursor.endEditBlock();
}

// Why Qt would take too long to lay this document out, or could not; empty
// if it lays out quickly in any window.
QString layoutProblem(const QTextDocument& document)
{
    if (document.blockCount() > HelpViewer::MaxParagraphs)
        return HelpViewer::tr("it has more than %1 paragraphs or lines").arg(HelpViewer::MaxParagraphs);
    if (tableCells(document.rootFrame()) > HelpViewer::MaxTableCells)
        return HelpViewer::tr("its tables have more than %1 cells, counting rows times columns")
            .arg(HelpViewer::MaxTableCells);
    Tables tables;
    measureTables(document.rootFrame(), 0, tables);
    if (tables.depth > HelpViewer::MaxTableDepth)
        return HelpViewer::tr("its tables are nested more than %1 deep").arg(HelpViewer::MaxTableDepth);
    if (tables.paragraphs > HelpViewer::MaxTableParagraphs)
        return HelpViewer::tr("its tables hold more than %1 paragraphs").arg(HelpViewer::MaxTableParagraphs);

    QSet<QFont> fonts;
    for (const QTextFormat& format : document.allFormats())
        if (format.isCharFormat())
            fonts.insert(format.toCharFormat().font());
    if (fonts.size() > HelpViewer::MaxFonts)
        return HelpViewer::tr("it uses more than %1 fonts").arg(HelpViewer::MaxFonts);

    QSet<QChar::Script> scripts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (longestCluster(block.text()) > HelpViewer::MaxCluster)
            return HelpViewer::tr("it has a character with more than %1 marks on it").arg(HelpViewer::MaxCluster - 1);
        addScripts(block.text(), scripts);
    }
    if (scripts.size() > HelpViewer::MaxScripts)
        return HelpViewer::tr("it is written in more than %1 scripts").arg(HelpViewer::MaxScripts);

    if (const qreal height = tallest(document); height > HelpViewer::MaxHeight)
        return HelpViewer::tr("in a narrow window it could be %1 pixels tall, where at most %2 can be shown")
            .arg(std::ceil(height), 0, 'f', 0)
            .arg(HelpViewer::MaxHeight, 0, 'f', 0);
    return {};
}

}  // namespace

qint64 tableCells(const QTextFrame* frame)
{
    qint64 cells = 0;
    if (const auto* table = qobject_cast<const QTextTable*>(frame))
        cells = qint64(table->rows()) * table->columns();
    for (const QTextFrame* child : frame->childFrames())
        cells += tableCells(child);
    return cells;
}

HelpViewer::HelpViewer()
{
    HelpText::install();
    setReadOnly(true);
    setOpenLinks(false);
    // A word wider than the window runs on past its edge: Qt breaking it
    // anywhere takes time with the square of its length.
    setWordWrapMode(QTextOption::WordWrap);
    setDocument(new HelpDocument(this));
    // A caret to read by, as a screen reader reads what it passes: the
    // arrows move it by character and line, with Ctrl by word, Ctrl+Home and
    // Ctrl+End to either end; Tab goes from link to link.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, [this] { window()->close(); });
    resize(640, 480);
    builtFont = font();
    platform::addZoomKeys(this, [this](int step) {
        setZoom(step > 0 ? platform::zoomedIn(zoomChosen)
                : step < 0 ? platform::zoomedOut(zoomChosen)
                           : platform::ZoomSteps.front());
    });
}

void HelpViewer::setZoom(int percent)
{
    zoomChosen = percent;
    QWidget* frame = window();
    const QSize built = platform::builtSize(frame);
    const double zoom = platform::fittingZoom(frame, built, percent / 100.0);
    if (zoom == zoomShown)
        return;
    zoomShown = zoom;
    setFont(platform::zoomedFont(builtFont, zoom));
    frame->resize(int(std::lround(built.width() * zoom)), int(std::lround(built.height() * zoom)));
}

bool HelpViewer::event(QEvent* event)
{
    const bool handled = QTextBrowser::event(event);
    // Once, as the window is first activated: the user may size it later.
    QWidget* frame = window();
    const bool framed = frame->frameGeometry() != frame->geometry();
    if ((event->type() == QEvent::WindowActivate && framed && !fitted)
        || event->type() == QEvent::ScreenChangeInternal) {
        fitted = framed;
        // The zoom again, now that the frame counts, and the window where it
        // then has room.
        zoomShown = 0;
        setZoom(zoomChosen);
        const QRect placed = platform::insideFreeArea(frame, frame->geometry());
        if (placed != frame->geometry())
            frame->setGeometry(placed);
    }
    return handled;
}

bool HelpViewer::showFile(const QString& path)
{
    const platform::OutsideFileContents file = platform::readOutsideFile(path, MaxFileSize);
    if (!file.problem.isEmpty()) {
        showMessage(tr("The help file %1 could not be opened: it %2.")
                        .arg(QDir::toNativeSeparators(path), file.problem));
        return false;
    }
    return showContents(file.bytes, QFileInfo(path).fileName());
}

bool HelpViewer::showContents(const QByteArray& contents, const QString& name)
{
    const QString text = QString::fromUtf8(contents);
    const bool html = Qt::mightBeRichText(text);
    QString problem = html ? readingProblem(text) : QString();
    auto help = std::make_unique<HelpDocument>(this);
    if (problem.isEmpty()) {
        if (html) {
            help->setHtml(text);
            capDrawing(*help);
        } else {
            help->setPlainText(text);
        }
        problem = layoutProblem(*help);
    }
    if (!problem.isEmpty()) {
        showMessage(tr("The help file %1 could not be shown: %2.").arg(name, problem));
        return false;
    }
    QTextDocument* shown = document();
    setDocument(help.release());
    delete shown;
    const QString title = documentTitle();
    setTitle(title.isEmpty() ? name : title);
    return true;
}

void HelpViewer::setTitle(const QString& title)
{
    setWindowTitle(title);
    window()->setWindowTitle(title);
    // A screen reader names the text by it too, as when the text was the
    // window: whatever part of the window it comes to first.
    setAccessibleName(title);
}

void HelpViewer::showNoFile()
{
    showMessage(tr("No help file was named. Start the help viewer with the path of a help file."));
}

void HelpViewer::showMessage(const QString& message)
{
    setPlainText(message);
    setTitle(tr("Help"));
}

#include "helpviewer.moc"
#include "moc_helpviewer.cpp"
