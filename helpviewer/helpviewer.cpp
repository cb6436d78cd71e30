// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "helpviewer.h"

#include "outsidefile.h"
#include "zoom.h"

#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QStringView>

#include <cmath>
#include <vector>

namespace {

// Elements that Qt's reader closes by itself when the next of their kind
// begins, so that a long run of them does not nest, and elements that hold
// nothing. Every other element is taken to nest until its end tag, as in
// Qt's reader, which also passes over an end tag that closes nothing open.
bool closesItself(QStringView name)
{
    for (const char* n : {"p", "li", "dt", "dd", "tr", "td", "th", "thead", "tbody", "tfoot"})
        if (name == QLatin1String(n))
            return true;
    return false;
}

bool holdsNothing(QStringView name)
{
    for (const char* n : {"br", "hr", "img", "meta", "link", "input", "col", "area", "base", "wbr", "param",
                          "source", "embed"})
        if (name == QLatin1String(n))
            return true;
    return false;
}

// Whether the elements of this HTML nest deeper than `limit`, counted as
// above. One pass over the text; the open elements kept are at most the
// nesting ones and, above each, one of every kind that closes itself.
bool nestsDeeperThan(const QString& html, int limit)
{
    struct Open {
        QString name;
        bool nests;
    };
    std::vector<Open> open;
    int depth = 0;
    const auto dropFrom = [&](std::size_t first) {
        for (std::size_t k = first; k < open.size(); ++k)
            depth -= open[k].nests;
        open.resize(first);
    };
    const qsizetype size = html.size();
    qsizetype at = 0;
    while ((at = html.indexOf(QLatin1Char('<'), at)) >= 0) {
        ++at;
        if (QStringView(html).mid(at).startsWith(QLatin1String("!--"))) {
            at = html.indexOf(QLatin1String("-->"), at + 3);
            if (at < 0)
                break;
            continue;
        }
        const bool end = at < size && html.at(at) == QLatin1Char('/');
        const qsizetype nameStart = end ? at + 1 : at;
        qsizetype stop = nameStart;
        while (stop < size && html.at(stop).isLetterOrNumber())
            ++stop;
        if (stop == nameStart)
            continue;  // "<!DOCTYPE", "<?", or a lone '<' in the text
        const QString name = html.mid(nameStart, stop - nameStart).toLower();
        // The tag's end, looked for only up to the next tag, so that the text
        // is walked once however many tags are left open.
        qsizetype close = stop;
        while (close < size && html.at(close) != QLatin1Char('>') && html.at(close) != QLatin1Char('<'))
            ++close;
        const bool selfClosed = close < size && html.at(close) == QLatin1Char('>')
            && html.at(close - 1) == QLatin1Char('/');
        at = close;
        if (end) {
            for (std::size_t k = open.size(); k-- > 0;)
                if (open[k].name == name) {
                    dropFrom(k);
                    break;
                }
        } else if (!selfClosed && !holdsNothing(name)) {
            const bool nests = !closesItself(name);
            if (!nests)
                for (std::size_t k = open.size(); k-- > 0 && !open[k].nests;)
                    if (open[k].name == name) {
                        dropFrom(k);
                        break;
                    }
            open.push_back({name, nests});
            depth += nests;
            if (depth > limit)
                return true;
        }
    }
    return false;
}

}  // namespace

HelpViewer::HelpViewer()
{
    setReadOnly(true);
    setOpenLinks(false);
    // A caret to read by, as a screen reader reads what it passes: the
    // arrows move it by character and line, with Ctrl by word, Ctrl+Home and
    // Ctrl+End to either end; Tab goes from link to link.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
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
    const QSize built = platform::builtSize(this);
    const double zoom = platform::fittingZoom(this, built, percent / 100.0);
    if (zoom == zoomShown)
        return;
    zoomShown = zoom;
    QFont larger = builtFont;
    if (builtFont.pointSizeF() > 0)
        larger.setPointSizeF(builtFont.pointSizeF() * zoom);
    else
        larger.setPixelSize(int(std::lround(builtFont.pixelSize() * zoom)));
    setFont(larger);
    resize(int(std::lround(built.width() * zoom)), int(std::lround(built.height() * zoom)));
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
    if (!Qt::mightBeRichText(text)) {
        setPlainText(text);
    } else if (nestsDeeperThan(text, MaxNesting)) {
        showMessage(tr("The help file %1 could not be shown: its HTML elements nest more than %2 levels deep.")
                        .arg(name)
                        .arg(MaxNesting));
        return false;
    } else {
        setHtml(text);
    }
    const QString title = documentTitle();
    setWindowTitle(title.isEmpty() ? name : title);
    return true;
}

void HelpViewer::showNoFile()
{
    showMessage(tr("No help file was named. Start the help viewer with the path of a help file."));
}

void HelpViewer::showMessage(const QString& message)
{
    setPlainText(message);
    setWindowTitle(tr("Help"));
}
