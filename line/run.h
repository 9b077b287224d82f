// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "line_clock.h"
#include "operator.h"
#include "packaging_line.h"
#include "run_record.h"
#include "setup.h"
#include "watch.h"

namespace tolvane {

// How a fast-forward went at a tick: on, or ended at a box's warning, at a
// stop, ten seconds before the stop of a box that counted down as it began,
// after an hour of line time, or otherwise (asked to, a supply action).
enum class Leap : std::uint8_t { GOES_ON, WARNING, STOPPED, NEAR_STOP, HOUR, ENDED };

// A run of the line: the line, the record of what it does, the line clock
// and how fast it runs against the wall clock, the fast-forward, which boxes
// count down, and the operator who may serve it. It decides what happens
// when: when the next tick is due, when the operator acts, where a
// fast-forward ends. Its owner hands in the wall clock and a one-shot timer
// as callables and shows what the run does: the window drives it with a
// real timer, the plan with a clock that leaps from one wake-up to the next.
//
// A run is a value: a copy has the line, the record, the operator and the
// clocks as they are, and none of its owner's callables (it wires its line to
// itself); assigning one run to another keeps the target's callables.
class Run {
public:
    struct Hooks {
        std::function<double()> clock = [] { return 0.0; };  // wall seconds
        // Call fire() once at this wall time; replaces a wake-up pending.
        std::function<void(double)> wake_at = [](double) {};
        std::function<void()> cancel_wake = [] {};
        std::function<void()> update_display = [] {};  // show the run as it is now
        // A fast-forward ended, and how (the line runs on at x1 if it runs).
        std::function<void(Leap)> fast_forward_ended = [](Leap) {};
        // An exercise came to a moment worth keeping, to go back to: its
        // start, or a warning's onset.
        std::function<void()> keep_moment = [] {};
        // An exercise ended: its span is over, or it was given up.
        std::function<void()> exercise_over = [] {};

        Hooks() = default;
        Hooks(const Hooks&) : Hooks() {}
        Hooks& operator=(const Hooks&) { return *this; }
    };

    // How much faster than the wall clock line time may run. A tick is a
    // second of line time whatever the scale.
    static constexpr int TIME_SCALES[] = {1, 2, 5, 10, 30, 60};
    // A scale's place among them (one past the last for none of them).
    static std::size_t scale_index(int scale);
    // Where a fast-forward begun while a box counts down halts before its stop.
    static constexpr long NEAR_STOP_TICKS = 10;
    // A fast-forward runs at most an hour of line time.
    static constexpr long FAST_FORWARD_MOST_TICKS = 3600;

    // Line time begins at 0 at `wall`; the record keeps so many samples of
    // the levels (none: its figures alone).
    explicit Run(double wall = 0, std::size_t samples = RunRecord::MOST_SAMPLES);
    Run(const Run& other);
    Run& operator=(const Run& other) = default;

    PackagingLine line;
    Hooks hooks;

    const RunRecord& record() const { return record_; }
    // The line clock now, in seconds; and the run record's plot time (the
    // present run's running and standing time).
    double line_now() const { return clock_.now(hooks.clock()); }
    double plot_now() const;
    // Line seconds until tick 0: the pending tick's, a second within a tick
    // or a fast-forward, none on a line that does not run (Start runs it).
    double pending_wait() const;
    // When (wall seconds) the pending wake-up is due: the next tick of a
    // running line, or the operator's next action on one that stands.
    std::optional<double> wake() const { return wake_; }
    // The plot time of what the pending wake-up will do: the next tick's
    // start on a running line; on one that stands, the operator's next
    // action or an exercise's end, whichever comes first. None without one.
    std::optional<double> next_at() const;
    // The wake-up has come.
    void fire();

    int time_scale() const { return time_scale_; }
    // One of TIME_SCALES; whether it changed. The pending tick comes as much
    // line time ahead as it was.
    bool set_time_scale(int scale);

    // F8: the line's ticks one after another, without waiting, until a box
    // begins to count down, the line stops or an hour of line time has run;
    // then on at x1. Begun while a box counts down, it halts ten seconds of
    // line time before the stop (if that is still ahead). With the forecasts
    // hidden it halts at no warning, and neither before a stop. Begins on a
    // running line only; whether it began.
    bool begin_fast_forward();
    bool fast_forwarding() const { return fast_forward_; }
    // One tick of it, and whether it goes on.
    Leap fast_forward_tick();
    void end_fast_forward();

    // The operator who serves the line, and its reaction time.
    bool operator_on() const { return operator_on_; }
    void set_operator(bool on);
    double reaction() const { return operator_.reaction(); }
    // Within 0 s to the slowest reaction; whether it changed.
    bool set_reaction(double seconds);

    // An exercise from the set-up (its goal, or its starting point's): the
    // set-up applied and a new run, the operator off (the trainee is the
    // operator). Its span counts from the first Start; once it is over the
    // line is paused and its figures stand.
    // `started`: the date and time, as its owner says them, for the score.
    void start_exercise(const SetUp& set_up, const Par& par, const std::string& started = {});
    // The present run's exercise, if it is one; whether one runs (not over).
    const ExerciseRecord* exercise() const;
    bool exercising() const { return exercise() && !exercise()->over; }
    // While an exercise with the forecasts hidden runs.
    bool forecasts_hidden() const { return exercising() && !exercise()->goal.help; }
    // The trainee asked for the forecast (F7).
    void note_forecast_asked();
    // The trainee's name, for the score.
    void name_trainee(const std::string& name);
    void give_up_exercise() { end_exercise(true); }
    // The run as it is now, its clock standing still there, without the runs
    // finished before it: a moment to go back to.
    Run frozen() const;
    // Back to a moment kept of the present run: the try so far set aside in
    // the record, finished, to compare with; the line stands there, paused
    // where it ran, at the time scale in force; a fast-forward ends first.
    void resume(const Run& moment);

    // The boxes counting down as the last tick left them, and those that
    // began to then.
    const Watch::Boxes& counting() const { return watch_.counting(); }
    const Watch::Boxes& began() const { return began_; }

private:
    void wire();
    void noted(LineEvent event);
    void after_tick(double now);
    void schedule_tick(int ms);
    void cancelled();
    void update_display();
    std::optional<double> operator_time() const;
    std::optional<double> exercise_end_time() const;
    void arm();
    void end_exercise(bool given_up);
    void keep_moment();
    void note_scale_held(int next);
    void operator_acts();
    void wake_at(double wall);
    void cancel_wake();
    Leap end_leap(Leap why);
    double wall() const { return hooks.clock(); }

    RunRecord record_;
    LineClock clock_;
    int time_scale_ = 1;
    // When the pending tick is due (wall ms); kept from tick to tick above
    // x1, so that late ticks catch up. Any end of the chain drops it; a
    // Start begins it again.
    std::optional<double> due_ms_;
    bool tick_pending_ = false;
    std::optional<double> wake_;
    bool fast_forward_ = false;
    long fast_forward_ticks_ = 0;
    std::optional<long> fast_forward_halt_;  // after so many of its ticks
    Watch watch_;
    Watch::Boxes began_;
    Operator operator_;
    bool operator_on_ = false;
    bool just_resumed_ = false;  // back at a moment, and nothing has happened since
};

}  // namespace tolvane
