// SPDX-License-Identifier: GPL-3.0-or-later
#include "run.h"

#include <algorithm>
#include <cmath>

#include "forecast.h"

namespace tolvane {

std::size_t Run::scale_index(int scale)
{
    return static_cast<std::size_t>(std::find(std::begin(TIME_SCALES), std::end(TIME_SCALES), scale) -
                                    std::begin(TIME_SCALES));
}

Run::Run(double wall, std::size_t samples) : record_(samples), clock_(wall)
{
    wire();
    record_.begin(line);
}

Run::Run(const Run& other)
{
    *this = other;
    wire();
}

// The line tells this run what it does; a copy of the line tells nobody.
void Run::wire()
{
    line.hooks.schedule_tick = [this](int ms) { schedule_tick(ms); };
    line.hooks.cancel_tick = [this] { cancelled(); };
    line.hooks.update_display = [this] { update_display(); };
    line.hooks.note = [this](LineEvent event) { noted(event); };
}

double Run::plot_now() const { return tolvane::plot_now(record_.current(), line_now()); }

void Run::noted(LineEvent event)
{
    just_resumed_ = false;
    if (event == LineEvent::TICK)
        tick_pending_ = false;
    // A Start begins the tick schedule afresh, and a stop ends it: the time
    // the line stood is never run again.
    if (event == LineEvent::START || (event == LineEvent::TICK && !line.running))
        due_ms_.reset();
    const double now = line_now();
    record_.note(line, event, now);
    switch (event) {
        case LineEvent::TICK:
            after_tick(now);
            if (exercising() && began_.any())
                keep_moment();
            if (exercising() && line.running && reached(plot_now(), exercise()->goal.span))
                end_exercise(false);
            break;
        case LineEvent::START:
            break;
        case LineEvent::RESET:
            watch_ = Watch{};
            if (operator_on_) {
                operator_.begin(line, plot_now());
                record_.note_operator(operator_.reaction());
            }
            break;
        default:  // a supply action, the user's or the operator's
            watch_.line_changed();
            if (fast_forward_)
                end_leap(Leap::ENDED);  // the operator acts now
            break;
    }
}

// After every tick, however it ran: which boxes began to count down, and
// the operator looks and acts. Its times are the plot's: after a tick, when
// the next one would run.
void Run::after_tick(double now)
{
    began_ = line.running ? watch_.after_tick(line) : Watch::Boxes{};
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i)
        if (began_[i])
            record_.note_warning(static_cast<StopReason>(i));
    if (operator_on_)
        operator_.after_tick(line, watch_.counting(), tolvane::plot_now(record_.current(), now));
}

// At x1 the next tick comes UPDATE_MS after this one's work, exactly as the
// line asks. Faster, each tick is due at the chain's start plus a whole
// number of intervals (UPDATE_MS over the scale, which is no whole number of
// milliseconds at x60), so late ticks catch up rather than add up; a chain
// that has fallen more than a second behind (a stalled machine) starts over
// rather than rushing.
void Run::schedule_tick(int ms)
{
    if (fast_forward_)
        return;  // the fast-forward runs the next tick itself
    const double now = wall() * 1000;
    if (time_scale_ == 1 || !due_ms_ || *due_ms_ < now - 1000)
        due_ms_ = now;
    *due_ms_ += ms / static_cast<double>(time_scale_);
    tick_pending_ = true;
    wake_at(*due_ms_ / 1000);
}

// Pause, Reset or a change of mode.
void Run::cancelled()
{
    tick_pending_ = false;
    due_ms_.reset();
    cancel_wake();
    if (fast_forward_)
        end_leap(Leap::ENDED);
}

void Run::update_display()
{
    // However the line came to be paused, only the user starts it again.
    if (line.status == Status::PAUSED)
        operator_.paused();
    arm();
    if (!fast_forward_)
        hooks.update_display();
}

double Run::pending_wait() const
{
    if (!line.running)
        return 0;
    if (!tick_pending_ || !due_ms_)
        return UPDATE_MS / 1000.0;
    return std::max(0.0, *due_ms_ - wall() * 1000) * time_scale_ / 1000.0;
}

std::optional<double> Run::next_at() const
{
    if (!wake_)
        return std::nullopt;
    const RunRecord::Run& run = record_.current();
    const double stood_before = run.running_s + run.standing_s;
    if (line.running)
        return stood_before;
    std::optional<double> at;
    if (const std::optional<double> due = operator_on_ ? operator_.next_action(line) : std::nullopt)
        at = std::max(*due, stood_before);
    if (exercising() && run.standing_for && (!at || exercise()->goal.span < *at))
        at = std::max<double>(exercise()->goal.span, stood_before);
    return at;
}

void Run::fire()
{
    wake_.reset();
    if (line.running) {
        line.tick();
        return;
    }
    // Within a millisecond of wall time of its end, an exercise's span is over.
    const std::optional<double> end = exercise_end_time();
    if (end && line_now() >= *end - 0.001 * time_scale_) {
        clock_.set(*end, wall());
        end_exercise(false);
        return;
    }
    operator_acts();
}

void Run::wake_at(double at)
{
    wake_ = at;
    hooks.wake_at(at);
}

void Run::cancel_wake()
{
    wake_.reset();
    hooks.cancel_wake();
}

// While the line stands, the operator acts when its time has come, on the
// line clock at the scale in force, and not before the part of a second the
// stopping tick ran is over: the line clock's time for it, if it is to act.
std::optional<double> Run::operator_time() const
{
    const std::optional<double> due = operator_on_ ? operator_.next_action(line) : std::nullopt;
    if (!due)
        return std::nullopt;
    const RunRecord::Run& run = record_.current();
    return run.standing_since + std::max(0.0, *due - (run.running_s + run.standing_s));
}

// While an exercise's line stands, its span runs out on the line clock;
// paused or not yet started, its time stands still.
std::optional<double> Run::exercise_end_time() const
{
    const RunRecord::Run& run = record_.current();
    if (!exercising() || !run.standing_for)
        return std::nullopt;
    return run.standing_since + std::max(0.0, exercise()->goal.span - (run.running_s + run.standing_s));
}

void Run::arm()
{
    if (line.running)
        return;
    std::optional<double> at = operator_time();
    if (const std::optional<double> end = exercise_end_time(); end && (!at || *end < *at))
        at = end;
    if (!at) {
        if (wake_)
            cancel_wake();
        return;
    }
    wake_at(wall() + std::max(0.0, *at - line_now()) / time_scale_);
}

// An action due within a millisecond of wall time of now (what a timer
// resolves; as much line time as that is at the scale) is taken at its time
// to the bit, as the plan's clock takes it, so that a live run and a plan
// stand for the same time.
void Run::operator_acts()
{
    const std::optional<double> at = operator_time();
    const double early = 0.001 * time_scale_;
    if (!at || line_now() < *at - early) {
        arm();  // early, or nothing to do
        return;
    }
    if (line_now() < *at + early)
        clock_.set(*at, wall());
    const double due = *operator_.next_action(line);
    if (!operator_.act(line, std::max(plot_now(), due)))
        arm();  // its Start's tick is followed as any
}

bool Run::set_time_scale(int scale)
{
    if (scale == time_scale_ ||
        std::find(std::begin(TIME_SCALES), std::end(TIME_SCALES), scale) == std::end(TIME_SCALES))
        return false;
    const int was = time_scale_;
    note_scale_held(scale);
    clock_.set_scale(scale, wall());
    time_scale_ = scale;
    // The pending tick comes as much line time ahead as it was.
    if (tick_pending_ && due_ms_) {
        const double now = wall() * 1000;
        due_ms_ = now + std::max(0.0, *due_ms_ - now) * was / scale;
        wake_at(*due_ms_ / 1000);
    }
    arm();
    return true;
}

bool Run::begin_fast_forward()
{
    if (fast_forward_ || !line.running)
        return false;
    watch_.look(line);  // the countdowns showing now are no onset
    fast_forward_halt_.reset();
    if (watch_.counting().any() && !forecasts_hidden())
        if (const std::optional<double> stop = forecast(line).stop_tick; stop && *stop - NEAR_STOP_TICKS >= 0)
            fast_forward_halt_ = static_cast<long>(*stop) - NEAR_STOP_TICKS + 1;
    if (exercising())
        ++record_.exercise()->fast_forwards;
    note_scale_held(time_scale_);
    fast_forward_ = true;
    fast_forward_ticks_ = 0;
    tick_pending_ = false;
    due_ms_.reset();
    cancel_wake();
    clock_.hold(wall());  // each tick is a second of line time
    return true;
}

Leap Run::fast_forward_tick()
{
    if (!fast_forward_)
        return Leap::ENDED;
    clock_.advance(1);
    line.tick();
    ++fast_forward_ticks_;
    if (!fast_forward_)
        return Leap::ENDED;  // the operator acted
    if (!line.running)
        return end_leap(Leap::STOPPED);
    if (began_.any() && !forecasts_hidden())
        return end_leap(Leap::WARNING);
    if (fast_forward_ticks_ == fast_forward_halt_)
        return end_leap(Leap::NEAR_STOP);
    if (fast_forward_ticks_ >= FAST_FORWARD_MOST_TICKS)
        return end_leap(Leap::HOUR);
    return Leap::GOES_ON;
}

void Run::end_fast_forward()
{
    if (fast_forward_)
        end_leap(Leap::ENDED);
}

Leap Run::end_leap(Leap why)
{
    fast_forward_ = false;
    clock_.release(wall());
    note_scale_held(time_scale_);
    set_time_scale(1);
    if (line.running && !tick_pending_)
        schedule_tick(UPDATE_MS);  // the chain goes on, at x1
    hooks.fast_forward_ended(why);
    return why;
}

void Run::set_operator(bool on)
{
    if (on == operator_on_)
        return;
    operator_on_ = on;
    if (on) {
        operator_.begin(line, plot_now());
        record_.note_operator(operator_.reaction());
    }
    arm();
}

bool Run::set_reaction(double seconds)
{
    seconds = std::clamp(seconds, 0.0, static_cast<double>(SLOWEST_REACTION));
    if (seconds == operator_.reaction())
        return false;
    operator_.set_reaction(seconds);
    if (!operator_on_)
        return true;
    // Called for afresh, at the new reaction time.
    operator_.begin(line, plot_now());
    record_.note_operator(seconds);
    arm();
    return true;
}

const ExerciseRecord* Run::exercise() const
{
    const std::optional<ExerciseRecord>& e = record_.current().exercise;
    return e ? &*e : nullptr;
}

void Run::start_exercise(const SetUp& set_up, const Par& par, const std::string& started)
{
    SetUp s = set_up;
    s.goal = goal_of(set_up);
    set_operator(false);
    line.apply(s);
    ExerciseRecord e;
    e.goal = *s.goal;
    e.par = par;
    e.started = started;
    e.scale = time_scale_;
    e.scale_from_wall = wall();
    e.scale_from = line_now();
    record_.note_exercise(e);
    keep_moment();
    hooks.update_display();
}

namespace {

// The wall time an exercise's scale was held, up to `wall`; `next` from then on.
void hold_scale(ExerciseRecord& e, double wall, double line_now, int next)
{
    e.scale_held[Run::scale_index(e.scale)] += std::max(0.0, wall - e.scale_from_wall);
    e.scale_from_wall = wall;
    e.scale_from = line_now;
    e.scale = next;
}

}  // namespace

void Run::note_scale_held(int next)
{
    if (exercising())
        hold_scale(*record_.exercise(), wall(), line_now(), next);
}

void Run::name_trainee(const std::string& name)
{
    if (ExerciseRecord* e = record_.exercise())
        e->trainee = name;
}

void Run::note_forecast_asked()
{
    if (exercising())
        ++record_.exercise()->forecasts_asked;
}

// The span is over, or the trainee gave up: the figures stand as of now, and
// a running line is paused.
void Run::end_exercise(bool given_up)
{
    if (!exercising())
        return;
    note_scale_held(time_scale_);
    ExerciseRecord& e = *record_.exercise();
    e.over = true;
    e.given_up = given_up;
    e.ended_clock = line_now();
    if (line.running)
        line.pause();
    hooks.exercise_over();
    hooks.update_display();
}

void Run::keep_moment() { hooks.keep_moment(); }

Run Run::frozen() const
{
    Run kept(*this);
    if (exercising())
        hold_scale(*kept.record_.exercise(), wall(), line_now(), time_scale_);
    kept.clock_.hold(wall());
    kept.record_.forget_finished();
    return kept;
}

void Run::resume(const Run& moment)
{
    if (fast_forward_)
        end_leap(Leap::ENDED);
    note_scale_held(time_scale_);
    RunRecord before = record_;
    RunRecord::Run tried = before.current();
    const double now = line_now();
    if (tried.exercise && !tried.exercise->over) {
        tried.exercise->over = true;
        tried.exercise->given_up = true;
        tried.exercise->gone_back = true;
        tried.exercise->ended_clock = now;
    }
    const double wall_now = wall();
    const int scale = time_scale_;  // as the user has it now
    // Back again before anything happened: the same try, further back.
    const bool again = just_resumed_;
    *this = moment;
    record_.take_finished(before);
    if (!again)
        record_.set_aside(std::move(tried), now);
    if (ExerciseRecord* e = record_.exercise(); e && before.current().exercise)
        e->tries = before.current().exercise->tries + (again ? 0 : 1);
    if (again)
        record_.renumber(before.current().number);
    // On from the moment's line time, at the scale in force now.
    clock_.release(wall_now);
    clock_.set_scale(scale, wall_now);
    time_scale_ = scale;
    if (ExerciseRecord* e = record_.exercise()) {
        e->scale = scale;
        e->scale_from_wall = wall_now;
        e->scale_from = line_now();
    }
    line.running = false;
    if (line.status == Status::RUNNING)
        line.status = Status::PAUSED;
    tick_pending_ = false;
    due_ms_.reset();
    cancel_wake();
    just_resumed_ = true;
    arm();
    hooks.update_display();
}

}  // namespace tolvane
