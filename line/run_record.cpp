// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_record.h"

#include <algorithm>

namespace tolvane {

RunRecord::RunRecord(std::size_t max_samples, std::size_t max_events)
    : max_samples_(max_samples == 0 ? 0 : std::max<std::size_t>(max_samples, 2)), max_events_(max_events)
{
}

void RunRecord::begin(const PackagingLine& line)
{
    run_ = Run{};
    run_.number = finished_.empty() ? 1 : finished_.front().number + 1;
    run_.mode = line.mode;
    run_.set_up = line.set_up;
    stops_seen_ = line.stop_count;
    last_ = levels(line);
    run_.start_levels = last_;
}

void RunRecord::note(const PackagingLine& line, LineEvent event, double now)
{
    switch (event) {
        case LineEvent::TICK: {
            // A tick runs only on a running line, so nothing stands now.
            const double at = run_.running_s + run_.standing_s;
            ++run_.ticks;
            const Levels left = levels(line);
            // Nothing is refilled within a tick: what went down was used.
            const int devices = last_[INFEED_DEVICES] - left[INFEED_DEVICES];
            run_.devices += devices;
            run_.cartons += last_[CARTONS] - left[CARTONS];
            run_.cases += last_[CASES] - left[CASES];
            // A tick fills one pallet at most: the line stops as it does.
            if (left[PALLET_CASES] > last_[PALLET_CASES] && line.holds(StopReason::PALLET_FULL))
                ++run_.pallets;
            last_ = left;
            if (max_samples_ > 0)
                add_sample(left, at);
            last_tick_clock_ = now;
            last_tick_at_ = at;
            // A tick that leaves the line running is a second of running; the
            // one that stops it ran as long as its devices took of the credit
            // it added (none at 100 %, where the stopping tick takes none).
            const bool stopped = line.stop_count != stops_seen_;
            const double credit = line.current_speed() / 60;
            const double ran = !stopped ? 1.0 : credit > 0 ? std::min(1.0, devices / credit) : 0.0;
            run_.running_s += ran;
            run_.speed_sum += line.current_speed() * ran;
            if (!stopped)
                break;
            stops_seen_ = line.stop_count;
            const StopReason reason = *line.status.stop_reason();
            ++run_.by_reason[static_cast<std::size_t>(reason)].count;
            // It stands once the part of the second that ran is over.
            run_.standing_for = reason;
            run_.standing_since = now + ran;
            if (run_.stops.size() < max_events_)
                run_.stops.push_back({run_.ticks, at, at + ran, run_.standing_since, reason, std::nullopt});
            else
                ++run_.stops_not_kept;
            break;
        }
        case LineEvent::START:
            end_standing(run_, now);
            break;
        case LineEvent::RESET:
            // A stop still standing ends with its run.
            end_standing(run_, now);
            // A run that never ran a tick has nothing to compare; the next
            // one takes its number.
            if (run_.ticks > 0) {
                finished_.push_front(std::move(run_));
                if (finished_.size() > FINISHED_KEPT)
                    finished_.pop_back();
            }
            begin(line);
            break;
        default: {  // an operator's supply action
            double at = plot_now(run_, now);
            if (!run_.standing_for && line.running)  // within the second that follows the last tick
                at += std::clamp(now - last_tick_clock_, 0.0, 1.0) - 1;
            const Levels before = last_;
            last_ = levels(line);
            ++run_.action_counts[static_cast<std::size_t>(event)];
            run_.unchanged_presses += last_ == before;
            if (!run_.actions.empty() && run_.actions_not_kept == 0 && run_.actions.back().kind == event &&
                run_.actions.back().tick == run_.ticks && run_.actions.back().at == at) {
                run_.actions.back().after = last_;
                ++run_.actions.back().presses;
            } else if (run_.actions.size() < max_events_) {
                run_.actions.push_back({run_.ticks, at, event, last_});
            } else {
                ++run_.actions_not_kept;
            }
            break;
        }
    }
}

void RunRecord::set_aside(Run run, double now)
{
    end_standing(run, now);
    run_.number = std::max(run_.number, run.number + 1);
    finished_.push_front(std::move(run));
    if (finished_.size() > FINISHED_KEPT)
        finished_.pop_back();
}

void RunRecord::note_warning(StopReason reason)
{
    if (run_.warnings.size() < max_events_)
        run_.warnings.push_back({run_.ticks, last_tick_at_, reason});
    else
        ++run_.warnings_not_kept;
}

// The stop standing, if any, ends: the line starts again or the run ends.
void RunRecord::end_standing(Run& run, double now)
{
    if (!run.standing_for)
        return;
    const double stood = std::max(0.0, now - run.standing_since);
    run.standing_s += stood;
    run.by_reason[static_cast<std::size_t>(*run.standing_for)].add_standing(stood);
    // The last stop kept is the one standing, unless it was past the bound.
    if (!run.stops.empty() && !run.stops.back().stood)
        run.stops.back().stood = stood;
    run.standing_for.reset();
}

// One sample covers `ticks_a_sample` ticks; the newest is filled until it
// does. When the samples reach the bound, neighbours merge and a sample
// covers twice as many ticks from then on: O(1) a tick, amortised.
void RunRecord::add_sample(const Levels& now, double at)
{
    std::vector<Sample>& samples = run_.samples;
    if (!samples.empty() && samples.back().last_tick - samples.back().first_tick + 1 < run_.ticks_a_sample) {
        Sample& last = samples.back();
        last.last_tick = run_.ticks;
        last.last_at = at;
        last.last = now;
        for (std::size_t i = 0; i < SERIES; ++i) {
            last.levels[i].min = std::min(last.levels[i].min, now[i]);
            last.levels[i].max = std::max(last.levels[i].max, now[i]);
        }
        return;
    }
    if (samples.size() == max_samples_)
        merge_samples();
    Sample sample{run_.ticks, run_.ticks, at, at, {}, now};
    for (std::size_t i = 0; i < SERIES; ++i)
        sample.levels[i] = {now[i], now[i]};
    samples.push_back(sample);
}

void RunRecord::merge_samples()
{
    std::vector<Sample>& samples = run_.samples;
    std::size_t kept = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        Sample merged = samples[i];
        merged.last_tick = samples[i + 1].last_tick;
        merged.last_at = samples[i + 1].last_at;
        merged.last = samples[i + 1].last;
        for (std::size_t s = 0; s < SERIES; ++s) {
            merged.levels[s].min = std::min(merged.levels[s].min, samples[i + 1].levels[s].min);
            merged.levels[s].max = std::max(merged.levels[s].max, samples[i + 1].levels[s].max);
        }
        samples[kept++] = merged;
    }
    if (samples.size() % 2)
        samples[kept++] = samples.back();
    samples.resize(kept);
    run_.ticks_a_sample *= 2;
}

double plot_now(const RunRecord::Run& run, double now)
{
    double at = run.running_s + run.standing_s;
    if (run.standing_for)
        at += std::max(0.0, now - run.standing_since);
    return at;
}

std::optional<double> mean_set_speed(const RunRecord::Run& run)
{
    if (!(run.running_s > 0))
        return std::nullopt;
    return run.speed_sum / run.running_s;
}

double stop_ends(const RunRecord::Stop& stop, double now)
{
    return stop.at + stop.stood.value_or(std::max(0.0, now - stop.clock));
}

RunFigures figures(const RunRecord::Run& run, double now, double until)
{
    RunFigures f;
    f.running_s = run.running_s;
    f.standing_s = run.standing_s;
    f.by_reason = run.by_reason;
    if (run.standing_for) {
        const double stood = std::max(0.0, now - run.standing_since);
        f.standing_s += stood;
        f.by_reason[static_cast<std::size_t>(*run.standing_for)].add_standing(stood);
    }
    f.running_s = std::clamp(until - f.standing_s, 0.0, f.running_s);
    if (f.running_s + f.standing_s > 0)
        f.availability = f.running_s / (f.running_s + f.standing_s);
    if (f.running_s > 0)
        f.throughput = static_cast<double>(run.devices) / (f.running_s / 60.0);
    f.mean_set_speed = mean_set_speed(run);
    if (!run.stops.empty())
        f.first_stop = run.stops.front();
    return f;
}

}  // namespace tolvane
