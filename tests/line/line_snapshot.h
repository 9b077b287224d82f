// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>

#include "packaging_line.h"

namespace tolvane {

inline std::ostream& operator<<(std::ostream& os, const Counts& c)
{
    return os << "{trays " << c.infeed_trays << ", devices " << c.infeed_devices << ", active "
              << c.active_tray_devices << ", outfeed " << c.outfeed_trays << ", cartons " << c.cartons
              << ", ifus " << c.ifus << ", cases " << c.cases << ", carton " << c.current_carton_devices
              << ", case " << c.current_case_cartons << ", pallet " << c.pallet_cases << "}";
}

namespace testing {

// The line's counts and status in one comparable value, so a test can check
// a whole end state at once and a failure prints every field.
struct Snapshot {
    Counts counts;
    std::string status;
    bool operator==(const Snapshot&) const = default;
};

inline Snapshot snapshot(const PackagingLine& line)
{
    return {line.counts(), std::string(line.status.text())};
}

inline std::ostream& operator<<(std::ostream& os, const Snapshot& s)
{
    return os << s.counts << " \"" << s.status << "\"";
}

// The state of a fresh line.
inline const Snapshot START = {{.infeed_trays = 50,
                                .infeed_devices = 1350,
                                .active_tray_devices = 27,
                                .cartons = 1000,
                                .ifus = 2000,
                                .cases = 100},
                               "Ready"};

}  // namespace testing
}  // namespace tolvane
