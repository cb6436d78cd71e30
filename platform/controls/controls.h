// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// controls/: the controls the windows are made of, the window-system
// operations the program calls, and the zoom. It includes accessibility/,
// below it, and never system/, above it.
//
// The thin layer between the program's logic and Qt: the controls as the
// program expects them to behave, and the few window-system operations it
// calls. Every other file reads like the program's own logic.
#pragma once

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QTextLayout>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPainter;
class QWidget;

namespace platform {

// A push button that clicks at once on its access key (Qt's stock button
// animates the click for 100 ms and drops presses meanwhile) and on Enter
// while it has the focus (the window has no default button).
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// A display-only text box: framed, words wrap, CR LF breaks the line, and text
// that does not fit is cut off at the bottom after its last whole line, at
// any size of the box and its font. It never takes the focus and never grows.
class DisplayLabel : public QLabel {
    Q_OBJECT
public:
    explicit DisplayLabel(QWidget* parent);

    // Text that does not fit can be scrolled into view by lines, from the
    // mouse wheel and scrollBy, with a cue at the bottom edge while more
    // follows. Off, the box shows its text from the top and nothing more.
    void setScrollable(bool on);
    bool scrollable() const { return canScroll; }
    // Scrolls by whole lines, down for positive ones, within the text;
    // whether it moved.
    bool scrollBy(int lines);
    // The lines the box shows whole at once.
    int linesShown() const;
    // Back to the top of the text.
    void scrollToTop();
    // The first line shown, and whether lines follow the last one shown.
    int firstLineShown() const { return firstLine; }
    bool moreFollows() const;
    // Where in the text each line the box wraps it into starts.
    std::vector<int> lineStarts() const;

    // Hovering the box shows its whole text as a tool tip, so that text cut
    // off at the bottom can still be read. The tool tip is not the box's
    // toolTip property, which a screen reader would read out a second time.
    void showWholeTextOnHover();
    // Shows the current text in the tool tip if it is open over this box.
    void refreshTip();
    // A screen reader reads the box's text with its references in words. The
    // words are worked out only while one listens, and at once when one starts.
    void nameForScreenReader();
    // A screen reader and a braille display get the box's paragraphs as
    // sentences on one line: the screen's line breaks and the joiners that
    // keep an address whole would reach them raw.
    void readAsSentences();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    // Where the text is laid out, as QLabel lays it out.
    QRect textRect() const;
    // The top of each line of the text, from the text's top, and one past
    // the last; and each line's baseline.
    struct Lines {
        std::vector<int> tops;
        std::vector<int> baselines;
        std::vector<int> starts;
    };
    // A text laid out as QLabel paints it, and its lines.
    struct Laid {
        QString text;
        std::unique_ptr<QTextLayout> layout;
        Lines lines;
        // Where each line ends, down from the text's top, as drawText counts.
        std::vector<qreal> bottoms;
    };
    // The current text laid out. A box shows a few texts in turn, a step at
    // a time, so the last ones are kept for the font and width in use: a
    // text shown again is painted without being laid out again.
    const Laid& laidOut() const;
    const Lines& lines() const { return laidOut().lines; }
    // The line past the last one shown whole from `first`.
    int endOfShown(const Lines& lines, int first) const;
    // Paints the text as QLabel does, within `area`.
    void drawText(QPainter& painter, const Laid& laid, const QRect& area) const;

    bool wholeTextOnHover = false;
    bool canScroll = false;
    bool asSentences = false;
    int firstLine = 0;
    // The texts laid out, the latest first, and the font, width and screen
    // they were laid out for.
    mutable std::vector<Laid> laid;
    mutable QFont laidFont;
    mutable int laidWidth = -1;
    mutable int laidDpi = 0;
    mutable qreal laidRatio = 0;
};

// A selection-only, unsorted drop-down list whose clicked() signal is raised
// for every choice: a user's, even of the entry already selected, and one
// made from code. While the list is dropped down it takes the keys: Esc
// closes it and changes nothing, Enter picks the highlighted entry.
class SelectionList : public QComboBox {
    Q_OBJECT
public:
    explicit SelectionList(QWidget* parent);
    void showPopup() override;
    void hidePopup() override;
    // Whether the choice being reported was made in the open list: the
    // screen reader names the entry itself then, as the focus comes back.
    bool choiceFromOpenList() const { return listClosing; }
signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool listClosing = false;
};

void setLabelText(QLabel* label, const std::string& text);
void appendListEntry(SelectionList* list, const std::string& entry);
int16_t selectedPosition(const SelectionList* list);
// Selects the entry and runs the list's click handler before returning.
void setSelectedPosition(SelectionList* list, int16_t position);

// Shows a window without making it modal. An open one comes back from being
// minimised, comes to the front and takes the keyboard.
void showWindow(QWidget* window);
// From now on the control with the keyboard focus, in every window of the
// program, is ringed just outside its edges in its window's text colour.
void markKeyboardFocus();
// Closes every window of the program and ends the run with status 0.
void endProgram();

QString toText(const std::string& text);

// The controls, menus and tool tips in the colours the program is designed
// with, the style's own, whatever colours the desktop's scheme would give
// them; unless a style sheet was given, which is the user's own choice.
void useDesignedColours();
QPalette designedColours();

// The colours a person may choose: as designed, dark, or high contrast,
// whose text stands out from its ground by at least 7:1 and whose focus
// ring by at least 3:1 from what surrounds it.
enum class Scheme { designed, dark, highContrast };
// As the settings file and the help viewer's environment name it.
QString schemeName(Scheme scheme);
std::optional<Scheme> schemeNamed(const QString& name);
// The controls', menus' and tool tips' colours of a scheme.
QPalette schemeColours(Scheme scheme);
// The main window's own ground and text in a scheme.
QColor schemeGround(Scheme scheme);
QColor schemeText(Scheme scheme);
// The controls, menus and tool tips in a scheme's colours, as
// useDesignedColours does for the designed ones; a style sheet stays the
// user's.
void useColours(Scheme scheme);

// The contrast ratio of two colours as the Web Content Accessibility
// Guidelines define it, from 1 to 21.
double contrast(const QColor& a, const QColor& b);

// The check boxes of a menu and its submenus ringed in the colour of their
// text, so that each stands out from the menu under any colours and any
// style sheet.
void ringMenuMarks(QWidget* menu);

// The program names the fonts of its old platform. They are not on Linux, so
// they map to their metric-compatible Liberation substitutes.
void useSubstituteFonts();
// A font as the program names it, shown at the pixel size that its point size
// had at 96 dpi whatever the screen's dpi, so the layout keeps its fit.
QFont fontAt96Dpi(const QString& family, double points);

// Tells the user something went wrong, in a message that stays in front of
// its window without blocking it. Telling again while the message is open
// brings that one to the front with the new text.
void showMessage(QWidget* parent, const QString& title, const QString& text);

}  // namespace platform
