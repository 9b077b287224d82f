// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands: each one QAction, the home of its text, keys
// and tips, which the buttons and menus show; and what each does.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>

#include "commands.h"
#include "control_rows.h"
#include "help_windows.h"
#include "line_boxes.h"
#include "line_texts.h"
#include "notices.h"
#include "panel_texts.h"
#include "setup_window.h"
#include "tolvane_simulator.h"
#include "widgets.h"

using namespace tolvane;

namespace {

// A supply's button's text and what it does, with its amount where it adds one.
QString supply_text(const Supply& s, const char* text)
{
    const QString translated = line_texts::translated(text);
    return s.refill ? translated.arg(s.refill) : translated;
}

// Keys by the place of a box's button among the boxes': Ctrl+1 to Ctrl+6.
QKeySequence supply_key(int place) { return QKeySequence(Qt::CTRL | (Qt::Key_1 + place)); }

}  // namespace

// A command of the main window: its text, what it does, its keys; listed
// in the keyboard shortcuts in the order made.
QAction* TolvaneSimulator::add_command(const QString& text, const QString& does,
                                       const QList<QKeySequence>& keys, std::function<void()> run)
{
    QAction* action = make_command(root, {text, does, keys}, window_events_.get(), std::move(run));
    root.addAction(action);
    listed_.push_back(action);
    return action;
}

QList<QAction*> TolvaneSimulator::commands() const { return {listed_.begin(), listed_.end()}; }

// Every command, the one home of its text, keys and tips; the buttons and
// menus are built from them. Each is said to screen readers with what it left.
void TolvaneSimulator::build_commands()
{
    build_run_commands();
    build_supply_commands();
    build_set_up_commands();
    build_operator_commands();
    build_exercise_commands();
    build_view_commands();
}

// Start, Pause, Reset, the speed and the modes.
void TolvaneSimulator::build_run_commands()
{
    Commands& c = commands_;
    c.start = add_command(tr("Start"), tr("Start the line"), {QKeySequence(Qt::Key_F5)}, [this] {
        line.start();
        // A stop at Start is said by the stop's notice.
        if (line.running)
            notices_->say(status_label->text());
    });
    c.pause = add_command(tr("Pause"), tr("Pause the line"), {QKeySequence(Qt::Key_F6)}, [this] {
        line.pause();
        notices_->say(status_label->text());
    });
    c.reset = add_command(tr("Reset"), tr("Put the line back to the set-up in force, its speed included"),
                          {QKeySequence(Qt::CTRL | Qt::Key_R)}, [this] {
                              if (!exercise_may_end())
                                  return;
                              line.reset();
                              announce_reset(tr("Reset"));
                          });
    // A screen reader hears the new speed (after the refresh that shows it).
    c.faster =
        add_command(tr("Speed +10%"), tr("Raise the speed by 10%"),
                    {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, [this] {
                        line.speed_up();
                        notices_->say(speed_label->text());
                    });
    c.slower = add_command(tr("Speed -10%"), tr("Lower the speed by 10%"),
                           {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] {
                               line.speed_down();
                               notices_->say(speed_label->text());
                           });
    // Each mode by the digit of its name; choosing one resets the line, the
    // mode it has included.
    for (std::size_t i = 0; i < std::size(PACK_MODES); ++i) {
        const PackMode mode = PACK_MODES[i];
        const QString name = line_texts::mode(mode);
        c.modes[i] =
            add_command(name, tr("Choose %1 (this resets the line)").arg(name),
                        {QKeySequence(Qt::ALT | (mode == PackMode::FOUR_PACK ? Qt::Key_4 : Qt::Key_1))},
                        [this, mode, name] {
                            if (exercise_may_end()) {
                                line.mode = mode;
                                line.change_mode();
                                announce_reset(tr("Mode %1").arg(name));
                            }
                            show_mode();
                        });
    }
}

// A box's button, each supply's and buffer's.
void TolvaneSimulator::build_supply_commands()
{
    int place = 0;
    for (const Supply& s : SUPPLIES) {
        commands_.supplies[s.series] =
            add_command(supply_text(s, s.button), supply_text(s, s.does), {supply_key(place++)}, [this, &s] {
                const Counts before = line.counts();
                (line.*s.operation)();
                supply_action_done(s.stop, line.counts() != before);
            });
    }
    commands_.replace_pallet = commands_.supplies[PALLET_CASES];
}

// The set-up: its window, and Copy and Paste of the one in force.
void TolvaneSimulator::build_set_up_commands()
{
    Commands& c = commands_;
    c.set_up = add_command(tr("Set Up..."), tr("Set up the state the line starts from"),
                           {QKeySequence(Qt::CTRL | Qt::Key_E)}, [this] { open_set_up(); });
    c.copy_set_up = add_command(
        tr("Copy Set-up"), tr("Copy the line's set-up as a line of text"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}, [this] {
            QGuiApplication::clipboard()->setText(QString::fromStdString(write_set_up(line.set_up)));
            notices_->say(tr("Copied the set-up: %1").arg(line_texts::set_up_title(line.set_up)));
        });
    c.paste_set_up =
        add_command(tr("Paste Set-up"), tr("Set up the line as the clipboard's set-up has it"),
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)}, [this] { paste_set_up(); });
}

// A set-up read off the clipboard is applied; a line that is none, or that
// breaks the line's rules, changes nothing, and the set-up window says why.
void TolvaneSimulator::paste_set_up()
{
    const auto read = read_set_up(QGuiApplication::clipboard()->text().toStdString());
    if (const auto* set_up = std::get_if<SetUp>(&read)) {
        apply_set_up(*set_up);
        return;
    }
    const QString why = problem_text(std::get<SetUpProblem>(read));
    open_set_up();
    live.refuse_set_up(why);
    notices_->say(why);
}

bool TolvaneSimulator::apply_set_up(const SetUp& set_up)
{
    if (!exercise_may_end())
        return false;
    live.apply(set_up);
    announce_reset(tr("Set up: %1").arg(line_texts::set_up_title(set_up)));
    return true;
}

void TolvaneSimulator::show_mode() { rows_->show_mode(line.mode); }

// The operator's switch, and the plan of shifts.
void TolvaneSimulator::build_operator_commands()
{
    commands_.operate = add_command(
        tr("Operator"), tr("Let an operator serve the line: refill, clear, replace, start"),
        {QKeySequence(Qt::CTRL | Qt::Key_O)}, [this] { set_operator_on(commands_.operate->isChecked()); });
    commands_.operate->setCheckable(true);
    commands_.plan = add_command(tr("Plan..."), tr("Plan a shift at every speed, in both modes"),
                                 {QKeySequence(Qt::CTRL | Qt::Key_P)}, [this] { open_plan(); });
}

void TolvaneSimulator::set_operator_on(bool on)
{
    if (on == live.run().operator_on()) {
        show_operator();
        return;
    }
    // The trainee is an exercise's operator: the model operator ends it.
    if (on && !exercise_may_end()) {
        show_operator();
        return;
    }
    live.set_operator(on);
    notices_->say(on ? operator_label_->text() : tr("Operator: off"));
}

void TolvaneSimulator::set_operator_reaction(double seconds) { live.set_reaction(seconds); }

// The switch and every field of the reaction time show the operator as it
// is, whichever was changed; and beside the status line, "Operator: acts 1
// min after a warning", while on.
void TolvaneSimulator::show_operator()
{
    const Run& run = live.run();
    rows_->show_operator(run.operator_on(), run.reaction());
    operator_label_->setText(
        run.operator_on() ? tr("Operator: acts %1 after a warning").arg(line_texts::duration(run.reaction()))
                          : QString());
}

// The forecast, time, the run record, help and quitting.
void TolvaneSimulator::build_view_commands()
{
    Commands& c = commands_;
    c.forecast = add_command(tr("Forecast"), tr("Say when and why the line will stop if left alone"),
                             {QKeySequence(Qt::Key_F7)}, [this] { show_forecast_tip(); });
    // Line time faster and slower: the media players' ] and [, and a pair
    // that needs no AltGr on European keyboards.
    c.faster_time =
        add_command(tr("Faster Line Time"), tr("Make line time run faster: x1, x2, x5, x10, x30, x60"),
                    {QKeySequence(Qt::Key_BracketRight), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up)},
                    [this] { live.step_time_scale(1); });
    c.slower_time =
        add_command(tr("Slower Line Time"), tr("Make line time run slower"),
                    {QKeySequence(Qt::Key_BracketLeft), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down)},
                    [this] { live.step_time_scale(-1); });
    c.fast_forward =
        add_command(tr("Fast-Forward"),
                    tr("Fast-forward to the next warning or stop, then go on at x1 (again to end it)"),
                    {QKeySequence(Qt::Key_F8)}, [this] { fast_forward(); });
    // Escape ends a fast-forward; only then is it taken from dialogs and menus.
    c.end_fast_forward = add_command(tr("End Fast-Forward"), tr("End a fast-forward"),
                                     {QKeySequence(Qt::Key_Escape)}, [this] { live.end_fast_forward(); });
    c.end_fast_forward->setEnabled(false);
    c.record = add_command(tr("Run Record"), tr("Open the run record"), {QKeySequence(Qt::Key_F9)},
                           [this] { open_record(); });
    c.shortcuts = add_command(tr("Keyboard Shortcuts"), tr("List the keyboard shortcuts"),
                              {QKeySequence(Qt::Key_F1)}, [this] { show_shortcuts(); });
    c.about = add_command(tr("About Tolvane Simulator"), tr("Show the version and the licence"), {},
                          [this] { show_about(root); });
    // The desktops' Quit, from every window of the program: closing this
    // one ends it.
    c.quit = add_command(tr("Quit"), tr("Quit, from any window"), {QKeySequence(Qt::CTRL | Qt::Key_Q)},
                         [this] { root.close(); });
    c.quit->setShortcutContext(Qt::ApplicationShortcut);
}
