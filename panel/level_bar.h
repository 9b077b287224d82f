// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A level bar, drawn the way process displays draw tank levels: flat and
// opaque, a one-pixel frame, the groove in the palette's base colour and the
// level in its highlight, in every style; nothing behind it is painted when
// the level moves, and a new level waits for the window's next frame. It is
// as large as the style's progress bar, and at least a line of text high. To
// screen readers it is a progress bar whose name says its level and which
// answers for its value when asked, but sends no value changes: a screen
// reader would read every one out while the line runs.
class LevelBar : public QWidget {
public:
    LevelBar();
    int value() const { return value_; }
    int minimum() const { return 0; }
    int maximum() const { return maximum_; }
    // A value past the maximum (a waiting case holding more cartons than the
    // ratio) shows as a full bar.
    void set_level(int value, int maximum);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int value_ = 0;
    int maximum_ = 100;
};
