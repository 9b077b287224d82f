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

// The fields of the text form, in its order, with their keys.
struct Key {
    SetUpProblem::Field field;
    std::string_view key;
};
constexpr Key KEYS[] = {
    {SetUpProblem::MODE, "mode"}, {SetUpProblem::SPEED, "speed"},     {SetUpProblem::TRAYS, "trays"},
    {SetUpProblem::TRAY, "tray"}, {SetUpProblem::OUTFEED, "outfeed"}, {SetUpProblem::CARTONS, "cartons"},
    {SetUpProblem::IFUS, "ifus"}, {SetUpProblem::CASES, "cases"},     {SetUpProblem::CARTON, "carton"},
    {SetUpProblem::CASE, "case"}, {SetUpProblem::PALLET, "pallet"},
};
constexpr std::string_view HEAD = "tolvane-setup";

// The count field of a set-up, for the fields that are counts.
int* count_of(SetUp& s, SetUpProblem::Field field)
{
    switch (field) {
        case SetUpProblem::TRAYS:
            return &s.trays;
        case SetUpProblem::TRAY:
            return &s.active_tray;
        case SetUpProblem::OUTFEED:
            return &s.outfeed;
        case SetUpProblem::CARTONS:
            return &s.cartons;
        case SetUpProblem::IFUS:
            return &s.ifus;
        case SetUpProblem::CASES:
            return &s.cases;
        case SetUpProblem::CARTON:
            return &s.carton;
        case SetUpProblem::CASE:
            return &s.case_cartons;
        case SetUpProblem::PALLET:
            return &s.pallet;
        default:
            return nullptr;
    }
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

}  // namespace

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

std::optional<SetUpProblem> check(const SetUp& s)
{
    using P = SetUpProblem;
    auto range = [](P::Field field, int value, int low, int high,
                    PackMode mode = PackMode::FOUR_PACK) -> std::optional<SetUpProblem> {
        if (value > high)
            return problem(field, P::MORE_THAN, std::to_string(value), high, mode);
        if (value < low)
            return problem(field, P::LESS_THAN, std::to_string(value), low, mode);
        return std::nullopt;
    };
    auto signed_steps = [](int steps) { return (steps > 0 ? "+" : "") + std::to_string(steps); };
    if (s.speed_steps > MOST_SPEED_STEPS)
        return problem(P::SPEED, P::MORE_THAN, signed_steps(s.speed_steps), MOST_SPEED_STEPS);
    if (s.speed_steps < FEWEST_SPEED_STEPS)
        return problem(P::SPEED, P::LESS_THAN, signed_steps(s.speed_steps), FEWEST_SPEED_STEPS);
    const std::optional<SetUpProblem> found[] = {
        range(P::TRAYS, s.trays, 0, MAX_INFEED_TRAYS),
        s.trays == 0 && s.active_tray != 0 ? problem(P::TRAY, P::NOT_WITHOUT, std::to_string(s.active_tray))
                                           : range(P::TRAY, s.active_tray, s.trays == 0 ? 0 : 1, TRAY_SIZE),
        range(P::OUTFEED, s.outfeed, 0, MAX_OUTFEED_TRAYS),
        range(P::CARTONS, s.cartons, 0, START_CARTONS),
        range(P::IFUS, s.ifus, 0, START_IFUS),
        range(P::CASES, s.cases, 0, START_CASES),
        range(P::CARTON, s.carton, 0, devices_per_carton(s.mode) - 1, s.mode),
        range(P::CASE, s.case_cartons, 0, cartons_per_case(s.mode) - 1, s.mode),
        range(P::PALLET, s.pallet, 0, PALLET_CAPACITY),
    };
    for (const std::optional<SetUpProblem>& p : found)
        if (p)
            return p;
    return std::nullopt;
}

std::string write_set_up(const SetUp& s)
{
    std::string text = std::string(HEAD) + " " + std::to_string(SET_UP_VERSION);
    SetUp copy = s;
    for (const Key& k : KEYS) {
        text += " " + std::string(k.key) + "=";
        if (k.field == SetUpProblem::MODE)
            text += tolvane::text(s.mode);
        else if (k.field == SetUpProblem::SPEED)
            text += (s.speed_steps > 0 ? "+" : "") + std::to_string(s.speed_steps);
        else
            text += std::to_string(*count_of(copy, k.field));
    }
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
            return problem(i == 1                    ? P::VERSION
                           : i - 2 < std::size(KEYS) ? KEYS[i - 2].field
                                                     : P::LINE,
                           P::TWO_SPACES);
    if (words.size() < 2 || count(words[1]) != SET_UP_VERSION)
        return problem(P::VERSION, words.size() < 2 || !count(words[1]) ? P::NOT_A_COUNT : P::UNKNOWN,
                       words.size() < 2 ? std::string_view() : words[1], SET_UP_VERSION);
    SetUp s;
    for (std::size_t i = 0; i < std::size(KEYS); ++i) {
        const Key& k = KEYS[i];
        const std::string_view word = i + 2 < words.size() ? words[i + 2] : std::string_view();
        if (word.substr(0, k.key.size() + 1) != std::string(k.key) + "=")
            return problem(k.field, P::MISSING, word);
        const std::string_view value = word.substr(k.key.size() + 1);
        if (k.field == P::MODE) {
            if (value == tolvane::text(PackMode::FOUR_PACK) || value == tolvane::text(PackMode::ONE_PACK))
                s.mode =
                    value == tolvane::text(PackMode::FOUR_PACK) ? PackMode::FOUR_PACK : PackMode::ONE_PACK;
            else
                return problem(P::MODE, P::UNKNOWN, value);
        } else if (k.field == P::SPEED) {
            const std::optional<int> n = steps(value);
            if (!n)
                return problem(P::SPEED, P::NOT_A_COUNT, value);
            s.speed_steps = *n;
        } else {
            const std::optional<int> n = count(value);
            if (!n)
                return problem(k.field, P::NOT_A_COUNT, value);
            *count_of(s, k.field) = *n;
        }
    }
    if (words.size() > std::size(KEYS) + 2)
        return problem(P::LINE, P::LEFT_OVER, words[std::size(KEYS) + 2]);
    if (const std::optional<SetUpProblem> p = check(s))
        return *p;
    return s;
}

namespace {

SetUp levels(int trays, int active_tray, int outfeed, int cartons, int ifus, int cases, int case_cartons,
             int pallet)
{
    SetUp s;
    s.trays = trays;
    s.active_tray = active_tray;
    s.outfeed = outfeed;
    s.cartons = cartons;
    s.ifus = ifus;
    s.cases = cases;
    s.case_cartons = case_cartons;
    s.pallet = pallet;
    return s;
}

}  // namespace

// At 100 % each stops the line first within about two minutes in either
// mode, by the supply or buffer its name gives (the tests see that it does).
const std::array<Preset, 7> PRESETS = {{
    {TRANSLATABLE("Line", "Infeed nearly empty"), levels(3, TRAY_SIZE, 0, 1000, 2000, 100, 0, 0)},
    {TRANSLATABLE("Line", "Outfeed nearly full"), levels(50, TRAY_SIZE, 46, 1000, 2000, 100, 0, 0)},
    {TRANSLATABLE("Line", "Cartons nearly out"), levels(50, TRAY_SIZE, 0, 25, 2000, 100, 0, 0)},
    {TRANSLATABLE("Line", "IFUs nearly out"), levels(50, TRAY_SIZE, 0, 1000, 30, 100, 0, 0)},
    {TRANSLATABLE("Line", "Cases nearly out"), levels(50, TRAY_SIZE, 0, 1000, 2000, 1, 10, 0)},
    {TRANSLATABLE("Line", "Pallet nearly full"), levels(50, TRAY_SIZE, 0, 1000, 2000, 100, 10, 59)},
    {TRANSLATABLE("Line", "Two stops at once"), levels(50, TRAY_SIZE, 0, 30, 30, 100, 0, 0)},
}};

SetUp with_levels(const SetUp& set_up, const SetUp& levels)
{
    SetUp s = levels;
    s.mode = set_up.mode;
    s.speed_steps = set_up.speed_steps;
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

}  // namespace tolvane
