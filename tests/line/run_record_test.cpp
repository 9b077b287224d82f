// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "fake_timer.h"
#include "forecast.h"
#include "run_record.h"

namespace tolvane {
namespace {

using testing::FakeTimer;

// A line, its fake timer, a clock the test moves by hand, and a record the
// line tells what it does.
struct Recorded {
    Recorded() : timer(line)
    {
        record.begin(line);
        line.hooks.note = [this](LineEvent event) { record.note(line, event, clock); };
    }
    // Start, noting the forecast's stop the first time.
    void start()
    {
        if (!forecast_at_start)
            forecast_at_start = forecast(line).stop_tick;
        line.start();
    }
    // Fires pending ticks a second apart until the line stops.
    void run_to_stop()
    {
        while (timer.pending()) {
            clock += 1;
            timer.fire();
        }
    }
    PackagingLine line;
    FakeTimer timer;
    double clock = 0;
    RunRecord record;
    std::optional<double> forecast_at_start;
};

void press(PackagingLine& l, void (PackagingLine::*step)(), int times)
{
    for (int i = 0; i < times; ++i)
        (l.*step)();
}

// Runs played with a hand clock, and their figures as the rule gives them:
// every tick that leaves the line running is a second of running, the tick
// that stops it none; standing is the wall time from a stop to the next
// Start; a pause counts for nothing.
struct Played {
    const char* name;
    std::function<void(Recorded&)> play;
    double running_s;
    double standing_s;
    long devices;
    long stops;
    double first_stop_at;
};

void PrintTo(const Played& p, std::ostream* os) { *os << p.name; }

class RecordedRun : public ::testing::TestWithParam<Played> {};

TEST_P(RecordedRun, FiguresFollowTheLineTime)
{
    const Played& p = GetParam();
    Recorded r;
    p.play(r);
    const RunRecord::Run& run = r.record.current();
    const RunFigures f = figures(run, r.clock);
    EXPECT_EQ(f.running_s, p.running_s);
    EXPECT_EQ(f.standing_s, p.standing_s);
    EXPECT_EQ(run.devices, p.devices);
    EXPECT_EQ(static_cast<long>(run.stops.size()), p.stops);
    ASSERT_TRUE(f.first_stop);
    EXPECT_EQ(f.first_stop->tick_at, p.first_stop_at);
    // The forecast before the first Start named the same second.
    EXPECT_EQ(r.forecast_at_start, p.first_stop_at);

    if (p.running_s + p.standing_s > 0) {
        EXPECT_DOUBLE_EQ(*f.availability, p.running_s / (p.running_s + p.standing_s));
    } else {
        EXPECT_FALSE(f.availability);
    }
    if (p.running_s > 0) {
        EXPECT_DOUBLE_EQ(*f.throughput, static_cast<double>(p.devices) * 60 / p.running_s);
    } else {
        EXPECT_FALSE(f.throughput) << "no running time: the rate cannot be measured";
        EXPECT_FALSE(f.mean_set_speed);
    }
    // The plot's present is the running and standing time.
    EXPECT_EQ(plot_now(run, r.clock), p.running_s + p.standing_s);
}

const Played played[] = {
    // 1350 devices, one a second from the Start tick: the 1351st tick, 1350 s
    // after Start, finds no tray.
    {"FreshFourPack",
     [](Recorded& r) {
         r.start();
         r.run_to_stop();
     },
     1350, 0, 1350, 1, 1350},
    {"FreshOnePack",
     [](Recorded& r) {
         r.line.mode = PackMode::ONE_PACK;
         r.start();
         r.run_to_stop();
     },
     1000, 0, 1000, 1, 1000},
    // At 90 % a device takes a tick and a ninth: the 1351st attempt comes in
    // the 1502nd tick.
    {"Ninety",
     [](Recorded& r) {
         r.line.speed_down();
         r.start();
         r.run_to_stop();
     },
     1501, 0, 1350, 1, 1501},
    // Ten minutes of pause count for nothing.
    {"PausedTenMinutes",
     [](Recorded& r) {
         r.start();
         r.timer.run(99);
         r.line.pause();
         r.clock += 600;
         r.start();
         r.run_to_stop();
     },
     1350, 0, 1350, 1, 1350},
    // A restart on the still empty infeed stops in its own tick: no running,
    // and the standing goes on.
    {"FailedRestart",
     [](Recorded& r) {
         r.start();
         r.run_to_stop();
         r.clock += 30;
         r.start();
         r.clock += 20;
     },
     1350, 50, 1350, 2, 1350},
    // Below 100 % the same restart runs one tick that takes nothing (the stop
    // cleared the credit), and the next stops.
    {"FailedRestartAtNinety",
     [](Recorded& r) {
         r.line.speed_down();
         r.start();
         r.run_to_stop();
         r.clock += 30;
         r.start();
         r.run_to_stop();
     },
     1502, 30, 1350, 2, 1501},
    // "+5 Trays" a minute into the stop, Start 30 s later: 26 devices go
    // through and the 27th would send a tray to the full outfeed.
    {"RefillDuringAStop",
     [](Recorded& r) {
         r.start();
         r.run_to_stop();
         r.clock += 60;
         r.line.add_infeed_trays();
         r.clock += 30;
         r.start();
         r.run_to_stop();
         r.clock += 10;
     },
     1376, 100, 1376, 2, 1350},
    // The Start tick drains the whole infeed and stops: devices packed in no
    // running time.
    {"InfiniteSpeed",
     [](Recorded& r) {
         press(r.line, &PackagingLine::speed_up, 8000);
         r.start();
         r.clock += 5;
     },
     0, 5, 1350, 1, 0},
    // The device that fills the pallet goes through in the tick that stops
    // the line: 32 devices from the Start tick, the stop shown in the 32nd
    // tick, 31 s after Start, and standing from 32 s.
    {"PalletNearlyFull",
     [](Recorded& r) {
         r.line.apply(with_levels(SetUp{}, PRESETS[5].levels));
         r.start();
         r.run_to_stop();
     },
     32, 0, 32, 1, 31},
    {"InfiniteSpeedJustStopped",
     [](Recorded& r) {
         press(r.line, &PackagingLine::speed_up, 8000);
         r.start();
     },
     0, 0, 1350, 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Runs, RecordedRun, ::testing::ValuesIn(played),
                         [](const auto& info) { return info.param.name; });

// The unattended 4-Pack run to its first stop, then "+5 Trays", 90 s
// standing, and Start again: the figures as worked out by hand.
TEST(RunRecord, FiguresOfAKnownRun)
{
    Recorded r;
    r.line.start();   // tick 1, at 0 s
    r.run_to_stop();  // ticks 2 to 1351, at 1 to 1350 s
    ASSERT_EQ(r.line.status, Status(StopReason::NO_INFEED_TRAYS));
    RunFigures f = figures(r.record.current(), r.clock);
    EXPECT_EQ(f.running_s, 1350);
    EXPECT_EQ(f.standing_s, 0);
    EXPECT_EQ(r.record.current().devices, 1350);
    EXPECT_EQ(r.record.current().cartons, 337);  // 1350 = 337 x 4 + 2
    EXPECT_EQ(r.record.current().cases, 18);     // 337 = 18 x 18 + 13
    EXPECT_EQ(r.record.current().pallets, 0);
    ASSERT_TRUE(f.first_stop);
    EXPECT_EQ(f.first_stop->tick, 1351);
    EXPECT_EQ(f.first_stop->at, 1350);
    EXPECT_EQ(f.first_stop->clock, 1350);
    EXPECT_EQ(f.first_stop->reason, StopReason::NO_INFEED_TRAYS);
    EXPECT_EQ(format_duration(f.first_stop->at), "22 min 30 s");

    r.line.add_infeed_trays();
    r.clock += 90;
    r.line.start();  // tick 1352 takes device 1351
    f = figures(r.record.current(), r.clock);
    EXPECT_EQ(f.running_s, 1351);
    EXPECT_EQ(f.standing_s, 90);
    EXPECT_DOUBLE_EQ(*f.availability, 1351.0 / 1441.0);
    EXPECT_EQ(r.record.current().devices, 1351);
    EXPECT_DOUBLE_EQ(*f.throughput, 60);
    EXPECT_DOUBLE_EQ(*f.mean_set_speed, 60);
    const RunRecord::ByReason& by = f.by_reason[static_cast<std::size_t>(StopReason::NO_INFEED_TRAYS)];
    EXPECT_EQ(by.count, 1);
    EXPECT_EQ(by.standing_s, 90);
    EXPECT_EQ(by.longest_s, 90);
    EXPECT_EQ(r.record.current().action_counts[static_cast<std::size_t>(LineEvent::ADD_TRAYS)], 1);
    EXPECT_EQ(r.record.current().action_counts[static_cast<std::size_t>(LineEvent::ADD_CARTONS)], 0);
}

// A stop still standing counts in its reason's figures up to now.
TEST(RunRecord, AStopStillStandingCountsUpToNow)
{
    Recorded r;
    r.line.cartons = 0;
    r.line.current_carton_devices = 3;
    r.start();  // stops at once: no cartons
    r.clock += 40;
    const RunFigures f = figures(r.record.current(), r.clock);
    const RunRecord::ByReason& by = f.by_reason[static_cast<std::size_t>(StopReason::NO_CARTONS)];
    EXPECT_EQ(by.count, 1);
    EXPECT_EQ(by.standing_s, 40);
    EXPECT_EQ(by.longest_s, 40);
    EXPECT_EQ(f.standing_s, 40);
    EXPECT_EQ(*f.availability, 0);
    EXPECT_FALSE(r.record.current().stops.front().stood);
    EXPECT_EQ(stop_ends(r.record.current().stops.front(), r.clock), 40);
}

// The pallet the tick fills is counted, once.
TEST(RunRecord, AFilledPalletIsCounted)
{
    Recorded r;
    r.line.pallet_cases = PALLET_CAPACITY - 1;
    r.line.current_case_cartons = r.line.cartons_per_case() - 1;
    r.line.current_carton_devices = r.line.devices_per_carton() - 1;
    r.start();  // closes the case that fills the pallet, and stops
    ASSERT_EQ(r.line.status, Status(StopReason::PALLET_FULL));
    r.start();  // stops again on the full pallet
    EXPECT_EQ(r.record.current().pallets, 1);
    EXPECT_EQ(r.record.current().cases, 1);
}

// Supply actions sit in plot time where they were made: within a stop at its
// wall time, between ticks within the second after the last, and while
// paused at the pause. Each keeps the levels it left.
TEST(RunRecord, ActionsKeepTheirTimeAndTheLevelsTheyLeft)
{
    Recorded r;
    r.start();         // tick at 0 s
    r.timer.run(9);    // ticks at 1 to 9 s
    r.clock = 109.25;  // a quarter of a second after the last tick (at 109 on the wall)
    r.timer.fire();    // at 10 s of line time, a second after it on the wall
    r.clock += 0.25;
    r.line.add_cartons();  // running: a quarter of a second after the tick at 10 s
    r.line.pause();
    r.clock += 100;
    r.line.clear_outfeed();  // paused: at the end of the second that followed the last tick
    r.line.cartons = 0;
    r.line.current_carton_devices = 3;
    r.start();  // stops at once, at 11 s
    r.clock += 7;
    r.line.add_cartons();  // 7 s into the stop
    const auto& actions = r.record.current().actions;
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_DOUBLE_EQ(actions[0].at, 10.25);
    EXPECT_EQ(actions[1].at, 11);
    EXPECT_EQ(actions[2].at, 18);
    EXPECT_EQ(actions[2].after[CARTONS], REFILL_CARTONS);
    EXPECT_EQ(actions[1].after[OUTFEED_TRAYS], 0);
    ASSERT_EQ(r.record.current().stops.size(), 1u);
    EXPECT_EQ(r.record.current().stops.front().at, 11);
}

// Merged samples keep, for every level, the least and the most over every
// tick they cover, and the plot times of their first and last ticks.
TEST(RunRecord, MergingKeepsEachSeriesMinimumAndMaximum)
{
    double clock = 0;
    PackagingLine line;
    FakeTimer timer(line);
    RunRecord record(8);
    record.begin(line);
    std::vector<std::array<int, SERIES>> seen;  // every tick's levels
    line.hooks.note = [&](LineEvent event) {
        record.note(line, event, clock);
        if (event == LineEvent::TICK)
            seen.push_back({line.total_infeed_devices(), line.outfeed_trays, line.cartons, line.ifus,
                            line.cases, line.pallet_cases});
    };
    press(line, &PackagingLine::speed_up, 12);  // about 3 devices a tick
    line.start();
    for (int tick = 0; tick < 300; ++tick) {
        if (tick % 40 == 0) {
            line.clear_outfeed();
            line.add_cartons();
        }
        if (!timer.pending())
            line.start();
        else
            timer.fire();
    }
    const auto& samples = record.current().samples;
    ASSERT_LE(samples.size(), 8u);
    ASSERT_EQ(static_cast<long>(seen.size()), record.current().ticks);
    long next = 1;
    double at = 0;
    for (const RunRecord::Sample& sample : samples) {
        EXPECT_EQ(sample.first_tick, next);  // no tick lost or counted twice
        EXPECT_GE(sample.first_at, at);
        EXPECT_GE(sample.last_at, sample.first_at);
        next = sample.last_tick + 1;
        at = sample.last_at;
        for (std::size_t s = 0; s < SERIES; ++s) {
            int least = seen[sample.first_tick - 1][s], most = least;
            for (long t = sample.first_tick; t <= sample.last_tick; ++t) {
                least = std::min(least, seen[t - 1][s]);
                most = std::max(most, seen[t - 1][s]);
            }
            EXPECT_EQ(sample.levels[s].min, least) << "series " << s << " from tick " << sample.first_tick;
            EXPECT_EQ(sample.levels[s].max, most) << "series " << s << " from tick " << sample.first_tick;
        }
    }
    EXPECT_EQ(next, record.current().ticks + 1);
}

// A week has 604,800 ticks; ten million stay within the same bound.
TEST(RunRecord, TenMillionTicksStayWithinTheBound)
{
    PackagingLine line;
    RunRecord record;
    record.begin(line);
    for (long tick = 0; tick < 10'000'000; ++tick)
        record.note(line, LineEvent::TICK, 0);
    const RunRecord::Run& run = record.current();
    EXPECT_EQ(run.ticks, 10'000'000);
    EXPECT_LE(run.samples.size(), 4096u);
    EXPECT_GE(run.samples.size(), 2048u);
    EXPECT_EQ(run.samples.front().first_tick, 1);
    EXPECT_EQ(run.samples.back().last_tick, 10'000'000);
    EXPECT_EQ(run.samples.back().last_at, 9'999'999);
}

// A run is kept only if it ran a tick; the runs kept are numbered without gaps.
TEST(RunRecord, ResetAndModeChangeEndTheRunAndKeepItIfItRan)
{
    Recorded r;
    r.line.start();
    r.timer.run(10);
    r.line.reset();
    ASSERT_EQ(r.record.finished().size(), 1u);
    EXPECT_EQ(r.record.finished().front().ticks, 11);
    EXPECT_EQ(r.record.current().ticks, 0);
    EXPECT_EQ(r.record.current().number, 2);

    // Refilled but never started, then another mode: not kept.
    r.line.add_cartons();
    r.line.mode = PackMode::ONE_PACK;
    r.line.change_mode();
    ASSERT_EQ(r.record.finished().size(), 1u);
    EXPECT_EQ(r.record.current().mode, PackMode::ONE_PACK);
    EXPECT_EQ(r.record.current().number, 2);

    r.line.start();
    r.line.pause();
    r.line.reset();
    ASSERT_EQ(r.record.finished().size(), 2u);
    EXPECT_EQ(r.record.finished().front().number, 2);
    EXPECT_EQ(r.record.finished().front().mode, PackMode::ONE_PACK);
    EXPECT_EQ(r.record.finished().back().number, 1);

    for (int i = 0; i < 10; ++i) {
        r.line.start();
        r.line.reset();
    }
    EXPECT_EQ(r.record.finished().size(), RunRecord::FINISHED_KEPT);
    EXPECT_EQ(r.record.finished().front().number, 12);
    EXPECT_EQ(r.record.current().number, 13);
}

// Numbered in order; a stop still standing at Reset ends with the run.
TEST(RunRecord, FinishedRunsAreNumberedAndClosed)
{
    Recorded r;
    r.line.pallet_cases = PALLET_CAPACITY;
    r.line.start();  // stops at once
    r.clock += 30;
    r.line.reset();
    const RunRecord::Run& first = r.record.finished().front();
    EXPECT_EQ(first.number, 1);
    ASSERT_EQ(first.stops.size(), 1u);
    EXPECT_EQ(first.stops.front().stood, 30);
    r.clock += 1000;
    EXPECT_EQ(figures(first, r.clock).standing_s, 30);
    EXPECT_EQ(plot_now(first, r.clock), 30);
    EXPECT_EQ(r.record.current().number, 2);
}

// Past the bound, stops and actions are counted, and their standing still
// counts in the figures.
TEST(RunRecord, StopsAndActionsPastTheBoundAreCounted)
{
    double clock = 0;
    PackagingLine line;
    FakeTimer timer(line);
    RunRecord record(4096, 3);
    record.begin(line);
    line.hooks.note = [&](LineEvent event) { record.note(line, event, clock); };
    line.pallet_cases = PALLET_CAPACITY;
    for (int i = 0; i < 5; ++i) {
        line.start();  // stops at once: the pallet is full
        line.add_ifus();
        clock += 10;
    }
    line.start();
    const RunRecord::Run& run = record.current();
    EXPECT_EQ(run.stops.size(), 3u);
    EXPECT_EQ(run.stops_not_kept, 3);
    EXPECT_EQ(run.actions.size(), 3u);
    EXPECT_EQ(run.actions_not_kept, 2);
    EXPECT_EQ(run.action_counts[static_cast<std::size_t>(LineEvent::ADD_IFUS)], 5);
    const RunFigures f = figures(run, clock);
    EXPECT_EQ(f.standing_s, 50);
    EXPECT_EQ(f.by_reason[static_cast<std::size_t>(StopReason::PALLET_FULL)].count, 6);
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

// The tick that stops the line counts the part of its second its devices
// took, so the throughput while running never exceeds the mean set speed by
// more than the credit carried into each start allows: across speeds, in
// both modes, stopping for trays, for the outfeed and for cartons.
struct StoppingTick {
    PackMode mode;
    double factor;
};

class StoppingTicks : public ::testing::TestWithParam<StoppingTick> {};

TEST_P(StoppingTicks, ThroughputKeepsToTheSetSpeed)
{
    double clock = 0;
    PackagingLine line;
    testing::FakeTimer timer(line);
    RunRecord record;
    line.mode = GetParam().mode;
    line.reset_values();
    record.begin(line);
    line.hooks.note = [&](LineEvent event) { record.note(line, event, clock); };
    line.speed_factor = GetParam().factor;
    int starts = 0;
    for (int cycle = 0; cycle < 12; ++cycle) {
        line.start();
        ++starts;
        timer.run(100'000);
        clock += 5;
        line.add_infeed_trays();
        line.clear_outfeed();
        line.add_cartons();
        line.add_ifus();
        line.add_cases();
    }
    const RunRecord::Run& run = record.current();
    ASSERT_GT(run.running_s, 0);
    EXPECT_LE(static_cast<double>(run.devices), run.speed_sum / 60 + starts);
    const RunFigures f = figures(run, clock);
    ASSERT_TRUE(f.throughput && f.mean_set_speed);
    EXPECT_LE(*f.throughput, *f.mean_set_speed + 60.0 * starts / run.running_s);
    EXPECT_DOUBLE_EQ(*f.mean_set_speed, line.current_speed());
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, StoppingTicks,
    ::testing::Values(StoppingTick{PackMode::FOUR_PACK, 1.0}, StoppingTick{PackMode::FOUR_PACK, 1.1},
                      StoppingTick{PackMode::FOUR_PACK, 10}, StoppingTick{PackMode::FOUR_PACK, 50},
                      StoppingTick{PackMode::FOUR_PACK, 97.0155}, StoppingTick{PackMode::FOUR_PACK, 136},
                      StoppingTick{PackMode::ONE_PACK, 0.05}, StoppingTick{PackMode::ONE_PACK, 1.0},
                      StoppingTick{PackMode::ONE_PACK, 50}, StoppingTick{PackMode::ONE_PACK, 1000}));

// At 100 % the stopping tick takes no device and no time: the default run
// runs 1350 s. A tick whose credit is infinite takes no time at all, so its
// rate cannot be measured; a tick far slower than a device a second takes
// its whole second.
TEST(StoppingTick, HundredPercentInfiniteAndTiny)
{
    struct Case {
        double factor;
        double running_s;
    };
    for (const Case& c : {Case{1.0, 1350}, Case{INFINITY, 0}}) {
        Recorded r;
        r.line.speed_factor = c.factor;
        r.line.start();
        r.timer.run(100'000);
        EXPECT_EQ(r.record.current().running_s, c.running_s) << c.factor;
        EXPECT_EQ(r.record.current().devices, 1350) << c.factor;
        EXPECT_EQ(figures(r.record.current(), r.clock).throughput.has_value(), c.running_s > 0) << c.factor;
    }
    // A line that meets its stop on the first device of a tick with a
    // hundredth of a device of credit: the whole second counts.
    Recorded r;
    PackagingLine& line = r.line;
    line.speed_factor = 0.01;
    line.device_credit = 0.995;
    line.current_case_cartons = 17;
    line.current_carton_devices = 3;
    line.cases = 0;  // the device closes carton and case: no case, the line stops
    line.start();
    EXPECT_EQ(line.status, Status(StopReason::NO_CASES));
    EXPECT_EQ(r.record.current().devices, 1);
    EXPECT_EQ(r.record.current().running_s, 1);
}

}  // namespace
}  // namespace tolvane

#include "line_clock.h"

namespace tolvane {
namespace {

// Each piece of wall time at the scale in force then; held, only what is
// advanced by hand counts.
TEST(LineClock, AddsUpWallTimeTimesTheScalePieceByPiece)
{
    double wall = 100;
    LineClock clock(wall);
    EXPECT_EQ(clock.now(wall), 0);
    wall += 10;
    EXPECT_EQ(clock.now(wall), 10);
    clock.set_scale(60, wall);
    wall += 2;
    EXPECT_EQ(clock.now(wall), 130);
    clock.hold(wall);
    wall += 50;
    clock.advance(1);
    clock.advance(1);
    EXPECT_EQ(clock.now(wall), 132);
    clock.release(wall);
    clock.set_scale(1, wall);
    wall += 3;
    EXPECT_EQ(clock.now(wall), 135);
}

// A run at x60 and the same run at x1 give the same record: the record's
// clock is line time, so standing and actions fall where they fall at x1.
TEST(LineClock, TheRecordIsTheSameAtEveryScale)
{
    auto run = [](double scale) {
        double wall = 0;
        LineClock clock(wall);
        clock.set_scale(scale, wall);
        PackagingLine line;
        testing::FakeTimer timer(line);
        RunRecord record;
        record.begin(line);
        line.hooks.note = [&](LineEvent event) { record.note(line, event, clock.now(wall)); };
        line.speed_up();
        line.start();
        while (timer.pending()) {
            wall += 1 / scale;  // a tick every interval of wall time
            timer.fire();
        }
        wall += 90 / scale;  // ninety seconds of line time standing
        line.add_infeed_trays();
        wall += 30 / scale;
        line.start();
        timer.run(100);
        line.pause();
        const RunFigures f = figures(record.current(), clock.now(wall));
        return std::vector<double>{static_cast<double>(record.current().stops.size()),
                                   static_cast<double>(record.current().samples.size()),
                                   f.running_s,
                                   f.standing_s,
                                   *f.throughput,
                                   record.current().actions.front().at,
                                   static_cast<double>(f.first_stop->reason)};
    };
    const std::vector<double> once = run(1);
    for (double scale : {2.0, 5.0, 10.0, 30.0, 60.0}) {
        const std::vector<double> scaled = run(scale);
        for (std::size_t i = 0; i < once.size(); ++i)  // the wall's pieces add up in binary
            EXPECT_NEAR(scaled[i], once[i], 1e-9 * std::max(1.0, once[i])) << scale << ", figure " << i;
    }
}

}  // namespace
}  // namespace tolvane
