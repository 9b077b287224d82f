// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels.h"
#include "packaging_line.h"

namespace tolvane {

// The reason the line stopped, while it still holds: once the operator has
// refilled, cleared or replaced it, there is none, whatever the status line
// still says.
std::optional<StopReason> stopping_reason(const PackagingLine& line);

// When the line, left alone at its present speed and mode, stops and why.
// Times are counted in ticks from the next one: tick 0 is the pending tick of
// a running line, or the tick that Start runs on a stopped one.
struct Forecast {
    // The tick whose device step stops the line, or nothing if it never stops.
    std::optional<double> stop_tick;
    StopReason stop_reason{};  // set by forecast(), whether or not the stop comes
    // Past this many ticks the times are extrapolated from the speed rather
    // than counted tick by tick, and are no longer exact.
    bool approximate = false;
    // For each stop reason: whether its supply is empty (or buffer full)
    // already, and otherwise the tick in which it comes to be, if that
    // happens before or as the line stops.
    std::array<bool, STOP_REASON_COUNT> holds_now{};
    std::array<std::optional<double>, STOP_REASON_COUNT> limit_tick;
};

// Ticks counted one by one before the forecast extrapolates.
constexpr long FORECAST_EXACT_TICKS = 50'000;

// How far ahead, in seconds of line time, a coming stop is warned of.
constexpr double WARNING_SECONDS = 120;

// Each stop reason's own limit: the tick whose device step would refuse a
// device for that reason if every other supply were unlimited (further trays
// full ones) and every other buffer never full. Worked out from the counts,
// at the present speed and mode; ticks are counted as in Forecast. The
// reasons are `order`ed as the line meets them: by the device attempt that
// meets them, and within one attempt as the device step tests them, so
// `order[0]` is the forecast's stop. Limits past `horizon` ticks are none.
struct Limits {
    std::array<long, STOP_REASON_COUNT> attempt{};  // from 1: the next device step is attempt 1
    std::array<std::optional<double>, STOP_REASON_COUNT> tick;
    std::array<StopReason, STOP_REASON_COUNT> order{};
    bool approximate = false;  // some tick extrapolated from the speed
};
Limits stop_limits(const PackagingLine& line, double horizon = INFINITY);

// Runs a copy of the line forward with the same rules. The work is bounded at
// any speed: one device step per device on the line plus one, and at most
// FORECAST_EXACT_TICKS credit additions.
Forecast forecast(const PackagingLine& line);

// The warning before a stop: while the line runs and the forecast's stop is
// WARNING_SECONDS of line time away or less, its reason and how far away it
// is (0: the pending tick stops the line). None when paused or stopped.
struct Warning {
    StopReason reason;
    double seconds;
};
std::optional<Warning> warning(const PackagingLine& line);

// The levels the line passes through, left alone at its present speed and
// mode, until it stops: as they are (at 0), then at the end of each tick that
// takes the devices up to the next multiple of `stride`, and at the stop.
// Times are ticks from now: a point at t has the levels that the forecast's
// tick t - 1 leaves. Past FORECAST_EXACT_TICKS ticks, a point is placed by
// the speed, every `stride` devices, as far as a double counts ticks. Empty
// if no device is taken again.
struct LevelPoint {
    double tick;
    Levels levels;
};
std::vector<LevelPoint> forecast_levels(const PackagingLine& line, long stride);

// "22 min 30 s", "1 h 5 min 0 s", "45 s".
std::string format_duration(double seconds);
// A duration as a field shows it, whole seconds in the largest units with
// none that is 0: "7 d", "8 h", "1 h 30 min", "1 min 30 s", "0 s".
std::string short_duration(long seconds);
// A duration as typed: numbers each with its unit (d, h, min, s, or shift
// and shifts of 8 h), "1 h 30 min", "90 min", "3 shifts", "1.5 h" (a
// decimal comma as well); a bare number is so many `unit` seconds. None if
// it is no duration.
inline constexpr double SHIFT_SECONDS = 8 * 3600;
std::optional<double> read_duration(std::string_view text, double unit);

}  // namespace tolvane
