// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise.h"

#include <algorithm>

#include "plan.h"
#include "supplies.h"

namespace tolvane {

Par par_of(const SetUp& set_up, const Goal& goal)
{
    SetUp start = set_up;
    start.goal.reset();
    Shift shift(start, goal.span, goal.par);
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

// Each warning of the run: answered, missed, or neither; and
// how long the trainee took to act on it.
void judge_warnings(const RunRecord::Run& run, double until, Score& score)
{
    std::vector<double> reactions;
    for (std::size_t w = 0; w < run.warnings.size(); ++w) {
        const RunRecord::Warning& warning = run.warnings[w];
        if (warning.at > until)
            break;
        ++score.warnings;
        // Up to the box's next warning.
        double next = until;
        for (std::size_t v = w + 1; v < run.warnings.size(); ++v)
            if (run.warnings[v].reason == warning.reason) {
                next = std::min(next, run.warnings[v].at);
                break;
            }
        const LineEvent box = supply(warning.reason).event;
        std::optional<double> acted;
        for (const RunRecord::Action& action : run.actions)
            if (action.kind == box && action.at >= warning.at && action.at <= next) {
                acted = action.at;
                break;
            }
        std::optional<double> stopped;
        for (const RunRecord::Stop& stop : run.stops)
            if (stop.reason == warning.reason && stop.tick_at >= warning.at && stop.tick_at <= next) {
                stopped = stop.tick_at;
                break;
            }
        if (stopped && (!acted || *acted > *stopped))
            ++score.missed;
        else if (acted && !stopped)
            ++score.answered;
        else if (acted)
            ++score.missed;  // acted on, and the line stopped for it all the same
        if (acted)
            reactions.push_back(*acted - warning.at);
    }
    if (reactions.empty())
        return;
    double sum = 0;
    for (double r : reactions)
        sum += r;
    score.mean_reaction = sum / static_cast<double>(reactions.size());
    score.worst_reaction = *std::max_element(reactions.begin(), reactions.end());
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
    const double clock = e.over ? e.ended_clock : now;
    const RunFigures f = figures(run, clock, e.goal.span);
    s.done = std::min<double>(e.goal.span, f.running_s + f.standing_s);
    s.running_share = f.availability;
    s.standing_s = f.standing_s;
    s.by_reason = f.by_reason;
    for (const RunRecord::ByReason& reason : f.by_reason)
        s.stops += reason.count;
    s.passed = f.standing_s <= e.goal.standing + 1e-6;
    judge_warnings(run, s.done, s);
    s.unchanged_presses = run.unchanged_presses;
    s.forecasts_asked = e.forecasts_asked;
    for (std::size_t i = 0; i < std::size(Run::TIME_SCALES); ++i)
        if (e.scales >> i & 1u)
            s.scales.push_back(Run::TIME_SCALES[i]);
    s.tries = e.tries;
    s.par = e.par;
    return s;
}

void Moments::keep(Run&& moment)
{
    // The start stays: the oldest after it goes.
    if (kept_.size() >= MOST)
        kept_.erase(kept_.begin() + 1);
    kept_.push_back(std::move(moment));
}

std::optional<Run> Moments::back_before(double plot_now)
{
    while (!kept_.empty() && kept_.back().plot_now() >= plot_now - 1e-9)
        kept_.pop_back();
    if (kept_.empty())
        return std::nullopt;
    Run moment = std::move(kept_.back());
    kept_.pop_back();
    return moment;
}

std::size_t Moments::bytes() const
{
    std::size_t bytes = sizeof(*this);
    for (const Run& run : kept_) {
        const RunRecord::Run& r = run.record().current();
        bytes += sizeof(Run) + run.line.infeed_trays.size() * sizeof(int) +
                 r.samples.capacity() * sizeof(RunRecord::Sample) +
                 r.stops.capacity() * sizeof(RunRecord::Stop) +
                 r.actions.capacity() * sizeof(RunRecord::Action) +
                 r.warnings.capacity() * sizeof(RunRecord::Warning) +
                 r.operator_reactions.capacity() * sizeof(double);
    }
    return bytes;
}

}  // namespace tolvane
