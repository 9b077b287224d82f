// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's shifts against the run as the window drives it live: random
// set-ups, speeds, reaction times and shift lengths, where coincidences of
// stops that chosen cases miss turn up.
#include <cmath>
#include <optional>
#include <random>

#include <gtest/gtest.h>

#include "operator_bound.h"
#include "plan.h"
#include "random_set_up.h"
#include "same_run.h"

namespace tolvane {
namespace {

// The run as the window drives it at x60 with the operator on: a one-shot
// timer of whole milliseconds on a wall clock that moves only when the
// timer fires.
class Live {
public:
    Live(const SetUp& set_up, double reaction)
    {
        run_.hooks.clock = [this] { return wall_; };
        run_.hooks.wake_at = [this](double at) {
            fires_ = wall_ + static_cast<double>(std::max(0L, std::lround((at - wall_) * 1000))) / 1000;
        };
        run_.hooks.cancel_wake = [this] { fires_.reset(); };
        run_.line.apply(set_up);
        run_.set_reaction(reaction);
        run_.set_operator(true);
        run_.set_time_scale(60);
        run_.line.start();
    }
    // Runs until the plot reaches `end`: every wake-up before then.
    void run_to(double end)
    {
        while (fires_) {
            const double before = wall_;
            wall_ = *fires_;
            if (reached(run_.next_at().value_or(end), end)) {
                wall_ = before;
                break;
            }
            fires_.reset();
            run_.fire();
        }
        end_now_ = run_.line_now() + (end - run_.plot_now());
    }
    const RunRecord::Run& record() const { return run_.record().current(); }
    RunFigures figures(double end) const { return tolvane::figures(record(), end_now_, end); }

private:
    Run run_;
    double wall_ = 0;
    std::optional<double> fires_;
    double end_now_ = 0;
};

struct Case {
    SetUp set_up;
    double reaction;
    double length;
};

Case any_case(std::mt19937& random)
{
    Case c{testing::any_set_up(random), 0, 0};
    c.set_up.speed_steps = std::uniform_int_distribution<int>(PLAN_FEWEST_STEPS, PLAN_MOST_STEPS)(random);
    const int reaction = std::uniform_int_distribution<int>(0, 12)(random);
    c.reaction = reaction == 0   ? 0
                 : reaction == 1 ? SLOWEST_REACTION
                                 : std::uniform_int_distribution<int>(0, 600)(random);
    // As many short shifts as long ones, 1 h to 24 h, to the second.
    c.length = std::round(
        std::exp(std::uniform_real_distribution<double>(std::log(3600.0), std::log(86400.0))(random)));
    return c;
}

// The plan's shift and the live run over the same line time: the same
// counts and stops by reason, times within a second a stop; and no stop in
// the shift stands longer than the operator allows.
void expect_plan_equals_live(const Case& c)
{
    Shift shift(c.set_up, c.length, c.reaction);
    while (!shift.run(1'000'000)) {
    }
    const RunRecord::Run& planned = shift.run_record();
    const RunFigures plan = shift.figures();
    Live live(c.set_up, c.reaction);
    live.run_to(c.length);
    const RunRecord::Run& lived = live.record();
    const RunFigures seen = live.figures(c.length);

    testing::expect_same_run(lived, seen, planned, plan);
    EXPECT_LE(plan.running_s + plan.standing_s, c.length + 1e-6);
    for (const std::string& stop : testing::overdue_stops(planned, c.reaction, c.length))
        ADD_FAILURE() << "stood too long: " << stop;
}

// Blocks of cases, each a test of its own so that they share the machine's cores.
class PlanEqualsLive : public ::testing::TestWithParam<int> {};

// 3,500 cases in all; under the sanitizers, which run them some sixty times
// slower, the first tenth of each block: they look for faults of memory
// there, the coincidences here.
#ifdef __SANITIZE_ADDRESS__
constexpr int CASES_RUN = 10;
#else
constexpr int CASES_RUN = 100;
#endif

TEST_P(PlanEqualsLive, CountsStopsAndTimesOnRandomCases)
{
    constexpr int CASES = 100;
    for (int n = 0; n < CASES_RUN && !HasFailure(); ++n) {
        const unsigned seed = static_cast<unsigned>(GetParam() * CASES + n);
        std::mt19937 random(seed);
        const Case c = any_case(random);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + write_set_up(c.set_up) + ", reaction " +
                     std::to_string(c.reaction) + " s, shift " + std::to_string(c.length) + " s");
        expect_plan_equals_live(c);
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, PlanEqualsLive, ::testing::Range(0, 35));

// Shifts from the defaults in 1-Pack that stood to their end: a line one
// device short of a full pallet, stopped for a supply, was never started
// again once served (the device it takes stops it at once).
struct StoodToTheEnd {
    int speed_steps;
    double reaction;
};

void PrintTo(const StoodToTheEnd& s, std::ostream* os)
{
    *os << s.speed_steps << " presses, " << s.reaction << " s";
}

class OnePackShift : public ::testing::TestWithParam<StoodToTheEnd> {};

TEST_P(OnePackShift, EqualsItsLiveRun)
{
    tolvane::SetUp s;
    s.mode = PackMode::ONE_PACK;
    s.speed_steps = GetParam().speed_steps;
    expect_plan_equals_live({s, GetParam().reaction, 8 * 3600});
}

INSTANTIATE_TEST_SUITE_P(Rows, OnePackShift,
                         ::testing::Values(StoodToTheEnd{3, 120}, StoodToTheEnd{7, 120},
                                           StoodToTheEnd{2, 180}, StoodToTheEnd{5, 180},
                                           StoodToTheEnd{6, 180}, StoodToTheEnd{7, 180},
                                           StoodToTheEnd{1, 300}, StoodToTheEnd{2, 300},
                                           StoodToTheEnd{5, 300}, StoodToTheEnd{6, 300},
                                           StoodToTheEnd{7, 300}, StoodToTheEnd{10, 300},
                                           StoodToTheEnd{3, 600}, StoodToTheEnd{7, 600}));

}  // namespace
}  // namespace tolvane
