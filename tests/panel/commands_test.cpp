// SPDX-License-Identifier: GPL-3.0-or-later
// Every command is an action: the keyboard shortcuts list names each one's
// real keys, no key is bound any other way, and each key does what the list
// says.

#include <functional>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcut>
#include <QToolTip>

#include "panel_fixture.h"
#include "run_record_window.h"

namespace {

// Shortcuts reach the program only through its active window, so the fixture activates the main
// window before a test presses anything.
class Commands : public PanelTest {
protected:
    Commands()
    {
        window.activateWindow();
        // GoogleTest's ASSERT macros cannot be used in a constructor, so a failure here is
        // recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The keyboard shortcuts list, opened with its own key.
    QString shortcuts_list()
    {
        // The key goes to the native window handle and not to a widget, so that it passes through
        // Qt's shortcut handling as a real key press does.
        QTest::keyClick(window.windowHandle(), Qt::Key_F1);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("shortcuts") && top->isVisible()) {
                // The text is taken as a QString of its own before the window closes, so it does
                // not depend on the label living on.
                const QString text = top->findChild<QLabel*>(QStringLiteral("keys"))->text();
                top->close();
                return text;
            }
        // The empty string returned after this makes the callers' searches of the list fail too,
        // instead of passing unseen.
        ADD_FAILURE() << "F1 opened no list of keys";
        return {};
    }
};

TEST_F(Commands, TheShortcutsListNamesEveryCommandWithItsKeys)
{
    const QString list = shortcuts_list();
    int with_keys = 0;
    for (const QAction* action : sim.commands()) {
        SCOPED_TRACE(action->text().toStdString());
        if (action->shortcuts().isEmpty()) {
            // Any other command that has lost its keys fails here, since its text differs.
            EXPECT_EQ(action->text(), "About Tolvane Simulator");  // the one command without a key
            continue;
        }
        ++with_keys;
        QStringList keys;
        // NativeText spells a key as the platform does, and the list must use the same spelling to
        // match.
        for (const QKeySequence& key : action->shortcuts())
            keys.append(key.toString(QKeySequence::NativeText));
        // Several keys of one command share a row, joined as "A or B". The text is escaped because
        // the list is rich text, where a bare < or & would be read as markup.
        const QString row = QStringLiteral("<b>%1").arg(keys.join(QStringLiteral(" or ")).toHtmlEscaped());
        EXPECT_TRUE(list.contains(row)) << row.toStdString();
        EXPECT_TRUE(
            list.contains(QStringLiteral("</td><td>%1</td>").arg(action->statusTip().toHtmlEscaped())));
        // Its tooltip names its first key.
        EXPECT_TRUE(action->toolTip().endsWith(QStringLiteral("(%1)").arg(keys.first())));
    }
    // Guards the loop above, which would pass without checking anything if the commands were empty
    // or had no keys.
    EXPECT_GE(with_keys, 20);
}

// Keys are bound by actions only: no shortcut object, and every action with a
// key anywhere in the program's windows is one of the main window's listed
// commands or a window's own, which the list names too. (The toolkit's own
// navigation, Tab, Space and the arrows, and the mnemonics that stand
// underlined in a control's text are no bindings of the program.)
TEST_F(Commands, NoKeyIsBoundAnyOtherWay)
{
    const QString list = shortcuts_list();
    // The record and plan windows are opened first, so that their own actions are among the
    // top-level widgets searched below.
    sim.open_record();
    sim.open_plan();
    const QList<QAction*> commands = sim.commands();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // findChildren searches the whole tree below a window, so a shortcut object on a nested
        // widget is found as well.
        EXPECT_TRUE(top->findChildren<QShortcut*>().isEmpty()) << top->objectName().toStdString();
        for (const QAction* action : top->findChildren<QAction*>()) {
            if (!action->shortcuts().isEmpty()) {
                // A main window command is known by its pointer. An action belonging to another
                // window is accepted if its status tip stands in the list as a description.
                EXPECT_TRUE(commands.contains(action) ||
                            list.contains(
                                QStringLiteral("</td><td>%1</td>").arg(action->statusTip().toHtmlEscaped())))
                    << action->text().toStdString();
            }
        }
    }
}

// Each key of the list, pressed in its window, does what the list says.
struct KeyCase {
    const char* name;
    QKeySequence key;
    // May be empty, when the key needs nothing prepared on a new simulator.
    std::function<void(TolvaneSimulator&)> before;
    // Asked once, after the key's effects have settled. It may also tidy up, such as closing the
    // window the key opened.
    std::function<bool(TolvaneSimulator&, QMainWindow&)> done;
    // Set for keys that belong to the run record window, which is then opened and receives the
    // key. Rows that leave it out send their key to the main window.
    bool in_record = false;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// Commands is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class EachKey : public Commands, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EachKey, DoesWhatTheListSays)
{
    const KeyCase& c = GetParam();
    // Calling an empty std::function throws, so rows without a preparation are skipped here.
    if (c.before)
        c.before(sim);
    settle();
    QWindow* target = window.windowHandle();
    if (c.in_record) {
        sim.open_record();
        // The key would miss the record's shortcuts if it were sent before that window is active.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == sim.record_window(); }));
        target = sim.record_window()->windowHandle();
    }
    QTest::keySequence(target, c.key);
    settle();
    EXPECT_TRUE(c.done(sim, window));
}

// Closes the window it finds, so that it does not stay open, and perhaps active, for a later test.
bool shown(const char* name)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String(name) && top->isVisible()) {
            top->close();
            return true;
        }
    return false;
}

using tolvane::PackMode;
using tolvane::Status;
using S = TolvaneSimulator;
using W = QMainWindow;

// Supplies below their capacity and the buffers part full, for the boxes' keys.
void part_full(S& sim)
{
    // Ten trays leave room for the whole refill of five, so Ctrl+1 must give 15.
    sim.line.infeed_trays.resize(10);
    sim.line.outfeed_trays = 7;
    sim.line.cartons = sim.line.ifus = sim.line.cases = 0;
    // The pallet has to be full, as its key does nothing otherwise.
    sim.line.pallet_cases = tolvane::PALLET_CAPACITY;
    // The fields were written past the line's operations, so the panel must be brought up to date
    // before its commands are used.
    sim.update_display();
}

// Rows start from a state in which the key's effect can be told from doing nothing. The time scale
// rows, for example, go up from a new simulator to 2, and down from 10 to 5.
const KeyCase KEY_CASES[] = {
    {"F5", QKeySequence(Qt::Key_F5), {}, [](S& s, W&) { return s.line.running; }},
    {"F6", QKeySequence(Qt::Key_F6), [](S& s) { s.line.start(); },
     [](S& s, W&) { return s.line.status == Status::PAUSED; }},
    {"CtrlR", QKeySequence(Qt::CTRL | Qt::Key_R),
     [](S& s) {
         // Moves the speed off 1.0, so that the check shows Ctrl+R restoring the speed as well as
         // the status.
         s.line.speed_up();
         s.line.start();
     },
     [](S& s, W&) { return s.line.status == Status::READY && s.line.speed_factor == 1.0; }},
    {"CtrlPlus",
     QKeySequence(Qt::CTRL | Qt::Key_Plus),
     {},
     [](S& s, W&) { return s.line.speed_factor > 1.0; }},
    {"CtrlEqual",
     QKeySequence(Qt::CTRL | Qt::Key_Equal),
     {},
     [](S& s, W&) { return s.line.speed_factor > 1.0; }},
    {"CtrlMinus",
     QKeySequence(Qt::CTRL | Qt::Key_Minus),
     {},
     [](S& s, W&) { return s.line.speed_factor < 1.0; }},
    {"Alt1",
     QKeySequence(Qt::ALT | Qt::Key_1),
     {},
     [](S& s, W& w) {
         // The buttons come in the order they were added: 4-Pack is at 0 and 1-Pack at 1. Checking
         // both the line and the button shows that the key keeps them in step.
         return s.line.mode == PackMode::ONE_PACK && w.findChildren<QRadioButton*>().at(1)->isChecked();
     }},
    {"Alt4", QKeySequence(Qt::ALT | Qt::Key_4),
     [](S& s) {
         // 4-Pack is the mode at the start, so the line is first switched away from it. The speed
         // is raised last, so that its return to 1.0 can only come from the key.
         s.line.mode = PackMode::ONE_PACK;
         s.line.change_mode();
         s.line.speed_up();
     },
     [](S& s, W& w) {
         return s.line.mode == PackMode::FOUR_PACK && s.line.speed_factor == 1.0 &&
                w.findChildren<QRadioButton*>().at(0)->isChecked();
     }},
    {"Ctrl1", QKeySequence(Qt::CTRL | Qt::Key_1), part_full,
     [](S& s, W&) { return s.line.infeed_trays.size() == 15; }},
    {"Ctrl2", QKeySequence(Qt::CTRL | Qt::Key_2), part_full,
     [](S& s, W&) { return s.line.outfeed_trays == 0; }},
    {"Ctrl3", QKeySequence(Qt::CTRL | Qt::Key_3), part_full,
     [](S& s, W&) { return s.line.cartons == tolvane::REFILL_CARTONS; }},
    {"Ctrl4", QKeySequence(Qt::CTRL | Qt::Key_4), part_full,
     [](S& s, W&) { return s.line.ifus == tolvane::REFILL_IFUS; }},
    {"Ctrl5", QKeySequence(Qt::CTRL | Qt::Key_5), part_full,
     [](S& s, W&) { return s.line.cases == tolvane::REFILL_CASES; }},
    {"Ctrl6", QKeySequence(Qt::CTRL | Qt::Key_6), part_full,
     [](S& s, W&) { return s.line.pallet_cases == 0; }},
    // As its button, the key does nothing (and says nothing) while the pallet is not full.
    {"Ctrl6OnAPalletNotFull", QKeySequence(Qt::CTRL | Qt::Key_6),
     [](S& s) {
         // Ten cases are well short of a full pallet, and the refresh after this lets the panel
         // disable the replacement.
         s.line.pallet_cases = 10;
         s.update_display();
     },
     [](S& s, W&) {
         return s.line.pallet_cases == 10 &&
                s.status_label->findChild<QWidget*>(QStringLiteral("notice"))->isHidden();
     }},
    {"F7",
     QKeySequence(Qt::Key_F7),
     {},
     [](S& s, W&) {
         // Read into a variable first, because hiding the tooltip would make the check fail. It is
         // hidden so that it cannot linger into another test.
         const bool said = QToolTip::isVisible() && QToolTip::text().startsWith("If started now, stops in");
         QToolTip::hideText();
         // The status must still be "Ready": the key tells when the line would stop but does not
         // start it.
         return said && s.line.status == Status::READY;
     }},
    {"BracketRight",
     QKeySequence(Qt::Key_BracketRight),
     {},
     [](S& s, W&) { return s.live.run().time_scale() == 2; }},
    {"CtrlShiftUp",
     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up),
     {},
     [](S& s, W&) { return s.live.run().time_scale() == 2; }},
    {"BracketLeft", QKeySequence(Qt::Key_BracketLeft), [](S& s) { s.live.set_time_scale(10); },
     [](S& s, W&) { return s.live.run().time_scale() == 5; }},
    {"CtrlShiftDown", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down),
     [](S& s) { s.live.set_time_scale(10); }, [](S& s, W&) { return s.live.run().time_scale() == 5; }},
    {"F8", QKeySequence(Qt::Key_F8), [](S& s) { s.line.start(); },
     // on to the first warning, some twenty minutes of line time on
     [](S& s, W&) { return s.live.run().record().current().ticks > 1000 && s.line.running; }},
    {"Escape", QKeySequence(Qt::Key_Escape),
     [](S& s) {
         // Escape needs a fast-forward under way to cancel. The line itself must go on running
         // afterwards.
         s.line.start();
         s.fast_forward();
     },
     [](S& s, W&) { return !s.live.fast_forwarding() && s.line.running; }},
    {"F9",
     QKeySequence(Qt::Key_F9),
     {},
     [](S& s, W&) { return s.record_window() && s.record_window()->isVisible(); }},
    {"F1", QKeySequence(Qt::Key_F1), {}, [](S&, W&) { return shown("shortcuts"); }},
    {"CtrlC",
     QKeySequence(Qt::CTRL | Qt::Key_C),
     {},
     [](S&, W&) {
         // The clipboard may hold no data, so the pointer is tested first. The copy must offer
         // both the tab-separated table and a picture.
         const QMimeData* data = QGuiApplication::clipboard()->mimeData();
         return data && data->text().startsWith("Run\tMode\t") && data->hasImage();
     },
     true},
    {"EscapeInTheRecord",
     QKeySequence(Qt::Key_Escape),
     {},
     [](S& s, W& w) { return !s.record_window()->isVisible() && w.isVisible(); },
     true},
    {"CtrlQ", QKeySequence(Qt::CTRL | Qt::Key_Q), {}, [](S&, W& w) { return !w.isVisible(); }},
    {"CtrlQInTheRecord",
     QKeySequence(Qt::CTRL | Qt::Key_Q),
     {},
     [](S&, W& w) { return !w.isVisible(); },
     true},
};

INSTANTIATE_TEST_SUITE_P(Keys, EachKey, ::testing::ValuesIn(KEY_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
