// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up: the state a run starts from, its rules, its line of text and
// the ready starting points.
#include <random>

#include <gtest/gtest.h>

#include "fake_timer.h"
#include "forecast.h"
#include "line_snapshot.h"
#include "random_set_up.h"
#include "setup.h"
#include "supplies.h"

namespace tolvane {
namespace {

using testing::FakeTimer;
using testing::snapshot;
using testing::START;

// At the defaults everything is as the line's own start values: a fresh
// line, a Reset, a change of mode.
TEST(SetUp, TheDefaultsAreTheStartValues)
{
    // The same snapshot is asked for twice because applying a default set-up to a fresh line has
    // to change nothing. The written text is compared in full, so a changed default, field order
    // or spelling shows up here.
    PackagingLine line;
    EXPECT_EQ(line.set_up, tolvane::SetUp{});
    EXPECT_EQ(snapshot(line), START);
    line.apply(tolvane::SetUp{});
    EXPECT_EQ(snapshot(line), START);
    EXPECT_EQ(line.speed_factor, 1.0);
    EXPECT_EQ(write_set_up(tolvane::SetUp{}),
              "tolvane-setup 1 mode=4-Pack speed=0 trays=50 tray=27 outfeed=0 cartons=1000 "
              "ifus=2000 cases=100 carton=0 case=0 pallet=0");
}

// Reset returns to the set-up in force, its speed included; a change of mode
// to it in the new mode, where progress that does not fit starts empty.
TEST(SetUp, ResetAndAChangeOfModeReturnToIt)
{
    // Fields not set here keep their defaults, which is why the snapshot below still has 2000 ifus
    // and 100 cases.
    tolvane::SetUp s;
    s.trays = 3;
    s.active_tray = 5;
    s.cartons = 7;
    s.carton = 3;
    s.case_cartons = 10;
    s.speed_steps = 2;
    PackagingLine line;
    FakeTimer timer(line);
    line.apply(s);
    const testing::Snapshot applied = snapshot(line);
    // The active tray is one of the trays counted, so the devices on the infeed are two full trays
    // and the started one: 2 * 27 + 5 = 59, not 3 * 27 + 5.
    EXPECT_EQ(applied.counts, (Counts{.infeed_trays = 3,
                                      .infeed_devices = 59,
                                      .active_tray_devices = 5,
                                      .cartons = 7,
                                      .ifus = 2000,
                                      .cases = 100,
                                      .current_carton_devices = 3,
                                      .current_case_cartons = 10}));
    EXPECT_EQ(applied.status, "Ready");
    EXPECT_EQ(line.speed_factor, 1.1 * 1.1);
    line.start();
    // Twenty ticks move the counts and a press changes the speed, so the Reset has both to undo.
    // Without them the comparison would pass on a Reset that does nothing.
    timer.run(20);
    line.speed_down();
    line.reset();
    EXPECT_EQ(snapshot(line), applied);
    EXPECT_EQ(line.speed_factor, 1.1 * 1.1);
    // Setting the mode by itself does not bring the line back to its set-up; change_mode() does
    // that, so it has to follow the assignment.
    line.mode = PackMode::ONE_PACK;
    line.change_mode();
    EXPECT_EQ(line.current_carton_devices, 0) << "3 devices is no 1-Pack carton";
    EXPECT_EQ(line.current_case_cartons, 10) << "10 cartons fit a 1-Pack case";
    // 30 cartons fit a 1-Pack case, which may start with up to 39, but not a 4-Pack one, which may
    // start with up to 17. The set-up is applied in 4-Pack and must still give 30 after the change
    // to 1-Pack, so the line has to remember the number as set and fit it to the mode at each
    // change, not cut it down for good.
    s.case_cartons = 30;
    line.apply(s);  // 4-Pack again
    line.mode = PackMode::ONE_PACK;
    line.change_mode();
    EXPECT_EQ(line.current_case_cartons, 30);
    line.mode = PackMode::FOUR_PACK;
    line.change_mode();
    EXPECT_EQ(line.current_case_cartons, 0) << "30 cartons are more than a 4-Pack case holds";
}

// The speed of so many presses has exactly the bits pressing gives; the line
// as it stands is the set-up whose speed is nearest.
TEST(SetUp, SpeedHasTheBitsOfPressing)
{
    // The range runs from -22 to 15 and takes in both ends and zero, where no button is pressed
    // and the factor stays 1.
    for (int steps = FEWEST_SPEED_STEPS; steps <= MOST_SPEED_STEPS; ++steps) {
        PackagingLine line;
        for (int i = 0; i < std::abs(steps); ++i)
            steps > 0 ? line.speed_up() : line.speed_down();
        // Compared for equality, not nearness: each press multiplies and rounds, so a power worked
        // out in one go could differ in its last bits, and a line restored from its text would
        // then drift from the one that was pressed.
        EXPECT_EQ(speed_factor_of(steps), line.speed_factor) << steps;
        EXPECT_EQ(nearest_speed_steps(line.speed_factor), steps);
    }
    // A press up and one down do not cancel: 1.1 * 0.9 is 0.99, which no count of presses in one
    // direction gives. The nearest is no press at all, at 1.0, since one down gives 0.9.
    EXPECT_EQ(nearest_speed_steps(1.1 * 0.9), 0);
    // Factors beyond either end are held to that end. Zero is the case to mind, as no number of
    // presses reaches it and it has no logarithm.
    EXPECT_EQ(nearest_speed_steps(1000), MOST_SPEED_STEPS);
    EXPECT_EQ(nearest_speed_steps(0), FEWEST_SPEED_STEPS);
}

// The line as it stands, as a set-up, and back: the same line.
TEST(SetUp, TheLineAsItStands)
{
    PackagingLine line;
    FakeTimer timer(line);
    // 1-Pack and three presses are both off the defaults, so the fresh line below can match only
    // if the set-up carries mode and speed along with the counts.
    line.mode = PackMode::ONE_PACK;
    line.change_mode();
    for (int i = 0; i < 3; ++i)
        line.speed_up();
    line.start();
    timer.run(700);
    // Taken in mid-run, with cartons and cases in progress, and it still has to pass the rules.
    // The speed comes back exactly because it was reached by presses in one direction; a line at
    // 0.99 would come back at 1.0.
    const tolvane::SetUp now = set_up_of(line);
    EXPECT_EQ(check(now), std::nullopt);
    PackagingLine again;
    again.apply(now);
    EXPECT_EQ(again.counts(), line.counts());
    EXPECT_EQ(again.speed_factor, line.speed_factor);
    EXPECT_EQ(again.mode, PackMode::ONE_PACK);
}

// Each field's range, as the line's rules have it.
TEST(SetUp, EachFieldWithinTheLinesRules)
{
    using P = SetUpProblem;
    struct Row {
        // A plain function pointer is enough, as the lambdas in the rows capture nothing. Each one
        // makes its change to a default set-up.
        void (*set)(tolvane::SetUp&);
        P::Field field;
        P::Kind kind;
        // The bound that was broken, not the value that broke it: 51 trays report 50. It is 0 for
        // NOT_WITHOUT, which has no bound.
        int limit;
    };
    // A carton in progress stops one short of full, since the last device completes it: 3 in
    // 4-Pack and 0 in 1-Pack. A pallet may start at its full 60, so 61 is the first count refused.
    // An active tray of 0 is refused here because the default 50 trays are on the infeed.
    const Row rows[] = {
        {[](tolvane::SetUp& s) { s.trays = 51; }, P::TRAYS, P::MORE_THAN, 50},
        {[](tolvane::SetUp& s) { s.active_tray = 28; }, P::TRAY, P::MORE_THAN, 27},
        {[](tolvane::SetUp& s) { s.active_tray = 0; }, P::TRAY, P::LESS_THAN, 1},
        {[](tolvane::SetUp& s) {
             // Three devices are within the tray's own range; it is the lack of a tray to hold
             // them that is refused, and the problem is put to the active tray, not to the tray
             // count.
             s.trays = 0;
             s.active_tray = 3;
         },
         P::TRAY, P::NOT_WITHOUT, 0},
        {[](tolvane::SetUp& s) { s.outfeed = 51; }, P::OUTFEED, P::MORE_THAN, 50},
        {[](tolvane::SetUp& s) { s.cartons = 1001; }, P::CARTONS, P::MORE_THAN, 1000},
        {[](tolvane::SetUp& s) { s.ifus = 2001; }, P::IFUS, P::MORE_THAN, 2000},
        {[](tolvane::SetUp& s) { s.cases = 101; }, P::CASES, P::MORE_THAN, 100},
        {[](tolvane::SetUp& s) { s.carton = 4; }, P::CARTON, P::MORE_THAN, 3},
        {[](tolvane::SetUp& s) {
             s.mode = PackMode::ONE_PACK;
             s.carton = 1;
         },
         P::CARTON, P::MORE_THAN, 0},
        {[](tolvane::SetUp& s) { s.case_cartons = 18; }, P::CASE, P::MORE_THAN, 17},
        {[](tolvane::SetUp& s) { s.pallet = 61; }, P::PALLET, P::MORE_THAN, 60},
        {[](tolvane::SetUp& s) { s.speed_steps = 16; }, P::SPEED, P::MORE_THAN, 15},
        {[](tolvane::SetUp& s) { s.speed_steps = -23; }, P::SPEED, P::LESS_THAN, -22},
    };
    for (const Row& row : rows) {
        tolvane::SetUp s;
        row.set(s);
        const std::optional<SetUpProblem> p = check(s);
        // An assertion, because the lines below read through the optional, which is undefined when
        // it is empty.
        ASSERT_TRUE(p) << write_set_up(s);
        EXPECT_EQ(p->field, row.field) << write_set_up(s);
        EXPECT_EQ(p->kind, row.kind) << write_set_up(s);
        EXPECT_EQ(p->limit, row.limit) << write_set_up(s);
    }
    // The empty infeed needs an active tray of 0, and 39 cartons need 1-Pack, so these values are
    // valid together and not merely one by one.
    tolvane::SetUp edges;
    edges.trays = 0;
    edges.active_tray = 0;
    edges.outfeed = 50;
    edges.pallet = 60;
    edges.mode = PackMode::ONE_PACK;
    edges.case_cartons = 39;
    edges.speed_steps = FEWEST_SPEED_STEPS;
    EXPECT_EQ(check(edges), std::nullopt);
}

// The reader takes only the written form: each way of breaking it is named
// by the field it breaks and how.
TEST(SetUpText, ReadsOnlyItsForm)
{
    using P = SetUpProblem;
    const std::string good = write_set_up(tolvane::SetUp{});
    // Works on a copy and replaces the first match only. If the text to replace is not there,
    // find() gives npos and replace() throws, so a row that no longer fits the written form fails
    // instead of testing the good line.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Row {
        std::string text;
        P::Field field;
        P::Kind kind;
        // The text quoted back to the user. For a missing field it is whatever stood in its place,
        // or empty at the end of the line; for double spaces and extra lines it is empty.
        std::string value;
    };
    // Fields are read in a fixed order, so without ifus the reader meets "cases=100" and reports
    // ifus missing. Numbers have one spelling: no leading zero, and a sign on a speed other than 0
    // but not on a count. Eleven digits are not a count at all, while nine are read and found too
    // many. A value runs to the next space, so a tab stays inside it. Line breaks are reported
    // ahead of the field they fall in.
    const Row rows[] = {
        {"", P::LINE, P::NOT_A_SET_UP, ""},
        {"hello world", P::LINE, P::NOT_A_SET_UP, "hello"},
        {with("setup 1", "setup 3"), P::VERSION, P::UNKNOWN, "3"},
        {with("setup 1", "setup 2"), P::SPAN, P::MISSING, ""},
        {with("setup 1", "setup 2") + " span=1800 standing=0 help=maybe par=60", P::HELP, P::UNKNOWN,
         "maybe"},
        {with("setup 1", "setup 2") + " span=59 standing=0 help=shown par=60", P::SPAN, P::LESS_THAN, "59"},
        {with("setup 1", "setup 2") + " span=600 standing=601 help=shown par=60", P::STANDING, P::MORE_THAN,
         "601"},
        {with("setup 1", "setup 2") + " span=600 standing=0 help=shown par=601", P::PAR, P::MORE_THAN, "601"},
        {with("setup 1", "setup 2") + " span=600  standing=0 help=shown par=60", P::STANDING, P::TWO_SPACES,
         ""},
        {with("setup 1", "setup 2") + " span=600 standing=0 help=shown", P::PAR, P::MISSING, ""},
        {with("setup 1", "setup 2") + " span=600 standing=0 help=shown par=60 x", P::PAR, P::LEFT_OVER, "x"},
        {with("setup 1", "setup 2") + " span=600 standing=0 help=shown par=60  x", P::PAR, P::LEFT_OVER,
         " x"},
        {good + " span=600 standing=0 help=shown par=60", P::PALLET, P::LEFT_OVER,
         "span=600 standing=0 help..."},
        {with("setup 1", "setup one"), P::VERSION, P::NOT_A_COUNT, "one"},
        {"tolvane-setup", P::VERSION, P::NOT_A_COUNT, ""},
        {with("mode=4-Pack", "mode=3-Pack"), P::MODE, P::UNKNOWN, "3-Pack"},
        {with("speed=0", "speed=+0"), P::SPEED, P::NOT_A_COUNT, "+0"},
        {with("speed=0", "speed=2"), P::SPEED, P::NOT_A_COUNT, "2"},
        {with("speed=0", "speed=+16"), P::SPEED, P::MORE_THAN, "+16"},
        {with("cartons=1000", "cartons=1200"), P::CARTONS, P::MORE_THAN, "1200"},
        {with("cartons=1000", "cartons=0100"), P::CARTONS, P::NOT_A_COUNT, "0100"},
        {with("cartons=1000", "cartons=-5"), P::CARTONS, P::NOT_A_COUNT, "-5"},
        {with("cartons=1000", "cartons=99999999999"), P::CARTONS, P::NOT_A_COUNT, "99999999999"},
        {with("cartons=1000", "cartons=999999999"), P::CARTONS, P::MORE_THAN, "999999999"},
        {with(" ifus=2000", ""), P::IFUS, P::MISSING, "cases=100"},
        {with(" ifus", "  ifus"), P::IFUS, P::TWO_SPACES, ""},
        {with(" 1 ", " 1  "), P::MODE, P::TWO_SPACES, ""},
        {with("setup ", "setup  "), P::VERSION, P::TWO_SPACES, ""},
        {with("pallet=0", "pallet=0\n" + good), P::LINE, P::LINES, ""},
        {with("cartons=1000", "cartons=1\r\n000"), P::LINE, P::LINES, ""},
        {with("ifus=", "IFUS="), P::IFUS, P::MISSING, "IFUS=2000"},
        {with("pallet=0", "pallet=0 more"), P::PALLET, P::LEFT_OVER, "more"},
        {with("case=0", "case=18"), P::CASE, P::MORE_THAN, "18"},
        {with("trays=50", "trays=0"), P::TRAY, P::NOT_WITHOUT, "27"},
        {with("pallet=0", "pallet=0\tx"), P::PALLET, P::NOT_A_COUNT, "0\tx"},
    };
    for (const Row& row : rows) {
        const auto read = read_set_up(row.text);
        // Null when the reader took the text as a set-up, which is the failure the assertion below
        // catches before the pointer is used.
        const auto* p = std::get_if<SetUpProblem>(&read);
        ASSERT_NE(p, nullptr) << row.text;
        EXPECT_EQ(p->field, row.field) << row.text;
        EXPECT_EQ(p->kind, row.kind) << row.text;
        EXPECT_EQ(p->value, row.value) << row.text;
    }
    // Surrounding white space and a line end aside.
    for (const std::string& text : {good + "\n", good + "\r\n", "  " + good + "\t ", good})
        EXPECT_TRUE(std::holds_alternative<tolvane::SetUp>(read_set_up(text))) << text;
    // A long value is quoted short, cut between two characters.
    const auto long_one = read_set_up(with("mode=4-Pack", "mode=" + std::string(1000, 'x')));
    // The limit counts bytes, the dots included. In the row above, 24 bytes are kept and three
    // dots added, 27 in all.
    EXPECT_LT(std::get<SetUpProblem>(long_one).value.size(), 30u);
    // Shifting the two-byte characters by 0 to 3 single bytes puts a cut at a fixed byte inside a
    // character for one parity of the lead, so a reader that ignores character bounds is caught.
    for (std::size_t lead = 0; lead < 4; ++lead) {
        std::string umlauts(lead, 'x');
        for (int i = 0; i < 20; ++i)
            umlauts += "\xc3\xa4";  // ä, two bytes each
        const auto cut = read_set_up(with("mode=4-Pack", "mode=" + umlauts));
        const std::string value = std::get<SetUpProblem>(cut).value;
        EXPECT_EQ(value.substr(value.size() - 3), "...") << lead;
        // What remains without the dots and the lead is made of two-byte characters, so it must be
        // even: with a lead of 1, 22 bytes are eleven characters, and 23 would end in half of one.
        EXPECT_EQ((value.size() - 3 - lead) % 2, 0u) << "a character cut in two: " << lead;
    }
    // Two lines are counted as lines, a line end of either kind.
    const auto lines = read_set_up(good + "\n" + good + "\r\n" + good + "\r" + good);
    // A "\r\n" is one line end and a "\r" alone is one too, so three ends make four lines;
    // counting both bytes of the pair would give five.
    EXPECT_EQ(std::get<SetUpProblem>(lines).limit, 4);
}

// Every set-up within the rules is written in the form and read back the
// same: version 1 without a goal, version 2 with one.
TEST(SetUpText, EverySetUpReadsBackAsWritten)
{
    // A fixed seed, so that a failure comes again on the next run with the same library.
    std::mt19937 random(29);
    for (int i = 0; i < 2000; ++i) {
        tolvane::SetUp s = testing::any_set_up(random);
        if (i % 2) {
            auto pick = [&](int low, int high) {
                return std::uniform_int_distribution<int>(low, high)(random);
            };
            // The span is drawn first because the standing time may not exceed it.
            const int span = pick(SHORTEST_SPAN, LONGEST_SPAN);
            s.goal = Goal{.span = span,
                          .standing = pick(0, span),
                          .help = pick(0, 1) == 1,
                          .par_reaction = pick(0, SLOWEST_REACTION)};
        }
        // Fifteen characters take in the name, the space and the version digit.
        EXPECT_EQ(write_set_up(s).substr(0, 15), s.goal ? "tolvane-setup 2" : "tolvane-setup 1");
        // Asserted before reading, so that a bad random set-up is not mistaken for a fault of the
        // reader.
        ASSERT_EQ(check(s), std::nullopt) << write_set_up(s);
        const auto read = read_set_up(write_set_up(s));
        ASSERT_TRUE(std::holds_alternative<tolvane::SetUp>(read)) << write_set_up(s);
        EXPECT_EQ(std::get<tolvane::SetUp>(read), s);
    }
}

// Random lines and lines mutated from good ones: the reader never fails but
// in one of its answers, and every line it takes is written back byte for
// byte (white space round it aside). Run under the sanitizers too.
TEST(SetUpText, FuzzedLinesAreTakenWholeOrNamed)
{
    std::mt19937 random(2026);
    // Gives 0 to n - 1. It must not be called with 0: n is unsigned, and n - 1 would wrap to the
    // largest value.
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    // Mostly characters of the written form, so that random text comes near it, with white space,
    // a control character and bytes that do not make whole UTF-8 characters when drawn alone.
    const std::string alphabet =
        "tolvane-setup 1234567890=+-modespdraycrtnifuspallet4P1kx\t\r\n \x01\xff\xc3\xa4";
    long taken = 0;
    constexpr int LINES = 120'000;
    for (int i = 0; i < LINES; ++i) {
        std::string text;
        // One text in four is random from end to end and may be empty; the others are good lines
        // with up to three edits.
        if (i % 4 == 0) {
            for (std::size_t n = pick(140); n > 0; --n)
                text += alphabet[pick(alphabet.size())];
        } else {
            text = write_set_up(testing::any_set_up(random));
            for (std::size_t n = pick(4); n > 0; --n) {
                // The position may be one past the end, where an insertion appends.
                const std::size_t at = pick(text.size() + 1);
                switch (pick(4)) {
                    case 0:
                        text.insert(at, 1, alphabet[pick(alphabet.size())]);
                        break;
                    case 1:
                        if (at < text.size())
                            text.erase(at, 1);
                        break;
                    case 2:
                        // The place past the end holds the string's terminator, which must not be
                        // overwritten.
                        if (at < text.size())
                            text[at] = alphabet[pick(alphabet.size())];
                        break;
                    default:
                        // Digits put beside a number make it larger or give it a leading zero: 12
                        // before the 7 of "cartons=7" makes 127, still a valid line.
                        text.insert(at, std::to_string(pick(3000)));
                }
            }
        }
        const auto read = read_set_up(text);
        if (const auto* s = std::get_if<tolvane::SetUp>(&read)) {
            ++taken;
            std::string trimmed = text;
            trimmed.erase(0, trimmed.find_first_not_of(" \t\r\n"));
            trimmed.erase(trimmed.find_last_not_of(" \t\r\n") + 1);
            // Shows that a set-up has one spelling: were "0100" taken as 100, it would be written
            // back as "100" and differ here.
            ASSERT_EQ(write_set_up(*s), trimmed) << text;
            ASSERT_EQ(check(*s), std::nullopt) << text;
        }
    }
    std::printf("%d lines read, %ld taken as set-ups\n", LINES, taken);
    // Guards against a test that passes because nothing is taken. About a quarter of the 90,000
    // edited lines get no edit, so some 22,500 should be, far above this floor.
    EXPECT_GT(taken, 1000);
}

// Each ready starting point makes the supply or buffer it names the first to
// stop the line, within minutes at 100 %, in either mode; "Two stops at
// once" stops it for two at once.
TEST(SetUp, EachStartingPointStopsTheLineAsItsNameSays)
{
    // In the order of PRESETS. The last one stops for two reasons at once, and the one the status
    // shows is the cartons.
    const StopReason first[] = {
        StopReason::NO_INFEED_TRAYS, StopReason::OUTFEED_FULL, StopReason::NO_CARTONS, StopReason::NO_IFUS,
        StopReason::NO_CASES,        StopReason::PALLET_FULL,  StopReason::NO_CARTONS};
    // A starting point added without its reason here would make the loop read past the end of the
    // array.
    static_assert(std::size(first) == PRESETS.size());
    for (std::size_t i = 0; i < PRESETS.size(); ++i)
        for (PackMode mode : PACK_MODES) {
            tolvane::SetUp s;
            s.mode = mode;
            s = with_levels(s, PRESETS[i].levels);
            EXPECT_EQ(set_up_name(s), PRESETS[i].name);
            PackagingLine line;
            FakeTimer timer(line);
            line.apply(s);
            line.start();
            // The Start runs the first tick itself, so it is added to those the timer ran. The
            // large number is a bound, so that a line that does not stop fails below instead of
            // hanging.
            const long ticks = 1 + timer.run(100'000);
            EXPECT_EQ(line.status.stop_reason(), first[i]) << PRESETS[i].name << ", " << mode;
            EXPECT_LE(ticks, 5 * 60) << PRESETS[i].name << ", " << mode;
            int holding = 0;
            // Counts the reasons that hold now, shown in the status or not, which is how a second
            // stop behind the first is seen.
            for (const Supply& supply : SUPPLIES)
                holding += line.holds(supply.stop);
            EXPECT_EQ(holding, i + 1 == PRESETS.size() ? 2 : 1) << PRESETS[i].name << ", " << mode;
        }
    // One level changed is enough to lose the starting point's name, and the plain defaults have
    // no name at all, so callers must expect null.
    tolvane::SetUp own = with_levels(tolvane::SetUp{}, PRESETS[2].levels);
    own.cartons = 26;
    EXPECT_STREQ(set_up_name(own), "Own set-up");
    EXPECT_EQ(set_up_name(tolvane::SetUp{}), nullptr);
    // A starting point brings its own carton and case, whatever the set-up
    // had, in the set-up's mode and speed.
    tolvane::SetUp mine;
    mine.carton = 2;
    mine.case_cartons = 5;
    mine.speed_steps = 3;
    // The carton goes from 2 to 0 and the case from 5 to 10, both from the starting point, while
    // the 3 presses stay.
    const tolvane::SetUp pallet = with_levels(mine, PRESETS[5].levels);
    EXPECT_EQ(pallet.carton, 0);
    EXPECT_EQ(pallet.case_cartons, 10);
    EXPECT_EQ(pallet.speed_steps, 3);
    EXPECT_STREQ(set_up_name(pallet), "Pallet nearly full");
}

}  // namespace
}  // namespace tolvane
