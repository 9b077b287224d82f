// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QStringList>

class QPainter;

// A readout whose counts change while the line runs. It keeps the size of
// the longest text it shows in normal use (its counts at capacity, every
// digit the font's widest), worked out again when its font, style, palette
// or screen changes; so a new count lays nothing out again. It paints what
// shows behind it itself (the background, and its group box's frame as the
// style draws it), so a new count repaints the readout alone, not its box.
// Its text stands at its left; the lines of a text of two are centred on
// each other within the width of the longest, so that they do not move
// sideways as the figures change.
class Readout : public QLabel {
public:
    // `longest`: its longest texts in normal use.
    explicit Readout(const QStringList& longest);
    // Its new text; one longer than its longest in normal use (a case count
    // past its capacity) takes more room.
    void show_text(const QString& text);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void measure();
    void paint_behind(QPainter& painter) const;
    int longest_line(qsizetype line) const;

    QStringList longest_;
    qsizetype widest_ = 0;      // characters in the longest of them
    QList<int> longest_lines_;  // pixels each line of them takes, at most
    QSize hint_;
    QSize minimum_;
};
