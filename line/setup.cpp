// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "packaging_line.h"
#include "supplies.h"

namespace tolvane {

namespace {

int devices_per_carton(PackMode mode)
{
    return mode == PackMode::FOUR_PACK ? FOUR_PACK_DEVICES_PER_CARTON : ONE_PACK_DEVICES_PER_CARTON;
}

int cartons_per_case(PackMode mode)
{
    return mode == PackMode::FOUR_PACK ? FOUR_PACK_CARTONS_PER_CASE : ONE_PACK_CARTONS_PER_CASE;
}

constexpr std::string_view HEAD = "tolvane-setup";

// A goal's fields, after the set-up's, in version 2.
struct GoalField {
    SetUpProblem::Field field;
    std::string_view key;
    int Goal::*number;  // none for help, "shown" or "hidden"
};
constexpr std::array<GoalField, 4> GOAL_FIELDS = {{
    {SetUpProblem::SPAN, "span", &Goal::span},
    {SetUpProblem::STANDING, "standing", &Goal::standing},
    {SetUpProblem::HELP, "help", nullptr},
    {SetUpProblem::PAR, "par", &Goal::par},
}};

// The value of `word` if it is `key=value`.
std::optional<std::string_view> value_of(std::string_view word, std::string_view key)
{
    if (word.size() <= key.size() || word.substr(0, key.size()) != key || word[key.size()] != '=')
        return std::nullopt;
    return word.substr(key.size() + 1);
}

// A value as the problem quotes it: whole, or its start if long, cut
// between two characters (never inside one's UTF-8 bytes).
std::string quoted(std::string_view value)
{
    constexpr std::size_t MOST = 24;
    if (value.size() <= MOST)
        return std::string(value);
    std::size_t cut = MOST;
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(value.substr(0, cut)) + "...";
}

// A count as the grammar writes it: "0", or digits without a leading zero;
// at most nine of them, so that it fits an int.
std::optional<int> count(std::string_view text)
{
    if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A number of presses: "0", or a sign and a count other than 0.
std::optional<int> steps(std::string_view text)
{
    if (text == "0")
        return 0;
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-'))
        return std::nullopt;
    const std::optional<int> n = count(text.substr(1));
    if (!n || *n == 0)
        return std::nullopt;
    return text[0] == '-' ? -*n : *n;
}

std::string_view trimmed(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

SetUpProblem problem(SetUpProblem::Field field, SetUpProblem::Kind kind, std::string_view value = {},
                     int limit = 0, PackMode mode = PackMode::FOUR_PACK)
{
    return {field, kind, quoted(value), limit, mode};
}

int zero(const SetUp&) { return 0; }
template <int N>
int fixed(const SetUp&)
{
    return N;
}
bool has_trays(const SetUp& s) { return s.trays > 0; }
int least_tray(const SetUp& s) { return has_trays(s) ? 1 : 0; }
int most_carton(const SetUp& s) { return devices_per_carton(s.mode) - 1; }
int most_case(const SetUp& s) { return cartons_per_case(s.mode) - 1; }

}  // namespace

const std::array<SetUpField, 11> SET_UP_FIELDS = {{
    {SetUpProblem::MODE, "mode", nullptr, zero, zero, nullptr, TRANSLATABLE("SetUpWindow", "&Mode:"), nullptr,
     nullptr},
    {SetUpProblem::SPEED, "speed", &SetUp::speed_steps, fixed<FEWEST_SPEED_STEPS>, fixed<MOST_SPEED_STEPS>,
     nullptr, TRANSLATABLE("SetUpWindow", "S&peed:"),
     TRANSLATABLE("SetUpWindow", "speed: %1 is more presses of Speed +10% than a set-up takes (+%2)"),
     TRANSLATABLE("SetUpWindow", "speed: %1 is more presses of Speed -10% than a set-up takes (%2)")},
    {SetUpProblem::TRAYS, "trays", &SetUp::trays, zero, fixed<MAX_INFEED_TRAYS>, nullptr,
     TRANSLATABLE("SetUpWindow", "&Trays at the infeed:"),
     TRANSLATABLE("SetUpWindow", "trays: %1 is more than the infeed holds (%2)"),
     TRANSLATABLE("SetUpWindow", "%4: %1 is less than %2")},
    {SetUpProblem::TRAY, "tray", &SetUp::active_tray, least_tray, fixed<TRAY_SIZE>, has_trays,
     TRANSLATABLE("SetUpWindow", "Devices in the active tra&y:"),
     TRANSLATABLE("SetUpWindow", "tray: %1 is more than a tray holds (%2)"),
     TRANSLATABLE("SetUpWindow", "tray: %1 is fewer devices than an active tray holds (%2)")},
    {SetUpProblem::OUTFEED, "outfeed", &SetUp::outfeed, zero, fixed<MAX_OUTFEED_TRAYS>, nullptr,
     TRANSLATABLE("SetUpWindow", "Empty trays on the &outfeed:"),
     TRANSLATABLE("SetUpWindow", "outfeed: %1 is more than the outfeed holds (%2)"),
     TRANSLATABLE("SetUpWindow", "%4: %1 is less than %2")},
    {SetUpProblem::CARTONS, "cartons", &SetUp::cartons, zero, fixed<START_CARTONS>, nullptr,
     TRANSLATABLE("SetUpWindow", "&Cartons in the magazine:"),
     TRANSLATABLE("SetUpWindow", "cartons: %1 is more than the magazine holds (%2)"),
     TRANSLATABLE("SetUpWindow", "%4: %1 is less than %2")},
    {SetUpProblem::IFUS, "ifus", &SetUp::ifus, zero, fixed<START_IFUS>, nullptr,
     TRANSLATABLE("SetUpWindow", "&IFUs in the loader:"),
     TRANSLATABLE("SetUpWindow", "ifus: %1 is more than the loader holds (%2)"),
     TRANSLATABLE("SetUpWindow", "%4: %1 is less than %2")},
    {SetUpProblem::CASES, "cases", &SetUp::cases, zero, fixed<START_CASES>, nullptr,
     TRANSLATABLE("SetUpWindow", "Ca&ses in the magazine:"),
     TRANSLATABLE("SetUpWindow", "cases: %1 is more than the magazine holds (%2)"),
     TRANSLATABLE("SetUpWindow", "%4: %1 is less than %2")},
    {SetUpProblem::CARTON, "carton", &SetUp::carton, zero, most_carton, nullptr,
     TRANSLATABLE("SetUpWindow", "Devices in the current ca&rton:"),
     TRANSLATABLE("SetUpWindow", "carton: %1 is more than a %3 carton holds before it closes (%2)"),
     TRANSLATABLE("SetUpWindow", "%4: %1 is less than %2")},
    {SetUpProblem::CASE, "case", &SetUp::case_cartons, zero, most_case, nullptr,
     TRANSLATABLE("SetUpWindow", "Cartons in the current cas&e:"),
     TRANSLATABLE("SetUpWindow", "case: %1 is more than a %3 case holds before it closes (%2)"),
     TRANSLATABLE("SetUpWindow", "%4: %1 is less than %2")},
    {SetUpProblem::PALLET, "pallet", &SetUp::pallet, zero, fixed<PALLET_CAPACITY>, nullptr,
     TRANSLATABLE("SetUpWindow", "Cases on the pa&llet:"),
     TRANSLATABLE("SetUpWindow", "pallet: %1 is more than the pallet holds (%2)"),
     TRANSLATABLE("SetUpWindow", "%4: %1 is less than %2")},
}};

const SetUpField& set_up_field(SetUpProblem::Field field)
{
    return *std::find_if(SET_UP_FIELDS.begin(), SET_UP_FIELDS.end(),
                         [field](const SetUpField& f) { return f.field == field; });
}

double speed_factor_of(int steps)
{
    double factor = 1.0;
    for (int i = 0; i < std::abs(steps); ++i)
        factor *= steps > 0 ? 1.1 : 0.9;
    return factor;
}

int nearest_speed_steps(double factor)
{
    int nearest = FEWEST_SPEED_STEPS;
    for (int steps = FEWEST_SPEED_STEPS; steps <= MOST_SPEED_STEPS; ++steps)
        if (std::abs(speed_factor_of(steps) - factor) < std::abs(speed_factor_of(nearest) - factor))
            nearest = steps;
    return std::isnan(factor) ? 0 : nearest;
}

int carton_in(const SetUp& set_up, PackMode mode)
{
    return set_up.carton < devices_per_carton(mode) ? set_up.carton : 0;
}

int case_cartons_in(const SetUp& set_up, PackMode mode)
{
    return set_up.case_cartons < cartons_per_case(mode) ? set_up.case_cartons : 0;
}

SetUp set_up_of(const PackagingLine& line)
{
    SetUp s;
    s.trays = static_cast<int>(line.infeed_trays.size());
    s.active_tray = line.infeed_trays.empty() ? 0 : line.infeed_trays.front();
    s.outfeed = line.outfeed_trays;
    s.cartons = line.cartons;
    s.ifus = line.ifus;
    s.cases = line.cases;
    s.carton = line.current_carton_devices;
    s.case_cartons = std::min(line.current_case_cartons, line.cartons_per_case() - 1);
    s.pallet = line.pallet_cases;
    s.mode = line.mode;
    s.speed_steps = nearest_speed_steps(line.speed_factor);
    return s;
}

namespace {

// A number as the line of text writes it: the speed with its sign.
std::string written(const SetUpField& f, int value)
{
    return (f.field == SetUpProblem::SPEED && value > 0 ? "+" : "") + std::to_string(value);
}

}  // namespace

std::optional<SetUpProblem> check(const SetUp& s)
{
    using P = SetUpProblem;
    for (const SetUpField& f : SET_UP_FIELDS) {
        if (!f.number)
            continue;
        const int value = s.*f.number;
        if (f.applies && !f.applies(s) && value != 0)
            return problem(f.field, P::NOT_WITHOUT, written(f, value));
        if (value > f.most(s))
            return problem(f.field, P::MORE_THAN, written(f, value), f.most(s), s.mode);
        if (value < f.least(s))
            return problem(f.field, P::LESS_THAN, written(f, value), f.least(s), s.mode);
    }
    if (!s.goal)
        return std::nullopt;
    const Goal& g = *s.goal;
    if (g.span > LONGEST_SPAN)
        return problem(P::SPAN, P::MORE_THAN, std::to_string(g.span), LONGEST_SPAN);
    if (g.span < SHORTEST_SPAN)
        return problem(P::SPAN, P::LESS_THAN, std::to_string(g.span), SHORTEST_SPAN);
    if (g.standing > g.span)
        return problem(P::STANDING, P::MORE_THAN, std::to_string(g.standing), g.span);
    if (g.standing < 0)
        return problem(P::STANDING, P::LESS_THAN, std::to_string(g.standing), 0);
    if (g.par > SLOWEST_PAR)
        return problem(P::PAR, P::MORE_THAN, std::to_string(g.par), SLOWEST_PAR);
    if (g.par < 0)
        return problem(P::PAR, P::LESS_THAN, std::to_string(g.par), 0);
    return std::nullopt;
}

std::string write_set_up(const SetUp& s)
{
    std::string text = std::string(HEAD) + " " + std::to_string(s.goal ? GOAL_VERSION : SET_UP_VERSION);
    for (const SetUpField& f : SET_UP_FIELDS)
        text += " " + std::string(f.key) + "=" +
                (f.number ? written(f, s.*f.number) : std::string(tolvane::text(s.mode)));
    if (s.goal)
        for (const GoalField& f : GOAL_FIELDS)
            text += " " + std::string(f.key) + "=" +
                    (f.number       ? std::to_string(*s.goal.*f.number)
                     : s.goal->help ? "shown"
                                    : "hidden");
    return text;
}

std::variant<SetUp, SetUpProblem> read_set_up(std::string_view line)
{
    using P = SetUpProblem;
    const std::string_view text = trimmed(line);
    if (text.find_first_of("\r\n") != std::string_view::npos) {
        int lines = 1;
        for (std::size_t i = 0; i < text.size(); ++i)
            lines += text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
        return problem(P::LINE, P::LINES, {}, lines);
    }
    std::vector<std::string_view> words;
    for (std::size_t from = 0;;) {
        const std::size_t space = text.find(' ', from);
        words.push_back(
            text.substr(from, space == std::string_view::npos ? std::string_view::npos : space - from));
        if (space == std::string_view::npos)
            break;
        from = space + 1;
    }
    if (words[0] != HEAD)
        return problem(P::LINE, P::NOT_A_SET_UP, words[0]);
    // Two spaces in a row leave an empty word before the field that follows.
    for (std::size_t i = 1; i < words.size(); ++i)
        if (words[i].empty())
            return problem(i == 1                         ? P::VERSION
                           : i - 2 < SET_UP_FIELDS.size() ? SET_UP_FIELDS[i - 2].field
                           : i - 2 < SET_UP_FIELDS.size() + GOAL_FIELDS.size()
                               ? GOAL_FIELDS[i - 2 - SET_UP_FIELDS.size()].field
                               : P::LINE,
                           P::TWO_SPACES);
    const std::optional<int> version = words.size() < 2 ? std::nullopt : count(words[1]);
    if (version != SET_UP_VERSION && version != GOAL_VERSION)
        return problem(P::VERSION, !version ? P::NOT_A_COUNT : P::UNKNOWN,
                       words.size() < 2 ? std::string_view() : words[1], GOAL_VERSION);
    const std::size_t goal_words = version == GOAL_VERSION ? GOAL_FIELDS.size() : 0;
    SetUp s;
    for (std::size_t i = 0; i < SET_UP_FIELDS.size(); ++i) {
        const SetUpField& f = SET_UP_FIELDS[i];
        const std::string_view word = i + 2 < words.size() ? words[i + 2] : std::string_view();
        const std::optional<std::string_view> value = value_of(word, f.key);
        if (!value)
            return problem(f.field, P::MISSING, word);
        if (!f.number) {
            if (value == tolvane::text(PackMode::FOUR_PACK) || value == tolvane::text(PackMode::ONE_PACK))
                s.mode =
                    value == tolvane::text(PackMode::FOUR_PACK) ? PackMode::FOUR_PACK : PackMode::ONE_PACK;
            else
                return problem(f.field, P::UNKNOWN, *value);
            continue;
        }
        const std::optional<int> n = f.field == P::SPEED ? steps(*value) : count(*value);
        if (!n)
            return problem(f.field, P::NOT_A_COUNT, *value);
        s.*f.number = *n;
    }
    if (goal_words > 0) {
        Goal g;
        for (std::size_t i = 0; i < GOAL_FIELDS.size(); ++i) {
            const GoalField& f = GOAL_FIELDS[i];
            const std::size_t at = SET_UP_FIELDS.size() + 2 + i;
            const std::string_view word = at < words.size() ? words[at] : std::string_view();
            const std::optional<std::string_view> value = value_of(word, f.key);
            if (!value)
                return problem(f.field, P::MISSING, word);
            if (!f.number) {
                if (value != "shown" && value != "hidden")
                    return problem(f.field, P::UNKNOWN, *value);
                g.help = value == "shown";
                continue;
            }
            const std::optional<int> n = count(*value);
            if (!n)
                return problem(f.field, P::NOT_A_COUNT, *value);
            g.*f.number = *n;
        }
        s.goal = g;
    }
    if (words.size() > SET_UP_FIELDS.size() + goal_words + 2)
        return problem(P::LINE, P::LEFT_OVER, words[SET_UP_FIELDS.size() + goal_words + 2]);
    if (const std::optional<SetUpProblem> p = check(s))
        return *p;
    return s;
}

// At 100 % each stops the line first within about two minutes in either
// mode, by the supply or buffer its name gives (the tests see that it does).
// Each gives only the levels it takes from the defaults. As an exercise,
// each keeps the line running for half an hour with no stop, but the
// pallet's: a full pallet stops the line whatever the trainee does, and is
// allowed a minute to be replaced.
const std::array<Preset, 7> PRESETS = {{
    {TRANSLATABLE("Line", "Infeed nearly empty"),
     {.trays = 3},
     TRANSLATABLE("Line", "The infeed is nearly empty."),
     {}},
    {TRANSLATABLE("Line", "Outfeed nearly full"),
     {.outfeed = 46},
     TRANSLATABLE("Line", "The tray outfeed is nearly full."),
     {}},
    {TRANSLATABLE("Line", "Cartons nearly out"),
     {.cartons = 25},
     TRANSLATABLE("Line", "The cartons are nearly out."),
     {}},
    {TRANSLATABLE("Line", "IFUs nearly out"),
     {.ifus = 30},
     TRANSLATABLE("Line", "The IFUs are nearly out."),
     {}},
    {TRANSLATABLE("Line", "Cases nearly out"),
     {.cases = 1, .case_cartons = 10},
     TRANSLATABLE("Line", "The cases are nearly out."),
     {}},
    {TRANSLATABLE("Line", "Pallet nearly full"),
     {.case_cartons = 10, .pallet = 59},
     TRANSLATABLE("Line", "The pallet is nearly full."),
     {.standing = 60}},
    {TRANSLATABLE("Line", "Two stops at once"),
     {.cartons = 30, .ifus = 30},
     TRANSLATABLE("Line", "The cartons and the IFUs are nearly out, both at once."),
     {}},
}};

SetUp with_levels(const SetUp& set_up, const SetUp& levels)
{
    SetUp s = levels;
    s.mode = set_up.mode;
    s.speed_steps = set_up.speed_steps;
    s.goal = set_up.goal;
    s.carton = carton_in(levels, set_up.mode);
    s.case_cartons = case_cartons_in(levels, set_up.mode);
    return s;
}

const char* set_up_name(const SetUp& set_up)
{
    if (with_levels(set_up, SetUp{}) == set_up)
        return nullptr;
    for (const Preset& preset : PRESETS)
        if (with_levels(set_up, preset.levels) == set_up)
            return preset.name;
    return TRANSLATABLE("Line", "Own set-up");
}

namespace {

const Preset* preset_of(const SetUp& set_up)
{
    for (const Preset& preset : PRESETS)
        if (with_levels(set_up, preset.levels) == set_up)
            return &preset;
    return nullptr;
}

}  // namespace

Goal goal_of(const SetUp& set_up)
{
    if (set_up.goal)
        return *set_up.goal;
    const Preset* preset = preset_of(set_up);
    return preset ? preset->goal : Goal{};
}

const char* situation_of(const SetUp& set_up)
{
    if (with_levels(set_up, SetUp{}) == set_up)
        return TRANSLATABLE("Line", "The line starts from its start values.");
    const Preset* preset = preset_of(set_up);
    return preset ? preset->situation
                  : TRANSLATABLE("Line", "The line starts from a set-up of the trainer's.");
}

}  // namespace tolvane
