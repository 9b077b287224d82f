// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "run.h"

namespace tolvane {

// The speeds a plan compares: 48 % to 259 %, the presses of Speed -10% and
// Speed +10% from -7 to +10.
inline constexpr int PLAN_FEWEST_STEPS = -7;
inline constexpr int PLAN_MOST_STEPS = 10;
inline constexpr double SHORTEST_SHIFT = 3600;
inline constexpr double LONGEST_SHIFT = 7 * 24 * 3600;

// A shift of the line at one speed and mode, from a set-up, served by an
// operator: the run the window drives, driven instead by a clock that leaps
// from one wake-up to the next (a second a tick, and while the line stands
// to the operator's next action). So each figure is what a live run with
// that operator gives over the same line time.
class Shift {
public:
    Shift(const SetUp& set_up, double length, double reaction);
    Shift(const Shift&) = delete;
    Shift& operator=(const Shift&) = delete;
    // Runs it on for up to `ticks` ticks; whether it is over.
    bool run(long ticks);
    bool over() const { return over_; }
    double length() const { return length_; }
    // Line time run so far.
    double at() const { return clock_; }
    const RunRecord::Run& run_record() const { return run_.record().current(); }
    // Its figures at its end: a tick that began before the end counts the
    // devices it took, and its second up to the end.
    RunFigures figures() const { return tolvane::figures(run_record(), clock_, length_); }
    const PackagingLine& line() const { return run_.line; }

private:
    double clock_ = 0;  // wall and line time: the run is at x1
    Run run_{0, 0};     // its figures: no levels are drawn
    double length_;
    bool over_ = false;
};

// A row of the plan: one speed and mode, over the shift.
struct PlanRow {
    PackMode mode = PackMode::FOUR_PACK;
    int speed_steps = 0;
    RunRecord::Run run;  // what the shift did: what it packed, its stops, actions and warnings
    RunFigures figures;  // at the shift's end: times, availability, stops by reason, the first
};

// The best row of a mode: the most devices in the shift, at the lowest speed
// that packs them (a faster one packs no more); none without rows of it.
const PlanRow* best_row(const std::vector<PlanRow>& rows, PackMode mode);

// The plan: for each speed from 48 % to 259 % and each mode, a shift from
// the set-up, with an operator of the given reaction time. Worked out a
// piece at a time, so that its owner keeps answering meanwhile.
class Plan {
public:
    Plan(const SetUp& set_up, double shift, double reaction);
    // Works on for up to `ticks` ticks of the line; whether it is done.
    bool run(long ticks);
    bool done() const { return next_ >= cases_.size(); }
    // The share of the work done, 0 to 1.
    double progress() const;
    // Its rows as far as done, in the order 4-Pack's speeds, then 1-Pack's.
    const std::vector<PlanRow>& rows() const { return rows_; }
    // How many rows it has when done.
    std::size_t row_count() const { return cases_.size(); }
    double shift() const { return shift_; }
    double reaction() const { return reaction_; }
    const SetUp& set_up() const { return set_up_; }

private:
    struct Case {
        PackMode mode;
        int steps;
    };
    SetUp set_up_;
    double shift_;
    double reaction_;
    std::vector<Case> cases_;
    std::size_t next_ = 0;
    std::unique_ptr<Shift> shift_running_;
    std::vector<PlanRow> rows_;
};

}  // namespace tolvane
