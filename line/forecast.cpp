// SPDX-License-Identifier: GPL-3.0-or-later
#include "forecast.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

namespace tolvane {

namespace {

// Bit i is set when the supply or buffer of stop reason i is empty or full.
unsigned held_limits(const PackagingLine& l)
{
    unsigned bits = 0;
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i)
        bits |= static_cast<unsigned>(l.holds(static_cast<StopReason>(i))) << i;
    return bits;
}

// Places device attempts (counted from 1, in rising order, each with what
// it brings) in the ticks that make them, with the tick's own credit
// arithmetic: tick by tick up to FORECAST_EXACT_TICKS (or `horizon`), then
// extrapolated from the speed. Tells `reached` each event's tick, stopping
// past the horizon; returns whether any tick was extrapolated.
template <typename Reached>
bool place_attempts(const PackagingLine& line, const std::pair<long, std::size_t>* events, std::size_t count,
                    double horizon, Reached reached)
{
    const double per_tick = line.current_speed() / 60;
    if (!(per_tick > 0) || count == 0)
        return false;  // no device is ever taken again
    const long attempts = events[count - 1].first;
    double credit = line.device_credit;
    long done = 0;  // attempts made
    std::size_t next = 0;
    long tick = 0;
    for (; tick < FORECAST_EXACT_TICKS && done < attempts && static_cast<double>(tick) <= horizon; ++tick) {
        credit += per_tick;
        while (credit >= 1 && done < attempts) {
            ++done;
            credit -= 1;
            for (; next < count && events[next].first == done; ++next)
                reached(next, static_cast<double>(tick));
        }
    }
    if (done == attempts || static_cast<double>(tick) > horizon)
        return false;

    // Too slow to count tick by tick: the rest follows from the speed. An
    // attempt n needs n - done more devices of credit, beyond what is left.
    for (; next < count; ++next) {
        const double more = std::ceil((static_cast<double>(events[next].first - done) - credit) / per_tick);
        const double at = static_cast<double>(tick - 1) + std::max(1.0, more);
        if (std::isfinite(at))
            reached(next, at);
    }
    return true;
}

}  // namespace

std::optional<StopReason> stopping_reason(const PackagingLine& line)
{
    const std::optional<StopReason> reason = line.status.stop_reason();
    if (reason && line.holds(*reason))
        return reason;
    return std::nullopt;
}

Forecast forecast(const PackagingLine& line)
{
    Forecast result;

    // Which device attempt stops the line does not depend on time, so step a
    // copy until it refuses. Every attempt but the last takes a device from
    // the infeed, so this ends within the devices on the line.
    PackagingLine copy = line;  // with no hooks: it refreshes and schedules nothing
    const unsigned held = held_limits(copy);
    unsigned awaited = ~held & ((1u << STOP_REASON_COUNT) - 1);
    // (attempt, what it brings: a limit's index, or STOP_REASON_COUNT for the stop)
    std::array<std::pair<long, std::size_t>, STOP_REASON_COUNT + 1> events;
    std::size_t event_count = 0;
    long attempts = 0;
    for (bool through = true; through;) {
        ++attempts;
        through = copy.process_one_device();
        for (unsigned now = held_limits(copy) & awaited; now != 0; now &= now - 1) {
            const auto i = static_cast<std::size_t>(std::countr_zero(now));
            events[event_count++] = {attempts, i};
            awaited &= ~(1u << i);
        }
    }
    events[event_count++] = {attempts, STOP_REASON_COUNT};
    result.stop_reason = *copy.status.stop_reason();
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i)
        result.holds_now[i] = held >> i & 1u;

    result.approximate =
        place_attempts(line, events.data(), event_count, INFINITY, [&](std::size_t event, double tick) {
            const std::size_t what = events[event].second;
            if (what == STOP_REASON_COUNT)
                result.stop_tick = tick;
            else
                result.limit_tick[what] = tick;
        });
    return result;
}

Limits stop_limits(const PackagingLine& line, double horizon)
{
    Limits result;
    const long per_carton = line.devices_per_carton();
    const long per_case = line.cartons_per_case();
    // The attempt that completes the next carton, and the one that completes
    // carton q (counted from 1).
    const long first_carton = std::max(1L, per_carton - line.current_carton_devices);
    auto completing = [&](long q) { return first_carton + (q - 1) * per_carton; };
    // The carton completion that makes the next case due, then every case's.
    const long first_case = std::max(1L, per_case - static_cast<long>(line.current_case_cartons));
    auto case_due = [&](long k) { return first_case + (k - 1) * per_case; };

    auto& a = result.attempt;
    a[std::size_t(StopReason::NO_INFEED_TRAYS)] = line.total_infeed_devices() + 1;
    // The last device of the tray that would go to a full outfeed.
    const long trays_out = std::max(0, MAX_OUTFEED_TRAYS - line.outfeed_trays) + 1;
    long devices = 0;
    for (long t = 0; t < trays_out; ++t)
        devices += t < static_cast<long>(line.infeed_trays.size())
                       ? line.infeed_trays[static_cast<std::size_t>(t)]
                       : TRAY_SIZE;
    a[std::size_t(StopReason::OUTFEED_FULL)] = devices;
    a[std::size_t(StopReason::NO_CARTONS)] = completing(std::max(0, line.cartons) + 1L);
    a[std::size_t(StopReason::NO_IFUS)] = completing(std::max(0, line.ifus) + 1L);
    a[std::size_t(StopReason::NO_CASES)] = completing(case_due(std::max(0, line.cases) + 1L));
    const long room = PALLET_CAPACITY - line.pallet_cases;
    a[std::size_t(StopReason::PALLET_FULL)] = room <= 0 ? 1 : completing(case_due(room));

    // Within one attempt, the order in which the device step tests them; a
    // full pallet is tested before the device is taken, or after its case closed.
    auto step = [&](StopReason r) {
        constexpr int RANK[] = {0, 6, 2, 3, 4, 5};  // by StopReason
        return r == StopReason::PALLET_FULL && room <= 0 ? 1 : RANK[static_cast<std::size_t>(r)];
    };
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i)
        result.order[i] = static_cast<StopReason>(i);
    std::sort(result.order.begin(), result.order.end(), [&](StopReason x, StopReason y) {
        const long ax = a[static_cast<std::size_t>(x)];
        const long ay = a[static_cast<std::size_t>(y)];
        return ax != ay ? ax < ay : step(x) < step(y);
    });

    std::array<std::pair<long, std::size_t>, STOP_REASON_COUNT> events;
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i)
        events[i] = {a[static_cast<std::size_t>(result.order[i])], static_cast<std::size_t>(result.order[i])};
    // Attempts that no tick within a near horizon can reach (with a device
    // to spare for rounding) are not placed: ticks are counted only as far
    // as the last attempt that may be.
    std::size_t placed = events.size();
    if (horizon < FORECAST_EXACT_TICKS) {
        const double reach = line.device_credit + line.current_speed() / 60 * (horizon + 1) + 1;
        while (placed > 0 && static_cast<double>(events[placed - 1].first) > reach)
            --placed;
    }
    result.approximate =
        place_attempts(line, events.data(), placed, horizon, [&](std::size_t event, double tick) {
            if (tick <= horizon)
                result.tick[events[event].second] = tick;
        });
    return result;
}

std::optional<Warning> warning(const PackagingLine& line)
{
    if (!line.running)
        return std::nullopt;
    const Forecast f = forecast(line);
    if (!f.stop_tick || *f.stop_tick > WARNING_SECONDS)
        return std::nullopt;
    return Warning{f.stop_reason, *f.stop_tick};
}

std::vector<LevelPoint> forecast_levels(const PackagingLine& line, long stride)
{
    std::vector<LevelPoint> points;
    const double per_tick = line.current_speed() / 60;
    if (!(per_tick > 0) || stride < 1)
        return points;
    PackagingLine copy = line;  // with no hooks: ticks run only when called
    points.push_back({0, levels(copy)});
    const int devices = copy.total_infeed_devices();
    long next = stride;  // devices taken at the next point
    auto taken = [&] { return static_cast<long>(devices - copy.total_infeed_devices()); };

    // Tick by tick, with the tick's own arithmetic, as far as the forecast
    // counts exactly.
    copy.running = true;
    long tick = 0;
    for (; tick < FORECAST_EXACT_TICKS && copy.running; ++tick) {
        copy.tick();
        if (taken() >= next || !copy.running) {
            points.push_back({static_cast<double>(tick + 1), levels(copy)});
            next = (taken() / stride + 1) * stride;
        }
    }
    if (!copy.running)
        return points;

    // Then device by device, each in the tick its credit reaches.
    const double credit = copy.device_credit;
    const long done = taken();
    for (long n = 1;; ++n) {
        const bool through = copy.process_one_device();
        if (!through || done + n >= next) {
            const double more = std::max(1.0, std::ceil((static_cast<double>(n) - credit) / per_tick));
            if (!std::isfinite(more))
                break;  // beyond any time a double can count
            points.push_back({static_cast<double>(tick) + more, levels(copy)});
            next += stride;
        }
        if (!through)
            break;
    }
    return points;
}

std::string format_duration(double seconds)
{
    if (seconds >= 3.6e9)
        return "more than 1000000 h";
    const double total = std::round(seconds);
    const double h = std::floor(total / 3600);
    const double min = std::floor(std::fmod(total, 3600) / 60);
    const double s = std::fmod(total, 60);
    char text[96];
    if (h > 0)
        std::snprintf(text, sizeof text, "%.0f h %.0f min %.0f s", h, min, s);
    else if (min > 0)
        std::snprintf(text, sizeof text, "%.0f min %.0f s", min, s);
    else
        std::snprintf(text, sizeof text, "%.0f s", s);
    return text;
}

std::string short_duration(long seconds)
{
    static constexpr std::pair<long, const char*> UNITS[] = {
        {86400, "d"}, {3600, "h"}, {60, "min"}, {1, "s"}};
    std::string text;
    for (const auto& [size, unit] : UNITS)
        if (seconds >= size) {
            text += (text.empty() ? "" : " ") + std::to_string(seconds / size) + " " + unit;
            seconds %= size;
        }
    return text.empty() ? "0 s" : text;
}

std::optional<double> read_duration(std::string_view text, double unit)
{
    static constexpr std::pair<std::string_view, double> UNITS[] = {{"shifts", SHIFT_SECONDS},
                                                                    {"shift", SHIFT_SECONDS},
                                                                    {"min", 60},
                                                                    {"d", 86400},
                                                                    {"h", 3600},
                                                                    {"s", 1}};
    const auto skip_spaces = [&text] {
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
    };
    double total = 0;
    bool any = false;
    skip_spaces();
    while (!text.empty()) {
        // A number: digits, with at most one decimal point or comma among them.
        std::string number;
        while (!text.empty() &&
               (std::isdigit(static_cast<unsigned char>(text.front())) ||
                ((text.front() == '.' || text.front() == ',') && number.find('.') == std::string::npos))) {
            number += text.front() == ',' ? '.' : text.front();
            text.remove_prefix(1);
        }
        if (number.empty() || number == "." || number.size() > 12)
            return std::nullopt;
        // Read the same in every locale.
        double value = 0;
        std::from_chars(number.data(), number.data() + number.size(), value);
        skip_spaces();
        double size = 0;
        for (const auto& [name, seconds] : UNITS)
            if (text.substr(0, name.size()) == name &&
                (text.size() == name.size() ||
                 !std::isalpha(static_cast<unsigned char>(text[name.size()])))) {
                size = seconds;
                text.remove_prefix(name.size());
                break;
            }
        if (size == 0) {
            // Only a number alone is in the field's unit.
            if (any || !text.empty())
                return std::nullopt;
            size = unit;
        }
        total += value * size;
        any = true;
        skip_spaces();
    }
    if (!any)
        return std::nullopt;
    return total;
}

}  // namespace tolvane
