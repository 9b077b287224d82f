// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bitset>

#include "status.h"

namespace tolvane {

class PackagingLine;

// Which boxes count down, as the window shows them a second before the next
// tick: each whose stop is two minutes of line time away or less. Looked at
// after each tick of a running line, but only when one could have begun to:
// each stop comes a tick nearer each tick, so until the nearest that does not
// count down could, nothing changes but by an action, Reset or a new speed.
class Watch {
public:
    using Boxes = std::bitset<STOP_REASON_COUNT>;  // by stop reason

    // After a tick of a running line: the boxes that began to count down.
    Boxes after_tick(const PackagingLine& line);
    // Looks at the line now, as after a tick; the boxes that began to.
    Boxes look(const PackagingLine& line);
    // The boxes counting down at the last look.
    const Boxes& counting() const { return counting_; }
    // The line changed other than by a tick: it is looked at after the next.
    void line_changed() { next_look_ = 0; }

private:
    Boxes counting_;
    // Ticks until the next look, and the speed it holds for.
    long next_look_ = 0;
    double speed_factor_ = 0;
};

}  // namespace tolvane
