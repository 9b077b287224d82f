// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>

#include <gtest/gtest.h>

#include "line_snapshot.h"

namespace tolvane {
namespace {

using testing::snapshot;
using testing::Snapshot;

// A refused device changes nothing but the status.
struct Refusal {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Holds the named helpers below as well as lambdas that combine them.
    std::function<void(PackagingLine&)> setup;
    Status expected;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class DeviceStepRefusal : public ::testing::TestWithParam<Refusal> {};

// Calls the step directly, with no start() and no timer, so a difference between the two snapshots
// can come only from that one step.
TEST_P(DeviceStepRefusal, StopsWithTheTextAndTakesNothing)
{
    PackagingLine line;
    GetParam().setup(line);
    // Set after the setup and before the snapshot, so the stop text seen afterwards has to come
    // from the step itself.
    line.status = Status::RUNNING;
    Snapshot before = snapshot(line);

    EXPECT_FALSE(line.process_one_device());

    // Only the status is replaced in the earlier snapshot. Comparing the whole then proves that
    // the trays, supplies and counts it holds did not move.
    before.status = std::string(GetParam().expected.text());
    EXPECT_EQ(snapshot(line), before);
}

void empty_infeed(PackagingLine& l) { l.infeed_trays.clear(); }
void full_pallet(PackagingLine& l) { l.pallet_cases = PALLET_CAPACITY; }
// Both halves are needed: with two devices in the front tray the step would still succeed, as no
// tray would be emptied.
void full_outfeed_last_device(PackagingLine& l)
{
    l.infeed_trays.front() = 1;
    l.outfeed_trays = MAX_OUTFEED_TRAYS;
}
// Three of the four devices of a four-pack carton are in, so the next one needs a carton and an
// IFU.
void carton_due(PackagingLine& l) { l.current_carton_devices = 3; }

// The pairs with two causes at once pin the order of the tests: infeed, pallet, outfeed, cartons,
// IFUs. NO_CASES is absent because that stop comes after the device has been taken, so it would
// fail the unchanged snapshot; the NoCases tests cover it.
const Refusal refusals[] = {
    {"EmptyInfeed", empty_infeed, StopReason::NO_INFEED_TRAYS},
    {"FullPallet", full_pallet, StopReason::PALLET_FULL},
    {"OutfeedFullOnLastDeviceOfTray", full_outfeed_last_device, StopReason::OUTFEED_FULL},
    {"OutfeedFullWithEverySupplyFull", [](PackagingLine& l) { full_outfeed_last_device(l); },
     StopReason::OUTFEED_FULL},
    {"NoCartonsOnFourthDevice",
     [](PackagingLine& l) {
         carton_due(l);
         l.cartons = 0;
     },
     StopReason::NO_CARTONS},
    {"NoIfusOnFourthDevice",
     [](PackagingLine& l) {
         carton_due(l);
         l.ifus = 0;
     },
     StopReason::NO_IFUS},
    {"CartonsTestedBeforeIfus",
     [](PackagingLine& l) {
         carton_due(l);
         l.cartons = 0;
         l.ifus = 0;
     },
     StopReason::NO_CARTONS},
    {"OnePackEveryDeviceNeedsACarton",
     [](PackagingLine& l) {
         // One-pack needs no carton_due: with one device to a carton, an empty carton is already
         // one short of full.
         l.mode = PackMode::ONE_PACK;
         l.cartons = 0;
     },
     StopReason::NO_CARTONS},
    {"OnePackEveryDeviceNeedsAnIfu",
     [](PackagingLine& l) {
         l.mode = PackMode::ONE_PACK;
         l.ifus = 0;
     },
     StopReason::NO_IFUS},
    {"EmptyInfeedBeatsFullPallet",
     [](PackagingLine& l) {
         empty_infeed(l);
         full_pallet(l);
     },
     StopReason::NO_INFEED_TRAYS},
    {"FullPalletBeatsFullOutfeed",
     [](PackagingLine& l) {
         full_pallet(l);
         full_outfeed_last_device(l);
     },
     StopReason::PALLET_FULL},
    {"FullOutfeedBeatsNoCartons",
     [](PackagingLine& l) {
         // The two helpers set different fields, so they can be combined in either order.
         full_outfeed_last_device(l);
         carton_due(l);
         l.cartons = 0;
     },
     StopReason::OUTFEED_FULL},
    {"FullOutfeedBeatsNoIfus",
     [](PackagingLine& l) {
         full_outfeed_last_device(l);
         carton_due(l);
         l.ifus = 0;
     },
     StopReason::OUTFEED_FULL},
};

INSTANTIATE_TEST_SUITE_P(Texts, DeviceStepRefusal, ::testing::ValuesIn(refusals),
                         [](const auto& info) { return info.param.name; });

TEST(DeviceStep, TakesOneDeviceIntoTheCarton)
{
    PackagingLine line;
    EXPECT_TRUE(line.process_one_device());
    // A fresh line holds 50 trays of 27, or 1350 devices, so one step leaves 1349 and 26 in the
    // active tray. No carton or IFU is used until the carton closes. Fields not named here are
    // expected at their defaults.
    EXPECT_EQ(snapshot(line), (Snapshot{{.infeed_trays = 50,
                                         .infeed_devices = 1349,
                                         .active_tray_devices = 26,
                                         .cartons = 1000,
                                         .ifus = 2000,
                                         .cases = 100,
                                         .current_carton_devices = 1},
                                        "Running"}));
}

TEST(DeviceStep, FourthDeviceClosesCartonWithOneCartonAndOneIfu)
{
    PackagingLine line;
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(line.process_one_device());
    // 1350 - 4 = 1346 devices and 27 - 4 = 23 in the tray. The open carton is back to 0, so it is
    // left out, and the closed one counts as the first in the case.
    EXPECT_EQ(snapshot(line), (Snapshot{{.infeed_trays = 50,
                                         .infeed_devices = 1346,
                                         .active_tray_devices = 23,
                                         .cartons = 999,
                                         .ifus = 1999,
                                         .cases = 100,
                                         .current_case_cartons = 1},
                                        "Running"}));
}

TEST(DeviceStep, EmptiedTrayGoesToOutfeedInTheSameStepUpToExactlyFull)
{
    PackagingLine line;
    // The front tray's only device is taken, so the tray leaves the infeed and brings the outfeed
    // from one below its limit to exactly the limit, which is still allowed.
    line.infeed_trays = {1, 27};
    line.outfeed_trays = MAX_OUTFEED_TRAYS - 1;
    EXPECT_TRUE(line.process_one_device());
    EXPECT_EQ(line.infeed_trays, (std::deque<int>{27}));
    EXPECT_EQ(line.outfeed_trays, MAX_OUTFEED_TRAYS);
}

TEST(DeviceStep, TrayOfTwoIsWorkedOnceMoreWhileOutfeedIsFull)
{
    PackagingLine line;
    line.infeed_trays.front() = 2;
    line.outfeed_trays = MAX_OUTFEED_TRAYS;
    // Taking one of two devices empties no tray, so the full outfeed does not matter yet. The next
    // device would empty it and is refused, which leaves that device in the tray.
    EXPECT_TRUE(line.process_one_device());
    EXPECT_EQ(line.infeed_trays.front(), 1);
    EXPECT_FALSE(line.process_one_device());
    EXPECT_EQ(line.status, StopReason::OUTFEED_FULL);
    EXPECT_EQ(line.infeed_trays.front(), 1);
}

TEST(DeviceStep, WithNoCartonsThreeDevicesGoInAndTheFourthStops)
{
    PackagingLine line;
    line.cartons = 0;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(line.process_one_device()) << "device " << i + 1;
    EXPECT_FALSE(line.process_one_device());
    EXPECT_EQ(line.status, StopReason::NO_CARTONS);
    EXPECT_EQ(line.current_carton_devices, 3);
    // 1350 - 3: the refused fourth device stays in the infeed.
    EXPECT_EQ(line.total_infeed_devices(), 1347);
}

// The device that fills the last case of the pallet goes through, then stops.
TEST(DeviceStep, DeviceCompletingSixtiethCaseGoesThroughThenPalletStopsEveryStep)
{
    PackagingLine line;
    line.pallet_cases = PALLET_CAPACITY - 1;
    // With 59 cases on the pallet, this device is the 4th of its carton, which is the 18th of its
    // case, which is the 60th of the pallet.
    line.current_case_cartons = 17;
    line.current_carton_devices = 3;
    // False here does not mean refused: the device, carton, IFU and case are all used, and the
    // return value only says that the line stopped. Callers cannot take false to mean that nothing
    // changed.
    EXPECT_FALSE(line.process_one_device());
    EXPECT_EQ(snapshot(line), (Snapshot{{.infeed_trays = 50,
                                         .infeed_devices = 1349,
                                         .active_tray_devices = 26,
                                         .cartons = 999,
                                         .ifus = 1999,
                                         .cases = 99,
                                         .pallet_cases = 60},
                                        "Stopped - Pallet full"}));
    // The next step is refused before it takes anything, so even the status text stays the same.
    const Snapshot full = snapshot(line);
    EXPECT_FALSE(line.process_one_device());
    EXPECT_EQ(snapshot(line), full);
}

TEST(DeviceStep, WhenTheLastCaseAlsoEmptiedTheInfeedTheInfeedStopWins)
{
    PackagingLine line;
    line.infeed_trays = {1};
    line.pallet_cases = PALLET_CAPACITY - 1;
    line.current_case_cartons = 17;
    line.current_carton_devices = 3;
    // This step found one device in the infeed, so it goes through and reports the pallet it
    // filled. Only the next step meets the empty infeed, which is tested before the pallet.
    EXPECT_FALSE(line.process_one_device());
    EXPECT_EQ(line.status, StopReason::PALLET_FULL);
    EXPECT_FALSE(line.process_one_device());
    EXPECT_EQ(line.status, StopReason::NO_INFEED_TRAYS);
}

// With no cases, each completed carton still goes into the waiting case, one
// past the ratio each time, until a case is there to close it.
struct NoCasesRoad {
    PackMode mode;
    // Cartons that make a case due in this mode.
    int ratio;
    int per_carton;
};

void PrintTo(const NoCasesRoad& r, std::ostream* os) { *os << r.mode; }

class NoCases : public ::testing::TestWithParam<NoCasesRoad> {};

TEST_P(NoCases, WaitingCaseGrowsPastTheRatioThenClosesWithOneMore)
{
    const auto [mode, ratio, per_carton] = GetParam();
    PackagingLine line;
    line.mode = mode;
    line.cases = 0;
    line.current_case_cartons = ratio - 1;
    // In one-pack this is 0, so the first step below closes a carton in both modes.
    line.current_carton_devices = per_carton - 1;

    // The carton that completes the case is taken together with its carton and IFU.
    EXPECT_FALSE(line.process_one_device());
    EXPECT_EQ(line.status, StopReason::NO_CASES);
    EXPECT_EQ(line.current_case_cartons, ratio);
    EXPECT_EQ(line.current_carton_devices, 0);
    EXPECT_EQ(line.cartons, START_CARTONS - 1);
    EXPECT_EQ(line.ifus, START_IFUS - 1);

    // Each restart without cases: the devices of one carton, then the same stop.
    for (int extra = 1; extra <= 2; ++extra) {
        // Runs three times in four-pack and not at all in one-pack, where each device closes a
        // carton and so stops the line again.
        for (int d = 1; d < per_carton; ++d) {
            EXPECT_TRUE(line.process_one_device());
            EXPECT_EQ(line.current_carton_devices, d);
        }
        EXPECT_FALSE(line.process_one_device());
        EXPECT_EQ(line.status, StopReason::NO_CASES);
        // 19 then 20 cartons in four-pack, 41 then 42 in one-pack.
        EXPECT_EQ(line.current_case_cartons, ratio + extra);
        EXPECT_EQ(line.cartons, START_CARTONS - 1 - extra);
    }

    // After "10 Cases" the next completed carton closes the waiting case.
    line.add_cases();
    // Adding cases does not close the waiting case by itself, so the count stays at ratio + 2
    // until another carton is complete.
    for (int d = 1; d < per_carton; ++d)
        EXPECT_TRUE(line.process_one_device());
    EXPECT_EQ(line.current_case_cartons, ratio + 2);
    EXPECT_TRUE(line.process_one_device());
    EXPECT_EQ(line.current_case_cartons, 0);
    // One of the ten added cases is used, and it takes the whole overfull load: 21 cartons in
    // four-pack, 43 in one-pack.
    EXPECT_EQ(line.cases, 9);
    EXPECT_EQ(line.pallet_cases, 1);
}

// The names are chosen by the ratio, with anything but 18 named OnePack. A further set of values
// needs its own name here, as GoogleTest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(BothModes, NoCases,
                         ::testing::Values(NoCasesRoad{PackMode::FOUR_PACK, 18, 4},
                                           NoCasesRoad{PackMode::ONE_PACK, 40, 1}),
                         [](const auto& info) { return info.param.ratio == 18 ? "FourPack" : "OnePack"; });

}  // namespace
}  // namespace tolvane
