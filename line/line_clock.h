// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <utility>

namespace tolvane {

// Line time, in seconds: the wall clock's seconds times the time scale in
// force, added up piece by piece, so that a change of scale (during a stop,
// say) counts each piece at its own scale. While held (a fast-forward runs
// ticks without waiting) the wall clock does not count; each tick run then
// is advanced by hand.
class LineClock {
public:
    explicit LineClock(std::function<double()> wall) : wall_(std::move(wall)), since_(wall_()) {}

    double now() const { return held_ ? base_ : base_ + (wall_() - since_) * scale_; }
    double scale() const { return scale_; }

    void set_scale(double scale)
    {
        restart();
        scale_ = scale;
    }
    void hold()
    {
        restart();
        held_ = true;
    }
    void release()
    {
        held_ = false;
        since_ = wall_();
    }
    void advance(double seconds) { base_ += seconds; }

private:
    void restart()
    {
        base_ = now();
        since_ = wall_();
    }

    std::function<double()> wall_;
    double base_ = 0;  // line time at `since_`
    double since_;     // wall time of the last change
    double scale_ = 1;
    bool held_ = false;
};

}  // namespace tolvane
