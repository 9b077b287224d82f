// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QObject>
#include <QTimer>

#include "exercise.h"
#include "run.h"

// Seconds on the steady clock: the run's wall time unless told otherwise,
// and what notes that stay a few seconds go by.
double steady_seconds();

// The run of the line as the program drives it live: the run (the line, its
// record, its clocks, its operator and an exercise), the one-shot timer that
// wakes it, a fast-forward worked off in pieces on the event loop, and the
// moments of an exercise kept to go back to. What the run does and when is
// the run's to decide; this says what changed, once, and every window that
// shows the run listens.
class LiveRun : public QObject {
    Q_OBJECT

public:
    // `clock`: wall seconds; by default the steady clock.
    explicit LiveRun(std::function<double()> clock = {});

    tolvane::Run& run() { return run_; }
    const tolvane::Run& run() const { return run_; }
    tolvane::PackagingLine& line() { return run_.line; }
    const tolvane::PackagingLine& line() const { return run_.line; }
    // Wall seconds, as the run counts them.
    double wall() const { return clock_(); }

    // The one-shot timer that wakes the run (the line's next tick, or the
    // operator's next action on a line that stands), and when it is due, in
    // wall seconds, while it is pending.
    QTimer& timer() { return timer_; }
    std::optional<double> due() const { return timer_.isActive() ? run_.wake() : std::nullopt; }
    // What the timer runs: the run's wake-up. The news of it follows on the
    // event loop, once the next tick is scheduled, so that neither showing
    // nor painting it delays the line.
    void fire();

    // How much faster than the wall clock line time runs, one of the run's
    // scales (kept across Reset and modes); a step up or down among them.
    void set_time_scale(int scale);
    void step_time_scale(int steps);
    // F8: the line's ticks one after another without waiting, in pieces of
    // 100 ms of wall time each followed by the news, to the next warning or
    // stop; whether it began (a line that does not run has nothing to run).
    bool fast_forward();
    void end_fast_forward();
    bool fast_forwarding() const { return run_.fast_forwarding(); }

    // The set-up in force, and the line in its state: a new run.
    void apply(const tolvane::SetUp& set_up);
    // A set-up offered (a pasted line) was refused, and why: nothing changed.
    void refuse_set_up(const QString& why) { emit set_up_refused(why); }
    // The operator who serves the line, and its reaction time.
    void set_operator(bool on);
    void set_reaction(double seconds);
    // An exercise from the set-up: applied, the operator off. `started`:
    // the date and time, for its score.
    void start_exercise(const tolvane::SetUp& set_up, const std::string& started);
    // Back to the last moment of the exercise kept before now, which it
    // returns; none if none is kept.
    std::optional<tolvane::Moment> go_back();
    bool can_go_back() const { return moments_.size() > 0; }

signals:
    // The run changed: show it as it is now.
    void changed();
    // The line stopped by itself (after the news that shows it).
    void stopped();
    void time_scale_changed();
    void fast_forward_ended(tolvane::Leap how);
    // A set-up was applied: the one in force, or an exercise's.
    void set_up_changed();
    void set_up_refused(const QString& why);
    // The operator was switched on or off, or took a new reaction time.
    void operator_changed();
    void exercise_over();

private:
    void tell();
    void tell_soon();
    void fast_forward_some();

    std::function<double()> clock_;
    tolvane::Run run_;
    QTimer timer_;
    tolvane::Moments moments_;
    bool firing_ = false;
    bool told_soon_ = false;  // the news of a wake-up waits on the event loop
    unsigned long stops_told_ = 0;
};
