// SPDX-License-Identifier: GPL-3.0-or-later
// What the boxes say, worked out without a window: the time to each stop,
// its order, the marks, when a countdown is said and when a fast-forward
// stops; checked against the line stepped to its stops.
#include <map>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "blocked_lines.h"
#include "countdown.h"
#include "fake_timer.h"
#include "supplies.h"

namespace tolvane {
namespace {

using testing::FakeTimer;

constexpr auto N = STOP_REASON_COUNT;
std::size_t index(StopReason r) { return static_cast<std::size_t>(r); }

// The line with every limit but those in `kept` lifted: supplies that never
// run out (further trays full ones) and buffers that never fill.
PackagingLine limited_only_by(const PackagingLine& line, const std::set<StopReason>& kept)
{
    constexpr int PLENTY = 1'000'000'000;
    PackagingLine solo = line;
    auto lifted = [&](StopReason r) { return !kept.contains(r); };
    if (lifted(StopReason::NO_INFEED_TRAYS))
        solo.infeed_trays.insert(solo.infeed_trays.end(), 10'000, TRAY_SIZE);
    if (lifted(StopReason::OUTFEED_FULL))
        solo.outfeed_trays = -PLENTY;
    if (lifted(StopReason::NO_CARTONS))
        solo.cartons = PLENTY;
    if (lifted(StopReason::NO_IFUS))
        solo.ifus = PLENTY;
    if (lifted(StopReason::NO_CASES))
        solo.cases = PLENTY;
    if (lifted(StopReason::PALLET_FULL))
        solo.pallet_cases = -PLENTY;
    return solo;
}

// Steps a copy of the line until it stops: the tick that stopped it (counted
// as the forecast counts: 0 is the pending tick, or the one Start runs) and why.
std::pair<long, StopReason> stepped_stop(const PackagingLine& line)
{
    PackagingLine copy = line;
    FakeTimer timer(copy);
    long tick = 0;
    if (copy.running)
        copy.tick();
    else
        copy.start();
    while (copy.running) {
        ++tick;
        timer.fire();
    }
    return {tick, *copy.status.stop_reason()};
}

// A running line whose every level is low enough, or high enough, to stop
// it within a couple of minutes, at a random speed and mode.
PackagingLine random_near_line(std::mt19937& random)
{
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    PackagingLine line;
    FakeTimer timer(line);
    line.mode = pick(0, 1) ? PackMode::ONE_PACK : PackMode::FOUR_PACK;
    for (int i = pick(0, 8); i > 0; --i)
        line.speed_up();
    line.infeed_trays.assign(static_cast<std::size_t>(pick(1, 5)), TRAY_SIZE);
    line.infeed_trays.front() = pick(1, TRAY_SIZE);
    line.outfeed_trays = pick(45, MAX_OUTFEED_TRAYS);
    line.cartons = pick(0, 40);
    line.ifus = pick(0, 40);
    line.cases = pick(0, 2);
    line.current_carton_devices = pick(0, line.devices_per_carton() - 1);
    line.current_case_cartons = pick(0, line.cartons_per_case() - 1);
    line.pallet_cases = pick(57, PALLET_CAPACITY - 1);
    line.start();  // its first tick
    line.hooks = {};
    return line;
}

// Every pair of stop reasons that both come within two minutes is listed in
// the order the line meets them, whichever order that is: the line limited
// by just the two stops with the first one's text. Ties (two supplies that
// run out at the same device) go the same way. Each countdown's time is the
// wait for the pending tick and the ticks to the stop of the line limited by
// its reason alone.
TEST(Countdown, EveryPairInTheOrderTheLineMeetsThem)
{
    std::mt19937 random(20261216);
    std::set<std::pair<StopReason, StopReason>> pairs_seen;
    for (int round = 0; round < 400; ++round) {
        const PackagingLine line = random_near_line(random);
        if (!line.running)
            continue;
        const double wait = (round % 4) * 0.25 + 0.25;
        const Countdown c = count_down(line, wait, {}, 0, 0);
        std::vector<StopReason> counting;
        for (const Countdown::Box& box : c.boxes) {
            if (!box.seconds)
                continue;
            counting.push_back(box.reason);
            const auto [tick, why] = stepped_stop(limited_only_by(line, {box.reason}));
            ASSERT_EQ(why, box.reason);
            ASSERT_EQ(*box.seconds, wait + static_cast<double>(tick)) << "round " << round;
        }
        for (std::size_t a = 0; a < counting.size(); ++a)
            for (std::size_t b = a + 1; b < counting.size(); ++b) {
                const auto [tick, why] = stepped_stop(limited_only_by(line, {counting[a], counting[b]}));
                ASSERT_EQ(why, counting[a]) << "round " << round << ": " << Status(counting[a])
                                            << " listed before " << Status(counting[b]);
                pairs_seen.insert({counting[a], counting[b]});
            }
        // The first countdown is the stop the line itself comes to.
        if (!counting.empty()) {
            EXPECT_EQ(c.boxes[0].note, Note::FIRST);
            EXPECT_EQ(stepped_stop(line).second, counting.front());
        }
    }
    // Every ordered pair the line can meet was met, both ways round: an
    // infeed that runs dry refuses the next device before any other test.
    for (const Supply& a : SUPPLIES)
        for (const Supply& b : SUPPLIES)
            if (a.stop != b.stop && b.stop != StopReason::NO_INFEED_TRAYS) {
                EXPECT_TRUE(pairs_seen.contains({a.stop, b.stop}))
                    << a.stop_text << " before " << b.stop_text;
            }
}

// Two supplies that run out at the same device: the one the device step
// tests first is the first countdown, as its text is the stop's.
TEST(Countdown, TiesGoAsTheDeviceStepTests)
{
    struct Tie {
        const char* name;
        void (*set)(PackagingLine&);
        StopReason first;
        StopReason then;
    };
    const Tie ties[] = {
        {"CartonsBeforeIfus",
         [](PackagingLine& l) {
             l.cartons = 5;
             l.ifus = 5;
         },
         StopReason::NO_CARTONS, StopReason::NO_IFUS},
        // The last device of a tray that would go to a full outfeed is also
        // the one that would close a carton without one.
        {"OutfeedBeforeCartons",
         [](PackagingLine& l) {
             l.infeed_trays = {l.devices_per_carton(), TRAY_SIZE};
             l.outfeed_trays = MAX_OUTFEED_TRAYS;
             l.cartons = 0;
         },
         StopReason::OUTFEED_FULL, StopReason::NO_CARTONS},
        // A case that closes without a case at hand, where the carton that
        // makes it due has none either.
        {"CartonsBeforeCases",
         [](PackagingLine& l) {
             l.current_case_cartons = l.cartons_per_case() - 1;
             l.cartons = 0;
             l.cases = 0;
         },
         StopReason::NO_CARTONS, StopReason::NO_CASES},
        // The case that fills the pallet is the last one at hand.
        {"CasesBeforePallet",
         [](PackagingLine& l) {
             l.current_case_cartons = l.cartons_per_case() - 1;
             l.cases = 0;
             l.pallet_cases = PALLET_CAPACITY - 1;
         },
         StopReason::NO_CASES, StopReason::PALLET_FULL},
    };
    for (const Tie& tie : ties) {
        SCOPED_TRACE(tie.name);
        for (PackMode mode : PACK_MODES) {
            PackagingLine line;
            line.mode = mode;
            tie.set(line);
            const Countdown c = count_down(line, 0, {}, 0, 0);
            const StopTimes times = stop_times(line, 0);
            ASSERT_TRUE(times.seconds[index(tie.first)] && times.seconds[index(tie.then)]) << mode;
            EXPECT_EQ(times.seconds[index(tie.first)], times.seconds[index(tie.then)]) << mode;
            std::vector<StopReason> order;
            for (const Countdown::Box& box : c.boxes)
                if (box.reason == tie.first || box.reason == tie.then)
                    order.push_back(box.reason);
            EXPECT_EQ(order, (std::vector{tie.first, tie.then})) << mode;
            EXPECT_EQ(stepped_stop(line).second, tie.first) << mode;
        }
    }
}

// The time to a stop is the wait for the pending tick plus a second a tick;
// it counts down from when it reads "2 min 0 s", and not before.
TEST(Countdown, TimeIsTheWaitPlusTheTicksAndCountsFromTwoMinutes)
{
    PackagingLine line;
    line.infeed_trays = {20, 27, 27, 27, 27};  // the infeed's stop is tick 128 from the pending one
    line.running = true;
    EXPECT_EQ(stop_times(line, 0).seconds[index(StopReason::NO_INFEED_TRAYS)], std::nullopt);
    EXPECT_EQ(stop_times(line, 0, INFINITY).seconds[index(StopReason::NO_INFEED_TRAYS)], 128.0);
    EXPECT_EQ(stop_times(line, 0.5, INFINITY).seconds[index(StopReason::NO_INFEED_TRAYS)], 128.5);
    line.infeed_trays.front() = 11;  // tick 119
    EXPECT_EQ(stop_times(line, 1.0).seconds[index(StopReason::NO_INFEED_TRAYS)], 120.0);
    EXPECT_EQ(stop_times(line, 0.4).seconds[index(StopReason::NO_INFEED_TRAYS)], 119.4);
    line.infeed_trays.front() = 12;  // tick 120
    EXPECT_EQ(stop_times(line, 0.6).seconds[index(StopReason::NO_INFEED_TRAYS)], std::nullopt);
    EXPECT_EQ(stop_times(line, 0.4).seconds[index(StopReason::NO_INFEED_TRAYS)], 120.4);
    EXPECT_EQ(stop_times(line, 0).seconds[index(StopReason::NO_INFEED_TRAYS)], 120.0);
    EXPECT_EQ(stop_times(line, 1e-12).seconds[index(StopReason::NO_INFEED_TRAYS)], 120.0 + 1e-12);
}

// Played tick by tick as the panel refreshes: the countdown begins at the
// refresh where the stop is first two minutes away, is said then, and a
// fast-forward (which asks at every tick) stops there; it counts down a
// second a tick to the stop.
TEST(Countdown, OnsetSaidOnceAndCountingDownToTheStop)
{
    PackagingLine line;
    FakeTimer timer(line);
    line.cartons = 25;  // the 104th device stops it
    line.ifus = 5000;
    CountdownMemory memory;
    line.start();
    long ticks = 0;
    std::vector<double> times;
    std::vector<long> onsets;
    std::vector<long> said;
    while (line.running) {
        const Countdown c = count_down(line, 1.0, memory, static_cast<double>(ticks), 0);
        memory = c.memory;
        if (c.onset)
            onsets.push_back(ticks);
        if (c.boxes[0].said)
            said.push_back(ticks);
        if (c.boxes[0].note == Note::FIRST)
            times.push_back(*c.boxes[0].seconds);
        timer.fire();
        ++ticks;
    }
    EXPECT_EQ(onsets, std::vector<long>{0});
    EXPECT_EQ(said, std::vector<long>{0});
    ASSERT_EQ(times.size(), 103u);
    for (std::size_t i = 0; i < times.size(); ++i)
        EXPECT_EQ(times[i], 103.0 - static_cast<double>(i));
    const Countdown stopped = count_down(line, 0, memory, static_cast<double>(ticks), 0);
    EXPECT_EQ(stopped.boxes[0].note, Note::FIRST_OUT);
    EXPECT_FALSE(stopped.boxes[0].said);
}

// At a stop, the box that stopped the line, then every other that holds;
// a button that changed nothing says so for three seconds of wall time;
// a countdown comes back to be said only after a minute clear.
TEST(Countdown, MarksChangedNothingAndSaidAgain)
{
    PackagingLine line;
    FakeTimer timer(line);
    line.infeed_trays = {1};
    line.outfeed_trays = MAX_OUTFEED_TRAYS;
    line.start();  // the last device would go to a full outfeed
    ASSERT_FALSE(line.running);
    std::map<StopReason, Note> notes;
    for (const Countdown::Box& box : count_down(line, 0, {}, 0, 0).boxes)
        notes[box.reason] = box.note;
    EXPECT_EQ(notes[StopReason::OUTFEED_FULL], Note::FIRST_OUT);
    EXPECT_EQ(notes[StopReason::NO_CARTONS], Note::NONE);
    line.clear_outfeed();
    line.infeed_trays.clear();
    line.status = StopReason::NO_INFEED_TRAYS;
    line.outfeed_trays = MAX_OUTFEED_TRAYS;
    for (const Countdown::Box& box : count_down(line, 0, {}, 0, 0).boxes)
        notes[box.reason] = box.note;
    EXPECT_EQ(notes[StopReason::NO_INFEED_TRAYS], Note::FIRST_OUT);
    EXPECT_EQ(notes[StopReason::OUTFEED_FULL], Note::ALSO);

    PackagingLine full;
    CountdownMemory memory;
    memory.boxes[index(StopReason::NO_IFUS)].unchanged_at = 10.0;
    auto ifus_note = [&](double wall) {
        for (const Countdown::Box& box : count_down(full, 0, memory, 0, wall).boxes)
            if (box.reason == StopReason::NO_IFUS)
                return box.note;
        return Note::NONE;
    };
    EXPECT_EQ(ifus_note(12.9), Note::UNCHANGED);
    EXPECT_EQ(ifus_note(13.0), Note::NONE);

    PackagingLine low;
    low.cartons = 10;
    low.running = true;
    CountdownMemory said;
    auto said_at = [&](double line_now) {
        const Countdown c = count_down(low, 1.0, said, line_now, 0);
        said = c.memory;
        return c.boxes[0].said;
    };
    EXPECT_TRUE(said_at(0));
    EXPECT_FALSE(said_at(1));
    low.cartons = 100;  // clear
    EXPECT_FALSE(said_at(2));
    low.cartons = 10;
    EXPECT_FALSE(said_at(60)) << "59 s after it last counted down";
    low.cartons = 100;
    EXPECT_FALSE(said_at(61));
    low.cartons = 10;
    EXPECT_TRUE(said_at(121)) << "a minute after";
}

// A line that stopped and was cleared says what a Start would lead to,
// however far off, or that it would not stop.
TEST(Countdown, StoppedWithNothingNearSaysWhereAStartLeads)
{
    for (const testing::BlockedLine& blocked : testing::BLOCKED_LINES) {
        SCOPED_TRACE(blocked.name);
        PackagingLine line;
        FakeTimer timer(line);
        blocked.block(line);
        line.start();
        ASSERT_FALSE(line.running);
        EXPECT_FALSE(count_down(line, 0, {}, 0, 0).if_started) << "the stop's own box counts";
        (line.*blocked.remedy)();
        const Countdown c = count_down(line, 0, {}, 0, 0);
        const Forecast f = forecast(line);
        EXPECT_EQ(c.if_started.has_value(), line.status.stop_reason() && !c.boxes[0].seconds);
        if (c.if_started) {
            ASSERT_TRUE(c.if_started);
            EXPECT_EQ(c.if_started->seconds, f.stop_tick);
            EXPECT_EQ(c.if_started->reason, f.stop_reason);
        }
    }
    PackagingLine never;
    never.status = StopReason::NO_CARTONS;
    never.speed_factor = 0;
    const Countdown c = count_down(never, 0, {}, 0, 0);
    ASSERT_TRUE(c.if_started);
    EXPECT_FALSE(c.if_started->seconds);
    // A line that is ready or paused, not stopped by itself, says nothing of it.
    EXPECT_FALSE(count_down(PackagingLine{}, 0, {}, 0, 0).if_started);
}

}  // namespace
}  // namespace tolvane
