// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>

#include <QAccessible>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

#include "blocked_lines.h"
#include "colours.h"
#include "panel_fixture.h"

namespace {

using tolvane::PackagingLine;

// What the mouse finds over a widget: its tooltip, worked out as it shows.
QString tooltip(QWidget* widget)
{
    QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), widget->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(widget, &event);
    QToolTip::hideText();
    return widget->toolTip();
}

// The forecast in it: its first line (the status line's names the run
// record's key below).
QString hover(QWidget* widget) { return tooltip(widget).section(QLatin1Char('\n'), 0, 0); }

// What a screen reader finds as a widget's description.
QString description(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// A marked box writes in a red of its own instead of the window's text colour.
bool marked(const QGroupBox* box)
{
    const QColor text = box->palette().color(QPalette::WindowText);
    const int hue = text.hslHue();
    return text != box->window()->palette().color(QPalette::WindowText) && text.hslSaturation() > 100 &&
           (hue < 20 || hue > 340);
}

using tolvane::testing::BlockedLine;

// The box of each reason, and the button of its remedy, as the user finds
// them: by caption and text.
struct BoxOf {
    tolvane::StopReason reason;
    const char* caption;
    const char* remedy;
};
const BoxOf box_of[] = {
    {tolvane::StopReason::NO_INFEED_TRAYS, "Device Infeed", "+5 Trays"},
    {tolvane::StopReason::PALLET_FULL, "Finished Pallet", "Replace Full Pallet"},
    {tolvane::StopReason::OUTFEED_FULL, "Tray Outfeed", "Clear Outfeed"},
    {tolvane::StopReason::NO_CARTONS, "Carton Magazine", "+20 Cartons"},
    {tolvane::StopReason::NO_IFUS, "IFU Loader", "+100 IFUs"},
    {tolvane::StopReason::NO_CASES, "Case Magazine", "10 Cases"},
};

class StopMark : public PanelTest, public ::testing::WithParamInterface<BlockedLine> {};

TEST_P(StopMark, MarksTheBoxThatStoppedTheLineUntilTheCauseIsRemoved)
{
    const QList<QGroupBox*> boxes = window.findChildren<QGroupBox*>();
    for (QGroupBox* box : boxes)
        EXPECT_FALSE(marked(box));
    const BoxOf& box_for = *std::find_if(std::begin(box_of), std::end(box_of),
                                         [](const BoxOf& b) { return b.reason == GetParam().reason; });
    GetParam().block(sim.line);
    click("Start");
    ASSERT_FALSE(sim.line.running);
    QGroupBox* stopped = nullptr;
    for (QGroupBox* box : boxes)
        if (box->title() == box_for.caption)
            stopped = box;
    ASSERT_NE(stopped, nullptr);
    for (QGroupBox* box : boxes)
        EXPECT_EQ(marked(box), box == stopped) << box->title().toStdString();
    EXPECT_TRUE(description(stopped).startsWith("Stops the line; "));
    // The readout inside takes the colour.
    EXPECT_EQ(stopped->findChild<QLabel*>()->palette().color(QPalette::WindowText),
              stopped->palette().color(QPalette::WindowText));

    click(box_for.remedy);
    for (QGroupBox* box : boxes)
        EXPECT_FALSE(marked(box)) << box->title().toStdString();
    EXPECT_FALSE(description(stopped).startsWith("Stops the line"));
}

INSTANTIATE_TEST_SUITE_P(Stops, StopMark, ::testing::ValuesIn(tolvane::testing::BLOCKED_LINES),
                         [](const auto& info) { return info.param.name; });

// The mark reads at 4.5:1 or more (WCAG AA for text) on the box, under
// light and dark palettes alike, and follows a change of palette.
struct Theme {
    const char* name;
    QColor window;
    QColor text;
};

void PrintTo(const Theme& t, std::ostream* os) { *os << t.name; }

class MarkContrast : public PanelTest, public ::testing::WithParamInterface<Theme> {};

TEST_P(MarkContrast, AtLeastFourAndAHalfToOne)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, GetParam().window);
    palette.setColor(QPalette::WindowText, GetParam().text);
    sim.line.infeed_trays.clear();
    click("Start");
    window.setPalette(palette);  // after the mark: it must follow
    QGroupBox* box = sim.infeed_frame;
    ASSERT_TRUE(marked(box));
    const QColor mark = box->palette().color(QPalette::WindowText);
    const double ratio = contrast_ratio(mark, box->palette().color(QPalette::Window));
    EXPECT_GE(ratio, 4.5) << mark.name().toStdString() << " on " << GetParam().window.name().toStdString();
}

const Theme themes[] = {
    {"Fusion", QColor(0xef, 0xef, 0xef), Qt::black},
    {"White", Qt::white, Qt::black},
    {"SolarizedLight", QColor(0xfd, 0xf6, 0xe3), QColor(0x65, 0x7b, 0x83)},
    {"MidGrey", QColor(0x80, 0x80, 0x80), Qt::black},
    {"FusionDark", QColor(0x35, 0x35, 0x35), Qt::white},
    {"AdwaitaDark", QColor(0x24, 0x24, 0x24), Qt::white},
    {"BreezeDark", QColor(0x31, 0x36, 0x3b), QColor(0xfc, 0xfc, 0xfc)},
    {"Black", Qt::black, Qt::white},
};

INSTANTIATE_TEST_SUITE_P(Palettes, MarkContrast, ::testing::ValuesIn(themes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MarkContrast, DefaultStyle)
{
    const QPalette palette = QApplication::style()->standardPalette();
    EXPECT_GE(
        contrast_ratio(warning_colour(palette.color(QPalette::Window)), palette.color(QPalette::Window)),
        4.5);
}

// What a notice says each time it is shown.
struct ShowCounter : QObject {
    QStringList said;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            said.append(static_cast<QWidget*>(watched)->accessibleName());
        return false;
    }
};

class StopNotice : public PanelTest {
protected:
    ShowCounter show_counter;
};

// A screen reader hears each stop once, as a notification in the status bar,
// and not again on later refreshes of the same stop.
TEST_F(StopNotice, ShownOnceForEachStop)
{
    QWidget* notice = sim.status_label->findChild<QWidget*>(QStringLiteral("stop_notice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isHidden());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(notice)->role(), QAccessible::Notification);

    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(sim.status_label);
    sim.line.cases = 0;
    sim.line.current_case_cartons = 17;
    sim.line.current_carton_devices = 3;
    click("Start");
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->accessibleName(), "Stopped - No cases");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(notice)->parent()->object(), status->object());

    // Later refreshes of the same stop say nothing new.
    notice->installEventFilter(&show_counter);
    click("+20 Cartons");
    sim.update_display();
    EXPECT_TRUE(show_counter.said.isEmpty());
    // Start again without cases: the line runs a carton's worth of devices
    // and stops again, and says so again (after the warning of it).
    click("Start");
    while (sim.line.running) {
        sim.live.timer().stop();  // as if it fired
        sim.line.tick();
    }
    EXPECT_EQ(show_counter.said.filter(QStringLiteral("Stopped")),
              QStringList{QStringLiteral("Stopped - No cases")});
    click("10 Cases");
    click("Start");
    EXPECT_TRUE(sim.line.running);
    EXPECT_TRUE(notice->isHidden());
}

using Forecast = PanelTest;

TEST_F(Forecast, StoppedLineIsForecastAsIfStartedNow)
{
    EXPECT_EQ(hover(sim.status_label), "If started now, stops in 22 min 30 s: Stopped - No infeed trays");
    EXPECT_EQ(hover(sim.infeed_frame), "If started now, runs out in 22 min 29 s");
    EXPECT_EQ(hover(sim.outfeed_frame), "If started now, fills in 22 min 29 s");
    EXPECT_EQ(hover(sim.carton_frame), "Does not run out before the line stops");
    EXPECT_EQ(hover(sim.pallet_frame), "Does not fill before the line stops");
    // A screen reader finds the same, as the description.
    EXPECT_EQ(description(sim.status_label), hover(sim.status_label));
    EXPECT_EQ(description(sim.infeed_frame), hover(sim.infeed_frame));

    click("1-Pack");
    EXPECT_EQ(hover(sim.status_label), "If started now, stops in 16 min 40 s: Stopped - No cartons");
    EXPECT_EQ(hover(sim.carton_frame), "If started now, runs out in 16 min 39 s");
}

TEST_F(Forecast, StatusLineTooltipNamesTheRunRecordKey)
{
    EXPECT_EQ(tooltip(sim.status_label).section(QLatin1Char('\n'), 1), "The run record: F9");
}

TEST_F(Forecast, RunningLineCountsFromThePendingTick)
{
    click("Start");
    // The pending tick is about a second away; the stop comes 1349 ticks after it.
    EXPECT_EQ(hover(sim.status_label), "Stops in 22 min 30 s: Stopped - No infeed trays");
}

TEST_F(Forecast, EmptyOrFullNowAndNeverAtAVanishingSpeed)
{
    sim.line.cartons = 0;
    sim.line.pallet_cases = 60;
    sim.update_display();
    EXPECT_EQ(hover(sim.carton_frame), "Empty now");
    EXPECT_EQ(hover(sim.pallet_frame), "Full now");
    EXPECT_EQ(hover(sim.status_label), "If started now, stops at once: Stopped - Pallet full");

    click("Reset");
    for (int i = 0; i < 10000; ++i)
        sim.line.speed_down();
    sim.update_display();
    EXPECT_EQ(hover(sim.status_label), "At this speed the line does not stop");
    EXPECT_EQ(hover(sim.ifu_frame), "Does not run out at this speed");
}

}  // namespace
