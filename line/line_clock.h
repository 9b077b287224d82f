// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tolvane {

// Line time, in seconds: the wall clock's seconds times the time scale in
// force, added up piece by piece, so that a change of scale (during a stop,
// say) counts each piece at its own scale. While held (a fast-forward runs
// ticks without waiting) the wall clock does not count; each tick run then
// is advanced by hand. A plain value: its owner hands in the wall time.
class LineClock {
public:
    explicit LineClock(double wall = 0) : since_(wall) {}

    double now(double wall) const { return held_ ? base_ : base_ + (wall - since_) * scale_; }
    double scale() const { return scale_; }
    bool held() const { return held_; }

    void set_scale(double scale, double wall)
    {
        restart(wall);
        scale_ = scale;
    }
    void hold(double wall)
    {
        restart(wall);
        held_ = true;
    }
    void release(double wall)
    {
        held_ = false;
        since_ = wall;
    }
    void advance(double seconds) { base_ += seconds; }
    // It reads `line` now: a moment the owner knows to the bit, which the
    // wall clock only comes near (a timer fires within its resolution).
    void set(double line, double wall)
    {
        base_ = line;
        since_ = wall;
    }

private:
    void restart(double wall)
    {
        base_ = now(wall);
        since_ = wall;
    }

    double base_ = 0;  // line time at `since_`
    double since_;     // wall time of the last change
    double scale_ = 1;
    bool held_ = false;
};

}  // namespace tolvane
