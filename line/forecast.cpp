#include "forecast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tolvane {

bool limit_holds(const PackagingLine& l, Limit limit)
{
    switch (limit) {
        case Limit::INFEED_EMPTY: return l.infeed_trays.empty();
        case Limit::OUTFEED_FULL: return l.outfeed_trays >= MAX_OUTFEED_TRAYS;
        case Limit::CARTONS_OUT: return l.cartons <= 0;
        case Limit::IFUS_OUT: return l.ifus <= 0;
        case Limit::CASES_OUT: return l.cases <= 0;
        case Limit::PALLET_FULL: return l.pallet_cases >= PALLET_CAPACITY;
    }
    return false;
}

std::optional<Limit> limit_named_by(std::string_view status)
{
    namespace st = status_text;
    if (status == st::NO_INFEED_TRAYS)
        return Limit::INFEED_EMPTY;
    if (status == st::OUTFEED_FULL)
        return Limit::OUTFEED_FULL;
    if (status == st::NO_CARTONS)
        return Limit::CARTONS_OUT;
    if (status == st::NO_IFUS)
        return Limit::IFUS_OUT;
    if (status == st::NO_CASES)
        return Limit::CASES_OUT;
    if (status == st::PALLET_FULL)
        return Limit::PALLET_FULL;
    return std::nullopt;
}

std::optional<Limit> stopping_limit(const PackagingLine& line)
{
    const std::optional<Limit> named = limit_named_by(line.status);
    if (named && limit_holds(line, *named))
        return named;
    return std::nullopt;
}

Forecast forecast(const PackagingLine& line)
{
    Forecast result;

    // Which device attempt stops the line does not depend on time, so step a
    // copy until it refuses. Every attempt but the last takes a device from
    // the infeed, so this ends within the devices on the line.
    PackagingLine copy = line;
    copy.hooks = {};
    std::array<long, LIMIT_COUNT> at_attempt{};  // 0: does not come to hold
    for (std::size_t i = 0; i < LIMIT_COUNT; ++i)
        result.holds_now[i] = limit_holds(copy, static_cast<Limit>(i));
    long attempts = 0;
    for (bool through = true; through;) {
        ++attempts;
        through = copy.process_one_device();
        for (std::size_t i = 0; i < LIMIT_COUNT; ++i)
            if (!result.holds_now[i] && at_attempt[i] == 0 && limit_holds(copy, static_cast<Limit>(i)))
                at_attempt[i] = attempts;
    }
    result.stop_text = copy.status;

    // Then when each attempt happens, with the tick's own credit arithmetic.
    auto reached = [&](long attempt, double tick) {
        if (attempt == attempts)
            result.stop_tick = tick;
        for (std::size_t i = 0; i < LIMIT_COUNT; ++i)
            if (at_attempt[i] == attempt)
                result.limit_tick[i] = tick;
    };
    const double per_tick = line.current_speed() / 60;
    if (!(per_tick > 0))
        return result;  // no device is ever taken again
    double credit = line.device_credit;
    long done = 0;
    long tick = 0;
    for (; tick < FORECAST_EXACT_TICKS && done < attempts; ++tick) {
        credit += per_tick;
        while (credit >= 1 && done < attempts) {
            reached(++done, static_cast<double>(tick));
            credit -= 1;
        }
    }
    if (done == attempts)
        return result;

    // Too slow to count tick by tick: the rest follows from the speed. An
    // attempt n needs n - done more devices of credit, beyond what is left.
    result.approximate = true;
    auto extrapolate = [&](long attempt) {
        const double more = std::ceil((static_cast<double>(attempt - done) - credit) / per_tick);
        const double at = static_cast<double>(tick - 1) + std::max(1.0, more);
        if (std::isfinite(at))
            reached(attempt, at);
    };
    for (long attempt : at_attempt)
        if (attempt > done && attempt != attempts)
            extrapolate(attempt);
    extrapolate(attempts);
    return result;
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

}  // namespace tolvane
