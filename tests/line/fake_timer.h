// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <stdexcept>

#include "packaging_line.h"

namespace tolvane::testing {

// Stands in for the event loop's one-shot timer. It keeps at most one pending
// tick and fires it only when asked, so a test runs thousands of ticks at once
// and sees exactly which ones would have run.
class FakeTimer {
public:
    explicit FakeTimer(PackagingLine& line) : line_(line)
    {
        line.hooks.schedule_tick = [this](int ms) {
            if (pending_)
                ++double_schedules;
            pending_ = ms;
            ++scheduled;
        };
        line.hooks.cancel_tick = [this] { pending_.reset(); };
        line.hooks.update_display = [this] { ++refreshes; };
    }

    bool pending() const { return pending_.has_value(); }
    int pending_ms() const { return pending_.value_or(-1); }

    // Fires the pending tick. Throws when nothing is pending: a test that
    // expects a tick where the chain has stopped is itself wrong.
    void fire()
    {
        if (!pending_)
            throw std::logic_error("no tick pending");
        pending_.reset();
        line_.tick();
    }

    // Fires pending ticks until the chain stops or `limit` ticks have run.
    // Returns the number fired.
    long run(long limit)
    {
        long n = 0;
        while (pending_ && n < limit) {
            fire();
            ++n;
        }
        return n;
    }

    int refreshes = 0;
    int scheduled = 0;
    int double_schedules = 0;  // a schedule while one was already pending

private:
    PackagingLine& line_;
    std::optional<int> pending_;
};

}  // namespace tolvane::testing
