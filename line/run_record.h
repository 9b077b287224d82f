// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "levels.h"
#include "packaging_line.h"

namespace tolvane {

// An exercise's par: the model operator's run from the set-up over the
// goal's span, acting the goal's reaction time after each warning, started
// as the trainee first starts the line.
struct Par {
    long stops = 0;
    double running_share = 1;
};

// What the record keeps of an exercise the run is: its goal, the par it is
// held against, and what the trainee did that the line itself does not tell.
struct ExerciseRecord {
    static constexpr std::size_t SCALES = 6;  // the run's time scales
    Goal goal;
    Par par;
    std::string trainee;      // as the trainer gave it, if at all
    std::string started;      // the date and time it began, in its owner's words
    int forecasts_asked = 0;  // F7, while the forecasts were shown or not
    int fast_forwards = 0;    // F8
    // Wall seconds each time scale was held (by its place among the run's);
    // the one in force since the wall time and line clock `scale_from`.
    std::array<double, SCALES> scale_held{};
    int scale = 1;
    double scale_from_wall = 0;
    double scale_from = 0;
    int tries = 1;  // 1, and one more at each going back
    // Over: its span is, or it was given up (by going back to an earlier
    // moment, as well). Its figures stand as of the line clock when it ended.
    bool over = false;
    bool given_up = false;
    bool gone_back = false;
    double ended_clock = 0;
};

// The record of a run of the line: the levels tick by tick, every stop and
// how long the line then stood, and every supply action. A run begins when
// the record does and after every Reset or mode change.
//
// Its time is the line's: every tick that leaves the line running is one
// second of running, the tick that stops it as much of its second as its
// devices took of the credit it added (none at 100 %), and a pause counts
// for nothing. While the line stands stopped it has no ticks, so standing
// is counted on the line clock, whose time its owner hands in with each
// event (in seconds). A run's plot time adds the two: an event's `at` is
// the running and standing time before it.
//
// Memory is bounded whatever the length of the run: past `max_samples`
// samples, neighbours merge pairwise keeping each level's minimum and
// maximum; stops and actions are kept whole up to `max_events`, then only
// counted (their times still count in every figure). A record of no samples
// keeps the figures alone (a plan's).
class RunRecord {
public:
    struct Span {
        int min;
        int max;
    };
    // The levels over the ticks first_tick to last_tick of the run (counted
    // from 1), at least and at most; the first tick's plot time and the last's.
    struct Sample {
        long first_tick;
        long last_tick;
        double first_at;
        double last_at;
        std::array<Span, SERIES> levels;
        Levels last;  // as the last tick left them
    };
    struct Stop {
        long tick;  // the tick that stopped the line
        // Plot time of that tick: when the window showed the stop, and the
        // time every forecast gives it. Its devices ran on for their part of
        // its second (a pallet's last device, say).
        double tick_at;
        double at;     // plot time: when the standing began
        double clock;  // the line clock then
        StopReason reason;
        // Seconds until the next Start, or the end of the run; none while it stands.
        std::optional<double> stood;
    };
    // A supply action: the presses of one button at one moment (an
    // operator refills as often as a press adds) are one action.
    struct Action {
        long tick;  // ticks run before it
        double at;  // plot time
        LineEvent kind;
        Levels after;  // the levels it left
        int presses = 1;
    };
    // A box began to count down: its stop was two minutes of line time away
    // or less after a tick, and the window showed it as that tick ran.
    struct Warning {
        long tick;  // the tick after which it began
        // Plot time of that tick: when the box first showed its countdown, as
        // a stop's time is its stopping tick's.
        double at;
        StopReason reason;
    };
    // Stops of one reason: how many, and how long the line stood for them.
    struct ByReason {
        long count = 0;
        double standing_s = 0;
        double longest_s = 0;
        void add_standing(double stood)
        {
            standing_s += stood;
            longest_s = std::max(longest_s, stood);
        }
    };
    static constexpr std::size_t ACTION_KINDS = static_cast<std::size_t>(LineEvent::REPLACE_PALLET) + 1;

    struct Run {
        int number = 1;  // counted from 1 since the record began
        PackMode mode = PackMode::FOUR_PACK;
        SetUp set_up;  // in force as the run began
        // The reaction times of the operator who served the line during the
        // run, in the order it served with them; none if none did.
        std::vector<double> operator_reactions;
        long ticks = 0;  // ticks run, the stopping ones too
        // Seconds of line time running: a second for each tick that left the
        // line running, and the part of its second that a stopping tick's
        // devices took.
        double running_s = 0;
        double speed_sum = 0;   // the set speed times those seconds, devices a minute
        long devices = 0;       // devices packed
        long cartons = 0;       // cartons closed
        long cases = 0;         // cases closed
        long pallets = 0;       // pallets filled
        double standing_s = 0;  // seconds stood for the stops that have ended
        // The stop still standing, if any: its reason and since when (line clock).
        std::optional<StopReason> standing_for;
        double standing_since = 0;
        std::array<ByReason, STOP_REASON_COUNT> by_reason{};  // stops that have ended
        std::array<long, ACTION_KINDS> action_counts{};
        Levels start_levels{};  // as the run began
        std::vector<Sample> samples;
        long ticks_a_sample = 1;  // doubles with every merge
        std::vector<Stop> stops;
        std::vector<Action> actions;
        std::vector<Warning> warnings;
        long stops_not_kept = 0;
        long actions_not_kept = 0;
        long warnings_not_kept = 0;
        long unchanged_presses = 0;  // supply actions that changed no level
        std::optional<ExerciseRecord> exercise;
    };

    static constexpr std::size_t FINISHED_KEPT = 4;

    static constexpr std::size_t MOST_SAMPLES = 4096;
    explicit RunRecord(std::size_t max_samples = MOST_SAMPLES, std::size_t max_events = 1000);

    // Starts the first run with the line as it is.
    void begin(const PackagingLine& line);
    // What the line just did, at `now` on the line clock; the line's state
    // is as it left it.
    void note(const PackagingLine& line, LineEvent event, double now);
    // An operator serves the line from now, at that reaction time.
    void note_operator(double reaction)
    {
        if (run_.operator_reactions.empty() || run_.operator_reactions.back() != reaction)
            run_.operator_reactions.push_back(reaction);
    }
    // A box began to count down after the last tick.
    void note_warning(StopReason reason);
    // The run is an exercise, from now; and its record as it goes.
    void note_exercise(const ExerciseRecord& exercise) { run_.exercise = exercise; }
    ExerciseRecord* exercise() { return run_.exercise ? &*run_.exercise : nullptr; }
    // The present run set aside, finished at `now` on the line clock (a stop
    // standing ends there), to compare with: a try of an exercise the
    // trainee went back from. The present run is numbered on.
    void set_aside(Run run, double now);
    // The same record with no finished runs: a moment of the present run kept.
    void forget_finished() { finished_.clear(); }
    // The present run's number, as another record of the same line gave it.
    void renumber(int number) { run_.number = number; }
    // The finished runs of another record of the same line.
    void take_finished(const RunRecord& other) { finished_ = other.finished_; }

    const Run& current() const { return run_; }
    // The runs that Reset or a mode change ended, the latest first; at most
    // FINISHED_KEPT of them, each of at least one tick.
    const std::deque<Run>& finished() const { return finished_; }

private:
    void add_sample(const Levels& now, double at);
    void merge_samples();
    static void end_standing(Run& run, double now);

    std::size_t max_samples_;
    std::size_t max_events_;
    Run run_;
    std::deque<Run> finished_;
    unsigned long stops_seen_ = 0;
    // The levels as the last tick or action left them, and the line clock at
    // the last tick.
    Levels last_{};
    double last_tick_clock_ = 0;
    double last_tick_at_ = 0;  // the plot time the last tick ran at
};

// Plot time of a run as of `now` (line clock): its running time and its standing,
// a stop still standing counted up to `now`.
double plot_now(const RunRecord::Run& run, double now);
// Whether plot time `at` has reached `end` (a shift's, an exercise's): a
// tick begun less than a millisecond before an end counts as begun at it,
// since the same line time added up in another order (a plan's leaping
// clock, a window's timer) differs in its last bits.
inline constexpr double END_TOLERANCE = 0.001;
inline bool reached(double at, double end) { return at >= end - END_TOLERANCE; }
// The mean set speed over the seconds the run ran, devices a minute; none
// before it has run a second.
std::optional<double> mean_set_speed(const RunRecord::Run& run);
// Where a stop's standing ends in plot time: at the next Start, or now.
double stop_ends(const RunRecord::Stop& stop, double now);

// The figures of a run, as of `now` (a stop still standing counts up to it).
struct RunFigures {
    double running_s = 0;
    double standing_s = 0;
    // running / (running + standing); none before the line has run or stood at all.
    std::optional<double> availability;
    // Devices a minute while running; none without running time, when the
    // rate cannot be measured (a line that stopped in the tick Start ran).
    std::optional<double> throughput;
    // The mean set speed over the same ticks, devices a minute.
    std::optional<double> mean_set_speed;
    std::array<RunRecord::ByReason, STOP_REASON_COUNT> by_reason{};
    std::optional<RunRecord::Stop> first_stop;
};

// `until`, in plot time, ends the run there: the second of a tick that
// began before it counts only up to it (a plan's shift ends so).
RunFigures figures(const RunRecord::Run& run, double now, double until = INFINITY);

}  // namespace tolvane
