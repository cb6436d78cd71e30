// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The help viewer, on the offscreen platform: it shows a help file, or says
// in its window why it cannot; it shows nothing the HTML names; it refuses
// what Qt would take too long to read or lay out.
#include "helpviewer.h"
#include "htmloutline.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextFrame>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes small help files into temporary directories, has the viewer show them, and checks the
// return value, window title and text it ends up with. Most tests are driven by tables: a _data
// slot supplies contents and an expected result, and the slot of the same name runs once for each
// row. Refusals are checked by the sentence shown in the window, so a file turned down for the
// wrong reason fails too. The cell counts are instead compared with a document built by Qt. This
// helper returns the full path of the file it wrote; it ends the whole run if the file cannot be
// opened, since a helper that returns a value cannot use the QVERIFY macros.
QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& contents)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(contents);
    return path;
}

// What cannotOpen() puts at the path before the viewer is asked to show it; for Missing it puts
// nothing there.
enum Kind { Missing, Directory, Fifo, TooLarge };

// The wrapper adds two open elements, html and body, which count towards the nesting limit. Rows
// that need an exact depth must allow for them.
QByteArray page(const QByteArray& body)
{
    return "<html><body>" + body + "</body></html>";
}

// PNG keeps colours exactly, so a shown picture would contain pure red, which showsRed() looks
// for. At 200 pixels square it would be hard to miss in the window.
QByteArray redPicture()
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Whether any pixel of the viewer's window is red.
bool showsRed(HelpViewer& viewer)
{
    const QImage shown = viewer.grab().toImage();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, y) == Qt::red)
                return true;
    return false;
}


}  // namespace

// Lets a test table hold a Kind column and QFETCH read it. The macro has to stand outside any
// namespace, hence its place after the unnamed one.
Q_DECLARE_METATYPE(Kind)

class TestHelpViewer : public QObject {
    Q_OBJECT
private slots:
    void showsTheFile_data();
    void showsTheFile();
    void cannotOpen_data();
    void cannotOpen();
    void bounds_data();
    void bounds();
    void cellsCountedAsQtBuildsThem_data();
    void cellsCountedAsQtBuildsThem();
    void showsNothingNamed_data();
    void showsNothingNamed();
    void linksLeadNowhere();
    void noFileNamed();
    void programsHelpFile();
};

void TestHelpViewer::showsTheFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("HTML, titled by its title")
        << QByteArray("<html><head><title>Praying</title></head><body><h1>Keys</h1><p>Alt+N: next</p></body></html>")
        << QStringLiteral("Praying") << QStringLiteral("Keys\nAlt+N: next");
    // Both rows are written to a file named help.txt, so whether it is shown as HTML or plain text
    // must follow from the contents. The lone < here must not turn the text into HTML.
    QTest::newRow("plain text, titled by the file's name")
        << QByteArray("Press Alt+N for the next prayer.\n<not a tag")
        << QStringLiteral("help.txt") << QStringLiteral("Press Alt+N for the next prayer.\n<not a tag");
}

void TestHelpViewer::showsTheFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QTemporaryDir dir;
    HelpViewer viewer;
    QVERIFY(viewer.showFile(write(dir, QStringLiteral("help.txt"), contents)));
    QCOMPARE(viewer.windowTitle(), title);
    QCOMPARE(viewer.toPlainText().trimmed(), text);
    QVERIFY(viewer.isReadOnly());
}

void TestHelpViewer::cannotOpen_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << Missing << QStringLiteral("it is missing.");
    QTest::newRow("a directory") << Directory << QStringLiteral("it is a directory, not a file.");
    // Opening a FIFO for reading would wait for a writer; the viewer must
    // not.
    QTest::newRow("a FIFO") << Fifo << QStringLiteral("it is a named pipe (FIFO), not a regular file.");
    QTest::newRow("one byte more than it reads")
        << TooLarge << QStringLiteral("it is too large: 32769 bytes, where at most 32768 bytes make sense.");
}

void TestHelpViewer::cannotOpen()
{
    QFETCH(Kind, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VODURURE.HLP"));
    if (kind == Directory)
        QVERIFY(QDir().mkdir(path));
    if (kind == Fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    if (kind == TooLarge) {
        QFile file(path);
        // Resizing gives the file its length without writing contents. The file object goes out of
        // scope before the viewer opens the path.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(HelpViewer::MaxFileSize + 1));
    }
    HelpViewer viewer;
    QVERIFY(!viewer.showFile(path));
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Help"));
    // Passing both strings to one arg() call replaces the two markers in a single pass, so a % in
    // the path could not be taken for a marker.
    QCOMPARE(viewer.toPlainText(),
             QStringLiteral("The help file %1 could not be opened: %2").arg(QDir::toNativeSeparators(path), reason));
}

// Each bound at its limit and one over, and the ways round them that Qt's
// reader allows. A refused file says why.
void TestHelpViewer::bounds_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");  // empty when the file is shown
    const QString tooDeep = QStringLiteral("its HTML elements nest more than 64 levels deep");
    const QString tooManyCells = QStringLiteral("its tables have more than 1000 cells, counting rows times columns");
    // Repeats only start tags, so each one nests in the one before and nothing is closed.
    const auto deep = [](const QByteArray& open, int levels) { return page(open.repeated(levels) + "x"); };

    // With html and body from page(), 62 divisions make 64 levels, the most allowed; 63 make 65.
    QTest::newRow("64 levels: divisions 62 deep in the body") << deep("<div>", 62) << QString();
    QTest::newRow("65 levels: divisions 63 deep in the body") << deep("<div>", 63) << tooDeep;
    // Each repeat opens a list and an item: 2 + 31 * 2 = 64 levels, while 32 repeats give 66.
    QTest::newRow("lists 31 deep, each item 2 levels") << deep("<ul><li>", 31) << QString();
    QTest::newRow("lists 32 deep") << deep("<ul><li>", 32) << tooDeep;
    // An item inside an open paragraph does not close the item before it, so the levels add up:
    // html, body and ul, then 2 for each repeat. 30 repeats give 63 levels and 31 give 65.
    QTest::newRow("30 items holding paragraphs, each nested in the one before")
        << page("<ul>" + QByteArray("<li><p>x").repeated(30)) << QString();
    QTest::newRow("31 items holding paragraphs") << page("<ul>" + QByteArray("<li><p>x").repeated(31)) << tooDeep;
    QTest::newRow("1000 items holding paragraphs, each closed")
        << page("<ul>" + QByteArray("<li><p>x</p></li>").repeated(1000)) << QString();
    // One level for html and three for each table make 1 + 22 * 3 = 67. The tables also nest more
    // than 2 deep, but the depth of the elements is the reason reported.
    QTest::newRow("tables 22 deep, their rows and cells left open")
        << "<html>" + QByteArray("<table><tr><td>").repeated(22) << tooDeep;
    // The end tag does not match the open element, so each b stays open: 1 + 64 = 65 levels.
    QTest::newRow("end tags that close nothing open") << "<html>" + QByteArray("<b></i>").repeated(64) << tooDeep;
    // Contents must also stay within the viewer's 32768 bytes, or the size would be refused first.
    // This row comes close: 6 + 1000 * 32 = 32006 bytes.
    QTest::newRow("elements closed over and over")
        << "<html>" + QByteArray("<div><p><span>x</span></p></div>").repeated(1000) << QString();
    // None of these may leave an element open: 500 repeats would otherwise go far past 64 levels.
    QTest::newRow("comments, declarations and empty elements")
        << "<html>" + QByteArray("<!-- <b> --><br><hr/><i/><!DOCTYPE html>a &lt; b").repeated(500) << QString();
    QTest::newRow("a lone < before a word, which opens an element as in Qt")
        << "<html>" + QByteArray("a < b> ").repeated(64) << tooDeep;

    // 25 rows of 40 cells make exactly 1000.
    QTest::newRow("1000 cells") << page("<table>" + ("<tr>" + QByteArray("<td>x").repeated(40)).repeated(25))
                                << QString();
    QTest::newRow("1001 cells") << page("<table><tr>" + QByteArray("<td>x").repeated(1001)) << tooManyCells;
    // The count is rows times columns, not cells written: 1001 rows by 2 columns make 2002, though
    // only two cells appear in the HTML.
    QTest::newRow("1000 empty rows and one row of 2 cells")
        << page("<table>" + QByteArray("<tr>").repeated(1000) + "<td>x<td>y</table>") << tooManyCells;
    QTest::newRow("a cell spanning 1001 columns") << page("<table><tr><td colspan=1001>x</table>") << tooManyCells;
    // Unlike colspan in the row above, a large rowspan must not raise the count: the table has one
    // row, whatever the number says.
    QTest::newRow("a cell spanning 2 billion rows") << page("<table><tr><td rowspan=2000000000>x</table>") << QString();
    QTest::newRow("cells outside a table, in tables Qt makes up")
        << page(QByteArray("<td>x").repeated(1001)) << tooManyCells;

    QTest::newRow("a table in a table") << page("<table><tr><td><table><tr><td>x</table></table>") << QString();
    QTest::newRow("a table in a table in a table")
        << page("<table><tr><td><table><tr><td><table><tr><td>x</table></table></table>")
        << QStringLiteral("its tables are nested more than 2 deep");
    // Paragraphs inside tables have a limit of their own; this table has a single cell, so the
    // limit on cells does not come into play.
    QTest::newRow("1000 paragraphs in a cell")
        << page("<table><tr><td>" + QByteArray("<p>x</p>").repeated(1000) + "</table>") << QString();
    QTest::newRow("1001 paragraphs in a cell")
        << page("<table><tr><td>" + QByteArray("<p>x</p>").repeated(1001) + "</table>")
        << QStringLiteral("its tables hold more than 1000 paragraphs");

    QTest::newRow("1000 list items") << page("<ol>" + QByteArray("<li>x").repeated(1000)) << QString();
    QTest::newRow("1001 list items") << page("<ol>" + QByteArray("<li>x").repeated(1001))
                                     << QStringLiteral("its lists have more than 1000 items");
    QTest::newRow("64 pictures") << page(QByteArray("<img src=\"a.png\">").repeated(64)) << QString();
    QTest::newRow("65 pictures") << page(QByteArray("<img src=\"a.png\">").repeated(65))
                                 << QStringLiteral("it names more than 64 pictures");
    QTest::newRow("a style sheet") << page("<style>p { color: red }</style><p>x</p>")
                                   << QStringLiteral("its HTML has a style sheet (a <style> element), which the help "
                                                     "viewer does not read");
    // Only the style element is refused; style attributes are accepted, here 100 of them.
    QTest::newRow("style attributes") << page(QByteArray("<p style=\"color: red; margin: 4px\">x</p>").repeated(100))
                                      << QString();
    QTest::newRow("an end tag of a line break")
        << page("a<br></br>b") << QStringLiteral("its HTML has an end tag of an element that holds nothing, such as </br>");
    QTest::newRow("a tag without a name, before a row")
        << page("<table><><tr><td>x</table>")
        << QStringLiteral("its HTML has a tag without a name, such as <> or a < before a blank or =");
    QTest::newRow("a comparison in the text") << page("<p>a <= b</p>")
        << QStringLiteral("its HTML has a tag without a name, such as <> or a < before a blank or =");
    QTest::newRow("a tag name spelled with an entity")
        << page("<t&#97;ble><tr><td>x</table>")
        << QStringLiteral("its HTML spells the name of a tag or of a cell's span with an entity");
    QTest::newRow("a span spelled with an entity")
        << page("<table><tr><td colspan=\"&#49;0\">x</table>")
        << QStringLiteral("its HTML spells the name of a tag or of a cell's span with an entity");
    // The counterpart to the two rows above: entities are refused only where they spell a tag's
    // name or a cell's span, and accepted in text and other attributes, even unknown or out of the
    // ordinary ones.
    QTest::newRow("entities in the text and in other attributes")
        << page("<a href=\"a?b=1&amp;c=2\" title=\"&lt;\">&amp;&lt;&#x10FFFF;&#0;&bogus;</a>") << QString();

    // Sizes 8 to 77 give 70 different fonts, past the limit of 64, with one letter in each.
    QByteArray sizes;
    for (int size = 8; size < 8 + 70; ++size)
        sizes += "<span style=\"font-size: " + QByteArray::number(size) + "px\">x</span>";
    QTest::newRow("70 font sizes") << page(sizes) << QStringLiteral("it uses more than 64 fonts");
    // Marks here are combining characters, which stack on the letter before them: 31 on one letter
    // are accepted, 32 are not.
    QTest::newRow("a letter with 31 marks") << ("a" + QString(31, QChar(0x301))).toUtf8() << QString();
    QTest::newRow("a letter with 32 marks")
        << ("a" + QString(32, QChar(0x301))).toUtf8() << QStringLiteral("it has a character with more than 31 marks on it");
    QTest::newRow("8 scripts") << QString::fromUtf8("a \u03b1 \u0431 \u0561 \u05d0 \u0628 \u0915 \u0e01").toUtf8()
                               << QString();
    // The eight letters of the row above plus one from a ninth script.
    QTest::newRow("9 scripts") << QString::fromUtf8("a \u03b1 \u0431 \u0561 \u05d0 \u0628 \u0915 \u0e01 \u10d0").toUtf8()
                               << QStringLiteral("it is written in more than 8 scripts");
    // Line breaks separate lines, so 9999 of them make 10000 lines and 10000 make 10001.
    QTest::newRow("10000 lines") << QByteArray("\n").repeated(9999) << QString();
    QTest::newRow("10001 lines") << QByteArray("\n").repeated(10000)
                                 << QStringLiteral("it has more than 10000 paragraphs or lines");
    // A word without a place to break, kept below the 32768 bytes allowed, must be shown and not
    // refused for its length.
    QTest::newRow("a word longer than the window") << QByteArray("x").repeated(30000) << QString();
    // 40 paragraphs with 100000 pixels above and below each come to 40 * 2 * 100000 = 8000000,
    // which starts with the 800 expected here; the height of the text only changes later digits.
    QTest::newRow("margins of 100000 pixels")
        << page(QByteArray("<p style=\"margin: 100000px\">x</p>").repeated(40))
        << QStringLiteral("in a narrow window it could be 800");
}

void TestHelpViewer::bounds()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    HelpViewer viewer;
    // An empty reason stands for success, so one column gives both the expected return value and
    // the message.
    QCOMPARE(viewer.showFile(write(dir, QStringLiteral("help.html"), contents)), reason.isEmpty());
    if (!reason.isEmpty()) {
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Help"));
        // The height depends on the fonts: its row gives the sentence up to
        // the first digits.
        const QString message = viewer.toPlainText();
        // The message names only the file, whereas a file that cannot be opened is named by its
        // full path. As the reason may be cut short, the start and the final full stop are checked
        // separately.
        QVERIFY2(message.startsWith(QStringLiteral("The help file help.html could not be shown: %1").arg(reason))
                     && message.endsWith(QLatin1Char('.')),
                 qPrintable(message));
    }
}

// The outline counts the cells of a table as Qt builds it, from HTML of any
// shape; Qt's own document is the reference.
void TestHelpViewer::cellsCountedAsQtBuildsThem_data()
{
    // There is no column for the expected count, because the test computes it from Qt's own
    // document. A new row needs only HTML.
    QTest::addColumn<QByteArray>("html");
    // With rows times columns as the measure, two rows whose longest has two cells count as 4,
    // although only three cells are written.
    QTest::newRow("rows and cells") << QByteArray("<table><tr><td>a<td>b<tr><td>c</table>");
    QTest::newRow("head, body and foot") << QByteArray(
        "<table><thead><tr><th>a<th>b</thead><tbody><tr><td>c<td>d<td>e</tbody><tfoot><tr><td>f</tfoot></table>");
    QTest::newRow("spans") << QByteArray(
        "<table><tr><td rowspan=3 colspan=2>a<td>b<tr><td colspan=3>c<tr><td>d<td rowspan=2>e<tr><td>f</table>");
    // Values that are no number, negative, padded with blanks or zero must be read as Qt reads
    // them, or the two counts drift apart.
    QTest::newRow("spans that are no numbers")
        << QByteArray("<table><tr><td colspan=x rowspan=-4>a<td colspan=' 3 '>b<td colspan=0>c</table>");
    QTest::newRow("cells and rows outside tables") << QByteArray("<p><td>a<td>b</p><tr><td>c<tr><td>d<th>e");
    QTest::newRow("a table in a cell, cells after it") << QByteArray(
        "<table><tr><td>a<table><tr><td>b<td>c</table><td>d<tr><td>e</table>");
    QTest::newRow("a cell in a cell") << QByteArray("<table><tr><td>a<td><td>b<tr><td><td><td><td>c</table>");
    QTest::newRow("a paragraph that ends the table it stands in") << QByteArray(
        "<p><b><table><tr>x<p>y<tr><td>a<td>b</table>");
    QTest::newRow("end tags that close the wrong element") << QByteArray(
        "<table><tr><td>a</tr><td>b</table></td><td>c</tbody><tr><td>d");
    // A > inside a quoted value, blanks around names and =, capitals and unquoted values are all
    // shapes that a plain search for tags would misread.
    QTest::newRow("names and attributes as Qt reads them") << QByteArray(
        "< table ><tr title=\"a>b\" ><td colspan = \"2\">a<TD COLSPAN=3/>b<td colspan='4'>c</ table><td>d");
    // The cell tags inside the comment and the declaration look like real ones, so counting them
    // as such would show up as a difference.
    QTest::newRow("tags in comments and declarations") << QByteArray(
        "<table><!-- <tr><td>a<td>b --><tr><td>c<!DOCTYPE <td>><td>d</table>");
    QTest::newRow("a copied fragment") << QByteArray(
        "<table><tr><td>a<td>b<td>c</table><!--StartFragment--><table><tr><td>d<!--EndFragment--><td>e</table>");
    QTest::newRow("tables in the head") << QByteArray("<head><table><tr><td>a<td>b</table></head><td>c");
    QTest::newRow("rows in lists and quotations") << QByteArray(
        "<ul><li><tr><td>a<td>b<li><tr><td>c</ul><blockquote><td>d</blockquote>");
}

void TestHelpViewer::cellsCountedAsQtBuildsThem()
{
    QFETCH(QByteArray, html);
    const QString text = QString::fromUtf8(html);
    QTextDocument document;
    document.setHtml(text);
    // The left side counts from the text alone, the right side from the frames of the document Qt
    // built; both must agree for malformed HTML as well.
    QCOMPARE(outlineHtml(text, HelpViewer::MaxNesting, HelpViewer::MaxTableCells).tableCells,
             tableCells(document.rootFrame()));
}

// Pictures and style sheets the HTML names are not read, whatever they are:
// a picture beside the help file, in the current directory or given by a
// data: address is not shown, and a FIFO or a device is never opened (the
// test would block in it).
void TestHelpViewer::showsNothingNamed_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::newRow("pictures beside the help file and in the current directory")
        << page("<img src=\"red.png\"><img src=\"./red.png\"><img src=\"file:red.png\"><p>text</p>");
    // DIR stands for the temporary directory, which does not exist yet when the rows are made; the
    // test puts its path in.
    QTest::newRow("a picture by its full path")
        << page("<img src=\"file://DIR/red.png\"><img src=\"DIR/red.png\"><p>text</p>");
    QTest::newRow("a picture as a data: address")
        << page("<img src=\"data:image/png;base64," + redPicture().toBase64() + "\"><p>text</p>");
    QTest::newRow("backgrounds") << QByteArray("<html><body background=\"red.png\"><table background=\"DIR/red.png\">"
                                               "<tr><td style=\"background-image: url(red.png)\">text</table></body></html>");
    // Reading the FIFO would block without a writer, and /dev/zero never ends, so an attempt to
    // load either would hang the test.
    QTest::newRow("a FIFO and devices")
        << page("<link rel=\"stylesheet\" type=\"text/css\" href=\"fifo\"/><img src=\"fifo\"><img src=\"DIR/fifo\">"
                "<img src=\"/dev/zero\"><img src=\"file:///proc/self/pagemap\"><p>text</p>");
    QTest::newRow("Qt's own resources") << page("<img src=\":/qt-project.org/styles/commonstyle/images/file-16.png\">"
                                                "<img src=\"qrc:/qt-project.org/qmessagebox/images/qtlogo-64.png\"><p>text</p>");
}

void TestHelpViewer::showsNothingNamed()
{
    QFETCH(QByteArray, html);
    QTemporaryDir dir;
    write(dir, QStringLiteral("red.png"), redPicture());
    // Makes the relative names in the rows point at the real red picture, so that leaving it out
    // is the viewer's doing and not a failed lookup.
    QVERIFY(QDir::setCurrent(dir.path()));
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo"))).constData(), 0644), 0);
    HelpViewer viewer;
    viewer.show();
    QVERIFY(viewer.showFile(write(dir, QStringLiteral("help.html"), html.replace("DIR", QFile::encodeName(dir.path())))));
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // A picture leaves an object replacement character in the plain text even when nothing is
    // drawn for it, so those are removed before comparing.
    QCOMPARE(viewer.toPlainText().remove(QChar::ObjectReplacementCharacter).trimmed(), QStringLiteral("text"));
    QVERIFY2(!showsRed(viewer), "a picture named by the HTML is shown");
    // Nothing holds the FIFO open for reading, or a writer would find a
    // reader.
    const int writer = ::open(QFile::encodeName(dir.filePath(QStringLiteral("fifo"))).constData(), O_WRONLY | O_NONBLOCK);
    QCOMPARE(writer, -1);
    QCOMPARE(errno, ENXIO);
}

// A link, followed with the keyboard, leaves the help file shown.
void TestHelpViewer::linksLeadNowhere()
{
    QTemporaryDir dir;
    // The first link has a real target, so a viewer that followed it would show the text Other.
    write(dir, QStringLiteral("other.html"), page("<p>Other</p>"));
    HelpViewer viewer;
    viewer.show();
    QVERIFY(viewer.showFile(write(dir, QStringLiteral("help.html"),
                                  page("<p><a href=\"other.html\">to other</a> <a href=\"https://example.org/\">away</a>"))));
    // Key presses reach the links only once the window is active and has the focus.
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    for (int link = 0; link < 2; ++link) {
        // Tab moves to the next link and Return follows it, so the two rounds try the local file
        // and then the web address.
        QTest::keyClick(&viewer, Qt::Key_Tab);
        QTest::keyClick(&viewer, Qt::Key_Return);
    }
    QCOMPARE(viewer.toPlainText(), QStringLiteral("to other away"));
    // An empty source shows that no link was loaded as the browser's document, which the text
    // alone would not prove.
    QVERIFY(viewer.source().isEmpty());
}

void TestHelpViewer::noFileNamed()
{
    HelpViewer viewer;
    viewer.showNoFile();
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Help"));
    QVERIFY(viewer.toPlainText().startsWith(QStringLiteral("No help file was named.")));
}

void TestHelpViewer::programsHelpFile()
{
    HelpViewer viewer;
    // The path comes from a macro set by the build, so this checks the program's real help file
    // against the same limits as the test files.
    QVERIFY(viewer.showFile(QStringLiteral(BEADORA_HELP_FILE)));
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Beadora Help"));
    const QString text = viewer.toPlainText();
    // A < left in the text would mean that the file was taken for plain text.
    QVERIFY2(!text.contains(QLatin1Char('<')), "shown as HTML, not as its source");
    // Each key is passed as the failure message, so a failed run names the one the help file does
    // not mention.
    for (const char* key : {"Alt+N", "Alt+P", "Alt+H", "Alt+B", "Alt+X", "Esc", "Tab"})
        QVERIFY2(text.contains(QLatin1String(key)), key);
    QVERIFY(text.contains(QStringLiteral("67 steps")));
}

// The class with Q_OBJECT is defined in a source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(TestHelpViewer)
#include "test_helpviewer.moc"
