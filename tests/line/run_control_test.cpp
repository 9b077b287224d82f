// SPDX-License-Identifier: GPL-3.0-or-later
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "fake_timer.h"
#include "line_snapshot.h"

namespace tolvane {
namespace {

using testing::FakeTimer;
using testing::snapshot;
using testing::Snapshot;

// Fixture that drives a PackagingLine by hand: start() runs the first tick itself and leaves the
// next one pending in the fake timer, and a test fires that one with fire() or many with run(). No
// real time passes, so tick counts, credit and refreshes can be compared exactly.
class RunControl : public ::testing::Test {
protected:
    // Checked after every test of this fixture and those derived from it, so a second tick chain
    // fails a test even if its own checks pass.
    void TearDown() override { EXPECT_EQ(timer.double_schedules, 0) << "two ticks were pending at once"; }

    // Devices taken by one call, seen as the drop in the infeed.
    template <typename F>
    int devices_taken_by(F&& action)
    {
        // Measured as a difference of levels, so the action must not refill the infeed: added
        // trays would hide the devices taken.
        const int before = line.total_infeed_devices();
        action();
        return before - line.total_infeed_devices();
    }

    PackagingLine line;
    // Declared after the line because it is built from a reference to it; members are constructed
    // in declaration order and destroyed in reverse.
    FakeTimer timer{line};
};

TEST_F(RunControl, StartRunsTheFirstTickAtOnceThenOneDevicePerSecond)
{
    EXPECT_EQ(devices_taken_by([&] { line.start(); }), 1);
    EXPECT_TRUE(line.running);
    EXPECT_EQ(line.status, Status::RUNNING);
    EXPECT_EQ(timer.pending_ms(), UPDATE_MS);
    // Start and the tick it runs share a single refresh.
    EXPECT_EQ(timer.refreshes, 1);
    // Tick 1 ran inside start(), so the first one fired here is tick 2.
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(devices_taken_by([&] { timer.fire(); }), 1) << "tick " << i + 2;
    // An exact comparison holds because adding 1.0 and taking 1 leaves no rounding error.
    EXPECT_EQ(line.device_credit, 0.0);
}

// One speed step pressed before Start, and the devices each tick must then take, the Start tick
// first.
struct SpeedSequence {
    const char* name;
    void (PackagingLine::*press)();
    std::vector<int> devices;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const SpeedSequence& s, std::ostream* os) { *os << s.name; }

class TickSequence : public RunControl, public ::testing::WithParamInterface<SpeedSequence> {};

TEST_P(TickSequence, FirstTwelveTicksAfterStartTakeExactlyTheseDevices)
{
    (line.*GetParam().press)();
    std::vector<int> taken{devices_taken_by([&] { line.start(); })};
    while (taken.size() < 12)
        taken.push_back(devices_taken_by([&] { timer.fire(); }));
    EXPECT_EQ(taken, GetParam().devices);
}

// Each tick adds the speed factor to the credit and takes the whole devices in it. At 90 % the
// credit goes 0.9 (none), 1.8 (one, 0.8 left), 1.7 (one, 0.7 left), until tick 10 has 0.1 + 0.9,
// which rounds to just under 1 and takes none. At 110 % a tenth is left over per tick, so tick 10
// reaches 2 and takes two.
INSTANTIATE_TEST_SUITE_P(
    Speeds, TickSequence,
    ::testing::Values(
        SpeedSequence{"Ninety", &PackagingLine::speed_down, {0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1}},
        SpeedSequence{"HundredTen", &PackagingLine::speed_up, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1}}),
    [](const auto& info) { return info.param.name; });

TEST_F(RunControl, NinetyPercentCreditFallsJustShortOfOneOnTheTenthTick)
{
    line.speed_down();
    line.start();
    for (int i = 0; i < 9; ++i)
        timer.fire();
    // Compared bit for bit on purpose: this rounding decides the second 0 in the "Ninety"
    // sequence. A different order of arithmetic, or a tolerance when taking devices, would move
    // that device to another tick.
    EXPECT_EQ(line.device_credit, 0.9999999999999997);
}

// A step multiplies the current factor by 1.1 or 0.9, so up and down in either order give 1.1 x
// 0.9 = 0.99, not 1. Only a reset returns to exactly 1.0.
TEST_F(RunControl, SpeedStepsMultiplyAndNeverCancel)
{
    line.speed_up();
    line.speed_up();
    line.speed_up();
    EXPECT_EQ(line.speed_factor, 1.3310000000000004);
    line.reset();
    line.speed_up();
    line.speed_down();
    EXPECT_EQ(line.speed_factor, 0.9900000000000001);
    line.reset();
    line.speed_down();
    line.speed_up();
    EXPECT_EQ(line.speed_factor, 0.9900000000000001);
    EXPECT_EQ(timer.refreshes, 9);  // every step and every reset refreshes
    EXPECT_FALSE(timer.pending());  // a speed step never starts the line
}

TEST_F(RunControl, PauseKeepsTheFractionAndTheNextStartAddsToIt)
{
    line.speed_down();
    line.start();  // credit 0.9, nothing taken
    line.pause();
    EXPECT_FALSE(timer.pending());
    EXPECT_EQ(line.status, Status::PAUSED);
    EXPECT_EQ(line.device_credit, 0.9);
    // 0.9 kept + 0.9 added = 1.8, so one device goes through; had Pause cleared the credit, this
    // tick would take none.
    EXPECT_EQ(devices_taken_by([&] { line.start(); }), 1);
    EXPECT_DOUBLE_EQ(line.device_credit, 0.8);
    EXPECT_TRUE(timer.pending());
}

TEST_F(RunControl, PauseOnAStoppedLineStillShowsPaused)
{
    line.pause();
    EXPECT_EQ(line.status, Status::PAUSED);
    EXPECT_EQ(timer.refreshes, 1);
}

// A second Start must not run an extra tick or schedule another one, which would put two chains on
// the same line.
TEST_F(RunControl, StartWhileRunningChangesNothing)
{
    line.start();
    const Snapshot before = snapshot(line);
    const int refreshes = timer.refreshes;
    const int scheduled = timer.scheduled;
    line.start();
    EXPECT_EQ(snapshot(line), before);
    EXPECT_EQ(timer.refreshes, refreshes);
    EXPECT_EQ(timer.scheduled, scheduled);
}

// Pause, Reset and a mode change end the chain: no tick of it ever runs again.
struct Stopper {
    const char* name;
    void (PackagingLine::*operation)();
};

void PrintTo(const Stopper& s, std::ostream* os) { *os << s.name; }

class StoppingTheChain : public RunControl, public ::testing::WithParamInterface<Stopper> {};

TEST_P(StoppingTheChain, CancelsThePendingTick)
{
    line.start();
    // Without a pending tick the cancellation check below would pass for nothing.
    ASSERT_TRUE(timer.pending());
    (line.*GetParam().operation)();
    EXPECT_FALSE(line.running);
    EXPECT_FALSE(timer.pending());
    // Taken after the operation, since Reset and a mode change alter the levels themselves.
    const Snapshot stopped = snapshot(line);
    const int refreshes = timer.refreshes;
    line.tick();  // a tick that got through anyway does nothing
    EXPECT_EQ(snapshot(line), stopped);
    EXPECT_EQ(timer.refreshes, refreshes);
    EXPECT_FALSE(timer.pending());
}

INSTANTIATE_TEST_SUITE_P(Operations, StoppingTheChain,
                         ::testing::Values(Stopper{"Pause", &PackagingLine::pause},
                                           Stopper{"Reset", &PackagingLine::reset},
                                           Stopper{"ChangeMode", &PackagingLine::change_mode}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RunControl, ResetAndModeChangeRestoreSpeedAndStartStateButKeepTheMode)
{
    line.mode = PackMode::ONE_PACK;
    line.speed_up();
    line.start();
    timer.run(10);
    line.reset();
    EXPECT_EQ(snapshot(line), testing::START);
    EXPECT_EQ(line.speed_factor, 1.0);
    EXPECT_EQ(line.mode, PackMode::ONE_PACK);

    line.speed_down();
    line.start();
    timer.run(10);
    // The caller sets the mode first; change_mode() then restores the start state and leaves the
    // mode as set.
    line.mode = PackMode::FOUR_PACK;
    line.change_mode();
    EXPECT_EQ(snapshot(line), testing::START);
    EXPECT_EQ(line.speed_factor, 1.0);
    EXPECT_EQ(line.mode, PackMode::FOUR_PACK);
}

TEST_F(RunControl, StopByTheDeviceStepKeepsSpeedAndClearsCreditAndEndsTheChain)
{
    line.speed_up();
    // Three devices still fit the open carton; the fourth would close it and finds none, so the
    // line stops in tick 4, within the ten run here. At 110 % there is a fraction by then, which
    // the stop must clear.
    line.cartons = 0;
    line.start();
    timer.run(10);
    EXPECT_FALSE(line.running);
    EXPECT_FALSE(timer.pending());
    EXPECT_EQ(line.status, StopReason::NO_CARTONS);
    EXPECT_EQ(line.device_credit, 0.0);
    EXPECT_EQ(line.speed_factor, 1.1);
}

// Below 100 % a Start on a blocked line shows "Running" for one tick: the
// stop cleared the credit, so the first tick only adds the fraction.
TEST_F(RunControl, StartOnABlockedLineBelowFullSpeedRunsForOneTick)
{
    line.pallet_cases = PALLET_CAPACITY;
    line.speed_down();
    line.start();
    EXPECT_TRUE(line.running);
    EXPECT_EQ(line.status, Status::RUNNING);
    EXPECT_TRUE(timer.pending());
    // The credit is now 0.9 + 0.9 = 1.8, so the line tries a device and meets the full pallet.
    timer.fire();
    EXPECT_FALSE(line.running);
    EXPECT_EQ(line.status, StopReason::PALLET_FULL);
    EXPECT_FALSE(timer.pending());
}

// Taking the last device is no stop in itself: the empty infeed is noticed when the next device is
// due.
TEST_F(RunControl, AfterTheLastDeviceTheNextTickStopsForNoTrays)
{
    line.infeed_trays = {1};
    line.start();
    EXPECT_TRUE(line.infeed_trays.empty());
    EXPECT_EQ(line.status, Status::RUNNING);
    timer.fire();
    EXPECT_EQ(line.status, StopReason::NO_INFEED_TRAYS);
    EXPECT_FALSE(timer.pending());
}

// Unattended runs from a fresh start at 100 %.
struct FullRun {
    PackMode mode;
    long ticks;  // including the one Start runs
    Snapshot end;
};

void PrintTo(const FullRun& r, std::ostream* os) { *os << r.mode; }

class UnattendedRun : public RunControl, public ::testing::WithParamInterface<FullRun> {};

TEST_P(UnattendedRun, StopsOnTheExpectedTickInTheExpectedState)
{
    line.mode = GetParam().mode;
    line.start();
    // Start ran one tick outside the timer. The limit only keeps a line that fails to stop from
    // looping forever.
    const long ticks = 1 + timer.run(1'000'000);
    EXPECT_EQ(ticks, GetParam().ticks);
    EXPECT_EQ(snapshot(line), GetParam().end);
    EXPECT_FALSE(line.running);
    EXPECT_EQ(line.device_credit, 0.0);
}

// 4-Pack: 1350 devices = 337 cartons x 4 + 2, and 337 = 18 cases x 18 + 13; tick 1351 finds no
// tray. 1-Pack: 1000 devices use up the 1000 cartons and fill 25 cases of 40, and the 350 devices
// left are 12 trays of 27 and one of 26.
INSTANTIATE_TEST_SUITE_P(BothModes, UnattendedRun,
                         ::testing::Values(FullRun{PackMode::FOUR_PACK,
                                                   1351,
                                                   {{.outfeed_trays = 50,
                                                     .cartons = 663,
                                                     .ifus = 1663,
                                                     .cases = 82,
                                                     .current_carton_devices = 2,
                                                     .current_case_cartons = 13,
                                                     .pallet_cases = 18},
                                                    "Stopped - No infeed trays"}},
                                           FullRun{PackMode::ONE_PACK,
                                                   1001,
                                                   {{.infeed_trays = 13,
                                                     .infeed_devices = 350,
                                                     .active_tray_devices = 26,
                                                     .outfeed_trays = 37,
                                                     .ifus = 1000,
                                                     .cases = 75,
                                                     .pallet_cases = 25},
                                                    "Stopped - No cartons"}}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names.
                             return info.param.mode == PackMode::FOUR_PACK ? "FourPack" : "OnePack";
                         });

// Thousands of presses drive the factor to infinity or to zero. Neither may
// hang: an infinite credit is worked off device by device until the line
// stops, and a vanishing factor simply never takes a device.
TEST_F(RunControl, InfiniteSpeedDrainsTheLineInOneTick)
{
    // 1.1 to the power n passes the largest double after about 7450 presses, so 10,000 leave a
    // margin.
    for (int i = 0; i < 10'000; ++i)
        line.speed_up();
    ASSERT_EQ(line.speed_factor, std::numeric_limits<double>::infinity());
    line.start();
    // The same end as the 4-Pack run at 100 %: speed changes the number of ticks, not what the
    // devices use up.
    EXPECT_EQ(snapshot(line), (Snapshot{{.outfeed_trays = 50,
                                         .cartons = 663,
                                         .ifus = 1663,
                                         .cases = 82,
                                         .current_carton_devices = 2,
                                         .current_case_cartons = 13,
                                         .pallet_cases = 18},
                                        "Stopped - No infeed trays"}));
    // Infinity less one device is still infinity, so only the clearing at the stop brings the
    // credit back to 0.
    EXPECT_EQ(line.device_credit, 0.0);
    EXPECT_FALSE(timer.pending());
}

TEST_F(RunControl, VanishingSpeedRunsOnWithoutTakingADevice)
{
    for (int i = 0; i < 10'000; ++i)
        line.speed_down();
    ASSERT_LT(line.speed_factor, 1e-300);  // rounding settles on the smallest steps, not on 0
    line.start();
    // run() returns the ticks it fired; reaching its limit shows that the chain never broke.
    EXPECT_EQ(timer.run(10'000), 10'000);
    EXPECT_TRUE(line.running);
    EXPECT_EQ(line.total_infeed_devices(), MAX_INFEED_DEVICES);
    // Even 10,000 such factors added up stay far below one device.
    EXPECT_LT(line.device_credit, 1e-300);
}

}  // namespace
}  // namespace tolvane
