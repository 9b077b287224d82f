// SPDX-License-Identifier: GPL-3.0-or-later
#include "flow_row.h"

#include <algorithm>

#include <QWidget>

// Places widgets in lines from left to right, starting a new line when the next one would pass the
// right edge. arrange does this both to measure, for height_for and the size hints, and to place,
// for setGeometry. setGeometry keeps the width it was given, sizeHint answers with the height that
// width needs, and a changed height makes the layouts above ask again. The row owns its items
// until takeAt hands one over.
FlowRow::~FlowRow()
{
    // Only the items go: a QWidgetItem does not own its widget, which stays with its parent
    // widget.
    for (const Entry& entry : items_)
        delete entry.item;
}

void FlowRow::add(QWidget* widget, int gap_before, bool at_right)
{
    addChildWidget(widget);
    items_.push_back({new QWidgetItem(widget), gap_before, at_right});
    invalidate();
}

void FlowRow::addItem(QLayoutItem* item) { items_.push_back({item, 0, false}); }

QLayoutItem* FlowRow::itemAt(int index) const
{
    return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)].item : nullptr;
}

QLayoutItem* FlowRow::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = items_[static_cast<std::size_t>(index)].item;
    // Erased but not deleted, so the caller now owns the item; those after it move down by one
    // index.
    items_.erase(items_.begin() + index);
    return item;
}

int FlowRow::height_for(int width) const { return arrange(QRect(0, 0, width, 0), false); }

// As wide as all on one line, as high as the width it has needs.
QSize FlowRow::sizeHint() const
{
    int width = 0;
    for (const Entry& entry : items_)
        if (!entry.item->isEmpty())
            width += (width > 0 ? entry.gap : 0) + entry.item->sizeHint().width();
    const QMargins m = contentsMargins();
    width += m.left() + m.right();
    // Before the first setGeometry width_ is 0, so the height is that of a single line.
    return QSize(width, height_for(width_ > 0 ? width_ : width));
}

// As wide as the widest widget, on a line of its own.
QSize FlowRow::minimumSize() const
{
    int width = 0;
    for (const Entry& entry : items_)
        if (!entry.item->isEmpty())
            width = std::max(width, entry.item->minimumSize().width());
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), sizeHint().height());
}

void FlowRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // Stored before the layouts above are told, as sizeHint measures with it when they ask.
    width_ = rect.width();
    // A new number of lines: the layouts above ask again, once this one is done.
    if (const int height = arrange(rect, true); height != height_) {
        height_ = height;
        if (QWidget* row = parentWidget())
            QMetaObject::invokeMethod(
                row, [row] { row->updateGeometry(); }, Qt::QueuedConnection);
    }
}

int FlowRow::arrange(const QRect& rect, bool apply) const
{
    const QRect room = rect.marginsRemoved(contentsMargins());
    // The lines, as runs of items, each line as tall as its tallest.
    struct Line {
        std::size_t first;
        std::size_t end;
        int height;
    };
    std::vector<Line> lines;
    int x = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Entry& entry = items_[i];
        if (entry.item->isEmpty())
            continue;
        const QSize hint = entry.item->sizeHint();
        const int gap = x > 0 ? entry.gap : 0;
        // The first item, or one too wide for any line, still gets a line. With 100 px of room, 60
        // + gap 10 + 30 just fits; 31 would wrap.
        if (lines.empty() || (x > 0 && x + gap + hint.width() > room.width())) {
            lines.push_back({i, i + 1, hint.height()});
            x = hint.width();
            continue;
        }
        x += gap + hint.width();
        // The run may span empty items, so the placing loop skips them again.
        lines.back().end = i + 1;
        lines.back().height = std::max(lines.back().height, hint.height());
    }
    int y = room.y();
    const int spacing = 5;  // between lines
    for (const Line& line : lines) {
        x = room.x();
        for (std::size_t i = line.first; i < line.end; ++i) {
            const Entry& entry = items_[i];
            if (entry.item->isEmpty())
                continue;
            const QSize hint = entry.item->sizeHint();
            if (x > room.x())
                x += entry.gap;
            // Never moved left over its neighbour: in 200 px, a 50 px widget reached at 90 goes to
            // 150.
            if (entry.at_right)
                x = std::max(x, room.x() + room.width() - hint.width());
            const int width = std::min(hint.width(), room.x() + room.width() - x);
            if (apply)
                entry.item->setGeometry(
                    QRect(x, y + (line.height - hint.height()) / 2, width, hint.height()));
            x += hint.width();
        }
        y += line.height + spacing;
    }
    const QMargins m = contentsMargins();
    // Each line added a spacing, so the last is taken off: heights 20 and 30 give 60 - 5 = 55,
    // plus the margins.
    return (lines.empty() ? 0 : y - spacing - room.y()) + m.top() + m.bottom();
}
