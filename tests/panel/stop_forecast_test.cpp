#include <functional>

#include "panel_fixture.h"

namespace {

using tolvane::PackagingLine;

const QColor WARNING(0xd0, 0x30, 0x20);

bool marked(const QGroupBox* box) { return box->palette().color(QPalette::WindowText) == WARNING; }

struct Stop {
    const char* name;
    std::function<void(PackagingLine&)> block;
    QGroupBox* TolvaneSimulator::*frame;
    const char* remedy;
};

void PrintTo(const Stop& s, std::ostream* os) { *os << s.name; }

class StopMark : public PanelTest, public ::testing::WithParamInterface<Stop> {};

TEST_P(StopMark, MarksTheBoxThatStoppedTheLineUntilTheCauseIsRemoved)
{
    const QList<QGroupBox*> boxes = window.findChildren<QGroupBox*>();
    for (QGroupBox* box : boxes)
        EXPECT_FALSE(marked(box));
    GetParam().block(sim.line);
    click("Start");
    ASSERT_FALSE(sim.line.running);
    QGroupBox* stopped = sim.*GetParam().frame;
    for (QGroupBox* box : boxes)
        EXPECT_EQ(marked(box), box == stopped) << box->title().toStdString();
    EXPECT_EQ(stopped->accessibleDescription(), "Stops the line");
    // The readout inside takes the colour; the buttons keep theirs.
    EXPECT_EQ(stopped->findChild<QLabel*>()->palette().color(QPalette::WindowText), WARNING);

    click(GetParam().remedy);
    for (QGroupBox* box : boxes)
        EXPECT_FALSE(marked(box)) << box->title().toStdString();
    EXPECT_EQ(stopped->accessibleDescription(), "");
}

const Stop stops[] = {
    {"NoInfeedTrays", [](PackagingLine& l) { l.infeed_trays.clear(); }, &TolvaneSimulator::infeed_frame,
     "+5 Trays"},
    {"OutfeedFull",
     [](PackagingLine& l) {
         l.infeed_trays.front() = 1;
         l.outfeed_trays = 50;
     },
     &TolvaneSimulator::outfeed_frame, "Clear Outfeed"},
    {"NoCartons",
     [](PackagingLine& l) {
         l.current_carton_devices = 3;
         l.cartons = 0;
     },
     &TolvaneSimulator::carton_frame, "+20 Cartons"},
    {"NoIfus",
     [](PackagingLine& l) {
         l.current_carton_devices = 3;
         l.ifus = 0;
     },
     &TolvaneSimulator::ifu_frame, "+100 IFUs"},
    {"NoCases",
     [](PackagingLine& l) {
         l.current_carton_devices = 3;
         l.current_case_cartons = 17;
         l.cases = 0;
     },
     &TolvaneSimulator::case_supply_frame, "10 Cases"},
    {"PalletFull", [](PackagingLine& l) { l.pallet_cases = 60; }, &TolvaneSimulator::pallet_frame,
     "Replace Full Pallet"},
};

INSTANTIATE_TEST_SUITE_P(Stops, StopMark, ::testing::ValuesIn(stops),
                         [](const auto& info) { return info.param.name; });

using Forecast = PanelTest;

TEST_F(Forecast, StoppedLineIsForecastAsIfStartedNow)
{
    EXPECT_EQ(sim.status_label->toolTip(), "If started now, stops in 22 min 30 s: Stopped - No infeed trays");
    EXPECT_EQ(sim.infeed_frame->toolTip(), "If started now, runs out in 22 min 29 s");
    EXPECT_EQ(sim.outfeed_frame->toolTip(), "If started now, fills in 22 min 29 s");
    EXPECT_EQ(sim.carton_frame->toolTip(), "Does not run out before the line stops");
    EXPECT_EQ(sim.pallet_frame->toolTip(), "Does not fill before the line stops");

    click("1-Pack");
    EXPECT_EQ(sim.status_label->toolTip(), "If started now, stops in 16 min 40 s: Stopped - No cartons");
    EXPECT_EQ(sim.carton_frame->toolTip(), "If started now, runs out in 16 min 39 s");
}

TEST_F(Forecast, RunningLineCountsFromThePendingTick)
{
    click("Start");
    // The pending tick is about a second away; the stop comes 1349 ticks after it.
    EXPECT_EQ(sim.status_label->toolTip(), "Stops in 22 min 30 s: Stopped - No infeed trays");
}

TEST_F(Forecast, EmptyOrFullNowAndNeverAtAVanishingSpeed)
{
    sim.line.cartons = 0;
    sim.line.pallet_cases = 60;
    sim.update_display();
    EXPECT_EQ(sim.carton_frame->toolTip(), "Empty now");
    EXPECT_EQ(sim.pallet_frame->toolTip(), "Full now");
    EXPECT_EQ(sim.status_label->toolTip(), "If started now, stops at once: Stopped - Pallet full");

    click("Reset");
    for (int i = 0; i < 10000; ++i)
        sim.line.speed_down();
    sim.update_display();
    EXPECT_EQ(sim.status_label->toolTip(), "At this speed the line does not stop");
    EXPECT_EQ(sim.ifu_frame->toolTip(), "Does not run out at this speed");
}

}  // namespace
