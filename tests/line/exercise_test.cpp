// SPDX-License-Identifier: GPL-3.0-or-later
// Exercises: a goal, a score kept as the run goes, the par beside it, and
// back to a moment kept to try again.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "exercise.h"
#include "plan.h"
#include "supplies.h"

namespace tolvane {
namespace {

constexpr std::size_t CARTONS_REASON = static_cast<std::size_t>(StopReason::NO_CARTONS);

tolvane::SetUp cartons_nearly_out() { return with_levels(tolvane::SetUp{}, PRESETS[2].levels); }

// The same, for ten minutes: the infeed, whose trays run out after 22 min
// 30 s, does not come into it.
tolvane::SetUp ten_minutes()
{
    tolvane::SetUp s = cartons_nearly_out();
    s.goal = Goal{.span = 600, .standing = 0, .help = true, .par_reaction = 60};
    return s;
}

// A run driven as the window drives it, at a time scale, with the moments of
// an exercise kept.
struct Trainee {
    explicit Trainee(int scale = 1)
    {
        run.hooks.clock = [this] { return wall; };
        run.hooks.wake_at = [this](double at) { wake = at; };
        run.hooks.cancel_wake = [this] { wake.reset(); };
        run.hooks.keep_moment = [this] { moments.keep(run); };
        run.hooks.exercise_over = [this] { ++over; };
        run.set_time_scale(scale);
    }
    void start(const tolvane::SetUp& set_up)
    {
        run.start_exercise(set_up, par_of(set_up, goal_of(set_up)));
        run.line.start();
    }
    // Lets the timer fire until the plot reaches `at` (line time).
    void until(double at)
    {
        while (wake && run.plot_now() < at) {
            const double before = wall;
            const double plot_before = run.plot_now();
            wall = *wake;
            if (run.plot_now() > at + 1e-9) {
                // Short of it: a standing line's time runs on with the clock.
                wall = before + (at - plot_before) / run.time_scale();
                break;
            }
            wake.reset();
            run.fire();
        }
    }
    // The pending wake-up, now.
    void fire()
    {
        wall = *wake;
        wake.reset();
        run.fire();
    }
    // Back to the last moment kept before now, as Back to the Warning goes;
    // the moment, if there was one.
    std::optional<Moment> go_back()
    {
        std::optional<Moment> back = moments.back_before(run.plot_now());
        if (back)
            run.resume(back->run);
        return back;
    }
    std::optional<Score> score() const { return tolvane::score(run.record().current(), run.line_now()); }

    tolvane::Run run;
    Moments moments;
    double wall = 0;
    std::optional<double> wake;
    int over = 0;
};

// A starting point comes with its goal, a set-up's own goal wins, and the
// defaults' is half an hour with no stop, the forecasts shown.
TEST(Exercise, GoalsOfStartingPointsAndSetUps)
{
    EXPECT_EQ(goal_of(tolvane::SetUp{}), Goal{});
    EXPECT_EQ(goal_of(cartons_nearly_out()).span, 1800);
    EXPECT_EQ(goal_of(with_levels(tolvane::SetUp{}, PRESETS[5].levels)).standing, 60)
        << "the pallet's minute";
    tolvane::SetUp own = cartons_nearly_out();
    own.goal = Goal{.span = 600, .standing = 30, .help = false, .par_reaction = 120};
    EXPECT_EQ(goal_of(own), *own.goal);
    EXPECT_STREQ(situation_of(cartons_nearly_out()), "The cartons are nearly out.");
    EXPECT_STREQ(situation_of(tolvane::SetUp{}), "The line starts from its start values.");
}

// Left alone, the cartons run out 1 min 43 s in: the warning is missed, the
// line stands to the span's end and the goal is not reached; the par, an
// operator acting a minute after the warning, keeps it running throughout.
TEST(Exercise, LeftAloneTheCartonsStopTheLine)
{
    Trainee t;
    t.start(cartons_nearly_out());
    EXPECT_TRUE(t.run.exercising());
    EXPECT_FALSE(t.run.operator_on());
    t.until(1800);
    ASSERT_FALSE(t.run.exercising());
    EXPECT_EQ(t.over, 1);
    const Score s = *t.score();
    EXPECT_TRUE(s.over);
    EXPECT_FALSE(s.passed);
    EXPECT_EQ(s.done, 1800);
    EXPECT_EQ(s.stops, 1);
    EXPECT_EQ(s.by_reason[CARTONS_REASON].count, 1);
    EXPECT_EQ(s.standing_s, 1800 - 103);
    EXPECT_EQ(s.warnings, 1);
    EXPECT_EQ(s.missed, 1);
    EXPECT_EQ(s.answered, 0);
    EXPECT_FALSE(s.mean_reaction);
    EXPECT_EQ(s.par.stops, 0);
    EXPECT_EQ(s.par.running_share, 1);
    EXPECT_FALSE(t.run.line.running) << "its figures stand";
}

// Back to the warning, a refill in time: the goal reached, the try before
// set aside to compare with, its score with it.
TEST(Exercise, BackToTheWarningAndTryAgain)
{
    Trainee t;
    t.start(ten_minutes());
    t.until(200);  // the stop at 103 s, then standing
    ASSERT_FALSE(t.run.line.running);
    // The first going back lands on the warning missed, not on its stop.
    std::optional<Moment> back = t.moments.back_before(t.run.plot_now());
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->warned[CARTONS_REASON]);
    EXPECT_EQ(back->onset, 0) << "shown as the Start's tick ran";
    t.run.set_time_scale(60);  // the moments were kept at x1
    t.run.resume(back->run);
    EXPECT_EQ(t.run.plot_now(), back->run.plot_now());
    EXPECT_EQ(t.run.plot_now(), 1) << "the warning: after the Start tick, the stop 1 min 43 s away";
    EXPECT_FALSE(t.run.line.running);
    EXPECT_EQ(t.run.line.status, Status::PAUSED);
    // At the time scale in force, which the try counts as used: up to the
    // warning it held x1 for no wall time at all.
    EXPECT_EQ(t.score()->scales, (std::vector<int>{60}));
    t.run.set_time_scale(1);
    // The try before, set aside with its score.
    ASSERT_EQ(t.run.record().finished().size(), 1u);
    const Score first = *score(t.run.record().finished().front(), 0);
    EXPECT_EQ(first.missed, 1);
    EXPECT_TRUE(first.given_up);
    // It stood from its stop to the going back, and stands no longer after.
    EXPECT_DOUBLE_EQ(first.standing_s, 200 - 103);
    // This try: fill the magazine at once, and the goal is reached.
    for (int press = 0; press < 50; ++press)
        t.run.line.add_cartons();
    t.run.line.start();
    t.until(600);
    const Score second = *t.score();
    EXPECT_EQ(second.tries, 2);
    EXPECT_DOUBLE_EQ(figures(t.run.record().finished().front(), t.run.line_now()).standing_s, 200 - 103);
    EXPECT_TRUE(second.over);
    EXPECT_TRUE(second.passed);
    EXPECT_EQ(second.stops, 0);
    EXPECT_EQ(second.answered, 1);
    EXPECT_EQ(second.missed, 0);
    ASSERT_TRUE(second.mean_reaction);
    // The warning shows as the Start's tick runs, at 0 s; the line is put
    // back where that tick's second is over.
    EXPECT_EQ(*second.mean_reaction, 1);
}

// The score's figures are the same at x1 and x60 for the same actions at
// the same line times.
TEST(Exercise, TheSameActionsGiveTheSameScoreAtEveryScale)
{
    auto play = [](int scale) {
        Trainee t(scale);
        t.start(ten_minutes());
        t.run.line.add_ifus();  // changes nothing: the loader is full
        t.until(30);
        t.run.note_forecast_asked();
        t.until(95.5);
        t.run.line.add_cartons();  // 20 cartons more, at the tick at 95 s: the stop comes 80 s later
        t.until(300);              // stopped at 183 s, standing since
        for (int press = 0; press < 3; ++press)
            t.run.line.add_cartons();
        t.run.line.start();
        t.until(600);
        return *t.score();
    };
    const Score once = play(1);
    const Score fast = play(60);
    // At x1, as worked out by hand: a refill of 20 cartons 95 s into the
    // warning does not end it, and the line stops at 183 s all the same;
    // started again at 300 s with 60 more, it stops at 540 s, unanswered.
    EXPECT_EQ(once.stops, 2);
    EXPECT_EQ(once.standing_s, 117 + 60);
    EXPECT_EQ(once.warnings, 2);
    EXPECT_EQ(once.missed, 2);
    EXPECT_EQ(*once.worst_reaction, 95);
    EXPECT_EQ(fast.stops, once.stops);
    EXPECT_EQ(fast.by_reason[CARTONS_REASON].count, once.by_reason[CARTONS_REASON].count);
    EXPECT_NEAR(fast.standing_s, once.standing_s, 0.1);
    EXPECT_NEAR(*fast.running_share, *once.running_share, 1e-4);
    EXPECT_EQ(fast.warnings, once.warnings);
    EXPECT_EQ(fast.answered, once.answered);
    EXPECT_EQ(fast.missed, once.missed);
    EXPECT_NEAR(*fast.mean_reaction, *once.mean_reaction, 0.1);
    EXPECT_NEAR(*fast.worst_reaction, *once.worst_reaction, 0.1);
    EXPECT_EQ(fast.unchanged_presses, 1);
    EXPECT_EQ(once.unchanged_presses, 1);
    EXPECT_EQ(fast.forecasts_asked, 1);
    EXPECT_EQ(once.scales, std::vector<int>{1});
    EXPECT_EQ(fast.scales, std::vector<int>{60});
}

// A press's reaction is its time less the warning's onset, the moment the
// box first showed its countdown (as the tick that began it ran): exact at
// every scale, on a running line and on one that stands.
TEST(Exercise, AReactionIsThePressLessTheOnset)
{
    for (int scale : {1, 60})
        for (double delay : {0.2, 0.5, 0.9, 1.5}) {
            SCOPED_TRACE(std::to_string(scale) + "x, " + std::to_string(delay) + " s");
            Trainee t(scale);
            tolvane::SetUp s;
            s.cartons = 31;
            s.goal = Goal{.span = 60, .standing = 0, .help = true, .par_reaction = 60};
            t.start(s);
            while (t.run.record().current().warnings.empty())
                t.fire();
            const double onset = t.run.record().current().warnings.front().at;
            const double shown = t.wall;  // when the tick that began it ran
            if (delay >= 1)
                t.fire();
            t.wall = shown + delay / scale;
            t.run.line.add_cartons();
            t.until(60);
            const Score score = *t.score();
            EXPECT_EQ(score.warnings, 1);
            EXPECT_EQ(score.answered, 1);
            EXPECT_NEAR(*score.mean_reaction, delay, 1e-9);
            EXPECT_NEAR(t.run.record().current().actions.front().at - onset, delay, 1e-9);
        }
    // Standing: the line stopped for the warning not answered, a press ten
    // seconds into the stop.
    for (int scale : {1, 60}) {
        Trainee t(scale);
        tolvane::SetUp s;
        s.cartons = 31;
        s.goal = Goal{.span = 600, .standing = 0, .help = true, .par_reaction = 60};
        t.start(s);
        while (t.run.line.running)
            t.until(t.run.plot_now() + 1);
        const RunRecord::Run& run = t.run.record().current();
        t.wall += 10.0 / scale;
        const double pressed = t.run.plot_now();
        EXPECT_GT(pressed, run.stops.front().at + 10 - 1e-9);
        t.run.line.add_cartons();
        EXPECT_NEAR(*t.score()->mean_reaction, pressed - run.warnings.front().at, 1e-9);
        EXPECT_EQ(t.score()->missed, 1);
    }
}

// Put back at a moment, the run goes on at the time scale in force now, its
// line clock and its standing with it: ten seconds of wall time at x10 are
// 100 s of line time.
TEST(Exercise, BackAtTheScaleInForce)
{
    Trainee t;
    t.start(ten_minutes());
    t.until(200);
    t.run.set_time_scale(10);
    ASSERT_TRUE(t.go_back());
    EXPECT_EQ(t.run.time_scale(), 10);
    t.run.line.start();
    while (t.run.line.running)
        t.fire();
    const double stood_from = t.run.plot_now();
    t.wall += 10;
    EXPECT_NEAR(t.run.plot_now() - stood_from, 100, 1e-9);
    EXPECT_NEAR(figures(t.run.record().current(), t.run.line_now()).standing_s, 100, 1e-9);
}

// With the forecasts hidden, F8 runs past every warning to the stop, and the
// score counts it; the scales listed are those held a second of wall time.
TEST(Exercise, HiddenForecastsAndTheScalesUsed)
{
    Trainee t;
    tolvane::SetUp s = ten_minutes();
    s.goal->help = false;
    t.start(s);
    t.wall += 0.5;
    t.run.set_time_scale(60);  // x1 held half a second
    ASSERT_TRUE(t.run.begin_fast_forward());
    Leap leap = Leap::GOES_ON;
    while ((leap = t.run.fast_forward_tick()) == Leap::GOES_ON) {
    }
    EXPECT_EQ(leap, Leap::STOPPED) << "past the cartons' warning";
    EXPECT_FALSE(t.run.record().current().warnings.empty());
    t.wall += 2;  // F8 ends at x1, held since; x60 for no wall time at all
    const Score score = *t.score();
    EXPECT_EQ(score.fast_forwards, 1);
    EXPECT_EQ(score.scales, (std::vector<int>{1}));
    t.run.set_time_scale(60);
    t.wall += 1.5;
    EXPECT_EQ(t.score()->scales, (std::vector<int>{1, 60}));
}

// Over, an exercise's running and standing add up to its span, and each
// warning has its row: the box, the onset, the first action, the outcome and
// the standing its stop cost.
TEST(Exercise, EachWarningHasItsRowAndTheTimesAddUp)
{
    Trainee t;
    t.start(ten_minutes());
    t.until(300);  // the cartons' stop at 103 s, standing since
    t.run.line.add_cartons();
    t.run.line.start();
    t.until(600);
    const Score score = *t.score();
    ASSERT_TRUE(score.over);
    EXPECT_DOUBLE_EQ(score.running_s + score.standing_s, 600);
    ASSERT_GE(score.each_warning.size(), 1u);
    const WarningScore& first = score.each_warning.front();
    EXPECT_EQ(first.reason, StopReason::NO_CARTONS);
    EXPECT_EQ(first.onset, 0);
    EXPECT_EQ(first.outcome, WarningScore::MISSED);
    ASSERT_TRUE(first.acted);
    EXPECT_NEAR(*first.acted, 300, 1e-9);
    EXPECT_NEAR(first.standing, 300 - 103, 1e-9) << "at 100 % the stopping tick takes no device";
}

// The par is the plan's shift from the same set-up over the span.
TEST(Exercise, TheParIsThePlansShift)
{
    for (int reaction : {0, 60, 180, 600}) {
        tolvane::SetUp s = cartons_nearly_out();
        s.goal = Goal{.span = 3600, .standing = 0, .help = true, .par_reaction = reaction};
        const Par par = par_of(s, *s.goal);
        tolvane::SetUp plain = s;
        plain.goal.reset();
        Shift shift(plain, 3600, reaction);
        while (!shift.run(1'000'000)) {
        }
        long stops = 0;
        for (const RunRecord::ByReason& reason : shift.figures().by_reason)
            stops += reason.count;
        EXPECT_EQ(par.stops, stops) << reaction;
        EXPECT_EQ(par.running_share, shift.figures().availability.value_or(1)) << reaction;
    }
}

// Going back again at once goes a warning further back, and from the first
// warning to the start; the try is the same one.
TEST(Exercise, BackAgainGoesAWarningFurther)
{
    Trainee t;
    t.start(ten_minutes());
    t.until(200);
    ASSERT_TRUE(t.go_back());
    const std::optional<Moment> back = t.go_back();
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->warned.any()) << "the start";
    EXPECT_EQ(t.run.plot_now(), 0);
    EXPECT_EQ(t.score()->tries, 2);
    EXPECT_EQ(t.run.record().finished().size(), 1u);
    EXPECT_FALSE(t.moments.back_before(t.run.plot_now()));
}

// A new exercise's start drops the moments of the one before: going back
// never lands in another exercise, however many warnings the new one has.
TEST(Exercise, ANewExerciseKeepsNoMomentOfTheLast)
{
    Trainee t;
    t.start(ten_minutes());
    t.until(200);
    ASSERT_GT(t.moments.size(), 1u);
    t.start(tolvane::SetUp{});
    EXPECT_EQ(t.moments.size(), 1u);
    const std::optional<Moment> back = t.moments.back_before(t.run.plot_now() + 1);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->run.line.cartons, START_CARTONS);
}

// Moments are kept at the start and at each onset, the oldest dropped past
// the bound but the start: a fast line served at once warns again and again.
TEST(Exercise, MomentsAreBounded)
{
    Trainee t;
    tolvane::SetUp s;
    s.speed_steps = MOST_SPEED_STEPS;
    s.goal = Goal{.span = LONGEST_SPAN, .standing = LONGEST_SPAN, .help = true, .par_reaction = 60};
    t.start(s);
    t.run.set_reaction(0);
    t.run.set_operator(true);
    t.until(4 * 3600);
    EXPECT_GT(t.run.record().current().warnings.size(), 2 * Moments::MOST);
    EXPECT_EQ(t.moments.size(), Moments::MOST);
    std::optional<Moment> start;
    for (std::optional<Moment> back = t.moments.back_before(t.run.plot_now()); back;
         back = t.moments.back_before(back->run.plot_now()))
        start = std::move(back);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->run.plot_now(), 0);
    EXPECT_EQ(start->run.record().current().ticks, 0);
}

}  // namespace
}  // namespace tolvane
