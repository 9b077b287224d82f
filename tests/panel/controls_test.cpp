// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>

#include <QAccessible>
#include <QSignalSpy>

#include "panel_fixture.h"

namespace {

using tolvane::PackagingLine;

// Each control reaches its operation, and the panel shows the result.
struct Control {
    // The caption serves twice: click() looks the control up by it, and the test's name is built
    // from it.
    const char* text;
    std::function<void(PackagingLine&)> setup;
    // A plain function pointer, which each readout<...> instantiation fits, so a row can name the
    // label it checks.
    QLabel* (*label)(TolvaneSimulator&);
    const char* expected;
};

class ControlClick : public PanelTest, public ::testing::WithParamInterface<Control> {};

TEST_P(ControlClick, RunsItsOperationAndRefreshes)
{
    GetParam().setup(sim.line);
    // The setup changes the line behind the panel's back. Without this refresh "Replace Full
    // Pallet" would still be disabled and the click would be lost.
    sim.update_display();
    click(GetParam().text);
    EXPECT_EQ(text(GetParam().label(sim)), GetParam().expected);
}

void PrintTo(const Control& c, std::ostream* os) { *os << c.text; }

// The test calls setup without checking it, so rows with nothing to prepare need a real function
// here and not an empty one.
void none(PackagingLine&) {}

// A readout of the panel, as a field of the simulator.
template <auto field>
QLabel* readout(TolvaneSimulator& sim)
{
    // The field is a template argument, so naming another label gives another function of the same
    // type without writing one by hand.
    return sim.*field;
}

// The expected texts follow from 27 devices a tray and 60 devices a minute: Start takes one of 50
// x 27 = 1350 and shows 1349, 40 trays + 5 hold 45 x 27 = 1215, and a step of 10 % gives 66 or 54.
const Control controls[] = {
    {"Start", none, readout<&TolvaneSimulator::infeed_label>,
     "50 trays, 1349 devices remaining\nCurrent tray: 26 / 27 devices"},
    {"Pause", none, readout<&TolvaneSimulator::status_label>, "Status: Paused"},
    {"Reset",
     [](PackagingLine& l) {
         l.cartons = 5;
         l.speed_factor = 2;
     },
     readout<&TolvaneSimulator::carton_label>, "1000 / 1000 cartons"},
    {"Speed +10%", none, readout<&TolvaneSimulator::speed_label>, "Line Speed: 66 devices/min (110%)"},
    {"Speed -10%", none, readout<&TolvaneSimulator::speed_label>, "Line Speed: 54 devices/min (90%)"},
    {"+5 Trays", [](PackagingLine& l) { l.infeed_trays.resize(40); },
     readout<&TolvaneSimulator::infeed_label>,
     "45 trays, 1215 devices remaining\nCurrent tray: 27 / 27 devices"},
    {"Clear Outfeed", [](PackagingLine& l) { l.outfeed_trays = 50; },
     readout<&TolvaneSimulator::outfeed_label>, "0 / 50 empty trays"},
    {"+20 Cartons", [](PackagingLine& l) { l.cartons = 0; }, readout<&TolvaneSimulator::carton_label>,
     "20 / 1000 cartons"},
    {"+100 IFUs", [](PackagingLine& l) { l.ifus = 0; }, readout<&TolvaneSimulator::ifu_label>,
     "100 / 2000 IFUs"},
    {"10 Cases", [](PackagingLine& l) { l.cases = 0; }, readout<&TolvaneSimulator::case_supply_label>,
     "10 / 100 cases available"},
    {"Replace Full Pallet",
     [](PackagingLine& l) {
         // The status is set along with the count, so that the line looks as it does after
         // stopping on a full pallet.
         l.pallet_cases = 60;
         l.status = tolvane::StopReason::PALLET_FULL;
     },
     readout<&TolvaneSimulator::pallet_label>, "0 / 60 cases"},
    {"1-Pack", none, readout<&TolvaneSimulator::current_case_label>, "0 / 40 cartons"},
    {"4-Pack", [](PackagingLine& l) { l.current_carton_devices = 3; },
     readout<&TolvaneSimulator::current_carton_label>, "0 / 4 devices"},
};

INSTANTIATE_TEST_SUITE_P(Buttons, ControlClick, ::testing::ValuesIn(controls), [](const auto& info) {
    // Test names may hold only letters and digits here. The signs are spelled out because "Speed
    // +10%" and "Speed -10%" would otherwise both become "Speed10", and names must not repeat.
    std::string name;
    for (char c : std::string(info.param.text)) {
        // The cast is needed because std::isalnum is undefined for a negative char.
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (c == '+')
            name += "Plus";
        else if (c == '-')
            name += "Minus";
    }
    return name;
});

using Controls = PanelTest;

TEST_F(Controls, ClickOnTheSelectedModeStopsAndResetsTheLine)
{
    click("1-Pack");
    click("Speed +10%");
    click("Start");
    ASSERT_TRUE(sim.line.running);
    // The button is already checked, so this click toggles nothing, and yet it must stop and reset
    // the line.
    click("1-Pack");
    EXPECT_FALSE(sim.line.running);
    EXPECT_FALSE(sim.live.timer().isActive());
    EXPECT_EQ(sim.line.mode, tolvane::PackMode::ONE_PACK);
    EXPECT_TRUE(button<QRadioButton>("1-Pack")->isChecked());
    EXPECT_EQ(text(sim.speed_label), "Line Speed: 60 devices/min (100%)");
    EXPECT_EQ(text(sim.status_label), "Status: Ready");
    // Back to 50 full trays of 27, so the device taken by the start has been restored.
    EXPECT_EQ(sim.line.total_infeed_devices(), 1350);
}

TEST_F(Controls, PauseAndResetCancelThePendingTick)
{
    click("Start");
    EXPECT_TRUE(sim.live.timer().isActive());
    click("Pause");
    EXPECT_FALSE(sim.live.timer().isActive());
    click("Start");
    EXPECT_TRUE(sim.live.timer().isActive());
    click("Reset");
    EXPECT_FALSE(sim.live.timer().isActive());
}

TEST_F(Controls, ReplaceFullPalletIsClickableOnlyWhenFull)
{
    // Counting the signal tells a disabled button, which sends none, from a click that arrived and
    // changed nothing.
    QSignalSpy clicks(sim.pallet_button, &QPushButton::clicked);
    sim.line.pallet_cases = 59;
    sim.update_display();
    click("Replace Full Pallet");  // disabled: the click goes nowhere
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(sim.line.pallet_cases, 59);

    sim.line.pallet_cases = 60;
    sim.update_display();
    click("Replace Full Pallet");
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(sim.line.pallet_cases, 0);
}

// The real event loop and timer drive the line: one device a second.
TEST_F(Controls, LineRunsFromTheRealTimer)
{
    click("Start");
    // The start takes the first device itself, before the timer has fired.
    EXPECT_EQ(sim.line.total_infeed_devices(), 1349);
    // Two more devices have to come from real ticks a second apart; five seconds leave room for a
    // slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sim.line.total_infeed_devices() <= 1347; }, 5000));
    settle();  // the refresh that follows the tick
    EXPECT_EQ(text(sim.status_label), "Status: Running");
    EXPECT_EQ(text(sim.current_carton_label), "3 / 4 devices");
    click("Pause");
    // Created after the pause, so the ticks of the run before it are not counted.
    QSignalSpy fired(&sim.live.timer(), &QTimer::timeout);
    // Longer than the one second between ticks at 100 %, so a tick left pending would fire within
    // the wait.
    QTest::qWait(1300);  // a cancelled tick must not arrive late
    EXPECT_EQ(fired.count(), 0);
}

// However a mode button is chosen, the line resets once and one run ends.
struct ModeChoice {
    const char* name;
    const char* button;    // the mode button acted on
    const char* selected;  // the mode selected before
    // Gets the button named above. The arrow rows use it only to reach the window, and press their
    // key on another button.
    std::function<void(QRadioButton*)> act;
};

void PrintTo(const ModeChoice& c, std::ostream* os) { *os << c.name; }

class ModeChoices : public PanelTest, public ::testing::WithParamInterface<ModeChoice> {};

TEST_P(ModeChoices, EndOneRun)
{
    const ModeChoice& c = GetParam();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The panel starts in 4-Pack. This click may itself end a run, so it comes before the run
    // number is read.
    if (QString::fromLatin1(c.selected) != "4-Pack")
        button<QRadioButton>(c.selected)->click();
    // A speed other than 1.0 makes the reset visible in the last check.
    sim.line.speed_factor = 2;
    sim.line.start();  // a run is kept once it has run a tick
    sim.line.pause();
    const int run = sim.live.run().record().current().number;
    c.act(button<QRadioButton>(c.button));
    // Exactly one more: a choice handled twice, say once for the toggle and once for the click,
    // would show as run + 2.
    EXPECT_EQ(sim.live.run().record().current().number, run + 1)
        << "runs ended: " << sim.live.run().record().current().number - run;
    EXPECT_EQ(tolvane::text(sim.line.mode), c.button);
    EXPECT_TRUE(button<QRadioButton>(c.button)->isChecked());
    EXPECT_EQ(sim.line.speed_factor, 1.0);
}

void do_action(QWidget* widget, const QString& action)
{
    // Acts through the accessibility interface, as a screen reader does, with no mouse or key
    // event involved.
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(widget)->actionInterface();
    ASSERT_NE(actions, nullptr);
    // A failed ASSERT leaves only this helper. The test then goes on, and its own checks fail as
    // well because no mode was chosen.
    ASSERT_TRUE(actions->actionNames().contains(action)) << actions->actionNames().join(',').toStdString();
    actions->doAction(action);
}

void key(QRadioButton* radio, Qt::Key k)
{
    // The key acts from the button that has the focus, as for a user who has moved there with Tab.
    radio->setFocus();
    QTest::keyClick(radio, k);
}

// The arrow rows press the key on the button selected before, the first for Right and the last for
// Left, and the selection then moves to the button under test. The rows on the selected button
// cover a choice that changes no mode but must still end the run.
const ModeChoice mode_choices[] = {
    {"MouseOnTheOther", "1-Pack", "4-Pack", [](QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton); }},
    {"MouseOnTheSelected", "4-Pack", "4-Pack", [](QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton); }},
    {"RightArrow", "1-Pack", "4-Pack",
     [](QRadioButton* b) { key(b->window()->findChild<QRadioButton*>(), Qt::Key_Right); }},
    {"LeftArrow", "4-Pack", "1-Pack",
     [](QRadioButton* b) { key(b->window()->findChildren<QRadioButton*>().last(), Qt::Key_Left); }},
    {"SpaceOnTheSelected", "1-Pack", "1-Pack", [](QRadioButton* b) { key(b, Qt::Key_Space); }},
    {"SpaceOnTheOther", "1-Pack", "4-Pack", [](QRadioButton* b) { key(b, Qt::Key_Space); }},
    {"ToggleOnTheOther", "1-Pack", "4-Pack",
     [](QRadioButton* b) { do_action(b, QAccessibleActionInterface::toggleAction()); }},
};

INSTANTIATE_TEST_SUITE_P(Paths, ModeChoices, ::testing::ValuesIn(mode_choices),
                         [](const auto& info) { return info.param.name; });

}  // namespace
