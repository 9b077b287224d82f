// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "forecast.h"

namespace tolvane {

// Seconds of line time from now to each stop reason's own limit (as
// stop_limits counts it), as far as `horizon` in whole seconds: the wait for
// tick 0 plus a second for each tick after it. `wait` is the line time until tick 0: the pending
// tick of a running line, 0 on a line that is not running (Start runs tick 0
// at once). Every place that shows or says when a stop comes uses this.
struct StopTimes {
    std::array<std::optional<double>, STOP_REASON_COUNT> seconds;
    std::array<StopReason, STOP_REASON_COUNT> order{};  // as the line meets them
};
StopTimes stop_times(const PackagingLine& line, double wait, double horizon = WARNING_SECONDS);

// What a stop reason's box says beside its button.
enum class Note : std::uint8_t {
    NONE,
    FIRST,      // counts down to the stop that comes first: "Stops the line in ..."
    THEN,       // counts down to a stop that follows: "Then in ..."
    FIRST_OUT,  // at a stop: it stopped the line
    ALSO,       // at a stop: its supply is empty, or buffer full, as well
    UNCHANGED,  // its button just changed nothing
};

// What the boxes remember from one refresh to the next.
struct CountdownMemory {
    struct Box {
        bool within = false;                 // its stop was within the horizon
        bool counting = false;               // it counted down on a running line
        std::optional<double> warned_at;     // line time it last counted down
        std::optional<double> unchanged_at;  // wall time its button last changed nothing
    };
    std::array<Box, STOP_REASON_COUNT> boxes{};
};

// What the boxes and the summary beside the status line show at one
// refresh, and what a screen reader is told: worked out from the line alone,
// so that the panel only shows it.
struct Countdown {
    struct Box {
        StopReason reason{};
        Note note = Note::NONE;
        std::optional<double> seconds;  // to its stop, if within WARNING_SECONDS
        bool said = false;              // it begins to count down: say so
    };
    // Every stop reason, in the order the line meets them.
    std::array<Box, STOP_REASON_COUNT> boxes{};
    bool running = false;
    // Some stop came within the horizon since the memory was taken: a
    // fast-forward stops here.
    bool onset = false;
    // On a line that stopped by itself, with no stop within the horizon: the
    // stop a Start would lead to (its seconds none if it would never stop).
    struct Outlook {
        std::optional<double> seconds;
        StopReason reason{};
        bool approximate = false;
    };
    std::optional<Outlook> if_started;
    CountdownMemory memory;  // to keep for the next refresh
};

// How long a box's "changed nothing" stays, in wall seconds; how long a box
// must have been clear before its countdown is said again, in line seconds.
constexpr double UNCHANGED_SECONDS = 3;
constexpr double SAID_AGAIN_AFTER_SECONDS = 60;

// `line_now`: the line clock; `wall_now`: the wall clock, which the
// "changed nothing" notes go by.
Countdown count_down(const PackagingLine& line, double wait, const CountdownMemory& memory, double line_now,
                     double wall_now);
// The same without its forecasts, for an exercise that hides them: no box
// counts down, nothing is said of a coming stop, and nothing of where a Start
// would lead; the marks at a stop stay, being no forecast.
Countdown without_forecasts(Countdown countdown);

}  // namespace tolvane
