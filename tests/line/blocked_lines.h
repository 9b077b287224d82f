// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

#include "packaging_line.h"

namespace tolvane::testing {

// For each reason the line can stop: a fresh line blocked so that its next
// device stops for that reason, and the operator's remedy.
struct BlockedLine {
    const char* name;
    StopReason reason;
    // Captureless lambdas convert to this plain function pointer; a block that captured anything
    // would not compile here.
    void (*block)(PackagingLine&);
    // Called as (line.*remedy)(), so it has to be a member that takes no arguments.
    void (PackagingLine::*remedy)();
};

inline void PrintTo(const BlockedLine& b, std::ostream* os) { *os << b.name; }

inline const BlockedLine BLOCKED_LINES[] = {
    {"NoInfeedTrays", StopReason::NO_INFEED_TRAYS, [](PackagingLine& l) { l.infeed_trays.clear(); },
     &PackagingLine::add_infeed_trays},
    {"PalletFull", StopReason::PALLET_FULL, [](PackagingLine& l) { l.pallet_cases = PALLET_CAPACITY; },
     &PackagingLine::replace_pallet},
    {"OutfeedFull", StopReason::OUTFEED_FULL,
     [](PackagingLine& l) {
         // A full outfeed refuses only the device that would empty a tray, so the front tray is
         // cut to one.
         l.infeed_trays.front() = 1;
         l.outfeed_trays = MAX_OUTFEED_TRAYS;
     },
     &PackagingLine::clear_outfeed},
    {"NoCartons", StopReason::NO_CARTONS,
     [](PackagingLine& l) {
         // One device short of a full carton, so the next one needs a carton: 3 of 4 in four-pack,
         // 0 of 1 in one-pack.
         l.current_carton_devices = l.devices_per_carton() - 1;
         l.cartons = 0;
     },
     &PackagingLine::add_cartons},
    {"NoIfus", StopReason::NO_IFUS,
     [](PackagingLine& l) {
         l.current_carton_devices = l.devices_per_carton() - 1;
         l.ifus = 0;
     },
     &PackagingLine::add_ifus},
    {"NoCases", StopReason::NO_CASES,
     [](PackagingLine& l) {
         // Both counts stand one short (3 of 4 devices and 17 of 18 cartons in four-pack), so a
         // single device closes the carton and makes the case due.
         l.current_carton_devices = l.devices_per_carton() - 1;
         l.current_case_cartons = l.cartons_per_case() - 1;
         l.cases = 0;
     },
     &PackagingLine::add_cases},
};

}  // namespace tolvane::testing
