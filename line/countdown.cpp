// SPDX-License-Identifier: GPL-3.0-or-later
#include "countdown.h"

#include <cmath>

namespace tolvane {

// A stop is within the horizon when it reads, in whole seconds as every
// duration is shown, as far off as the horizon or less: the countdown begins
// at "2 min 0 s".
StopTimes stop_times(const PackagingLine& line, double wait, double horizon)
{
    const Limits limits = stop_limits(line, horizon + 1);
    StopTimes times;
    times.order = limits.order;
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i)
        if (limits.tick[i] && std::round(wait + *limits.tick[i]) <= horizon)
            times.seconds[i] = wait + *limits.tick[i];
    return times;
}

// At a stop the marks come first: the box that stopped the line, then every
// other whose supply is empty or buffer full. Then a button that just changed
// nothing says so for a while. Otherwise each box whose stop is within the
// horizon counts down, the first in the line's order as the first. A
// countdown on a running line is said as it begins, and again only after the
// box has been clear for a minute of line time.
Countdown count_down(const PackagingLine& line, double wait, const CountdownMemory& memory, double line_now,
                     double wall_now)
{
    Countdown c;
    c.running = line.running;
    c.memory = memory;
    const StopTimes times = stop_times(line, wait);
    const std::optional<StopReason> stopped_by = stopping_reason(line);
    const bool stopped = !line.running && line.status.stop_reason().has_value();
    bool first = true;
    bool any_within = false;
    for (std::size_t k = 0; k < STOP_REASON_COUNT; ++k) {
        const StopReason reason = times.order[k];
        const auto i = static_cast<std::size_t>(reason);
        CountdownMemory::Box& remembered = c.memory.boxes[i];
        Countdown::Box& box = c.boxes[k];
        box.reason = reason;
        box.seconds = times.seconds[i];
        if (stopped_by == reason)
            box.note = Note::FIRST_OUT;
        else if (stopped && line.holds(reason))
            box.note = Note::ALSO;
        else if (remembered.unchanged_at && wall_now - *remembered.unchanged_at < UNCHANGED_SECONDS)
            box.note = Note::UNCHANGED;
        else if (box.seconds)
            box.note = first ? Note::FIRST : Note::THEN;
        if (box.seconds) {
            first = false;
            any_within = true;
        }

        c.onset = c.onset || (box.seconds && !remembered.within);
        remembered.within = box.seconds.has_value();
        const bool counting = line.running && (box.note == Note::FIRST || box.note == Note::THEN);
        box.said = counting && !remembered.counting &&
                   (!remembered.warned_at || line_now - *remembered.warned_at >= SAID_AGAIN_AFTER_SECONDS);
        remembered.counting = counting;
        if (counting)
            remembered.warned_at = line_now;
    }
    if (stopped && !any_within) {
        const Forecast f = forecast(line);
        c.if_started = Countdown::Outlook{f.stop_tick, f.stop_reason, f.approximate};
    }
    return c;
}

Countdown without_forecasts(Countdown countdown)
{
    for (Countdown::Box& box : countdown.boxes) {
        if (box.note == Note::FIRST || box.note == Note::THEN)
            box.note = Note::NONE;
        box.seconds.reset();
        box.said = false;
    }
    countdown.if_started.reset();
    return countdown;
}

}  // namespace tolvane
