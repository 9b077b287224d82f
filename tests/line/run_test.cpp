// SPDX-License-Identifier: GPL-3.0-or-later
// The run: when its next tick is due at each time scale, where a
// fast-forward ends, when the operator acts on a standing line, and what a
// copy of it is. Driven by a fake wall clock and timer, instantly and exactly.
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "forecast.h"
#include "run.h"
#include "setup.h"

namespace tolvane {
namespace {

// The window's one-shot timer and the wall clock, as the run is handed them.
struct Driven {
    Driven()
    {
        run.hooks.clock = [this] { return wall; };
        run.hooks.wake_at = [this](double at) {
            wake = at;
            ++wakes_asked;
        };
        run.hooks.cancel_wake = [this] { wake.reset(); };
        run.hooks.update_display = [this] { ++refreshes; };
        run.hooks.fast_forward_ended = [this](Leap how) { ended = how; };
    }
    // The timer fires when its wake-up is due, `late` seconds after.
    void fire(double late = 0)
    {
        ASSERT_TRUE(wake.has_value());
        wall = *wake + late;
        wake.reset();
        run.fire();
    }
    Run run;
    double wall = 0;
    std::optional<double> wake;
    int wakes_asked = 0;
    int refreshes = 0;
    std::optional<Leap> ended;
};

// At x1 each tick is due a second after the last one's work, a late one
// included; faster, each is due on a grid from the chain's start, so that a
// late tick is caught up, and a chain over a second behind starts afresh.
TEST(Run, TicksAreDueOnTheScalesGrid)
{
    Driven d;
    d.run.line.start();
    EXPECT_EQ(d.wake, 1.0);
    d.fire(0.25);
    EXPECT_EQ(d.wake, 2.25);
    d.run.line.pause();
    EXPECT_FALSE(d.wake);
    ASSERT_TRUE(d.run.set_time_scale(60));
    d.wall = 10;
    d.run.line.start();
    EXPECT_DOUBLE_EQ(*d.wake, 10 + 1.0 / 60);
    d.fire(0.0033);  // late: the next keeps to the grid
    EXPECT_DOUBLE_EQ(*d.wake, 10 + 2.0 / 60);
    d.fire(1.5);  // far behind: afresh from now
    EXPECT_DOUBLE_EQ(*d.wake, 10 + 2.0 / 60 + 1.5 + 1.0 / 60);
    // Back to x1: the pending tick keeps its share of a second of line time.
    d.wall += 0.5 / 60;
    ASSERT_TRUE(d.run.set_time_scale(1));
    EXPECT_NEAR(*d.wake - d.wall, 0.5, 1e-9);
    EXPECT_NEAR(d.run.pending_wait(), 0.5, 1e-9);
    EXPECT_FALSE(d.run.set_time_scale(7)) << "no such scale";
}

// The line clock runs from the run's start at the scale in force, piece by piece.
TEST(Run, LineTimeRunsAtTheScale)
{
    Driven d;
    d.wall = 5;
    EXPECT_DOUBLE_EQ(d.run.line_now(), 5);
    d.run.set_time_scale(10);
    d.wall = 6;
    EXPECT_DOUBLE_EQ(d.run.line_now(), 15);
    d.run.set_time_scale(2);
    d.wall = 7;
    EXPECT_DOUBLE_EQ(d.run.line_now(), 17);
}

// F8 runs ticks without waiting, a second of line time each, to the first
// box that begins to count down (at the defaults the infeed's, 1231 ticks
// from the Start tick), to a stop, or for an hour; then the chain goes on at
// x1. A supply action ends it at once.
TEST(Run, FastForwardEndsAtAWarningAStopOrAnHour)
{
    Driven d;
    d.run.set_time_scale(30);
    d.run.line.start();
    ASSERT_TRUE(d.run.begin_fast_forward());
    EXPECT_FALSE(d.wake) << "it runs the ticks itself";
    Leap leap = Leap::GOES_ON;
    long ticks = 0;
    while ((leap = d.run.fast_forward_tick()) == Leap::GOES_ON)
        ++ticks;
    EXPECT_EQ(leap, Leap::WARNING);
    EXPECT_EQ(d.ended, Leap::WARNING);
    EXPECT_EQ(ticks + 1, 1230);
    EXPECT_EQ(d.run.record().current().ticks, 1231);
    EXPECT_EQ(d.run.line_now(), 1230);  // the Start tick ran at 0
    EXPECT_EQ(d.run.time_scale(), 1);
    EXPECT_EQ(d.wake, d.wall + 1.0);
    EXPECT_TRUE(d.run.began()[static_cast<std::size_t>(StopReason::NO_INFEED_TRAYS)]);

    ASSERT_TRUE(d.run.begin_fast_forward());
    while ((leap = d.run.fast_forward_tick()) == Leap::GOES_ON) {
    }
    EXPECT_EQ(leap, Leap::WARNING) << "the outfeed's, 26 s behind";
    // Begun while boxes count down, it halts ten seconds before the stop;
    // again, it runs into the stop.
    ASSERT_TRUE(d.run.begin_fast_forward());
    while ((leap = d.run.fast_forward_tick()) == Leap::GOES_ON) {
    }
    EXPECT_EQ(leap, Leap::NEAR_STOP);
    EXPECT_TRUE(d.run.line.running);
    EXPECT_EQ(forecast(d.run.line).stop_tick, Run::NEAR_STOP_TICKS - 1) << "after the tick a second away";
    ASSERT_TRUE(d.run.begin_fast_forward());
    while ((leap = d.run.fast_forward_tick()) == Leap::GOES_ON) {
    }
    EXPECT_EQ(leap, Leap::STOPPED);
    EXPECT_FALSE(d.run.line.running);
    EXPECT_FALSE(d.run.begin_fast_forward()) << "a stopped line is not fast-forwarded";

    d.run.line.add_infeed_trays();
    d.run.line.clear_outfeed();
    d.run.line.start();
    ASSERT_TRUE(d.run.begin_fast_forward());
    d.run.fast_forward_tick();
    d.run.line.add_cartons();
    EXPECT_FALSE(d.run.fast_forwarding());
    EXPECT_EQ(d.ended, Leap::ENDED);

    d.run.line.speed_factor = 0.01;
    ASSERT_TRUE(d.run.begin_fast_forward());
    ticks = 0;
    while ((leap = d.run.fast_forward_tick()) == Leap::GOES_ON)
        ++ticks;
    EXPECT_EQ(leap, Leap::HOUR);
    EXPECT_EQ(ticks + 1, tolvane::Run::FAST_FORWARD_MOST_TICKS);
}

// On a line that stands, the operator's action is the pending wake-up: a
// reaction time after the stop, at any scale; its Start runs the line on.
TEST(Run, TheOperatorActsOnAStandingLineWhenItsTimeComes)
{
    for (int scale : {1, 60}) {
        SCOPED_TRACE(scale);
        Driven d;
        tolvane::SetUp s;
        s.mode = PackMode::ONE_PACK;
        s.cartons = 0;
        d.run.line.apply(s);
        d.run.set_time_scale(scale);
        d.run.set_reaction(90);
        d.run.set_operator(true);
        d.run.line.start();  // stops at once, no carton
        ASSERT_FALSE(d.run.line.running);
        ASSERT_TRUE(d.wake);
        EXPECT_NEAR(*d.wake, 90.0 / scale, 1e-9);
        d.fire(0.0004);  // within what a timer resolves
        EXPECT_TRUE(d.run.line.running);
        EXPECT_EQ(d.run.record().current().stops.front().stood, 90) << "to the bit";
        EXPECT_EQ(d.run.line.cartons, START_CARTONS - 1);
        // Off, it does nothing more: a stop stands.
        d.run.set_operator(false);
        d.run.line.pause();
        EXPECT_FALSE(d.wake);
    }
}

// A line the user paused stays paused with the operator on: the operator
// refills and replaces as called for, and never starts it; the user's Start does.
TEST(Run, APausedLineStaysPausedWithTheOperator)
{
    const struct {
        const char* name;
        tolvane::SetUp set_up;
    } rows[] = {
        {"cartons", {.cartons = 5}},
        {"pallet", {.case_cartons = 17, .pallet = 59}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Driven d;
        d.run.line.apply(row.set_up);
        d.run.set_reaction(30);
        d.run.set_operator(true);
        d.run.line.start();
        while (d.run.line.running)
            d.fire();
        d.run.line.pause();
        for (int i = 0; i < 10 && d.wake; ++i)
            d.fire();
        EXPECT_FALSE(d.run.line.running);
        EXPECT_EQ(d.run.line.refusal(), std::nullopt) << "the operator served the box";
        d.wall += 600;
        EXPECT_FALSE(d.wake) << "nothing more to do";
        EXPECT_FALSE(d.run.line.running);
        d.run.line.start();
        EXPECT_TRUE(d.run.line.running);
    }
}

// A copy of a run is the line, the record and the operator as they are: it
// ticks on by itself, telling its own record and none of the original's
// callables; assigning it back keeps the owner's.
TEST(Run, ACopyIsAValue)
{
    Driven d;
    d.run.set_operator(true);
    d.run.line.start();
    for (int i = 0; i < 100; ++i)
        d.fire();
    const int asked = d.wakes_asked;
    const int refreshed = d.refreshes;
    tolvane::Run copy = d.run;
    EXPECT_EQ(copy.line.counts(), d.run.line.counts());
    EXPECT_EQ(copy.record().current().ticks, 101);
    EXPECT_TRUE(copy.operator_on());
    copy.line.tick();
    EXPECT_EQ(copy.record().current().ticks, 102);
    EXPECT_EQ(d.run.record().current().ticks, 101);
    EXPECT_EQ(d.wakes_asked, asked);
    EXPECT_EQ(d.refreshes, refreshed);

    d.run = copy;
    EXPECT_EQ(d.run.record().current().ticks, 102);
    d.fire();
    EXPECT_EQ(d.run.record().current().ticks, 103);
    EXPECT_EQ(copy.record().current().ticks, 102);
    EXPECT_GT(d.wakes_asked, asked) << "the owner's timer wakes it still";
}

}  // namespace
}  // namespace tolvane
