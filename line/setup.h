// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "constants.h"
#include "status.h"

namespace tolvane {

// An exercise's goal: keep the line running for a span of line time from
// the first Start (running and standing alike), standing no longer than
// allowed; whether the trainee sees the forecasts; and the reaction time of
// the model operator whose run is the par.
struct Goal {
    int span = 1800;        // seconds
    int standing = 0;       // seconds of standing allowed, in all
    bool help = true;       // the countdowns, the forecast and what is said of them
    int par_reaction = 60;  // seconds: the reaction time of the operator whose run is the par
    bool operator==(const Goal&) const = default;
};
inline constexpr int SHORTEST_SPAN = 60;
inline constexpr int LONGEST_SPAN = 24 * 3600;

// The state a run starts from: every supply's and buffer's level, the
// progress of the carton, the case and the pallet, the mode and the speed.
// Reset returns to it; a change of mode returns to it in the new mode. The
// defaults are the line's start values.
struct SetUp {
    int trays = MAX_INFEED_TRAYS;  // at the infeed, all full but the active one
    int active_tray = TRAY_SIZE;   // devices in the active tray; 0 with no trays
    int outfeed = 0;               // empty trays on the outfeed
    int cartons = START_CARTONS;
    int ifus = START_IFUS;
    int cases = START_CASES;
    int carton = 0;        // devices in the current carton
    int case_cartons = 0;  // cartons in the current case
    int pallet = 0;        // cases on the pallet
    PackMode mode = PackMode::FOUR_PACK;
    // Presses of Speed +10% from 100 % (of Speed -10% where below 0), so
    // that the speed factor has exactly the bits pressing gives.
    int speed_steps = 0;
    // An exercise's goal, where the trainer gave one.
    std::optional<Goal> goal = std::nullopt;
    bool operator==(const SetUp&) const = default;
};

inline constexpr int FEWEST_SPEED_STEPS = -22;  // 9.8 %
inline constexpr int MOST_SPEED_STEPS = 15;     // 417.7 %

// The speed factor of so many presses: 1.0 multiplied by 1.1 (or by 0.9)
// that many times, as pressing gives it.
double speed_factor_of(int steps);
// The speed of so many presses, as a percentage of the nominal speed.
inline double speed_percent(int steps) { return speed_factor_of(steps) * 100; }
// The presses whose factor is nearest `factor`, within those a set-up takes.
int nearest_speed_steps(double factor);

// The set-up's carton and case progress where it fits `mode`, else none
// (a change of mode to one with a smaller ratio starts them empty).
int carton_in(const SetUp& set_up, PackMode mode);
int case_cartons_in(const SetUp& set_up, PackMode mode);

// The line as it stands now, as a set-up (its speed the nearest presses; a
// case waiting past its ratio as a full one less a carton).
class PackagingLine;
SetUp set_up_of(const PackagingLine& line);

// What is wrong with a set-up, or with a line of text that should be one.
struct SetUpProblem {
    enum Field : std::uint8_t {
        LINE,  // the line as a whole: not a set-up
        VERSION,
        MODE,
        SPEED,
        TRAYS,
        TRAY,
        OUTFEED,
        CARTONS,
        IFUS,
        CASES,
        CARTON,
        CASE,
        PALLET,
        SPAN,  // the goal's
        STANDING,
        HELP,
        PAR,
    };
    enum Kind : std::uint8_t {
        NOT_A_SET_UP,  // it does not begin as a set-up does
        UNKNOWN,       // a version (or mode, or help) this program does not know
        MISSING,       // the field is not where it should be
        NOT_A_COUNT,   // not a whole number as the grammar writes it
        MORE_THAN,     // above `limit`
        LESS_THAN,     // below `limit`
        NOT_WITHOUT,   // the active tray given while the infeed holds no tray
        LEFT_OVER,     // text after the field, the line's last
        TWO_SPACES,    // two spaces in a row before the field
        LINES,         // more than one line (`limit` of them)
    };
    Field field;
    Kind kind;
    std::string value;  // as written (cut short if long, between two characters)
    int limit = 0;
    PackMode mode = PackMode::FOUR_PACK;  // whose ratio bounds the carton or case
    bool operator==(const SetUpProblem&) const = default;
};

// How a field's value is written in the line of text.
enum class Grammar : std::uint8_t {
    MODE,   // "4-Pack" or "1-Pack"
    STEPS,  // "0", or a sign and a count: presses of Speed +10% or Speed -10%
    COUNT,  // "0", or digits without a leading zero
    SHOWN,  // "shown" or "hidden"
};

// Every field of the line of text, one row each in its order: the set-up's,
// then the goal's (version 2). The reader, the writer, the checker and the
// set-up window's form all read this table, and a refusal names its row by
// its field. Each field's bounds may hang on the rest of the set-up (the
// current carton's on the mode, the standing allowed on the span); a field
// that does not apply (the active tray where the infeed holds no tray) is 0.
struct SetUpField {
    SetUpProblem::Field field;
    std::string_view key;  // in the line of text, before "="
    Grammar grammar;
    int SetUp::*number;  // a set-up's number, if it is one
    int Goal::*goal;     // a goal's, if it is one
    int (*least)(const SetUp&);
    int (*most)(const SetUp&);
    bool (*applies)(const SetUp&);  // none: always
};
inline constexpr std::size_t SET_UP_FIELD_COUNT = 11;
inline constexpr std::size_t GOAL_FIELD_COUNT = 4;
extern const std::array<SetUpField, SET_UP_FIELD_COUNT + GOAL_FIELD_COUNT> SET_UP_FIELDS;
// A field's place among the rows (any field but the line and the version,
// which have none), and its row.
inline constexpr std::size_t field_index(SetUpProblem::Field field)
{
    return static_cast<std::size_t>(field - SetUpProblem::MODE);
}
const SetUpField& set_up_field(SetUpProblem::Field field);
// The field's number in the set-up, if it is a number and the set-up has it
// (a goal's where the set-up has a goal); and setting it.
std::optional<int> number_in(const SetUpField& field, const SetUp& set_up);
void set_number(const SetUpField& field, SetUp& set_up, int value);

// The first field of a set-up that breaks the line's rules, if any: the
// ranges a line can hold (the active tray from 1 to 27 where there are
// trays, the current carton and case below their mode's ratio, the pallet
// from 0 to 60 cases) and the speed from -22 to +15 presses.
std::optional<SetUpProblem> check(const SetUp& set_up);

// The set-up as one line of text, the same in every language; read_set_up
// reads exactly that form back (surrounding white space and a line end
// aside), so that every line it accepts is written back byte for byte:
//   tolvane-setup 1 mode=4-Pack speed=+2 trays=50 tray=27 outfeed=0 cartons=1000 ifus=2000
//   cases=100 carton=0 case=0 pallet=0
// (one line). A set-up with a goal is version 2: version 1's fields, then
//   span=1800 standing=0 help=shown par=60
// docs/design.md gives the grammar.
inline constexpr int SET_UP_VERSION = 1;
inline constexpr int GOAL_VERSION = 2;
std::string write_set_up(const SetUp& set_up);
std::variant<SetUp, SetUpProblem> read_set_up(std::string_view text);

// Ready starting points for exercises: levels that make one supply or
// buffer the first to stop within minutes at 100 % (the mode and speed are
// the trainer's). Their names are the line's texts, for translation.
struct Preset {
    const char* name;
    SetUp levels;
    // An exercise from it: the situation in a sentence, and its goal.
    const char* situation;  // "The cartons are nearly out."
    Goal goal;
};
extern const std::array<Preset, 7> PRESETS;

// The name of the starting point whose levels the set-up has, the defaults'
// none; "Own set-up" for levels of no starting point's.
const char* set_up_name(const SetUp& set_up);
// The set-up with the levels of `preset` and its own mode, speed and goal.
SetUp with_levels(const SetUp& set_up, const SetUp& levels);
// The goal an exercise from the set-up has: its own, else its starting
// point's, else the default.
Goal goal_of(const SetUp& set_up);
// The situation an exercise from the set-up starts in, in a sentence: its
// starting point's, or the defaults', or an own set-up's.
const char* situation_of(const SetUp& set_up);

}  // namespace tolvane
