// SPDX-License-Identifier: GPL-3.0-or-later
// The time to a stop as every place shows or says it, and the tick schedule
// a Start begins, with the wall clock moved by hand and the timer fired when
// it would be.

#include <QComboBox>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QToolTip>

#include "line_texts.h"
#include "panel_fixture.h"

namespace {

using tolvane::PackagingLine;

class StopTime : public PanelTest {
protected:
    StopTime()
    {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The event loop until the line stops: the clock is at the tick that stopped it.
    void run_to_the_stop()
    {
        while (const std::optional<double> due = sim.live.due()) {
            clock = std::max(clock, *due);
            sim.live.timer().stop();
            sim.live.fire();
            QCoreApplication::processEvents();
        }
    }
    static QLabel* note_of(QGroupBox* box) { return box->findChild<QLabel*>(QStringLiteral("warning")); }
    QLabel* coming() const { return window.findChild<QLabel*>(QStringLiteral("coming_stops")); }
    QWidget* notice(const char* name) const
    {
        return sim.status_label->findChild<QWidget*>(QLatin1String(name));
    }
    QString hover(QWidget* widget)
    {
        QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), widget->mapToGlobal(QPoint(1, 1)));
        QCoreApplication::sendEvent(widget, &event);
        QToolTip::hideText();
        return widget->toolTip().section(QLatin1Char('\n'), 0, 0);
    }
    long devices() const { return sim.live.run().record().current().devices; }
};

// However long after a stop the line is started again, at any time scale,
// the Start begins a new schedule: the seconds it stood are not run.
TEST_F(StopTime, ARestartRunsNoneOfTheTimeTheLineStood)
{
    for (int scale : {2, 5, 10, 30, 60}) {
        std::vector<long> packed;
        for (double delay : {0.3, 2.0}) {
            SCOPED_TRACE(
                QStringLiteral("x%1, restarted %2 s after the stop").arg(scale).arg(delay).toStdString());
            click("Reset");
            sim.live.set_time_scale(scale);
            sim.line.cartons = 1;  // four devices, then the fifth stops it
            sim.update_display();
            click("Start");
            run_to_the_stop();
            ASSERT_FALSE(sim.line.running);
            run_for(delay);
            click("+20 Cartons");
            const long before = devices();
            click("Start");
            run_for(0.5);
            packed.push_back(devices() - before);
        }
        // The Start's tick and one a 1000 / scale ms for half a second.
        EXPECT_EQ(packed[0], packed[1]) << "x" << scale;
        EXPECT_EQ(packed[0], 1 + scale / 2) << "x" << scale;
    }
}

// A run with stops, refills after a while and a fast-forward: the record's
// running and standing time add up to no more than the wall time at the
// scale, and the line time that the fast-forward ran.
TEST_F(StopTime, RecordedTimeKeepsToTheWallClockTimesTheScale)
{
    sim.line.speed_up();
    click("Start");
    QTest::keyClick(&window, Qt::Key_F8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sim.live.fast_forwarding(); }, 20'000));
    const double fast_forwarded =
        tolvane::plot_now(sim.live.run().record().current(), sim.live.run().line_now());
    sim.live.set_time_scale(60);
    const double start = clock;
    const char* refills[] = {"+5 Trays", "Clear Outfeed", "+20 Cartons", "+100 IFUs", "10 Cases"};
    int stops = 0;
    while (clock - start < 300) {
        run_for(1);
        if (sim.line.running)
            continue;
        ++stops;
        run_for(0.1 + 0.3 * (stops % 7));  // a while to act
        for (const char* refill : refills)
            click(refill);
        if (sim.line.pallet_cases == tolvane::PALLET_CAPACITY)
            click("Replace Full Pallet");
        click("Start");
    }
    // A tick counts the second it begins, so the record may be up to that
    // second ahead of the clock.
    const double recorded = tolvane::plot_now(sim.live.run().record().current(), sim.live.run().line_now());
    const double bound = fast_forwarded + (clock - start) * 60;
    EXPECT_GT(stops, 5);
    EXPECT_LE(recorded, bound + 1);
    EXPECT_GT(recorded, bound - 1);
}

// Every place that shows or says when the line stops says the same, at
// several speeds and time scales: the box's countdown, the line of coming
// stops, F7, the status line's tooltip, and the countdown said as it
// begins; and a fast-forward stops where that countdown begins.
struct Setting {
    const char* name;
    int speed_steps;  // presses of Speed +10% (-10% if negative)
    int scale;
};

void PrintTo(const Setting& s, std::ostream* os) { *os << s.name; }

class EveryPlace : public StopTime, public ::testing::WithParamInterface<Setting> {
protected:
    void set_up_line()
    {
        for (int i = 0; i < std::abs(GetParam().speed_steps); ++i)
            GetParam().speed_steps > 0 ? sim.line.speed_up() : sim.line.speed_down();
        // Some 10 min at 100 %: the countdown begins well after what Start said.
        sim.line.cartons = 150;
        sim.live.set_time_scale(GetParam().scale);
        sim.update_display();
    }
    // The duration the carton box counts down, if it does.
    QString box_duration() const
    {
        static const QRegularExpression in(QStringLiteral("in (.*?)( of line time)?$"));
        const QRegularExpressionMatch m = in.match(note_of(sim.carton_frame)->text());
        return m.hasMatch() && note_of(sim.carton_frame)->isVisible() ? m.captured(1) : QString();
    }
};

TEST_P(EveryPlace, SaysTheSameTimeToTheStop)
{
    set_up_line();
    click("Start");
    int checked = 0;
    QString at_onset;
    while (sim.line.running && checked < 3) {
        run_for(1.0 / GetParam().scale);
        const QString d = box_duration();
        if (d.isEmpty())
            continue;
        if (at_onset.isEmpty()) {
            at_onset = d;
            EXPECT_TRUE(notice("warning_notice")->accessibleName().contains(d))
                << notice("warning_notice")->accessibleName().toStdString() << " / " << d.toStdString();
        }
        EXPECT_TRUE(coming()->text().contains(d))
            << coming()->text().toStdString() << " / " << d.toStdString();
        EXPECT_TRUE(hover(sim.status_label).contains(d)) << d.toStdString();
        QTest::keyClick(&window, Qt::Key_F7);
        EXPECT_TRUE(notice("notice")->accessibleName().contains(d))
            << notice("notice")->accessibleName().toStdString() << " / " << d.toStdString();
        EXPECT_EQ(box_duration(), d) << "F7 and the hover refresh the same moment";
        ++checked;
    }
    EXPECT_EQ(checked, 3);
    EXPECT_EQ(at_onset, QStringLiteral("2 min 0 s"));

    // F8 from the start runs to the same countdown.
    click("Reset");
    set_up_line();
    click("Start");
    notice("warning_notice")->setAccessibleName({});
    QTest::keyClick(&window, Qt::Key_F8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sim.live.fast_forwarding(); }, 20'000));
    EXPECT_EQ(box_duration(), at_onset);
    // Said once two seconds have passed since the fast-forward was.
    run_for(3);
    EXPECT_EQ(notice("warning_notice")->accessibleName(),
              QStringLiteral("Carton Magazine: stops the line in %1").arg(at_onset));
}

INSTANTIATE_TEST_SUITE_P(Settings, EveryPlace,
                         ::testing::Values(Setting{"AtHundredX1", 0, 1},
                                           Setting{"AtHundredThirtyThreeX1", 3, 1},
                                           Setting{"AtEightyOneX10", -2, 10}, Setting{"AtHundredX30", 0, 30},
                                           Setting{"AtHundredSixtyOneX60", 5, 60}),
                         [](const auto& info) { return info.param.name; });

// The coming stops are listed in the order the line meets them, not the
// boxes' order: here the cases first, then the cartons, then the infeed.
TEST_F(StopTime, ComingStopsInTheOrderTheyCome)
{
    sim.line.infeed_trays = {27, 27, 27, 27};
    sim.line.cartons = 20;
    sim.line.cases = 0;
    sim.line.current_case_cartons = 16;
    sim.update_display();
    EXPECT_EQ(
        text(coming()),
        "If started now: Case Magazine in 7 s, Carton Magazine in 1 min 23 s, Device Infeed in 1 min 48 s");
    click("Start");
    EXPECT_EQ(text(coming()),
              "Next: Case Magazine in 7 s, Carton Magazine in 1 min 23 s, Device Infeed in 1 min 48 s");
    EXPECT_EQ(text(note_of(sim.case_supply_frame)), "Stops the line in 7 s");
    EXPECT_EQ(text(note_of(sim.carton_frame)), "Then in 1 min 23 s");
}

// Once the cause of a stop is cleared, the line beside the status says
// where a Start would lead, however far off.
TEST_F(StopTime, ClearedStopSaysWhereAStartLeads)
{
    sim.line.infeed_trays.clear();
    sim.update_display();
    click("Start");
    ASSERT_EQ(text(sim.status_label), "Status: Stopped - No infeed trays");
    EXPECT_EQ(text(coming()), "If started now: Device Infeed at once");
    click("+5 Trays");
    EXPECT_EQ(text(sim.status_label), "Status: Stopped - No infeed trays");
    EXPECT_EQ(text(coming()), "If started now: stops in 2 min 15 s, Device Infeed");
    sim.line.speed_factor = 0;
    sim.update_display();
    EXPECT_EQ(text(coming()), "If started now: the line does not stop at this speed");
    click("Reset");
    EXPECT_EQ(text(coming()), "");
}

}  // namespace
