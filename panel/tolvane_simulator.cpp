// SPDX-License-Identifier: GPL-3.0-or-later
#include "tolvane_simulator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <xcb/xcb.h>

#include "accessibility.h"
#include "colours.h"
#include "commands.h"
#include "control_rows.h"
#include "flow_row.h"
#include "forecast_tip.h"
#include "help_windows.h"
#include "line_boxes.h"
#include "line_texts.h"
#include "notices.h"
#include "panel_texts.h"
#include "plan_window.h"
#include "readout.h"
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

}  // namespace

TolvaneSimulator::TolvaneSimulator(QMainWindow& window, std::function<double()> clock)
    : root(window),
      live(std::move(clock)),
      line(live.line()),
      tip_([this](const QWidget* w) { return forecast_tip(w); })
{
    root.setWindowTitle(tr("Tolvane Simulator"));
    root.setWindowIcon(app_icon());
    // The window's events come here; and every connection to this object's
    // parts names it, so that none outlives them.
    window_events_ = std::make_unique<EventRelay>([this](QObject* watched, QEvent* event) {
        const QEvent::Type type = event->type();
        if (type == QEvent::ToolTip) {
            update_display();  // the boxes show the moment the tip tells
            tip_.about_to_show(static_cast<QWidget*>(watched), static_cast<QHelpEvent*>(event)->globalPos());
            return;
        }
        if (watched != &root)
            return;
        if (type == QEvent::Resize)
            follow_width();
        if (type == QEvent::PaletteChange || type == QEvent::ApplicationPaletteChange) {
            // The marks and notes take their colours from the palette.
            boxes_->forget_colours();
            update_display();
        }
    });
    alert = [this] { alert_desktop(root); };
    keep_text_readable(root);
    install_accessible_roles();
    build_ui();
    listen();
    update_display();
    root.installEventFilter(window_events_.get());
}

TolvaneSimulator::~TolvaneSimulator()
{
    root.removeEventFilter(window_events_.get());
    // The other windows listen to the run, which goes with this object.
    delete record_window_;
    delete set_up_window_;
    delete plan_window_;
}

// What the run says, the main window shows.
void TolvaneSimulator::listen()
{
    QObject* context = window_events_.get();
    QObject::connect(&live, &LiveRun::changed, context, [this] { update_display(); });
    QObject::connect(&live, &LiveRun::stopped, context, [this] { announce_stop(); });
    QObject::connect(&live, &LiveRun::time_scale_changed, context, [this] { show_time_scale(); });
    QObject::connect(&live, &LiveRun::fast_forward_ended, context,
                     [this](Leap how) { fast_forward_ended(how); });
    QObject::connect(&live, &LiveRun::set_up_changed, context, [this] { show_mode(); });
    QObject::connect(&live, &LiveRun::operator_changed, context, [this] { show_operator(); });
    QObject::connect(&live, &LiveRun::exercise_over, context, [this] { exercise_over(); });
}

Countdown TolvaneSimulator::count_down() const
{
    const Run& run = live.run();
    const Countdown countdown =
        tolvane::count_down(line, run.pending_wait(), countdown_memory_, run.line_now(), steady_seconds());
    return run.forecasts_hidden() ? without_forecasts(countdown) : countdown;
}

// Durations are line time; said so while it runs faster than the clock.
bool TolvaneSimulator::line_time() const { return live.run().time_scale() != 1; }

// The time box shows the run's scale; a screen reader hears it.
void TolvaneSimulator::show_time_scale()
{
    const QString scale = rows_->show_time_scale(live.run().time_scale());
    update_display();
    notices_->say(scale);
}

// F8: the run's ticks one after another, without waiting, until a box
// begins to count down or the line stops, then on at x1 so that the operator
// can act. F8 again, Escape, a supply action, Pause or Reset end it.
void TolvaneSimulator::fast_forward()
{
    if (live.fast_forwarding()) {
        live.end_fast_forward();
        return;
    }
    if (!live.fast_forward()) {
        notices_->say(tr("Fast-forward runs a running line: press Start first"));
        return;
    }
    commands_.end_fast_forward->setEnabled(true);
    update_display();
    notices_->say(coming_label_->text());
}

// The line goes on at x1 where it runs; the time box and the panel show it.
void TolvaneSimulator::fast_forward_ended(Leap how)
{
    commands_.end_fast_forward->setEnabled(false);
    if (rows_->time_scale_shown() != live.run().time_scale())
        show_time_scale();
    update_display();
    if (how == Leap::HOUR)
        notices_->say(tr("No stop and no warning within an hour of line time"));
    if (how == Leap::NEAR_STOP) {
        show_status_note(
            tr("Fast-forward halted %1 before the stop; %2 runs on.")
                .arg(line_texts::duration(Run::NEAR_STOP_TICKS), keys_text(commands_.fast_forward)),
            Run::NEAR_STOP_TICKS);
        update_display();
        notices_->say(status_note_);
    }
}

// A note before the coming stops, until the line has run `ticks` more.
void TolvaneSimulator::show_status_note(const QString& note, long ticks)
{
    status_note_ = note;
    status_note_until_ = live.run().record().current().ticks + ticks;
}

void TolvaneSimulator::open_record()
{
    if (!record_window_) {
        record_window_ = new RunRecordWindow(live, help_menu_, &root);
        // On the main window's screen, sized for it.
        record_window_->setScreen(root.screen());
    }
    // F9 brings back a minimised window too.
    bring_forward(*record_window_);
}

void TolvaneSimulator::open_plan()
{
    if (!plan_window_) {
        plan_window_ = new PlanWindow(live, &root);
        plan_window_->setScreen(root.screen());
    }
    bring_forward(*plan_window_);
}

void TolvaneSimulator::open_set_up()
{
    if (!set_up_window_)
        set_up_window_ = new SetUpWindow(
            live, [this](const SetUp& set_up) { return apply_set_up(set_up); },
            [this](const SetUp& set_up) { start_exercise(set_up); },
            {commands_.copy_set_up, commands_.paste_set_up}, &root);
    bring_forward(*set_up_window_);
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
    // The Help menu, on its button and as the window's context menu: the
    // run record, the keys, About.
    help_menu_ = new QMenu(tr("Help"), &root);
    help_menu_->addActions({commands_.record, commands_.shortcuts, commands_.about});
    root.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&root, &QWidget::customContextMenuRequested, window_events_.get(),
                     [this](QPoint at) { help_menu_->popup(root.mapToGlobal(at)); });
    const Commands& c = commands_;
    rows_ = std::make_unique<ControlRows>(
        top, live,
        ControlRows::Commands{c.start, c.pause, c.reset, c.faster, c.slower, c.faster_time, c.slower_time,
                              c.modes, c.set_up, c.plan, c.operate, help_menu_});
    speed_label = rows_->speed_label();
    control_row_ = rows_->control_row();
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
    boxes_ = std::make_unique<LineBoxes>(
        *this, rows, commands_.supplies, window_events_.get(),
        [this](StopReason r) { return forecast_texts(live.run()).boxes[static_cast<std::size_t>(r)]; });
    fitted_first_column_ = boxes_->first_column();
    scroll_->setWidget(content);
    build_status_line(outer);
    // Extra height goes below the status line; extra width stretches every row.
    outer->addStretch();
    // Left and Right move along a row of buttons and stop at its ends.
    auto* arrows = new RowArrows(&root);
    for (QPushButton* button : central->findChildren<QPushButton*>())
        button->installEventFilter(arrows);
    fit_to_screen();
}

// The natural size, once the window's contents are shown and measured (the
// scrolling part's size goes by its contents). Where one column of boxes is
// taller than the room, they flow into two; where even two are, it scrolls
// up and down only.
void TolvaneSimulator::fit_to_screen()
{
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
            QSize size = natural(LineBoxes::BOXES);
            // The supplies and buffers first, at most; as even as need be.
            for (int first = STOP_REASON_COUNT - 1; first >= 4 && size.height() > room.height(); --first)
                size = natural(first);
            fitted_first_column_ = boxes_->first_column();
            two_columns_width_ = scroll_->widget()->minimumSizeHint().width();
            if (size.height() > room.height())
                size.rwidth() += scroll_->verticalScrollBar()->sizeHint().width();
            return size;
        },
        window_events_.get());
}

// Two columns where the screen is too low for one, as long as the window is
// wide enough for them (with room for a scroll bar); narrower, one column
// scrolls rather than cutting off the second.
void TolvaneSimulator::follow_width()
{
    const int width = root.width() - scroll_->verticalScrollBar()->sizeHint().width();
    set_columns(width < two_columns_width_ ? LineBoxes::BOXES : fitted_first_column_);
}

void TolvaneSimulator::set_columns(int first_column)
{
    if (first_column == boxes_->first_column())
        return;
    boxes_->set_columns(first_column);
    scroll_->widget()->layout()->invalidate();
}

QGroupBox* TolvaneSimulator::marked_frame() const { return boxes_->marked_frame(); }

// A box's button, each supply's and buffer's: what it left, the box's new
// level, or that its supply was full (or the outfeed empty) already and
// nothing changed.
void TolvaneSimulator::supply_action_done(StopReason reason, bool changed)
{
    const LineBoxes::Box& box = boxes_->box(reason);
    if (!changed) {
        countdown_memory_.boxes[static_cast<std::size_t>(reason)].unchanged_at = steady_seconds();
        update_display();
        // The note goes again with a refresh once its three seconds are over.
        QTimer::singleShot(3100, Qt::PreciseTimer, window_events_.get(), [this] { update_display(); });
    }
    notices_->say(said(box.caption, changed ? one_line(box.label->text()) : boxes_->unchanged_text(reason)));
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
    describe_on_demand(status_label, [this] { return forecast_texts(live.run()).stop; });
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
    // Said by screen readers as they are shown, under the status line.
    notices_ = std::make_unique<Notices>(status_label, [this] { return live.wall(); });
}

// Every command that has keys, with what it does, in the order of the
// panel, the other windows' own among them. The list stays open beside the
// window, which takes its keys as ever; one list at a time, which F1 brings
// to the front again.
void TolvaneSimulator::show_shortcuts()
{
    if (shortcuts_) {
        bring_forward(*shortcuts_);
        return;
    }
    ShortcutRows rows;
    auto add_window = [&rows](const auto& commands, const char* where) {
        for (const CommandText& command : commands)
            rows.append({tr(where).arg(keys_text(command.keys)), command.does});
    };
    for (const QAction* action : listed_) {
        if (action == commands_.quit) {
            add_window(RunRecordWindow::commands(), QT_TR_NOOP("%1, in the run record"));
            add_window(PlanWindow::commands(), QT_TR_NOOP("%1, in the plan"));
        }
        if (!action->shortcuts().isEmpty())
            rows.append({keys_text(action), action->statusTip()});
    }
    shortcuts_ = shortcuts_window(root, rows);
    shortcuts_->show();
}

void TolvaneSimulator::update_display()
{
    if (line.speed_factor != speed_shown_) {
        speed_shown_ = line.speed_factor;
        speed_label->set_full_text(
            speed_text(local_fixed(line.current_speed(), 0), local_fixed(line.speed_factor * 100, 0)));
    }
    boxes_->show_levels(line);
    // Its key too, not only the button, replaces only a full pallet.
    commands_.replace_pallet->setEnabled(line.holds(StopReason::PALLET_FULL));
    const QString status = status_text(line.status);
    if (status != status_label->text()) {
        status_label->setText(status);
        status_label->setAccessibleName(status);
    }
    show_exercise();
    const Countdown countdown = count_down();
    countdown_memory_ = countdown.memory;
    boxes_->show_marks(countdown, root.palette());
    notices_->hide_shown();
    const LineBoxes::Said said =
        boxes_->show_countdown(countdown, line_time(), countdown.running, root.palette());
    show_coming(countdown, said.coming);
    notices_->say_line_news(said.onsets.join(QStringLiteral("; ")));
    if (!said.onsets.isEmpty()) {
        bring_into_view(said.first_onset);
        ask_for_attention();
    }
    tip_.follow();
}

// Beside the status: the coming stops, or where a Start would lead; while
// F8 runs, the keys that end it; after a note, the note first.
void TolvaneSimulator::show_coming(const Countdown& countdown, const QStringList& coming)
{
    if (live.fast_forwarding()) {
        coming_label_->set_full_text(
            tr("Fast-forward to the next warning (%1 stops it)")
                .arg(tr("%1 or %2", "two keys")
                         .arg(keys_text(commands_.fast_forward), keys_text(commands_.end_fast_forward))));
        return;
    }
    const QString stops = coming.join(QStringLiteral(", "));
    const bool running = countdown.running;
    const QString next =
        coming.isEmpty()
            ? (countdown.if_started ? outlook_text(*countdown.if_started, line_time()) : QString())
        : !line_time()
            ? (running ? tr("Next: %1") : tr("If started now: %1")).arg(stops)
            : (running ? tr("Next, in line time: %1") : tr("If started now, in line time: %1")).arg(stops);
    if (live.run().record().current().ticks > status_note_until_)
        status_note_.clear();
    coming_label_->set_full_text(status_note_.isEmpty() ? next : status_note_ + QLatin1Char(' ') + next);
}

// Reset and a change of mode put the line back to its start: said with
// what the panel then shows.
void TolvaneSimulator::announce_reset(const QString& what)
{
    notices_->say(tr("%1: %2, %3", "what was done: the status, the speed")
                      .arg(what, status_label->text(), speed_label->text()));
}

// Each stop of the line is said once, at once, its box brought into view,
// and the window asks for attention.
void TolvaneSimulator::announce_stop()
{
    notices_->say_stop(line_texts::status(line.status));
    bring_into_view(marked_frame());
    ask_for_attention();
}

// Where the boxes scroll (a screen too low even for two columns), a box
// that has something new to say is scrolled into view.
void TolvaneSimulator::bring_into_view(QWidget* frame)
{
    if (frame && scroll_->verticalScrollBar()->isVisible())
        scroll_->ensureWidgetVisible(frame, 0, 0);
}

// The forecast is worked out when someone looks: as the tooltip of the
// status line or a box (just before it shows), as their description to a
// screen reader, or on F7; so it is as of that moment, and costs the tick
// nothing.
QString TolvaneSimulator::forecast_tip(const QWidget* widget) const
{
    const ForecastTexts texts = forecast_texts(live.run());
    if (widget == status_label)
        return live.run().forecasts_hidden()
                   ? texts.stop
                   : tr("%1\nThe run record: %2", "the forecast; the key of the run record")
                         .arg(texts.stop, keys_text(commands_.record));
    for (const Supply& s : SUPPLIES)
        if (widget == boxes_->frame_of(s.stop))
            return texts.boxes[static_cast<std::size_t>(s.stop)];
    return {};
}

// Screen readers do not read tooltips that appear (the toolkit does not
// announce them), so the forecast is also said as a notification. The panel
// is refreshed first, so that the boxes show the same moment.
void TolvaneSimulator::show_forecast_tip()
{
    update_display();
    live.run().note_forecast_asked();
    const QString text = forecast_texts(live.run()).stop;
    tip_.show(status_label, text);
    notices_->say(text);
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
