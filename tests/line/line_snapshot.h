// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>

#include "packaging_line.h"

namespace tolvane::testing {

// The line's counts in one comparable value, so a test can check a whole end
// state at once and a failure prints every field.
struct Snapshot {
    int trays = 0;
    int devices = 0;
    int active = 0;  // devices in the active tray, 0 when the infeed is empty
    int outfeed = 0;
    int cartons = 0;
    int ifus = 0;
    int cases = 0;
    int carton = 0;  // devices in the current carton
    int case_ = 0;   // cartons in the current case
    int pallet = 0;
    std::string status;

    bool operator==(const Snapshot&) const = default;
};

inline Snapshot snapshot(const PackagingLine& line)
{
    return {static_cast<int>(line.infeed_trays.size()),
            line.total_infeed_devices(),
            line.infeed_trays.empty() ? 0 : line.infeed_trays.front(),
            line.outfeed_trays,
            line.cartons,
            line.ifus,
            line.cases,
            line.current_carton_devices,
            line.current_case_cartons,
            line.pallet_cases,
            std::string(line.status.text())};
}

inline std::ostream& operator<<(std::ostream& os, const Snapshot& s)
{
    return os << "{trays " << s.trays << ", devices " << s.devices << ", active " << s.active << ", outfeed "
              << s.outfeed << ", cartons " << s.cartons << ", ifus " << s.ifus << ", cases " << s.cases
              << ", carton " << s.carton << ", case " << s.case_ << ", pallet " << s.pallet << ", \""
              << s.status << "\"}";
}

// The state of a fresh line.
inline const Snapshot START = {50, 1350, 27, 0, 1000, 2000, 100, 0, 0, 0, "Ready"};

}  // namespace tolvane::testing
