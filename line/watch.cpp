// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch.h"

#include <algorithm>
#include <cmath>

#include "countdown.h"
#include "packaging_line.h"

namespace tolvane {

namespace {

// How far ahead a look reaches: a box further off than this cannot begin to
// count down within its last two minutes' worth of ticks.
constexpr double LOOK_AHEAD = WARNING_SECONDS + 480;

}  // namespace

Watch::Boxes Watch::after_tick(const PackagingLine& line)
{
    if (next_look_ > 0 && line.speed_factor == speed_factor_) {
        --next_look_;
        return {};
    }
    return look(line);
}

// Which boxes count down, as the window shows them a second before the next
// tick. Until the nearest box that does not count down could begin to, the
// countdowns need no look.
Watch::Boxes Watch::look(const PackagingLine& line)
{
    const StopTimes times = stop_times(line, UPDATE_MS / 1000.0, LOOK_AHEAD);
    double nearest = LOOK_AHEAD;
    Boxes counting;
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
        const std::optional<double> seconds = times.seconds[i];
        counting[i] = seconds && std::round(*seconds) <= WARNING_SECONDS;
        if (!counting[i])
            nearest = std::min(nearest, seconds.value_or(LOOK_AHEAD));
    }
    next_look_ = std::max(0L, static_cast<long>(std::floor(nearest - WARNING_SECONDS - 0.5)));
    speed_factor_ = line.speed_factor;
    const Boxes began = counting & ~counting_;
    counting_ = counting;
    return began;
}

}  // namespace tolvane
