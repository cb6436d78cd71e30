// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The leanest Qt Widgets window that looks like the program's and does the
// same visible work: the same fixed cyan window and controls, the same texts,
// the same number of lines, discs and boxes drawn into an image at start-up,
// and a pointer of as many segments erased and drawn on every Next. Every
// benchmark figure of the program is a ratio against this window.
#pragma once

#include "devotion.h"

#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

// A black picture with a thin frame, kept in an image and painted from it.
class BaselineSurface : public QWidget {
public:
    explicit BaselineSurface(QWidget* parent);

    QImage picture;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Baseline : public QWidget, private prayers::Devotion {
public:
    Baseline();

    // Fills the list and the texts, draws the chaplet and the first pointer:
    // everything the window shows at its first frame.
    void load();
    // Draws the whole chaplet into the picture and records the bead centres.
    void drawChaplet();
    // The Next button's work: one step on, the pointer moved, the texts shown.
    void next();

    QPushButton* nextButton() const { return btnNext; }
    BaselineSurface* surface() const { return pic; }

    struct Counts {
        int discs = 0, lines = 0, boxes = 0;
    };
    // What drawChaplet draws, the pointer not counted.
    Counts drawn() const { return counts; }

private:
    void showStep();
    QPolygonF route() const;
    void drawPointer(QColor colour);

    QTimer* timer;
    QPushButton* btnNext;
    QComboBox* list;
    BaselineSurface* pic;
    QLabel* prayer;
    QLabel* mystery;

    QPointF beads[66];  // pentagon 0-54, pendant 55-59, medal 60
    QPolygonF pointer;
    Counts counts;
};
