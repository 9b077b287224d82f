// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>
#include <optional>
#include <random>

#include <gtest/gtest.h>

#include "blocked_lines.h"
#include "fake_timer.h"
#include "forecast.h"
#include "random_set_up.h"
#include "run_record.h"
#include "supplies.h"

namespace tolvane {
namespace {

using testing::FakeTimer;

bool holds(const PackagingLine& l, StopReason limit)
{
    switch (limit) {
        case StopReason::NO_INFEED_TRAYS:
            return l.total_infeed_devices() == 0;
        case StopReason::OUTFEED_FULL:
            return l.outfeed_trays == MAX_OUTFEED_TRAYS;
        case StopReason::NO_CARTONS:
            return l.cartons == 0;
        case StopReason::NO_IFUS:
            return l.ifus == 0;
        case StopReason::NO_CASES:
            return l.cases == 0;
        case StopReason::PALLET_FULL:
            return l.pallet_cases == PALLET_CAPACITY;
    }
    return false;
}

// What actually happens when the line is left alone: ticks counted from the
// next one (the pending tick, or the one Start runs).
struct Observed {
    long stop_tick = -1;
    std::string status;
    std::array<std::optional<double>, STOP_REASON_COUNT> limit_tick;
};

Observed run_until_stop(PackagingLine& line, FakeTimer& timer, const Forecast& f)
{
    Observed seen;
    long tick = 0;
    auto note_limits = [&] {
        for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i)
            if (!f.holds_now[i] && !seen.limit_tick[i] && holds(line, static_cast<StopReason>(i)))
                seen.limit_tick[i] = static_cast<double>(tick);
    };
    if (line.running)
        timer.fire();
    else
        line.start();
    note_limits();
    while (line.running) {
        ++tick;
        timer.fire();
        note_limits();
    }
    seen.stop_tick = tick;
    seen.status = std::string(line.status.text());
    return seen;
}

struct Case {
    const char* name;
    std::function<void(PackagingLine&, FakeTimer&)> setup;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ForecastMatchesTicking : public ::testing::TestWithParam<Case> {};

// And the run record, in its line time, puts the stop in the tick the forecast did.
TEST_P(ForecastMatchesTicking, StopTickTextAndEveryLimit)
{
    PackagingLine line;
    FakeTimer timer(line);
    RunRecord record;
    record.begin(line);
    line.hooks.note = [&](LineEvent event) { record.note(line, event, 0); };
    GetParam().setup(line, timer);
    const Forecast f = forecast(line);
    const double now = plot_now(record.current(), 0);
    const Observed seen = run_until_stop(line, timer, f);

    ASSERT_TRUE(f.stop_tick.has_value());
    EXPECT_FALSE(f.approximate);
    EXPECT_EQ(*f.stop_tick, static_cast<double>(seen.stop_tick));
    EXPECT_EQ(Status(f.stop_reason).text(), seen.status);
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i)
        EXPECT_EQ(f.limit_tick[i], seen.limit_tick[i]) << "limit " << i;
    // The stop stands where the forecast's tick begins, plus the part of its
    // second that its devices took.
    ASSERT_FALSE(record.current().stops.empty());
    EXPECT_GE(record.current().stops.back().at - now, *f.stop_tick);
    EXPECT_LE(record.current().stops.back().at - now, *f.stop_tick + 1);
}

void press(PackagingLine& l, void (PackagingLine::*step)(), int times)
{
    for (int i = 0; i < times; ++i)
        (l.*step)();
}

const Case cases[] = {
    {"FreshFourPack", [](PackagingLine&, FakeTimer&) {}},
    {"FreshOnePack", [](PackagingLine& l, FakeTimer&) { l.mode = PackMode::ONE_PACK; }},
    {"Ninety", [](PackagingLine& l, FakeTimer&) { l.speed_down(); }},
    {"HundredTen", [](PackagingLine& l, FakeTimer&) { l.speed_up(); }},
    {"ThreeStepsUpOnePack",
     [](PackagingLine& l, FakeTimer&) {
         l.mode = PackMode::ONE_PACK;
         press(l, &PackagingLine::speed_up, 3);
     }},
    {"FortySevenPercent", [](PackagingLine& l, FakeTimer&) { press(l, &PackagingLine::speed_down, 7); }},
    {"OutfeedFills", [](PackagingLine& l, FakeTimer&) { l.outfeed_trays = 45; }},
    {"IfusRunOut",
     [](PackagingLine& l, FakeTimer&) {
         l.cartons = 30;
         l.ifus = 12;
     }},
    {"CasesRunOutThenWait", [](PackagingLine& l, FakeTimer&) { l.cases = 2; }},
    {"PalletFills",
     [](PackagingLine& l, FakeTimer&) {
         l.pallet_cases = 57;
         l.speed_up();
     }},
    {"AlreadyBlockedAtNinety",
     [](PackagingLine& l, FakeTimer&) {
         l.pallet_cases = 60;
         l.speed_down();
     }},
    {"RunningWithAFraction",
     [](PackagingLine& l, FakeTimer& t) {
         l.speed_down();
         l.start();
         t.run(7);
     }},
    {"PausedWithAFraction",
     [](PackagingLine& l, FakeTimer& t) {
         press(l, &PackagingLine::speed_down, 2);
         l.start();
         t.run(3);
         l.pause();
     }},
    {"AfterRefillsMidRun",
     [](PackagingLine& l, FakeTimer& t) {
         press(l, &PackagingLine::speed_up, 20);
         l.start();
         t.run(100);
         l.add_infeed_trays();
         l.clear_outfeed();
         l.add_cartons();
     }},
    {"InfiniteSpeed", [](PackagingLine& l, FakeTimer&) { press(l, &PackagingLine::speed_up, 8000); }},
};

INSTANTIATE_TEST_SUITE_P(Lines, ForecastMatchesTicking, ::testing::ValuesIn(cases),
                         [](const auto& info) { return info.param.name; });

// The forecast's levels, a point every device: each is what its tick leaves,
// and the points end with the stop.
class ForecastLevelsMatchTicking : public ::testing::TestWithParam<Case> {};

TEST_P(ForecastLevelsMatchTicking, AtTheEndOfEveryTick)
{
    PackagingLine line;
    FakeTimer timer(line);
    GetParam().setup(line, timer);
    const std::vector<LevelPoint> points = forecast_levels(line, 1);
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.front().tick, 0);
    EXPECT_EQ(points.front().levels, levels(line));

    // The levels after each tick, as the line runs them.
    std::vector<Levels> after{levels(line)};
    line.running ? timer.fire() : line.start();
    after.push_back(levels(line));
    while (timer.pending()) {
        timer.fire();
        after.push_back(levels(line));
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto tick = static_cast<std::size_t>(points[i].tick);
        ASSERT_LT(tick, after.size());
        EXPECT_EQ(points[i].levels, after[tick]) << "tick " << tick;
    }
    EXPECT_EQ(static_cast<std::size_t>(points.back().tick), after.size() - 1);
}

INSTANTIATE_TEST_SUITE_P(Lines, ForecastLevelsMatchTicking, ::testing::ValuesIn(cases),
                         [](const auto& info) { return info.param.name; });

TEST(ForecastLevels, EveryStrideDevicesAndTheStop)
{
    PackagingLine line;  // stops at device 1351
    const std::vector<LevelPoint> points = forecast_levels(line, 100);
    ASSERT_EQ(points.size(), 1u + 13u + 1u);  // 1 a second: a point every 100 ticks
    EXPECT_EQ(points[1].tick, 100);
    EXPECT_EQ(points[1].levels[INFEED_DEVICES], MAX_INFEED_DEVICES - 100);
    EXPECT_EQ(points.back().levels[INFEED_DEVICES], 0);
    EXPECT_EQ(points.back().tick, 1351);
    line.speed_factor = 0;
    EXPECT_TRUE(forecast_levels(line, 100).empty());
}

// Too slow to count tick by tick: the points still end where the forecast stops.
TEST(ForecastLevels, VerySlowLineEndsWithTheForecast)
{
    PackagingLine line;
    line.speed_factor = 0.001;  // a device every 1000 ticks
    const Forecast f = forecast(line);
    ASSERT_TRUE(f.approximate && f.stop_tick);
    const std::vector<LevelPoint> points = forecast_levels(line, 100);
    EXPECT_EQ(points.size(), 1u + 13u + 1u);
    EXPECT_EQ(points.back().tick, *f.stop_tick + 1);
    for (std::size_t i = 1; i < points.size(); ++i)
        EXPECT_GT(points[i].tick, points[i - 1].tick);
}

TEST(Forecast, FreshLineStopsTwentyTwoAndAHalfMinutesAfterStart)
{
    const Forecast f = forecast(PackagingLine{});
    EXPECT_EQ(f.stop_tick, 1350.0);
    EXPECT_EQ(f.stop_reason, StopReason::NO_INFEED_TRAYS);
    EXPECT_EQ(f.limit_tick[static_cast<std::size_t>(StopReason::NO_INFEED_TRAYS)], 1349.0);
    EXPECT_EQ(f.limit_tick[static_cast<std::size_t>(StopReason::NO_CARTONS)], std::nullopt);
    EXPECT_EQ(format_duration(*f.stop_tick), "22 min 30 s");
}

TEST(Forecast, LimitsThatAlreadyHoldAreSaidSo)
{
    PackagingLine line;
    line.cartons = 0;
    line.current_carton_devices = 3;
    const Forecast f = forecast(line);
    EXPECT_TRUE(f.holds_now[static_cast<std::size_t>(StopReason::NO_CARTONS)]);
    EXPECT_EQ(f.stop_reason, StopReason::NO_CARTONS);
    EXPECT_EQ(f.stop_tick, 0.0);
}

TEST(Forecast, VanishingSpeedNeverStops)
{
    PackagingLine line;
    press(line, &PackagingLine::speed_down, 10'000);
    const Forecast f = forecast(line);
    EXPECT_FALSE(f.stop_tick.has_value());
    EXPECT_EQ(f.stop_reason, StopReason::NO_INFEED_TRAYS);  // what it would be, given time
}

// Beyond the ticks it counts one by one, the forecast extrapolates: close,
// not exact.
TEST(Forecast, VerySlowLineIsExtrapolatedClosely)
{
    PackagingLine line;
    FakeTimer timer(line);
    press(line, &PackagingLine::speed_down, 50);  // about 0.5 % speed
    const Forecast f = forecast(line);
    ASSERT_TRUE(f.stop_tick.has_value());
    EXPECT_TRUE(f.approximate);
    const Observed seen = run_until_stop(line, timer, f);
    EXPECT_GT(seen.stop_tick, FORECAST_EXACT_TICKS);
    EXPECT_NEAR(*f.stop_tick, static_cast<double>(seen.stop_tick), 2.0);
    EXPECT_EQ(Status(f.stop_reason).text(), seen.status);
}

TEST(Forecast, LeavesTheLineAlone)
{
    PackagingLine line;
    FakeTimer timer(line);
    line.start();
    const auto status = line.status;
    const int devices = line.total_infeed_devices();
    (void)forecast(line);
    EXPECT_EQ(line.status, status);
    EXPECT_EQ(line.total_infeed_devices(), devices);
    EXPECT_EQ(timer.refreshes, 1);
    EXPECT_EQ(timer.scheduled, 1);
}

// The mark on a stopping box lasts while the stop's cause does.
TEST(StoppingReason, NamedByTheStopAndClearedByTheRemedy)
{
    for (const testing::BlockedLine& blocked : testing::BLOCKED_LINES) {
        SCOPED_TRACE(blocked.name);
        PackagingLine line;
        EXPECT_EQ(stopping_reason(line), std::nullopt);
        blocked.block(line);
        line.start();
        ASSERT_FALSE(line.running);
        EXPECT_EQ(stopping_reason(line), blocked.reason) << line.status;
        (line.*blocked.remedy)();
        EXPECT_EQ(stopping_reason(line), std::nullopt) << line.status;
    }
}

TEST(Forecast, DurationFormat)
{
    const std::pair<double, const char*> rows[] = {{0, "0 s"},
                                                   {45, "45 s"},
                                                   {60, "1 min 0 s"},
                                                   {1350, "22 min 30 s"},
                                                   {3600, "1 h 0 min 0 s"},
                                                   {3725.4, "1 h 2 min 5 s"},
                                                   {1e300, "more than 1000000 h"}};
    for (const auto& [seconds, text] : rows)
        EXPECT_EQ(format_duration(seconds), text);
}

// The warning a running line should show: the stop a copy of it reaches
// when left alone, if that comes within WARNING_SECONDS ticks of line time.
std::optional<Warning> stop_left_alone(const PackagingLine& line)
{
    if (!line.running)
        return std::nullopt;
    PackagingLine copy = line;  // no hooks: it ticks only when told
    for (long tick = 0; tick <= static_cast<long>(WARNING_SECONDS); ++tick) {
        copy.tick();
        if (!copy.running)
            return Warning{*copy.status.stop_reason(), static_cast<double>(tick)};
    }
    return std::nullopt;
}

// Plays the line until it stops, checking the warning at every tick
// pending; `act` may change the line before each. Returns the ticks warned,
// or -1 if the line stopped in the tick Start ran (and so warned of nothing).
long check_warnings(PackagingLine& line, FakeTimer& timer,
                    const std::function<void(PackagingLine&, long)>& act)
{
    if (!line.running)
        line.start();
    if (!line.running)
        return -1;
    long warned = 0;
    for (long tick = 0; line.running; ++tick) {
        act(line, tick);
        const std::optional<Warning> shown = warning(line);
        const std::optional<Warning> expected = stop_left_alone(line);
        EXPECT_EQ(shown.has_value(), expected.has_value()) << "tick " << tick;
        if (shown && expected) {
            EXPECT_EQ(shown->reason, expected->reason) << "tick " << tick;
            EXPECT_EQ(shown->seconds, expected->seconds) << "tick " << tick;
            ++warned;
        }
        if (!line.running)
            break;  // the action stopped it
        timer.fire();
    }
    EXPECT_FALSE(warning(line)) << "stopped, the line warns of nothing";
    return warned;
}

// For every case the forecast counts exactly, the warning is on on exactly
// the ticks whose stop is 120 s of line time away or less.
TEST_P(ForecastMatchesTicking, WarnedOnTheTicksWithinTwoMinutesOfTheStop)
{
    PackagingLine line;
    FakeTimer timer(line);
    GetParam().setup(line, timer);
    const long warned = check_warnings(line, timer, [](PackagingLine&, long) {});
    EXPECT_NE(warned, 0);
}

// Refills, clears, pallet replacements, speed changes and pauses mid-run:
// the warning follows each, on the box of whichever stop comes first.
struct Acting {
    const char* name;
    int speed_steps;  // presses of Speed +10% (negative: -10%) before Start
    std::function<void(PackagingLine&, long)> act;
};

void PrintTo(const Acting& a, std::ostream* os) { *os << a.name; }

class WarningFollowsActions : public ::testing::TestWithParam<Acting> {};

TEST_P(WarningFollowsActions, OnExactlyWhenTheStopIsTwoMinutesAway)
{
    PackagingLine line;
    FakeTimer timer(line);
    for (int i = 0; i < std::abs(GetParam().speed_steps); ++i)
        GetParam().speed_steps > 0 ? line.speed_up() : line.speed_down();
    EXPECT_GT(check_warnings(line, timer, GetParam().act), 0);
}

const Acting actings[] = {
    // Trays added while the empty infeed is warned of: the warning goes, then comes back.
    {"TraysAdded", 0,
     [](PackagingLine& l, long tick) {
         if (tick % 100 == 50 && tick > 1250 && tick < 1700)
             l.add_infeed_trays();
     }},
    // Cleared: the outfeed that would fill next is emptied again and again.
    {"OutfeedCleared", 0,
     [](PackagingLine& l, long tick) {
         if (tick == 1300)
             l.clear_outfeed();
         if (tick == 1310)
             l.add_infeed_trays();
     }},
    // Cartons run low; refills push the stop back and forth across the two minutes.
    {"CartonsRefilled", 0,
     [](PackagingLine& l, long tick) {
         if (tick == 0)
             l.cartons = 40;
         if (tick % 30 == 0 && tick > 0 && tick < 400)
             l.add_cartons();
     }},
    // The IFUs run out first until refilled, then the cartons do.
    {"NextBoxBecomesFirst", 0,
     [](PackagingLine& l, long tick) {
         if (tick == 0) {
             l.ifus = 20;
             l.cartons = 60;
         }
         if (tick == 60)
             l.add_ifus();
     }},
    // Faster and slower: the same stop comes nearer or goes beyond two minutes.
    {"SpeedChanges", 10,
     [](PackagingLine& l, long tick) {
         if (tick == 400)
             for (int i = 0; i < 12; ++i)
                 l.speed_down();
         if (tick == 500)
             for (int i = 0; i < 12; ++i)
                 l.speed_up();
     }},
    // A pause ends the warning; Start brings it back.
    {"PausedAndStarted", 0,
     [](PackagingLine& l, long tick) {
         if (tick == 1300) {
             l.pause();
             EXPECT_FALSE(warning(l));
             l.start();
         }
     }},
};

INSTANTIATE_TEST_SUITE_P(Actions, WarningFollowsActions, ::testing::ValuesIn(actings),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

// The line with every limit but `reason`'s lifted: supplies that never run
// out (further trays full ones) and buffers that never fill.
PackagingLine limited_only_by(const PackagingLine& line, StopReason reason)
{
    constexpr int PLENTY = 1'000'000'000;
    PackagingLine solo = line;
    if (reason != StopReason::NO_INFEED_TRAYS)
        solo.infeed_trays.insert(solo.infeed_trays.end(), 10'000, TRAY_SIZE);
    if (reason != StopReason::OUTFEED_FULL)
        solo.outfeed_trays = -PLENTY;
    if (reason != StopReason::NO_CARTONS)
        solo.cartons = PLENTY;
    if (reason != StopReason::NO_IFUS)
        solo.ifus = PLENTY;
    if (reason != StopReason::NO_CASES)
        solo.cases = PLENTY;
    if (reason != StopReason::PALLET_FULL)
        solo.pallet_cases = -PLENTY;
    return solo;
}

// The tick, counted as the forecast counts, in which that line stops.
long solo_stop_tick(const PackagingLine& line, StopReason reason)
{
    PackagingLine solo = limited_only_by(line, reason);
    FakeTimer timer(solo);
    long tick = 0;
    if (solo.running)
        solo.tick();  // the pending tick of the line it copies
    else
        solo.start();
    while (solo.running) {
        ++tick;
        timer.fire();
    }
    EXPECT_EQ(solo.status, Status(reason));
    return tick;
}

class StopLimits : public ::testing::TestWithParam<Case> {};

TEST_P(StopLimits, EachIsWhereTheLineLimitedByItAloneStops)
{
    PackagingLine line;
    FakeTimer timer(line);
    GetParam().setup(line, timer);
    const Limits limits = stop_limits(line);
    ASSERT_FALSE(limits.approximate);
    for (const Supply& r : SUPPLIES) {
        SCOPED_TRACE(r.stop_text);
        const std::optional<double> tick = limits.tick[static_cast<std::size_t>(r.stop)];
        ASSERT_TRUE(tick.has_value());
        EXPECT_EQ(*tick, static_cast<double>(solo_stop_tick(line, r.stop)));
    }
}

// The first of them is the forecast's stop, at the forecast's tick, ties
// going as the device step tests them.
TEST_P(StopLimits, TheFirstIsTheForecastsStop)
{
    PackagingLine line;
    FakeTimer timer(line);
    GetParam().setup(line, timer);
    const Limits limits = stop_limits(line);
    const Forecast f = forecast(line);
    EXPECT_EQ(limits.order[0], f.stop_reason);
    EXPECT_EQ(limits.tick[static_cast<std::size_t>(limits.order[0])], f.stop_tick);
    for (std::size_t i = 1; i < STOP_REASON_COUNT; ++i)
        EXPECT_LE(limits.attempt[static_cast<std::size_t>(limits.order[i - 1])],
                  limits.attempt[static_cast<std::size_t>(limits.order[i])]);
}

// Lines as the operator meets them, in both modes: stopped at the default
// coincidence, after the refill that follows it, waiting for cases, blocked
// for each reason.
const Case limit_cases[] = {
    {"StoppedAtTheDefaultCoincidence",
     [](PackagingLine& l, FakeTimer& t) {
         l.start();
         t.run(2000);
     }},
    {"RefilledAfterTheDefaultCoincidence",
     [](PackagingLine& l, FakeTimer& t) {
         l.start();
         t.run(2000);
         l.add_infeed_trays();
     }},
    {"OnePackStoppedForCartonsThenRefilled",
     [](PackagingLine& l, FakeTimer& t) {
         l.mode = PackMode::ONE_PACK;
         l.reset();
         l.speed_up();
         l.start();
         t.run(2000);
         l.add_cartons();
     }},
    {"WaitingCaseBeyondItsRatio",
     [](PackagingLine& l, FakeTimer& t) {
         l.cases = 0;
         l.current_case_cartons = 17;
         l.start();
         t.run(100);
         l.start();
         t.run(100);
     }},
    {"OnePackWaitingCase",
     [](PackagingLine& l, FakeTimer& t) {
         l.mode = PackMode::ONE_PACK;
         l.cases = 0;
         l.current_case_cartons = 39;
         l.start();
         t.run(100);
         l.start();
         t.run(100);
     }},
    {"FullPalletAtOnePack",
     [](PackagingLine& l, FakeTimer&) {
         l.mode = PackMode::ONE_PACK;
         l.pallet_cases = PALLET_CAPACITY;
     }},
    {"EmptyEverythingFourPack",
     [](PackagingLine& l, FakeTimer&) {
         l.cartons = 0;
         l.ifus = 0;
         l.cases = 0;
         l.outfeed_trays = MAX_OUTFEED_TRAYS;
         l.infeed_trays = {1};
     }},
    {"NearlyFullPalletMidCase",
     [](PackagingLine& l, FakeTimer&) {
         l.pallet_cases = 59;
         l.current_case_cartons = 17;
         l.current_carton_devices = 3;
         l.cases = 1;
     }},
};

INSTANTIATE_TEST_SUITE_P(ForecastLines, StopLimits, ::testing::ValuesIn(cases),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(OperatorLines, StopLimits, ::testing::ValuesIn(limit_cases),
                         [](const auto& info) { return info.param.name; });

class BlockedLimits : public ::testing::TestWithParam<testing::BlockedLine> {};

// A line blocked for a reason meets it at once, in either mode.
TEST_P(BlockedLimits, TheBlockingReasonIsFirstAtTickZero)
{
    for (PackMode mode : PACK_MODES) {
        PackagingLine line;
        line.mode = mode;
        GetParam().block(line);
        const Limits limits = stop_limits(line);
        EXPECT_EQ(limits.order[0], GetParam().reason) << mode;
        EXPECT_EQ(limits.tick[static_cast<std::size_t>(GetParam().reason)], 0.0) << mode;
    }
}

INSTANTIATE_TEST_SUITE_P(Reasons, BlockedLimits, ::testing::ValuesIn(testing::BLOCKED_LINES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StopLimits, DefaultsMeetTheInfeedAtOneThousandThreeHundredFiftyAndTheOutfeedTwentySixLater)
{
    const Limits limits = stop_limits(PackagingLine{});
    EXPECT_EQ(limits.tick[static_cast<std::size_t>(StopReason::NO_INFEED_TRAYS)], 1350.0);
    EXPECT_EQ(limits.tick[static_cast<std::size_t>(StopReason::OUTFEED_FULL)], 1376.0);
    EXPECT_EQ(limits.order[0], StopReason::NO_INFEED_TRAYS);
    EXPECT_EQ(limits.order[1], StopReason::OUTFEED_FULL);
}

// Past the horizon a limit is none; a very slow line is placed by the speed.
TEST(StopLimits, HorizonAndExtrapolation)
{
    PackagingLine line;
    const Limits near = stop_limits(line, WARNING_SECONDS);
    for (const std::optional<double>& tick : near.tick)
        EXPECT_FALSE(tick.has_value());
    line.infeed_trays = {2};
    EXPECT_EQ(stop_limits(line, WARNING_SECONDS).tick[0], 2.0);

    PackagingLine slow;
    slow.speed_factor = 0.01;  // 0.6 devices a minute
    const Limits far = stop_limits(slow);
    EXPECT_TRUE(far.approximate);
    const double pallet = *far.tick[static_cast<std::size_t>(StopReason::PALLET_FULL)];
    EXPECT_NEAR(pallet, 4320 * 100 - 1, 2);
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

// Past FORECAST_EXACT_TICKS the forecast places the stop by the speed, and
// still in the tick the line meets it.
TEST(Forecast, ExtrapolatedStopIsTheSteppedOne)
{
    for (double factor : {0.02, 0.023, 0.0251}) {
        PackagingLine line;
        line.speed_factor = factor;
        const Forecast f = forecast(line);
        ASSERT_TRUE(f.approximate) << factor;
        FakeTimer timer(line);
        line.start();
        const long ticks = timer.run(1'000'000);
        EXPECT_EQ(*f.stop_tick, static_cast<double>(ticks)) << factor;
    }
}

// Each stop's short name (in a plot's legend and bands) is its status text's.
TEST(StopReasons, ShortNamesAreTheirStatusTexts)
{
    for (const Supply& r : SUPPLIES)
        EXPECT_EQ("Stopped - " + std::string(r.short_name), r.stop_text);
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

// From any set-up the forecast, each box's own limit and the run record hold
// exactly: against the line stepped tick by tick to its stop.
TEST(ExactFromAnySetUp, ForecastLimitsAndRecordAgainstStepping)
{
    std::mt19937 random(1000);
    for (int round = 0; round < 1000; ++round) {
        const tolvane::SetUp s = testing::any_set_up(random);
        ASSERT_EQ(check(s), std::nullopt) << write_set_up(s);
        SCOPED_TRACE(write_set_up(s));
        PackagingLine line;
        FakeTimer timer(line);
        line.apply(s);
        RunRecord record;
        record.begin(line);
        line.hooks.note = [&](LineEvent event) { record.note(line, event, 0); };

        const Forecast f = forecast(line);
        const Limits limits = stop_limits(line);
        for (const Supply& r : SUPPLIES) {
            const std::optional<double> tick = limits.tick[static_cast<std::size_t>(r.stop)];
            ASSERT_TRUE(tick.has_value()) << r.stop_text;
            if (!limits.approximate) {
                EXPECT_EQ(*tick, static_cast<double>(solo_stop_tick(line, r.stop))) << r.stop_text;
            }
        }
        const Observed seen = run_until_stop(line, timer, f);
        ASSERT_TRUE(f.stop_tick.has_value());
        EXPECT_EQ(Status(f.stop_reason).text(), seen.status);
        EXPECT_EQ(limits.order[0], f.stop_reason);
        if (f.approximate)
            continue;  // a very slow line past the ticks counted one by one
        EXPECT_EQ(*f.stop_tick, static_cast<double>(seen.stop_tick));
        for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i)
            EXPECT_EQ(f.limit_tick[i], seen.limit_tick[i]) << "limit " << i;
        // The record counts each tick a second of running but the stopping
        // tick's part, and every device the line took.
        const RunRecord::Run& run = record.current();
        EXPECT_EQ(run.ticks, seen.stop_tick + 1);
        EXPECT_GE(run.running_s, static_cast<double>(seen.stop_tick));
        EXPECT_LE(run.running_s, static_cast<double>(seen.stop_tick) + 1);
        EXPECT_EQ(run.devices, run.start_levels[INFEED_DEVICES] - levels(line)[INFEED_DEVICES]);
        ASSERT_EQ(run.stops.size(), 1u);
        EXPECT_EQ(run.stops.front().reason, f.stop_reason);
    }
}

}  // namespace
}  // namespace tolvane
