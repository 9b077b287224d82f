// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_record_window.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QAction>
#include <QChart>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "accessibility.h"
#include "colours.h"
#include "panel_texts.h"
#include "readout.h"
#include "run_figures.h"
#include "run_plot.h"
#include "screen_fit.h"

using namespace tolvane;
using run_figures::run_title;

namespace {

// Forecast points at most, whatever the devices on the line.
constexpr long FORECAST_POINTS = 400;

}  // namespace

std::array<CommandText, 3> RunRecordWindow::commands()
{
    return {{{tr("&Copy"), tr("Copy both runs' figures and plots"), {QKeySequence::Copy}},
             {tr("Copy &Levels"),
              tr("Copy this run's levels over time, a row a sample"),
              {QKeySequence(Qt::CTRL | Qt::Key_L)}},
             {tr("Close"), tr("Close the run record"), {QKeySequence::Cancel}}}};
}

RunRecordWindow::RunRecordWindow(const LiveRun& live, QMenu* help, QWidget* parent)
    : QWidget(parent, Qt::Window), live_(live)
{
    setWindowTitle(tr("Run Record - Tolvane Simulator"));
    setObjectName(QLatin1String(RUN_RECORD_NAME));  // a window, to screen readers
    // This run on the left, the one to compare with on the right, their
    // plots and tables level with each other; on a screen too narrow for
    // that, one above the other. Where the screen is too small for the
    // window, it scrolls.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto* content = new QWidget;
    sides_ = new QGridLayout(content);
    sides_->setContentsMargins(10, 10, 10, 10);
    sides_->setHorizontalSpacing(12);

    present_ = std::make_unique<RunPlot>(tr("Plot of the levels over this run"), tr("Figures of this run"));
    this_run_ = new QLabel(tr("This run"));

    compared_ = std::make_unique<RunPlot>(tr("Plot of the levels over the finished run"),
                                          tr("Figures of the finished run"));
    build_choice(help);
    no_finished_ =
        new QLabel(tr("No finished run yet. Reset or a change of mode ends a run and keeps it here, to "
                      "compare with the next."));
    no_finished_->setWordWrap(true);
    no_finished_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    arrange(false);
    scroll->setWidget(content);
    QObject::connect(compare_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });

    refresh_timer_.setInterval(1000);
    QObject::connect(&refresh_timer_, &QTimer::timeout, this, [this] { refresh(); });

    keep_text_readable(*this);
    follow_theme();
    for (RunPlot* plot : {present_.get(), compared_.get()})
        QObject::connect(plot->chart(), &QChart::plotAreaChanged, this,
                         [plot] { plot->place_band_labels(); });
    // Two plots side by side, as far as the screen allows.
    new ScreenFit(*this, [this](QSize room) {
        arrange(false);
        const int beside = sides_->totalMinimumSize().width();
        if (room.width() >= beside)
            return QSize(1200, 820);
        arrange(true);
        return QSize(room.width(), 2 * 820);
    });
}

// The run to compare with under its label, as wide as the column, so that a
// run's whole name shows; the buttons on the line below. On a widget of
// their own, their layouts space as the style says (nested in the grid,
// whose two spacings differ, they would touch).
void RunRecordWindow::build_choice(QMenu* help)
{
    choose_ = new QWidget;
    auto* choosing = new QVBoxLayout(choose_);
    choosing->setContentsMargins({});
    auto* choose = new QHBoxLayout;
    auto* compare_label = new QLabel(tr("Compare &with:"));
    compare_ = new QComboBox;
    compare_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    compare_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    compare_label->setBuddy(compare_);
    choosing->addWidget(compare_label);
    choosing->addWidget(compare_);
    choosing->addLayout(choose);
    choose->addStretch();
    // Copy (wherever the focus is in the window), Close and Help; what Copy
    // did shows beside it for a while.
    const auto declared = commands();
    QAction* copy = make_command(*this, declared[COPY], this, [this] { this->copy(); });
    QAction* copy_levels = make_command(*this, declared[COPY_LEVELS], this, [this] { this->copy_levels(); });
    addActions({copy, copy_levels, make_command(*this, declared[CLOSE], this, [this] { close(); })});
    choose->addWidget(command_button(copy));
    choose->addWidget(command_button(copy_levels));
    // In room kept for its longest text, so that Copy stays put as it shows.
    copied_ = new Readout({tr("Copied the figures and plots of %n runs", nullptr, 1),
                           tr("Copied the figures and plots of %n runs", nullptr, 2),
                           tr("Copied this run's levels over time")});
    copied_->setObjectName(QStringLiteral("copied"));
    choose->addWidget(copied_);
    copied_timer_.setSingleShot(true);
    copied_timer_.setInterval(5000);
    QObject::connect(&copied_timer_, &QTimer::timeout, copied_, &QLabel::clear);
    if (help)
        choose->addWidget(menu_button(tr("Help"), help));
}

// The two runs beside each other, or the present one above the other.
void RunRecordWindow::arrange(bool stacked)
{
    for (QWidget* part : std::initializer_list<QWidget*>{this_run_, present_->column(), choose_, no_finished_,
                                                         compared_->column()})
        sides_->removeWidget(part);
    const int column = stacked ? 0 : 1;
    const int below = stacked ? 2 : 0;                 // the row of the compared run's heading
    sides_->addWidget(this_run_, 0, 0, Qt::AlignTop);  // level with "Compare with"
    sides_->addWidget(present_->column(), 1, 0);
    sides_->addWidget(choose_, below, column);
    sides_->addWidget(no_finished_, below + 1, column);
    sides_->addWidget(compared_->column(), below + 1, column);
    for (int i = 0; i < 4; ++i)
        sides_->setRowStretch(i, i % 2 == 1 && (stacked || i == 1) ? 1 : 0);
    sides_->setColumnStretch(0, 1);
    sides_->setColumnStretch(1, stacked ? 0 : 1);
}

RunRecordWindow::~RunRecordWindow() = default;

QChart* RunRecordWindow::chart(Side side) const { return (side == PRESENT ? present_ : compared_)->chart(); }

QWidget* RunRecordWindow::legend(Side side) const
{
    return (side == PRESENT ? present_ : compared_)->legend();
}

QTableWidget* RunRecordWindow::table(Side side) const
{
    return (side == PRESENT ? present_ : compared_)->table();
}

void RunRecordWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
    refresh_timer_.start();
}

// The run chosen to compare with, if any.
const RunRecord::Run* RunRecordWindow::chosen_run() const
{
    for (const RunRecord::Run& run : live_.run().record().finished())
        if (run.number == compare_->currentData().toInt())
            return &run;
    return nullptr;
}

QString RunRecordWindow::figures_text() const
{
    const run_figures::SupplyForecast supplies = run_figures::supply_forecast(live_.run());
    // An exercise's score in columns of its own, where either run is one.
    const RunRecord::Run& present = live_.run().record().current();
    const RunRecord::Run* compared = chosen_run();
    const bool exercise = present.exercise || (compared && compared->exercise);
    std::vector<run_figures::Columns> runs = {
        run_figures::columns(present, now(), base_speed(), supplies, true, exercise)};
    if (compared)
        runs.push_back(run_figures::columns(*compared, now(), base_speed(), supplies, false, exercise));
    return run_figures::table_text(runs);
}

// Each plot with its run's title above it, side by side. The clipboard is
// not a file: nothing is written.
QImage RunRecordWindow::plots_image() const
{
    std::vector<std::pair<QString, QImage>> plots = {
        {run_title(live_.run().record().current(), base_speed()), present_->plot()->grab().toImage()}};
    if (const RunRecord::Run* compared = chosen_run())
        plots.emplace_back(run_title(*compared, base_speed()), compared_->plot()->grab().toImage());
    const QFontMetrics metrics(font());
    const int title_height = metrics.height() * 2;
    QSize size;
    for (const auto& [title, plot] : plots)
        size = QSize(size.width() + plot.width(), std::max(size.height(), title_height + plot.height()));
    QImage both(size, QImage::Format_ARGB32_Premultiplied);
    both.fill(palette().color(QPalette::Base));
    QPainter painter(&both);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    int x = 0;
    for (const auto& [title, plot] : plots) {
        painter.drawText(QRect(x + metrics.height() / 2, 0, plot.width(), title_height),
                         Qt::AlignLeft | Qt::AlignVCenter, title);
        painter.drawImage(x, title_height, plot);
        x += plot.width();
    }
    painter.end();
    return both;
}

QString RunRecordWindow::copy_text() const
{
    QString text = figures_text();
    // Below the figures, the score sheet of each run that is an exercise.
    std::vector<const RunRecord::Run*> runs = {&live_.run().record().current()};
    if (const RunRecord::Run* compared = chosen_run())
        runs.push_back(compared);
    for (const RunRecord::Run* run : runs)
        if (const std::optional<Score> s = score(*run, now()))
            text += QLatin1Char('\n') + panel_texts::score_sheet(*s, run->set_up);
    return text;
}

void RunRecordWindow::copy()
{
    auto* data = new QMimeData;
    data->setText(copy_text());
    data->setImageData(plots_image());
    QGuiApplication::clipboard()->setMimeData(data);
    copied_->setText(tr("Copied the figures and plots of %n runs", nullptr, chosen_run() ? 2 : 1));
    copied_timer_.start();
}

QString RunRecordWindow::levels_text() const
{
    return run_figures::levels_text(live_.run().record().current(), now());
}

void RunRecordWindow::copy_levels()
{
    QGuiApplication::clipboard()->setText(levels_text());
    copied_->setText(tr("Copied this run's levels over time"));
    copied_timer_.start();
}

void RunRecordWindow::hideEvent(QHideEvent* event)
{
    refresh_timer_.stop();
    QWidget::hideEvent(event);
}

void RunRecordWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        follow_theme();
        compared_->drawn_number = 0;  // redrawn in the new colours
        if (isVisible())
            refresh();
    }
}

// The plots take the window's light or dark look.
void RunRecordWindow::follow_theme()
{
    for (RunPlot* plot : {present_.get(), compared_.get()})
        plot->follow_theme(palette());
}

void RunRecordWindow::list_finished_runs()
{
    const std::deque<RunRecord::Run>& finished = live_.run().record().finished();
    bool same = compare_->count() == static_cast<int>(finished.size());
    for (int i = 0; same && i < compare_->count(); ++i)
        same = compare_->itemData(i).toInt() == finished[static_cast<std::size_t>(i)].number;
    if (same)
        return;
    // A new run finished: show it, unless the user chose an older one still kept.
    const int chosen = compare_->currentIndex() > 0 ? compare_->currentData().toInt() : 0;
    const QSignalBlocker quiet(compare_);
    compare_->clear();
    for (const RunRecord::Run& run : finished) {
        const QString title = run_title(run, base_speed());
        compare_->addItem(title, run.number);
        compare_->setItemData(compare_->count() - 1, title, Qt::ToolTipRole);
    }
    const int index = compare_->findData(chosen);
    compare_->setCurrentIndex(index >= 0 ? index : 0);
    // The list shows each run's whole name, however narrow the box.
    QAbstractItemView* list = compare_->view();
    list->setTextElideMode(Qt::ElideNone);
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                          list->verticalScrollBar()->sizeHint().width());
}

void RunRecordWindow::refresh()
{
    list_finished_runs();
    const RunRecord::Run* compared = chosen_run();
    compare_->setEnabled(compared != nullptr);
    no_finished_->setVisible(compared == nullptr);
    compared_->column()->setVisible(compared != nullptr);

    // The forecast continues the present run from now to the stop it
    // predicts; an exercise under way may hide it.
    const double now = this->now();
    const RunRecord::Run& present = live_.run().record().current();
    const PackagingLine& line = live_.line();
    const std::vector<LevelPoint> ahead =
        live_.run().forecasts_hidden()
            ? std::vector<LevelPoint>{}
            : forecast_levels(line, std::max<long>(1, line.total_infeed_devices() / FORECAST_POINTS));
    double end = plot_now(present, now);
    if (!ahead.empty())
        end += ahead.back().tick * UPDATE_MS / 1000.0;
    if (compared)
        end = std::max(end, plot_now(*compared, now));
    const double unit = present_->set_time_axis(end);
    compared_->set_time_axis(end);
    draw(*present_, present, ahead, now, unit);
    // A finished run does not change: drawn again only in another unit.
    if (compared && (compared->number != compared_->drawn_number || unit != compared_->drawn_unit)) {
        draw(*compared_, *compared, {}, now, unit);
        compared_->drawn_number = compared->number;
        compared_->drawn_unit = unit;
    }
}

// A run's plot and figures, as of `now`.
void RunRecordWindow::draw(RunPlot& plot, const RunRecord::Run& run, const std::vector<LevelPoint>& ahead,
                           double now, double unit)
{
    plot.draw(run, ahead, now, unit);
    const run_figures::SupplyForecast supplies = run_figures::supply_forecast(live_.run());
    const bool present = &run == &live_.run().record().current();
    plot.show_figures(run_figures::rows(run, now, base_speed(), present ? &supplies : nullptr));
}
