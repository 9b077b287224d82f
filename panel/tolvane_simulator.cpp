// SPDX-License-Identifier: GPL-3.0-or-later
#include "tolvane_simulator.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

#include <xcb/xcb.h>

#include "run_record_window.h"
#include "screen_fit.h"
#include "widgets.h"

using namespace tolvane;

namespace {

// Fixed-point with no decimals, exact halves to the even neighbour, however
// many digits the value has (a double can have 309 before the point).
QString fixed0(double value)
{
    std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.0f", value)), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.0f", value);
    return QString::fromStdString(text);
}

// The infeed's readout: its trays and devices above the active tray.
QString infeed_text(const Counts& c)
{
    const QString tray =
        c.infeed_trays == 0
            ? QStringLiteral("Current tray: none")
            : QStringLiteral("Current tray: %1 / %2 devices").arg(c.active_tray_devices).arg(TRAY_SIZE);
    return QStringLiteral("%1 trays, %2 devices remaining\n%3")
        .arg(c.infeed_trays)
        .arg(c.infeed_devices)
        .arg(tray);
}

// The countdown beside a box's button: "Stops the line in 1 min 40 s" for
// the stop that comes first, "Then in 2 min 0 s" for those that follow.
QString warning_text(double seconds, bool first)
{
    if (seconds < 0.5)
        return first ? QStringLiteral("Stops the line at the next tick")
                     : QStringLiteral("Then at the next tick");
    return (first ? QStringLiteral("Stops the line in ") : QStringLiteral("Then in ")) +
           QString::fromStdString(format_duration(seconds));
}

// At a stop: the box that stopped the line, and each other whose supply is
// empty or buffer full, so that it stops the line too.
const QString FIRST_OUT_TEXT = QStringLiteral("First out: stopped the line");
const QString ALSO_FULL_TEXT = QStringLiteral("Also full: stops the line too");
const QString ALSO_EMPTY_TEXT = QStringLiteral("Also empty: stops the line too");
// What a duration says while line time runs faster than the clock.
const QString LINE_TIME = QStringLiteral(" of line time");
// What the line beside the status says while F8 runs the line.
const QString FAST_FORWARD_TEXT = QStringLiteral("Fast-forward to the next warning (F8 or Escape stops it)");

// Every other readout: "663 / 1000 cartons".
QString count_text(int count, int maximum, const char* unit)
{
    return QStringLiteral("%1 / %2 %3").arg(count).arg(maximum).arg(QLatin1String(unit));
}

// A button that runs one operation of the line; `context` dies with the line.
QPushButton* make_button(const QString& text, PackagingLine& line, QObject* context,
                         void (PackagingLine::*operation)())
{
    auto* button = new QPushButton(text);
    QObject::connect(button, &QPushButton::clicked, context, [&line, operation] { (line.*operation)(); });
    return button;
}

// Keys that click a button without changing its text; the tooltip names them.
void add_shortcuts(QPushButton* button, QWidget* window, const char* what,
                   std::initializer_list<QKeySequence> keys)
{
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, window);
        QObject::connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }
    button->setToolTip(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(what),
                                                     keys.begin()->toString(QKeySequence::NativeText)));
}

// Accessible names and descriptions are rewritten on every refresh; only a
// change is passed on (each change is an event for assistive tools).
void set_name(QWidget* widget, const QString& text)
{
    if (widget->accessibleName() != text)
        widget->setAccessibleName(text);
}

void set_description(QWidget* widget, const QString& text)
{
    if (widget->accessibleDescription() != text)
        widget->setAccessibleDescription(text);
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
    explicit EventRelay(std::function<void(QObject*, QEvent::Type)> handle) : handle_(std::move(handle)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        handle_(watched, event->type());
        return false;
    }

private:
    std::function<void(QObject*, QEvent::Type)> handle_;
};

QString when(bool running, const QString& text)
{
    return running ? text : QStringLiteral("If started now, ") + text.at(0).toLower() + text.mid(1);
}

QString in_duration(double seconds, bool approximate, const QString& line_time)
{
    if (seconds < 0.5)
        return QStringLiteral("at once");
    return QStringLiteral("in ") + (approximate ? QStringLiteral("about ") : QString()) +
           QString::fromStdString(format_duration(seconds)) + line_time;
}

// Every key the program takes, for its keyboard shortcuts list.
struct Key {
    const char* keys;
    const char* does;
};
constexpr Key KEYS[] = {
    {"F5", "Start the line"},
    {"F6", "Pause the line"},
    {"Ctrl++ or Ctrl+=", "Raise the speed by 10%"},
    {"Ctrl+-", "Lower the speed by 10%"},
    {"Left and Right, in the mode row", "Choose 4-Pack or 1-Pack (this resets the line)"},
    {"Tab and Shift+Tab", "Move between the controls"},
    {"Space", "Press the button that has the focus"},
    {"F1", "Say when and why the line will stop if left alone"},
    {"] or Ctrl+Shift+Up", "Make line time run faster: x1, x2, x5, x10, x30, x60"},
    {"[ or Ctrl+Shift+Down", "Make line time run slower"},
    {"F8", "Fast-forward to the next warning or stop, then go on at x1 (F8 or Escape ends it)"},
    {"F9", "Open the run record"},
    {"Ctrl+C, in the run record", "Copy both runs' figures and plots"},
    {"Escape", "Close the run record, or a dialog"},
    {"Ctrl+Q", "Quit, from any window"},
};

// Seconds on the steady clock: the run record's wall time.
double steady_seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TolvaneSimulator::TolvaneSimulator(QMainWindow& window, std::function<double()> clock)
    : root(window),
      clock_(clock ? std::move(clock) : std::function<double()>(steady_seconds)),
      line_clock_(clock_),
      record_([this] { return line_clock_.now(); })
{
    root.setWindowTitle(QStringLiteral("Tolvane Simulator"));
    root.setWindowIcon(app_icon());
    // The window's events come here; and every connection to this object's
    // parts names it, so that none outlives them.
    window_events_ = std::make_unique<EventRelay>([this](QObject* watched, QEvent::Type type) {
        if (type == QEvent::ToolTip) {
            set_forecast_tip(watched);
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

    // The line was created stopped, at 100 % in "4-Pack", with its start values.

    // The coarse default may fire up to 5 % early; a tick is one second of line time.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { timer_tick(); });
    line.hooks.schedule_tick = [this](int ms) { schedule_tick(ms); };
    line.hooks.cancel_tick = [this] {
        timer_.stop();
        due_ms_.reset();
        if (fast_forward_)
            end_fast_forward({});  // Pause, Reset or a mode change
    };
    line.hooks.update_display = [this] {
        if (fast_forward_)
            return;  // it paints every 100 ms
        if (in_timer_tick_)
            refresh_soon();
        else
            update_display();
    };
    // The record takes what the line does; it draws nothing.
    record_.begin(line);
    line.hooks.note = [this](LineEvent event) {
        record_.note(line, event);
        // A supply action ends a fast-forward: the operator acts now.
        if (fast_forward_ && event != LineEvent::TICK && event != LineEvent::START)
            end_fast_forward({});
    };

    alert = [this] { alert_desktop(root); };
    install_accessible_roles();
    build_ui();
    update_display();

    root.installEventFilter(window_events_.get());
}

TolvaneSimulator::~TolvaneSimulator()
{
    root.removeEventFilter(window_events_.get());
    delete record_window_;  // it reads the line and the record
}

// At x1 the next tick comes UPDATE_MS after this one's work, exactly as the
// line asks. Faster, each tick is due at the chain's start plus a whole
// number of intervals (UPDATE_MS over the scale, which is no whole number of
// milliseconds at x60), so late ticks catch up rather than add up; a chain
// that has fallen more than a second behind (a stalled machine) starts over
// rather than rushing.
void TolvaneSimulator::schedule_tick(int ms)
{
    if (fast_forward_)
        return;  // the fast-forward runs the next tick itself
    if (time_scale_ == 1) {
        timer_.start(ms);
        return;
    }
    const double now = clock_() * 1000;
    if (!due_ms_ || *due_ms_ < now - 1000)
        due_ms_ = now;
    *due_ms_ += ms / static_cast<double>(time_scale_);
    timer_.start(static_cast<int>(std::max(0.0, std::ceil(*due_ms_ - now))));
}

// Durations are line time; said so while it runs faster than the clock.
QString TolvaneSimulator::line_time() const { return time_scale_ == 1 ? QString() : LINE_TIME; }

// Where a scale stands in TIME_SCALES, or none.
std::optional<int> TolvaneSimulator::scale_index(int scale)
{
    const auto* at = std::find(std::begin(TIME_SCALES), std::end(TIME_SCALES), scale);
    if (at == std::end(TIME_SCALES))
        return std::nullopt;
    return static_cast<int>(at - std::begin(TIME_SCALES));
}

void TolvaneSimulator::set_time_scale(int scale)
{
    const std::optional<int> index = scale_index(scale);
    if (!index || scale == time_scale_)
        return;
    const int was = time_scale_;
    line_clock_.set_scale(scale);
    time_scale_ = scale;
    // The pending tick comes as much line time ahead as it was.
    if (timer_.isActive()) {
        const int remaining = std::max(0, timer_.remainingTime()) * was / scale;
        due_ms_.reset();
        timer_.start(remaining);
        if (scale != 1)
            due_ms_ = clock_() * 1000 + remaining;
    }
    const QSignalBlocker quiet(time_box_);
    time_box_->setCurrentIndex(*index);
    update_display();
    announce(time_box_->currentText(), notice_);
}

void TolvaneSimulator::step_time_scale(int steps)
{
    const int index =
        std::clamp(*scale_index(time_scale_) + steps, 0, static_cast<int>(std::size(TIME_SCALES)) - 1);
    set_time_scale(TIME_SCALES[index]);
}

// F8: runs the line's ticks one after another, without waiting, until a box
// begins to count down or the line stops, then goes on at x1 so that the
// operator can act. Every 100 ms of wall time it shows where the line is and
// takes input; F8 again, Escape, a supply action, Pause or Reset end it.
void TolvaneSimulator::fast_forward()
{
    if (fast_forward_) {
        end_fast_forward({});
        return;
    }
    if (!line.running) {
        announce(QStringLiteral("Fast-forward runs a running line: press Start first"), notice_);
        return;
    }
    new_onset();  // the countdowns showing now are no onset
    fast_forward_ = true;
    escape_->setEnabled(true);
    fast_forward_ticks_ = 0;
    timer_.stop();
    due_ms_.reset();
    line_clock_.hold();  // each tick is a second of line time
    coming_label_->set_full_text(FAST_FORWARD_TEXT);
    announce(FAST_FORWARD_TEXT, notice_);
    QMetaObject::invokeMethod(
        window_events_.get(), [this] { fast_forward_some(); }, Qt::QueuedConnection);
}

void TolvaneSimulator::fast_forward_some()
{
    if (!fast_forward_)
        return;
    constexpr long MOST_TICKS = 3600;  // an hour of line time
    QElapsedTimer shown;
    shown.start();
    do {
        line_clock_.advance(1);
        line.tick();
        ++fast_forward_ticks_;
        if (!line.running) {
            end_fast_forward({});
            return;
        }
        if (new_onset()) {
            end_fast_forward({});
            return;
        }
        if (fast_forward_ticks_ >= MOST_TICKS) {
            end_fast_forward(QStringLiteral("No stop and no warning within an hour of line time"));
            return;
        }
    } while (shown.elapsed() < 100);
    update_display();
    coming_label_->set_full_text(FAST_FORWARD_TEXT);
    QMetaObject::invokeMethod(
        window_events_.get(), [this] { fast_forward_some(); }, Qt::QueuedConnection);
}

// Whether a stop reason's own limit has come within the warning horizon
// since the last call: a box begins to count down.
bool TolvaneSimulator::new_onset()
{
    const Limits limits = stop_limits(line, WARNING_SECONDS);
    bool onset = false;
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
        onset = onset || (limits.tick[i] && !counting_before_[i]);
        counting_before_[i] = limits.tick[i].has_value();
    }
    return onset;
}

void TolvaneSimulator::end_fast_forward(const QString& why)
{
    fast_forward_ = false;
    escape_->setEnabled(false);
    line_clock_.release();
    if (time_scale_ != 1)
        set_time_scale(1);
    if (line.running && !timer_.isActive())
        timer_.start(UPDATE_MS);  // the chain goes on, at x1
    update_display();
    if (!why.isEmpty())
        announce(why, notice_);
}

void TolvaneSimulator::timer_tick()
{
    in_timer_tick_ = true;
    line.tick();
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
            record_, line, [this] { return line_clock_.now(); },
            [this] {
                const ForecastTexts texts = forecast_texts();
                RunRecordWindow::SupplyForecast supplies;
                for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i)
                    supplies[i] = {frame_of(STOP_REASONS[i].reason)->title(), texts.boxes[i]};
                return supplies;
            },
            help_menu_, &root);
        // On the main window's screen, sized for it.
        record_window_->setScreen(root.screen());
    }
    // F9 brings back a minimised window too.
    record_window_->setWindowState(record_window_->windowState() & ~Qt::WindowMinimized);
    record_window_->show();
    record_window_->raise();
    record_window_->activateWindow();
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
    add_keys();
    // Left and Right move along a row of buttons and stop at its ends.
    auto* arrows = new RowArrows(&root);
    for (QPushButton* button : central->findChildren<QPushButton*>())
        button->installEventFilter(arrows);

    // The natural size, once the window's contents are shown and measured
    // (the scrolling part's size goes by its contents). Where one column of
    // boxes is taller than the room, they flow into two; where even two are,
    // it scrolls up and down only.
    new ScreenFit(
        root,
        [this](QSize room) {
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

void TolvaneSimulator::build_control_row(QVBoxLayout* rows)
{
    // Wraps onto a second line where the window is narrower than the row.
    auto* frame = new QFrame;
    auto* controls = new FlowRow;
    controls->setContentsMargins(0, 0, 0, 0);
    frame->setLayout(controls);
    rows->addWidget(frame);
    QObject* context = window_events_.get();
    QPushButton* start = make_button("Start", line, context, &PackagingLine::start);
    add_shortcuts(start, &root, "Start the line", {QKeySequence(Qt::Key_F5)});
    controls->add(start, 0);
    QPushButton* pause = make_button("Pause", line, context, &PackagingLine::pause);
    add_shortcuts(pause, &root, "Pause the line", {QKeySequence(Qt::Key_F6)});
    controls->add(pause, 5);
    QPushButton* reset = make_button("Reset", line, context, &PackagingLine::reset);
    controls->add(reset, 5);
    // A screen reader hears what each did (a stop at Start is said by the stop's notice).
    QObject::connect(start, &QPushButton::clicked, context, [this] {
        if (line.running)
            announce(status_label->text(), notice_);
    });
    QObject::connect(pause, &QPushButton::clicked, context,
                     [this] { announce(status_label->text(), notice_); });
    QObject::connect(reset, &QPushButton::clicked, context,
                     [this] { announce_reset(QStringLiteral("Reset")); });
    QPushButton* faster = make_button("Speed +10%", line, context, &PackagingLine::speed_up);
    add_shortcuts(faster, &root, "Raise the speed by 10%",
                  {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    controls->add(faster, 20);
    QPushButton* slower = make_button("Speed -10%", line, context, &PackagingLine::speed_down);
    add_shortcuts(slower, &root, "Lower the speed by 10%", {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    controls->add(slower, 20);
    // A screen reader hears the new speed (after the refresh that shows it).
    for (QPushButton* speed : {faster, slower})
        QObject::connect(speed, &QPushButton::clicked, context,
                         [this] { announce(speed_label->text(), notice_); });
    // Room for a speed and a share of five digits each, so that the row
    // keeps its size as the speed changes; up to a million devices a minute
    // it grows, beyond that the middle of the number is elided.
    const QFontMetrics metrics(root.font());
    speed_label = new ElidingLabel(
        metrics.horizontalAdvance(QStringLiteral("Line Speed: 00000 devices/min (00000%)")),
        metrics.horizontalAdvance(QStringLiteral("Line Speed: 0000000 devices/min (0000000%)")));
    speed_label->setAccessibleDescription(QStringLiteral("Line speed"));
    controls->add(speed_label, 20);
    // How fast line time runs against the wall clock.
    time_box_ = new QComboBox;
    for (int scale : TIME_SCALES)
        time_box_->addItem(QStringLiteral("Time x%1").arg(scale));
    time_box_->setAccessibleName(QStringLiteral("Time scale"));
    time_box_->setToolTip(QStringLiteral("How fast line time runs against the clock (] faster, [ slower)"));
    QObject::connect(time_box_, &QComboBox::currentIndexChanged, context,
                     [this](int index) { set_time_scale(TIME_SCALES[index]); });
    controls->add(time_box_, 20);
    add_help(controls);
}

void TolvaneSimulator::build_mode_row(QVBoxLayout* rows)
{
    QHBoxLayout* mode_frame = add_row(rows);
    mode_frame->addWidget(new QLabel(QStringLiteral("Mode:")));
    auto* modes = new QButtonGroup(mode_frame);
    for (PackMode value : PACK_MODES) {
        // However the button is chosen, and on a click on the selected one.
        auto* radio = new ModeRadio(qstr(text(value)), value == line.mode, [this, value] {
            line.mode = value;
            line.change_mode();
            announce_reset(QStringLiteral("Mode %1").arg(qstr(text(value))));
        });
        modes->addButton(radio);
        mode_frame->addWidget(radio);
    }
    mode_frame->addStretch();
}

namespace {

struct BoxDescription {
    const char* caption;
    const char* measures;  // what the bar shows, for screen readers
    QGroupBox* TolvaneSimulator::*frame;
    LevelBar* TolvaneSimulator::*bar;
    QLabel* TolvaneSimulator::*label;
    int Counts::*count;
    const char* unit;
    // A supply's or buffer's level, whose capacity is the bar's maximum;
    // or else the mode's ratio, with the larger of the two modes'.
    std::optional<Series> level;
    int (PackagingLine::*ratio)() const;
    int largest_ratio;
    QString button;  // none if empty
    void (PackagingLine::*operation)();
};
// The eight group boxes, in order.
const std::array<BoxDescription, 8>& box_descriptions()
{
    using S = TolvaneSimulator;
    using C = Counts;
    static const std::array<BoxDescription, 8> boxes = {{
        {"Device Infeed", "Devices in the infeed", &S::infeed_frame, &S::infeed_bar, &S::infeed_label,
         &C::infeed_devices, nullptr, INFEED_DEVICES, nullptr, 0,
         QStringLiteral("+%1 Trays").arg(REFILL_TRAYS), &PackagingLine::add_infeed_trays},
        {"Tray Outfeed", "Empty trays on the outfeed", &S::outfeed_frame, &S::outfeed_bar, &S::outfeed_label,
         &C::outfeed_trays, "empty trays", OUTFEED_TRAYS, nullptr, 0, QStringLiteral("Clear Outfeed"),
         &PackagingLine::clear_outfeed},
        {"Carton Magazine", "Cartons in the magazine", &S::carton_frame, &S::carton_bar, &S::carton_label,
         &C::cartons, "cartons", CARTONS, nullptr, 0, QStringLiteral("+%1 Cartons").arg(REFILL_CARTONS),
         &PackagingLine::add_cartons},
        {"IFU Loader", "IFUs in the loader", &S::ifu_frame, &S::ifu_bar, &S::ifu_label, &C::ifus, "IFUs",
         IFUS, nullptr, 0, QStringLiteral("+%1 IFUs").arg(REFILL_IFUS), &PackagingLine::add_ifus},
        {"Case Magazine", "Cases in the magazine", &S::case_supply_frame, &S::case_supply_bar,
         &S::case_supply_label, &C::cases, "cases available", CASES, nullptr, 0,
         QStringLiteral("%1 Cases").arg(REFILL_CASES), &PackagingLine::add_cases},
        {"Current Carton",
         "Devices in the current carton",
         &S::current_carton_frame,
         &S::current_carton_bar,
         &S::current_carton_label,
         &C::current_carton_devices,
         "devices",
         std::nullopt,
         &PackagingLine::devices_per_carton,
         std::max(FOUR_PACK_DEVICES_PER_CARTON, ONE_PACK_DEVICES_PER_CARTON),
         {},
         nullptr},
        {"Current Case",
         "Cartons in the current case",
         &S::current_case_frame,
         &S::current_case_bar,
         &S::current_case_label,
         &C::current_case_cartons,
         "cartons",
         std::nullopt,
         &PackagingLine::cartons_per_case,
         std::max(FOUR_PACK_CARTONS_PER_CASE, ONE_PACK_CARTONS_PER_CASE),
         {},
         nullptr},
        {"Finished Pallet", "Cases on the pallet", &S::pallet_frame, &S::pallet_bar, &S::pallet_label,
         &C::pallet_cases, "cases", PALLET_CASES, nullptr, 0, QStringLiteral("Replace Full Pallet"),
         &PackagingLine::replace_pallet},
    }};
    return boxes;
}

}  // namespace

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
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        columns_[0]->addWidget(build_box(i));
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

QGroupBox* TolvaneSimulator::build_box(std::size_t i)
{
    // The readouts' longest texts: every count at its capacity.
    const Counts full = {MAX_INFEED_TRAYS, MAX_INFEED_DEVICES, TRAY_SIZE, 0, 0, 0, 0, 0, 0, 0};
    const BoxDescription& d = box_descriptions()[i];
    QGroupBox* frame = this->*d.frame = new QGroupBox;
    Box& box = boxes_[i];
    if (d.level) {
        level_frames_[*d.level] = frame;
        for (const StopReasonRow& reason : STOP_REASONS)
            if (reason.series == *d.level) {
                box.reason = reason.reason;
                box_of_[static_cast<std::size_t>(reason.reason)] = &box;
            }
    }
    if (box.reason) {
        // The box of a stop reason's supply or buffer says when it runs
        // out or fills (before it is ever described: setting its caption
        // is the first time), and shows it as its tooltip.
        describe_on_demand(frame, [this, r = *box.reason] {
            const QString tip = forecast_texts().boxes[static_cast<std::size_t>(r)];
            return marked_ == r ? QStringLiteral("Stops the line; ") + tip : tip;
        });
        frame->installEventFilter(window_events_.get());
    }
    frame->setTitle(QString::fromLatin1(d.caption));
    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(5, 5, 5, 5);
    inner->setSpacing(5);

    auto* bar = new LevelBar;
    this->*d.bar = bar;
    const int maximum = d.level ? CAPACITY[*d.level] : d.largest_ratio;
    bar->set_level(0, maximum);
    inner->addWidget(bar);

    auto* label = this->*d.label =
                      new Readout({d.unit ? count_text(maximum, maximum, d.unit) : infeed_text(full)});
    // A screen reader says the readout's text, then which box it belongs to.
    label->setAccessibleDescription(QString::fromLatin1(d.caption));
    inner->addWidget(label, 0, Qt::AlignLeft);

    box.frame = frame;
    box.bar = bar;
    box.label = label;
    box.count = d.count;
    box.unit = d.unit;
    box.ratio = d.ratio;
    box.measures = QString::fromLatin1(d.measures);
    box.caption = QString::fromLatin1(d.caption);
    if (!d.button.isEmpty()) {
        // The warning before the stop at the left, the button at the right.
        auto* row = new QHBoxLayout;
        row->setSpacing(5);
        inner->addLayout(row);
        if (box.reason) {
            const bool fills = tolvane::row(*box.reason).level == Level::FILLS;
            box.warning =
                new Readout({warning_text(WARNING_SECONDS - 1, true) + LINE_TIME, warning_text(0, true),
                             warning_text(WARNING_SECONDS - 1, false) + LINE_TIME, FIRST_OUT_TEXT,
                             fills ? ALSO_FULL_TEXT : ALSO_EMPTY_TEXT, unchanged_text(box)});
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
        }
        row->addStretch();
        box.button = make_button(d.button, line, window_events_.get(), d.operation);
        row->addWidget(box.button);
        // What the action left: the box's new level, or that it was full (or
        // empty) already and nothing changed.
        QObject::connect(box.button, &QPushButton::pressed, window_events_.get(),
                         [this] { counts_before_action_ = line.counts(); });
        QObject::connect(box.button, &QPushButton::clicked, window_events_.get(), [this, &box] {
            const bool changed = line.counts() != counts_before_action_;
            if (!changed) {
                box.unchanged_at = steady_seconds();
                update_display();
                // The note goes again with a refresh once its three seconds are over.
                QTimer::singleShot(3100, Qt::PreciseTimer, window_events_.get(),
                                   [this] { update_display(); });
            }
            announce(box.caption + QStringLiteral(": ") +
                         (changed ? box.label->text().replace(QLatin1Char('\n'), QStringLiteral(", "))
                                  : unchanged_text(box)),
                     notice_);
        });
        if (d.frame == &TolvaneSimulator::pallet_frame)
            pallet_button = box.button;
    }
    return frame;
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
        longest = std::max(longest, status_label->fontMetrics().horizontalAdvance(qstr(status.text())));
    for (const StopReasonRow& reason : STOP_REASONS)
        longest = std::max(longest, status_label->fontMetrics().horizontalAdvance(qstr(reason.text)));
    status_label->setMinimumWidth(status_label->fontMetrics().horizontalAdvance(QStringLiteral("Status: ")) +
                                  longest);
    status_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    status_row->addWidget(status_label);
    // Beside it, the coming stops in order; it takes what width is left.
    coming_label_ = new ElidingLabel(0, 0);
    coming_label_->setObjectName(QStringLiteral("coming_stops"));
    coming_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    coming_label_->setAccessibleDescription(QStringLiteral("Coming stops"));
    status_row->addSpacing(20);
    status_row->addWidget(coming_label_, 1);
    outer->addLayout(status_row);

    // Said by screen readers as they are shown: a stop, a warning, and the
    // forecast (F1) or a new speed, each in a notice of its own, so that one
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
// as the window's context menu: the run record (F9), the keys, About.
void TolvaneSimulator::add_help(FlowRow* controls)
{
    help_menu_ = new QMenu(QStringLiteral("Help"), &root);
    QObject* context = window_events_.get();
    QAction* record = help_menu_->addAction(QStringLiteral("Run Record"));
    record->setShortcut(QKeySequence(Qt::Key_F9));
    QObject::connect(record, &QAction::triggered, context, [this] { open_record(); });
    QAction* keys = help_menu_->addAction(QStringLiteral("Keyboard Shortcuts"));
    QObject::connect(keys, &QAction::triggered, context, [this] { show_shortcuts(); });
    QAction* about = help_menu_->addAction(QStringLiteral("About Tolvane Simulator"));
    QObject::connect(about, &QAction::triggered, context, [this] { show_about(); });
    root.addActions(help_menu_->actions());
    root.setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* help = new QPushButton(QStringLiteral("Help"));
    help->setMenu(help_menu_);
    help->setToolTip(QStringLiteral("The run record, the keyboard shortcuts and About"));
    controls->add(help, 20, true);
}

void TolvaneSimulator::show_shortcuts()
{
    QString rows;
    for (const Key& key : KEYS)
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(QString::fromLatin1(key.keys).toHtmlEscaped(), QString::fromLatin1(key.does));
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Keyboard Shortcuts - Tolvane Simulator"),
                                QStringLiteral("<table cellspacing=\"6\">%1</table>").arg(rows),
                                QMessageBox::Close, QApplication::activeWindow());
    box->setObjectName(QStringLiteral("shortcuts"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::RichText);
    box->show();
}

void TolvaneSimulator::show_about()
{
    auto* box = new QMessageBox(
        QMessageBox::NoIcon, QStringLiteral("About Tolvane Simulator"),
        QStringLiteral(
            "<h3>Tolvane Simulator %1</h3>"
            "<p>Watch the end of a packaging line, and see which supply or buffer stops it first.</p>"
            "<p>Licence: GNU General Public License, version 3 or later (<nobr>GPL-3.0-or-later</nobr>).</p>")
            .arg(QStringLiteral(TOLVANE_VERSION)),
        QMessageBox::Close, QApplication::activeWindow());
    box->setObjectName(QStringLiteral("about"));
    box->setIconPixmap(root.windowIcon().pixmap(64, 64));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::RichText);
    box->show();
}

// The keys that no button's text names.
void TolvaneSimulator::add_keys()
{
    // The forecast, from the keyboard: F1 shows it as the status line's
    // tooltip (and screen readers read a tooltip that F1 brings up).
    auto* forecast_key = new QShortcut(QKeySequence(Qt::Key_F1), &root);
    QObject::connect(forecast_key, &QShortcut::activated, window_events_.get(),
                     [this] { show_forecast_tip(); });
    // The desktops' Quit, from every window of the program: closing this
    // one ends it.
    // Line time faster and slower: the media players' ] and [, and a pair
    // that needs no AltGr on European keyboards.
    const std::pair<QKeySequence, int> time_keys[] = {
        {QKeySequence(Qt::Key_BracketRight), 1},
        {QKeySequence(Qt::Key_BracketLeft), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down), -1},
    };
    for (const auto& [key, steps] : time_keys)
        QObject::connect(new QShortcut(key, &root), &QShortcut::activated, window_events_.get(),
                         [this, steps = steps] { step_time_scale(steps); });
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F8), &root), &QShortcut::activated,
                     window_events_.get(), [this] { fast_forward(); });
    // Escape ends a fast-forward; only then is it taken from other windows.
    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), &root);
    escape_->setEnabled(false);
    QObject::connect(escape_, &QShortcut::activated, window_events_.get(), [this] { end_fast_forward({}); });
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &root);
    quit->setContext(Qt::ApplicationShortcut);
    QObject::connect(quit, &QShortcut::activated, &root, &QWidget::close);
}

void TolvaneSimulator::update_display()
{
    speed_label->set_full_text(QStringLiteral("Line Speed: %1 devices/min (%2%)")
                                   .arg(fixed0(line.current_speed()), fixed0(line.speed_factor * 100)));
    const Counts c = line.counts();
    for (const Box& box : boxes_) {
        const int count = c.*box.count;
        const int maximum = box.ratio ? (line.*box.ratio)() : box.bar->maximum();
        // A value past the maximum (a waiting case holding more cartons than
        // the ratio) shows as a full bar.
        box.bar->set_level(count, maximum);
        box.label->setText(box.unit ? count_text(count, maximum, box.unit) : infeed_text(c));
        // Each bar says what it measures and how much ("Cases on the pallet:
        // 18 of 60"); the count of a waiting case past its ratio is said as it is.
        set_name(box.bar, QStringLiteral("%1: %2 of %3").arg(box.measures).arg(count).arg(maximum));
        // A box's button tells a screen reader the level it acts on.
        if (box.button)
            set_description(box.button,
                            box.caption + QStringLiteral(": ") +
                                box.label->text().replace(QLatin1Char('\n'), QStringLiteral(", ")));
    }
    pallet_button->setEnabled(line.pallet_cases >= PALLET_CAPACITY);

    const QString status = QStringLiteral("Status: ") + qstr(line.status.text());
    status_label->setText(status);
    set_name(status_label, status);

    show_marks();
    announce_stop();
    show_warnings();
}

// Every box whose supply or buffer would stop the line within two minutes
// of line time counts down: the one that stops it first "Stops the line in
// ...", the others "Then in ...". While the line stands they count from a
// Start now. At a stop the marks take their place. The line beside the
// status names them all in order. A screen reader hears each as it begins
// on a running line (not again until it has been clear a minute), and the
// window asks for attention then.
void TolvaneSimulator::show_warnings()
{
    constexpr double SAID_AGAIN_AFTER_S = 60;
    const Limits limits = stop_limits(line, WARNING_SECONDS);
    const double now = line_clock_.now();
    const bool running = line.running;
    QStringList coming;
    QStringList onsets;
    QWidget* first_onset = nullptr;
    for (const StopReason reason : limits.order) {
        const auto i = static_cast<std::size_t>(reason);
        const std::optional<double> tick = limits.tick[i];
        Box& box = *box_of_[i];
        const bool first = coming.isEmpty();
        Note note = Note::NONE;
        QString text;
        if (marks_[i] == Mark::FIRST_OUT) {
            note = Note::MARK;
            text = FIRST_OUT_TEXT;
        } else if (marks_[i] == Mark::ALSO) {
            note = Note::MARK;
            text = row(reason).level == Level::FILLS ? ALSO_FULL_TEXT : ALSO_EMPTY_TEXT;
        } else if (box.unchanged_at && steady_seconds() - *box.unchanged_at < 3) {
            note = Note::UNCHANGED;
            text = unchanged_text(box);
        } else if (tick) {
            note = first ? Note::FIRST : Note::THEN;
            text = warning_text(*tick, first) + (*tick >= 0.5 ? line_time() : QString());
        }
        if (tick)
            coming.append(box.caption + QLatin1Char(' ') +
                          (*tick >= 0.5
                               ? QStringLiteral("in ") + QString::fromStdString(format_duration(*tick))
                           : running ? QStringLiteral("at the next tick")
                                     : QStringLiteral("at once")));
        show_note(box, note, text);

        const bool counting = running && (note == Note::FIRST || note == Note::THEN);
        if (counting && !box.counting && (!box.warned_at || now - *box.warned_at >= SAID_AGAIN_AFTER_S)) {
            onsets.append(box.caption + QStringLiteral(": ") +
                          (note == Note::FIRST ? text.at(0).toLower() + text.mid(1)
                                               : QStringLiteral("stops the line too, ") + text.mid(5)));
            if (!first_onset)
                first_onset = box.frame;
        }
        box.counting = counting;
        if (counting)
            box.warned_at = now;
    }
    coming_label_->set_full_text(coming.isEmpty()
                                     ? QString()
                                     : (running ? QStringLiteral("Next") : QStringLiteral("If started now")) +
                                           (time_scale_ == 1 ? QString() : QStringLiteral(", in line time")) +
                                           QStringLiteral(": ") + coming.join(QStringLiteral(", ")));
    if (!onsets.isEmpty()) {
        announce(onsets.join(QStringLiteral("; ")), warning_notice_);
        bring_into_view(first_onset);
        ask_for_attention();
    }
}

// A box's note beside its button: a countdown in amber, or a mark in its
// box's colour; the first of the countdowns, and the marks, in bold.
void TolvaneSimulator::show_note(Box& box, Note note, const QString& text)
{
    box.warning->setText(text);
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
    return box.reason && row(*box.reason).level == Level::FILLS
               ? QStringLiteral("Already empty: nothing cleared")
               : QStringLiteral("Already full: nothing added");
}

// Reset and a change of mode put the line back to its start: said with
// what the panel then shows.
void TolvaneSimulator::announce_reset(const QString& what)
{
    announce(what + QStringLiteral(": ") + status_label->text() + QStringLiteral(", ") + speed_label->text(),
             notice_);
}

// Where the boxes scroll (a screen too low even for two columns), a box
// that has something new to say is scrolled into view.
void TolvaneSimulator::bring_into_view(QWidget* frame)
{
    if (frame && scroll_->verticalScrollBar()->isVisible())
        scroll_->ensureWidgetVisible(frame, 0, 0);
}

QGroupBox* TolvaneSimulator::frame_of(StopReason reason) const { return level_frames_[row(reason).series]; }

QGroupBox* TolvaneSimulator::marked_frame() const { return marked_ ? frame_of(*marked_) : nullptr; }

// At a stop, the box whose supply or buffer stopped the line shows it in a
// warning colour, for as long as the cause remains; every other box whose
// supply is empty or buffer full, so that it would stop the line as well,
// in a second colour. Each reads on the window's colour in every palette state.
void TolvaneSimulator::show_marks()
{
    marked_ = stopping_reason(line);
    const bool stopped = !line.running && line.status.stop_reason().has_value();
    for (const StopReasonRow& r : STOP_REASONS) {
        const auto i = static_cast<std::size_t>(r.reason);
        const Mark mark = marked_ == r.reason               ? Mark::FIRST_OUT
                          : stopped && line.holds(r.reason) ? Mark::ALSO
                                                            : Mark::NONE;
        if (mark == marks_[i])
            continue;
        marks_[i] = mark;
        frame_of(r.reason)->setPalette(mark == Mark::FIRST_OUT
                                           ? text_on_window(root.palette(), warning_colour)
                                       : mark == Mark::ALSO ? text_on_window(root.palette(), also_colour)
                                                            : QPalette());  // the window's again
    }
}

// When the line, left alone, will stop and why; and when each supply runs
// out or buffer fills. A stopped line is forecast as if started now.
TolvaneSimulator::ForecastTexts TolvaneSimulator::forecast_texts() const
{
    const Forecast f = forecast(line);
    const bool running = line.running;
    // Tick 0 is the pending tick, or the one Start would run at once. Inside
    // a tick, before its successor is scheduled, that one is a full interval
    // ahead.
    double first = 0;
    if (running)
        first = timer_.isActive() ? std::max(0, timer_.remainingTime()) * time_scale_ / 1000.0
                                  : UPDATE_MS / 1000.0;

    ForecastTexts texts;
    texts.stop = f.stop_tick
                     ? when(running, QStringLiteral("Stops ") +
                                         in_duration(first + *f.stop_tick, f.approximate, line_time()) +
                                         QStringLiteral(": ") + qstr(row(f.stop_reason).text))
                     : QStringLiteral("At this speed the line does not stop");
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
        const bool fills = STOP_REASONS[i].level == Level::FILLS;
        QString& tip = texts.boxes[i];
        if (f.holds_now[i])
            tip = fills ? QStringLiteral("Full now") : QStringLiteral("Empty now");
        else if (f.limit_tick[i])
            tip = when(running, (fills ? QStringLiteral("Fills ") : QStringLiteral("Runs out ")) +
                                    in_duration(first + *f.limit_tick[i], f.approximate, line_time()));
        else
            tip = (fills ? QStringLiteral("Does not fill ") : QStringLiteral("Does not run out ")) +
                  (f.stop_tick ? QStringLiteral("before the line stops") : QStringLiteral("at this speed"));
    }
    return texts;
}

// The forecast is worked out when someone looks: as the tooltip of the
// status line or a box (here, just before it shows), as their description
// to a screen reader, or on F1; so it is as of that moment, and costs the
// tick nothing.
void TolvaneSimulator::set_forecast_tip(QObject* watched)
{
    if (watched == status_label) {
        status_label->setToolTip(forecast_texts().stop + QStringLiteral("\nThe run record: F9"));
        return;
    }
    for (const StopReasonRow& reason : STOP_REASONS)
        if (watched == frame_of(reason.reason))
            frame_of(reason.reason)
                ->setToolTip(forecast_texts().boxes[static_cast<std::size_t>(reason.reason)]);
}

// Screen readers do not read tooltips that appear (the toolkit does not
// announce them), so the forecast is also said as a notification.
void TolvaneSimulator::show_forecast_tip()
{
    const QString text = forecast_texts().stop;
    QToolTip::showText(status_label->mapToGlobal(QPoint(0, status_label->height())), text, status_label);
    announce(text, notice_);
}

// Screen readers say a notification that appears in the status bar.
void TolvaneSimulator::announce(const QString& text, QWidget* notice)
{
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
}

// Each stop of the line is said once: the notice is shown for it. Any
// notice is hidden again at the next refresh, as what it said (a stop, a
// forecast) may no longer hold.
void TolvaneSimulator::announce_stop()
{
    if (line.stop_count != announced_stops_) {
        announced_stops_ = line.stop_count;
        announce(qstr(line.status.text()), stop_notice_);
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
