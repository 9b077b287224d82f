// SPDX-License-Identifier: GPL-3.0-or-later
// A few thousand random clicks on the real controls, interleaved with ticks,
// with every readout checked against the line after each one.

#include <cstdio>
#include <random>
#include <set>

#include "level_bar.h"
#include "panel_fixture.h"

namespace {

using namespace tolvane;

// "%.0f" rounds to a whole number, and under the default rounding mode an exact half goes to the
// even neighbour: 62.5 gives "62" and 37.5 gives "38". An infinite value gives "inf".
std::string fixed0(double value)
{
    // snprintf cuts longer text to 63 characters, so a speed of more digits than that would no
    // longer match its label.
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

std::string n(long value) { return std::to_string(value); }

// The expected texts are rebuilt from sim.line alone, never from another readout, so a label and
// its bar cannot agree on a stale value unnoticed. The capacities are written out as numbers, and
// a change to one in the line must be repeated here.
class RandomClicks : public PanelTest {
protected:
    // Every readout the panel should show for the line as it stands.
    void expect_readouts_match_line()
    {
        const PackagingLine& l = sim.line;
        const int devices = l.total_infeed_devices();
        const int per_carton = l.devices_per_carton();
        const int per_case = l.cartons_per_case();
        // The empty check comes first because front() on an empty container is undefined.
        const std::string tray =
            l.infeed_trays.empty() ? "none" : n(l.infeed_trays.front()) + " / 27 devices";
        const std::pair<QLabel*, std::string> labels[] = {
            {sim.speed_label, "Line Speed: " + fixed0(60 * l.speed_factor) + " devices/min (" +
                                  fixed0(l.speed_factor * 100) + "%)"},
            {sim.infeed_label, n(static_cast<long>(l.infeed_trays.size())) + " trays, " + n(devices) +
                                   " devices remaining\nCurrent tray: " + tray},
            {sim.outfeed_label, n(l.outfeed_trays) + " / 50 empty trays"},
            {sim.carton_label, n(l.cartons) + " / 1000 cartons"},
            {sim.ifu_label, n(l.ifus) + " / 2000 IFUs"},
            {sim.case_supply_label, n(l.cases) + " / 100 cases available"},
            {sim.current_carton_label, n(l.current_carton_devices) + " / " + n(per_carton) + " devices"},
            {sim.current_case_label, n(l.current_case_cartons) + " / " + n(per_case) + " cartons"},
            {sim.pallet_label, n(l.pallet_cases) + " / 60 cases"},
            {sim.status_label, "Status: " + std::string(l.status.text())},
        };
        // ASSERT_EQ leaves only this function, so the caller has to ask for the failure itself.
        for (const auto& [label, expected] : labels)
            ASSERT_EQ(text(label), expected);
        // The infeed's 1350 is 50 trays of 27 devices. The case bar stops at its ratio while the
        // label does not: 19 cartons of 18 read "19 / 18" beside a bar at 18.
        const std::tuple<LevelBar*, int, int> bars[] = {
            {sim.infeed_bar, devices, 1350},
            {sim.outfeed_bar, l.outfeed_trays, 50},
            {sim.carton_bar, l.cartons, 1000},
            {sim.ifu_bar, l.ifus, 2000},
            {sim.case_supply_bar, l.cases, 100},
            {sim.current_carton_bar, l.current_carton_devices, per_carton},
            {sim.current_case_bar, std::min(l.current_case_cartons, per_case), per_case},
            {sim.pallet_bar, l.pallet_cases, 60},
        };
        for (const auto& [bar, value, maximum] : bars) {
            ASSERT_EQ(bar->maximum(), maximum);
            ASSERT_EQ(bar->value(), value);
        }
        ASSERT_EQ(sim.pallet_button->isEnabled(), l.pallet_cases >= PALLET_CAPACITY);
        // The qualified tolvane::text is needed, since the fixture's own text(), which takes a
        // label, hides it here.
        ASSERT_EQ(
            button<QRadioButton>(QString::fromLatin1(tolvane::text(l.mode).data(),
                                                     static_cast<qsizetype>(tolvane::text(l.mode).size())))
                ->isChecked(),
            true);
        // One tick pending exactly while the line runs.
        ASSERT_EQ(sim.live.timer().isActive(), l.running);
    }
};

TEST_F(RandomClicks, EveryReadoutFollowsTheLine)
{
    // The controls, with click weights for a well supplied line and for a
    // starved one, so that the line also stops; the rest of the time the
    // pending tick fires.
    struct Control {
        QAbstractButton* button;
        double supplied;
        double starved;
    };
    // Weights are relative, not percentages. The supplied column with the tick's 40 adds up to
    // 95.45, so a tick is drawn about 42% of the time.
    const Control controls[] = {
        {button("Start"), 12, 12},
        {button("Pause"), 2, 1},
        {button("Reset"), 0.05, 0.05},
        {button("Speed +10%"), 10, 10},
        {button("Speed -10%"), 2, 2},
        {button("+5 Trays"), 8, 1},
        {button("Clear Outfeed"), 6, 0.5},
        {button("+20 Cartons"), 8, 1},
        {button("+100 IFUs"), 1, 0.5},
        {button("10 Cases"), 0.3, 0.2},
        {button("Replace Full Pallet"), 6, 2},
        {button<QRadioButton>("4-Pack"), 0.05, 0.05},
        {button<QRadioButton>("1-Pack"), 0.05, 0.05},
    };
    std::vector<double> supplied{40}, starved{40};  // index 0: the pending tick fires
    // Pushed in the order of the controls, so the weight at index i + 1 belongs to controls[i].
    for (const Control& c : controls) {
        supplied.push_back(c.supplied);
        starved.push_back(c.starved);
    }
    // Kept across all seeds, because no single run has to reach every stop.
    std::set<std::string> statuses;

    for (unsigned seed = 1; seed <= 4; ++seed) {
        std::mt19937 rng(seed);
        // Seeds 1 and 3 draw with the supplied weights, 2 and 4 with the starved ones.
        const auto& weights = seed % 2 ? supplied : starved;
        std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
        // The same window serves all four seeds, so each begins with a reset.
        click("Reset");
        std::string done;
        for (int i = 0; i < 1500; ++i) {
            const std::size_t choice = pick(rng);
            if (choice == 0) {
                done += '.';
                // With no tick pending the draw changes nothing, but the readouts are still
                // checked.
                if (sim.live.timer().isActive()) {
                    sim.live.timer().stop();  // as if it fired
                    // The timer is stopped before this call; stopping it afterwards would cancel
                    // the next tick too. The readouts are compared without a turn of the event
                    // loop in between.
                    sim.line.tick();
                }
            } else {
                QAbstractButton* control = controls[choice - 1].button;
                done += control->text().toStdString() + ", ";
                // A disabled button ignores the click, as the pallet button does until the pallet
                // is full.
                QTest::mouseClick(control, Qt::LeftButton);
            }
            SCOPED_TRACE("seed " + std::to_string(seed) + ", after: " + done);
            expect_readouts_match_line();
            // Without this the loop would run on after a mismatch and report it again at later
            // steps.
            if (HasFatalFailure())
                return;
            statuses.insert(std::string(sim.line.status.text()));
        }
    }
    // The clicks must have brought the line to a stop in more than one way.
    for (Status status : {Status(StopReason::NO_INFEED_TRAYS), Status(StopReason::OUTFEED_FULL),
                          Status(StopReason::NO_CARTONS), Status(StopReason::PALLET_FULL)})
        EXPECT_TRUE(statuses.count(std::string(status.text()))) << "never reached: " << status;
}

}  // namespace
