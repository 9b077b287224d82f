// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "run_record.h"
#include "supplies.h"

namespace tolvane::testing {

// The stops of a run served by an operator of `reaction` seconds that stood
// longer than they may, each in words. While the line stands, the operator
// acts on each box a reaction time after the stop, or after that box's
// countdown began if that was earlier; and the line starts again at the last
// of those actions (or at once, if it needs none). A box's countdown is the
// last that began before the stop with no action on the box since; one due
// while the line ran is acted on as the line stops at the latest. A stop
// still standing at `end` (plot time) counts up to then. Where the record
// has stopped keeping actions or warnings (it counts them only past its
// bound), stops are checked as far as it kept them. The operator is called
// for a countdown when the next tick would run, a second after the tick at
// which the record stamps the warning (as the window first shows it).
inline std::vector<std::string> overdue_stops(const RunRecord::Run& run, double reaction, double end)
{
    constexpr double SAME = 1e-6;
    auto called_for = [&run](StopReason reason, double stop) {
        double from = stop;
        for (const RunRecord::Warning& warning : run.warnings) {
            const double call = warning.at + 1;
            if (warning.reason != reason || call > stop)
                continue;
            const bool served = std::any_of(run.actions.begin(), run.actions.end(), [&](const auto& a) {
                return a.kind == supply(reason).event && a.at >= call && a.at < stop;
            });
            from = served ? stop : call;
        }
        return from;
    };
    double kept_until = end;
    if (run.actions_not_kept > 0 && !run.actions.empty())
        kept_until = std::min(kept_until, run.actions.back().at);
    if (run.warnings_not_kept > 0 && !run.warnings.empty())
        kept_until = std::min(kept_until, run.warnings.back().at);
    std::vector<std::string> overdue;
    for (const RunRecord::Stop& stop : run.stops) {
        const double ended = stop.at + stop.stood.value_or(end - stop.at);
        if (ended > kept_until)
            break;
        double last = stop.at;
        for (const RunRecord::Action& action : run.actions) {
            if (action.at < stop.at - SAME || action.at > ended + SAME)
                continue;
            const Supply& box = *std::find_if(SUPPLIES.begin(), SUPPLIES.end(),
                                              [&](const Supply& s) { return s.event == action.kind; });
            const double due = called_for(box.stop, stop.at) + reaction;
            if (action.at > std::max(due, stop.at) + SAME)
                overdue.push_back(std::string(box.caption) + " served at " + std::to_string(action.at) +
                                  ", due at " + std::to_string(due) + " in the stop at " +
                                  std::to_string(stop.at));
            last = std::max(last, action.at);
        }
        if (ended > stop.at + reaction + SAME)
            overdue.push_back(std::string(supply(stop.reason).stop_text) + " at " + std::to_string(stop.at) +
                              " stood until " + std::to_string(ended) + ", longer than the reaction time");
        else if (stop.stood && ended > last + SAME)
            overdue.push_back(std::string(supply(stop.reason).stop_text) + " at " + std::to_string(stop.at) +
                              " stood until " + std::to_string(ended) + ", the last action at " +
                              std::to_string(last));
    }
    return overdue;
}

}  // namespace tolvane::testing
