// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_record_window.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QAbstractItemView>
#include <QAction>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QVBoxLayout>

#include <QValueAxis>

#include "commands.h"
#include "line_texts.h"
#include "panel_texts.h"
#include "screen_fit.h"
#include "supplies.h"
#include "widgets.h"

using namespace tolvane;

namespace {

using line_texts::duration;

// The line's speed has no bound (a double overflows to infinity after enough
// presses of Speed +10%), so past a billion a figure says only that.
constexpr double MOST = 1e9;

// A figure with `decimals` decimals, in the user's locale's way.
QString amount(double value, int decimals)
{
    if (!(value < MOST))
        return QCoreApplication::translate("RunRecordWindow", "more than %1").arg(local_fixed(MOST, 0));
    return local_fixed(value, decimals);
}

// Forecast points at most, whatever the devices on the line.
constexpr long FORECAST_POINTS = 400;

double percent(int level, std::size_t series)
{
    return 100.0 * level / supply(static_cast<Series>(series)).capacity;
}

// The operator's reaction times in the order it served with them: "1 min 0
// s, then 5 min 0 s".
QString reaction_times(const RunRecord::Run& run)
{
    QString times;
    for (double seconds : run.operator_reactions)
        times = times.isEmpty() ? line_texts::duration(seconds)
                                : QCoreApplication::translate("RunRecordWindow", "%1, then %2",
                                                              "reaction times, the next")
                                      .arg(times, line_texts::duration(seconds));
    return times;
}

// "Run 2: 4-Pack, mean set speed 120 %": the set speed is a mean over the
// seconds the line ran. A run from a set-up other than the defaults is
// named after it: "Run 3: Cartons nearly out, 4-Pack, 121 %"; one an
// operator served says so: "..., operator after 1 min".
QString run_title(const RunRecord::Run& run, int base_speed)
{
    QString title;
    if (set_up_name(run.set_up))
        title = QCoreApplication::translate("RunRecordWindow", "Run %1: %2")
                    .arg(QString::number(run.number), line_texts::set_up_title(run.set_up));
    else if (const std::optional<double> mean = mean_set_speed(run))
        title = QCoreApplication::translate("RunRecordWindow", "Run %1: %2, mean set speed %3 %")
                    .arg(QString::number(run.number), line_texts::mode(run.mode),
                         amount(*mean / base_speed * 100, 0));
    else
        title = QCoreApplication::translate("RunRecordWindow", "Run %1: %2")
                    .arg(QString::number(run.number), line_texts::mode(run.mode));
    if (!run.operator_reactions.empty())
        title = QCoreApplication::translate("RunRecordWindow", "%1, operator after %2",
                                            "a run's title, the operator's reaction times")
                    .arg(title, reaction_times(run));
    return title;
}

// The six levels of a run in plot time (divided by `unit`), as percentages:
// joined from tick to tick while the line runs, flat while it stands, with
// a step at each supply action kept. Inside a merged sample its least and
// most stand for whatever happened there, steps included.
std::array<QList<QPointF>, SERIES> level_points(const RunRecord::Run& run, double now, double unit)
{
    std::array<QList<QPointF>, SERIES> points;
    std::array<double, SERIES> held{};  // each level as last drawn
    auto hold = [&](double at) {
        for (std::size_t s = 0; s < SERIES; ++s)
            points[s].append({at / unit, held[s]});
    };
    auto step = [&](double at, const Levels& to) {
        hold(at);
        for (std::size_t s = 0; s < SERIES; ++s)
            held[s] = percent(to[s], s);
        hold(at);
    };
    for (std::size_t s = 0; s < SERIES; ++s)
        held[s] = percent(run.start_levels[s], s);
    hold(0);

    // The actions and stop ends that came after tick `after` and no later
    // than tick `upto`, in the order they happened: a stop's actions before
    // the Start that ends it.
    std::size_t action = 0;
    std::size_t stop = 0;
    auto events = [&](long after, long upto) {
        while (action < run.actions.size() || stop < run.stops.size()) {
            const long action_tick = action < run.actions.size() ? run.actions[action].tick : LONG_MAX;
            const long stop_tick = stop < run.stops.size() ? run.stops[stop].tick : LONG_MAX;
            if (std::min(action_tick, stop_tick) > upto)
                return;
            if (action < run.actions.size() && action_tick <= stop_tick) {
                const RunRecord::Action& a = run.actions[action++];
                if (a.tick >= after)
                    step(a.at, a.after);
            } else {
                const RunRecord::Stop& st = run.stops[stop++];
                if (st.tick >= after && st.stood)
                    hold(stop_ends(st, now));
            }
        }
    };

    long after = 0;  // the last tick drawn: events before it lie inside a merged sample
    for (const RunRecord::Sample& sample : run.samples) {
        events(after, sample.first_tick - 1);
        for (std::size_t s = 0; s < SERIES; ++s) {
            const RunRecord::Span span = sample.levels[s];
            if (span.min == span.max) {
                held[s] = percent(span.min, s);
                points[s].append({sample.first_at / unit, held[s]});
                continue;
            }
            // Least and most, in the order that continues the line from the last.
            const double low = percent(span.min, s);
            const double high = percent(span.max, s);
            const bool falling = std::abs(held[s] - high) < std::abs(held[s] - low);
            points[s].append({sample.first_at / unit, falling ? high : low});
            held[s] = falling ? low : high;
            points[s].append({sample.last_at / unit, held[s]});
        }
        after = sample.last_tick;
    }
    events(after, LONG_MAX);
    if (run.standing_for)
        hold(plot_now(run, now));
    return points;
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

// A series changes only where the run did: not at all when its points are
// the same (a chart redraws every series given new points, and works out
// the shape of the whole line again). Qt Charts recomputes a line's whole
// geometry for an appended point as for a replaced list, and once for each
// point appended, so a changed list is replaced whole.
void set_points(QXYSeries* series, const QList<QPointF>& points)
{
    if (series->points() != points)
        series->replace(points);
}

// A legend entry's mark: a short line in a series' pen, a patch of a band's
// brush, or the supply actions' triangle.
class Swatch : public QWidget {
public:
    enum Kind { LINE, PATCH, TRIANGLE, DIAMOND };
    explicit Swatch(Kind kind) : kind_(kind) { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }
    void set_pen(const QPen& pen)
    {
        pen_ = pen;
        update();
    }
    void set_brush(const QBrush& brush)
    {
        brush_ = brush;
        update();
    }
    QSize sizeHint() const override
    {
        const int height = fontMetrics().height();
        return {2 * height, height};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(1, 2, -1, -2);
        switch (kind_) {
            case LINE:
                painter.setPen(pen_);
                painter.drawLine(QPointF(box.left(), box.center().y()),
                                 QPointF(box.right(), box.center().y()));
                break;
            case PATCH:
                painter.fillRect(box, brush_);
                break;
            case TRIANGLE: {
                const double side = box.height() * 0.8;
                const QPointF c = box.center();
                painter.setPen(Qt::NoPen);
                painter.setBrush(brush_);
                painter.drawPolygon(QPolygonF({c + QPointF(0, -side / 2), c + QPointF(side / 2, side / 2),
                                               c + QPointF(-side / 2, side / 2)}));
                break;
            }
            case DIAMOND: {
                const double half = box.height() * 0.45;
                const QPointF c = box.center();
                painter.setPen(Qt::NoPen);
                painter.setBrush(brush_);
                painter.drawPolygon(QPolygonF({c + QPointF(0, -half), c + QPointF(half, 0),
                                               c + QPointF(0, half), c + QPointF(-half, 0)}));
                break;
            }
        }
    }

private:
    Kind kind_;
    QPen pen_;
    QBrush brush_;
};

// A table's header whose labels are written at the full strength of the
// button text: some styles (Adwaita) write them at half strength, which
// reads at less than 4.5:1 on any background. The section is the style's.
class PlainHeader : public QHeaderView {
public:
    PlainHeader() : QHeaderView(Qt::Horizontal) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override
    {
        QStyleOptionHeader option;
        initStyleOption(&option);
        initStyleOptionForIndex(&option, logical_index);
        option.rect = rect;
        style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
        style()->drawItemText(painter, style()->subElementRect(QStyle::SE_HeaderLabel, &option, this),
                              static_cast<int>(option.textAlignment), option.palette, isEnabled(),
                              option.text, QPalette::ButtonText);
    }
};

}  // namespace

QString RunRecordWindow::series_name(std::size_t series)
{
    return line_texts::translated(supply(static_cast<Series>(series)).series_name);
}

struct RunRecordWindow::RunView {
    // An entry of the legend: its swatch and its name, shown while the plot
    // has what it names.
    struct Key {
        QWidget* entry = nullptr;
        Swatch* swatch = nullptr;
    };
    // A stop band as drawn, in the axis' units, for its label.
    struct Band {
        double from;
        double to;
        std::size_t reason;
    };
    QWidget* column = nullptr;
    QWidget* plot = nullptr;  // the chart and its legend, as Copy takes them
    QWidget* legend = nullptr;
    QChartView* view = nullptr;
    QChart* chart = nullptr;
    QValueAxis* x = nullptr;
    QValueAxis* y = nullptr;
    std::array<QLineSeries*, SERIES> levels{};
    std::array<QLineSeries*, SERIES> forecast{};
    std::array<QLineSeries*, STOP_REASON_COUNT> band_edges{};
    std::array<QAreaSeries*, STOP_REASON_COUNT> bands{};
    QScatterSeries* actions = nullptr;
    QScatterSeries* warnings = nullptr;  // an exercise's, for the debrief
    QTableWidget* table = nullptr;
    int drawn_number = 0;   // the finished run drawn, if any
    double drawn_unit = 0;  // and the unit of its time axis
    // The legend, of widgets of the program's own: the levels, the forecast,
    // each reason's stop band and the supply actions.
    std::array<Key, SERIES> level_keys{};
    Key forecast_key;
    std::array<Key, STOP_REASON_COUNT> band_keys{};
    Key action_key;
    Key warning_key;
    std::vector<Band> drawn_bands;
    std::vector<QGraphicsSimpleTextItem*> band_labels;  // reused from draw to draw

    Key add_key(FlowRow* row, Swatch::Kind kind, const QString& name)
    {
        Key key;
        key.entry = new QWidget;
        key.entry->setObjectName(QStringLiteral("legend_entry"));
        auto* layout = new QHBoxLayout(key.entry);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        key.swatch = new Swatch(kind);
        layout->addWidget(key.swatch);
        layout->addWidget(new QLabel(name));
        row->add(key.entry, 12);
        return key;
    }

    RunView(const QString& plot_name, const QString& table_name)
    {
        column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        build_chart();
        layout->addWidget(build_plot(plot_name), 3);
        layout->addWidget(build_table(table_name), 2);
    }

    // The levels, their forecast, the stops' bands, the actions and warnings.
    void build_chart()
    {
        chart = new QChart;
        chart->setAnimationOptions(QChart::NoAnimation);
        chart->legend()->hide();
        chart->setMargins(QMargins(4, 4, 4, 4));
        x = new QValueAxis;
        x->setLabelFormat(QStringLiteral("%g"));
        y = new QValueAxis;
        y->setRange(0, 100);
        y->setLabelFormat(QStringLiteral("%.0f"));
        y->setTitleText(tr("% of capacity"));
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
            bands[i]->setName(line_texts::short_name(static_cast<StopReason>(i)));
            add(bands[i]);
        }
        for (std::size_t i = 0; i < SERIES; ++i) {
            levels[i] = new QLineSeries;
            levels[i]->setName(series_name(i));
            add(levels[i]);
        }
        for (std::size_t i = 0; i < SERIES; ++i) {
            forecast[i] = new QLineSeries;
            forecast[i]->setName(tr("Forecast: %1").arg(series_name(i)));
            add(forecast[i]);
        }
        actions = new QScatterSeries;
        actions->setName(tr("Supply actions"));
        actions->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
        actions->setMarkerSize(9);
        add(actions);
        warnings = new QScatterSeries;
        warnings->setName(tr("Warnings"));
        warnings->setMarkerShape(QScatterSeries::MarkerShapeRotatedRectangle);
        warnings->setMarkerSize(9);
        add(warnings);
    }

    // The chart with its legend below it.
    QWidget* build_plot(const QString& plot_name)
    {
        plot = new QWidget;
        auto* plot_layout = new QVBoxLayout(plot);
        plot_layout->setContentsMargins(0, 0, 0, 4);
        view = new QChartView(chart);
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumSize(360, 240);
        view->setAccessibleName(plot_name);
        plot_layout->addWidget(view, 1);
        // The legend below the plot, wrapping as the plot narrows: every
        // name whole, in any language.
        auto* legend = new QWidget;
        legend->setObjectName(QStringLiteral("legend"));
        this->legend = legend;
        legend->setAccessibleName(tr("Legend"));
        auto* keys = new FlowRow;
        keys->setContentsMargins(8, 0, 8, 0);
        legend->setLayout(keys);
        for (std::size_t i = 0; i < SERIES; ++i)
            level_keys[i] = add_key(keys, Swatch::LINE, series_name(i));
        forecast_key = add_key(keys, Swatch::LINE, tr("Forecast ahead"));
        for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i)
            band_keys[i] = add_key(keys, Swatch::PATCH, line_texts::short_name(static_cast<StopReason>(i)));
        action_key = add_key(keys, Swatch::TRIANGLE, tr("Supply actions"));
        warning_key = add_key(keys, Swatch::DIAMOND, tr("Warnings"));
        plot_layout->addWidget(legend);
        return plot;
    }

    QWidget* build_table(const QString& table_name)
    {
        table = new QTableWidget(0, 2);
        table->setHorizontalHeader(new PlainHeader);
        table->setHorizontalHeaderLabels({tr("Figure"), tr("Value")});
        table->verticalHeader()->hide();
        table->horizontalHeader()->setStretchLastSection(true);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        // A value longer than its column wraps onto a second line rather
        // than being cut off (German's are long).
        table->setWordWrap(true);
        table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
        table->setAccessibleName(table_name);
        return table;
    }
};

RunRecordWindow::RunRecordWindow(const RunRecord& record, const PackagingLine& line,
                                 std::function<double()> clock,
                                 std::function<SupplyForecast()> supply_forecast, Commands commands,
                                 QMenu* help, QWidget* parent)
    : QWidget(parent, Qt::Window),
      record_(record),
      line_(line),
      clock_(std::move(clock)),
      supply_forecast_(std::move(supply_forecast))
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

    present_ = std::make_unique<RunView>(tr("Plot of the levels over this run"), tr("Figures of this run"));
    this_run_ = new QLabel(tr("This run"));

    compared_ = std::make_unique<RunView>(tr("Plot of the levels over the finished run"),
                                          tr("Figures of the finished run"));
    build_choice(commands, help);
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
    for (RunView* view : {present_.get(), compared_.get()})
        QObject::connect(view->chart, &QChart::plotAreaChanged, this,
                         [this, view] { place_band_labels(*view); });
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
void RunRecordWindow::build_choice(const Commands& commands, QMenu* help)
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
    addActions({commands.copy, commands.copy_levels, commands.close});
    auto* copy_button = new QPushButton;
    bind_button(copy_button, commands.copy);
    choose->addWidget(copy_button);
    auto* levels_button = new QPushButton;
    bind_button(levels_button, commands.copy_levels);
    choose->addWidget(levels_button);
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
    for (QWidget* part : std::initializer_list<QWidget*>{this_run_, present_->column, choose_, no_finished_,
                                                         compared_->column})
        sides_->removeWidget(part);
    const int column = stacked ? 0 : 1;
    const int below = stacked ? 2 : 0;                 // the row of the compared run's heading
    sides_->addWidget(this_run_, 0, 0, Qt::AlignTop);  // level with "Compare with"
    sides_->addWidget(present_->column, 1, 0);
    sides_->addWidget(choose_, below, column);
    sides_->addWidget(no_finished_, below + 1, column);
    sides_->addWidget(compared_->column, below + 1, column);
    for (int i = 0; i < 4; ++i)
        sides_->setRowStretch(i, i % 2 == 1 && (stacked || i == 1) ? 1 : 0);
    sides_->setColumnStretch(0, 1);
    sides_->setColumnStretch(1, stacked ? 0 : 1);
}

RunRecordWindow::~RunRecordWindow() = default;

QChart* RunRecordWindow::chart(Side side) const { return (side == PRESENT ? present_ : compared_)->chart; }

QWidget* RunRecordWindow::legend(Side side) const { return (side == PRESENT ? present_ : compared_)->legend; }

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

// The run chosen to compare with, if any.
const RunRecord::Run* RunRecordWindow::chosen_run() const
{
    for (const RunRecord::Run& run : record_.finished())
        if (run.number == compare_->currentData().toInt())
            return &run;
    return nullptr;
}

QString RunRecordWindow::figures_text() const
{
    const double now = clock_();
    const SupplyForecast supplies = supply_forecast_();
    // An exercise's score in columns of its own, where either run is one.
    const RunRecord::Run* compared = chosen_run();
    const bool exercise = record_.current().exercise || (compared && compared->exercise);
    std::vector<std::vector<std::pair<QString, QString>>> runs = {
        figure_columns(record_.current(), now, supplies, true, exercise)};
    if (compared)
        runs.push_back(figure_columns(*compared, now, supplies, false, exercise));
    // A cell holds no tab or line break of its own.
    auto cell = [](QString text) {
        return text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    };
    QStringList header;
    for (const auto& column : runs.front())
        header.append(cell(column.first));
    QString text = header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const auto& run : runs) {
        QStringList cells;
        for (const auto& column : run)
            cells.append(cell(column.second));
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

// Each plot with its run's title above it, side by side. The clipboard is
// not a file: nothing is written.
QImage RunRecordWindow::plots_image() const
{
    std::vector<std::pair<QString, QImage>> plots = {
        {run_title(record_.current(), line_.base_line_speed), present_->plot->grab().toImage()}};
    if (const RunRecord::Run* compared = chosen_run())
        plots.emplace_back(run_title(*compared, line_.base_line_speed), compared_->plot->grab().toImage());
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
    std::vector<const RunRecord::Run*> runs = {&record_.current()};
    if (const RunRecord::Run* compared = chosen_run())
        runs.push_back(compared);
    for (const RunRecord::Run* run : runs)
        if (const std::optional<Score> s = score(*run, clock_()))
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
    const RunRecord::Run& run = record_.current();
    auto cell = [](QString text) { return text.replace(QLatin1Char('\t'), QLatin1Char(' ')); };
    QStringList header = {tr("Line time (s)")};
    for (std::size_t s = 0; s < SERIES; ++s)
        header.append(cell(series_name(s)));
    header.append(tr("Stop in force"));
    QString text = header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    auto row = [&](double at, const Levels& levels, const QString& stop) {
        QStringList cells = {local_fixed(at, 1)};
        for (int level : levels)
            cells.append(QString::number(level));
        cells.append(stop);
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    };
    std::size_t stop = 0;
    for (const RunRecord::Sample& sample : run.samples) {
        while (stop < run.stops.size() && run.stops[stop].tick < sample.last_tick)
            ++stop;
        const bool stopped = stop < run.stops.size() && run.stops[stop].tick == sample.last_tick;
        row(sample.last_at, sample.last, stopped ? line_texts::status(run.stops[stop].reason) : QString());
    }
    if (run.standing_for && !run.samples.empty())
        row(plot_now(run, clock_()), run.samples.back().last, line_texts::status(*run.standing_for));
    return text;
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

// The plots take the window's light or dark look. The levels have hues told
// apart with the common colour-vision deficiencies too (Okabe and Ito's), lit
// up on a dark background until they read on it; the IFUs, whose line lies on
// the cases' for most of a run, are twice as wide (dotted or dashed lines
// would tell them apart as well, but cost a week's plot ten times its paint).
// Each forecast is its level's colour, dashed. The stop bands are grey, so
// that no band has a level's colour. The tables write in a text colour that
// reads on their background in every palette state.
void RunRecordWindow::follow_theme()
{
    const QColor base = palette().color(QPalette::Base);
    for (RunView* view : {present_.get(), compared_.get()}) {
        view->chart->setTheme(base.lightness() < 128 ? QChart::ChartThemeDark : QChart::ChartThemeLight);
        view->chart->setBackgroundBrush(palette().brush(QPalette::Base));
        for (std::size_t i = 0; i < SERIES; ++i) {
            QPen pen(level_colour(static_cast<Series>(i), base), i == IFUS ? 2 : 1);
            view->levels[i]->setPen(pen);
            view->level_keys[i].swatch->set_pen(pen);
            pen.setStyle(Qt::DashLine);
            pen.setWidth(1);
            view->forecast[i]->setPen(pen);
        }
        view->forecast_key.swatch->set_pen(QPen(palette().color(QPalette::Text), 1, Qt::DashLine));
        // A mid grey, apart from black and white alike, a shade for each
        // reason; each wide enough band is named on the plot too (a hatching
        // would tell them apart without names, but costs a week's plot more
        // than ten times its paint).
        for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
            const QColor shade(0x80, 0x80, 0x80, 50 + 18 * static_cast<int>(i));
            view->bands[i]->setBrush(shade);
            view->bands[i]->setPen(Qt::NoPen);
            view->band_keys[i].swatch->set_brush(shade);
        }
        for (QGraphicsSimpleTextItem* label : view->band_labels)
            label->setBrush(palette().color(QPalette::Text));
        view->actions->setColor(palette().color(QPalette::WindowText));
        view->actions->setBorderColor(palette().color(QPalette::WindowText));
        view->action_key.swatch->set_brush(palette().color(QPalette::WindowText));
        const QColor warned = warning_colour(palette().color(QPalette::Base));
        view->warnings->setColor(warned);
        view->warnings->setBorderColor(warned);
        view->warning_key.swatch->set_brush(warned);
        // The figures read in a disabled window too.
        view->table->setPalette(
            readable_palette(palette(), {QPalette::Active, QPalette::Inactive, QPalette::Disabled}));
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
    for (const RunRecord::Run& run : finished) {
        const QString title = run_title(run, line_.base_line_speed);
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
    compared_->column->setVisible(compared != nullptr);

    // The forecast continues the present run from now to the stop it
    // predicts; an exercise under way may hide it.
    const double now = clock_();
    const std::optional<ExerciseRecord>& exercise = record_.current().exercise;
    const bool hidden = exercise && !exercise->over && !exercise->goal.help;
    const std::vector<LevelPoint> ahead =
        hidden ? std::vector<LevelPoint>{}
               : forecast_levels(line_, std::max<long>(1, line_.total_infeed_devices() / FORECAST_POINTS));
    double end = plot_now(record_.current(), now);
    if (!ahead.empty())
        end += ahead.back().tick * UPDATE_MS / 1000.0;
    if (compared)
        end = std::max(end, plot_now(*compared, now));
    const double unit = set_time_axis(end);
    draw(*present_, record_.current(), ahead, now, unit);
    // A finished run does not change: drawn again only in another unit.
    if (compared && (compared->number != compared_->drawn_number || unit != compared_->drawn_unit)) {
        draw(*compared_, *compared, {}, now, unit);
        compared_->drawn_number = compared->number;
        compared_->drawn_unit = unit;
    }
}

// Both plots on one time axis from 0 to `end` seconds, in seconds, minutes
// or hours as the runs are long, with some five gridlines a round number
// apart. Returns the unit.
double RunRecordWindow::set_time_axis(double end)
{
    // However far off the forecast's stop (a vanishing speed puts it past
    // any number), the axis has a finite range.
    end = std::min(end, 1e15);
    const double unit = end <= 180 ? 1 : end <= 3 * 3600 ? 60 : 3600;
    const double span = std::max(end / unit, 10.0);
    const double magnitude = std::pow(10, std::floor(std::log10(span / 5)));
    double step = magnitude;
    for (double factor : {2.0, 5.0, 10.0})
        if (span / step > 6)
            step = magnitude * factor;
    for (RunView* view : {present_.get(), compared_.get()}) {
        view->x->setTitleText(unit == 1    ? tr("Line time (s)")
                              : unit == 60 ? tr("Line time (min)")
                                           : tr("Line time (h)"));
        view->x->setTickType(QValueAxis::TicksDynamic);
        view->x->setTickAnchor(0);
        view->x->setTickInterval(step);
        view->x->setRange(0, std::ceil(span / step) * step);
    }
    return unit;
}

void RunRecordWindow::draw(RunView& view, const RunRecord::Run& run, const std::vector<LevelPoint>& ahead,
                           double now, double unit)
{
    const int columns = std::max(200, static_cast<int>(view.chart->plotArea().width()));
    draw_levels(view, run, ahead, now, unit, columns);
    draw_stops(view, run, now, unit, columns);
    draw_actions(view, run, unit);
    fill_table(view, run, now, &run == &record_.current());
}

void RunRecordWindow::draw_levels(RunView& view, const RunRecord::Run& run,
                                  const std::vector<LevelPoint>& ahead, double now, double unit, int columns)
{
    const std::array<QList<QPointF>, SERIES> levels = level_points(run, now, unit);
    const double start = plot_now(run, now);
    bool ahead_shown = false;
    for (std::size_t s = 0; s < SERIES; ++s) {
        set_points(view.levels[s], thin(levels[s], view.x->max(), columns));
        QList<QPointF> forecast;
        forecast.reserve(static_cast<qsizetype>(ahead.size()));
        for (const LevelPoint& point : ahead) {
            const double at = (start + point.tick * UPDATE_MS / 1000.0) / unit;
            if (at <= view.x->max())
                forecast.append({at, percent(point.levels[s], s)});
        }
        ahead_shown = ahead_shown || !forecast.isEmpty();
        set_points(view.forecast[s], forecast);
    }
    view.forecast_key.entry->setVisible(ahead_shown);
}

// A band a stop, from the stop to the next Start, in its reason's shade; at
// least a pixel wide, however short the standing. Bands of one reason less
// than two pixels apart show as one: a long run's plot draws a few hundred
// bands at most (each costs the paint dearly), not a week's stops.
void RunRecordWindow::draw_stops(RunView& view, const RunRecord::Run& run, double now, double unit,
                                 int columns)
{
    const double pixel = view.x->max() / columns;
    std::array<QList<QPointF>, STOP_REASON_COUNT> bands;
    for (const RunRecord::Stop& stop : run.stops) {
        const double from = stop.at / unit;
        const double to = std::max(stop_ends(stop, now) / unit, from + pixel);
        QList<QPointF>& band = bands[static_cast<std::size_t>(stop.reason)];
        if (!band.isEmpty() && from - band.back().x() < 2 * pixel) {
            band[band.size() - 2].setX(to);
            band.back().setX(to);
            continue;
        }
        band.append({{from, 0}, {from, 100}, {to, 100}, {to, 0}});
    }
    view.drawn_bands.clear();
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
        set_points(view.band_edges[i], bands[i]);
        view.band_keys[i].entry->setVisible(!bands[i].isEmpty());
        for (qsizetype b = 0; b < bands[i].size(); b += 4)
            view.drawn_bands.push_back({bands[i][b].x(), bands[i][b + 2].x(), i});
    }
    place_band_labels(view);
}

// Each band wide enough for it carries its reason's short name at the top of
// the plot, across the band or, where the band is narrower than the name,
// upright in it; so bands are told apart without their shade. Placed again
// whenever the plot's area changes. There are at most as many names as fit
// side by side across the plot.
void RunRecordWindow::place_band_labels(RunView& view)
{
    const QRectF area = view.chart->plotArea();
    const double span = view.x->max() - view.x->min();
    const QFontMetricsF metrics(font());
    std::size_t used = 0;
    for (const RunView::Band& band : view.drawn_bands) {
        if (!(span > 0) || area.width() <= 0)
            break;
        const QString name = line_texts::short_name(static_cast<StopReason>(band.reason));
        const double length = metrics.horizontalAdvance(name);
        const double width = (band.to - band.from) / span * area.width();
        const bool across = width >= length + 6;
        if (!across && (width < metrics.height() + 2 || area.height() < length + 8))
            continue;
        if (used == view.band_labels.size()) {
            auto* label = new QGraphicsSimpleTextItem(view.chart);
            label->setBrush(palette().color(QPalette::Text));
            view.band_labels.push_back(label);
        }
        QGraphicsSimpleTextItem* label = view.band_labels[used++];
        label->setFont(font());
        label->setText(name);
        const double middle = area.left() + ((band.from + band.to) / 2 - view.x->min()) / span * area.width();
        // Upright, the name reads from the bottom up and ends at the top.
        label->setRotation(across ? 0 : -90);
        label->setPos(across ? QPointF(middle - length / 2, area.top() + 2)
                             : QPointF(middle - metrics.height() / 2, area.top() + 4 + length));
        label->show();
    }
    for (; used < view.band_labels.size(); ++used)
        view.band_labels[used]->hide();
}

// Refills, clearings and pallet replacements: triangles along the top.
// Past the record's bound they are counted but no longer kept: the legend
// says up to when they are marked.
void RunRecordWindow::draw_actions(RunView& view, const RunRecord::Run& run, double unit)
{
    QList<QPointF> actions;
    for (const RunRecord::Action& action : run.actions)
        actions.append({action.at / unit, 100});
    set_points(view.actions, actions);
    view.action_key.entry->setVisible(!actions.isEmpty());
    // An exercise's debrief: where each box began to warn, along the top
    // below the actions, so that a refill that came too late shows.
    QList<QPointF> warnings;
    if (run.exercise)
        for (const RunRecord::Warning& warning : run.warnings)
            warnings.append({warning.at / unit, 94});
    set_points(view.warnings, warnings);
    view.warning_key.entry->setVisible(!warnings.isEmpty());
    view.action_key.entry->findChild<QLabel*>()->setText(
        run.actions_not_kept > 0 ? tr("Supply actions, marked up to %1").arg(duration(run.actions.back().at))
                                 : tr("Supply actions"));
}

// The figures of the run, a row each.
void RunRecordWindow::fill_table(RunView& view, const RunRecord::Run& run, double now, bool present)
{
    const RunFigures f = figures(run, now);
    const bool ran = run.ticks > 0;
    const QString not_run = tr("Not run");
    std::vector<std::pair<QString, QString>> rows;
    rows.emplace_back(tr("Run"), run_title(run, line_.base_line_speed));
    rows.emplace_back(tr("Running time"), duration(f.running_s));
    rows.emplace_back(tr("Standing time"), duration(f.standing_s));
    rows.emplace_back(tr("Availability"), !ran             ? not_run
                                          : f.availability ? tr("%1 %").arg(amount(*f.availability * 100, 1))
                                                           : tr("Not measurable yet"));
    rows.emplace_back(tr("Devices packed"), QString::number(run.devices));
    rows.emplace_back(tr("Cartons closed"), QString::number(run.cartons));
    rows.emplace_back(tr("Cases closed"), QString::number(run.cases));
    rows.emplace_back(tr("Pallets completed"), QString::number(run.pallets));
    rows.emplace_back(tr("Throughput while running"),
                      !ran           ? not_run
                      : f.throughput ? tr("%1 devices/min at a mean set speed of %2 devices/min")
                                           .arg(amount(*f.throughput, 1), amount(*f.mean_set_speed, 1))
                                     : tr("Not measurable: the line has not run a second"));
    rows.emplace_back(tr("First stop"), f.first_stop ? tr("%1, after %2", "a stop, after how long")
                                                           .arg(line_texts::status(f.first_stop->reason),
                                                                duration(f.first_stop->tick_at))
                                                     : tr("None"));
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
        const RunRecord::ByReason& by = f.by_reason[i];
        rows.emplace_back(line_texts::status(static_cast<StopReason>(i)),
                          by.count == 0 ? tr("No stop")
                                        : tr("%n stops, standing %1 in all, longest %2", nullptr, by.count)
                                              .arg(duration(by.standing_s), duration(by.longest_s)));
    }
    if (run.stops_not_kept > 0)
        rows.emplace_back(tr("Stops not shown in the plot"), QString::number(run.stops_not_kept));
    for (const Supply& s : SUPPLIES)
        rows.emplace_back(line_texts::translated(s.action_name),
                          QString::number(run.action_counts[static_cast<std::size_t>(s.event)]));
    if (run.actions_not_kept > 0)
        rows.emplace_back(tr("Supply actions not shown in the plot"), QString::number(run.actions_not_kept));
    if (present) {
        const SupplyForecast supplies = supply_forecast_();
        for (const auto& [name, forecast] : supplies)
            rows.emplace_back(tr("Forecast: %1").arg(name), forecast);
    }
    // An exercise's score, below the run's figures.
    if (const std::optional<Score> s = score(run, now))
        for (const auto& row : panel_texts::score_rows(*s))
            rows.push_back(row);

    view.table->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        set_cell(view.table, static_cast<int>(r), 0, rows[r].first);
        set_cell(view.table, static_cast<int>(r), 1, rows[r].second);
    }
    view.table->resizeColumnToContents(0);
}

// A run's figures as a spreadsheet takes them: a column each, numbers as
// numbers (in the user's locale, no thousands separator; times in seconds,
// shares in percent), words in columns of their own, empty where a figure
// cannot be measured.
std::vector<std::pair<QString, QString>> RunRecordWindow::figure_columns(const RunRecord::Run& run,
                                                                         double now,
                                                                         const SupplyForecast& supplies,
                                                                         bool present, bool exercise) const
{
    const RunFigures f = figures(run, now);
    auto number = [](std::optional<double> value, int decimals) {
        return value && std::isfinite(*value) ? local_fixed(*value, decimals) : QString();
    };
    auto percent = [](std::optional<double> share) {
        return share ? std::optional<double>(*share * 100) : std::nullopt;
    };
    std::vector<std::pair<QString, QString>> columns;
    auto add = [&columns](const QString& header, const QString& cell) { columns.emplace_back(header, cell); };
    add(tr("Run"), QString::number(run.number));
    add(tr("Mode"), line_texts::mode(run.mode));
    add(tr("Set-up"), QString::fromStdString(write_set_up(run.set_up)));
    QStringList reactions;
    for (double seconds : run.operator_reactions)
        reactions.append(local_fixed(seconds, 0));
    add(tr("Operator's reaction time (s)"), reactions.join(QStringLiteral("; ")));
    const std::optional<double> mean = mean_set_speed(run);
    add(tr("Mean set speed (%)"),
        number(mean ? std::optional(*mean / line_.base_line_speed * 100) : std::nullopt, 1));
    add(tr("Running time (s)"), number(f.running_s, 1));
    add(tr("Standing time (s)"), number(f.standing_s, 1));
    add(tr("Availability (%)"), number(percent(f.availability), 1));
    add(tr("Devices packed"), QString::number(run.devices));
    add(tr("Cartons closed"), QString::number(run.cartons));
    add(tr("Cases closed"), QString::number(run.cases));
    add(tr("Pallets completed"), QString::number(run.pallets));
    add(tr("Throughput while running (devices/min)"), number(f.throughput, 1));
    add(tr("Mean set speed while running (devices/min)"), number(f.mean_set_speed, 1));
    add(tr("First stop"), f.first_stop ? line_texts::status(f.first_stop->reason) : QString());
    add(tr("First stop after (s)"), f.first_stop ? number(f.first_stop->tick_at, 1) : QString());
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
        const QString reason = line_texts::status(static_cast<StopReason>(i));
        const RunRecord::ByReason& by = f.by_reason[i];
        add(tr("%1: stops").arg(reason), QString::number(by.count));
        add(tr("%1: standing (s)").arg(reason), number(by.standing_s, 1));
        add(tr("%1: longest (s)").arg(reason), number(by.longest_s, 1));
    }
    add(tr("Stops not shown in the plot"), QString::number(run.stops_not_kept));
    for (const Supply& s : SUPPLIES)
        add(line_texts::translated(s.action_name),
            QString::number(run.action_counts[static_cast<std::size_t>(s.event)]));
    add(tr("Supply actions not shown in the plot"), QString::number(run.actions_not_kept));
    for (const auto& [name, forecast] : supplies)
        add(tr("Forecast: %1").arg(name), present ? forecast : QString());
    if (exercise)
        add_score_columns(columns, score(run, now));
    return columns;
}

// An exercise's score as numbers a spreadsheet takes; empty for a run that
// is no exercise.
void RunRecordWindow::add_score_columns(std::vector<std::pair<QString, QString>>& columns,
                                        const std::optional<Score>& s) const
{
    auto add = [&columns, &s](const QString& header, const std::function<QString(const Score&)>& cell) {
        columns.emplace_back(header, s ? cell(*s) : QString());
    };
    add(tr("Exercise: span (s)"), [](const Score& s) { return QString::number(s.goal.span); });
    add(tr("Exercise: standing allowed (s)"),
        [](const Score& s) { return QString::number(s.goal.standing); });
    add(tr("Exercise: forecasts shown"), [](const Score& s) { return s.goal.help ? tr("yes") : tr("no"); });
    add(tr("Exercise: done (s)"), [](const Score& s) { return local_fixed(s.done, 1); });
    add(tr("Exercise: goal reached"), [](const Score& s) {
        return !s.over || s.given_up ? QString() : s.passed ? tr("yes") : tr("no");
    });
    add(tr("Exercise: running (%)"),
        [](const Score& s) { return local_fixed(s.running_share.value_or(1) * 100, 1); });
    add(tr("Exercise: stops"), [](const Score& s) { return QString::number(s.stops); });
    add(tr("Exercise: warnings"), [](const Score& s) { return QString::number(s.warnings); });
    add(tr("Exercise: warnings answered"), [](const Score& s) { return QString::number(s.answered); });
    add(tr("Exercise: warnings missed"), [](const Score& s) { return QString::number(s.missed); });
    add(tr("Exercise: mean reaction (s)"),
        [](const Score& s) { return s.mean_reaction ? local_fixed(*s.mean_reaction, 1) : QString(); });
    add(tr("Exercise: worst reaction (s)"),
        [](const Score& s) { return s.worst_reaction ? local_fixed(*s.worst_reaction, 1) : QString(); });
    add(tr("Exercise: presses that changed nothing"),
        [](const Score& s) { return QString::number(s.unchanged_presses); });
    add(tr("Exercise: forecast asked (F7)"),
        [](const Score& s) { return QString::number(s.forecasts_asked); });
    add(tr("Exercise: time scales used"), [](const Score& s) {
        QStringList scales;
        for (int scale : s.scales)
            scales.append(QStringLiteral("x%1").arg(scale));
        return scales.join(QStringLiteral("; "));
    });
    add(tr("Exercise: try"), [](const Score& s) { return QString::number(s.tries); });
    add(tr("Par: reaction time (s)"), [](const Score& s) { return QString::number(s.goal.par); });
    add(tr("Par: stops"), [](const Score& s) { return QString::number(s.par.stops); });
    add(tr("Par: running (%)"), [](const Score& s) { return local_fixed(s.par.running_share * 100, 1); });
}
