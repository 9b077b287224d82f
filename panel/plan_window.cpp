// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan_window.h"

#include <cmath>

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include "colours.h"
#include "commands.h"
#include "fields.h"
#include "forecast.h"
#include "line_texts.h"
#include "readout.h"
#include "screen_fit.h"
#include "supplies.h"
#include "widgets.h"

using namespace tolvane;

namespace {

// A piece of work between two looks at the event loop, in wall time.
constexpr qint64 PIECE_MS = 20;
// How long the plan may take before its progress is shown.
constexpr qint64 BLINK_MS = 200;

}  // namespace

// The constructor picks from this array by COPY and CLOSE, so the order of the entries has to
// match those indexes.
std::array<CommandText, 2> PlanWindow::commands()
{
    return {{{tr("&Copy"), tr("Copy the plan's table and plot"), {QKeySequence::Copy}},
             {tr("Close"), tr("Close the plan"), {QKeySequence::Cancel}}}};
}

// Builds the window from top to bottom, then connects it, and works out the first plan last.
// recompute() ends in show_plan(), which writes to the answer, the chart and the table, so all of
// them have to exist by then.
PlanWindow::PlanWindow(LiveRun& live, QWidget* parent) : QWidget(parent, Qt::Window), live_(live)
{
    setWindowTitle(tr("Plan - Tolvane Simulator"));
    setObjectName(QStringLiteral("plan"));
    auto* outer = new QVBoxLayout(this);

    // Makes the fields and the Copy button that the connections further down use, and so has to
    // come before them.
    outer->addLayout(build_controls(live_.run().reaction()));

    answer_ = new QLabel;
    answer_->setObjectName(QStringLiteral("answer"));
    answer_->setWordWrap(true);
    answer_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    outer->addWidget(answer_);

    // The stretch of 3 here and of 4 for the table shares out the spare height between them in
    // that ratio.
    outer->addWidget(build_chart(), 3);

    table_ = new QTableWidget;
    // The table shows results only; without this a double click would open a cell for typing.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    table_->setAccessibleName(tr("The plan's figures, a row for each speed and mode"));
    table_->setPalette(
        readable_palette(palette(), {QPalette::Active, QPalette::Inactive, QPalette::Disabled}));
    outer->addWidget(table_, 4);

    // Copy and Close, their keys in this window wherever the focus is.
    const auto declared = commands();
    // The local action is named copy as well, so the lambda has to write this->copy() to reach the
    // method.
    QAction* copy = make_command(*this, declared[COPY], this, [this] { this->copy(); });
    addActions({copy, make_command(*this, declared[CLOSE], this, [this] { close(); })});
    bind_button(copy_button_, copy);
    // A spin box's editor has its own use for the Copy key. Unless it is left to the window, the
    // key would copy text from the field instead of the plan.
    for (QSpinBox* field : std::initializer_list<QSpinBox*>{shift_box_, reaction_box_})
        leave_key_to_window(field, QKeySequence::Copy);

    // Connected after build_controls() has set the starting shift, so that setting does not start
    // a plan of its own.
    QObject::connect(shift_box_, &QSpinBox::valueChanged, this, [this] { recompute(); });
    // A new reaction time is the operator's, in every field of it, this
    // one's too (and the plan is worked out again then).
    QObject::connect(reaction_box_, &QSpinBox::valueChanged, this,
                     [this](int seconds) { live_.set_reaction(seconds); });
    // The signal may come from another window's field. follow_reaction() compares the value with
    // the plan's, so a signal that brings no new reaction time starts no work.
    QObject::connect(&live_, &LiveRun::operator_changed, this, [this] { follow_reaction(); });
    QObject::connect(&live_, &LiveRun::set_up_changed, this, [this] { recompute(); });
    keep_text_readable(*this);
    // As wide as the table's columns ask for, where the screen has the room.
    new ScreenFit(*this, [this](QSize room) {
        // The columns are fitted first, since the header's length is their sum. Frame, scroll bar
        // and margins are added because they take width from the columns: without them the last
        // column would need scrolling.
        table_->resizeColumnsToContents();
        const int table = table_->horizontalHeader()->length() + 2 * table_->frameWidth() +
                          table_->verticalScrollBar()->sizeHint().width() +
                          layout()->contentsMargins().left() + layout()->contentsMargins().right();
        // At least 1100 wide and 760 high, but no more than the room given. With a table of 1400
        // and a room of 1280 by 800 the window becomes 1280 by 760.
        return QSize(std::max(1100, table), 760).boundedTo(room);
    });
    recompute();
}

// The shift's field finishes its editing as the window closes, when the
// plan it would show is gone.
PlanWindow::~PlanWindow() { QObject::disconnect(shift_box_, nullptr, this, nullptr); }

// The shift and the reaction time, the progress, and Copy.
QHBoxLayout* PlanWindow::build_controls(double reaction)
{
    // The layout and its widgets are made without a parent. The constructor adds the layout to the
    // window's own, which then takes them over.
    auto* controls = new QHBoxLayout;
    shift_box_ =
        new DurationBox(tr("shift"), static_cast<int>(SHORTEST_SHIFT), static_cast<int>(LONGEST_SHIFT), 3600);
    shift_box_->setObjectName(QStringLiteral("shift"));
    // The constructor connects valueChanged later, so this sets the field without starting a plan.
    shift_box_->setValue(static_cast<int>(SHIFT_SECONDS));
    shift_box_->setToolTip(
        tr("The shift in line time, 1 h to 7 d: typed as \"8 h\", \"90 min\", \"7 d\" or \"3 shifts\" (of 8 "
           "h)"));
    // Takes the field's objection to what was typed, if it has one, and shows it before the
    // answer. This calls show_plan() and not recompute(), which would clear refusal_ again.
    QObject::connect(shift_box_, &QSpinBox::editingFinished, this, [this] {
        refusal_ = shift_box_->take_problem();
        show_plan();
    });
    auto* shift_label = new QLabel(tr("&Shift:"));
    shift_label->setBuddy(shift_box_);
    reaction_box_ = new ReactionBox(reaction);
    auto* reaction_label = new QLabel(tr("Operator's &reaction time:"));
    reaction_label->setBuddy(reaction_box_);
    copy_button_ = new QPushButton;
    copied_ = new Readout({tr("Copied the plan")});
    progress_ = new QProgressBar;
    // work() sets the bar to the plan's progress, a fraction, times 1000: 0.25 stands at 250.
    progress_->setRange(0, 1000);
    progress_->setAccessibleName(tr("Working out the plan"));
    // Keeps the bar's place in the row while it is hidden, so the controls beside it do not move
    // when it comes and goes.
    QSizePolicy keep = progress_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    progress_->setSizePolicy(keep);
    progress_->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{shift_label, shift_box_, reaction_label, reaction_box_})
        controls->addWidget(w);
    controls->addSpacing(20);
    controls->addWidget(progress_, 1);
    controls->addWidget(copied_);
    controls->addWidget(copy_button_);
    return controls;
}

// Devices per shift against the speed, a line a mode, the best of each marked.
QChartView* PlanWindow::build_chart()
{
    // Sets up the axes and, for each mode, a line and a marker series, all without points.
    // show_plan() fills them.
    chart_ = new QChart;
    // The points are replaced after each piece of work, and an animation would start anew with
    // each of them.
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    x_ = new QValueAxis;
    x_->setTitleText(tr("Speed (%)"));
    // The speed axis keeps this range; show_plan() rescales the other one only.
    x_->setRange(40, 270);
    x_->setLabelFormat(QStringLiteral("%.0f"));
    y_ = new QValueAxis;
    y_->setTitleText(tr("Devices per shift"));
    y_->setLabelFormat(QStringLiteral("%.0f"));
    chart_->addAxis(x_, Qt::AlignBottom);
    chart_->addAxis(y_, Qt::AlignLeft);
    const QColor background = palette().color(QPalette::Base);
    // The index m stands for PACK_MODES[m] in lines_ and best_ alike. show_plan() sorts its points
    // by mode_index(), so the two orders have to agree.
    for (std::size_t m = 0; m < 2; ++m) {
        lines_[m] = new QLineSeries;
        lines_[m]->setName(line_texts::mode(PACK_MODES[m]));
        lines_[m]->setPen(QPen(level_colour(m == 0 ? INFEED_DEVICES : IFUS, background), 2));
        best_[m] = new QScatterSeries;
        best_[m]->setName(tr("Most, %1").arg(line_texts::mode(PACK_MODES[m])));
        best_[m]->setMarkerSize(12);
        best_[m]->setColor(lines_[m]->pen().color());
        // A series can be attached to an axis only once both belong to the chart, so addSeries()
        // comes first. The casts give the two types the common base that the list needs.
        for (QXYSeries* series : {static_cast<QXYSeries*>(lines_[m]), static_cast<QXYSeries*>(best_[m])}) {
            chart_->addSeries(series);
            series->attachAxis(x_);
            series->attachAxis(y_);
        }
    }
    // The view takes ownership of the chart, which in turn owns its series and axes, so none of
    // them is deleted here.
    view_ = new QChartView(chart_);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(360, 220);
    view_->setAccessibleName(tr("Plot of the devices per shift against the speed"));
    return view_;
}

// The operator's reaction time, whichever window changed it.
void PlanWindow::follow_reaction()
{
    // Compares with the plan and not with the field: when the change came from this window's own
    // field, the field already shows the new value while the plan still has the old one.
    if (plan_->reaction() == live_.run().reaction())
        return;
    reaction_box_->show_seconds(live_.run().reaction());
    recompute();
}

// The field holds whole seconds, so 28800.6 becomes 28801, and it keeps the value within its
// limits. The plan is worked out again through valueChanged, which is not emitted if the value
// stays the same.
void PlanWindow::set_shift(double seconds) { shift_box_->setValue(static_cast<int>(std::lround(seconds))); }

// True from recompute() until the last piece of work is done. It reads plan_, which the
// constructor's call of recompute() makes.
bool PlanWindow::computing() const { return !plan_->done(); }

// A plan afresh; the work goes on in pieces on the event loop.
void PlanWindow::recompute()
{
    // The old plan is dropped, finished or not. A piece of work already queued reads plan_ when it
    // runs, so it goes on with the new one.
    plan_ = std::make_unique<Plan>(live_.line().set_up, shift_box_->value(), live_.run().reaction());
    // A refusal and the note about copying belong to the plan before, so both are cleared before
    // the new one is shown.
    refusal_.clear();
    started_.start();
    copied_->clear();
    show_plan();
    // At most one piece waits on the event loop. Without the flag, each change of a field during a
    // long plan would add another chain of pieces.
    if (!queued_) {
        queued_ = true;
        QTimer::singleShot(0, this, [this] { work(); });
    }
}

// A piece of the plan, as much as some 20 ms of wall time take, then the
// window answers again. Its progress shows once it takes longer than a blink.
void PlanWindow::work()
{
    // Cleared at the start, as this piece is no longer waiting; it is set again below if another
    // one is needed.
    queued_ = false;
    QElapsedTimer piece;
    piece.start();
    // The clock is looked at between calls of run(), so a piece can go over its time by the length
    // of one call.
    while (!plan_->done() && piece.elapsed() < PIECE_MS)
        plan_->run(2'000);
    progress_->setValue(static_cast<int>(plan_->progress() * 1000));
    // started_ runs from recompute(), not from this piece. A plan done within BLINK_MS never shows
    // the bar.
    progress_->setVisible(!plan_->done() && started_.elapsed() > BLINK_MS);
    show_plan();
    // A timer of 0 ms lets the events already waiting go first, so the window takes input between
    // pieces.
    if (!plan_->done()) {
        queued_ = true;
        QTimer::singleShot(0, this, [this] { work(); });
    }
}

// The best of a mode: the most devices in the shift, at the lowest speed
// that packs them.
QString PlanWindow::answer() const
{
    const std::vector<PlanRow>& rows = plan_->rows();
    const QString shift = line_texts::duration(plan_->shift());
    // The best speed is not known until every row is there. The return also guards the loop below,
    // which uses the result of best_row() without a test for null and so needs a finished plan
    // with rows in each mode.
    if (!plan_->done())
        return tr("Working out a shift of %1 at every speed, in both modes...").arg(shift);
    QStringList best;
    for (PackMode mode : PACK_MODES) {
        const PlanRow* top = best_row(rows, mode);
        best.append(tr("%1 at %2 % (%3 devices)", "mode at speed (devices)")
                        .arg(line_texts::mode(mode), local_fixed(speed_percent(top->speed_steps), 0))
                        .arg(top->run.devices));
    }
    return tr("Most devices in a shift of %1, with an operator who acts %2 after a call: %3. From the "
              "set-up: %4.")
        .arg(shift, line_texts::duration(plan_->reaction()), best.join(QStringLiteral("; ")),
             line_texts::set_up_title(plan_->set_up()));
}

// Gives a row's cells with their headers, for both the table and the copied text. A column added
// here appears in both, in the same place.
std::vector<std::pair<QString, QString>> PlanWindow::columns(const PlanRow& row) const
{
    std::vector<std::pair<QString, QString>> cells;
    auto add = [&cells](const QString& header, const QString& cell) { cells.emplace_back(header, cell); };
    // A value that is absent or not finite gives an empty cell, so neither "nan" nor "inf" reaches
    // the table or the clipboard.
    auto number = [](std::optional<double> value, int decimals) {
        return value && std::isfinite(*value) ? local_fixed(*value, decimals) : QString();
    };
    const RunFigures& f = row.figures;
    add(tr("Mode"), line_texts::mode(row.mode));
    add(tr("Speed (%)"), local_fixed(speed_percent(row.speed_steps), 1));
    // The rates are over the whole shift, standing time included: 4800 devices in 28800 s are
    // 600.0 an hour.
    const double hours = plan_->shift() / 3600;
    add(tr("Devices packed"), QString::number(row.run.devices));
    add(tr("Devices per hour (devices/h)"), number(static_cast<double>(row.run.devices) / hours, 1));
    add(tr("Cartons closed"), QString::number(row.run.cartons));
    add(tr("Cases closed"), QString::number(row.run.cases));
    add(tr("Cases per hour (cases/h)"), number(static_cast<double>(row.run.cases) / hours, 1));
    add(tr("Pallets completed"), QString::number(row.run.pallets));
    add(tr("Availability (%)"),
        number(f.availability ? std::optional(*f.availability * 100) : std::nullopt, 1));
    add(tr("Throughput while running (devices/min)"), number(f.throughput, 1));
    add(tr("Running time (s)"), number(f.running_s, 1));
    add(tr("Standing time (s)"), number(f.standing_s, 1));
    // Each reason gets its two columns even with no stops. The number of columns must not depend
    // on the row, since show_plan() sets it just once.
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
        const QString reason = line_texts::status(static_cast<StopReason>(i));
        add(tr("%1: stops").arg(reason), QString::number(f.by_reason[i].count));
        add(tr("%1: standing (s)").arg(reason), number(f.by_reason[i].standing_s, 1));
    }
    add(tr("First stop"), f.first_stop ? line_texts::status(f.first_stop->reason) : QString());
    add(tr("First stop after (s)"), f.first_stop ? number(f.first_stop->tick_at, 1) : QString());
    return cells;
}

// Brings the whole window up to the plan as it stands. It is called after each piece, so it has to
// cope with a plan that has no rows yet or only some.
void PlanWindow::show_plan()
{
    // A refusal goes in front of the answer and does not replace it: the plan shown still holds
    // for the last accepted shift.
    answer_->setText(refusal_.isEmpty() ? answer() : refusal_ + QStringLiteral(". ") + answer());
    const std::vector<PlanRow>& rows = plan_->rows();
    std::array<QList<QPointF>, 2> points;
    double most = 0;
    for (const PlanRow& row : rows) {
        points[mode_index(row.mode)].append(
            {speed_percent(row.speed_steps), static_cast<double>(row.run.devices)});
        most = std::max(most, static_cast<double>(row.run.devices));
    }
    for (std::size_t m = 0; m < 2; ++m) {
        lines_[m]->replace(points[m]);
        // Until the plan is done, the best so far could still be beaten, so the marker series is
        // left empty.
        const PlanRow* best = plan_->done() ? best_row(rows, PACK_MODES[m]) : nullptr;
        best_[m]->replace(
            best ? QList<QPointF>{{speed_percent(best->speed_steps), static_cast<double>(best->run.devices)}}
                 : QList<QPointF>());
    }
    // The top lies a tenth above the most devices, 5500 for 5000. The floor of 10 gives the axis a
    // height while there are no rows or none has packed a device.
    y_->setRange(0, std::max(10.0, most * 1.1));
    y_->applyNiceNumbers();  // round figures on the axis

    // The headers are set once. They do not depend on the row's figures, so an empty PlanRow
    // serves to get them.
    if (table_->columnCount() == 0) {
        const auto cells = columns(PlanRow{});
        table_->setColumnCount(static_cast<int>(cells.size()));
        QStringList headers;
        for (const auto& cell : cells)
            headers.append(cell.first);
        table_->setHorizontalHeaderLabels(headers);
    }
    // With a fresh plan this takes away the rows of the old one; as rows come in, it adds to them.
    table_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto cells = columns(rows[r]);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            QTableWidgetItem* item = table_->item(static_cast<int>(r), static_cast<int>(c));
            // An item is made the first time its cell is filled, and the table owns it from
            // setItem() on. Later calls change its text only, which keeps the selection as the
            // rows fill in.
            if (!item) {
                item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
            }
            item->setText(cells[c].second);
        }
    }
    // Until then the columns keep their widths, so they do not shift while rows come in.
    if (plan_->done())
        table_->resizeColumnsToContents();  // each header read whole
}

// What the plan is of, on a line above the table: the set-up as its line of
// text, the shift and the reaction time; and, while it is worked out, how
// many of its rows there are so far.
QString PlanWindow::heading_text() const
{
    // Whole hours are written without decimals, others with two: 28800 s gives 8 and 5400 s gives
    // 1.5 h with a second decimal.
    const double hours = plan_->shift() / 3600;
    QStringList heading{tr("Set-up"),
                        QString::fromStdString(write_set_up(plan_->set_up())),
                        tr("Shift (h)"),
                        local_fixed(hours, hours == std::round(hours) ? 0 : 2),
                        tr("Operator's reaction time (s)"),
                        local_fixed(plan_->reaction(), 0)};
    if (!plan_->done())
        heading.append(tr("incomplete: %1 of %2 rows").arg(plan_->rows().size()).arg(plan_->row_count()));
    return heading.join(QLatin1Char('\t'));
}

// Writes the heading, a line of column names and a line for each row, with tabs between the cells.
// The names come from the first row, so a plan without rows gives the heading alone.
QString PlanWindow::figures_text() const
{
    QString text = heading_text() + QLatin1Char('\n');
    const std::vector<PlanRow>& rows = plan_->rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto cells = columns(rows[r]);
        QStringList line;
        if (r == 0) {
            for (const auto& cell : cells)
                line.append(cell.first);
            text += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
            line.clear();
        }
        for (const auto& cell : cells)
            line.append(cell.second);
        text += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

// Takes the plot as the window shows it, at its present size.
QImage PlanWindow::plot_image() const { return view_->grab().toImage(); }

// Works during the computation too: the text then holds the rows so far, and its heading says that
// it is incomplete.
void PlanWindow::copy()
{
    // Text and picture go in one object, so the program pasted into can take the one it handles.
    // The clipboard takes ownership of it.
    auto* data = new QMimeData;
    data->setText(figures_text());
    data->setImageData(plot_image());
    QGuiApplication::clipboard()->setMimeData(data);
    // Stays until recompute() clears it, when the copy no longer matches the plan shown.
    copied_->setText(tr("Copied the plan"));
}
