// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QToolTip>

#include "level_bar.h"
#include "panel_fixture.h"

namespace {

using Access = PanelTest;

// Asks Qt's accessibility interface for each widget, as a screen reader would, rather than reading
// the widget's own properties. Each row ties a box to its bar, its readout and the words for what
// the bar measures; the rest of what is expected is read from the widgets, so the check doesn't
// depend on the starting levels.
TEST_F(Access, BarsSayWhatTheyMeasureWithTheirValueAndReadoutsSayTheirTextAndBox)
{
    const std::tuple<QGroupBox*, LevelBar*, QLabel*, const char*> boxes[] = {
        {sim.infeed_frame, sim.infeed_bar, sim.infeed_label, "Devices in the infeed"},
        {sim.outfeed_frame, sim.outfeed_bar, sim.outfeed_label, "Empty trays on the outfeed"},
        {sim.carton_frame, sim.carton_bar, sim.carton_label, "Cartons in the magazine"},
        {sim.ifu_frame, sim.ifu_bar, sim.ifu_label, "IFUs in the loader"},
        {sim.case_supply_frame, sim.case_supply_bar, sim.case_supply_label, "Cases in the magazine"},
        {sim.current_carton_frame, sim.current_carton_bar, sim.current_carton_label,
         "Devices in the current carton"},
        {sim.current_case_frame, sim.current_case_bar, sim.current_case_label, "Cartons in the current case"},
        {sim.pallet_frame, sim.pallet_bar, sim.pallet_label, "Cases on the pallet"},
    };
    for (const auto& [frame, bar, label, measures] : boxes) {
        QAccessibleInterface* bar_access = QAccessible::queryAccessibleInterface(bar);
        EXPECT_EQ(bar_access->text(QAccessible::Name),
                  QStringLiteral("%1: %2 of %3").arg(measures).arg(bar->value()).arg(bar->maximum()));
        // Its level is in its name, and its value answers when asked (it
        // sends no changes, which a screen reader would read out while the
        // line runs).
        EXPECT_EQ(bar_access->role(), QAccessible::ProgressBar);
        // The next two lines dereference this interface, so a missing one ends the test here
        // instead of crashing it.
        ASSERT_NE(bar_access->valueInterface(), nullptr);
        EXPECT_EQ(bar_access->valueInterface()->currentValue().toInt(), bar->value());
        EXPECT_EQ(bar_access->valueInterface()->maximumValue().toInt(), bar->maximum());
        QAccessibleInterface* label_access = QAccessible::queryAccessibleInterface(label);
        EXPECT_EQ(label_access->text(QAccessible::Name), label->text());
        // The readout's text alone doesn't say which box it belongs to; the box's title as
        // description does.
        EXPECT_EQ(label_access->text(QAccessible::Description), frame->title());
    }
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(sim.status_label);
    EXPECT_EQ(status->role(), QAccessible::StatusBar);
    EXPECT_EQ(status->text(QAccessible::Name), "Status: Ready");
    // The forecast, which the mouse finds as a tooltip, is its description.
    EXPECT_EQ(status->text(QAccessible::Description),
              "If started now, stops in 22 min 30 s: Stopped - No infeed trays");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(sim.speed_label)->text(QAccessible::Description),
              "Line speed");
}

TEST_F(Access, TabOrderFollowsTheLayout)
{
    sim.line.pallet_cases = 60;  // so every button can take the focus
    // The level was written straight into the line, so the window is brought up to date before its
    // buttons are looked at.
    sim.update_display();
    QStringList chain;
    QWidget* start = button("Start");
    QWidget* w = start;
    // Qt's focus chain is a ring through the window's widgets, so the walk ends when it is back at
    // Start. The test comes after the step because w begins there too.
    do {
        if (w->focusPolicy() & Qt::TabFocus && w->isVisible())  // Tab passes hidden ones by
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                chain << b->text();
        w = w->nextInFocusChain();
    } while (w != start);
    // Radio buttons are QAbstractButtons as well, so both modes are listed; anything else that
    // takes the focus is left out.
    EXPECT_EQ(chain, (QStringList{"Start", "Pause", "Reset", "Speed +10%", "Speed -10%", "Help", "4-Pack",
                                  "1-Pack", "Set Up...", "Plan...", "Operator", "+5 Trays", "Clear Outfeed",
                                  "+20 Cartons", "+100 IFUs", "10 Cases", "Replace Full Pallet"}));
}

TEST_F(Access, EveryControlWorksFromTheKeyboard)
{
    // QApplication::focusWidget() is null unless a window of the program is active, and the key
    // clicks below are sent to it.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    button("Speed +10%")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(sim.line.speed_factor, 1.1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button("Speed -10%"));

    // The mode buttons move with the arrow keys, and each move resets the line.
    button<QRadioButton>("4-Pack")->setFocus();
    // In a group of radio buttons an arrow key both moves the focus and selects. The speed, at 1.1
    // from the step before, falling back to 1.0 shows that the line was reset.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(sim.line.mode, tolvane::PackMode::ONE_PACK);
    EXPECT_EQ(sim.line.speed_factor, 1.0);
    EXPECT_TRUE(button<QRadioButton>("1-Pack")->isChecked());
    // The speed is already 1.0 after the last reset, so it is moved off that value first;
    // otherwise the check below would pass with no reset at all.
    sim.line.speed_factor = 2;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // the selected mode again
    EXPECT_EQ(sim.line.speed_factor, 1.0);
}

TEST_F(Access, ShortcutsForStartPauseAndSpeedKeepTheButtonTexts)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Keys sent to the QWindow take the way of real key events, with no button addressed or
    // focused first. The handle exists only once the window has been shown.
    QWindow* w = window.windowHandle();
    QTest::keyClick(w, Qt::Key_Plus, Qt::ControlModifier);
    // On many keyboards plus is Shift with the equals key, so Ctrl+= has to raise the speed too:
    // both presses together give 1.1 * 1.1, about 1.21.
    QTest::keyClick(w, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(sim.line.speed_factor, 1.1 * 1.1);
    QTest::keyClick(w, Qt::Key_Minus, Qt::ControlModifier);
    // Spelled as the same run of multiplications, so that it rounds as the line's factor does; a
    // literal 1.089 might differ in the last bit and fail this exact comparison.
    EXPECT_EQ(sim.line.speed_factor, 1.1 * 1.1 * 0.9);
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_TRUE(sim.line.running);
    QTest::keyClick(w, Qt::Key_F6);
    EXPECT_EQ(sim.line.status, tolvane::Status::PAUSED);

    const std::pair<const char*, const char*> tips[] = {{"Start", "Start the line (F5)"},
                                                        {"Pause", "Pause the line (F6)"},
                                                        {"Speed +10%", "Raise the speed by 10% (Ctrl++)"},
                                                        {"Speed -10%", "Lower the speed by 10% (Ctrl+-)"}};
    for (const auto& [text, tip] : tips)
        EXPECT_EQ(button(text)->toolTip(), tip);  // found by its unchanged text
}

TEST_F(Access, CtrlQClosesTheWindow)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
}

// F7 shows the forecast, which the mouse finds as the status line's tooltip,
// and has screen readers say it.
TEST_F(Access, F7ShowsAndSaysTheForecast)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.windowHandle(), Qt::Key_F7);
    const QString forecast = "If started now, stops in 22 min 30 s: Stopped - No infeed trays";
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), forecast);
    const QWidget* notice = sim.status_label->findChild<QWidget*>(QStringLiteral("notice"));
    // isHidden() asks only whether the notice itself was hidden, whatever the state of its
    // parents.
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->accessibleName(), forecast);
    // The tooltip belongs to the whole application, not to this window, so it is taken down before
    // going on.
    QToolTip::hideText();
    // A new speed makes the forecast untrue: the notice says the new speed.
    button("Speed +10%")->click();
    // 66 devices a minute is 110% of 60.
    EXPECT_EQ(notice->accessibleName(), "Line Speed: 66 devices/min (110%)");
}

}  // namespace
