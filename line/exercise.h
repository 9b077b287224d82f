// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "run.h"

namespace tolvane {

// The par of an exercise from the set-up: the plan's shift of it.
Par par_of(const SetUp& set_up, const Goal& goal);

// One warning of an exercise: its box, when it began to count down, the
// first action on its box after (before its next warning), and how it went:
// answered (acted on, and no stop for it), missed (the line stopped for it,
// acted on or not) or neither (no action and no stop: it still counts down,
// or its countdown ended otherwise, as at a lower speed); and how long the
// stop it led to stood within the span.
struct WarningScore {
    enum Outcome : std::uint8_t { ANSWERED, MISSED, NEITHER };
    StopReason reason;
    double onset;  // plot time
    std::optional<double> acted;
    Outcome outcome = NEITHER;
    double standing = 0;
    std::optional<double> reaction() const { return acted ? std::optional(*acted - onset) : std::nullopt; }
};

// How the trainee did, as of a moment of the exercise (its figures stand
// still once it is over).
struct Score {
    Goal goal;
    double done = 0;  // line time of the span run, running and standing
    bool over = false;
    bool given_up = false;
    bool gone_back = false;  // given up by going back to an earlier moment
    bool passed = false;     // stood no longer than allowed (so far, while it runs)
    std::optional<double> running_share;
    double running_s = 0;  // running and standing add up to what is done of the span
    double standing_s = 0;
    long stops = 0;
    std::array<RunRecord::ByReason, STOP_REASON_COUNT> by_reason{};
    // Each box's warning, in the order they began, and how many went each way.
    std::vector<WarningScore> each_warning;
    long warnings = 0;
    long answered = 0;
    long missed = 0;
    // From a warning's onset to the first action on its box, over the
    // warnings acted on (answered, or missed all the same).
    long acted_on = 0;
    std::optional<double> mean_reaction;
    std::optional<double> worst_reaction;
    long unchanged_presses = 0;
    int forecasts_asked = 0;
    int fast_forwards = 0;
    // The time scales held a second of wall time or more, slowest first (the
    // one in force if none was).
    std::vector<int> scales;
    int tries = 1;
    std::string trainee;
    std::string started;
    Par par;
};
// None unless the run is an exercise. `now` is the line clock.
std::optional<Score> score(const RunRecord::Run& run, double now);

// A moment of an exercise kept to go back to: the run as it was then, at
// its start or as a warning showed (the boxes that began to count down, and
// the onset's plot time).
struct Moment {
    Run run;
    Watch::Boxes warned{};  // none: the start
    double onset = 0;
};

// The moments of an exercise kept to go back to: its start and each
// warning's onset, the oldest dropped past the bound (never the start).
class Moments {
public:
    static constexpr std::size_t MOST = 60;

    // The run as it is now: at a warning's onset if a box just began to
    // count down, else at an exercise's start, the moments of any before it
    // dropped.
    void keep(const Run& run);
    // The last moment kept before `plot_now` (plot time), which the run
    // goes back to: it and the moments after it are no longer kept.
    std::optional<Moment> back_before(double plot_now);
    std::size_t size() const { return kept_.size(); }
    // The memory the moments take, in bytes, as near as their parts tell.
    std::size_t bytes() const;

private:
    std::deque<Moment> kept_;
};

}  // namespace tolvane
