// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded random sequences of everything the operator can do, plus "the pending
// tick fires", with the line's invariants and conservation laws checked after
// every action. A failure prints the seed and the actions so the case replays.

#include <array>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "fake_timer.h"
#include "supplies.h"

namespace tolvane {
namespace {

using testing::FakeTimer;

// One character per action, so a failing sequence prints as a short string.
constexpr std::string_view ACTIONS = ".spr41+-UDtocikx";
// . tick fires   s Start   p Pause   r Reset   4/1 mode buttons   +/- speed
// U/D a thousand speed presses   t +5 Trays   o Clear Outfeed   c +20 Cartons
// i +100 IFUs   k 10 Cases   x Replace Full Pallet

// Weights per action, in the order of ACTIONS. Different mixes make different
// supplies and buffers run out first, so every stop text occurs.
using Mix = std::array<double, ACTIONS.size()>;
// clang-format off
constexpr Mix MIXES[] = {
    //  .   s  p    r    4    1   +  -  U    D   t  o  c    i    k   x
    {  40, 10, 2,   1,   1,   1,  6, 3, 1, 0.3,  6, 5, 5,   1, 0.5,  4},  // steady
    {  40, 10, 2, 0.5, 0.5, 0.5,  6, 2, 1, 0.2,  2, 1, 1, 0.3, 0.2,  2},  // starved
    {  30, 10, 1, 0.1, 0.1, 0.1,  6, 2, 2, 0.1,  9, 9, 9, 0.3, 0.2,  8},  // fed but short of IFUs and cases
};
// clang-format on

// What the operator has put into the line since the last reset, and what the
// line has been relieved of, so the counts on the line can be accounted for.
struct Ledger {
    long devices_fed = MAX_INFEED_DEVICES;
    long trays_fed = MAX_INFEED_TRAYS;
    long trays_cleared = 0;
    long cartons_supplied = START_CARTONS;
    long ifus_supplied = START_IFUS;
    long cases_supplied = START_CASES;
    long pallets_replaced = 0;
    bool case_waited = false;  // a "No cases" stop left the current case past its ratio
    bool ever_waited = false;
};

class Harness {
public:
    PackagingLine line;
    FakeTimer timer{line};
    Ledger ledger;

    void apply(char action)
    {
        const auto trays_before = static_cast<long>(line.infeed_trays.size());
        const int outfeed_before = line.outfeed_trays;
        const int cartons_before = line.cartons;
        const int ifus_before = line.ifus;
        const int cases_before = line.cases;
        const int pallet_before = line.pallet_cases;
        switch (action) {
            case '.':
                if (timer.pending())
                    timer.fire();
                break;
            case 's':
                line.start();
                break;
            case 'p':
                line.pause();
                break;
            case 'r':
                line.reset();
                break;
            case '4':
            case '1':
                line.mode = action == '4' ? PackMode::FOUR_PACK : PackMode::ONE_PACK;
                line.change_mode();
                break;
            case '+':
                line.speed_up();
                break;
            case '-':
                line.speed_down();
                break;
            case 'U':
                for (int i = 0; i < 1000; ++i)
                    line.speed_up();
                break;
            case 'D':
                for (int i = 0; i < 1000; ++i)
                    line.speed_down();
                break;
            case 't':
                line.add_infeed_trays();
                ledger.trays_fed += static_cast<long>(line.infeed_trays.size()) - trays_before;
                ledger.devices_fed +=
                    (static_cast<long>(line.infeed_trays.size()) - trays_before) * TRAY_SIZE;
                break;
            case 'o':
                line.clear_outfeed();
                ledger.trays_cleared += outfeed_before;
                break;
            case 'c':
                line.add_cartons();
                ledger.cartons_supplied += line.cartons - cartons_before;
                break;
            case 'i':
                line.add_ifus();
                ledger.ifus_supplied += line.ifus - ifus_before;
                break;
            case 'k':
                line.add_cases();
                ledger.cases_supplied += line.cases - cases_before;
                break;
            case 'x':
                line.replace_pallet();
                if (line.pallet_cases != pallet_before)
                    ++ledger.pallets_replaced;
                break;
        }
        if (action == 'r' || action == '4' || action == '1')
            ledger = Ledger{};
        if (line.status == StopReason::NO_CASES)
            ledger.case_waited = ledger.ever_waited = true;
        if (line.current_case_cartons == 0)
            ledger.case_waited = false;
    }

    // The first broken rule, or an empty string.
    std::string violation() const
    {
        std::ostringstream why;
        const PackagingLine& l = line;
        const auto trays = static_cast<long>(l.infeed_trays.size());
        if (trays > MAX_INFEED_TRAYS)
            why << "infeed holds " << trays << " trays";
        for (std::size_t i = 0; i < l.infeed_trays.size(); ++i) {
            const int n = l.infeed_trays[i];
            if (n < 1 || n > TRAY_SIZE || (i > 0 && n != TRAY_SIZE))
                why << "tray " << i << " holds " << n;
        }
        auto bound = [&](const char* name, long value, long max) {
            if (value < 0 || value > max)
                why << name << " = " << value << " outside 0.." << max << "; ";
        };
        bound("outfeed", l.outfeed_trays, MAX_OUTFEED_TRAYS);
        bound("cartons", l.cartons, START_CARTONS);
        bound("ifus", l.ifus, START_IFUS);
        bound("cases", l.cases, START_CASES);
        bound("pallet", l.pallet_cases, PALLET_CAPACITY);
        bound("current carton", l.current_carton_devices, l.devices_per_carton() - 1);
        if (l.current_case_cartons >= l.cartons_per_case() && !ledger.case_waited)
            why << "case holds " << l.current_case_cartons << " with no 'No cases' stop; ";
        if (!(l.device_credit >= 0 && l.device_credit < 1))
            why << "credit " << l.device_credit << "; ";

        // The tick chain: exactly one tick pending while running, none otherwise.
        if (timer.pending() != l.running)
            why << "running " << l.running << " but pending " << timer.pending() << "; ";
        if (timer.double_schedules)
            why << "two ticks pending at once; ";
        if (l.status == Status::RUNNING && !l.running)
            why << "shows Running while stopped; ";
        if (l.running && l.status != Status::RUNNING && l.status != Status::READY)
            why << "runs while showing " << l.status << "; ";

        // Every device taken is in the current carton or in a closed carton, and
        // every closed carton used one carton and one IFU.
        const long devices_taken = ledger.devices_fed - l.total_infeed_devices();
        const long cartons_used = ledger.cartons_supplied - l.cartons;
        const long ifus_used = ledger.ifus_supplied - l.ifus;
        if (cartons_used != ifus_used)
            why << cartons_used << " cartons but " << ifus_used << " IFUs used; ";
        if (devices_taken != cartons_used * l.devices_per_carton() + l.current_carton_devices)
            why << devices_taken << " devices taken for " << cartons_used << " cartons; ";
        if (ledger.trays_fed - trays != l.outfeed_trays + ledger.trays_cleared)
            why << "emptied trays do not add up; ";
        const long cases_used = ledger.cases_supplied - l.cases;
        if (cases_used != ledger.pallets_replaced * PALLET_CAPACITY + l.pallet_cases)
            why << cases_used << " cases used but " << ledger.pallets_replaced << " pallets and "
                << l.pallet_cases << " on the pallet; ";
        const long cartons_in_closed_cases = cartons_used - l.current_case_cartons;
        const long at_ratio = cases_used * l.cartons_per_case();
        if (ledger.ever_waited ? cartons_in_closed_cases < at_ratio : cartons_in_closed_cases != at_ratio)
            why << cartons_in_closed_cases << " cartons in " << cases_used << " closed cases; ";
        return why.str();
    }
};

// Runs the actions in order; returns the index of the first action after
// which a rule broke (with the reason), or -1.
std::pair<long, std::string> replay(std::string_view actions, std::set<std::string>* statuses = nullptr)
{
    Harness h;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        h.apply(actions[i]);
        if (statuses)
            statuses->insert(std::string(h.line.status.text()));
        if (std::string why = h.violation(); !why.empty())
            return {static_cast<long>(i), why};
    }
    return {-1, {}};
}

std::string random_actions(unsigned seed, std::size_t count)
{
    std::mt19937 rng(seed);
    const Mix& mix = MIXES[seed % std::size(MIXES)];
    std::discrete_distribution<std::size_t> pick(mix.begin(), mix.end());
    std::string actions;
    for (std::size_t i = 0; i < count; ++i)
        actions += ACTIONS[pick(rng)];
    return actions;
}

TEST(RandomActions, EverySequenceKeepsTheLineConsistent)
{
    constexpr unsigned SEEDS = 200;
    constexpr std::size_t ACTIONS_PER_SEED = 2000;  // 400,000 actions a run
    std::set<std::string> statuses;
    for (unsigned seed = 1; seed <= SEEDS; ++seed) {
        const std::string actions = random_actions(seed, ACTIONS_PER_SEED);
        const auto [at, why] = replay(actions, &statuses);
        ASSERT_EQ(at, -1) << "seed " << seed << ", after action " << at << " ('" << actions[at]
                          << "'): " << why << "\nreplay with: replay(\"" << actions.substr(0, at + 1)
                          << "\")";
    }
    // The mixes are there to reach every way the line can stop.
    std::vector<Status> wanted = {Status::PAUSED, Status::READY};
    for (const Supply& stop : SUPPLIES)
        wanted.push_back(stop.stop);
    for (Status status : wanted)
        EXPECT_TRUE(statuses.count(std::string(status.text()))) << "never reached: " << status;
}

// The checker itself must notice a broken line, or a green run proves nothing.
TEST(RandomActions, CheckerCatchesALostDevice)
{
    Harness h;
    h.apply('s');
    ASSERT_EQ(h.violation(), "");
    h.line.infeed_trays.front() -= 1;  // a device vanishes without reaching a carton
    EXPECT_NE(h.violation(), "");
}

}  // namespace
}  // namespace tolvane
