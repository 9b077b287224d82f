// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan.h"

namespace tolvane {

// The record's clock is the shift's line clock: each tick runs a second
// after the last, the operator acting right after a tick; while the line
// stands the clock leaps to the operator's next action (not before the part
// of a second the stopping tick ran is over).
Shift::Shift(const SetUp& set_up, double length, double reaction)
    : record_([this] { return clock_; }), operator_(reaction), length_(length)
{
    line_.hooks.note = [this](LineEvent event) { record_.note(line_, event); };
    record_.begin(line_);
    line_.apply(set_up);
    operator_.begin(line_, now());
    line_.start();
    operator_.after_tick(line_, [this] { return now(); });
    if (line_.running)
        clock_ += 1;
}

bool Shift::run(long ticks)
{
    for (long n = 0; n < ticks && !over_;) {
        if (line_.running) {
            if (clock_ >= length_) {
                over_ = true;
                break;
            }
            line_.tick();
            ++n;
            operator_.after_tick(line_, [this] { return now(); });
            if (line_.running)
                clock_ += 1;
            continue;
        }
        const std::optional<double> due = operator_.next_action(line_);
        const double from = std::max(due.value_or(0), record_.current().standing_since);
        if (!due || from >= length_) {
            clock_ = length_;
            over_ = true;
            break;
        }
        clock_ = std::max(clock_, from);
        // The record sums the parts of seconds that stopping ticks ran, so
        // its time may fall short of the due time by a rounding error.
        if (!operator_.act(line_, std::max(now(), *due)))
            continue;
        operator_.after_tick(line_, [this] { return now(); });  // its Start's tick
        if (line_.running)
            clock_ += 1;
    }
    return over_;
}

Plan::Plan(const SetUp& set_up, double shift, double reaction)
    : set_up_(set_up), shift_(shift), reaction_(reaction)
{
    for (PackMode mode : PACK_MODES)
        for (int steps = PLAN_FEWEST_STEPS; steps <= PLAN_MOST_STEPS; ++steps)
            cases_.push_back({mode, steps});
}

bool Plan::run(long ticks)
{
    while (!done() && ticks > 0) {
        if (!shift_running_) {
            SetUp s = set_up_;
            s.mode = cases_[next_].mode;
            s.speed_steps = cases_[next_].steps;
            shift_running_ = std::make_unique<Shift>(s, shift_, reaction_);
        }
        const long before = shift_running_->run_record().ticks;
        const bool over = shift_running_->run(ticks);
        ticks -= std::max(1L, shift_running_->run_record().ticks - before);
        if (!over)
            continue;
        const RunRecord::Run& run = shift_running_->run_record();
        rows_.push_back({cases_[next_].mode, cases_[next_].steps, run.devices, run.cartons, run.cases,
                         run.pallets, figures(run, shift_)});
        shift_running_.reset();
        ++next_;
    }
    return done();
}

double Plan::progress() const
{
    if (done())
        return 1;
    const double within = shift_running_ ? shift_running_->at() / shift_ : 0;
    return (static_cast<double>(next_) + within) / static_cast<double>(cases_.size());
}

}  // namespace tolvane
