// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

#include "constants.h"
#include "status.h"
#include "watch.h"

namespace tolvane {

class PackagingLine;

// An operator who serves the line as a user would, through the same
// operations as the buttons, a reaction time after each call for it. Each
// box on its own: when it begins to count down (its stop two minutes of
// line time away or less, a second after a tick), the operator acts on it
// the reaction time later, at the first tick at or after that time: presses
// its refill as often as fits, clears the outfeed, replaces the pallet once
// it is full. A box that holds when the line stops, having not counted down
// before, is acted on the reaction time after the stop, counted while the
// line stands. The operator starts a line that stopped by itself again as
// soon as a Start would take a device. No randomness: the same set-up, speed and
// reaction time give the same run.
//
// Its times are the run record's plot time (the line's running and standing
// time), which its driver hands in: after a tick, the time the next one
// would run.
class Operator {
public:
    static constexpr double DEFAULT_REACTION = 60;

    explicit Operator(double reaction = DEFAULT_REACTION) : reaction_(reaction) {}
    double reaction() const { return reaction_; }
    void set_reaction(double seconds) { reaction_ = seconds; }

    // After a tick, at `now` (plot time: when the next tick would run),
    // with the boxes counting down: those that begin to are called for, and
    // every box whose time has come is acted on; a tick that stopped the
    // line has its boxes called for (the operator acts on a standing line by
    // `act`).
    void after_tick(PackagingLine& line, const Watch::Boxes& counting, double now);
    // While the line stands: when the operator acts next, if ever. Its
    // driver acts then, and not before the part of a second that the tick
    // that stopped the line ran is over.
    std::optional<double> next_action(const PackagingLine& line) const;
    // Acts on every box whose time has come by `now`, and starts the line if
    // nothing holds it; whether it did (its Start ran a tick, which its
    // driver follows with `after_tick` as any other).
    bool act(PackagingLine& line, double now);
    // Starts afresh: a new run, or the operator switched on, on a line as
    // it stands (a stop standing is answered from `now`).
    void begin(const PackagingLine& line, double now);
    // The user paused the line: it stays paused until the user starts it.
    // The operator still refills, clears and replaces as called for.
    void paused() { to_restart_ = false; }

private:
    void answer_stop(const PackagingLine& line, double now);
    void serve_due(PackagingLine& line, double now);
    bool serve(PackagingLine& line, StopReason reason);
    bool restart(PackagingLine& line);

    struct Box {
        bool counting = false;      // counting down at the last look
        std::optional<double> due;  // when the operator acts on it
    };
    std::array<Box, STOP_REASON_COUNT> boxes_{};
    double reaction_;
    // The line stopped by itself and waits for the operator to start it
    // (its status may say "Ready" by then: a replaced pallet does).
    bool to_restart_ = false;
};

}  // namespace tolvane
