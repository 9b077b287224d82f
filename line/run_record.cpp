// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_record.h"

#include <algorithm>

namespace tolvane {

RunRecord::RunRecord(std::function<double()> wall_clock, std::size_t max_samples, std::size_t max_events)
    : clock_(std::move(wall_clock)),
      max_samples_(std::max<std::size_t>(max_samples, 2)),
      max_events_(max_events)
{
}

void RunRecord::begin(const PackagingLine& line)
{
    run_ = Run{};
    run_.number = finished_.empty() ? 1 : finished_.front().number + 1;
    run_.mode = line.mode;
    stops_seen_ = line.stop_count;
    last_ = levels(line);
    run_.start_levels = last_;
}

void RunRecord::note(const PackagingLine& line, LineEvent event)
{
    switch (event) {
        case LineEvent::TICK: {
            ++run_.ticks;
            run_.speed_sum += line.current_speed();
            const Levels now = levels(line);
            // Nothing is refilled within a tick: what went down was used.
            run_.devices += last_[INFEED_DEVICES] - now[INFEED_DEVICES];
            run_.cartons += last_[CARTONS] - now[CARTONS];
            run_.cases += last_[CASES] - now[CASES];
            if (last_[PALLET_CASES] < PALLET_CAPACITY && now[PALLET_CASES] >= PALLET_CAPACITY)
                ++run_.pallets;
            last_ = now;
            add_sample(now);
            if (line.stop_count != stops_seen_) {
                stops_seen_ = line.stop_count;
                if (run_.stops.size() < max_events_)
                    run_.stops.push_back({run_.ticks, clock_(), *line.status.stop_reason(), std::nullopt});
                else
                    ++run_.stops_not_kept;
            }
            break;
        }
        case LineEvent::START:
            if (!run_.stops.empty() && !run_.stops.back().stood)
                run_.stops.back().stood = clock_() - run_.stops.back().wall;
            break;
        case LineEvent::RESET:
            // A stop still standing ends with its run.
            if (!run_.stops.empty() && !run_.stops.back().stood)
                run_.stops.back().stood = clock_() - run_.stops.back().wall;
            finished_.push_front(std::move(run_));
            if (finished_.size() > FINISHED_KEPT)
                finished_.pop_back();
            begin(line);
            break;
        default:  // an operator's supply action
            last_ = levels(line);
            if (run_.actions.size() < max_events_)
                run_.actions.push_back({run_.ticks, clock_(), event});
            else
                ++run_.actions_not_kept;
            break;
    }
}

// One sample covers `ticks_a_sample` ticks; the newest is filled until it
// does. When the samples reach the bound, neighbours merge and a sample
// covers twice as many ticks from then on: O(1) a tick, amortised.
void RunRecord::add_sample(const Levels& now)
{
    std::vector<Sample>& samples = run_.samples;
    if (!samples.empty() && samples.back().last_tick - samples.back().first_tick + 1 < run_.ticks_a_sample) {
        Sample& last = samples.back();
        last.last_tick = run_.ticks;
        for (std::size_t i = 0; i < SERIES; ++i) {
            last.levels[i].min = std::min(last.levels[i].min, now[i]);
            last.levels[i].max = std::max(last.levels[i].max, now[i]);
        }
        return;
    }
    if (samples.size() == max_samples_)
        merge_samples();
    Sample sample{run_.ticks, run_.ticks, {}};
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

RunFigures figures(const RunRecord::Run& run, double now)
{
    RunFigures f;
    f.running_s = static_cast<double>(run.ticks) * UPDATE_MS / 1000.0;
    for (const RunRecord::Stop& stop : run.stops) {
        const double stood = stop.stood.value_or(now - stop.wall);
        RunFigures::ByReason& by = f.by_reason[static_cast<std::size_t>(stop.reason)];
        ++by.count;
        by.standing_s += stood;
        by.longest_s = std::max(by.longest_s, stood);
        f.standing_s += stood;
    }
    if (f.running_s + f.standing_s > 0)
        f.availability = f.running_s / (f.running_s + f.standing_s);
    if (run.ticks > 0) {
        f.throughput = static_cast<double>(run.devices) / (f.running_s / 60.0);
        f.set_speed = run.speed_sum / static_cast<double>(run.ticks);
    }
    if (!run.stops.empty())
        f.first_stop = run.stops.front();
    for (const RunRecord::Action& action : run.actions)
        ++f.actions[static_cast<std::size_t>(action.kind)];
    return f;
}

RunTimeline::RunTimeline(const RunRecord::Run& run, double now) : run_(run)
{
    double sum = 0;
    for (const RunRecord::Stop& stop : run.stops) {
        stood_before_.push_back(sum);
        stood_.push_back(std::max(0.0, stop.stood.value_or(now - stop.wall)));
        sum += stood_.back();
    }
    stood_before_.push_back(sum);
    now_ = static_cast<double>(run.ticks) * UPDATE_MS / 1000.0 + sum;
}

std::size_t RunTimeline::stops_through(long tick) const
{
    const auto after = std::upper_bound(run_.stops.begin(), run_.stops.end(), tick,
                                        [](long t, const RunRecord::Stop& stop) { return t < stop.tick; });
    return static_cast<std::size_t>(after - run_.stops.begin());
}

double RunTimeline::at_tick(long tick) const
{
    // The stops at or before the tick: the standing after them comes first.
    const std::size_t stops = stops_through(tick);
    const double ran = static_cast<double>(tick) * UPDATE_MS / 1000.0;
    // A stop's standing comes after its own tick.
    double standing = stood_before_[stops];
    if (stops > 0 && run_.stops[stops - 1].tick == tick)
        standing = stood_before_[stops - 1];
    return ran + standing;
}

double RunTimeline::stop_begins(std::size_t stop) const
{
    return static_cast<double>(run_.stops[stop].tick) * UPDATE_MS / 1000.0 + stood_before_[stop];
}

double RunTimeline::stop_ends(std::size_t stop) const { return stop_begins(stop) + stood_[stop]; }

double RunTimeline::at_action(const RunRecord::Action& action) const
{
    // Within the standing of the stop of the same tick, if there is one, at
    // its wall time; otherwise after all standing so far.
    const std::size_t stops = stops_through(action.tick);
    if (stops > 0 && run_.stops[stops - 1].tick == action.tick) {
        const std::size_t i = stops - 1;
        return stop_begins(i) + std::clamp(action.wall - run_.stops[i].wall, 0.0, stood_[i]);
    }
    return static_cast<double>(action.tick) * UPDATE_MS / 1000.0 + stood_before_[stops];
}

}  // namespace tolvane
