// SPDX-License-Identifier: GPL-3.0-or-later
#include "forecast_tip.h"

#include <QToolTip>
#include <QWidget>

// Works out a widget's tooltip on demand and remembers its owner, place and text, so that follow
// can replace it where it stands.
void ForecastTip::about_to_show(QWidget* widget, QPoint at)
{
    const QString tip = text_(widget);
    if (tip.isEmpty())
        return;
    widget->setToolTip(tip);
    owner_ = widget;
    at_ = at;
    shown_ = tip;
}

void ForecastTip::show(QWidget* widget, const QString& text)
{
    owner_ = widget;
    at_ = widget->mapToGlobal(QPoint(0, widget->height()));
    shown_ = text;
    QToolTip::showText(at_, text, widget);
}

void ForecastTip::follow()
{
    // Text other than shown_ means that another tooltip is up, which must stay as it is.
    if (!owner_ || !QToolTip::isVisible() || QToolTip::text() != shown_)
        return;
    const QString tip = text_(owner_);
    if (tip == shown_)
        return;
    shown_ = tip;
    owner_->setToolTip(tip);
    QToolTip::showText(at_, tip, owner_);
}
