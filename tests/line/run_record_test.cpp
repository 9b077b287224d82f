// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include <gtest/gtest.h>

#include "fake_timer.h"
#include "run_record.h"

namespace tolvane {
namespace {

using testing::FakeTimer;

// A line, its fake timer, a clock the test moves by hand, and a record the
// line tells what it does.
struct Recorded {
    Recorded() : timer(line), record([this] { return clock; })
    {
        record.begin(line);
        line.hooks.note = [this](LineEvent event) { record.note(line, event); };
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
};

// The unattended 4-Pack run to its first stop, then "+5 Trays", 90 s
// standing, and Start again: the figures as worked out by hand.
TEST(RunRecord, FiguresOfAKnownRun)
{
    Recorded r;
    r.line.start();   // tick 1, at 0 s
    r.run_to_stop();  // ticks 2 to 1351, at 1 to 1350 s
    ASSERT_EQ(r.line.status, Status(StopReason::NO_INFEED_TRAYS));
    RunFigures f = figures(r.record.current(), r.clock);
    EXPECT_EQ(f.running_s, 1351);
    EXPECT_EQ(f.standing_s, 0);
    EXPECT_EQ(r.record.current().devices, 1350);
    EXPECT_EQ(r.record.current().cartons, 337);  // 1350 = 337 x 4 + 2
    EXPECT_EQ(r.record.current().cases, 18);     // 337 = 18 x 18 + 13
    EXPECT_EQ(r.record.current().pallets, 0);
    ASSERT_TRUE(f.first_stop);
    EXPECT_EQ(f.first_stop->tick, 1351);
    EXPECT_EQ(f.first_stop->wall, 1350);
    EXPECT_EQ(f.first_stop->reason, StopReason::NO_INFEED_TRAYS);

    r.line.add_infeed_trays();
    r.clock += 90;
    r.line.start();  // tick 1352 takes device 1351
    f = figures(r.record.current(), r.clock);
    EXPECT_EQ(f.running_s, 1352);
    EXPECT_EQ(f.standing_s, 90);
    EXPECT_DOUBLE_EQ(f.availability, 1352.0 / 1442.0);
    EXPECT_EQ(r.record.current().devices, 1351);
    EXPECT_DOUBLE_EQ(f.throughput, 1351 / (1352 / 60.0));
    EXPECT_DOUBLE_EQ(f.set_speed, 60);
    const RunFigures::ByReason& by = f.by_reason[static_cast<std::size_t>(StopReason::NO_INFEED_TRAYS)];
    EXPECT_EQ(by.count, 1);
    EXPECT_EQ(by.standing_s, 90);
    EXPECT_EQ(by.longest_s, 90);
    EXPECT_EQ(f.actions_of(LineEvent::ADD_TRAYS), 1);
    EXPECT_EQ(f.actions_of(LineEvent::ADD_CARTONS), 0);
}

// Merged samples keep, for every level, the least and the most over every
// tick they cover.
TEST(RunRecord, MergingKeepsEachSeriesMinimumAndMaximum)
{
    double clock = 0;
    PackagingLine line;
    FakeTimer timer(line);
    RunRecord record([&] { return clock; }, 8);
    record.begin(line);
    std::vector<std::array<int, SERIES>> seen;  // every tick's levels
    line.hooks.note = [&](LineEvent event) {
        record.note(line, event);
        if (event == LineEvent::TICK)
            seen.push_back({line.total_infeed_devices(), line.outfeed_trays, line.cartons, line.ifus,
                            line.cases, line.pallet_cases});
    };
    for (int i = 0; i < 12; ++i)
        line.speed_up();  // about 3 devices a tick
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
    for (const RunRecord::Sample& sample : samples) {
        EXPECT_EQ(sample.first_tick, next);  // no tick lost or counted twice
        next = sample.last_tick + 1;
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
    RunRecord record([] { return 0.0; });
    record.begin(line);
    for (long tick = 0; tick < 10'000'000; ++tick)
        record.note(line, LineEvent::TICK);
    const RunRecord::Run& run = record.current();
    EXPECT_EQ(run.ticks, 10'000'000);
    EXPECT_LE(run.samples.size(), 4096u);
    EXPECT_GE(run.samples.size(), 2048u);
    EXPECT_EQ(run.samples.front().first_tick, 1);
    EXPECT_EQ(run.samples.back().last_tick, 10'000'000);
}

TEST(RunRecord, ResetAndModeChangeEndTheRunAndKeepIt)
{
    Recorded r;
    r.line.start();
    r.timer.run(10);
    r.line.reset();
    ASSERT_EQ(r.record.finished().size(), 1u);
    EXPECT_EQ(r.record.finished().front().ticks, 11);
    EXPECT_EQ(r.record.current().ticks, 0);

    r.line.mode = PackMode::ONE_PACK;
    r.line.change_mode();
    ASSERT_EQ(r.record.finished().size(), 2u);
    EXPECT_EQ(r.record.finished().front().ticks, 0);
    EXPECT_EQ(r.record.finished().back().ticks, 11);
    EXPECT_EQ(r.record.current().mode, PackMode::ONE_PACK);

    for (int i = 0; i < 10; ++i)
        r.line.reset();
    EXPECT_EQ(r.record.finished().size(), RunRecord::FINISHED_KEPT);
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
    EXPECT_EQ(r.record.current().number, 2);
}

// Plot time: the ticks, with each stop's standing after its own tick.
TEST(RunTimeline, StandingFollowsItsStop)
{
    RunRecord::Run run;
    run.ticks = 100;
    run.stops = {{10, 50.0, StopReason::NO_CARTONS, 20.0}, {40, 120.0, StopReason::NO_IFUS, std::nullopt}};
    run.actions = {{10, 55.0, LineEvent::ADD_CARTONS},  // while the first stop stands
                   {10, 80.0, LineEvent::ADD_IFUS},     // after Start, before the next tick
                   {25, 100.0, LineEvent::ADD_CASES},   // while running
                   {40, 130.0, LineEvent::ADD_IFUS}};   // while the second still stands
    const RunTimeline t(run, 135.0);                    // the second has stood 15 s
    EXPECT_EQ(t.at_tick(0), 0);
    EXPECT_EQ(t.at_tick(10), 10);
    EXPECT_EQ(t.at_tick(11), 31);
    EXPECT_EQ(t.at_tick(40), 60);
    EXPECT_EQ(t.at_tick(41), 76);
    EXPECT_EQ(t.stop_begins(0), 10);
    EXPECT_EQ(t.stop_ends(0), 30);
    EXPECT_EQ(t.stop_begins(1), 60);
    EXPECT_EQ(t.stop_ends(1), 75);
    EXPECT_EQ(t.at_action(run.actions[0]), 15);
    EXPECT_EQ(t.at_action(run.actions[1]), 30);
    EXPECT_EQ(t.at_action(run.actions[2]), 45);
    EXPECT_EQ(t.at_action(run.actions[3]), 70);
    EXPECT_EQ(t.now(), 135);
}

TEST(RunRecord, StopsAndActionsPastTheBoundAreCounted)
{
    double clock = 0;
    PackagingLine line;
    FakeTimer timer(line);
    RunRecord record([&] { return clock; }, 4096, 3);
    record.begin(line);
    line.hooks.note = [&](LineEvent event) { record.note(line, event); };
    line.pallet_cases = PALLET_CAPACITY;
    for (int i = 0; i < 5; ++i) {
        line.start();  // stops at once: the pallet is full
        line.add_ifus();
    }
    EXPECT_EQ(record.current().stops.size(), 3u);
    EXPECT_EQ(record.current().stops_not_kept, 2);
    EXPECT_EQ(record.current().actions.size(), 3u);
    EXPECT_EQ(record.current().actions_not_kept, 2);
}

}  // namespace
}  // namespace tolvane
