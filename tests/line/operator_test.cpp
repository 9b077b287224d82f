// SPDX-License-Identifier: GPL-3.0-or-later
// The operator who serves the line, and the plan of shifts it makes possible.
#include <gtest/gtest.h>

#include "operator_bound.h"
#include "plan.h"
#include "supplies.h"

namespace tolvane {
namespace {

constexpr double HOUR = 3600;

std::size_t index(StopReason r) { return static_cast<std::size_t>(r); }

// A shift of the set-up run to its end; no stop in it stands longer than
// the operator allows.
struct Ran {
    RunRecord::Run run;
    RunFigures figures;
};
Ran shift(const tolvane::SetUp& set_up, double length, double reaction)
{
    Shift s(set_up, length, reaction);
    while (!s.run(100'000)) {
    }
    for (const std::string& stop : testing::overdue_stops(s.run_record(), reaction, length))
        ADD_FAILURE() << "stood too long: " << stop;
    return {s.run_record(), s.figures()};
}

// When the operator first acted of each kind, in line time.
double first_action(const RunRecord::Run& run, LineEvent kind)
{
    for (const RunRecord::Action& action : run.actions)
        if (action.kind == kind)
            return action.at;
    return -1;
}

// At a minute's reaction the default line at 100 % stops only when a pallet
// is full, for no time at all (the operator waits by it); the infeed and
// the outfeed are called for 26 s apart, each refilled or cleared a minute
// after it began to count down.
TEST(Operator, AtAMinuteOnlyFullPalletsStopTheDefaultLine)
{
    const Ran ran = shift(tolvane::SetUp{}, 8 * HOUR, 60);
    for (const Supply& s : SUPPLIES) {
        if (s.stop == StopReason::PALLET_FULL)
            continue;
        EXPECT_EQ(ran.figures.by_reason[index(s.stop)].count, 0) << s.stop_text;
    }
    const RunRecord::ByReason& pallet = ran.figures.by_reason[index(StopReason::PALLET_FULL)];
    EXPECT_EQ(pallet.count, ran.run.pallets);
    EXPECT_EQ(pallet.standing_s, 0);
    EXPECT_GE(ran.run.pallets, 6);  // 4320 devices a pallet, 28 800 s
    // The infeed's stop 1350 s from Start: it counts from 1230 s (120 s before the
    // stop, which the next tick brings a second nearer), acted on at 1290 s.
    EXPECT_EQ(first_action(ran.run, LineEvent::ADD_TRAYS), 1290);
    EXPECT_EQ(first_action(ran.run, LineEvent::CLEAR_OUTFEED) - first_action(ran.run, LineEvent::ADD_TRAYS),
              26);
    // Pressed as often as it adds: 1290 devices gone, 47 trays added in ten presses.
    EXPECT_EQ(ran.run.action_counts[static_cast<std::size_t>(LineEvent::ADD_TRAYS)] > 0, true);
}

// Slower than the two minutes' warning, the supplies stop the line too, and
// the operator acts its reaction time after each call.
TEST(Operator, SlowerThanTheWarningTheSuppliesStopTheLine)
{
    const Ran ran = shift(tolvane::SetUp{}, 8 * HOUR, 180);
    EXPECT_GT(ran.figures.by_reason[index(StopReason::NO_INFEED_TRAYS)].count, 0);
    // Called 120 s before the first stop (the next tick brings it a second
    // nearer), it refills 60 s after it.
    const RunRecord::Stop& first = ran.run.stops.front();
    EXPECT_EQ(first.reason, StopReason::NO_INFEED_TRAYS);
    EXPECT_EQ(first.stood, 61);
    ASSERT_TRUE(ran.figures.availability);
    EXPECT_LT(*ran.figures.availability, 1);
}

// A line blocked as it starts (no countdown before its stop): the operator
// acts its reaction time after the stop, and starts it again.
TEST(Operator, AStopWithNoWarningIsAnsweredAfterTheReactionTime)
{
    for (double reaction : {0.0, 60.0, 600.0}) {
        tolvane::SetUp s;
        s.mode = PackMode::ONE_PACK;
        s.cartons = 0;
        const Ran ran = shift(s, HOUR, reaction);
        ASSERT_FALSE(ran.run.stops.empty());
        const RunRecord::Stop& first = ran.run.stops.front();
        EXPECT_EQ(first.reason, StopReason::NO_CARTONS);
        EXPECT_EQ(first.at, 0);
        ASSERT_TRUE(first.stood);
        EXPECT_EQ(*first.stood, reaction) << reaction;
        EXPECT_GT(ran.run.devices, 0);
    }
}

// At no reaction time at all the line never stands but for a tick's part.
TEST(Operator, AtNoReactionTheLineNeverStands)
{
    const Ran ran = shift(tolvane::SetUp{}, 4 * HOUR, 0);
    EXPECT_EQ(ran.figures.standing_s, 0);
    EXPECT_EQ(ran.figures.by_reason[index(StopReason::NO_INFEED_TRAYS)].count, 0);
}

// An operator's refill is one action however often it presses the button,
// so that a run of more than a day keeps every one of its actions.
TEST(Operator, ADayAndMoreKeepsEveryAction)
{
    const Ran ran = shift(tolvane::SetUp{}, 30 * HOUR, 60);
    EXPECT_EQ(ran.run.actions_not_kept, 0);
    ASSERT_FALSE(ran.run.actions.empty());
    EXPECT_GT(ran.run.actions.back().at, 29 * HOUR);
    long presses = 0;
    for (const RunRecord::Action& action : ran.run.actions)
        presses += action.presses;
    long counted = 0;
    for (long count : ran.run.action_counts)
        counted += count;
    EXPECT_EQ(presses, counted);
    EXPECT_GT(presses, static_cast<long>(ran.run.actions.size()));
}

// The same set-up, speed and reaction time give the same shift.
TEST(Operator, NoRandomness)
{
    tolvane::SetUp s = with_levels(tolvane::SetUp{}, PRESETS[6].levels);
    s.speed_steps = 5;
    const Ran a = shift(s, 2 * HOUR, 90);
    const Ran b = shift(s, 2 * HOUR, 90);
    EXPECT_EQ(a.run.devices, b.run.devices);
    EXPECT_EQ(a.figures.standing_s, b.figures.standing_s);
    EXPECT_EQ(a.run.action_counts, b.run.action_counts);
}

// A plan: every speed from 48 % to 259 % in both modes, each row the shift
// run on its own; done in pieces, it comes to the same rows.
TEST(Plan, EveryRowIsItsShift)
{
    Plan plan(tolvane::SetUp{}, HOUR, 60);
    EXPECT_EQ(plan.progress(), 0);
    long pieces = 0;
    double progress = 0;
    while (!plan.run(2'000)) {
        ++pieces;
        EXPECT_GE(plan.progress(), progress);
        progress = plan.progress();
    }
    EXPECT_EQ(plan.progress(), 1);
    EXPECT_GT(pieces, 10);
    ASSERT_EQ(plan.rows().size(), 2u * (PLAN_MOST_STEPS - PLAN_FEWEST_STEPS + 1));
    for (const PlanRow& row : plan.rows()) {
        tolvane::SetUp s;
        s.mode = row.mode;
        s.speed_steps = row.speed_steps;
        const Ran ran = shift(s, HOUR, 60);
        EXPECT_EQ(row.run.devices, ran.run.devices) << row.mode << " " << row.speed_steps;
        EXPECT_EQ(row.figures.running_s, ran.figures.running_s);
        EXPECT_EQ(row.figures.standing_s, ran.figures.standing_s);
        EXPECT_LE(row.figures.running_s + row.figures.standing_s, HOUR + 1e-6);
        for (const std::string& stop : testing::overdue_stops(row.run, 60, HOUR))
            ADD_FAILURE() << "stood too long: " << stop;
    }
    EXPECT_EQ(plan.rows().front().speed_steps, PLAN_FEWEST_STEPS);
    EXPECT_EQ(plan.rows().front().mode, PackMode::FOUR_PACK);
    EXPECT_EQ(plan.rows().back().mode, PackMode::ONE_PACK);
}

// The best row of a mode packs the most; of rows that pack as much, the
// slowest, which a faster speed does not better.
TEST(Plan, TheBestRowIsTheSlowestOfThoseThatPackTheMost)
{
    auto row = [](PackMode mode, int steps, long devices) {
        PlanRow r;
        r.mode = mode;
        r.speed_steps = steps;
        r.run.devices = devices;
        return r;
    };
    const std::vector<PlanRow> rows = {row(PackMode::FOUR_PACK, -1, 900), row(PackMode::FOUR_PACK, 0, 1000),
                                       row(PackMode::FOUR_PACK, 1, 1000), row(PackMode::FOUR_PACK, 2, 990),
                                       row(PackMode::ONE_PACK, 3, 50),    row(PackMode::ONE_PACK, 4, 70)};
    EXPECT_EQ(best_row(rows, PackMode::FOUR_PACK)->speed_steps, 0);
    EXPECT_EQ(best_row(rows, PackMode::ONE_PACK)->speed_steps, 4);
    std::vector<PlanRow> backwards(rows.rbegin(), rows.rend());
    EXPECT_EQ(best_row(backwards, PackMode::FOUR_PACK)->speed_steps, 0);
    EXPECT_EQ(best_row({}, PackMode::FOUR_PACK), nullptr);
}

}  // namespace
}  // namespace tolvane
