// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "run.h"

namespace tolvane {

// The par of an exercise from the set-up: the plan's shift of it.
Par par_of(const SetUp& set_up, const Goal& goal);

// How the trainee did, as of a moment of the exercise (its figures stand
// still once it is over).
struct Score {
    Goal goal;
    double done = 0;  // line time of the span run, running and standing
    bool over = false;
    bool given_up = false;
    bool passed = false;  // stood no longer than allowed (so far, while it runs)
    std::optional<double> running_share;
    double standing_s = 0;
    long stops = 0;
    std::array<RunRecord::ByReason, STOP_REASON_COUNT> by_reason{};
    // Each box's warning: answered (an action on the box came after it began
    // to count down and before the line stopped for it, if it did, ere its
    // next warning) or missed (the line stopped for it first); the others had
    // neither action nor stop (they still count down, or their countdown
    // ended otherwise, as at a lower speed).
    long warnings = 0;
    long answered = 0;
    long missed = 0;
    // From a warning's onset to the first action on its box.
    std::optional<double> mean_reaction;
    std::optional<double> worst_reaction;
    long unchanged_presses = 0;
    int forecasts_asked = 0;
    std::vector<int> scales;  // the time scales used, slowest first
    int tries = 1;
    Par par;
};
// None unless the run is an exercise. `now` is the line clock.
std::optional<Score> score(const RunRecord::Run& run, double now);

// The moments of an exercise kept to go back to: the run as it was at its
// start, at each warning's onset, each stop and each supply action, the
// oldest dropped past the bound (never the start).
class Moments {
public:
    static constexpr std::size_t MOST = 60;

    void clear() { kept_.clear(); }
    void keep(const Run& run) { keep(run.moment()); }
    // The last moment kept before `plot_now` (plot time), which the run
    // goes back to: it and the moments after it are no longer kept.
    std::optional<Run> back_before(double plot_now);
    std::size_t size() const { return kept_.size(); }
    // The memory the moments take, in bytes, as near as their parts tell.
    std::size_t bytes() const;

private:
    void keep(Run&& moment);
    std::deque<Run> kept_;
};

}  // namespace tolvane
