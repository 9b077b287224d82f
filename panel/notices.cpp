// SPDX-License-Identifier: GPL-3.0-or-later
#include "notices.h"
#include "accessibility.h"

#include <cmath>

#include <QWidget>

// The status line, as parent, owns the three widgets, so they go when it does.
Notices::Notices(QWidget* status_line, std::function<double()> clock) : clock_(std::move(clock))
{
    for (auto [notice, name] :
         {std::pair{&stop_, STOP_NOTICE_NAME}, std::pair{&warning_, WARNING_NOTICE_NAME},
          std::pair{&notice_, NOTICE_NAME}}) {
        *notice = new QWidget(status_line);
        (*notice)->setObjectName(QLatin1String(name));
        (*notice)->resize(0, 0);
        (*notice)->hide();
    }
    timer_.setSingleShot(true);
    // With the timer as context, the connection ends with this object's member.
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { say_waiting_news(); });
}

// Screen readers say a notification that appears in the status bar.
void Notices::show(QWidget* notice, const QString& text)
{
    // Showing a visible widget does nothing, so it is hidden first to make a repeated notice
    // appear anew, its text already set.
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
    said_at_ = clock_();
}

void Notices::say(const QString& text) { show(notice_, text); }

void Notices::say_stop(const QString& text)
{
    // A timer still pending then finds nothing waiting and returns.
    waiting_.clear();
    show(stop_, text);
}

void Notices::say_line_news(const QString& text)
{
    if (!text.isEmpty())
        waiting_ = text;
    say_waiting_news();
}

void Notices::say_waiting_news()
{
    constexpr double PACE_SECONDS = 2;
    if (waiting_.isEmpty())
        return;
    const double now = clock_();
    // Said at 10.0 and now 10.5, the timer gets 1500 ms; rounding up avoids waking early. A
    // further call restarts it.
    if (said_at_ && now - *said_at_ < PACE_SECONDS) {
        timer_.start(static_cast<int>(std::ceil((*said_at_ + PACE_SECONDS - now) * 1000)));
        return;
    }
    show(warning_, waiting_);
    waiting_.clear();
}

void Notices::hide_shown()
{
    // Asked relative to the parent, a notice counts as shown even while the window is hidden.
    for (QWidget* notice : {stop_, warning_, notice_})
        if (notice->isVisibleTo(notice->parentWidget()))
            notice->hide();
}
