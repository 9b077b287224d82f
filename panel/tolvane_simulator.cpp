// SPDX-License-Identifier: GPL-3.0-or-later
#include "tolvane_simulator.h"

#include <chrono>
#include <cmath>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

#include <xcb/xcb.h>

#include "commands.h"
#include "line_texts.h"
#include "panel_texts.h"
#include "plan_window.h"
#include "run_record_window.h"
#include "screen_fit.h"
#include "setup_window.h"
#include "widgets.h"

using namespace tolvane;
using namespace panel_texts;

namespace {

// Shows one of the program's windows in front, brought back if minimised.
void bring_forward(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

// Accessible names are rewritten on every refresh; only a change is passed
// on (each change is an event for assistive tools).
void set_name(QWidget* widget, const QString& text)
{
    if (widget->accessibleName() != text)
        widget->setAccessibleName(text);
}

// The program's icon, drawn at the sizes taskbars and window switchers ask for.
QIcon app_icon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

// Passes the window's events to its owner, which is no QObject.
class EventRelay : public QObject {
public:
    explicit EventRelay(std::function<void(QObject*, QEvent*)> handle) : handle_(std::move(handle)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        handle_(watched, event);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> handle_;
};

// Seconds on the steady clock: the run record's wall time.
double steady_seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TolvaneSimulator::TolvaneSimulator(QMainWindow& window, std::function<double()> clock)
    : run_(clock ? clock() : steady_seconds()),
      root(window),
      line(run_.line),
      clock_(clock ? std::move(clock) : std::function<double()>(steady_seconds))
{
    root.setWindowTitle(tr("Tolvane Simulator"));
    root.setWindowIcon(app_icon());
    // The window's events come here; and every connection to this object's
    // parts names it, so that none outlives them.
    window_events_ = std::make_unique<EventRelay>([this](QObject* watched, QEvent* event) {
        const QEvent::Type type = event->type();
        if (type == QEvent::ToolTip) {
            set_forecast_tip(watched, static_cast<QHelpEvent*>(event)->globalPos());
            return;
        }
        if (watched != &root)
            return;
        switch (type) {
            case QEvent::Resize:
                follow_width();
                break;
            case QEvent::PaletteChange:
            case QEvent::ApplicationPaletteChange:
                // The marks and notes take their colours from the palette.
                marks_.fill(std::nullopt);
                for (Box& box : boxes_)
                    box.note = std::nullopt;
                update_display();
                break;
            default:
                break;
        }
    });

    wire_run();

    alert = [this] { alert_desktop(root); };
    keep_text_readable(root);
    install_accessible_roles();
    build_ui();
    update_display();

    root.installEventFilter(window_events_.get());
}

// The run's hooks: the wall clock, its wake-ups on the timer, its refreshes,
// the end of a fast-forward.
void TolvaneSimulator::wire_run()
{
    // The coarse default may fire up to 5 % early; a tick is one second of line time.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { timer_tick(); });
    run_.hooks.clock = clock_;
    run_.hooks.wake_at = [this](double at) {
        timer_.start(static_cast<int>(std::max(0L, std::lround((at - clock_()) * 1000))));
    };
    run_.hooks.cancel_wake = [this] { timer_.stop(); };
    run_.hooks.refresh = [this] {
        if (in_timer_tick_)
            refresh_soon();
        else
            update_display();
    };
    run_.hooks.fast_forward_ended = [this](Leap how) { fast_forward_ended(how); };
    run_.hooks.keep_moment = [this] { moments_.keep(run_); };
    run_.hooks.exercise_over = [this] { exercise_over(); };
    news_timer_.setSingleShot(true);
    QObject::connect(&news_timer_, &QTimer::timeout, &news_timer_, [this] { say_waiting_news(); });
}

TolvaneSimulator::~TolvaneSimulator()
{
    root.removeEventFilter(window_events_.get());
    delete record_window_;  // it reads the line and the record
    delete set_up_window_;  // and it the line
    delete plan_window_;    // the set-up in force
}

Countdown TolvaneSimulator::count_down() const
{
    const Countdown countdown =
        tolvane::count_down(line, run_.pending_wait(), countdown_memory_, run_.line_now(), steady_seconds());
    return run_.forecasts_hidden() ? without_forecasts(countdown) : countdown;
}

// Durations are line time; said so while it runs faster than the clock.
bool TolvaneSimulator::line_time() const { return run_.time_scale() != 1; }

namespace {

// Where a scale stands among the run's, as the time box lists them.
int scale_index(int scale) { return static_cast<int>(Run::scale_index(scale)); }

}  // namespace

void TolvaneSimulator::set_time_scale(int scale)
{
    if (run_.set_time_scale(scale))
        show_time_scale();
}

// The time box shows the run's scale; a screen reader hears it.
void TolvaneSimulator::show_time_scale()
{
    const QSignalBlocker quiet(time_box_);
    time_box_->setCurrentIndex(scale_index(run_.time_scale()));
    update_display();
    announce(time_box_->currentText(), notice_);
}

void TolvaneSimulator::step_time_scale(int steps)
{
    const int index = std::clamp(scale_index(run_.time_scale()) + steps, 0,
                                 static_cast<int>(std::size(Run::TIME_SCALES)) - 1);
    set_time_scale(Run::TIME_SCALES[index]);
}

// F8: the run's ticks one after another, without waiting, until a box
// begins to count down or the line stops, then on at x1 so that the operator
// can act. Every 100 ms of wall time the panel shows where the line is and
// takes input; F8 again, Escape, a supply action, Pause or Reset end it.
void TolvaneSimulator::fast_forward()
{
    if (run_.fast_forwarding()) {
        run_.end_fast_forward();
        return;
    }
    if (!line.running) {
        announce(tr("Fast-forward runs a running line: press Start first"), notice_);
        return;
    }
    update_display();  // the countdowns showing now are no onset
    run_.begin_fast_forward();
    commands_.end_fast_forward->setEnabled(true);
    const QString note = fast_forward_note();
    coming_label_->set_full_text(note);
    announce(note, notice_);
    QMetaObject::invokeMethod(
        window_events_.get(), [this] { fast_forward_some(); }, Qt::QueuedConnection);
}

void TolvaneSimulator::fast_forward_some()
{
    if (!run_.fast_forwarding())
        return;
    QElapsedTimer shown;
    shown.start();
    do {
        if (run_.fast_forward_tick() != Leap::GOES_ON)
            return;
    } while (shown.elapsed() < 100);
    update_display();
    coming_label_->set_full_text(fast_forward_note());
    QMetaObject::invokeMethod(
        window_events_.get(), [this] { fast_forward_some(); }, Qt::QueuedConnection);
}

// The line goes on at x1 where it runs; the time box and the panel show it.
void TolvaneSimulator::fast_forward_ended(Leap how)
{
    commands_.end_fast_forward->setEnabled(false);
    if (time_box_->currentIndex() != scale_index(run_.time_scale()))
        show_time_scale();
    update_display();
    if (how == Leap::HOUR)
        announce(tr("No stop and no warning within an hour of line time"), notice_);
    if (how == Leap::NEAR_STOP) {
        show_status_note(
            tr("Fast-forward halted %1 before the stop; %2 runs on.")
                .arg(line_texts::duration(Run::NEAR_STOP_TICKS), keys_text(commands_.fast_forward)),
            Run::NEAR_STOP_TICKS);
        update_display();
        announce(status_note_, notice_);
    }
}

// A note before the coming stops, until the line has run `ticks` more.
void TolvaneSimulator::show_status_note(const QString& note, long ticks)
{
    status_note_ = note;
    status_note_until_ = record().current().ticks + ticks;
}

void TolvaneSimulator::timer_tick()
{
    in_timer_tick_ = true;
    run_.fire();
    in_timer_tick_ = false;
}

// Refreshes the panel once the event loop has the hand again: after the
// tick that asked for it has scheduled its successor, before anything is
// painted. A user's action refreshes at once, and the refresh here then finds
// nothing new to show.
void TolvaneSimulator::refresh_soon()
{
    if (refresh_pending_)
        return;
    refresh_pending_ = true;
    QMetaObject::invokeMethod(
        window_events_.get(),
        [this] {
            refresh_pending_ = false;
            update_display();
        },
        Qt::QueuedConnection);
}

void TolvaneSimulator::open_record()
{
    if (!record_window_) {
        record_window_ = new RunRecordWindow(
            run_.record(), line, [this] { return run_.line_now(); },
            [this] {
                const ForecastTexts texts = forecast_texts();
                RunRecordWindow::SupplyForecast supplies;
                for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i)
                    supplies[i] = {frame_of(static_cast<StopReason>(i))->title(), texts.boxes[i]};
                return supplies;
            },
            {commands_.copy, commands_.copy_levels, commands_.close_record}, help_menu_, &root);
        // On the main window's screen, sized for it.
        record_window_->setScreen(root.screen());
    }
    // F9 brings back a minimised window too.
    bring_forward(*record_window_);
}

// The boxes scroll, should the window be made smaller than they are; the
// control and mode rows stay in view above them, the status line below.
void TolvaneSimulator::build_ui()
{
    auto* central = new QWidget;
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 10);
    outer->setSpacing(0);
    root.setCentralWidget(central);

    // The control and mode rows stay in view above the boxes.
    auto* top = new QVBoxLayout;
    top->setContentsMargins(10, 5, 10, 0);
    top->setSpacing(10);
    build_commands();
    build_control_row(top);
    build_mode_row(top);
    outer->addLayout(top);
    outer->addSpacing(10);

    scroll_ = new FittingScrollArea;
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setFocusPolicy(Qt::NoFocus);
    // Never taller than its contents: extra height goes below the status line.
    scroll_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    outer->addWidget(scroll_);

    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    // Outer margins and the 10 px between rows.
    rows->setContentsMargins(10, 0, 10, 0);
    rows->setSpacing(10);
    build_boxes(rows);
    scroll_->setWidget(content);
    build_status_line(outer);
    // Extra height goes below the status line; extra width stretches every row.
    outer->addStretch();
    // Left and Right move along a row of buttons and stop at its ends.
    auto* arrows = new RowArrows(&root);
    for (QPushButton* button : central->findChildren<QPushButton*>())
        button->installEventFilter(arrows);

    // The natural size, once the window's contents are shown and measured
    // (the scrolling part's size goes by its contents). Where one column of
    // boxes is taller than the room, they flow into two; where even two are,
    // it scrolls up and down only.
    screen_fit_ = new ScreenFit(
        root,
        [this](QSize room) {
            // Measured with the control row on one line: it keeps the height
            // of the width it was last laid out at, which a narrow screen
            // may have left narrow.
            control_row_->setGeometry(QRect(QPoint(), control_row_->sizeHint()));
            control_row_->parentWidget()->updateGeometry();
            for (QLayout* layout : root.findChildren<QLayout*>())
                layout->invalidate();  // none answers from what it measured before
            auto natural = [this](int first_column) {
                set_columns(first_column);
                scroll_->updateGeometry();
                root.centralWidget()->updateGeometry();
                return root.sizeHint();
            };
            QSize size = natural(static_cast<int>(boxes_.size()));
            // The supplies and buffers first, at most; as even as need be.
            for (int first = STOP_REASON_COUNT - 1; first >= 4 && size.height() > room.height(); --first)
                size = natural(first);
            fitted_first_column_ = first_column_;
            two_columns_width_ = scroll_->widget()->minimumSizeHint().width();
            if (size.height() > room.height())
                size.rwidth() += scroll_->verticalScrollBar()->sizeHint().width();
            return size;
        },
        window_events_.get());
}

namespace {

// A plain frame stretched across the rows, its widgets from left to right.
QHBoxLayout* add_row(QVBoxLayout* rows)
{
    auto* frame = new QFrame;
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    rows->addWidget(frame);
    return layout;
}

}  // namespace

namespace {

using S = TolvaneSimulator;

// The panel's named fields of a supply's or buffer's box, by its level.
struct NamedFields {
    Series series;
    QGroupBox* S::*frame;
    LevelBar* S::*bar;
    QLabel* S::*label;
};
constexpr NamedFields NAMED_FIELDS[] = {
    {INFEED_DEVICES, &S::infeed_frame, &S::infeed_bar, &S::infeed_label},
    {OUTFEED_TRAYS, &S::outfeed_frame, &S::outfeed_bar, &S::outfeed_label},
    {CARTONS, &S::carton_frame, &S::carton_bar, &S::carton_label},
    {IFUS, &S::ifu_frame, &S::ifu_bar, &S::ifu_label},
    {CASES, &S::case_supply_frame, &S::case_supply_bar, &S::case_supply_label},
    {PALLET_CASES, &S::pallet_frame, &S::pallet_bar, &S::pallet_label},
};

// The boxes of the current carton's and case's progress, which are no
// supply's: a bar whose maximum is the mode's ratio, and no button.
struct ProgressBox {
    const char* caption;
    const char* measures;  // what the bar shows, for screen readers
    const char* unit;
    int Counts::*count;
    int (PackagingLine::*ratio)() const;
    int largest_ratio;  // of the two modes'
    QGroupBox* S::*frame;
    LevelBar* S::*bar;
    QLabel* S::*label;
};
constexpr ProgressBox PROGRESS_BOXES[] = {
    {QT_TRANSLATE_NOOP("TolvaneSimulator", "Current Carton"),
     QT_TRANSLATE_NOOP("TolvaneSimulator", "Devices in the current carton"),
     QT_TRANSLATE_NOOP("TolvaneSimulator", "devices"), &Counts::current_carton_devices,
     &PackagingLine::devices_per_carton, std::max(FOUR_PACK_DEVICES_PER_CARTON, ONE_PACK_DEVICES_PER_CARTON),
     &S::current_carton_frame, &S::current_carton_bar, &S::current_carton_label},
    {QT_TRANSLATE_NOOP("TolvaneSimulator", "Current Case"),
     QT_TRANSLATE_NOOP("TolvaneSimulator", "Cartons in the current case"),
     QT_TRANSLATE_NOOP("TolvaneSimulator", "cartons"), &Counts::current_case_cartons,
     &PackagingLine::cartons_per_case, std::max(FOUR_PACK_CARTONS_PER_CASE, ONE_PACK_CARTONS_PER_CASE),
     &S::current_case_frame, &S::current_case_bar, &S::current_case_label},
};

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
    QAction* action = make_command(root, text, does, keys, window_events_.get(), std::move(run));
    root.addAction(action);
    listed_.push_back(action);
    return action;
}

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
            announce(status_label->text(), notice_);
    });
    c.pause = add_command(tr("Pause"), tr("Pause the line"), {QKeySequence(Qt::Key_F6)}, [this] {
        line.pause();
        announce(status_label->text(), notice_);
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
                        announce(speed_label->text(), notice_);
                    });
    c.slower = add_command(tr("Speed -10%"), tr("Lower the speed by 10%"),
                           {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] {
                               line.speed_down();
                               announce(speed_label->text(), notice_);
                           });
    // Each mode by the digit of its name; choosing one resets the line, the
    // mode it has included.
    for (std::size_t i = 0; i < std::size(PACK_MODES); ++i) {
        const PackMode mode = PACK_MODES[i];
        const QString name = line_texts::mode(mode);
        c.modes[i] =
            add_command(name, tr("Choose %1 (this resets the line)").arg(name),
                        {QKeySequence(Qt::ALT | (mode == PackMode::FOUR_PACK ? Qt::Key_4 : Qt::Key_1))},
                        [this, i, mode, name] {
                            if (!exercise_may_end()) {
                                show_mode();
                                return;
                            }
                            line.mode = mode;
                            line.change_mode();
                            if (!mode_radios_[i]->isChecked()) {
                                const QSignalBlocker quiet(mode_radios_[i]);
                                mode_radios_[i]->setChecked(true);
                            }
                            announce_reset(tr("Mode %1").arg(name));
                        });
    }
}

// A box's button, each supply's and buffer's: what it left, the box's new
// level, or that its supply was full (or the outfeed empty) already and
// nothing changed.
void TolvaneSimulator::build_supply_commands()
{
    int place = 0;
    for (const Supply& s : SUPPLIES) {
        commands_.supplies[s.series] =
            add_command(supply_text(s, s.button), supply_text(s, s.does), {supply_key(place++)}, [this, &s] {
                const Counts before = line.counts();
                (line.*s.operation)();
                supply_action_done(*box_of_[static_cast<std::size_t>(s.stop)], line.counts() != before);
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
            announce(tr("Copied the set-up: %1").arg(line_texts::set_up_title(line.set_up)), notice_);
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
    set_up_window_->show_message(why, true);
    announce(why, notice_);
}

// The set-up in force, and the line in its state: a new run.
bool TolvaneSimulator::apply_set_up(const SetUp& set_up)
{
    if (!exercise_may_end())
        return false;
    line.apply(set_up);
    if (set_up_window_)
        set_up_window_->show_set_up(set_up);  // the set-up in force, however applied
    if (plan_window_)
        plan_window_->set_up_changed();
    show_mode();
    announce_reset(tr("Set up: %1").arg(line_texts::set_up_title(set_up)));
    return true;
}

// The mode radios show the line's mode, however it was chosen.
void TolvaneSimulator::show_mode()
{
    const std::size_t mode = mode_index(line.mode);
    if (!mode_radios_[mode]->isChecked()) {
        const QSignalBlocker quiet(mode_radios_[mode]);
        mode_radios_[mode]->setChecked(true);
    }
}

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

// A check box for the operator, its action's, and its reaction time.
QWidget* TolvaneSimulator::build_operator_switch()
{
    auto* frame = new QFrame;
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    QAction* action = commands_.operate;
    operator_box_ = new QCheckBox(action->text());
    operator_box_->setToolTip(action->toolTip());
    operator_box_->setStatusTip(action->statusTip());
    QObject::connect(operator_box_, &QCheckBox::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::toggled, operator_box_, &QCheckBox::setChecked);
    row->addWidget(operator_box_);
    reaction_box_ = new ReactionBox(run_.reaction());
    QObject::connect(reaction_box_, &QSpinBox::valueChanged, window_events_.get(),
                     [this](int seconds) { set_operator_reaction(seconds); });
    row->addWidget(reaction_box_);
    return frame;
}

void TolvaneSimulator::set_operator_on(bool on)
{
    if (on == run_.operator_on())
        return;
    // The trainee is an exercise's operator: the model operator ends it.
    if (on && !exercise_may_end()) {
        commands_.operate->setChecked(false);
        return;
    }
    run_.set_operator(on);
    if (commands_.operate->isChecked() != on)
        commands_.operate->setChecked(on);
    show_operator();
    announce(on ? operator_label_->text() : tr("Operator: off"), notice_);
}

void TolvaneSimulator::set_operator_reaction(double seconds)
{
    if (!run_.set_reaction(seconds))
        return;
    seconds = run_.reaction();
    // Every field of it shows the new time, whichever was changed.
    reaction_box_->show_seconds(seconds);
    show_operator();
    if (plan_window_)
        plan_window_->show_reaction(seconds);
}

// "Operator: acts 1 min after a warning" beside the status line, while on.
void TolvaneSimulator::show_operator()
{
    operator_label_->setText(
        run_.operator_on()
            ? tr("Operator: acts %1 after a warning").arg(line_texts::duration(run_.reaction()))
            : QString());
}

void TolvaneSimulator::open_plan()
{
    if (!plan_window_) {
        plan_window_ = new PlanWindow([this] { return line.set_up; }, run_.reaction(),
                                      [this](double seconds) { set_operator_reaction(seconds); },
                                      {commands_.copy_plan, commands_.close_plan}, &root);
        plan_window_->setScreen(root.screen());
    }
    bring_forward(*plan_window_);
}

void TolvaneSimulator::open_set_up()
{
    if (!set_up_window_) {
        set_up_window_ = new SetUpWindow([this] { return set_up_of(line); },
                                         [this](const SetUp& set_up) { return apply_set_up(set_up); },
                                         [this](const SetUp& set_up) { start_exercise(set_up); }, &root);
        set_up_window_->addActions({commands_.copy_set_up, commands_.paste_set_up});
        set_up_window_->show_set_up(line.set_up);
    }
    bring_forward(*set_up_window_);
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
                    [this] { step_time_scale(1); });
    c.slower_time =
        add_command(tr("Slower Line Time"), tr("Make line time run slower"),
                    {QKeySequence(Qt::Key_BracketLeft), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down)},
                    [this] { step_time_scale(-1); });
    c.fast_forward =
        add_command(tr("Fast-Forward"),
                    tr("Fast-forward to the next warning or stop, then go on at x1 (again to end it)"),
                    {QKeySequence(Qt::Key_F8)}, [this] { fast_forward(); });
    // Escape ends a fast-forward; only then is it taken from dialogs and menus.
    c.end_fast_forward = add_command(tr("End Fast-Forward"), tr("End a fast-forward"),
                                     {QKeySequence(Qt::Key_Escape)}, [this] { run_.end_fast_forward(); });
    c.end_fast_forward->setEnabled(false);
    c.record = add_command(tr("Run Record"), tr("Open the run record"), {QKeySequence(Qt::Key_F9)},
                           [this] { open_record(); });
    c.shortcuts = add_command(tr("Keyboard Shortcuts"), tr("List the keyboard shortcuts"),
                              {QKeySequence(Qt::Key_F1)}, [this] { show_shortcuts(); });
    c.about = add_command(tr("About Tolvane Simulator"), tr("Show the version and the licence"), {},
                          [this] { show_about(); });
    build_record_commands();
    // The desktops' Quit, from every window of the program: closing this
    // one ends it.
    c.quit = add_command(tr("Quit"), tr("Quit, from any window"), {QKeySequence(Qt::CTRL | Qt::Key_Q)},
                         [this] { root.close(); });
    c.quit->setShortcutContext(Qt::ApplicationShortcut);
}

// The run record's own, in its window only; and the plan window's.
void TolvaneSimulator::build_record_commands()
{
    QObject* context = window_events_.get();
    commands_.copy = make_command(root, tr("&Copy"), tr("Copy both runs' figures and plots"),
                                  {QKeySequence::Copy}, context, [this] {
                                      if (record_window_)
                                          record_window_->copy();
                                  });
    listed_.push_back(commands_.copy);
    commands_.copy_levels =
        make_command(root, tr("Copy &Levels"), tr("Copy this run's levels over time, a row a sample"),
                     {QKeySequence(Qt::CTRL | Qt::Key_L)}, context, [this] {
                         if (record_window_)
                             record_window_->copy_levels();
                     });
    listed_.push_back(commands_.copy_levels);
    commands_.close_record =
        make_command(root, tr("Close"), tr("Close the run record"), {QKeySequence::Cancel}, context, [this] {
            if (record_window_)
                record_window_->close();
        });
    listed_.push_back(commands_.close_record);
    commands_.copy_plan = make_command(root, tr("&Copy"), tr("Copy the plan's table and plot"),
                                       {QKeySequence::Copy}, context, [this] {
                                           if (plan_window_)
                                               plan_window_->copy();
                                       });
    listed_.push_back(commands_.copy_plan);
    commands_.close_plan =
        make_command(root, tr("Close"), tr("Close the plan"), {QKeySequence::Cancel}, context, [this] {
            if (plan_window_)
                plan_window_->close();
        });
    listed_.push_back(commands_.close_plan);
}

QList<QAction*> TolvaneSimulator::commands() const { return {listed_.begin(), listed_.end()}; }

// A button of the panel, standing for a command.
QPushButton* TolvaneSimulator::command_button(QAction* action)
{
    auto* button = new QPushButton;
    bind_button(button, action);
    return button;
}

void TolvaneSimulator::build_control_row(QVBoxLayout* rows)
{
    // Wraps onto a second line where the window is narrower than the row.
    auto* frame = new QFrame;
    auto* controls = control_row_ = new FlowRow;
    controls->setContentsMargins(0, 0, 0, 0);
    frame->setLayout(controls);
    rows->addWidget(frame);
    controls->add(command_button(commands_.start), 0);
    controls->add(command_button(commands_.pause), 5);
    controls->add(command_button(commands_.reset), 5);
    controls->add(command_button(commands_.faster), 20);
    controls->add(command_button(commands_.slower), 20);
    // Room for a speed and a share of five digits each, so that the row
    // keeps its size as the speed changes; up to a million devices a minute
    // it grows, beyond that the middle of the number is elided.
    const QFontMetrics metrics(root.font());
    speed_label = new ElidingLabel(
        metrics.horizontalAdvance(speed_text(QStringLiteral("00000"), QStringLiteral("00000"))),
        metrics.horizontalAdvance(speed_text(QStringLiteral("0000000"), QStringLiteral("0000000"))));
    speed_label->setAccessibleDescription(tr("Line speed"));
    controls->add(speed_label, 20);
    // How fast line time runs against the wall clock.
    time_box_ = new QComboBox;
    for (int scale : Run::TIME_SCALES)
        time_box_->addItem(tr("Time x%1").arg(scale));
    time_box_->setAccessibleName(tr("Time scale"));
    time_box_->setToolTip(tr("How fast line time runs against the clock (%1 faster, %2 slower)")
                              .arg(commands_.faster_time->shortcut().toString(QKeySequence::NativeText),
                                   commands_.slower_time->shortcut().toString(QKeySequence::NativeText)));
    QObject::connect(time_box_, &QComboBox::currentIndexChanged, window_events_.get(),
                     [this](int index) { set_time_scale(Run::TIME_SCALES[index]); });
    controls->add(time_box_, 20);
    add_help(controls);
}

void TolvaneSimulator::build_mode_row(QVBoxLayout* rows)
{
    QHBoxLayout* mode_frame = add_row(rows);
    mode_frame->addWidget(new QLabel(tr("Mode:")));
    auto* modes = new QButtonGroup(mode_frame);
    for (std::size_t i = 0; i < std::size(PACK_MODES); ++i) {
        QAction* action = commands_.modes[i];
        // However the button is chosen, and on a click on the selected one.
        auto* radio =
            new ModeRadio(action->text(), PACK_MODES[i] == line.mode, [action] { action->trigger(); });
        radio->setToolTip(action->toolTip());
        radio->setStatusTip(action->statusTip());
        mode_radios_[i] = radio;
        modes->addButton(radio);
        mode_frame->addWidget(radio);
    }
    mode_frame->addStretch();
    // The set-up's and the plan's buttons at the right, in a row of buttons
    // of their own: an arrow key along it never reaches a mode. The
    // operator's switch beside them.
    auto* setting = new QFrame;
    auto* buttons = new QHBoxLayout(setting);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(command_button(commands_.set_up));
    buttons->addWidget(command_button(commands_.plan));
    mode_frame->addWidget(setting);
    mode_frame->addSpacing(20);
    mode_frame->addWidget(build_operator_switch());
}

// The eight group boxes, each a bar, a readout and perhaps a button, in one
// column or, where the screen is too low for that, two.
void TolvaneSimulator::build_boxes(QVBoxLayout* rows)
{
    auto* columns = new QHBoxLayout;
    columns->setSpacing(20);  // the 10 px beside each box add up
    rows->addLayout(columns);
    for (QVBoxLayout*& column : columns_) {
        column = new QVBoxLayout;
        column->setSpacing(10);
        columns->addLayout(column);
    }
    // Every supply and buffer in the line's order, with the carton and case
    // being filled before the last, where the line ends: the finished pallet.
    std::size_t i = 0;
    for (const Supply& s : SUPPLIES) {
        if (&s == &SUPPLIES.back())
            for (std::size_t which = 0; which < std::size(PROGRESS_BOXES); ++which)
                columns_[0]->addWidget(build_progress_box(boxes_[i++], which));
        columns_[0]->addWidget(build_supply_box(boxes_[i++], s));
    }
    first_column_ = fitted_first_column_ = static_cast<int>(boxes_.size());
}

// Two columns where the screen is too low for one, as long as the window is
// wide enough for them (with room for a scroll bar); narrower, one column
// scrolls rather than cutting off the second.
void TolvaneSimulator::follow_width()
{
    const int width = root.width() - scroll_->verticalScrollBar()->sizeHint().width();
    set_columns(width < two_columns_width_ ? static_cast<int>(boxes_.size()) : fitted_first_column_);
}

// The first `first_column` boxes in the first column, the rest in the
// second, in the table's order; each column from the top.
void TolvaneSimulator::set_columns(int first_column)
{
    if (first_column == first_column_)
        return;
    first_column_ = first_column;
    for (QVBoxLayout* column : columns_)
        while (QLayoutItem* item = column->takeAt(0))
            delete item;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        columns_[static_cast<int>(i) < first_column ? 0 : 1]->addWidget(boxes_[i].frame);
    // Two columns share the width; a shorter one stands at the top.
    const bool two = first_column < static_cast<int>(boxes_.size());
    auto* columns = static_cast<QBoxLayout*>(columns_[0]->parent());
    for (int i = 0; i < 2; ++i) {
        columns->setStretch(i, two ? 1 : 0);
        if (two)
            columns_[static_cast<std::size_t>(i)]->addStretch();
    }
    // A layout keeps its size hint until it is invalidated itself: the
    // columns' change does not reach the layouts that hold them.
    columns->invalidate();
    scroll_->widget()->layout()->invalidate();
}

// A box's frame, bar and readout, the bar at `maximum`, the readout with
// room for its longest texts.
void TolvaneSimulator::build_box_parts(Box& box, const QString& caption, const QString& measures, int maximum,
                                       const QStringList& longest)
{
    // Untitled yet: a supply's box is given what it says first (its title
    // is the first thing a screen reader learns of it).
    box.frame = new QGroupBox;
    box.caption = caption;
    box.measures = measures;
    auto* inner = new QVBoxLayout(box.frame);
    inner->setContentsMargins(5, 5, 5, 5);
    inner->setSpacing(5);
    box.bar = new LevelBar;
    box.bar->set_level(0, maximum);
    inner->addWidget(box.bar);
    box.label = new Readout(longest);
    // A screen reader says the readout's text, then which box it belongs to.
    box.label->setAccessibleDescription(caption);
    inner->addWidget(box.label, 0, Qt::AlignLeft);
}

QGroupBox* TolvaneSimulator::build_progress_box(Box& box, std::size_t which)
{
    const ProgressBox& progress = PROGRESS_BOXES[which];
    build_box_parts(box, tr(progress.caption), tr(progress.measures), progress.largest_ratio,
                    {count_text(progress.largest_ratio, progress.largest_ratio, tr(progress.unit))});
    box.frame->setTitle(box.caption);
    box.count = progress.count;
    box.ratio = progress.ratio;
    box.unit = tr(progress.unit);
    this->*progress.frame = box.frame;
    this->*progress.bar = box.bar;
    this->*progress.label = box.label;
    return box.frame;
}

QGroupBox* TolvaneSimulator::build_supply_box(Box& box, const Supply& s)
{
    // The readouts' longest texts: every count at its capacity.
    const Counts full = {.infeed_trays = MAX_INFEED_TRAYS,
                         .infeed_devices = MAX_INFEED_DEVICES,
                         .active_tray_devices = TRAY_SIZE};
    const QString unit = s.unit ? line_texts::translated(s.unit) : QString();
    build_box_parts(box, line_texts::translated(s.caption), line_texts::translated(s.measures), s.capacity,
                    {s.unit ? count_text(s.capacity, s.capacity, unit) : infeed_text(full)});
    box.supply = &s;
    box.unit = unit;
    box.reason = s.stop;
    box_of_[static_cast<std::size_t>(s.stop)] = &box;
    level_frames_[s.series] = box.frame;
    for (const NamedFields& named : NAMED_FIELDS)
        if (named.series == s.series) {
            this->*named.frame = box.frame;
            this->*named.bar = box.bar;
            this->*named.label = box.label;
        }
    // It says when it runs out or fills, and shows it as its tooltip.
    describe_on_demand(box.frame, [this, r = s.stop] {
        const QString tip = forecast_texts().boxes[static_cast<std::size_t>(r)];
        return marked_ == r ? tr("Stops the line; %1", "the forecast of a box").arg(tip) : tip;
    });
    box.frame->setTitle(box.caption);
    box.frame->installEventFilter(window_events_.get());

    // The warning before the stop at the left, the button at the right.
    auto* row = new QHBoxLayout;
    row->setSpacing(5);
    static_cast<QVBoxLayout*>(box.frame->layout())->addLayout(row);
    box.warning = new Readout({warning_text(WARNING_SECONDS - 1, true, true), warning_text(0, true, true),
                               warning_text(WARNING_SECONDS - 1, false, true), first_out_text(),
                               also_text(s.level), unchanged_text(box)});
    box.warning->setObjectName(QStringLiteral("warning"));
    QFont bold = box.warning->font();
    bold.setBold(true);
    box.warning->setFont(bold);
    // Shown only while it warns, in room the row keeps for it.
    QSizePolicy keep = box.warning->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    box.warning->setSizePolicy(keep);
    box.warning->hide();
    row->addWidget(box.warning, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addStretch();
    QAction* action = commands_.supplies[s.series];
    box.button = command_button(action);
    // What it does; its box's level is the bar's to say.
    box.button->setAccessibleDescription(action->statusTip());
    row->addWidget(box.button);
    if (s.series == PALLET_CASES)
        pallet_button = box.button;
    return box.frame;
}

// What a box's action left: the box's new level, or that it was full (or
// empty) already and nothing changed.
void TolvaneSimulator::supply_action_done(Box& box, bool changed)
{
    if (!changed) {
        countdown_memory_.boxes[static_cast<std::size_t>(*box.reason)].unchanged_at = steady_seconds();
        update_display();
        // The note goes again with a refresh once its three seconds are over.
        QTimer::singleShot(3100, Qt::PreciseTimer, window_events_.get(), [this] { update_display(); });
    }
    announce(said(box.caption, changed ? one_line(box.label->text()) : unchanged_text(box)), notice_);
}

void TolvaneSimulator::build_status_line(QVBoxLayout* outer)
{
    // 15 px above the status line: it stays below the scrolling part.
    outer->addSpacing(15);
    auto* status_row = new QHBoxLayout;
    status_row->setContentsMargins(10, 0, 10, 0);
    status_label = new QLabel;
    // The window's status bar, to screen readers, with the forecast as its description.
    status_label->setObjectName(QLatin1String(STATUS_LINE_NAME));
    describe_on_demand(status_label, [this] { return forecast_texts().stop; });
    status_label->installEventFilter(window_events_.get());
    status_label->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    // As wide as its longest text, so that what stands beside it stays put.
    int longest = 0;
    for (Status status : {Status::READY, Status::RUNNING, Status::PAUSED})
        longest = std::max(longest, status_label->fontMetrics().horizontalAdvance(status_text(status)));
    for (const Supply& s : SUPPLIES)
        longest = std::max(longest, status_label->fontMetrics().horizontalAdvance(status_text(s.stop)));
    status_label->setMinimumWidth(longest);
    status_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    status_row->addWidget(status_label);
    // Beside it, the coming stops in order; it takes what width is left.
    coming_label_ = new ElidingLabel(0, 0, true);
    coming_label_->setObjectName(QStringLiteral("coming_stops"));
    coming_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    coming_label_->setAccessibleDescription(tr("Coming stops"));
    status_row->addSpacing(20);
    status_row->addWidget(coming_label_, 1);
    // At the right, how far an exercise has come, or whether an operator
    // serves the line.
    exercise_label_ = new QLabel;
    exercise_label_->setObjectName(QStringLiteral("exercise_progress"));
    status_row->addSpacing(20);
    status_row->addWidget(exercise_label_);
    // Back to the Warning beside it, for the mouse too, while there is one.
    back_button_ = command_button(commands_.back);
    back_button_->hide();
    status_row->addSpacing(10);
    status_row->addWidget(back_button_);
    operator_label_ = new QLabel;
    operator_label_->setObjectName(QStringLiteral("operator"));
    status_row->addSpacing(20);
    status_row->addWidget(operator_label_);
    outer->addLayout(status_row);

    // Said by screen readers as they are shown: a stop, a warning, and the
    // forecast or a new speed, each in a notice of its own, so that one
    // does not take the place of another a screen reader has yet to read.
    for (auto [notice, name] :
         {std::pair{&stop_notice_, STOP_NOTICE_NAME}, std::pair{&warning_notice_, WARNING_NOTICE_NAME},
          std::pair{&notice_, NOTICE_NAME}}) {
        *notice = new QWidget(status_label);
        (*notice)->setObjectName(QLatin1String(name));
        (*notice)->resize(0, 0);
        (*notice)->hide();
    }
}

// The Help button at the right end of the control row, and the same menu
// as the window's context menu: the run record, the keys, About. The menu
// opens without waiting for a choice, so that whatever pressed the button
// (a screen reader's Press too) has its answer at once.
void TolvaneSimulator::add_help(FlowRow* controls)
{
    help_menu_ = new QMenu(tr("Help"), &root);
    help_menu_->addActions({commands_.record, commands_.shortcuts, commands_.about});
    root.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&root, &QWidget::customContextMenuRequested, window_events_.get(),
                     [this](QPoint at) { help_menu_->popup(root.mapToGlobal(at)); });
    QPushButton* help = menu_button(tr("Help"), help_menu_);
    help->setToolTip(tr("The run record, the keyboard shortcuts and About"));
    controls->add(help, 20, true);
}

// Every command that has keys, with what it does, in the order of the
// panel; and the keys that move about the window. The list stays open
// beside the window, which takes its keys as ever; one list at a time, which
// F1 brings to the front again.
void TolvaneSimulator::show_shortcuts()
{
    if (shortcuts_) {
        shortcuts_->show();
        shortcuts_->raise();
        shortcuts_->activateWindow();
        return;
    }
    QString rows;
    auto add_row = [&rows](const QString& keys, const QString& does) {
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(keys.toHtmlEscaped(), does.toHtmlEscaped());
    };
    for (const QAction* action : listed_) {
        if (action->shortcuts().isEmpty())
            continue;
        const bool in_record =
            action == commands_.copy || action == commands_.copy_levels || action == commands_.close_record;
        const bool in_plan = action == commands_.copy_plan || action == commands_.close_plan;
        add_row(in_record ? tr("%1, in the run record").arg(keys_text(action))
                : in_plan ? tr("%1, in the plan").arg(keys_text(action))
                          : keys_text(action),
                action->statusTip());
    }
    add_row(tr("Tab and Shift+Tab"), tr("Move between the controls"));
    add_row(tr("Space"), tr("Press the button that has the focus"));
    add_row(tr("Left and Right"), tr("Move along a row of buttons; in the mode row, choose a mode"));
    add_row(tr("%1, in a dialog").arg(QKeySequence(QKeySequence::Cancel).toString(QKeySequence::NativeText)),
            tr("Close it"));
    shortcuts_ = text_window(root, tr("Keyboard Shortcuts - Tolvane Simulator"),
                             QStringLiteral("<table cellspacing=\"6\">%1</table>").arg(rows));
    shortcuts_->show();
}

void TolvaneSimulator::show_about()
{
    auto* box = new QMessageBox(
        QMessageBox::NoIcon, tr("About Tolvane Simulator"),
        QStringLiteral("<h3>%1</h3><p>%2</p><p>%3</p>")
            .arg(tr("Tolvane Simulator %1").arg(QStringLiteral(TOLVANE_VERSION)),
                 tr("Watch the end of a packaging line, and see which supply or buffer stops it first."),
                 tr("Licence: GNU General Public License, version 3 or later (%1).")
                     .arg(QStringLiteral("<nobr>GPL-3.0-or-later</nobr>"))),
        QMessageBox::Close, QApplication::activeWindow());
    box->setObjectName(QStringLiteral("about"));
    box->setIconPixmap(root.windowIcon().pixmap(64, 64));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::RichText);
    box->show();
}

// What the line beside the status says while F8 runs the line, with the
// keys that end it: "F8 or Escape".
QString TolvaneSimulator::fast_forward_note() const
{
    return tr("Fast-forward to the next warning (%1 stops it)")
        .arg(tr("%1 or %2", "two keys")
                 .arg(keys_text(commands_.fast_forward), keys_text(commands_.end_fast_forward)));
}

void TolvaneSimulator::update_display()
{
    speed_label->set_full_text(
        speed_text(local_fixed(line.current_speed(), 0), local_fixed(line.speed_factor * 100, 0)));
    const Counts c = line.counts();
    for (Box& box : boxes_) {
        const int count = box.supply ? box.supply->level_of(line) : c.*box.count;
        const int maximum = box.supply ? box.supply->capacity : (line.*box.ratio)();
        const std::array<int, 3> shown = {count, maximum, box.unit.isEmpty() ? c.active_tray_devices : 0};
        if (shown == box.shown)
            continue;
        box.shown = shown;
        // A value past the maximum (a waiting case holding more cartons than
        // the ratio) shows as a full bar.
        box.bar->set_level(count, maximum);
        box.label->show_text(box.unit.isEmpty() ? infeed_text(c) : count_text(count, maximum, box.unit));
        // Each bar says what it measures and how much ("Cases on the pallet:
        // 18 of 60"); the count of a waiting case past its ratio is said as it is.
        set_name(box.bar, tr("%1: %2 of %3", "what a bar measures: count of maximum")
                              .arg(box.measures)
                              .arg(count)
                              .arg(maximum));
    }
    // Its key too, not only the button, replaces only a full pallet.
    commands_.replace_pallet->setEnabled(line.holds(StopReason::PALLET_FULL));

    const QString status = status_text(line.status);
    status_label->setText(status);
    set_name(status_label, status);

    show_exercise();
    const Countdown countdown = count_down();
    countdown_memory_ = countdown.memory;
    show_marks(countdown);
    announce_stop();
    show_countdown(countdown);
    say_waiting_news();
    follow_forecast_tip();
}

// Every box whose supply or buffer would stop the line within two minutes
// of line time counts down: the one that stops it first "Stops the line in
// ...", the others "Then in ...". While the line stands they count from a
// Start now. At a stop the marks take their place. The line beside the
// status names them all in order. A screen reader hears each as it begins
// on a running line, and the window asks for attention then.
void TolvaneSimulator::show_countdown(const Countdown& countdown)
{
    const bool running = countdown.running;
    QStringList coming;
    QStringList onsets;
    QWidget* first_onset = nullptr;
    for (const Countdown::Box& b : countdown.boxes) {
        Box& box = *box_of_[static_cast<std::size_t>(b.reason)];
        QString text;
        switch (b.note) {
            case Note::FIRST_OUT:
                text = first_out_text();
                break;
            case Note::ALSO:
                text = also_text(supply(b.reason).level);
                break;
            case Note::UNCHANGED:
                text = unchanged_text(box);
                break;
            case Note::FIRST:
            case Note::THEN:
                text = warning_text(*b.seconds, b.note == Note::FIRST, line_time());
                break;
            case Note::NONE:
                break;
        }
        if (b.seconds)
            coming.append(*b.seconds >= 0.5 ? tr("%1 in %2", "a box's name, when it stops the line")
                                                  .arg(box.caption, line_texts::duration(*b.seconds))
                          : running ? tr("%1 at the next tick").arg(box.caption)
                                    : tr("%1 at once").arg(box.caption));
        show_note(box, b.note, text);
        if (b.said) {
            onsets.append(onset_text(box.caption, *b.seconds, b.note == Note::FIRST, line_time()));
            if (!first_onset)
                first_onset = box.frame;
        }
    }
    const QString stops = coming.join(QStringLiteral(", "));
    const QString next =
        coming.isEmpty() ? summary_text(countdown)
        : run_.time_scale() == 1
            ? (running ? tr("Next: %1") : tr("If started now: %1")).arg(stops)
            : (running ? tr("Next, in line time: %1") : tr("If started now, in line time: %1")).arg(stops);
    if (record().current().ticks > status_note_until_)
        status_note_.clear();
    coming_label_->set_full_text(status_note_.isEmpty() ? next : status_note_ + QLatin1Char(' ') + next);
    if (!onsets.isEmpty()) {
        say_line_news(onsets.join(QStringLiteral("; ")));
        bring_into_view(first_onset);
        ask_for_attention();
    }
}

// Stopped, with no stop within two minutes: what a Start would lead to,
// however far off.
QString TolvaneSimulator::summary_text(const Countdown& countdown) const
{
    if (!countdown.if_started)
        return {};
    const Countdown::Outlook& outlook = *countdown.if_started;
    if (!outlook.seconds)
        return tr("If started now: the line does not stop at this speed");
    const QString box = frame_of(outlook.reason)->title();
    const QString when = outlook.approximate
                             ? tr("about %1", "a duration").arg(line_texts::duration(*outlook.seconds))
                             : line_texts::duration(*outlook.seconds);
    return (run_.time_scale() == 1 ? tr("If started now: stops in %1, %2", "when, which box")
                                   : tr("If started now, in line time: stops in %1, %2", "when, which box"))
        .arg(when, box);
}

// A box's note beside its button: a countdown in amber, or a mark in its
// box's colour; the first of the countdowns, and the marks, in bold.
void TolvaneSimulator::show_note(Box& box, Note note, const QString& text)
{
    box.warning->show_text(text);
    box.warning->setVisible(note != Note::NONE);
    if (note == box.note)
        return;
    box.note = note;
    const bool counts = note == Note::FIRST || note == Note::THEN;
    box.warning->setPalette(counts ? text_on_window(root.palette(), caution_colour) : QPalette());
    QFont font = box.warning->font();
    font.setBold(note != Note::THEN && note != Note::UNCHANGED);
    box.warning->setFont(font);
}

// A supply action that found its supply full (or the outfeed empty).
QString TolvaneSimulator::unchanged_text(const Box& box) const
{
    return box.reason && supply(*box.reason).level == Level::FILLS ? tr("Already empty: nothing cleared")
                                                                   : tr("Already full: nothing added");
}

// Reset and a change of mode put the line back to its start: said with
// what the panel then shows.
void TolvaneSimulator::announce_reset(const QString& what)
{
    announce(tr("%1: %2, %3", "what was done: the status, the speed")
                 .arg(what, status_label->text(), speed_label->text()),
             notice_);
}

// Where the boxes scroll (a screen too low even for two columns), a box
// that has something new to say is scrolled into view.
void TolvaneSimulator::bring_into_view(QWidget* frame)
{
    if (frame && scroll_->verticalScrollBar()->isVisible())
        scroll_->ensureWidgetVisible(frame, 0, 0);
}

QGroupBox* TolvaneSimulator::frame_of(StopReason reason) const
{
    return level_frames_[supply(reason).series];
}

QGroupBox* TolvaneSimulator::marked_frame() const { return marked_ ? frame_of(*marked_) : nullptr; }

// At a stop, the box whose supply or buffer stopped the line shows it in a
// warning colour, for as long as the cause remains; every other box whose
// supply is empty or buffer full, so that it would stop the line as well,
// in a second colour. Each reads on the window's colour in every palette state.
void TolvaneSimulator::show_marks(const Countdown& countdown)
{
    marked_.reset();
    for (const Countdown::Box& b : countdown.boxes) {
        const auto i = static_cast<std::size_t>(b.reason);
        const Note mark = b.note == Note::FIRST_OUT || b.note == Note::ALSO ? b.note : Note::NONE;
        if (mark == Note::FIRST_OUT)
            marked_ = b.reason;
        if (mark == marks_[i])
            continue;
        marks_[i] = mark;
        frame_of(b.reason)->setPalette(mark == Note::FIRST_OUT
                                           ? text_on_window(root.palette(), warning_colour)
                                       : mark == Note::ALSO ? text_on_window(root.palette(), also_colour)
                                                            : QPalette());  // the window's again
    }
}

// When the line, left alone, will stop and why; and when each supply runs
// out or buffer fills. A stopped line is forecast as if started now.
TolvaneSimulator::ForecastTexts TolvaneSimulator::forecast_texts() const
{
    ForecastTexts texts;
    if (run_.forecasts_hidden()) {
        texts.stop = hidden_text();
        texts.boxes.fill(hidden_text());
        return texts;
    }
    const Forecast f = forecast(line);
    const bool running = line.running;
    // Tick 0 is the pending tick, or the one Start would run at once.
    const double first = run_.pending_wait();

    // "Stops in 1 min 40 s: Stopped - No cartons"; "If started now, stops in ...".
    const bool line_time = this->line_time();
    auto in = [&](double at) {
        if (at < 0.5)
            return tr("at once");
        return f.approximate ? tr("in about %1").arg(duration(at, line_time))
                             : tr("in %1").arg(duration(at, line_time));
    };
    if (f.stop_tick) {
        const QString when = in(first + *f.stop_tick);
        texts.stop =
            (running ? tr("Stops %1: %2", "when, why") : tr("If started now, stops %1: %2", "when, why"))
                .arg(when, line_texts::status(f.stop_reason));
    } else {
        texts.stop = tr("At this speed the line does not stop");
    }
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
        const bool fills = supply(static_cast<StopReason>(i)).level == Level::FILLS;
        QString& tip = texts.boxes[i];
        if (f.holds_now[i])
            tip = fills ? tr("Full now") : tr("Empty now");
        else if (f.limit_tick[i]) {
            const QString when = in(first + *f.limit_tick[i]);
            tip = fills ? (running ? tr("Fills %1") : tr("If started now, fills %1")).arg(when)
                        : (running ? tr("Runs out %1") : tr("If started now, runs out %1")).arg(when);
        } else if (f.stop_tick)
            tip = fills ? tr("Does not fill before the line stops")
                        : tr("Does not run out before the line stops");
        else
            tip = fills ? tr("Does not fill at this speed") : tr("Does not run out at this speed");
    }
    return texts;
}

// The forecast is worked out when someone looks: as the tooltip of the
// status line or a box (here, just before it shows), as their description
// to a screen reader, or on F7; so it is as of that moment, and costs the
// tick nothing. The panel is refreshed first, so that the boxes show the
// same moment.
QString TolvaneSimulator::forecast_tip(const QObject* watched) const
{
    if (watched == status_label && run_.forecasts_hidden())
        return hidden_text();
    if (watched == status_label)
        return tr("%1\nThe run record: %2", "the forecast; the key of the run record")
            .arg(forecast_texts().stop, keys_text(commands_.record));
    for (const Supply& s : SUPPLIES)
        if (watched == frame_of(s.stop))
            return forecast_texts().boxes[static_cast<std::size_t>(s.stop)];
    return {};
}

void TolvaneSimulator::set_forecast_tip(QObject* watched, QPoint at)
{
    update_display();
    const QString tip = forecast_tip(watched);
    if (tip.isEmpty())
        return;
    auto* widget = static_cast<QWidget*>(watched);
    widget->setToolTip(tip);
    tip_owner_ = widget;
    tip_at_ = at;
    tip_text_ = tip;
}

// A forecast showing as a tooltip follows the line at each refresh, so that
// it never stands stale beside a live countdown.
void TolvaneSimulator::follow_forecast_tip()
{
    if (!tip_owner_ || !QToolTip::isVisible() || QToolTip::text() != tip_text_)
        return;
    const QString tip = forecast_tip(tip_owner_);
    if (tip == tip_text_)
        return;
    tip_text_ = tip;
    tip_owner_->setToolTip(tip);
    QToolTip::showText(tip_at_, tip, tip_owner_);
}

// Screen readers do not read tooltips that appear (the toolkit does not
// announce them), so the forecast is also said as a notification.
void TolvaneSimulator::show_forecast_tip()
{
    update_display();
    run_.note_forecast_asked();
    const QString text = forecast_texts().stop;
    tip_owner_ = status_label;
    tip_at_ = status_label->mapToGlobal(QPoint(0, status_label->height()));
    tip_text_ = text;
    QToolTip::showText(tip_at_, text, status_label);
    announce(text, notice_);
}

// Screen readers say a notification that appears in the status bar.
void TolvaneSimulator::announce(const QString& text, QWidget* notice)
{
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
    said_at_ = clock_();
}

// What the line says by itself (a countdown beginning) waits until two
// seconds of wall time have passed since anything was said, the newest in
// place of any older; at a high time scale they would otherwise cut each
// other off. What the user did, and a stop, are said at once.
void TolvaneSimulator::say_line_news(const QString& text)
{
    waiting_news_ = text;
    say_waiting_news();
}

void TolvaneSimulator::say_waiting_news()
{
    constexpr double PACE_SECONDS = 2;
    if (waiting_news_.isEmpty())
        return;
    const double now = clock_();
    if (said_at_ && now - *said_at_ < PACE_SECONDS) {
        news_timer_.start(static_cast<int>(std::ceil((*said_at_ + PACE_SECONDS - now) * 1000)));
        return;
    }
    announce(waiting_news_, warning_notice_);
    waiting_news_.clear();
}

// Each stop of the line is said once, at once: the notice is shown for it,
// and news still waiting is dropped. Any notice is hidden again at the next
// refresh, as what it said (a stop, a forecast) may no longer hold.
void TolvaneSimulator::announce_stop()
{
    if (line.stop_count != announced_stops_) {
        announced_stops_ = line.stop_count;
        waiting_news_.clear();
        announce(line_texts::status(line.status), stop_notice_);
        bring_into_view(marked_frame());
        ask_for_attention();
    } else if (stop_notice_->isVisibleTo(status_label)) {
        stop_notice_->hide();
    }
    for (QWidget* notice : {warning_notice_, notice_})
        if (notice->isVisibleTo(status_label))
            notice->hide();
}

// A stop, or a warning as it begins, while the user is in another window:
// the window asks for attention the desktop's way (a flashing title bar or
// taskbar entry), until it is activated.
void TolvaneSimulator::ask_for_attention()
{
    if (root.isActiveWindow() && !root.isMinimized())
        return;
    alert();
}

// Under X, Qt queues the request on its connection to the X server and sends
// it only with whatever the program sends next (a stop's repaint usually
// does); it is sent now, whatever comes next.
void TolvaneSimulator::alert_desktop(QWidget& window)
{
    QApplication::alert(&window);
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>(); x11 && x11->connection())
        xcb_flush(x11->connection());
}
