// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>

#include <gtest/gtest.h>

#include "fake_timer.h"
#include "line_snapshot.h"

namespace tolvane {
namespace {

using testing::FakeTimer;
using testing::snapshot;
using testing::Snapshot;

// One refill at, near and far from its ceiling.
struct Refill {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters and digits.
    const char* name;
    // Runs before the action and writes the fields directly. The rows named "AtCeiling" change
    // nothing, because a new line already starts with full supplies.
    std::function<void(PackagingLine&)> setup;
    void (PackagingLine::*action)();
    std::function<int(const PackagingLine&)> level;
    int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Refill;
// without it a failure would print the parameter as raw bytes.
void PrintTo(const Refill& r, std::ostream* os) { *os << r.name; }

class SupplyRefill : public ::testing::TestWithParam<Refill> {};

// The refresh count is checked for the full supplies too: with 50 trays nothing can be added, yet
// one refresh is still expected.
TEST_P(SupplyRefill, StopsAtItsCeilingAndAlwaysRefreshes)
{
    PackagingLine line;
    FakeTimer timer(line);
    // The setup calls no operation of the line, so the single refresh counted below can only come
    // from the action.
    GetParam().setup(line);
    (line.*GetParam().action)();
    EXPECT_EQ(GetParam().level(line), GetParam().expected);
    EXPECT_EQ(timer.refreshes, 1);
}

int trays(const PackagingLine& l) { return static_cast<int>(l.infeed_trays.size()); }
int cartons(const PackagingLine& l) { return l.cartons; }
int ifus(const PackagingLine& l) { return l.ifus; }
int cases(const PackagingLine& l) { return l.cases; }
// The lambda holds n by value, so it stays valid in the table after this function has returned. A
// new line has 50 trays, so 45 drops five from the back and leaves the active tray in front alone.
auto tray_count(int n)
{
    return [n](PackagingLine& l) { l.infeed_trays.resize(n); };
}

// The near rows pick a level where a whole refill would overshoot, to show that it is cut and not
// refused: 48 trays + 5 would be 53 and gives 50, 990 cartons + 20 gives 1000, 1950 IFUs + 100
// gives 2000, 95 cases + 10 gives 100. With 45 trays the refill of five fits exactly.
const Refill refills[] = {
    {"TraysIntoEmptyInfeed", tray_count(0), &PackagingLine::add_infeed_trays, trays, 5},
    {"TraysWithFiveFree", tray_count(45), &PackagingLine::add_infeed_trays, trays, 50},
    {"TraysWithTwoFree", tray_count(48), &PackagingLine::add_infeed_trays, trays, 50},
    {"TraysWhenFull", tray_count(50), &PackagingLine::add_infeed_trays, trays, 50},
    {"CartonsFromEmpty", [](PackagingLine& l) { l.cartons = 0; }, &PackagingLine::add_cartons, cartons, 20},
    {"CartonsNearCeiling", [](PackagingLine& l) { l.cartons = 990; }, &PackagingLine::add_cartons, cartons,
     1000},
    {"CartonsAtCeiling", [](PackagingLine&) {}, &PackagingLine::add_cartons, cartons, 1000},
    {"IfusFromEmpty", [](PackagingLine& l) { l.ifus = 0; }, &PackagingLine::add_ifus, ifus, 100},
    {"IfusNearCeiling", [](PackagingLine& l) { l.ifus = 1950; }, &PackagingLine::add_ifus, ifus, 2000},
    {"CasesFromEmpty", [](PackagingLine& l) { l.cases = 0; }, &PackagingLine::add_cases, cases, 10},
    {"CasesNearCeiling", [](PackagingLine& l) { l.cases = 95; }, &PackagingLine::add_cases, cases, 100},
    {"CasesAtCeiling", [](PackagingLine&) {}, &PackagingLine::add_cases, cases, 100},
    {"ClearOutfeed", [](PackagingLine& l) { l.outfeed_trays = 50; }, &PackagingLine::clear_outfeed,
     [](const PackagingLine& l) { return l.outfeed_trays; }, 0},
};

INSTANTIATE_TEST_SUITE_P(Actions, SupplyRefill, ::testing::ValuesIn(refills),
                         [](const auto& info) { return info.param.name; });

TEST(SupplyActions, NewTraysJoinBehindAPartlyUsedActiveTrayThatIsNotToppedUp)
{
    PackagingLine line;
    // The front entry is the active tray. Five full trays of 27 go in at the back, which makes
    // seven entries, and the 10 in front must not be raised to 27.
    line.infeed_trays = {10, 27};
    line.add_infeed_trays();
    EXPECT_EQ(line.infeed_trays, (std::deque<int>{10, 27, 27, 27, 27, 27, 27}));
    // Growing from 7 to 46 fills the new places with zeros, which does no harm as only the count
    // and the front are checked. 46 + 5 would be 51, so just four trays fit.
    line.infeed_trays.resize(46);  // the partly used tray still takes a whole place
    line.add_infeed_trays();
    EXPECT_EQ(line.infeed_trays.size(), 50u);
    EXPECT_EQ(line.infeed_trays.front(), 10);
}

// No supply action starts or stops the line, or touches the speed, the credit,
// the pending tick or (but for the pallet) the status.
struct Action {
    const char* name;
    void (PackagingLine::*operation)();
};

void PrintTo(const Action& a, std::ostream* os) { *os << a.name; }

// The parameter pairs an action with whether the line is running when it is applied.
class SupplyActionLeavesRunAlone : public ::testing::TestWithParam<std::tuple<Action, bool>> {};

TEST_P(SupplyActionLeavesRunAlone, WhetherRunningOrStopped)
{
    const auto [action, running] = GetParam();
    PackagingLine line;
    FakeTimer timer(line);
    // The speed must go down before the start, so that the first tick runs at 90 % and leaves a
    // fractional credit that an action could disturb.
    line.speed_down();
    line.start();  // 90 %: credit 0.9 is left
    // Pausing after the start, rather than never starting, leaves the same credit of 0.9 in both
    // cases, so the checks below can share their numbers.
    if (!running)
        line.pause();
    // One case short of the 60 that fill a pallet, so replace_pallet has nothing to do here and
    // the status check holds for it as well.
    line.pallet_cases = 59;
    // Read after the setup, because it differs between the running and the paused case.
    const Status status = line.status;

    (line.*action.operation)();

    EXPECT_EQ(line.running, running);
    // A running line must still have its tick pending, and a paused one must not have gained one.
    EXPECT_EQ(timer.pending(), running);
    EXPECT_EQ(line.speed_factor, 0.9);
    EXPECT_EQ(line.device_credit, 0.9);
    EXPECT_EQ(line.status, status);
    EXPECT_EQ(timer.double_schedules, 0);
}

// Combine crosses the six actions with false and true, giving twelve tests.
INSTANTIATE_TEST_SUITE_P(
    Actions, SupplyActionLeavesRunAlone,
    ::testing::Combine(::testing::Values(Action{"AddInfeedTrays", &PackagingLine::add_infeed_trays},
                                         Action{"ClearOutfeed", &PackagingLine::clear_outfeed},
                                         Action{"AddCartons", &PackagingLine::add_cartons},
                                         Action{"AddIfus", &PackagingLine::add_ifus},
                                         Action{"AddCases", &PackagingLine::add_cases},
                                         Action{"ReplacePallet", &PackagingLine::replace_pallet}),
                       ::testing::Bool()),
    [](const auto& info) {
        // The name is made a std::string first, since two plain character pointers cannot be
        // added. An example is "AddCartonsRunning".
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Running" : "Stopped");
    });

TEST(SupplyActions, ClearOutfeedWhileRunningAndTheLineGoesOn)
{
    PackagingLine line;
    FakeTimer timer(line);
    line.start();
    // Set after the start, so that the trays are cleared between two ticks of a running line.
    line.outfeed_trays = 30;
    line.clear_outfeed();
    EXPECT_EQ(line.outfeed_trays, 0);
    EXPECT_TRUE(line.running);
    timer.fire();
    EXPECT_EQ(line.status, Status::RUNNING);
}

TEST(SupplyActions, ClearOutfeedThenStartTakesTheLastDeviceOfTheTray)
{
    PackagingLine line;
    FakeTimer timer(line);
    // With one device left in the front tray, the next device taken empties that tray, which then
    // needs a place in the outfeed.
    line.infeed_trays.front() = 1;
    // The outfeed has no such place, so the start stops at once and takes nothing.
    line.outfeed_trays = MAX_OUTFEED_TRAYS;
    line.start();
    ASSERT_EQ(line.status, StopReason::OUTFEED_FULL);
    line.clear_outfeed();
    EXPECT_EQ(line.status, StopReason::OUTFEED_FULL);  // still stopped until Start
    // The second start takes the last device: the infeed goes from 50 trays to 49 and the emptied
    // tray is the first in the cleared outfeed.
    line.start();
    EXPECT_EQ(line.status, Status::RUNNING);
    EXPECT_EQ(line.infeed_trays.size(), 49u);
    EXPECT_EQ(line.outfeed_trays, 1);
}

TEST(SupplyActions, ReplaceFullPalletEmptiesItAndShowsReadyButDoesNotStart)
{
    PackagingLine line;
    FakeTimer timer(line);
    line.pallet_cases = PALLET_CAPACITY;
    line.start();
    ASSERT_EQ(line.status, StopReason::PALLET_FULL);
    // The blocked start may refresh as well, so the replacement is measured against the count at
    // this point and not against zero.
    const int refreshes = timer.refreshes;
    line.replace_pallet();
    EXPECT_EQ(line.pallet_cases, 0);
    EXPECT_EQ(line.status, Status::READY);
    EXPECT_FALSE(line.running);
    EXPECT_FALSE(timer.pending());
    EXPECT_EQ(timer.refreshes, refreshes + 1);
}

TEST(SupplyActions, ReplacePalletThatIsNotFullDoesNothingNotEvenARefresh)
{
    PackagingLine line;
    FakeTimer timer(line);
    // The highest count that is still not full, to pin the limit at exactly PALLET_CAPACITY.
    line.pallet_cases = PALLET_CAPACITY - 1;
    // Any status but "Ready" serves here: a replacement that wrongly went through would set
    // "Ready" and show up in the snapshot.
    line.status = Status::PAUSED;
    const Snapshot before = snapshot(line);
    line.replace_pallet();
    EXPECT_EQ(snapshot(line), before);
    EXPECT_EQ(timer.refreshes, 0);
}

// During the one running tick a Start on a full pallet gives below 100 %, a
// replacement sets "Ready" while running; the next tick finds room.
TEST(SupplyActions, ReplacePalletDuringTheRunningTickOfABlockedStart)
{
    PackagingLine line;
    FakeTimer timer(line);
    line.pallet_cases = PALLET_CAPACITY;
    // At 100 % a start on a full pallet stops at once, as
    // ReplaceFullPalletEmptiesItAndShowsReadyButDoesNotStart shows. Below 100 % the line is still
    // running after it, which is the state this test needs.
    line.speed_down();
    line.start();
    ASSERT_TRUE(line.running);
    line.replace_pallet();
    EXPECT_EQ(line.status, Status::READY);
    EXPECT_TRUE(line.running);
    // The tick puts the status back to "Running", so the "Ready" shown over a running line lasts
    // no longer than this one tick.
    timer.fire();
    EXPECT_EQ(line.status, Status::RUNNING);
    EXPECT_TRUE(line.running);
}

}  // namespace
}  // namespace tolvane
