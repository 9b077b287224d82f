// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

#include "constants.h"

namespace tolvane {

// The six levels the panel shows as bars that fill or drain, in this order.
inline constexpr std::size_t SERIES = 6;
enum Series { INFEED_DEVICES, OUTFEED_TRAYS, CARTONS, IFUS, CASES, PALLET_CASES };
using Levels = std::array<int, SERIES>;

// What a full bar holds, by series.
inline constexpr Levels CAPACITY = {MAX_INFEED_DEVICES, MAX_OUTFEED_TRAYS, START_CARTONS,
                                    START_IFUS,         START_CASES,       PALLET_CAPACITY};

}  // namespace tolvane
