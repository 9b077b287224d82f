// SPDX-License-Identifier: GPL-3.0-or-later
#include "live_run.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <QElapsedTimer>

using namespace tolvane;

double steady_seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

LiveRun::LiveRun(std::function<double()> clock)
    : clock_(clock ? std::move(clock) : std::function<double()>(steady_seconds)), run_(clock_())
{
    // The coarse default may fire up to 5 % early; a tick is one second of line time.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { fire(); });
    run_.hooks.clock = clock_;
    run_.hooks.wake_at = [this](double at) {
        timer_.start(static_cast<int>(std::max(0L, std::lround((at - clock_()) * 1000))));
    };
    run_.hooks.cancel_wake = [this] { timer_.stop(); };
    run_.hooks.update_display = [this] {
        if (firing_)
            tell_soon();
        else
            tell();
    };
    run_.hooks.fast_forward_ended = [this](Leap how) { emit fast_forward_ended(how); };
    run_.hooks.keep_moment = [this] { moments_.keep(run_); };
    run_.hooks.exercise_over = [this] { emit exercise_over(); };
}

// The news: the run as it is now, and a stop the line came to since the last.
void LiveRun::tell()
{
    emit changed();
    if (run_.line.stop_count != stops_told_) {
        stops_told_ = run_.line.stop_count;
        emit stopped();
    }
}

// Once the event loop has the hand again: after the wake-up that asked for
// it has scheduled the next, before anything is painted. News told at once
// meanwhile (a user's action) leaves this one nothing new to show.
void LiveRun::tell_soon()
{
    if (told_soon_)
        return;
    told_soon_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            told_soon_ = false;
            tell();
        },
        Qt::QueuedConnection);
}

void LiveRun::fire()
{
    firing_ = true;
    run_.fire();
    firing_ = false;
}

void LiveRun::set_time_scale(int scale)
{
    if (run_.set_time_scale(scale))
        emit time_scale_changed();
}

void LiveRun::step_time_scale(int steps)
{
    const auto last = static_cast<int>(std::size(Run::TIME_SCALES)) - 1;
    const int index = std::clamp(static_cast<int>(Run::scale_index(run_.time_scale())) + steps, 0, last);
    set_time_scale(Run::TIME_SCALES[index]);
}

bool LiveRun::fast_forward()
{
    if (!run_.line.running)
        return false;
    tell();  // the countdowns showing now are no onset
    run_.begin_fast_forward();
    QMetaObject::invokeMethod(
        this, [this] { fast_forward_some(); }, Qt::QueuedConnection);
    return true;
}

// As many ticks as 100 ms of wall time take, then the news, so that the
// window paints and takes input between.
void LiveRun::fast_forward_some()
{
    if (!run_.fast_forwarding())
        return;
    QElapsedTimer piece;
    piece.start();
    do {
        if (run_.fast_forward_tick() != Leap::GOES_ON)
            return;
    } while (piece.elapsed() < 100);
    tell();
    QMetaObject::invokeMethod(
        this, [this] { fast_forward_some(); }, Qt::QueuedConnection);
}

void LiveRun::end_fast_forward() { run_.end_fast_forward(); }

void LiveRun::apply(const SetUp& set_up)
{
    run_.line.apply(set_up);
    emit set_up_changed();
}

void LiveRun::set_operator(bool on)
{
    if (on == run_.operator_on())
        return;
    run_.set_operator(on);
    emit operator_changed();
}

void LiveRun::set_reaction(double seconds)
{
    if (run_.set_reaction(seconds))
        emit operator_changed();
}

void LiveRun::start_exercise(const SetUp& set_up, const std::string& started)
{
    run_.start_exercise(set_up, par_of(set_up, goal_of(set_up)), started);
    emit set_up_changed();
}

std::optional<Moment> LiveRun::go_back()
{
    std::optional<Moment> moment = moments_.back_before(run_.plot_now());
    if (moment)
        run_.resume(moment->run);
    return moment;
}
