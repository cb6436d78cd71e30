// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// What Qt's rich-text reader will build from a help file's HTML, found before
// Qt reads it: some HTML well under the size bound takes Qt's reader seconds
// or gigabytes before there is a document to look at (elements nested
// thousands deep, a table of a few empty rows and one long row, which Qt
// fills in to rows x columns cells, long lists). The outline follows Qt's
// reader tag for tag: how it reads names and attributes, which elements
// close which, and how it counts a table's rows and columns.
#pragma once

#include <QString>

struct HtmlOutline {
    // The deepest element as Qt nests them: <html><body><p> is 3 deep, and
    // so is every <li><p> of a list whose items are left open, as each nests
    // in the paragraph before it.
    int depth = 0;
    // Rows x columns of every table, added up; Qt makes a cell of each.
    // Counted up to just over the limit asked for.
    qint64 tableCells = 0;
    int listItems = 0;
    int pictures = 0;
    // A <style> element: Qt matches every rule of a style sheet against
    // every element and its ancestors.
    bool styleSheet = false;
    // An end tag of an element that holds nothing (</br>, </img>, </hr>,
    // </meta>): what Qt closes then depends on the text around it.
    bool endTagOfEmptyElement = false;
    // A tag name or attribute name spelled with an entity (<t&#97;ble>).
    bool entityInName = false;
    // A tag without a name ("<>", "a <= b"): Qt may count the element that
    // follows it twice in its parent, depending on the text and style around.
    bool namelessTag = false;
};

// The outline of this HTML, as QTextDocument::setHtml() would read it. The
// reading stops at the first element nested deeper than depthLimit, and the
// cells are counted up to cellLimit + 1 at most, so that neither thousands
// of levels nor a table claiming millions of columns take long to find.
HtmlOutline outlineHtml(const QString& html, int depthLimit, qint64 cellLimit);
