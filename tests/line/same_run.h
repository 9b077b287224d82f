// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include "run_record.h"
#include "supplies.h"

namespace tolvane::testing {

// A live run and the plan's shift over the same line time, each with its
// figures: the same counts and actions, the same stops by reason, and times
// within a second a stop.
inline void expect_same_run(const RunRecord::Run& lived, const RunFigures& seen,
                            const RunRecord::Run& planned, const RunFigures& plan)
{
    EXPECT_EQ(lived.devices, planned.devices);
    EXPECT_EQ(lived.cartons, planned.cartons);
    EXPECT_EQ(lived.cases, planned.cases);
    EXPECT_EQ(lived.pallets, planned.pallets);
    EXPECT_EQ(lived.action_counts, planned.action_counts);
    long stops = 0;
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
        const char* reason = supply(static_cast<StopReason>(i)).stop_text;
        EXPECT_EQ(seen.by_reason[i].count, plan.by_reason[i].count) << reason;
        stops += plan.by_reason[i].count;
        EXPECT_NEAR(seen.by_reason[i].standing_s, plan.by_reason[i].standing_s,
                    static_cast<double>(plan.by_reason[i].count) + 1e-6)
            << reason;
    }
    EXPECT_NEAR(seen.running_s, plan.running_s, static_cast<double>(stops) + 1);
}

}  // namespace tolvane::testing
