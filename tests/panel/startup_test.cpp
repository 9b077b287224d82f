// SPDX-License-Identifier: GPL-3.0-or-later
#include "level_bar.h"
#include "panel_fixture.h"

namespace {

using Startup = PanelTest;

// Nothing is clicked or set before these checks, so they pin what the window shows on its own,
// before a first refresh is asked for by the test.
TEST_F(Startup, WindowShowsTheStartStateStopped)
{
    EXPECT_EQ(window.windowTitle(), "Tolvane Simulator");
    EXPECT_TRUE(button<QRadioButton>("4-Pack")->isChecked());
    EXPECT_FALSE(button<QRadioButton>("1-Pack")->isChecked());
    EXPECT_FALSE(sim.pallet_button->isEnabled());
    EXPECT_FALSE(sim.line.running);
    EXPECT_FALSE(sim.live.timer().isActive());

    // The figures hang together: 50 trays of 27 devices make the 1350 remaining, and the 4 in "0 /
    // 4 devices" goes with the checked 4-Pack.
    const std::pair<QLabel*, const char*> readouts[] = {
        {sim.speed_label, "Line Speed: 60 devices/min (100%)"},
        {sim.infeed_label, "50 trays, 1350 devices remaining\nCurrent tray: 27 / 27 devices"},
        {sim.outfeed_label, "0 / 50 empty trays"},
        {sim.carton_label, "1000 / 1000 cartons"},
        {sim.ifu_label, "2000 / 2000 IFUs"},
        {sim.case_supply_label, "100 / 100 cases available"},
        {sim.current_carton_label, "0 / 4 devices"},
        {sim.current_case_label, "0 / 18 cartons"},
        {sim.pallet_label, "0 / 60 cases"},
        {sim.status_label, "Status: Ready"},
    };
    for (const auto& [label, expected] : readouts)
        EXPECT_EQ(text(label), expected);

    // Value, then maximum. The infeed bar counts devices (1350) while the outfeed bar counts trays
    // (50).
    const std::tuple<LevelBar*, int, int> bars[] = {
        {sim.infeed_bar, 1350, 1350},  {sim.outfeed_bar, 0, 50},        {sim.carton_bar, 1000, 1000},
        {sim.ifu_bar, 2000, 2000},     {sim.case_supply_bar, 100, 100}, {sim.current_carton_bar, 0, 4},
        {sim.current_case_bar, 0, 18}, {sim.pallet_bar, 0, 60},
    };
    for (const auto& [bar, value, maximum] : bars) {
        // The title tells which bar failed; it needs the bar's direct parent to be a QGroupBox, as
        // the cast gives null otherwise.
        EXPECT_EQ(bar->value(), value)
            << qobject_cast<QGroupBox*>(bar->parentWidget())->title().toStdString();
        EXPECT_EQ(bar->maximum(), maximum);
        EXPECT_EQ(bar->minimum(), 0);
    }
}

TEST_F(Startup, StatusLineIsBoldArialElevenPoints)
{
    const QFont font = sim.status_label->font();
    // QFont::family() returns the family asked for, so this holds even where Arial is not
    // installed.
    EXPECT_EQ(font.family(), "Arial");
    EXPECT_EQ(font.pointSize(), 11);
    EXPECT_TRUE(font.bold());
}

TEST_F(Startup, TickTimerIsOneShotAndPrecise)
{
    // A one-shot timer goes quiet after firing, so each further tick has to be scheduled anew.
    EXPECT_TRUE(sim.live.timer().isSingleShot());
    // Qt's default coarse timers may be off by 5%, some 50 ms on a one-second tick.
    EXPECT_EQ(sim.live.timer().timerType(), Qt::PreciseTimer);
}

}  // namespace
