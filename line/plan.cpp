// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan.h"

#include <algorithm>

namespace tolvane {

Shift::Shift(const SetUp& set_up, double length, double reaction) : length_(length)
{
    run_.hooks.clock = [this] { return clock_; };
    run_.line.apply(set_up);
    run_.set_reaction(reaction);
    run_.set_operator(true);
    run_.line.start();
}

// The clock leaps to each wake-up the run asks for, until one falls at or
// past the shift's end in the run's time (its running and standing), or
// none comes (a line that stands for good).
bool Shift::run(long ticks)
{
    for (long n = 0; n < ticks && !over_;) {
        const std::optional<double> at = run_.wake();
        if (at)
            clock_ = std::max(clock_, *at);
        // The run's time keeps to its clock (both begin at 0, at x1), so it
        // is worth asking only within a second of the end.
        if (!at || (clock_ + 1 >= length_ && reached(run_.next_at().value_or(length_), length_))) {
            // It ends where the run's time reaches its length (it moves
            // with the clock only while the line stands).
            clock_ = run_.line_now() + (length_ - run_.plot_now());
            over_ = true;
            break;
        }
        if (run_.line.running)
            ++n;
        run_.fire();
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
        rows_.push_back({cases_[next_].mode, cases_[next_].steps, run, shift_running_->figures()});
        shift_running_.reset();
        ++next_;
    }
    return done();
}

const PlanRow* best_row(const std::vector<PlanRow>& rows, PackMode mode)
{
    const PlanRow* best = nullptr;
    for (const PlanRow& row : rows)
        if (row.mode == mode &&
            (!best || row.run.devices > best->run.devices ||
             (row.run.devices == best->run.devices && row.speed_steps < best->speed_steps)))
            best = &row;
    return best;
}

double Plan::progress() const
{
    if (done())
        return 1;
    const double within = shift_running_ ? shift_running_->at() / shift_ : 0;
    return (static_cast<double>(next_) + within) / static_cast<double>(cases_.size());
}

}  // namespace tolvane
