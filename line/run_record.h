// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "levels.h"
#include "packaging_line.h"

namespace tolvane {

// The record of a run of the line: the levels tick by tick, every stop and
// how long the line then stood, and every supply action. A run begins when
// the record does and after every Reset or mode change. Memory is bounded
// whatever the length of the run: past `max_samples` samples, neighbours
// merge pairwise keeping each level's minimum and maximum; stops and actions
// are kept whole up to `max_events`, then only counted. The wall clock is
// handed in, in seconds, so that tests can drive it.
class RunRecord {
public:
    struct Span {
        int min;
        int max;
    };
    // The levels over the ticks first_tick to last_tick of the run (counted
    // from 1), at least and at most.
    struct Sample {
        long first_tick;
        long last_tick;
        std::array<Span, SERIES> levels;
    };
    struct Stop {
        long tick;  // the tick that stopped the line
        double wall;
        StopReason reason;
        // Wall seconds until the next Start, or the end of the run; none while it stands.
        std::optional<double> stood;
    };
    struct Action {
        long tick;  // ticks run before it
        double wall;
        LineEvent kind;
    };
    struct Run {
        int number = 1;  // counted from 1 since the record began
        PackMode mode = PackMode::FOUR_PACK;
        long ticks = 0;         // ticks run: seconds of line time
        double speed_sum = 0;   // the set speed summed over the ticks, devices a minute
        long devices = 0;       // devices packed
        long cartons = 0;       // cartons closed
        long cases = 0;         // cases closed
        long pallets = 0;       // pallets filled
        Levels start_levels{};  // as the run began
        std::vector<Sample> samples;
        long ticks_a_sample = 1;  // doubles with every merge
        std::vector<Stop> stops;
        std::vector<Action> actions;
        long stops_not_kept = 0;
        long actions_not_kept = 0;
    };

    static constexpr std::size_t FINISHED_KEPT = 4;

    explicit RunRecord(std::function<double()> wall_clock, std::size_t max_samples = 4096,
                       std::size_t max_events = 1000);

    // Starts the first run with the line as it is.
    void begin(const PackagingLine& line);
    // What the line just did; the line's state is as it left it.
    void note(const PackagingLine& line, LineEvent event);

    const Run& current() const { return run_; }
    // The runs that Reset or a mode change ended, the latest first; at most
    // FINISHED_KEPT of them.
    const std::deque<Run>& finished() const { return finished_; }

private:
    void add_sample(const Levels& now);
    void merge_samples();

    std::function<double()> clock_;
    std::size_t max_samples_;
    std::size_t max_events_;
    Run run_;
    std::deque<Run> finished_;
    unsigned long stops_seen_ = 0;
    // The levels as the last tick or action left them.
    Levels last_{};
};

// The figures of a run, as of `now` (a stop still standing counts up to it).
struct RunFigures {
    double running_s = 0;
    double standing_s = 0;
    double availability = 1;  // running / (running + standing)
    // (devices, cartons, cases and pallets are the run's own counts)
    double throughput = 0;  // devices a minute while running
    double set_speed = 0;   // the mean set speed over the same ticks
    struct ByReason {
        long count = 0;
        double standing_s = 0;
        double longest_s = 0;
    };
    std::array<ByReason, STOP_REASON_COUNT> by_reason{};
    std::optional<RunRecord::Stop> first_stop;
    // How many of each supply action: refills, outfeed clearings, pallets replaced.
    std::array<long, static_cast<std::size_t>(LineEvent::REPLACE_PALLET) + 1> actions{};
    long actions_of(LineEvent kind) const { return actions[static_cast<std::size_t>(kind)]; }
};

RunFigures figures(const RunRecord::Run& run, double now);

// The time of a run as a plot shows it: seconds the line ran (one a tick) or
// stood stopped, from the start of the run. Pauses are not counted: nothing
// runs down and nothing stops the line.
class RunTimeline {
public:
    RunTimeline(const RunRecord::Run& run, double now);
    // The end of that tick; tick 0 is the start of the run.
    double at_tick(long tick) const;
    // Where a stop's standing begins and ends.
    double stop_begins(std::size_t stop) const;
    double stop_ends(std::size_t stop) const;
    double at_action(const RunRecord::Action& action) const;
    // The present: the end of the last tick, or of the standing since.
    double now() const { return now_; }

private:
    // How many stops came at or before the tick.
    std::size_t stops_through(long tick) const;

    const RunRecord::Run& run_;
    std::vector<double> stood_before_;  // standing before each stop, and after the last
    std::vector<double> stood_;         // each stop's
    double now_;
};

}  // namespace tolvane
