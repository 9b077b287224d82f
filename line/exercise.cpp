// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise.h"

#include <algorithm>
#include <cmath>

#include "plan.h"
#include "supplies.h"

namespace tolvane {

// Turns the record of an exercise into a score and keeps copies of the run to go back to. The par
// comes from playing the set-up through a shift of its own. The score takes its figures from the
// record at one clock reading, then judges the warnings in turn by the actions and stops recorded
// after them. That judging relies on the record's lists being in time order. The kept moments work
// as a stack, the latest at the back.
Par par_of(const SetUp& set_up, const Goal& goal)
{
    SetUp start = set_up;
    start.goal.reset();
    Shift shift(start, goal.span, goal.par_reaction);
    while (!shift.run(1'000'000)) {
    }
    const RunFigures f = shift.figures();
    Par par;
    for (const RunRecord::ByReason& reason : f.by_reason)
        par.stops += reason.count;
    par.running_share = f.availability.value_or(1);
    return par;
}

namespace {

// The first of the run's events of the warning's box from its onset up to
// `next` (plot time): the box's action, or its stop.
const RunRecord::Action* first_action(const RunRecord::Run& run, const RunRecord::Warning& w, double next)
{
    const LineEvent box = supply(w.reason).event;
    for (const RunRecord::Action& action : run.actions)
        if (action.kind == box && action.at >= w.at && action.at <= next)
            return &action;
    return nullptr;
}

const RunRecord::Stop* first_stop(const RunRecord::Run& run, const RunRecord::Warning& w, double next)
{
    // Matched by the tick that stopped the line, with both ends of the interval included, as for
    // actions.
    for (const RunRecord::Stop& stop : run.stops)
        if (stop.reason == w.reason && stop.tick_at >= w.at && stop.tick_at <= next)
            return &stop;
    return nullptr;
}

// One warning as it went, up to the box's next warning or `until`.
WarningScore judge(const RunRecord::Run& run, std::size_t w, double until)
{
    const RunRecord::Warning& warning = run.warnings[w];
    double next = until;
    // Only a later warning of the same box closes the interval; those of other boxes overlap it
    // freely.
    for (std::size_t v = w + 1; v < run.warnings.size(); ++v)
        if (run.warnings[v].reason == warning.reason) {
            next = std::min(next, run.warnings[v].at);
            break;
        }
    WarningScore row{warning.reason, warning.at, std::nullopt};
    const RunRecord::Action* acted = first_action(run, warning, next);
    const RunRecord::Stop* stopped = first_stop(run, warning, next);
    if (acted)
        row.acted = acted->at;
    // A stop outweighs an action: with onset 100, action 130 and stop 160 the warning is missed,
    // yet its reaction of 30 s still counts.
    row.outcome = stopped ? WarningScore::MISSED : acted ? WarningScore::ANSWERED : WarningScore::NEITHER;
    // A stop still standing has no length, so infinity stands in and `until` cuts it off: stopped
    // at 3000 with `until` 3600 gives 600.
    if (stopped)
        row.standing =
            std::max(0.0, std::min(stopped->at + stopped->stood.value_or(INFINITY), until) - stopped->at);
    return row;
}

// Each warning of the run up to `until` (plot time): how it went, and how
// long the trainee took to act on it.
void judge_warnings(const RunRecord::Run& run, double until, Score& score)
{
    double sum = 0;
    for (std::size_t w = 0; w < run.warnings.size() && run.warnings[w].at <= until; ++w) {
        const WarningScore row = judge(run, w, until);
        score.each_warning.push_back(row);
        ++score.warnings;
        score.answered += row.outcome == WarningScore::ANSWERED;
        score.missed += row.outcome == WarningScore::MISSED;
        if (const std::optional<double> reaction = row.reaction()) {
            ++score.acted_on;
            sum += *reaction;
            score.worst_reaction = std::max(score.worst_reaction.value_or(0), *reaction);
        }
    }
    // With nothing acted on, the mean stays empty rather than becoming 0 / 0.
    if (score.acted_on > 0)
        score.mean_reaction = sum / static_cast<double>(score.acted_on);
}

// The time scales held a second of wall time or more, up to `clock` (the
// one in force since its last change as the line clock tells).
std::vector<int> scales_used(const ExerciseRecord& e, double clock)
{
    std::array<double, ExerciseRecord::SCALES> held = e.scale_held;
    // Line seconds divided by the scale give wall seconds: 120 at x60 add 2. The stretch in force
    // is still open only while the exercise runs.
    if (!e.over)
        held[Run::scale_index(e.scale)] += (clock - e.scale_from) / e.scale;
    std::vector<int> used;
    for (std::size_t i = 0; i < held.size(); ++i)
        if (held[i] >= 1)
            used.push_back(Run::TIME_SCALES[i]);
    if (used.empty())
        used.push_back(e.scale);
    return used;
}

}  // namespace

std::optional<Score> score(const RunRecord::Run& run, double now)
{
    if (!run.exercise)
        return std::nullopt;
    const ExerciseRecord& e = *run.exercise;
    Score s;
    s.goal = e.goal;
    s.over = e.over;
    s.given_up = e.given_up;
    s.gone_back = e.gone_back;
    // Once the exercise is over its own end clock replaces `now`, which keeps the figures still.
    const double clock = e.over ? e.ended_clock : now;
    const RunFigures f = figures(run, clock, e.goal.span);
    s.done = std::min<double>(e.goal.span, f.running_s + f.standing_s);
    s.running_share = f.availability;
    s.running_s = f.running_s;
    s.standing_s = f.standing_s;
    s.by_reason = f.by_reason;
    for (const RunRecord::ByReason& reason : f.by_reason)
        s.stops += reason.count;
    // The small margin keeps rounding in the summed standing time from failing a run exactly at
    // the allowance.
    s.passed = f.standing_s <= e.goal.standing + 1e-6;
    // Needs `s.done` set above: it is the cutoff for warnings and for the standing time after
    // them.
    judge_warnings(run, s.done, s);
    s.unchanged_presses = run.unchanged_presses;
    s.forecasts_asked = e.forecasts_asked;
    s.fast_forwards = e.fast_forwards;
    s.scales = scales_used(e, clock);
    s.tries = e.tries;
    s.trainee = e.trainee;
    s.started = e.started;
    s.par = e.par;
    return s;
}

// The start must be kept first, since the trimming spares whatever is at the front. With 60 kept,
// the second goes and the new one makes 60 again.
void Moments::keep(const Run& run)
{
    Moment moment{run.frozen()};
    moment.warned = run.began();
    if (moment.warned.any() && !run.record().current().warnings.empty())
        moment.onset = run.record().current().warnings.back().at;
    // An exercise's start: nothing before it is of this exercise.
    if (!moment.warned.any())
        kept_.clear();
    // The start stays: the oldest after it goes.
    if (kept_.size() >= MOST)
        kept_.erase(kept_.begin() + 1);
    kept_.push_back(std::move(moment));
}

// Moments at `plot_now` itself are dropped too, within a tiny tolerance: with 0, 400 and 900 kept,
// going back from 900 returns 400 and leaves 0. The start can be handed out as well, leaving none.
std::optional<Moment> Moments::back_before(double plot_now)
{
    while (!kept_.empty() && kept_.back().run.plot_now() >= plot_now - 1e-9)
        kept_.pop_back();
    if (kept_.empty())
        return std::nullopt;
    Moment moment = std::move(kept_.back());
    kept_.pop_back();
    return moment;
}

std::size_t Moments::bytes() const
{
    std::size_t bytes = sizeof(*this);
    for (const Moment& moment : kept_) {
        const Run& run = moment.run;
        const RunRecord::Run& r = run.record().current();
        // Capacity rather than size, because a vector holds its reserved memory whether used or
        // not.
        bytes += sizeof(Moment) + run.line.infeed_trays.size() * sizeof(int) +
                 r.samples.capacity() * sizeof(RunRecord::Sample) +
                 r.stops.capacity() * sizeof(RunRecord::Stop) +
                 r.actions.capacity() * sizeof(RunRecord::Action) +
                 r.warnings.capacity() * sizeof(RunRecord::Warning) +
                 r.operator_reactions.capacity() * sizeof(double);
    }
    return bytes;
}

}  // namespace tolvane
