#include "tolvane_simulator.h"

#include <cstdio>

#include <QButtonGroup>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

using namespace tolvane;

namespace {

// Fixed-point with no decimals, exact halves to the even neighbour.
QString fixed0(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return QString::fromLatin1(text);
}

QString qstr(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A value past the maximum (a waiting case holding more cartons than the
// ratio) shows as a full bar.
void set_bar(QProgressBar* bar, int value, int maximum)
{
    bar->setMaximum(maximum);
    bar->setValue(std::min(value, maximum));
}

QPushButton* add_button(QBoxLayout* layout, const char* text, PackagingLine& line,
                        void (PackagingLine::*operation)(), Qt::Alignment alignment = {})
{
    auto* button = new QPushButton(QString::fromLatin1(text));
    QObject::connect(button, &QPushButton::clicked, button, [&line, operation] { (line.*operation)(); });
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

// Qt 6.4's palette has no warning role; this red reads on light and dark themes.
const QColor WARNING_COLOUR(0xd0, 0x30, 0x20);

// Tooltips are rewritten on every refresh; only a change is passed on.
void set_tip(QWidget* widget, const QString& tip)
{
    if (widget->toolTip() != tip)
        widget->setToolTip(tip);
}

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

}  // namespace

TolvaneSimulator::TolvaneSimulator(QMainWindow& window) : root(window)
{
    root.setWindowTitle(QStringLiteral("Tolvane Simulator"));
    // The line starts stopped at 100 % in "4-Pack" with its start values.
    line.running = false;
    line.base_line_speed = 60;
    line.speed_factor = 1.0;
    line.device_credit = 0.0;
    line.mode = pack_mode::FOUR_PACK;
    line.reset_values();

    // The coarse default may fire up to 5 % early; a tick is one second of line time.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { line.tick(); });
    line.hooks.schedule_tick = [this](int ms) { timer_.start(ms); };
    line.hooks.cancel_tick = [this] { timer_.stop(); };
    line.hooks.update_display = [this] { update_display(); };

    build_ui();
    update_display();
}

void TolvaneSimulator::build_ui()
{
    auto* central = new QWidget;
    auto* rows = new QVBoxLayout(central);
    // Outer margins and the 10 px between rows; the status line adds 5 px above.
    rows->setContentsMargins(10, 5, 10, 10);
    rows->setSpacing(10);
    root.setCentralWidget(central);

    auto plain_row = [rows] {
        auto* frame = new QFrame;
        auto* layout = new QHBoxLayout(frame);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        rows->addWidget(frame);
        return layout;
    };

    QHBoxLayout* controls = plain_row();
    add_shortcuts(add_button(controls, "Start", line, &PackagingLine::start), &root, "Start the line",
                  {QKeySequence(Qt::Key_F5)});
    controls->addSpacing(5);
    add_shortcuts(add_button(controls, "Pause", line, &PackagingLine::pause), &root, "Pause the line",
                  {QKeySequence(Qt::Key_F6)});
    controls->addSpacing(5);
    add_button(controls, "Reset", line, &PackagingLine::reset);
    controls->addSpacing(20);
    add_shortcuts(add_button(controls, "Speed +10%", line, &PackagingLine::speed_up), &root,
                  "Raise the speed by 10%",
                  {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    controls->addSpacing(20);
    add_shortcuts(add_button(controls, "Speed -10%", line, &PackagingLine::speed_down), &root,
                  "Lower the speed by 10%", {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    controls->addSpacing(20);
    speed_label = new QLabel;
    speed_label->setAccessibleDescription(QStringLiteral("Line speed"));
    controls->addWidget(speed_label);
    controls->addStretch();

    QHBoxLayout* mode_frame = plain_row();
    mode_frame->addWidget(new QLabel(QStringLiteral("Mode:")));
    auto* modes = new QButtonGroup(central);
    for (std::string_view value : {pack_mode::FOUR_PACK, pack_mode::ONE_PACK}) {
        auto* radio = new QRadioButton(qstr(value));
        radio->setChecked(value == line.mode);
        modes->addButton(radio);
        mode_frame->addWidget(radio);
        // A click on the selected mode resets too.
        QObject::connect(radio, &QRadioButton::clicked, radio, [this, value] {
            line.mode = value;
            line.change_mode();
        });
    }
    mode_frame->addStretch();

    struct Box {
        const char* caption;
        const char* measures;  // what the bar shows, for screen readers
        QGroupBox*& frame;
        QProgressBar*& bar;
        QLabel*& label;
        int maximum;  // 0: set by every refresh
        const char* button;
        void (PackagingLine::*operation)();
        std::optional<Limit> limit;
    };
    const Box boxes[] = {
        {"Device Infeed", "Devices in the infeed", infeed_frame, infeed_bar, infeed_label, MAX_INFEED_DEVICES,
         "+5 Trays", &PackagingLine::add_infeed_trays, Limit::INFEED_EMPTY},
        {"Tray Outfeed", "Empty trays on the outfeed", outfeed_frame, outfeed_bar, outfeed_label,
         MAX_OUTFEED_TRAYS, "Clear Outfeed", &PackagingLine::clear_outfeed, Limit::OUTFEED_FULL},
        {"Carton Magazine", "Cartons in the magazine", carton_frame, carton_bar, carton_label, START_CARTONS,
         "+20 Cartons", &PackagingLine::add_cartons, Limit::CARTONS_OUT},
        {"IFU Loader", "IFUs in the loader", ifu_frame, ifu_bar, ifu_label, START_IFUS, "+100 IFUs",
         &PackagingLine::add_ifus, Limit::IFUS_OUT},
        {"Case Magazine", "Cases in the magazine", case_supply_frame, case_supply_bar, case_supply_label,
         START_CASES, "10 Cases", &PackagingLine::add_cases, Limit::CASES_OUT},
        {"Current Carton", "Devices in the current carton", current_carton_frame, current_carton_bar,
         current_carton_label, 0, nullptr, nullptr, std::nullopt},
        {"Current Case", "Cartons in the current case", current_case_frame, current_case_bar,
         current_case_label, 0, nullptr, nullptr, std::nullopt},
        {"Finished Pallet", "Cases on the pallet", pallet_frame, pallet_bar, pallet_label, PALLET_CAPACITY,
         "Replace Full Pallet", &PackagingLine::replace_pallet, Limit::PALLET_FULL},
    };
    for (const Box& box : boxes) {
        box.frame = new QGroupBox(QString::fromLatin1(box.caption));
        if (box.limit)
            limit_frames_[static_cast<std::size_t>(*box.limit)] = box.frame;
        auto* inner = new QVBoxLayout(box.frame);
        inner->setContentsMargins(5, 5, 5, 5);
        inner->setSpacing(5);
        box.bar = new QProgressBar;
        box.bar->setTextVisible(false);
        box.bar->setAccessibleName(QString::fromLatin1(box.measures));
        if (box.maximum > 0)
            box.bar->setMaximum(box.maximum);
        inner->addWidget(box.bar);
        box.label = new QLabel;
        box.label->setAlignment(Qt::AlignCenter);  // the infeed's two lines centre on each other
        // A screen reader says the readout's text, then which box it belongs to.
        box.label->setAccessibleDescription(QString::fromLatin1(box.caption));
        inner->addWidget(box.label, 0, Qt::AlignLeft);
        if (box.button) {
            QPushButton* button = add_button(inner, box.button, line, box.operation, Qt::AlignRight);
            if (box.operation == &PackagingLine::replace_pallet)
                pallet_button = button;
        }
        rows->addWidget(box.frame);
    }

    rows->addSpacing(5);
    status_label = new QLabel;
    status_label->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    status_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    status_label->setAccessibleDescription(QStringLiteral("Line status"));
    rows->addWidget(status_label);
    // Extra height goes below the status line; extra width stretches every row.
    rows->addStretch();
}

void TolvaneSimulator::update_display()
{
    speed_label->setText(QStringLiteral("Line Speed: %1 devices/min (%2%)")
                             .arg(fixed0(line.current_speed()), fixed0(line.speed_factor * 100)));

    const int devices = line.total_infeed_devices();
    infeed_bar->setValue(devices);
    const QString first_tray_text =
        line.infeed_trays.empty()
            ? QStringLiteral("Current tray: none")
            : QStringLiteral("Current tray: %1 / %2 devices").arg(line.infeed_trays.front()).arg(TRAY_SIZE);
    infeed_label->setText(QStringLiteral("%1 trays, %2 devices remaining\n%3")
                              .arg(line.infeed_trays.size())
                              .arg(devices)
                              .arg(first_tray_text));

    outfeed_bar->setValue(line.outfeed_trays);
    outfeed_label->setText(
        QStringLiteral("%1 / %2 empty trays").arg(line.outfeed_trays).arg(MAX_OUTFEED_TRAYS));
    carton_bar->setValue(line.cartons);
    carton_label->setText(QStringLiteral("%1 / %2 cartons").arg(line.cartons).arg(START_CARTONS));
    ifu_bar->setValue(line.ifus);
    ifu_label->setText(QStringLiteral("%1 / %2 IFUs").arg(line.ifus).arg(START_IFUS));
    case_supply_bar->setValue(line.cases);
    case_supply_label->setText(QStringLiteral("%1 / %2 cases available").arg(line.cases).arg(START_CASES));

    const int per_carton = line.devices_per_carton();
    set_bar(current_carton_bar, line.current_carton_devices, per_carton);
    current_carton_label->setText(
        QStringLiteral("%1 / %2 devices").arg(line.current_carton_devices).arg(per_carton));
    const int per_case = line.cartons_per_case();
    set_bar(current_case_bar, line.current_case_cartons, per_case);
    current_case_label->setText(
        QStringLiteral("%1 / %2 cartons").arg(line.current_case_cartons).arg(per_case));

    pallet_bar->setValue(line.pallet_cases);
    pallet_label->setText(QStringLiteral("%1 / %2 cases").arg(line.pallet_cases).arg(PALLET_CAPACITY));
    pallet_button->setEnabled(line.pallet_cases >= PALLET_CAPACITY);

    status_label->setText(QStringLiteral("Status: ") + qstr(line.status));

    show_stop_mark();
    show_forecast();
}

// The box whose supply or buffer stopped the line shows it in a warning
// colour, for as long as the cause remains.
void TolvaneSimulator::show_stop_mark()
{
    const std::optional<Limit> stopping = stopping_limit(line);
    for (std::size_t i = 0; i < LIMIT_COUNT; ++i) {
        QGroupBox* frame = limit_frames_[i];
        const bool on = stopping == static_cast<Limit>(i);
        if (on == frame->testAttribute(Qt::WA_SetPalette))  // marked is the one box with a palette of its own
            continue;
        QPalette palette;  // empty: the frame inherits the window's again
        if (on)
            palette.setColor(QPalette::WindowText, WARNING_COLOUR);
        frame->setPalette(palette);
        frame->setAccessibleDescription(on ? QStringLiteral("Stops the line") : QString());
    }
}

// When the line, left alone, will stop and why; and when each supply runs
// out or buffer fills. A stopped line is forecast as if started now.
void TolvaneSimulator::show_forecast()
{
    const Forecast f = forecast(line);
    const bool running = line.running;
    // Tick 0 is the pending tick, or the one Start would run at once. A tick
    // refreshes just before it schedules its successor a full interval ahead.
    double first = 0;
    if (running)
        first = (timer_.isActive() ? std::max(0, timer_.remainingTime()) : UPDATE_MS) / 1000.0;

    if (f.stop_tick)
        set_tip(status_label,
                when(running, QStringLiteral("Stops ") + in_duration(first + *f.stop_tick, f.approximate) +
                                  QStringLiteral(": ") + qstr(f.stop_text)));
    else
        set_tip(status_label, QStringLiteral("At this speed the line does not stop"));

    for (std::size_t i = 0; i < LIMIT_COUNT; ++i) {
        const bool fills = i == static_cast<std::size_t>(Limit::OUTFEED_FULL) ||
                           i == static_cast<std::size_t>(Limit::PALLET_FULL);
        QString tip;
        if (f.holds_now[i])
            tip = fills ? QStringLiteral("Full now") : QStringLiteral("Empty now");
        else if (f.limit_tick[i])
            tip = when(running, (fills ? QStringLiteral("Fills ") : QStringLiteral("Runs out ")) +
                                    in_duration(first + *f.limit_tick[i], f.approximate));
        else
            tip = (fills ? QStringLiteral("Does not fill ") : QStringLiteral("Does not run out ")) +
                  (f.stop_tick ? QStringLiteral("before the line stops") : QStringLiteral("at this speed"));
        set_tip(limit_frames_[i], tip);
    }
}
