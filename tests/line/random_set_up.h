// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>

#include "setup.h"

namespace tolvane::testing {

// A random set-up within the rules, at 10 % to 400 %: partly filled cartons
// and cases, full and empty buffers, few or many trays.
inline SetUp any_set_up(std::mt19937& random)
{
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    SetUp s;
    s.mode = pick(0, 1) ? PackMode::ONE_PACK : PackMode::FOUR_PACK;
    s.speed_steps = pick(FEWEST_SPEED_STEPS, MOST_SPEED_STEPS);
    s.trays = pick(0, 4) == 0 ? pick(0, 2) : pick(1, MAX_INFEED_TRAYS);
    s.active_tray = s.trays == 0 ? 0 : pick(1, TRAY_SIZE);
    const int full_or_empty = pick(0, 3);
    s.outfeed = full_or_empty == 0 ? MAX_OUTFEED_TRAYS : full_or_empty == 1 ? 0 : pick(0, MAX_OUTFEED_TRAYS);
    s.cartons = pick(0, 2) == 0 ? pick(0, 20) : pick(0, START_CARTONS);
    s.ifus = pick(0, 2) == 0 ? pick(0, 20) : pick(0, START_IFUS);
    s.cases = pick(0, 2) == 0 ? pick(0, 2) : pick(0, START_CASES);
    s.carton = s.mode == PackMode::FOUR_PACK ? pick(0, FOUR_PACK_DEVICES_PER_CARTON - 1) : 0;
    s.case_cartons =
        pick(0, (s.mode == PackMode::FOUR_PACK ? FOUR_PACK_CARTONS_PER_CASE : ONE_PACK_CARTONS_PER_CASE) - 1);
    s.pallet = pick(0, 2) == 0 ? PALLET_CAPACITY - pick(0, 2) : pick(0, PALLET_CAPACITY);
    return s;
}

}  // namespace tolvane::testing
