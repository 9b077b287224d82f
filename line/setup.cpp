// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <vector>

#include "packaging_line.h"
#include "supplies.h"

namespace tolvane {

namespace {

constexpr std::string_view HEAD = "tolvane-setup";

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

constexpr int zero(const SetUp&) { return 0; }
template <int N>
int fixed(const SetUp&)
{
    return N;
}
bool has_trays(const SetUp& s) { return s.trays > 0; }
int least_tray(const SetUp& s) { return has_trays(s) ? 1 : 0; }
int most_carton(const SetUp& s) { return devices_per_carton(s.mode) - 1; }
int most_case(const SetUp& s) { return cartons_per_case(s.mode) - 1; }
// The standing allowed is at most the span, all of it.
int most_standing(const SetUp& s) { return s.goal ? s.goal->span : LONGEST_SPAN; }

using P = SetUpProblem;
using G = Grammar;

}  // namespace

constexpr std::array<SetUpField, SET_UP_FIELD_COUNT + GOAL_FIELD_COUNT> SET_UP_FIELDS = {{
    {P::MODE, "mode", G::MODE, nullptr, nullptr, zero, zero, nullptr},
    {P::SPEED, "speed", G::STEPS, &SetUp::speed_steps, nullptr, fixed<FEWEST_SPEED_STEPS>,
     fixed<MOST_SPEED_STEPS>, nullptr},
    {P::TRAYS, "trays", G::COUNT, &SetUp::trays, nullptr, zero, fixed<MAX_INFEED_TRAYS>, nullptr},
    {P::TRAY, "tray", G::COUNT, &SetUp::active_tray, nullptr, least_tray, fixed<TRAY_SIZE>, has_trays},
    {P::OUTFEED, "outfeed", G::COUNT, &SetUp::outfeed, nullptr, zero, fixed<MAX_OUTFEED_TRAYS>, nullptr},
    {P::CARTONS, "cartons", G::COUNT, &SetUp::cartons, nullptr, zero, fixed<START_CARTONS>, nullptr},
    {P::IFUS, "ifus", G::COUNT, &SetUp::ifus, nullptr, zero, fixed<START_IFUS>, nullptr},
    {P::CASES, "cases", G::COUNT, &SetUp::cases, nullptr, zero, fixed<START_CASES>, nullptr},
    {P::CARTON, "carton", G::COUNT, &SetUp::carton, nullptr, zero, most_carton, nullptr},
    {P::CASE, "case", G::COUNT, &SetUp::case_cartons, nullptr, zero, most_case, nullptr},
    {P::PALLET, "pallet", G::COUNT, &SetUp::pallet, nullptr, zero, fixed<PALLET_CAPACITY>, nullptr},
    {P::SPAN, "span", G::COUNT, nullptr, &Goal::span, fixed<SHORTEST_SPAN>, fixed<LONGEST_SPAN>, nullptr},
    {P::STANDING, "standing", G::COUNT, nullptr, &Goal::standing, zero, most_standing, nullptr},
    {P::HELP, "help", G::SHOWN, nullptr, nullptr, zero, zero, nullptr},
    {P::PAR, "par", G::COUNT, nullptr, &Goal::par_reaction, zero, fixed<SLOWEST_REACTION>, nullptr},
}};

// The rows stand in the order of the fields, so that a field's row is found
// by its place.
static_assert([] {
    for (std::size_t i = 0; i < SET_UP_FIELDS.size(); ++i)
        if (field_index(SET_UP_FIELDS[i].field) != i)
            return false;
    return SET_UP_FIELDS.back().field == SetUpProblem::PAR;
}());

const SetUpField& set_up_field(SetUpProblem::Field field) { return SET_UP_FIELDS[field_index(field)]; }

std::optional<int> number_in(const SetUpField& f, const SetUp& s)
{
    if (f.number)
        return s.*f.number;
    if (f.goal && s.goal)
        return *s.goal.*f.goal;
    return std::nullopt;
}

void set_number(const SetUpField& f, SetUp& s, int value)
{
    if (f.number)
        s.*f.number = value;
    else if (f.goal && s.goal)
        *s.goal.*f.goal = value;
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

// The fields a line of text of that version has: the set-up's, and in
// version 2 the goal's after them.
std::span<const SetUpField> fields_of(int version)
{
    return std::span(SET_UP_FIELDS)
        .first(version == GOAL_VERSION ? SET_UP_FIELDS.size() : SET_UP_FIELD_COUNT);
}

// A field's value as the line of text writes it: the speed with its sign.
std::string written(const SetUpField& f, const SetUp& s)
{
    switch (f.grammar) {
        case Grammar::MODE:
            return std::string(tolvane::text(s.mode));
        case Grammar::SHOWN:
            return s.goal && s.goal->help ? "shown" : "hidden";
        case Grammar::STEPS:
            return (s.speed_steps > 0 ? "+" : "") + std::to_string(s.speed_steps);
        case Grammar::COUNT:
            break;
    }
    return std::to_string(number_in(f, s).value_or(0));
}

// Reads a field's value into the set-up, or says why it cannot.
std::optional<SetUpProblem> read_value(const SetUpField& f, std::string_view value, SetUp& s)
{
    switch (f.grammar) {
        case Grammar::MODE:
            if (value == tolvane::text(PackMode::FOUR_PACK))
                s.mode = PackMode::FOUR_PACK;
            else if (value == tolvane::text(PackMode::ONE_PACK))
                s.mode = PackMode::ONE_PACK;
            else
                return problem(f.field, P::UNKNOWN, value);
            return std::nullopt;
        case Grammar::SHOWN:
            if (value != "shown" && value != "hidden")
                return problem(f.field, P::UNKNOWN, value);
            s.goal->help = value == "shown";
            return std::nullopt;
        case Grammar::STEPS:
        case Grammar::COUNT:
            break;
    }
    const std::optional<int> n = f.grammar == Grammar::STEPS ? steps(value) : count(value);
    if (!n)
        return problem(f.field, P::NOT_A_COUNT, value);
    set_number(f, s, *n);
    return std::nullopt;
}

// The words of a line, parted by single spaces (two in a row leave an empty one).
std::vector<std::string_view> words_of(std::string_view text)
{
    std::vector<std::string_view> words;
    for (std::size_t from = 0;;) {
        const std::size_t space = text.find(' ', from);
        words.push_back(
            text.substr(from, space == std::string_view::npos ? std::string_view::npos : space - from));
        if (space == std::string_view::npos)
            return words;
        from = space + 1;
    }
}

int line_count(std::string_view text)
{
    int lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        lines += text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
    return lines;
}

// The head and the version, or what is wrong with them; words[0] is there.
std::variant<int, SetUpProblem> read_version(const std::vector<std::string_view>& words)
{
    if (words[0] != HEAD)
        return problem(P::LINE, P::NOT_A_SET_UP, words[0]);
    if (words.size() > 1 && words[1].empty())
        return problem(P::VERSION, P::TWO_SPACES);
    const std::optional<int> version = words.size() < 2 ? std::nullopt : count(words[1]);
    if (version != SET_UP_VERSION && version != GOAL_VERSION)
        return problem(P::VERSION, !version ? P::NOT_A_COUNT : P::UNKNOWN,
                       words.size() < 2 ? std::string_view() : words[1], GOAL_VERSION);
    return *version;
}

}  // namespace

std::optional<SetUpProblem> check(const SetUp& s)
{
    for (const SetUpField& f : SET_UP_FIELDS) {
        const std::optional<int> value = number_in(f, s);
        if (!value)
            continue;
        if (f.applies && !f.applies(s) && *value != 0)
            return problem(f.field, P::NOT_WITHOUT, written(f, s));
        if (*value > f.most(s))
            return problem(f.field, P::MORE_THAN, written(f, s), f.most(s), s.mode);
        if (*value < f.least(s))
            return problem(f.field, P::LESS_THAN, written(f, s), f.least(s), s.mode);
    }
    return std::nullopt;
}

std::string write_set_up(const SetUp& s)
{
    const int version = s.goal ? GOAL_VERSION : SET_UP_VERSION;
    std::string text = std::string(HEAD) + " " + std::to_string(version);
    for (const SetUpField& f : fields_of(version))
        text += " " + std::string(f.key) + "=" + written(f, s);
    return text;
}

std::variant<SetUp, SetUpProblem> read_set_up(std::string_view line)
{
    const std::string_view text = trimmed(line);
    if (text.find_first_of("\r\n") != std::string_view::npos)
        return problem(P::LINE, P::LINES, {}, line_count(text));
    const std::vector<std::string_view> words = words_of(text);
    const auto version = read_version(words);
    if (const auto* p = std::get_if<SetUpProblem>(&version))
        return *p;
    const std::span<const SetUpField> fields = fields_of(std::get<int>(version));
    // Two spaces in a row leave an empty word before the field that follows.
    for (std::size_t i = 2; i < words.size() && i - 2 < fields.size(); ++i)
        if (words[i].empty())
            return problem(fields[i - 2].field, P::TWO_SPACES);
    SetUp s;
    if (fields.size() > SET_UP_FIELD_COUNT)
        s.goal = Goal{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view word = i + 2 < words.size() ? words[i + 2] : std::string_view();
        const std::optional<std::string_view> value = value_of(word, fields[i].key);
        if (!value)
            return problem(fields[i].field, P::MISSING, word);
        if (const std::optional<SetUpProblem> p = read_value(fields[i], *value, s))
            return *p;
    }
    // What follows the last field, as it stands (a second space included).
    if (words.size() > fields.size() + 2) {
        const std::string_view last = words[fields.size() + 1];
        return problem(fields.back().field, P::LEFT_OVER,
                       text.substr(static_cast<std::size_t>(last.data() - text.data()) + last.size() + 1));
    }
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
