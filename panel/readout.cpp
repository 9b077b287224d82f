// SPDX-License-Identifier: GPL-3.0-or-later
#include "readout.h"

#include <algorithm>

#include <QEvent>
#include <QGroupBox>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

Readout::Readout(const QStringList& longest) : longest_(longest)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAttribute(Qt::WA_OpaquePaintEvent);
    measure();
}

// What would show behind it: the background of the nearest widget that
// fills one (the window, or what the style has fill it), then its group
// box's frame as the style draws it, with the box's own option (its title
// never reaches a readout).
void Readout::paint_behind(QPainter& painter) const
{
    const QWidget* filled = parentWidget();
    while (filled && !filled->isWindow() && !filled->autoFillBackground())
        filled = filled->parentWidget();
    if (filled) {
        painter.setBrushOrigin(-mapTo(filled, QPoint()));
        painter.fillRect(rect(), filled->palette().brush(filled->backgroundRole()));
    }
    const auto* box = qobject_cast<const QGroupBox*>(parentWidget());
    if (!box)
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.state &= ~QStyle::State_MouseOver;  // a box that is not checkable shows no hover
    option.text = box->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    QStyleOptionFrame frame;
    frame.QStyleOption::operator=(option);
    frame.features = option.features;
    frame.lineWidth = option.lineWidth;
    frame.midLineWidth = option.midLineWidth;
    frame.rect = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
    painter.save();
    painter.translate(-pos());
    box->style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, box);
    painter.restore();
}

QSize Readout::sizeHint() const
{
    // Only the counts change, and no digit is wider than the one measured.
    return text().size() <= widest_ ? hint_ : QLabel::sizeHint().expandedTo(hint_);
}

QSize Readout::minimumSizeHint() const
{
    return text().size() <= widest_ ? minimum_ : QLabel::minimumSizeHint().expandedTo(minimum_);
}

void Readout::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::StyleChange || type == QEvent::PaletteChange)
        measure();
}

bool Readout::event(QEvent* event)
{
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::ScreenChangeInternal)
        measure();
    return handled;
}

void Readout::paintEvent(QPaintEvent* event)
{
    if (!text().contains(QLatin1Char('\n'))) {
        {
            QPainter behind(this);
            paint_behind(behind);
        }
        QLabel::paintEvent(event);
        return;
    }
    // The lines centred on each other as their longest texts in normal use
    // (every digit the widest) would be, at the left; each line starts where
    // its longest would, so that it stands still as its figures change.
    QPainter painter(this);
    paint_behind(painter);
    const QRect room = contentsRect();
    const QStringList lines = text().split(QLatin1Char('\n'));
    const QFontMetrics metrics = fontMetrics();
    const int height = metrics.lineSpacing() * static_cast<int>(lines.size());
    int y = room.top() + (room.height() - height) / 2;
    int block = 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        block = std::max(block, longest_line(i));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRect line(room.left() + (block - longest_line(i)) / 2, y, room.width(), metrics.lineSpacing());
        style()->drawItemText(&painter, line, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                              lines[i], foregroundRole());
        y += metrics.lineSpacing();
    }
}

int Readout::longest_line(qsizetype line) const
{
    return line < longest_lines_.size() ? longest_lines_[line] : 0;
}

// The label's own size hints for the longest texts with the widest digits.
void Readout::measure()
{
    const QFontMetrics metrics = fontMetrics();
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit)
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    const QString shown = text();
    hint_ = minimum_ = QSize();
    widest_ = 0;
    longest_lines_.clear();
    for (QString longest : longest_) {
        for (QChar& c : longest)
            if (c.isDigit())
                c = widest;
        setText(longest);
        const QStringList lines = longest.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (longest_lines_.size() <= i)
                longest_lines_.append(0);
            longest_lines_[i] = std::max(longest_lines_[i], metrics.horizontalAdvance(lines[i]));
        }
        hint_ = hint_.expandedTo(QLabel::sizeHint());
        minimum_ = minimum_.expandedTo(QLabel::minimumSizeHint());
        widest_ = std::max(widest_, longest.size());
    }
    setText(shown);
    setFixedSize(sizeHint());
}

void Readout::show_text(const QString& text)
{
    setText(text);
    // A text past its longest in normal use (a waiting case's count) takes
    // more room, and one back within it the room measured.
    if (sizeHint() != maximumSize())
        setFixedSize(sizeHint());
}
