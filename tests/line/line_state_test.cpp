// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "fake_timer.h"
#include "line_snapshot.h"

namespace tolvane {
namespace {

using testing::FakeTimer;
using testing::snapshot;
using testing::START;

// Pins the sizes as literals because START in line_snapshot.h repeats them as plain numbers: 50
// trays of 27 devices make its 1350 infeed devices.
TEST(LineState, ConstantsSizeTheLine)
{
    EXPECT_EQ(UPDATE_MS, 1000);
    EXPECT_EQ(TRAY_SIZE, 27);
    EXPECT_EQ(MAX_INFEED_TRAYS, 50);
    EXPECT_EQ(MAX_OUTFEED_TRAYS, 50);
    EXPECT_EQ(START_CARTONS, 1000);
    EXPECT_EQ(START_IFUS, 2000);
    EXPECT_EQ(START_CASES, 100);
    EXPECT_EQ(PALLET_CAPACITY, 60);
}

TEST(LineState, FreshLineIsStoppedAndFull)
{
    PackagingLine line;
    // Covers the counts and the status text together; the fields checked below are not part of a
    // Snapshot.
    EXPECT_EQ(snapshot(line), START);
    EXPECT_FALSE(line.running);
    EXPECT_EQ(line.speed_factor, 1.0);
    EXPECT_EQ(line.base_line_speed, 60);
    EXPECT_EQ(line.device_credit, 0.0);
    EXPECT_EQ(line.mode, PackMode::FOUR_PACK);
    EXPECT_EQ(line.devices_per_carton(), 4);
    // Four devices a carton and 18 cartons a case make 72 devices a case.
    EXPECT_EQ(line.cartons_per_case(), 18);
}

TEST(LineState, ModeSetsTheRatios)
{
    PackagingLine line;
    // Set without change_mode(): the ratios follow from the mode field alone.
    line.mode = PackMode::ONE_PACK;
    EXPECT_EQ(line.devices_per_carton(), 1);
    EXPECT_EQ(line.cartons_per_case(), 40);
    EXPECT_EQ(text(PackMode::FOUR_PACK), "4-Pack");
    EXPECT_EQ(text(PackMode::ONE_PACK), "1-Pack");
}

class ResetValuesInMode : public ::testing::TestWithParam<PackMode> {};

TEST_P(ResetValuesInMode, RestoresStartStateAfterARunAndKeepsRunFields)
{
    PackagingLine line;
    FakeTimer timer(line);
    line.mode = GetParam();
    line.speed_down();  // 90 %: leaves a fraction of credit behind
    line.start();
    timer.run(500);
    line.add_cartons();
    line.pause();
    // Proves the run left something to restore; otherwise the checks below would pass even if
    // reset_values() did nothing.
    ASSERT_NE(snapshot(line), START);
    ASSERT_NE(line.device_credit, 0.0);

    line.reset_values();
    // The same START holds in both modes, since its counts do not depend on the ratios.
    EXPECT_EQ(snapshot(line), START);
    EXPECT_EQ(line.device_credit, 0.0);
    EXPECT_EQ(line.mode, GetParam());
    EXPECT_EQ(line.speed_factor, 0.9);  // only Reset and a mode change restore the speed
}

INSTANTIATE_TEST_SUITE_P(BothModes, ResetValuesInMode, ::testing::ValuesIn(PACK_MODES));

}  // namespace
}  // namespace tolvane
