// SPDX-License-Identifier: GPL-3.0-or-later
#include "tolvane_simulator.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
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

// A value past the maximum (a waiting case holding more cartons than the
// ratio) shows as a full bar.
void set_bar(QProgressBar* bar, int value, int maximum)
{
    bar->setMaximum(maximum);
    bar->setValue(std::min(value, maximum));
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

// The warning beside a box's button: "Stops the line in 1 min 40 s".
QString warning_text(double seconds)
{
    if (seconds < 0.5)
        return QStringLiteral("Stops the line at the next tick");
    return QStringLiteral("Stops the line in ") + QString::fromStdString(format_duration(seconds));
}

// Every other readout: "663 / 1000 cartons".
QString count_text(int count, int maximum, const char* unit)
{
    return QStringLiteral("%1 / %2 %3").arg(count).arg(maximum).arg(QLatin1String(unit));
}

// `context` dies with the line.
QPushButton* add_button(QBoxLayout* layout, const QString& text, PackagingLine& line, QObject* context,
                        void (PackagingLine::*operation)(), Qt::Alignment alignment = {})
{
    auto* button = new QPushButton(text);
    QObject::connect(button, &QPushButton::clicked, context, [&line, operation] { (line.*operation)(); });
    layout->addWidget(button, 0, alignment);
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

QString in_duration(double seconds, bool approximate)
{
    if (seconds < 0.5)
        return QStringLiteral("at once");
    return QStringLiteral("in ") + (approximate ? QStringLiteral("about ") : QString()) +
           QString::fromStdString(format_duration(seconds));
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
      record_(clock_)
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
            case QEvent::PaletteChange:
            case QEvent::ApplicationPaletteChange:
                marked_.reset();  // the mark takes its colour from the palette
                show_stop_mark();
                colour_warnings();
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
    line.hooks.schedule_tick = [this](int ms) { timer_.start(ms); };
    line.hooks.cancel_tick = [this] { timer_.stop(); };
    line.hooks.update_display = [this] {
        if (in_timer_tick_)
            refresh_soon();
        else
            update_display();
    };
    // The record takes what the line does; it draws nothing.
    record_.begin(line);
    line.hooks.note = [this](LineEvent event) { record_.note(line, event); };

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
            record_, line, clock_,
            [this] {
                const ForecastTexts texts = forecast_texts();
                RunRecordWindow::SupplyForecast supplies;
                for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i)
                    supplies[i] = {frame_of(STOP_REASONS[i].reason)->title(), texts.boxes[i]};
                return supplies;
            },
            help_menu_, &root);
    }
    record_window_->show();
    record_window_->raise();
    record_window_->activateWindow();
}

// The rows and boxes scroll, should the window be made smaller than they
// are; the status line stays in view below them.
void TolvaneSimulator::build_ui()
{
    auto* central = new QWidget;
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 10);
    outer->setSpacing(0);
    root.setCentralWidget(central);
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
    rows->setContentsMargins(10, 5, 10, 0);
    rows->setSpacing(10);
    build_control_row(rows);
    build_mode_row(rows);
    build_boxes(rows);
    scroll_->setWidget(content);
    build_status_line(outer);
    // Extra height goes below the status line; extra width stretches every row.
    outer->addStretch();
    add_keys();
    colour_warnings();

    // The natural size, once the window's contents are shown and measured
    // (the scrolling part's size goes by its contents); where that is taller
    // than the room, it scrolls up and down only.
    new ScreenFit(
        root,
        [this](QSize room) {
            scroll_->updateGeometry();
            root.centralWidget()->updateGeometry();
            QSize size = root.sizeHint();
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
    QHBoxLayout* controls = add_row(rows);
    QObject* context = window_events_.get();
    add_shortcuts(add_button(controls, "Start", line, context, &PackagingLine::start), &root,
                  "Start the line", {QKeySequence(Qt::Key_F5)});
    controls->addSpacing(5);
    add_shortcuts(add_button(controls, "Pause", line, context, &PackagingLine::pause), &root,
                  "Pause the line", {QKeySequence(Qt::Key_F6)});
    controls->addSpacing(5);
    add_button(controls, "Reset", line, context, &PackagingLine::reset);
    controls->addSpacing(20);
    QPushButton* faster = add_button(controls, "Speed +10%", line, context, &PackagingLine::speed_up);
    add_shortcuts(faster, &root, "Raise the speed by 10%",
                  {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    controls->addSpacing(20);
    QPushButton* slower = add_button(controls, "Speed -10%", line, context, &PackagingLine::speed_down);
    add_shortcuts(slower, &root, "Lower the speed by 10%", {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    // A screen reader hears the new speed (after the refresh that shows it).
    for (QPushButton* speed : {faster, slower})
        QObject::connect(speed, &QPushButton::clicked, context,
                         [this] { announce(speed_label->text(), notice_); });
    controls->addSpacing(20);
    // Wide enough for any speed up to a million devices a minute; beyond
    // that the middle of the number is elided.
    speed_label = new ElidingLabel(
        QFontMetrics(root.font())
            .horizontalAdvance(QStringLiteral("Line Speed: 0000000 devices/min (0000000%)")));
    speed_label->setAccessibleDescription(QStringLiteral("Line speed"));
    controls->addWidget(speed_label);
    controls->addStretch();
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
    QProgressBar* TolvaneSimulator::*bar;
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

// The eight group boxes, each a bar, a readout and perhaps a button.
void TolvaneSimulator::build_boxes(QVBoxLayout* rows)
{
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        rows->addWidget(build_box(i));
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
            if (reason.series == *d.level)
                box.reason = reason.reason;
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

    auto* bar = this->*d.bar = new QProgressBar;
    bar->setObjectName(QLatin1String(LEVEL_BAR_NAME));
    bar->setTextVisible(false);
    const int maximum = d.level ? CAPACITY[*d.level] : d.largest_ratio;
    if (d.level)
        bar->setMaximum(maximum);
    inner->addWidget(bar);

    auto* label = this->*d.label =
                      new Readout({d.unit ? count_text(maximum, maximum, d.unit) : infeed_text(full)});
    // A screen reader says the readout's text, then which box it belongs to.
    label->setAccessibleDescription(QString::fromLatin1(d.caption));
    inner->addWidget(label, 0, Qt::AlignLeft);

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
            box.warning = new Readout({warning_text(WARNING_SECONDS - 1), warning_text(0)});
            box.warning->setObjectName(QStringLiteral("warning"));
            // Shown only while it warns, in room the row keeps for it.
            QSizePolicy keep = box.warning->sizePolicy();
            keep.setRetainSizeWhenHidden(true);
            box.warning->setSizePolicy(keep);
            box.warning->hide();
            row->addWidget(box.warning, 0, Qt::AlignLeft | Qt::AlignVCenter);
        }
        row->addStretch();
        box.button = add_button(row, d.button, line, window_events_.get(), d.operation);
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
    status_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    status_row->addWidget(status_label);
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
void TolvaneSimulator::add_help(QHBoxLayout* controls)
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
    controls->addSpacing(20);
    help->setToolTip(QStringLiteral("The run record, the keyboard shortcuts and About"));
    controls->addWidget(help);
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
            "<p>Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).</p>")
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
        set_bar(box.bar, count, maximum);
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

    show_stop_mark();
    announce_stop();
    show_warnings();
}

// While the line runs, the box whose stop comes first warns of it once that
// stop is two minutes of line time away or less, counting down. A screen
// reader hears it as it begins, and again only after a minute without it.
void TolvaneSimulator::show_warnings()
{
    constexpr double SAID_AGAIN_AFTER_S = 60;
    const std::optional<Warning> coming = warning(line);
    const double now = clock_();
    for (Box& box : boxes_) {
        if (!box.warning)
            continue;
        const bool on = coming && coming->reason == box.reason;
        const QString text = on ? warning_text(coming->seconds) : QString();
        box.warning->setText(text);
        box.warning->setVisible(on);
        if (!on)
            continue;
        if (!box.warned_at || now - *box.warned_at >= SAID_AGAIN_AFTER_S)
            announce(box.caption + QStringLiteral(": ") + text.at(0).toLower() + text.mid(1),
                     warning_notice_);
        box.warned_at = now;
    }
}

QGroupBox* TolvaneSimulator::frame_of(StopReason reason) const { return level_frames_[row(reason).series]; }

// The warnings write in an amber that reads on the window's colour in each
// palette state.
void TolvaneSimulator::colour_warnings()
{
    const QPalette palette = text_on_window(root.palette(), caution_colour);
    for (const Box& box : boxes_)
        if (box.warning)
            box.warning->setPalette(palette);
}

QGroupBox* TolvaneSimulator::marked_frame() const { return marked_ ? frame_of(*marked_) : nullptr; }

// The box whose supply or buffer stopped the line shows it in a warning
// colour, for as long as the cause remains.
void TolvaneSimulator::show_stop_mark()
{
    const std::optional<StopReason> stopping = stopping_reason(line);
    if (stopping == marked_)
        return;
    if (QGroupBox* was = marked_frame())
        was->setPalette(QPalette());  // empty: the box inherits the window's again
    marked_ = stopping;
    if (QGroupBox* frame = marked_frame())
        frame->setPalette(text_on_window(root.palette(), warning_colour));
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
        first = (timer_.isActive() ? std::max(0, timer_.remainingTime()) : UPDATE_MS) / 1000.0;

    ForecastTexts texts;
    texts.stop = f.stop_tick ? when(running, QStringLiteral("Stops ") +
                                                 in_duration(first + *f.stop_tick, f.approximate) +
                                                 QStringLiteral(": ") + qstr(row(f.stop_reason).text))
                             : QStringLiteral("At this speed the line does not stop");
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
        const bool fills = STOP_REASONS[i].level == Level::FILLS;
        QString& tip = texts.boxes[i];
        if (f.holds_now[i])
            tip = fills ? QStringLiteral("Full now") : QStringLiteral("Empty now");
        else if (f.limit_tick[i])
            tip = when(running, (fills ? QStringLiteral("Fills ") : QStringLiteral("Runs out ")) +
                                    in_duration(first + *f.limit_tick[i], f.approximate));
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
        ask_for_attention();
    } else if (stop_notice_->isVisibleTo(status_label)) {
        stop_notice_->hide();
    }
    for (QWidget* notice : {warning_notice_, notice_})
        if (notice->isVisibleTo(status_label))
            notice->hide();
}

// A stop while the user is in another window: the window asks for attention
// the desktop's way (a flashing title bar or taskbar entry), until it is
// activated. Under X, Qt queues that request on its connection to the X
// server and sends it only with whatever the program sends next (here the
// stop's repaint usually does); it is sent now, whatever comes next.
void TolvaneSimulator::ask_for_attention()
{
    if (root.isActiveWindow() && !root.isMinimized())
        return;
    QApplication::alert(&root);
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>(); x11 && x11->connection())
        xcb_flush(x11->connection());
}
