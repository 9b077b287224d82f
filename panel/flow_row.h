// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QLayout>

// A row of widgets from left to right, each a given gap after the one before,
// that wraps onto further lines where the row is narrower than its widgets
// (Qt has no flow layout). A widget added `at_right` stands at the right end
// of its line. On one line it lays out as a QHBoxLayout with those spacings
// and a stretch before the widget at the right would. It asks for the
// height its present width needs rather than being a height-for-width
// layout, which a window that scrolls below it could not follow (a window's
// layout then holds its height to the height for its width).
class FlowRow : public QLayout {
public:
    FlowRow() = default;
    ~FlowRow() override;
    void add(QWidget* widget, int gap_before, bool at_right = false);

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    int height_for(int width) const;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* item;
        int gap;
        bool at_right;
    };
    // Lays the items out in `rect` (or only measures), returning the height.
    int arrange(const QRect& rect, bool apply) const;
    std::vector<Entry> items_;
    int width_ = 0;  // as last laid out; 0 before
    int height_ = 0;
};
