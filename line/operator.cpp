// SPDX-License-Identifier: GPL-3.0-or-later
#include "operator.h"

#include <algorithm>
#include <cmath>

#include "countdown.h"
#include "packaging_line.h"
#include "supplies.h"

namespace tolvane {

namespace {

// Times this close are the same time: the same line time added up in another
// order (a plan's leaping clock, a window's timer) differs in its last bits.
constexpr double SAME_TIME = 1e-6;

// Whether a press of the supply's button would add to it.
bool would_add(const PackagingLine& line, const Supply& s)
{
    if (s.series == INFEED_DEVICES)
        return static_cast<int>(line.infeed_trays.size()) < MAX_INFEED_TRAYS;
    return s.level_of(line) < s.capacity;
}

}  // namespace

void Operator::begin(const PackagingLine& line, double now)
{
    boxes_ = {};
    to_restart_ = !line.running && line.status.stop_reason().has_value();
    if (to_restart_)
        answer_stop(line, now);
}

// At a stop, every box that holds and was not called for already is acted on
// a reaction time after it.
void Operator::answer_stop(const PackagingLine& line, double now)
{
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i)
        if (line.holds(static_cast<StopReason>(i)) && !boxes_[i].due)
            boxes_[i].due = now + reaction_;
}

// A tick that stops the line is only answered here: the operator acts on
// a line that stands when its driver says the time has come (`act`). A box
// that begins to count down is acted on a reaction time later; one that no
// longer counts down has been seen to.
void Operator::after_tick(PackagingLine& line, const Watch::Boxes& counting, double now)
{
    if (!line.running) {
        to_restart_ = true;
        answer_stop(line, now);
        return;
    }
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
        Box& box = boxes_[i];
        if (counting[i] && !box.counting && !box.due)
            box.due = now + reaction_;
        if (!counting[i] && box.counting)
            box.due.reset();
        box.counting = counting[i];
    }
    serve_due(line, now);
}

bool Operator::act(PackagingLine& line, double now)
{
    serve_due(line, now);
    return restart(line);
}

// A pallet not yet full is waited by, not acted on: on a line that stands
// it does not fill.
std::optional<double> Operator::next_action(const PackagingLine& line) const
{
    std::optional<double> next;
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
        const Box& box = boxes_[i];
        const bool waits =
            static_cast<StopReason>(i) == StopReason::PALLET_FULL && !line.holds(StopReason::PALLET_FULL);
        if (box.due && !waits && (!next || *box.due < *next))
            next = box.due;
    }
    return next;
}

void Operator::serve_due(PackagingLine& line, double now)
{
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
        Box& box = boxes_[i];
        if (!box.due || *box.due > now + SAME_TIME || !serve(line, static_cast<StopReason>(i)))
            continue;
        box = Box{};  // its next countdown is called for afresh
    }
}

// Presses the box's button as often as it adds, or once where it clears or
// replaces; a pallet is replaced only once it is full: till then the
// operator waits by it.
bool Operator::serve(PackagingLine& line, StopReason reason)
{
    const Supply& s = supply(reason);
    if (s.stop == StopReason::PALLET_FULL && !line.holds(s.stop))
        return false;
    if (s.refill == 0)
        (line.*s.operation)();
    while (s.refill > 0 && would_add(line, s))
        (line.*s.operation)();
    return true;
}

// A line that stopped by itself starts again once a Start would take a
// device, whatever the step then does (the device may fill the pallet).
bool Operator::restart(PackagingLine& line)
{
    if (line.running || !to_restart_ || line.refusal())
        return false;
    to_restart_ = false;
    line.start();
    return true;
}

}  // namespace tolvane
