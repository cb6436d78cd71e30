// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "htmloutline.h"

#include <QStringView>

#include <algorithm>
#include <vector>

namespace {

// The elements whose kind Qt's reader looks at when it places an element or
// counts a table; every other known element is Other.
enum class Kind { Unknown, Other, Body, P, Li, List, Table, Tr, Td, Th, Section, Dl, Dd, Dt, Caption, Head, Style, Img, Hr, Br, Meta };
// None passes down to whatever an element holds (see add()), and a table there adds no cells. Rows
// and row groups display as Table too, so read() tells tables by their kind.
enum class Display { Inline, Block, Table, None };

// The names are in lower case and compared exactly, so a tag must be lowered before lookUp().
// Several names may share a kind, as ul and ol share List.
struct Element {
    const char* name;
    Kind kind;
    Display display;
};

// Qt's own table of the elements it knows, with how it displays them.
constexpr Element Elements[] = {
    {"a", Kind::Other, Display::Inline},        {"address", Kind::Other, Display::Inline},
    {"b", Kind::Other, Display::Inline},        {"big", Kind::Other, Display::Inline},
    {"blockquote", Kind::Other, Display::Block}, {"body", Kind::Body, Display::Block},
    {"br", Kind::Br, Display::Inline},          {"caption", Kind::Caption, Display::Block},
    {"center", Kind::Other, Display::Block},    {"cite", Kind::Other, Display::Inline},
    {"code", Kind::Other, Display::Inline},     {"dd", Kind::Dd, Display::Block},
    {"dfn", Kind::Other, Display::Inline},      {"div", Kind::Other, Display::Block},
    {"dl", Kind::Dl, Display::Block},           {"dt", Kind::Dt, Display::Block},
    {"em", Kind::Other, Display::Inline},       {"font", Kind::Other, Display::Inline},
    {"h1", Kind::Other, Display::Block},        {"h2", Kind::Other, Display::Block},
    {"h3", Kind::Other, Display::Block},        {"h4", Kind::Other, Display::Block},
    {"h5", Kind::Other, Display::Block},        {"h6", Kind::Other, Display::Block},
    {"head", Kind::Head, Display::None},        {"hr", Kind::Hr, Display::Block},
    {"html", Kind::Other, Display::Inline},     {"i", Kind::Other, Display::Inline},
    {"img", Kind::Img, Display::Inline},        {"kbd", Kind::Other, Display::Inline},
    {"li", Kind::Li, Display::Block},           {"link", Kind::Other, Display::None},
    {"meta", Kind::Meta, Display::None},        {"nobr", Kind::Other, Display::Inline},
    {"ol", Kind::List, Display::Block},         {"p", Kind::P, Display::Block},
    {"pre", Kind::Other, Display::Block},       {"qt", Kind::Body, Display::Block},
    {"s", Kind::Other, Display::Inline},        {"samp", Kind::Other, Display::Inline},
    {"script", Kind::Other, Display::None},     {"small", Kind::Other, Display::Inline},
    {"span", Kind::Other, Display::Inline},     {"strong", Kind::Other, Display::Inline},
    {"style", Kind::Style, Display::None},      {"sub", Kind::Other, Display::Inline},
    {"sup", Kind::Other, Display::Inline},      {"table", Kind::Table, Display::Table},
    {"tbody", Kind::Section, Display::Table},   {"td", Kind::Td, Display::Block},
    {"tfoot", Kind::Section, Display::Table},   {"th", Kind::Th, Display::Block},
    {"thead", Kind::Section, Display::Table},   {"title", Kind::Other, Display::None},
    {"tr", Kind::Tr, Display::Table},           {"tt", Kind::Other, Display::Inline},
    {"u", Kind::Other, Display::Inline},        {"ul", Kind::List, Display::Block},
    {"var", Kind::Other, Display::Inline},
};

const Element* lookUp(const QString& name)
{
    for (const Element& e : Elements)
        if (name == QLatin1String(e.name))
            return &e;
    // The caller then keeps the defaults of Node: an unknown element is Unknown and Inline, but it
    // still nests and counts towards the depth.
    return nullptr;
}

// Such an element never becomes `current`: what follows an <img> is placed beside it, not inside
// it.
bool holdsNothing(Kind kind)
{
    return kind == Kind::Img || kind == Kind::Hr || kind == Kind::Br || kind == Kind::Meta;
}

// Where Qt lets an element stand; elsewhere it is moved up to an ancestor
// where it may.
bool allowedIn(Kind kind, Kind parent)
{
    // The document node is of kind Unknown and would fail the tests for table parts; place() ends
    // its climb there without asking.
    switch (kind) {
    case Kind::Dd:
    case Kind::Dt:
        return parent == Kind::Dl;
    case Kind::Tr:
        return parent == Kind::Table || parent == Kind::Section;
    case Kind::Th:
    case Kind::Td:
        return parent == Kind::Tr;
    case Kind::Section:
    case Kind::Caption:
        return parent == Kind::Table;
    case Kind::Body:
        return parent != Kind::Head;
    default:
        return true;
    }
}

// One element of the tree. Nodes refer to each other by index into Reader::nodes, since a pointer
// would dangle when that vector grows. Index 0 is the document, at depth 0, so a top-level element
// has depth 1 and a parent of 0 ends every climb.
struct Node {
    QString tag;
    Kind kind = Kind::Unknown;
    Display display = Display::Inline;
    int parent = 0;
    int depth = 0;
    qint64 rowSpan = 1;
    qint64 columnSpan = 1;
    // Only what a table's count looks at: its rows and row groups, a row
    // group's rows, a row's cells.
    std::vector<int> parts;
};

// Walks the HTML once, giving each start tag a node where Qt would put it and moving `current` as
// tags open and close. Tables are counted only after that, when their rows and cells are all
// known. One Reader serves one read().
class Reader {
public:
    Reader(const QString& html, int depthLimit, qint64 cellLimit)
        : text(html), len(html.size()), depthLimit(depthLimit), cellLimit(cellLimit)
    {
        nodes.emplace_back();  // the document itself
    }

    HtmlOutline read()
    {
        // Text between tags is passed over; tag() takes over just behind a '<' and leaves `pos`
        // behind what it has read.
        while (pos < len)
            if (text.at(pos++) == QLatin1Char('<'))
                tag();
        // Qt builds no table of what it does not display (in the <head>).
        for (std::size_t i = 0; i < nodes.size() && outline.tableCells <= cellLimit; ++i)
            if (nodes[i].kind == Kind::Table && nodes[i].display != Display::None)
                countCells(nodes[i]);
        // Beyond the limit the sum is not exact, since counting stops early; whoever reads it may
        // only conclude that there are too many cells.
        outline.tableCells = std::min(outline.tableCells, cellLimit + 1);
        return outline;
    }

private:
    // False past the end as well, so callers can look ahead without a check of their own; `pos`
    // itself may stand one past `len` after a tag that is cut off.
    bool at(QChar c, int ahead = 0) const { return pos + ahead < len && text.at(pos + ahead) == c; }

    void skipSpace()
    {
        // A paragraph separator counts as a space for QChar but is not skipped here; an unquoted
        // word() stops at it all the same.
        while (pos < len && text.at(pos).isSpace() && text.at(pos) != QChar::ParagraphSeparator)
            ++pos;
    }

    // One word as Qt reads it: quoted, or up to a blank, '<', '=', '>' or
    // "/>". An entity never ends a word early; `entity` tells whether one
    // may have changed it.
    QString word(bool* entity)
    {
        QString w;
        if (at(QLatin1Char('"'))) {
            ++pos;
            while (pos < len) {
                const QChar c = text.at(pos++);
                if (c == QLatin1Char('"'))
                    break;
                *entity |= c == QLatin1Char('&');
                w += c;
            }
        } else if (at(QLatin1Char('\''))) {
            ++pos;
            while (pos < len) {
                const QChar c = text.at(pos++);
                // A quote behind a backslash does not end the word, and the backslash stays in it:
                // 'a\'b' is read as a\'b.
                if (c == QLatin1Char('\'') && text.at(pos - 2) != QLatin1Char('\\'))
                    break;
                w += c;
            }
        } else {
            while (pos < len) {
                const QChar c = text.at(pos++);
                if (c == QLatin1Char('>') || (c == QLatin1Char('/') && at(QLatin1Char('>'))) || c == QLatin1Char('<')
                    || c == QLatin1Char('=') || c.isSpace()) {
                    // The character that ends the word is left for the caller, who needs it to
                    // tell a value ('='), a closing '/' or the end of the tag. A '/' that no '>'
                    // follows belongs to the word.
                    --pos;
                    break;
                }
                *entity |= c == QLatin1Char('&');
                w += c;
            }
        }
        return w;
    }

    void tag()
    {
        skipSpace();
        if (at(QLatin1Char('!'))) {
            ++pos;
            if (at(QLatin1Char('-')) && at(QLatin1Char('-'), 1)) {
                // The search starts behind both dashes, so <!--> does not close itself and runs on
                // to the next "-->". A comment that is never closed swallows the rest of the text.
                const qsizetype end = text.indexOf(QLatin1String("-->"), pos + 2);
                pos = end >= 0 ? end + 3 : len;
            } else {
                skipPast(QLatin1Char('>'));
            }
        } else if (at(QLatin1Char('/'))) {
            endTag();
        } else {
            startTag();
        }
    }

    void skipPast(QChar c)
    {
        while (pos < len)
            if (text.at(pos++) == c)
                break;
    }

    void endTag()
    {
        ++pos;
        bool entity = false;
        const QString name = word(&entity).toLower().trimmed();
        // Whatever else stands in an end tag is ignored, and even a quoted '>' ends it, unlike in
        // a start tag.
        skipPast(QLatin1Char('>'));
        outline.entityInName |= entity;
        if (const Element* e = lookUp(name); e && holdsNothing(e->kind))
            outline.endTagOfEmptyElement = true;
        if (name.isEmpty())
            return;
        // Closes the nearest open element of that name and with it all that is still open inside:
        // in <p><b><i>, a </p> leaves `current` at the parent of the p. If no open element has the
        // name, p gets to 0 and nothing changes.
        int p = current;
        while (p && nodes[p].tag != name)
            p = nodes[p].parent;
        if (p)
            current = nodes[p].parent;
    }

    void startTag()
    {
        bool entity = false;
        Node node;
        node.tag = word(&entity).toLower();
        outline.entityInName |= entity;
        outline.namelessTag |= node.tag.isEmpty();
        if (const Element* e = lookUp(node.tag)) {
            node.kind = e->kind;
            node.display = e->display;
        }
        const bool cell = node.kind == Kind::Td || node.kind == Kind::Th;
        // The attributes of other elements are read too, with nowhere to put a span, so that a '>'
        // in a quoted value does not end the tag.
        if (pos < len && text.at(pos).isSpace())
            attributes(cell ? &node : nullptr);
        const int index = place(std::move(node));
        bool closed = false;
        // attributes() stops at a '/', so the rest of the tag is skipped here unread: in <td /
        // rowspan=2> the cell counts as closed and its span stays 1.
        while (pos < len && text.at(pos) != QLatin1Char('>'))
            closed |= text.at(pos++) == QLatin1Char('/');
        ++pos;

        // The reference is taken only after place(), which may grow `nodes` and move them; no node
        // is added while it is in use.
        const Node& placed = nodes[index];
        if (placed.kind == Kind::Li)
            ++outline.listItems;
        if (placed.kind == Kind::Img)
            ++outline.pictures;
        if (placed.kind == Kind::Style)
            outline.styleSheet = true;
        // Made-up tables and rows need no look of their own: the element placed in them is deeper
        // still.
        outline.depth = std::max(outline.depth, placed.depth);
        // Ends the loop in read() as well. The other counts then cover only part of the text,
        // which is why the depth has to be tested before them.
        if (outline.depth > depthLimit)
            pos = len;
        // An element without a name is passed over like text when Qt looks
        // for the element that holds what follows.
        current = holdsNothing(placed.kind) || closed || placed.tag.isEmpty() ? placed.parent : index;
    }

    // The attributes as Qt reads them; of a cell, its spans.
    void attributes(Node* cell)
    {
        while (pos < len) {
            skipSpace();
            if (at(QLatin1Char('>')) || at(QLatin1Char('/')))
                break;
            bool keyEntity = false;
            const QString key = word(&keyEntity).toLower();
            // An unquoted word that is empty moves `pos` nowhere, as before the '=' in <td =5>;
            // without this exit the loop would never end.
            if (key.isEmpty())
                break;
            skipSpace();
            // An attribute without a value counts as 1.
            QString value = QStringLiteral("1");
            bool valueEntity = false;
            if (at(QLatin1Char('='))) {
                ++pos;
                skipSpace();
                value = word(&valueEntity);
            }
            // From here on only a cell's attributes matter; an entity in another element's
            // attributes cannot change a table's size and is not reported.
            if (value.isEmpty() || !cell)
                continue;
            outline.entityInName |= keyEntity;
            const bool rows = key == QLatin1String("rowspan");
            if (!rows && key != QLatin1String("colspan"))
                continue;
            outline.entityInName |= valueEntity;
            bool ok = false;
            // A value that is no number, or too large for an int, leaves the span as it was; 0 and
            // negative ones become 1. Of repeated attributes the last valid one holds.
            // countCells() relies on spans of at least 1 to move forward.
            const int span = value.toInt(&ok);
            if (ok)
                (rows ? cell->rowSpan : cell->columnSpan) = std::max(1, span);
        }
    }

    int add(Node node, int parent)
    {
        node.parent = parent;
        node.depth = nodes[parent].depth + 1;
        // Since each node takes this from its parent when it is added, None reaches any depth: a
        // <table> in a <div> in the <head> is None too.
        if (nodes[parent].display == Display::None)
            node.display = Display::None;
        nodes.push_back(std::move(node));
        return int(nodes.size() - 1);
    }

    // A table or row that Qt makes up for a row or cell found outside one.
    int addMadeUp(Kind kind, const char* tag, int parent)
    {
        Node node;
        // The node bears a real tag name, so a later </table> or </tr> closes it like a written
        // one. Its display stays Inline, which is enough for read() to count the table.
        node.tag = QLatin1String(tag);
        node.kind = kind;
        node.parent = parent;
        node.depth = nodes[parent].depth + 1;
        nodes.push_back(std::move(node));
        return int(nodes.size() - 1);
    }

    bool isBlock(int i) const { return nodes[i].display == Display::Block; }

    bool anyAncestorIs(int from, Kind kind) const
    {
        // Starts with `from` itself and leaves out the document. It does not stop at a table, so a
        // cell in an inner table also finds the row of the outer one.
        for (int n = from; n; n = nodes[n].parent)
            if (nodes[n].kind == kind)
                return true;
        return false;
    }

    // Where Qt puts a new element, as its reader decides from the element
    // that holds what comes next.
    int place(Node node)
    {
        int p = current;
        // A lone <td> at the top level thus gives table, tr and td at depths 1, 2 and 3, and a
        // table of one cell. With an outer row around it nothing is made up, and the climb below
        // takes the cell to that row.
        if (node.kind == Kind::Td && !anyAncestorIs(p, Kind::Tr)) {
            const int table = addMadeUp(Kind::Table, "table", p);
            const int row = addMadeUp(Kind::Tr, "tr", table);
            nodes[table].parts.push_back(row);
            p = row;
        } else if (node.kind == Kind::Tr && !anyAncestorIs(p, Kind::Table)) {
            p = addMadeUp(Kind::Table, "table", p);
        }
        // A paragraph ends the paragraph it stands in, across the inline
        // elements between them.
        if (node.kind == Kind::P) {
            // In <p><b> followed by <p>, the climb goes from the b to the first p, and the next
            // step makes the new paragraph its sibling. Any other block on the way, such as a div,
            // ends the search and the new paragraph stays inside.
            int block = p;
            while (block && !isBlock(block))
                block = nodes[block].parent;
            if (block && nodes[block].kind == Kind::P)
                p = block;
        }
        if ((node.kind == Kind::P || node.kind == Kind::Li) && node.kind == nodes[p].kind)
            p = nodes[p].parent;
        // This is also what closes cells and rows without end tags: in <tr><td>a<td>b the second
        // td climbs out of the first to the tr, and a following <tr> climbs on to the table.
        while ((p && !allowedIn(node.kind, nodes[p].kind)) || holdsNothing(nodes[p].kind))
            p = nodes[p].parent;

        // Kept because the node is moved away in the next line.
        const Kind kind = node.kind;
        const int index = add(std::move(node), p);
        const Kind parent = nodes[p].kind;
        // Only direct children of the right kind are noted, in the order of the text, so
        // countCells() never has to search the tree. A caption is no part and adds no cell.
        if ((parent == Kind::Table && (kind == Kind::Tr || kind == Kind::Section))
            || (parent == Kind::Section && kind == Kind::Tr)
            || (parent == Kind::Tr && (kind == Kind::Td || kind == Kind::Th)))
            nodes[p].parts.push_back(index);
        return index;
    }

    // Rows x columns of one table, counted as Qt's importer counts them:
    // a row's cells take the columns left free by the cells above that span
    // down into it.
    void countCells(const Node& table)
    {
        // The rows of the table and of its row groups, in the order they were written.
        std::vector<int> rows;
        for (int part : table.parts) {
            if (nodes[part].kind == Kind::Tr)
                rows.push_back(part);
            else
                for (int row : nodes[part].parts)
                    if (nodes[row].kind == Kind::Tr)
                        rows.push_back(row);
        }
        struct Span {
            qint64 row = 0, columns = 0, rows = 0;
        };
        std::vector<Span> spanOver;  // of each column, the cell that last took it
        qint64 columns = 0;
        qint64 row = 0;
        for (int r : rows) {
            qint64 column = 0;
            for (int c : nodes[r].parts) {
                // With a first cell of rowspan 2 in row 0, column 0 has 0 + 2 > 1, so the first
                // cell of row 1 goes to column 1. Columns that no row has reached yet are free.
                while (column < qint64(spanOver.size()) && spanOver[column].row + spanOver[column].rows > row)
                    column += spanOver[column].columns;
                const Node& cell = nodes[c];
                const qint64 first = column;
                column += cell.columnSpan;
                // Tested before the vector is resized, so a colspan of a thousand million
                // allocates nothing. A huge rowspan needs no such test: it is only compared, and
                // adds no rows.
                if (column > cellLimit) {
                    outline.tableCells = cellLimit + 1;
                    return;
                }
                if (column > qint64(spanOver.size()))
                    spanOver.resize(column);
                // Every column that the cell covers gets the same entry, replacing that of the
                // cell above.
                std::fill(spanOver.begin() + first, spanOver.begin() + column,
                          Span{row, cell.columnSpan, cell.rowSpan});
            }
            // The widest row sets the columns for all: rows of 3 cells and 1 cell make 2 x 3 = 6.
            // A table whose rows are all empty adds 0.
            columns = std::max(columns, column);
            ++row;
        }
        outline.tableCells += row * columns;
    }

    // Only a reference: the string must outlive the Reader, as `fragment` does in outlineHtml().
    const QString& text;
    const qsizetype len;
    const int depthLimit;
    const qint64 cellLimit;
    qsizetype pos = 0;
    std::vector<Node> nodes;
    int current = 0;  // the element that holds what comes next
    HtmlOutline outline;
};

}  // namespace

HtmlOutline outlineHtml(const QString& html, int depthLimit, qint64 cellLimit)
{
    // Qt reads only the fragment that a copy from another program marks.
    QString fragment = html;
    // Without this mark the whole text is read.
    const qsizetype start = html.indexOf(QLatin1String("<!--StartFragment-->"));
    if (start >= 0) {
        const QLatin1String qt3Header("<meta name=\"qrichtext\" content=\"1\" />");
        const qsizetype end = html.indexOf(QLatin1String("<!--EndFragment-->"));
        // With marks at 10 and 50, the 40 characters from 10 on are taken. If the end mark is
        // missing (-1) or stands before the start, everything from the start mark on is. The start
        // mark itself stays in and is skipped as a comment.
        fragment = start < end ? html.mid(start, end - start) : html.mid(start);
        // The header may stand outside the fragment and is put back in front; as a meta element it
        // holds nothing, so it nests nothing deeper.
        if (html.contains(qt3Header))
            fragment.prepend(qt3Header);
    }
    return Reader(fragment, depthLimit, cellLimit).read();
}
