// SPDX-License-Identifier: GPL-3.0-or-later
// The warning before a stop, what screen readers hear as the user acts, and
// the Help menu.

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QStyleFactory>

#include "accessibility.h"
#include "colours.h"
#include "level_bar.h"
#include "panel_fixture.h"
#include "run_record_window.h"

namespace {

using tolvane::START_IFUS;

// Notes what a notice says each time it is shown, as a screen reader hears it.
struct NoticeListener : QObject {
    NoticeListener(QWidget* notice, QStringList& said) : said(said) { notice->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            said.append(static_cast<QWidget*>(watched)->accessibleName());
        return false;
    }
    QStringList& said;
};

class Warnings : public PanelTest {
protected:
    // Cartons for 100 devices at 100 %, IFUs for 160: the cartons stop the line first.
    Warnings()
    {
        sim.line.cartons = 25;
        sim.line.ifus = 40;
        sim.update_display();
    }
    // The warning beside a box's button.
    static QLabel* warning_of(QGroupBox* box) { return box->findChild<QLabel*>(QStringLiteral("warning")); }
    // Ticks a second apart on the record's clock, each refreshing the panel.
    void ticks(int n)
    {
        for (int i = 0; i < n && sim.line.running; ++i) {
            clock += 1;
            sim.live.timer().stop();  // as if it fired
            sim.line.tick();
        }
    }
    QWidget* notice() const
    {
        return sim.status_label->findChild<QWidget*>(QStringLiteral("warning_notice"));
    }
    // The coming stops, beside the status line.
    QLabel* coming() const { return window.findChild<QLabel*>(QStringLiteral("coming_stops")); }

    const QList<QGroupBox*> boxes = window.findChildren<QGroupBox*>();
};

TEST_F(Warnings, TheFirstStoppingBoxCountsDownAndIsMarkedFirstOut)
{
    // Stopped, it counts from a Start now.
    EXPECT_EQ(text(warning_of(sim.carton_frame)), "Stops the line in 1 min 43 s");
    click("Start");  // the Start tick takes device 1; device 100 closes carton 25
    // Devices 101 to 103 go into carton 26, and the 104th would close it with
    // no carton left: 102 ticks after the pending one, which is a second away.
    EXPECT_EQ(text(warning_of(sim.carton_frame)), "Stops the line in 1 min 43 s");
    for (QGroupBox* box : boxes)
        if (QLabel* warning = warning_of(box); warning && box != sim.carton_frame) {
            EXPECT_EQ(text(warning), "") << box->title().toStdString();
        }
    ticks(101);
    EXPECT_EQ(text(warning_of(sim.carton_frame)), "Stops the line in 2 s");
    ticks(1);  // the pending tick stops it
    EXPECT_EQ(text(warning_of(sim.carton_frame)), "Stops the line in 1 s");
    ticks(1);
    ASSERT_FALSE(sim.line.running);
    EXPECT_EQ(text(warning_of(sim.carton_frame)), "First out: stopped the line");
    EXPECT_EQ(sim.marked_frame(), sim.carton_frame);
}

TEST_F(Warnings, PausedTheyCountFromAStartNowAndResetClearsThem)
{
    click("Start");
    ASSERT_EQ(text(warning_of(sim.carton_frame)), "Stops the line in 1 min 43 s");
    click("Pause");  // a Start now runs the first of the 102 ticks at once
    EXPECT_EQ(text(warning_of(sim.carton_frame)), "Stops the line in 1 min 42 s");
    click("Start");
    EXPECT_EQ(text(warning_of(sim.carton_frame)), "Stops the line in 1 min 42 s");
    click("Reset");
    for (QGroupBox* box : boxes)
        if (QLabel* warning = warning_of(box)) {
            EXPECT_EQ(text(warning), "") << box->title().toStdString();
        }
    EXPECT_EQ(text(coming()), "");
}

// A refill moves the warning to the box that now stops the line first.
TEST_F(Warnings, FollowTheRefills)
{
    click("Start");
    for (int i = 0; i < 5; ++i)
        click("+20 Cartons");  // 125 cartons: 500 devices
    // The IFUs now stop the line first, with device 164: too far off to warn.
    for (QGroupBox* box : boxes)
        if (QLabel* warning = warning_of(box)) {
            EXPECT_EQ(text(warning), "") << box->title().toStdString();
        }
    ticks(43);
    EXPECT_EQ(text(warning_of(sim.ifu_frame)), "Stops the line in 2 min 0 s");
    EXPECT_EQ(text(warning_of(sim.carton_frame)), "");
}

// The countdown changes every second in room kept for it: the window keeps its size.
TEST_F(Warnings, CountdownDoesNotResizeTheWindow)
{
    settle();
    const QSize size = window.size();
    const QRect place = warning_of(sim.carton_frame)->geometry();
    click("Start");
    for (int i = 0; i < 100; ++i) {
        ticks(1);
        settle();
        ASSERT_EQ(window.size(), size) << text(warning_of(sim.carton_frame));
        ASSERT_EQ(warning_of(sim.carton_frame)->geometry(), place) << text(warning_of(sim.carton_frame));
    }
}

// Amber, at 4.5:1 or more on the window's colour, light or dark.
TEST_F(Warnings, ReadableInLightAndDarkPalettes)
{
    for (const QColor& background :
         {QColor(0xef, 0xef, 0xef), QColor(Qt::white), QColor(0x35, 0x35, 0x35), QColor(0x24, 0x24, 0x24)}) {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, background);
        window.setPalette(palette);
        const QColor amber = warning_of(sim.carton_frame)->palette().color(QPalette::WindowText);
        EXPECT_GE(contrast_ratio(amber, background), 4.5) << background.name().toStdString();
        EXPECT_NEAR(amber.hslHue(), 32, 5);
    }
}

// A screen reader hears a box's warning as it begins, not at each second,
// and not again until it has been clear a minute.
TEST_F(Warnings, SaidOnceAsItBeginsAndAgainOnlyAfterAMinuteClear)
{
    QStringList said;
    NoticeListener listener(notice(), said);
    sim.line.ifus = START_IFUS;  // only the cartons come near

    // Cartons for 400 devices: clear; for 40: warned of.
    auto clear = [&] {
        sim.line.cartons = 100;
        sim.update_display();
    };
    auto relapse = [&] {
        sim.line.cartons = 10;
        sim.update_display();
    };
    click("Start");
    ticks(30);
    EXPECT_EQ(said, QStringList{"Carton Magazine: stops the line in 1 min 43 s"});
    clear();
    ticks(20);
    relapse();  // 20 s clear
    EXPECT_EQ(said.size(), 1) << said.join(QLatin1Char('|')).toStdString();
    clear();
    ticks(59);
    relapse();  // 59 s clear: not said again
    EXPECT_EQ(said.size(), 1) << said.join(QLatin1Char('|')).toStdString();
    clear();
    ticks(60);
    relapse();  // a minute clear: said again
    ASSERT_EQ(said.size(), 2) << said.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(said.back().startsWith("Carton Magazine: stops the line in "));
}

using Heard = PanelTest;

TEST_F(Heard, ASpeedChangeSaysTheNewSpeed)
{
    click("Speed +10%");
    const QWidget* notice = sim.status_label->findChild<QWidget*>(QStringLiteral("notice"));
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->accessibleName(), "Line Speed: 66 devices/min (110%)");
    click("Speed -10%");
    EXPECT_EQ(notice->accessibleName(), "Line Speed: 59 devices/min (99%)");
}

// A box button says what it does, and keeps saying it as the line runs (a
// description that changed every tick would be read out again and again for
// the focused button); the level is the bar's to say.
TEST_F(Heard, EachBoxButtonDescribesWhatItDoes)
{
    const std::pair<const char*, const char*> buttons[] = {
        {"+5 Trays", "Add 5 trays to the infeed"},
        {"Clear Outfeed", "Take the empty trays off the outfeed"},
        {"+20 Cartons", "Add 20 cartons to the magazine"},
        {"+100 IFUs", "Add 100 IFUs to the loader"},
        {"10 Cases", "Add 10 cases to the magazine"},
        {"Replace Full Pallet", "Put an empty pallet in place of the full one"},
    };
    auto description = [this](const char* name) {
        return QAccessible::queryAccessibleInterface(button(name))->text(QAccessible::Description);
    };
    for (const auto& [name, does] : buttons)
        EXPECT_EQ(description(name), does);
    click("Start");
    for (int i = 0; i < 5; ++i) {
        sim.live.timer().stop();
        sim.line.tick();
    }
    for (const auto& [name, does] : buttons)
        EXPECT_EQ(description(name), does);
}

// The Help button and the context menu offer the same: the run record, the
// keyboard shortcuts (every key) and About.
class Help : public PanelTest {
protected:
    // The window a menu entry opens, found by its object name.
    template <typename Window>
    Window* opened(QAction* action, const char* name)
    {
        action->trigger();
        settle();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(name) && top->isVisible())
                return qobject_cast<Window*>(top);
        return nullptr;
    }
    QAction* entry(const QList<QAction*>& actions, const char* text)
    {
        for (QAction* action : actions)
            if (action->text() == QLatin1String(text))
                return action;
        ADD_FAILURE() << "no entry " << text;
        return nullptr;
    }
};

TEST_F(Help, TheButtonAndTheContextMenuOfferTheSame)
{
    QPushButton* help = button("Help");
    ASSERT_NE(help, nullptr);
    QStringList offered;
    for (QAction* action : sim.help_menu()->actions())
        offered.append(action->text());
    EXPECT_EQ(offered, (QStringList{"Run Record", "Keyboard Shortcuts", "About Tolvane Simulator"}));
    // Either opens the menu and returns at once (a screen reader's Press too).
    help->click();
    EXPECT_EQ(QApplication::activePopupWidget(), sim.help_menu());
    sim.help_menu()->close();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), window.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&window, &event);
    EXPECT_EQ(QApplication::activePopupWidget(), sim.help_menu());
    sim.help_menu()->close();
    // At the right end of the control row.
    EXPECT_GT(help->x(), sim.speed_label->x());
}

// The keyboard shortcuts list stays open beside the window, whose keys work
// as ever; F1 brings the one list to the front, Escape closes it.
TEST_F(Help, TheShortcutsListStaysBesideTheWindow)
{
    auto lists = [] {
        QList<QDialog*> open;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("shortcuts") && top->isVisible())
                open.append(qobject_cast<QDialog*>(top));
        return open;
    };
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_EQ(lists().size(), 1);
    QDialog* list = lists().front();
    EXPECT_EQ(list->windowModality(), Qt::NonModal);
    ASSERT_TRUE(QTest::qWaitForWindowActive(list));

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F5);
    EXPECT_TRUE(sim.line.running);
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_EQ(lists(), QList<QDialog*>{list});
    EXPECT_TRUE(QTest::qWaitForWindowActive(list));

    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return lists().isEmpty(); }));
}

TEST_F(Help, OpensTheRecordTheShortcutsAndAbout)
{
    const QList<QAction*> menu = sim.help_menu()->actions();
    entry(menu, "Run Record")->trigger();
    ASSERT_NE(sim.record_window(), nullptr);
    EXPECT_TRUE(sim.record_window()->isVisible());

    auto* keys = opened<QDialog>(entry(menu, "Keyboard Shortcuts"), "shortcuts");
    ASSERT_NE(keys, nullptr);
    const QString list = keys->findChild<QLabel*>(QStringLiteral("keys"))->text();
    for (const char* key : {"F5", "F6", "Ctrl+R", "Ctrl++", "Ctrl+=", "Ctrl+-", "Left and Right", "Tab",
                            "Space", "F7", "F1", "F9", "Ctrl+C", "Esc", "Ctrl+Q"})
        EXPECT_TRUE(list.contains(QLatin1String(key))) << key;
    keys->close();

    auto* about = opened<QMessageBox>(entry(menu, "About Tolvane Simulator"), "about");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->text().contains(QStringLiteral("Tolvane Simulator " TOLVANE_VERSION)));
    EXPECT_TRUE(about->text().contains(QLatin1String("GPL-3.0-or-later")));
    about->close();
}

}  // namespace

namespace {

using tolvane::StopReason;

// The default line: the infeed's 50 trays leave the outfeed full on the
// tick they run out, so two stops come together.
class Coincidence : public PanelTest {
protected:
    Coincidence()
    {
        sim.alert = [this] { ++alerts; };
        other.show();
        other.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&other));  // the user works elsewhere
    }
    static QLabel* note_of(QGroupBox* box) { return box->findChild<QLabel*>(QStringLiteral("warning")); }
    QLabel* coming() const { return window.findChild<QLabel*>(QStringLiteral("coming_stops")); }
    // Ticks a second apart on the record's clock, each refreshing the panel.
    void ticks(int n)
    {
        for (int i = 0; i < n && sim.line.running; ++i) {
            clock += 1;
            sim.live.timer().stop();  // as if it fired
            sim.line.tick();
        }
    }
    QStringList said;
    int alerts = 0;
    QWidget other;
};

TEST_F(Coincidence, BothBoxesCountDownInOrderAndBothAreMarkedAtTheStop)
{
    QStringList heard;
    NoticeListener listener(sim.status_label->findChild<QWidget*>(QStringLiteral("warning_notice")), heard);

    sim.line.start();  // device 1; the infeed's stop is the 1349th tick after the pending one
    ticks(1230);
    EXPECT_EQ(text(note_of(sim.infeed_frame)), "Stops the line in 2 min 0 s");
    EXPECT_EQ(text(note_of(sim.outfeed_frame)), "");
    EXPECT_EQ(text(coming()), "Next: Device Infeed in 2 min 0 s");
    EXPECT_EQ(heard, QStringList{"Device Infeed: stops the line in 2 min 0 s"});
    EXPECT_EQ(alerts, 1);

    ticks(26);
    EXPECT_EQ(text(note_of(sim.infeed_frame)), "Stops the line in 1 min 34 s");
    EXPECT_EQ(text(note_of(sim.outfeed_frame)), "Then in 2 min 0 s");
    EXPECT_EQ(text(coming()), "Next: Device Infeed in 1 min 34 s, Tray Outfeed in 2 min 0 s");
    EXPECT_EQ(heard.size(), 2);
    EXPECT_EQ(heard.back(), "Tray Outfeed: stops the line too, in 2 min 0 s");
    EXPECT_EQ(alerts, 2);
    // The first countdown stands out from those that follow.
    EXPECT_TRUE(note_of(sim.infeed_frame)->font().bold());
    EXPECT_FALSE(note_of(sim.outfeed_frame)->font().bold());

    ticks(60);  // counting down is no new onset
    EXPECT_EQ(heard.size(), 2);
    EXPECT_EQ(alerts, 2);

    ticks(100);
    ASSERT_FALSE(sim.line.running);
    EXPECT_EQ(text(sim.status_label), "Status: Stopped - No infeed trays");
    EXPECT_EQ(text(note_of(sim.infeed_frame)), "First out: stopped the line");
    EXPECT_EQ(text(note_of(sim.outfeed_frame)), "Also full: stops the line too");
    EXPECT_EQ(sim.marked_frame(), sim.infeed_frame);
    EXPECT_EQ(alerts, 3);  // the stop
    // Two marks, each its own colour, each readable in every palette state.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor background = window.palette().color(group, QPalette::Window);
        const QColor first = sim.infeed_frame->palette().color(group, QPalette::WindowText);
        const QColor also = sim.outfeed_frame->palette().color(group, QPalette::WindowText);
        EXPECT_NE(first, also);
        EXPECT_GE(contrast_ratio(first, background), 4.5);
        EXPECT_GE(contrast_ratio(also, background), 4.5);
    }
    EXPECT_EQ(text(coming()), "If started now: Device Infeed at once, Tray Outfeed in 26 s");

    // Five trays: the outfeed stops the line next, 26 s after the Start.
    click("+5 Trays");
    EXPECT_EQ(text(note_of(sim.infeed_frame)), "");
    EXPECT_EQ(text(note_of(sim.outfeed_frame)), "Also full: stops the line too");
    EXPECT_EQ(text(coming()), "If started now: Tray Outfeed in 26 s");
    sim.line.start();
    sim.live.timer().stop();
    EXPECT_EQ(text(note_of(sim.outfeed_frame)), "Stops the line in 26 s");
    ticks(30);
    EXPECT_EQ(text(sim.status_label), "Status: Stopped - Tray outfeed full");
    EXPECT_EQ(text(note_of(sim.outfeed_frame)), "First out: stopped the line");
    EXPECT_EQ(sim.marked_frame(), sim.outfeed_frame);
}

// A warning or a stop while the window is active asks for no attention.
TEST_F(Coincidence, NoAttentionAskedOfTheActiveWindow)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    sim.line.start();
    ticks(2000);
    ASSERT_FALSE(sim.line.running);
    EXPECT_EQ(alerts, 0);
}

// Left and Right move along a row of buttons and stop at its ends; from no
// button does an arrow key reach the mode row.
TEST_F(Coincidence, ArrowKeysStayInTheirRow)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    sim.line.start();
    sim.line.speed_up();
    const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
        if (!b->isEnabled())
            continue;
        for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
            b->setFocus();
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(QApplication::focusWidget(), k);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            EXPECT_EQ(focus->parentWidget(), b->parentWidget())
                << b->text().toStdString() << " " << k << " " << focus->metaObject()->className();
            EXPECT_EQ(sim.line.mode, tolvane::PackMode::FOUR_PACK) << b->text().toStdString();
            EXPECT_TRUE(sim.line.running) << b->text().toStdString();
        }
    }
    // Along the control row, in its order.
    button("Start")->setFocus();
    QTest::keyClick(button("Start"), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), button("Pause"));
    QTest::keyClick(button("Pause"), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), button("Start"));
}

}  // namespace

namespace {

// A screen reader hears what each action did, once: Start, Pause, Reset, a
// mode, each supply action's new level, or that it found its supply full.
TEST_F(Heard, EveryActionsResult)
{
    QWidget* notice = sim.status_label->findChild<QWidget*>(QStringLiteral("notice"));
    sim.line.cartons = 990;
    sim.line.infeed_trays.resize(40);
    sim.line.outfeed_trays = 10;
    sim.update_display();
    const std::pair<const char*, const char*> actions[] = {
        {"Start", "Status: Running"},
        {"+20 Cartons", "Carton Magazine: 1000 / 1000 cartons"},
        {"Pause", "Status: Paused"},
        {"+5 Trays", "Device Infeed: 45 trays, 1214 devices remaining, Current tray: 26 / 27 devices"},
        {"Clear Outfeed", "Tray Outfeed: 0 / 50 empty trays"},
        {"Clear Outfeed", "Tray Outfeed: Already empty: nothing cleared"},
        {"Reset", "Reset: Status: Ready, Line Speed: 60 devices/min (100%)"},
        {"1-Pack", "Mode 1-Pack: Status: Ready, Line Speed: 60 devices/min (100%)"},
    };
    for (const auto& [button, heard] : actions) {
        click(button);
        EXPECT_EQ(notice->accessibleName(), heard) << button;
    }
}

// A refill that finds its supply full changes nothing, and says so where the
// operator looks (the box) as well as to a screen reader; the note goes again.
TEST_F(Heard, ARefillOfAFullSupplySaysItChangedNothing)
{
    QWidget* notice = sim.status_label->findChild<QWidget*>(QStringLiteral("notice"));
    QLabel* note = sim.ifu_frame->findChild<QLabel*>(QStringLiteral("warning"));
    click("+100 IFUs");
    EXPECT_EQ(notice->accessibleName(), "IFU Loader: Already full: nothing added");
    EXPECT_EQ(text(note), "Already full: nothing added");
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return note->isHidden(); }, 5000));
    sim.line.ifus = 1950;
    click("+100 IFUs");
    EXPECT_EQ(notice->accessibleName(), "IFU Loader: 2000 / 2000 IFUs");
}

// The bars give their level when a screen reader asks, and send no value
// changes of their own as the line runs.
TEST_F(Heard, BarsAnswerForTheirValueAndSendNone)
{
    static QList<QAccessible::Event>* events = nullptr;
    QList<QAccessible::Event> seen;
    events = &seen;
    QAccessible::setActive(true);
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (event->object() && event->object()->objectName() == QLatin1String(LEVEL_BAR_NAME))
            events->append(event->type());
    });
    click("Start");
    for (int i = 0; i < 10; ++i) {
        sim.live.timer().stop();
        sim.live.fire();
        settle();
    }
    QAccessible::installUpdateHandler(before);
    EXPECT_FALSE(seen.contains(QAccessible::ValueChanged));
    QAccessibleValueInterface* value =
        QAccessible::queryAccessibleInterface(sim.infeed_bar)->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 1339);
    EXPECT_EQ(value->maximumValue().toInt(), 1350);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
}

}  // namespace
