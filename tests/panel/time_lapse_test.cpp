// SPDX-License-Identifier: GPL-3.0-or-later
// Line time faster than the clock, and the fast-forward to the next warning.

#include <QComboBox>

#include "panel_fixture.h"

namespace {

class TimeLapse : public PanelTest {
protected:
    TimeLapse()
    {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QComboBox* scale_box() const { return window.findChild<QComboBox*>(); }
    QWidget* notice() const { return sim.status_label->findChild<QWidget*>(QStringLiteral("notice")); }
    static QLabel* note_of(QGroupBox* box) { return box->findChild<QLabel*>(QStringLiteral("warning")); }
    QLabel* coming() const { return window.findChild<QLabel*>(QStringLiteral("coming_stops")); }
    // Lets a fast-forward run to its end.
    void until_fast_forward_ends()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !sim.live.fast_forwarding(); }, 20'000));
    }
};

TEST_F(TimeLapse, KeysAndTheControlSetTheScaleAndScreenReadersHearIt)
{
    EXPECT_EQ(scale_box()->currentText(), "Time x1");
    const std::pair<QKeySequence, int> presses[] = {
        {QKeySequence(Qt::Key_BracketRight), 2},
        {QKeySequence(Qt::Key_BracketRight), 5},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up), 10},
        {QKeySequence(Qt::Key_BracketRight), 30},
        {QKeySequence(Qt::Key_BracketRight), 60},
        {QKeySequence(Qt::Key_BracketRight), 60},  // the fastest stays
        {QKeySequence(Qt::Key_BracketLeft), 30},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down), 10},
    };
    for (const auto& [key, scale] : presses) {
        QTest::keySequence(&window, key);
        EXPECT_EQ(sim.live.run().time_scale(), scale) << key.toString().toStdString();
        EXPECT_EQ(scale_box()->currentText(), QStringLiteral("Time x%1").arg(scale));
    }
    EXPECT_EQ(notice()->accessibleName(), "Time x10");
    scale_box()->setCurrentIndex(1);  // as the mouse chooses it
    EXPECT_EQ(sim.live.run().time_scale(), 2);
    // Kept across Reset and a change of mode.
    click("Reset");
    click("1-Pack");
    EXPECT_EQ(sim.live.run().time_scale(), 2);
    EXPECT_EQ(sim.line.speed_factor, 1.0);
}

// At x1 each tick comes a full interval after the last one's work, as ever.
// Faster, each tick is due on a schedule from the chain's start, so a late
// tick is caught up.
TEST_F(TimeLapse, TicksFollowTheWallClockScheduleAboveXOne)
{
    click("Start");
    EXPECT_EQ(sim.live.timer().interval(), 1000);
    click("Pause");
    sim.live.set_time_scale(60);
    clock = 10;
    click("Start");
    EXPECT_EQ(sim.live.timer().interval(), 17);  // due at 16.67 ms
    clock = 10.020;                              // fires 3.3 ms late
    sim.live.timer().stop();
    sim.live.fire();
    EXPECT_EQ(sim.live.timer().interval(), 13);  // due at 33.33 ms, to the nearest
    clock = 10.034;
    sim.live.timer().stop();
    sim.live.fire();
    EXPECT_EQ(sim.live.timer().interval(), 16);  // due at 50 ms
    // Back to x1 mid-chain: the pending tick keeps its share of a second.
    sim.live.set_time_scale(1);
    clock = 10.051;
    sim.live.timer().stop();
    sim.live.fire();
    EXPECT_EQ(sim.live.timer().interval(), 1000);
}

// Countdowns and durations say they are line time while it runs faster.
TEST_F(TimeLapse, DurationsSayLineTime)
{
    sim.line.cartons = 25;
    sim.update_display();
    click("Start");
    EXPECT_EQ(text(note_of(sim.carton_frame)), "Stops the line in 1 min 43 s");
    sim.live.set_time_scale(10);
    EXPECT_EQ(text(note_of(sim.carton_frame)), "Stops the line in 1 min 43 s of line time");
    EXPECT_EQ(text(coming()), "Next, in line time: Carton Magazine in 1 min 43 s");
    sim.live.set_time_scale(1);
    EXPECT_EQ(text(coming()), "Next: Carton Magazine in 1 min 43 s");
}

// F8 after Start at the defaults runs to the infeed's warning, the first
// onset, and goes on at x1 from there.
TEST_F(TimeLapse, FastForwardStopsAtTheFirstOnsetAndGoesOnAtXOne)
{
    sim.live.set_time_scale(30);
    click("Start");
    QTest::keyClick(&window, Qt::Key_F8);
    EXPECT_TRUE(sim.live.fast_forwarding());
    until_fast_forward_ends();
    EXPECT_TRUE(sim.line.running);
    EXPECT_EQ(text(note_of(sim.infeed_frame)), "Stops the line in 2 min 0 s");
    EXPECT_EQ(sim.live.run().time_scale(), 1);
    EXPECT_TRUE(sim.live.timer().isActive());
    EXPECT_EQ(sim.live.timer().interval(), 1000);
    // The Start tick and 1230 ticks of line time, each a second of running:
    // the pending tick is a second away, and the stop 120 s.
    EXPECT_EQ(sim.live.run().record().current().ticks, 1231);
    EXPECT_EQ(sim.live.run().record().current().running_s, 1231);

    // With a warning showing, F8 runs to the next onset: the outfeed's.
    QTest::keyClick(&window, Qt::Key_F8);
    until_fast_forward_ends();
    EXPECT_EQ(text(note_of(sim.outfeed_frame)), "Then in 2 min 0 s");
    EXPECT_EQ(text(note_of(sim.infeed_frame)), "Stops the line in 1 min 34 s");
    // And then ten seconds before the stop, which the status line says;
    // again, into the stop.
    QTest::keyClick(&window, Qt::Key_F8);
    until_fast_forward_ends();
    EXPECT_TRUE(sim.line.running);
    EXPECT_EQ(text(note_of(sim.infeed_frame)), "Stops the line in 10 s");
    EXPECT_EQ(text(coming()),
              "Fast-forward halted 10 s before the stop; F8 runs on. Next: Device Infeed in 10 s, Tray "
              "Outfeed in 36 s");
    QTest::keyClick(&window, Qt::Key_F8);
    until_fast_forward_ends();
    EXPECT_FALSE(sim.line.running);
    EXPECT_EQ(text(sim.status_label), "Status: Stopped - No infeed trays");
    EXPECT_FALSE(sim.live.timer().isActive());
}

// F8 again, Escape, Pause or a supply action end it where the line is.
TEST_F(TimeLapse, FastForwardEndsOnTheOperatorsWord)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"F8", [&] { QTest::keyClick(&window, Qt::Key_F8); }},
        {"Escape", [&] { QTest::keyClick(&window, Qt::Key_Escape); }},
        {"Pause", [&] { click("Pause"); }},
        {"+20 Cartons", [&] { click("+20 Cartons"); }},
    };
    for (const auto& [name, end] : ways) {
        SCOPED_TRACE(name);
        click("Reset");
        click("Start");
        QTest::keyClick(&window, Qt::Key_F8);  // its ticks run once the event loop has the hand
        ASSERT_TRUE(sim.live.fast_forwarding());
        end();
        EXPECT_FALSE(sim.live.fast_forwarding());
        const long ticks = sim.live.run().record().current().ticks;
        QTest::qWait(150);
        EXPECT_LE(sim.live.run().record().current().ticks, ticks + 1);  // at x1 now, or paused
    }
}

// A line that neither warns nor stops within an hour of line time: F8 ends
// after that hour and says so.
TEST_F(TimeLapse, FastForwardEndsAfterAnHourWithoutAWarning)
{
    sim.line.speed_factor = 0.01;  // 0.6 devices a minute
    click("Start");
    QTest::keyClick(&window, Qt::Key_F8);
    until_fast_forward_ends();
    EXPECT_TRUE(sim.line.running);
    EXPECT_EQ(sim.live.run().record().current().ticks, 1 + 3600);
    EXPECT_EQ(notice()->accessibleName(), "No stop and no warning within an hour of line time");
    // Pressed on a stopped line it only says what it needs.
    click("Pause");
    QTest::keyClick(&window, Qt::Key_F8);
    EXPECT_FALSE(sim.live.fast_forwarding());
    EXPECT_EQ(notice()->accessibleName(), "Fast-forward runs a running line: press Start first");
}

}  // namespace
