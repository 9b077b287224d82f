// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sizes and rates of the line. Fixed at build time.
namespace tolvane {

constexpr int UPDATE_MS = 1000;        // interval between ticks of a running line
constexpr int TRAY_SIZE = 27;          // devices in a full tray
constexpr int MAX_INFEED_TRAYS = 50;   // trays the infeed holds; also full trays at start
constexpr int MAX_OUTFEED_TRAYS = 50;  // empty trays the outfeed holds
constexpr int START_CARTONS = 1000;    // magazine level at start and refill ceiling
constexpr int START_IFUS = 2000;
constexpr int START_CASES = 100;
constexpr int PALLET_CAPACITY = 60;    // cases on a full pallet
constexpr int SLOWEST_REACTION = 600;  // seconds: the most an operator takes to act, a par's too

constexpr int MAX_INFEED_DEVICES = MAX_INFEED_TRAYS * TRAY_SIZE;  // 1350

// What one press of a refill button adds, at most.
constexpr int REFILL_TRAYS = 5;
constexpr int REFILL_CARTONS = 20;
constexpr int REFILL_IFUS = 100;
constexpr int REFILL_CASES = 10;

// The packing ratios of the two modes.
constexpr int FOUR_PACK_DEVICES_PER_CARTON = 4;
constexpr int FOUR_PACK_CARTONS_PER_CASE = 18;
constexpr int ONE_PACK_DEVICES_PER_CARTON = 1;
constexpr int ONE_PACK_CARTONS_PER_CASE = 40;

}  // namespace tolvane
