// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "baseline.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {

constexpr double pi = 3.14159265358979;
// The program's drawing units, in pixels.
constexpr double kx = 12.1125 / 15;
// Units are wider than they are tall, so 130 units make about 105 pixels across but only 99 down.
// Shapes worked out in units come out slightly flattened on the screen.
constexpr double ky = 11.4333 / 15;

// Turns a place in drawing units into image pixels, rows counted downwards: at(100, 50) gives
// (80.75, 38.1).
QPointF at(double col, double row)
{
    return {col * kx, row * ky};
}

// Clicks at once on its access key, as the program's buttons do; the stock
// button would animate the click and drop the presses that come meanwhile.
class Button : public QPushButton {
public:
    Button(const QString& caption, QWidget* parent, int left, int top, int width)
        : QPushButton(caption, parent)
    {
        setGeometry(left, top, width, 21);
    }

protected:
    bool event(QEvent* e) override
    {
        // click() emits clicked before it returns, so a press is fully handled within this event.
        // Returning true ends the handling here, and the stock animated click never starts.
        if (e->type() == QEvent::Shortcut) {
            click();
            return true;
        }
        return QPushButton::event(e);
    }
};

QLabel* textBox(QWidget* parent, int left, int top, int width, int height)
{
    auto* label = new QLabel(parent);
    label->setGeometry(left, top, width, height);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

// The image is two pixels smaller each way than the 285 x 345 widget, which leaves one pixel on
// every side for the frame.
BaselineSurface::BaselineSurface(QWidget* parent) : QWidget(parent), picture(283, 343, QImage::Format_RGB32)
{
    setGeometry(12, 12, 285, 345);
    // Qt does not clear the background under this attribute, so paintEvent must cover every pixel
    // itself; the frame and the image together do.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A new QImage holds undefined pixels until it is filled.
    picture.fill(Qt::black);
}

void BaselineSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.setPen(QColor(128, 128, 128));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so the
    // rectangle is shrunk by one to keep the right and bottom edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawImage(1, 1, picture);
}

Baseline::Baseline()
{
    setWindowTitle(QStringLiteral("Beadora For Windows, v.5.0"));
    setFixedSize(609, 414);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0, 255, 255));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    QFont serif(QStringLiteral("Liberation Serif"));
    serif.setPixelSize(15);
    // The children made below inherit this font. The loop after them gives the sans font to all
    // but the picture and the prayer box, which stays in serif.
    setFont(serif);
    QFont sans(QStringLiteral("Liberation Sans"));
    sans.setPixelSize(11);

    timer = new QTimer(this);
    timer->setInterval(10000);
    btnNext = new Button(QStringLiteral("&Next Prayer"), this, 12, 360, 141);
    auto* previous = new Button(QStringLiteral("&Previous Prayer"), this, 156, 360, 141);
    auto* help = new Button(QStringLiteral("&Help"), this, 304, 384, 81);
    auto* about = new Button(QStringLiteral("A&bout"), this, 408, 384, 81);
    auto* exit = new Button(QStringLiteral("E&xit"), this, 516, 384, 81);
    list = new QComboBox(this);
    list->setGeometry(12, 384, 285, 20);
    pic = new BaselineSurface(this);
    prayer = textBox(this, 304, 16, 293, 273);
    mystery = textBox(this, 304, 288, 293, 93);
    for (QWidget* control : {static_cast<QWidget*>(btnNext), static_cast<QWidget*>(previous),
                             static_cast<QWidget*>(help), static_cast<QWidget*>(about), static_cast<QWidget*>(exit),
                             static_cast<QWidget*>(list), static_cast<QWidget*>(mystery)})
        control->setFont(sans);
    btnNext->setFocus();

    connect(btnNext, &QPushButton::clicked, this, &Baseline::next);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    // The tick writes over the mystery text only while Moved is False. Later ticks still come but
    // change nothing.
    connect(timer, &QTimer::timeout, this, [this] {
        if (Moved == prayers::False)
            mystery->setText(QStringLiteral("You are at the first prayer of the Beadora.  Click on NEXT PRAYER (or "
                                            "press ALT-N) to go to the next prayer.   Click EXIT (or press ESC) to "
                                            "exit this program."));
    });
}

// To be called once, since another call would add the set names to the list again. drawChaplet has
// to come before showStep, because the pointer's route is worked out from the bead centres it
// records.
void Baseline::load()
{
    timer->start();
    for (const std::string& set : mysterySetNames())
        list->addItem(QString::fromStdString(set));
    buildCrlf();
    fillPrayerText();
    fillMysteryText();
    drawChaplet();
    list->setCurrentIndex(0);
    chooseSet(0);
    PrayerStep = 1;
    showStep();
}

void Baseline::drawChaplet()
{
    // Starting from zero makes the counts those of one drawing, however often it is repeated.
    counts = {};
    QPainter painter(&pic->picture);
    const auto line = [&](QPointF a, QPointF b, QColor colour) {
        painter.setPen(colour);
        painter.drawLine(a, b);
        ++counts.lines;
    };
    const auto disc = [&](QPointF centre) {
        painter.setPen(Qt::cyan);
        painter.setBrush(Qt::cyan);
        // Both radii use kx, so the discs stay round although the two units differ.
        painter.drawEllipse(centre, 3 * kx, 3 * kx);
        ++counts.discs;
    };
    const auto box = [&](QPointF a, QPointF b) {
        painter.setPen(Qt::cyan);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(a, b));
        ++counts.boxes;
    };

    // A pentagon of corners with ten beads on each side, from the top-left
    // corner clockwise; then the pendant below the bottom corner.
    double col[6], row[6];
    col[1] = 100;
    row[1] = 50;
    // Each side turns 72 degrees from the one before. The corners come out near (100, 50), (230,
    // 50), (270, 174), (165, 250) and (60, 174), so corner 4 is the bottom one.
    for (int i = 2; i <= 5; ++i) {
        const double heading = -(i - 2) * 2 * pi / 5;
        col[i] = col[i - 1] + 130 * std::cos(heading);
        row[i] = row[i - 1] - 130 * std::sin(heading);
    }
    // i % 5 + 1 leads from corner 5 back to corner 1 and closes the pentagon.
    for (int i = 1; i <= 5; ++i)
        line(at(col[i], row[i]), at(col[i % 5 + 1], row[i % 5 + 1]), Qt::yellow);
    line(at(col[4], row[4]), at(col[4], row[4] + 85), Qt::yellow);
    box(at(col[4] - 3, row[4] + 85), at(col[4] + 3, row[4] + 135));
    box(at(col[4] - 18, row[4] + 99), at(col[4] + 18, row[4] + 105));

    int n = 0;
    // Corner 4 gets no disc, as the medal is drawn there. The order of filling fixes the bead
    // indexes: corners 0 to 3, then the sides, then the pendant.
    for (int i : {1, 2, 3, 5})
        disc(beads[n++] = at(col[i], row[i]));
    for (int side = 1; side <= 5; ++side) {
        const double heading = -(side - 1) * 2 * pi / 5;
        for (int k = 0; k < 10; ++k) {
            // The beads lie 20 to 110 units along a side of 130, which leaves 20 free at both
            // ends.
            const double d = 20 + 10 * k;
            disc(beads[n++] = at(col[side] + d * std::cos(heading), row[side] - d * std::sin(heading)));
        }
    }
    for (int k = 0; k < 5; ++k)
        disc(beads[n++] = at(col[4], row[4] + 21 + 15 * k));

    // The medal: stacked white lines.
    beads[n] = at(col[4], row[4]);
    double stretch = 1;
    // Some 315 lines follow half a turn, with no width at the ends and 14 units in the middle. The
    // growing stretch draws the lower half out to about 11 units against 7 above, so the medal is
    // longer below.
    for (double angle = pi / 2; angle >= -pi / 2; angle -= 0.01) {
        const double half = 7 * std::cos(angle);
        const double r = row[4] + 2 - 7 * std::sin(angle) * stretch;
        line(at(col[4] - half, r), at(col[4] + half, r), Qt::white);
        stretch += 0.002;
    }

    // The arrow towards the prayer text.
    line(at(300, row[3]), at(349, row[3]), Qt::white);
    line(at(349, row[3]), at(334, row[3] - 6), Qt::white);
    line(at(349, row[3]), at(334, row[3] + 6), Qt::white);
}

void Baseline::next()
{
    stepForward();
    // drawPointer uses the polyline stored at the last step, so the old pointer can still be
    // painted over after the step has changed. This must come before showStep, which replaces that
    // polyline.
    drawPointer(Qt::black);
    showStep();
}

void Baseline::showStep()
{
    // With no text for the step, the box keeps what it shows.
    if (const std::string* text = prayerOfStep())
        prayer->setText(QString::fromStdString(*text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    takeDecadeOfStep();
    mystery->setText(QString::fromStdString(mysteryOfDecade()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    pointer = route();
    drawPointer(Qt::white);
}

// As many segments as the program's pointer has at this step: two from the
// right, three from above, four from the left.
QPolygonF Baseline::route() const
{
    // The pointer starts where the arrow towards the text does: column 300, on the row of corner
    // 3.
    const QPointF tail = at(300, 50 + 130 * std::sin(2 * pi / 5));
    const QPointF bead = beads[PrayerStep % 61];
    const double right = 300 * kx, top = 10 * ky, left = 25 * kx;
    // Each route stops 6 pixels short of the bead's centre, clear of the disc's radius of about
    // 2.4.
    if (PrayerStep <= 31)
        return {tail, {right, bead.y()}, bead + QPointF(6, 0)};
    if (PrayerStep <= 42)
        return {tail, {right, bead.y() - 30}, {bead.x(), bead.y() - 30}, bead - QPointF(0, 6)};
    return {tail, {right, top}, {left, top}, {left, bead.y()}, bead - QPointF(6, 0)};
}

void Baseline::drawPointer(QColor colour)
{
    {
        QPainter painter(&pic->picture);
        painter.setPen(colour);
        painter.drawPolyline(pointer);
    }
    // The surface paints the image one pixel in from its corner, so the rectangle is widened by
    // two to take in that shift and the width of the line.
    pic->update(pointer.boundingRect().toAlignedRect().adjusted(0, 0, 2, 2));
}
