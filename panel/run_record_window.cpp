// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_record_window.h"

#include <algorithm>
#include <cmath>

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <QValueAxis>
#include "widgets.h"

using namespace tolvane;

namespace {

QString duration(double seconds) { return QString::fromStdString(format_duration(seconds)); }

// The series whose supply or buffer each stop reason names.
constexpr std::array<Series, STOP_REASON_COUNT> SERIES_OF_REASON = {
    INFEED_DEVICES, PALLET_CASES, OUTFEED_TRAYS, CARTONS, IFUS, CASES};

struct ActionName {
    LineEvent kind;
    const char* name;
};
constexpr ActionName ACTION_NAMES[] = {
    {LineEvent::ADD_TRAYS, "Tray refills"},     {LineEvent::CLEAR_OUTFEED, "Outfeed clearings"},
    {LineEvent::ADD_CARTONS, "Carton refills"}, {LineEvent::ADD_IFUS, "IFU refills"},
    {LineEvent::ADD_CASES, "Case refills"},     {LineEvent::REPLACE_PALLET, "Pallets replaced"},
};

// Forecast points at most, whatever the devices on the line.
constexpr long FORECAST_POINTS = 400;

// A stop as the plot's legend names it: "No infeed trays", "Pallet full".
QString stop_name(StopReason reason)
{
    const QString text = qstr(row(reason).text);
    return text.mid(text.indexOf(QLatin1String(" - ")) + 3);
}

double percent(int level, Series series) { return 100.0 * level / CAPACITY[series]; }

// "Run 2: 4-Pack at 120 %", at the mean set speed.
QString run_title(const RunRecord::Run& run, int base_speed)
{
    QString title = QStringLiteral("Run %1: %2").arg(run.number).arg(qstr(text(run.mode)));
    if (run.ticks > 0)
        title += QStringLiteral(" at %1 %").arg(std::round(run.speed_sum / run.ticks / base_speed * 100));
    return title;
}

// The points a line needs to look the same at `columns` pixels across
// [0, x_max]: within each pixel's column its first, lowest, highest and last,
// in order. A week of samples draws as fast as a minute's.
QList<QPointF> thin(const QList<QPointF>& points, double x_max, int columns)
{
    if (points.size() <= 4 * columns || !(x_max > 0))
        return points;
    QList<QPointF> kept;
    kept.reserve(4 * columns + 4);
    qsizetype first = 0;
    while (first < points.size()) {
        const auto column = static_cast<long>(points[first].x() / x_max * columns);
        qsizetype low = first, high = first, last = first;
        for (qsizetype i = first + 1;
             i < points.size() && static_cast<long>(points[i].x() / x_max * columns) == column; ++i) {
            last = i;
            if (points[i].y() < points[low].y())
                low = i;
            if (points[i].y() > points[high].y())
                high = i;
        }
        qsizetype picks[] = {first, low, high, last};
        std::sort(std::begin(picks), std::end(picks));
        for (qsizetype i = 0; i < 4; ++i)
            if (i == 0 || picks[i] != picks[i - 1])
                kept.append(points[picks[i]]);
        first = last + 1;
    }
    return kept;
}

void set_cell(QTableWidget* table, int row, int column, const QString& text)
{
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table->setItem(row, column, item);
    } else if (item->text() != text) {
        item->setText(text);
    }
}

void show_in_legend(QChart* chart, QAbstractSeries* series, bool shown)
{
    for (QLegendMarker* marker : chart->legend()->markers(series))
        marker->setVisible(shown);
}

}  // namespace

const std::array<const char*, SERIES> RunRecordWindow::SERIES_NAMES = {
    "Infeed devices", "Outfeed trays", "Cartons", "IFUs", "Cases", "Pallet cases"};

struct RunRecordWindow::RunView {
    QWidget* column = nullptr;
    QChartView* view = nullptr;
    QChart* chart = nullptr;
    QValueAxis* x = nullptr;
    QValueAxis* y = nullptr;
    std::array<QLineSeries*, SERIES> levels{};
    std::array<QLineSeries*, SERIES> forecast{};
    std::array<QLineSeries*, STOP_REASON_COUNT> band_edges{};
    std::array<QAreaSeries*, STOP_REASON_COUNT> bands{};
    QScatterSeries* actions = nullptr;
    QTableWidget* table = nullptr;
    int drawn_number = 0;   // the finished run drawn, if any
    double drawn_unit = 0;  // and the unit of its time axis

    explicit RunView(const QString& accessible_what)
    {
        column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        chart = new QChart;
        chart->setAnimationOptions(QChart::NoAnimation);
        chart->legend()->setAlignment(Qt::AlignRight);
        chart->setMargins(QMargins(4, 4, 4, 4));
        x = new QValueAxis;
        x->setLabelFormat(QStringLiteral("%g"));
        y = new QValueAxis;
        y->setRange(0, 100);
        y->setLabelFormat(QStringLiteral("%.0f"));
        y->setTitleText(QStringLiteral("% of capacity"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        auto add = [&](QAbstractSeries* series) {
            chart->addSeries(series);
            series->attachAxis(x);
            series->attachAxis(y);
        };
        // Bands below the levels, the forecast and actions above them.
        for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
            band_edges[i] = new QLineSeries;
            bands[i] = new QAreaSeries(band_edges[i]);
            band_edges[i]->setParent(bands[i]);  // an area does not own its edge
            bands[i]->setName(stop_name(STOP_REASONS[i].reason));
            add(bands[i]);
        }
        for (std::size_t i = 0; i < SERIES; ++i) {
            levels[i] = new QLineSeries;
            levels[i]->setName(QString::fromLatin1(SERIES_NAMES[i]));
            add(levels[i]);
        }
        for (std::size_t i = 0; i < SERIES; ++i) {
            forecast[i] = new QLineSeries;
            forecast[i]->setName(QStringLiteral("Forecast: ") + QString::fromLatin1(SERIES_NAMES[i]));
            add(forecast[i]);
        }
        actions = new QScatterSeries;
        actions->setName(QStringLiteral("Supply actions"));
        actions->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
        actions->setMarkerSize(9);
        add(actions);
        // The legend names the levels, and the bands and actions a run has.
        for (QAbstractSeries* series : chart->series())
            show_in_legend(chart, series, false);
        for (QLineSeries* series : levels)
            show_in_legend(chart, series, true);

        view = new QChartView(chart);
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumSize(360, 240);
        view->setAccessibleName(QStringLiteral("Plot of the levels over ") + accessible_what);
        layout->addWidget(view, 3);

        table = new QTableWidget(0, 2);
        table->setHorizontalHeaderLabels({QStringLiteral("Figure"), QStringLiteral("Value")});
        table->verticalHeader()->hide();
        table->horizontalHeader()->setStretchLastSection(true);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setWordWrap(false);
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
        table->setAccessibleName(QStringLiteral("Figures of ") + accessible_what);
        layout->addWidget(table, 2);
    }
};

RunRecordWindow::RunRecordWindow(const RunRecord& record, const PackagingLine& line,
                                 std::function<double()> clock,
                                 std::function<SupplyForecast()> supply_forecast, QWidget* parent)
    : QWidget(parent, Qt::Window),
      record_(record),
      line_(line),
      clock_(std::move(clock)),
      supply_forecast_(std::move(supply_forecast))
{
    setWindowTitle(QStringLiteral("Run Record - Tolvane Simulator"));
    setObjectName(QLatin1String(RUN_RECORD_NAME));  // a window, to screen readers
    // This run on the left, the one to compare with on the right; their
    // plots and tables level with each other.
    auto* sides = new QGridLayout(this);
    sides->setContentsMargins(10, 10, 10, 10);
    sides->setHorizontalSpacing(12);
    sides->setColumnStretch(0, 1);
    sides->setColumnStretch(1, 1);
    sides->setRowStretch(1, 1);

    present_ = std::make_unique<RunView>(QStringLiteral("this run"));
    sides->addWidget(new QLabel(QStringLiteral("This run")), 0, 0);
    sides->addWidget(present_->column, 1, 0);

    compared_ = std::make_unique<RunView>(QStringLiteral("the finished run"));
    auto* choose = new QHBoxLayout;
    auto* compare_label = new QLabel(QStringLiteral("&Compare with:"));
    compare_ = new QComboBox;
    compare_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    compare_label->setBuddy(compare_);
    choose->addWidget(compare_label);
    choose->addWidget(compare_);
    choose->addStretch();
    sides->addLayout(choose, 0, 1);
    no_finished_ =
        new QLabel(QStringLiteral("No finished run yet. Reset or a change of mode ends a run "
                                  "and keeps it here, to compare with the next."));
    no_finished_->setWordWrap(true);
    no_finished_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    sides->addWidget(no_finished_, 1, 1);
    sides->addWidget(compared_->column, 1, 1);
    QObject::connect(compare_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });

    refresh_timer_.setInterval(1000);
    QObject::connect(&refresh_timer_, &QTimer::timeout, this, [this] { refresh(); });

    follow_theme();
    // Two plots side by side, as far as the screen allows.
    const QRect free = (parent ? parent->screen() : screen())->availableGeometry();
    resize(std::min(1200, free.width() - 40), std::min(820, free.height() - 60));
}

RunRecordWindow::~RunRecordWindow() = default;

QChart* RunRecordWindow::chart(Side side) const { return (side == PRESENT ? present_ : compared_)->chart; }

QTableWidget* RunRecordWindow::table(Side side) const
{
    return (side == PRESENT ? present_ : compared_)->table;
}

void RunRecordWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
    refresh_timer_.start();
}

// Escape closes it, as it does a dialog, unless the widget with the focus
// has a use for it.
void RunRecordWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel))
        close();
    else
        QWidget::keyPressEvent(event);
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

// The plots take the window's light or dark look; each forecast is its
// level's colour, dashed, and each band the colour of its supply or buffer.
void RunRecordWindow::follow_theme()
{
    // Six hues told apart on light and dark backgrounds alike.
    static const std::array<QColor, SERIES> colours = {QColor(0x1f77b4), QColor(0xff7f0e), QColor(0x2ca02c),
                                                       QColor(0xd62728), QColor(0x9467bd), QColor(0x17becf)};
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    for (RunView* view : {present_.get(), compared_.get()}) {
        view->chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
        view->chart->setBackgroundBrush(palette().brush(QPalette::Base));
        for (std::size_t i = 0; i < SERIES; ++i) {
            QPen pen(colours[i], 2);
            view->levels[i]->setPen(pen);
            pen.setStyle(Qt::DashLine);
            view->forecast[i]->setPen(pen);
        }
        for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
            QColor colour = colours[SERIES_OF_REASON[i]];
            colour.setAlpha(70);
            view->bands[i]->setBrush(colour);
            view->bands[i]->setPen(Qt::NoPen);
        }
        view->actions->setColor(palette().color(QPalette::WindowText));
        view->actions->setBorderColor(palette().color(QPalette::WindowText));
    }
}

void RunRecordWindow::list_finished_runs()
{
    const std::deque<RunRecord::Run>& finished = record_.finished();
    bool same = compare_->count() == static_cast<int>(finished.size());
    for (int i = 0; same && i < compare_->count(); ++i)
        same = compare_->itemData(i).toInt() == finished[static_cast<std::size_t>(i)].number;
    if (same)
        return;
    // A new run finished: show it, unless the user chose an older one still kept.
    const int chosen = compare_->currentIndex() > 0 ? compare_->currentData().toInt() : 0;
    const QSignalBlocker quiet(compare_);
    compare_->clear();
    for (const RunRecord::Run& run : finished)
        compare_->addItem(run_title(run, line_.base_line_speed), run.number);
    const int index = compare_->findData(chosen);
    compare_->setCurrentIndex(index >= 0 ? index : 0);
}

void RunRecordWindow::refresh()
{
    list_finished_runs();
    const RunRecord::Run* compared = nullptr;
    for (const RunRecord::Run& run : record_.finished())
        if (run.number == compare_->currentData().toInt())
            compared = &run;
    compare_->setEnabled(compared != nullptr);
    no_finished_->setVisible(compared == nullptr);
    compared_->column->setVisible(compared != nullptr);

    // The forecast continues the present run from now to the stop it predicts.
    const double now = clock_();
    const std::vector<LevelPoint> ahead =
        forecast_levels(line_, std::max<long>(1, line_.total_infeed_devices() / FORECAST_POINTS));
    double end = RunTimeline(record_.current(), now).now();
    if (!ahead.empty())
        end += ahead.back().tick * UPDATE_MS / 1000.0;
    if (compared)
        end = std::max(end, RunTimeline(*compared, now).now());

    // Both plots on one time axis, in seconds, minutes or hours as the runs are long.
    const double unit = end <= 180 ? 1 : end <= 3 * 3600 ? 60 : 3600;
    for (RunView* view : {present_.get(), compared_.get()}) {
        view->x->setTitleText(unit == 1    ? QStringLiteral("Seconds")
                              : unit == 60 ? QStringLiteral("Minutes")
                                           : QStringLiteral("Hours"));
        // Some five gridlines a round number apart.
        const double span = std::max(end / unit, 10.0);
        const double magnitude = std::pow(10, std::floor(std::log10(span / 5)));
        double step = magnitude;
        for (double factor : {2.0, 5.0, 10.0})
            if (span / step > 6)
                step = magnitude * factor;
        view->x->setTickType(QValueAxis::TicksDynamic);
        view->x->setTickAnchor(0);
        view->x->setTickInterval(step);
        view->x->setRange(0, std::ceil(span / step) * step);
    }
    draw(*present_, record_.current(), ahead, now, unit);
    // A finished run does not change: drawn again only in another unit.
    if (compared && (compared->number != compared_->drawn_number || unit != compared_->drawn_unit)) {
        draw(*compared_, *compared, {}, now, unit);
        compared_->drawn_number = compared->number;
        compared_->drawn_unit = unit;
    }
}

void RunRecordWindow::draw(RunView& view, const RunRecord::Run& run, const std::vector<LevelPoint>& ahead,
                           double now, double unit)
{
    const RunTimeline timeline(run, now);
    const bool present = &run == &record_.current();

    const int columns = std::max(200, static_cast<int>(view.chart->plotArea().width()));
    // Each sample spans its ticks: one point if its level held, otherwise its
    // least and most, in the order that continues the line from the last.
    for (std::size_t s = 0; s < SERIES; ++s) {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(run.samples.size() * 2));
        const auto series = static_cast<Series>(s);
        points.append({0, percent(run.start_levels[s], series)});
        for (const RunRecord::Sample& sample : run.samples) {
            const RunRecord::Span span = sample.levels[s];
            const double to = timeline.at_tick(sample.last_tick) / unit;
            if (span.min == span.max) {
                points.append({to, percent(span.min, series)});
                continue;
            }
            const double from = timeline.at_tick(sample.first_tick) / unit;
            const double low = percent(span.min, series);
            const double high = percent(span.max, series);
            const bool falling =
                !points.isEmpty() && std::abs(points.back().y() - high) < std::abs(points.back().y() - low);
            points.append({from, falling ? high : low});
            points.append({to, falling ? low : high});
        }
        view.levels[s]->replace(thin(points, view.x->max(), columns));

        QList<QPointF> forecast;
        forecast.reserve(static_cast<qsizetype>(ahead.size()));
        for (const LevelPoint& point : ahead)
            forecast.append({(timeline.now() + point.tick * UPDATE_MS / 1000.0) / unit,
                             percent(point.levels[s], series)});
        view.forecast[s]->replace(forecast);
    }

    // A band a stop, from the stop to the next Start, named by its reason;
    // at least a pixel wide, however short the standing. Bands of one reason
    // less than two pixels apart show as one: a long run's plot draws a few
    // hundred bands at most (each costs the paint dearly), not a week's stops.
    const double pixel = view.x->max() / columns;
    std::array<QList<QPointF>, STOP_REASON_COUNT> bands;
    for (std::size_t i = 0; i < run.stops.size(); ++i) {
        const double from = timeline.stop_begins(i) / unit;
        const double to = std::max(timeline.stop_ends(i) / unit, from + pixel);
        QList<QPointF>& band = bands[static_cast<std::size_t>(run.stops[i].reason)];
        if (!band.isEmpty() && from - band.back().x() < 2 * pixel) {
            band[band.size() - 2].setX(to);
            band.back().setX(to);
            continue;
        }
        band.append({{from, 0}, {from, 100}, {to, 100}, {to, 0}});
    }
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
        view.band_edges[i]->replace(bands[i]);
        show_in_legend(view.chart, view.bands[i], !bands[i].isEmpty());
    }

    QList<QPointF> actions;
    for (const RunRecord::Action& action : run.actions)
        actions.append({timeline.at_action(action) / unit, 100});
    view.actions->replace(actions);
    show_in_legend(view.chart, view.actions, !actions.isEmpty());

    // The figures.
    const RunFigures f = figures(run, now);
    std::vector<std::pair<QString, QString>> rows;
    rows.emplace_back(QStringLiteral("Run"), run_title(run, line_.base_line_speed));
    const bool ran = run.ticks > 0;
    rows.emplace_back(QStringLiteral("Running time"), duration(f.running_s));
    rows.emplace_back(QStringLiteral("Standing time"), duration(f.standing_s));
    rows.emplace_back(
        QStringLiteral("Availability"),
        ran ? QStringLiteral("%1 %").arg(f.availability * 100, 0, 'f', 1) : QStringLiteral("Not run"));
    rows.emplace_back(QStringLiteral("Devices packed"), QString::number(run.devices));
    rows.emplace_back(QStringLiteral("Cartons closed"), QString::number(run.cartons));
    rows.emplace_back(QStringLiteral("Cases closed"), QString::number(run.cases));
    rows.emplace_back(QStringLiteral("Pallets completed"), QString::number(run.pallets));
    rows.emplace_back(QStringLiteral("Throughput while running"),
                      ran ? QStringLiteral("%1 devices/min at a set %2 devices/min")
                                .arg(f.throughput, 0, 'f', 1)
                                .arg(f.set_speed, 0, 'f', 1)
                          : QStringLiteral("Not run"));
    rows.emplace_back(QStringLiteral("First stop"),
                      f.first_stop
                          ? QStringLiteral("%1, after %2")
                                .arg(qstr(row(f.first_stop->reason).text), duration(timeline.stop_begins(0)))
                          : QStringLiteral("None"));
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
        const RunFigures::ByReason& by = f.by_reason[i];
        rows.emplace_back(qstr(STOP_REASONS[i].text),
                          by.count == 0
                              ? QStringLiteral("No stop")
                              : QStringLiteral("%1 %2, standing %3 in all, longest %4")
                                    .arg(by.count)
                                    .arg(by.count == 1 ? QStringLiteral("stop") : QStringLiteral("stops"))
                                    .arg(duration(by.standing_s), duration(by.longest_s)));
    }
    if (run.stops_not_kept > 0)
        rows.emplace_back(QStringLiteral("Stops counted but not timed"), QString::number(run.stops_not_kept));
    for (const ActionName& action : ACTION_NAMES)
        rows.emplace_back(QString::fromLatin1(action.name), QString::number(f.actions_of(action.kind)));
    if (run.actions_not_kept > 0)
        rows.emplace_back(QStringLiteral("Actions not counted by kind"),
                          QString::number(run.actions_not_kept));
    if (present) {
        const SupplyForecast supplies = supply_forecast_();
        for (const auto& [name, forecast] : supplies)
            rows.emplace_back(QStringLiteral("Forecast: ") + name, forecast);
    }

    view.table->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        set_cell(view.table, static_cast<int>(r), 0, rows[r].first);
        set_cell(view.table, static_cast<int>(r), 1, rows[r].second);
    }
    view.table->resizeColumnToContents(0);
}
