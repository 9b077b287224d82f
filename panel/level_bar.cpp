// SPDX-License-Identifier: GPL-3.0-or-later
#include "level_bar.h"

#include <algorithm>

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "accessibility.h"

// Paints a level as the filled share of a framed groove. set_level stores the value and asks for a
// repaint only on a change; paintEvent then works out the filled width from what is stored. As the
// widget declares itself opaque, paintEvent has to cover its whole rectangle.
LevelBar::LevelBar()
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setObjectName(QLatin1String(LEVEL_BAR_NAME));  // its role to screen readers
}

void LevelBar::set_level(int value, int maximum)
{
    // Capped before the comparison, so going from 12 to 15 of 10 repaints nothing.
    value = std::min(value, maximum);
    if (value == value_ && maximum == maximum_)
        return;
    value_ = value;
    maximum_ = maximum;
    update();
}

// The style's progress bar's size, as QProgressBar works it out.
QSize LevelBar::sizeHint() const
{
    // Applies the style and font first, since both decide the size.
    ensurePolished();
    QStyleOptionProgressBar option;
    option.initFrom(this);
    option.state |= QStyle::State_Horizontal;
    option.maximum = maximum_;
    option.progress = value_;
    const QFontMetrics metrics = fontMetrics();
    const int chunk = style()->pixelMetric(QStyle::PM_ProgressBarChunkWidth, &option, this);
    const QSize contents(std::max(9, chunk) * 7 + metrics.horizontalAdvance(QLatin1Char('0')) * 4,
                         metrics.height() + 8);
    QSize size = style()->sizeFromContents(QStyle::CT_ProgressBar, &option, contents, this);
    size.setHeight(std::max(size.height(), metrics.height()));
    return size;
}

QSize LevelBar::minimumSizeHint() const { return sizeHint(); }

void LevelBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, palette().color(QPalette::Mid));
    const QRect inside = all.adjusted(1, 1, -1, -1);
    // A negative maximum counts as 0, which keeps the clamp's bounds in order and leaves the bar
    // empty.
    const qint64 span = std::max(maximum_, 0);
    const qint64 level = std::clamp<qint64>(value_, 0, span);
    // Multiplied in 64 bits, then rounded down: 18 of 60 in 200 px fills 60.
    const int filled = span > 0 ? static_cast<int>(level * inside.width() / span) : 0;
    painter.fillRect(QRect(inside.topLeft(), QSize(filled, inside.height())),
                     palette().color(QPalette::Highlight));
    painter.fillRect(inside.adjusted(filled, 0, 0, 0), palette().color(QPalette::Base));
}
