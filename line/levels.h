// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

#include "constants.h"

namespace tolvane {

// The six levels the panel shows as bars that fill or drain, in this order:
// those of the line's supplies and buffers (SUPPLIES).
inline constexpr std::size_t SERIES = 6;
enum Series { INFEED_DEVICES, OUTFEED_TRAYS, CARTONS, IFUS, CASES, PALLET_CASES };
using Levels = std::array<int, SERIES>;

}  // namespace tolvane
