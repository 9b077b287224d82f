// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_plot.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QAbstractItemView>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include "colours.h"
#include "flow_row.h"
#include "line_texts.h"
#include "supplies.h"

using namespace tolvane;
using line_texts::duration;
using run_figures::series_name;

namespace {

double percent(int level, std::size_t series)
{
    return 100.0 * level / supply(static_cast<Series>(series)).capacity;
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

}  // namespace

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

namespace {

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

RunPlot::Key RunPlot::add_key(FlowRow* row, int kind, const QString& name)
{
    Key key;
    key.entry = new QWidget;
    key.entry->setObjectName(QStringLiteral("legend_entry"));
    auto* layout = new QHBoxLayout(key.entry);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    key.swatch = new Swatch(static_cast<Swatch::Kind>(kind));
    layout->addWidget(key.swatch);
    layout->addWidget(new QLabel(name));
    row->add(key.entry, 12);
    return key;
}
RunPlot::RunPlot(const QString& plot_name, const QString& table_name)
{
    column_ = new QWidget;
    auto* layout = new QVBoxLayout(column_);
    layout->setContentsMargins(0, 0, 0, 0);
    build_chart();
    layout->addWidget(build_plot(plot_name), 3);
    layout->addWidget(build_table(table_name), 2);
}
// The levels, their forecast, the stops' bands, the actions and warnings.
void RunPlot::build_chart()
{
    chart_ = new QChart;
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->legend()->hide();
    chart_->setMargins(QMargins(4, 4, 4, 4));
    x_ = new QValueAxis;
    x_->setLabelFormat(QStringLiteral("%g"));
    y_ = new QValueAxis;
    y_->setRange(0, 100);
    y_->setLabelFormat(QStringLiteral("%.0f"));
    y_->setTitleText(tr("% of capacity"));
    chart_->addAxis(x_, Qt::AlignBottom);
    chart_->addAxis(y_, Qt::AlignLeft);
    auto add = [&](QAbstractSeries* series) {
        chart_->addSeries(series);
        series->attachAxis(x_);
        series->attachAxis(y_);
    };
    // Bands below the levels, the forecast and actions above them.
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
        band_edges_[i] = new QLineSeries;
        bands_[i] = new QAreaSeries(band_edges_[i]);
        band_edges_[i]->setParent(bands_[i]);  // an area does not own its edge
        bands_[i]->setName(line_texts::short_name(static_cast<StopReason>(i)));
        add(bands_[i]);
    }
    for (std::size_t i = 0; i < SERIES; ++i) {
        levels_[i] = new QLineSeries;
        levels_[i]->setName(series_name(i));
        add(levels_[i]);
    }
    for (std::size_t i = 0; i < SERIES; ++i) {
        forecast_[i] = new QLineSeries;
        forecast_[i]->setName(tr("Forecast: %1").arg(series_name(i)));
        add(forecast_[i]);
    }
    actions_ = new QScatterSeries;
    actions_->setName(tr("Supply actions"));
    actions_->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
    actions_->setMarkerSize(9);
    add(actions_);
    warnings_ = new QScatterSeries;
    warnings_->setName(tr("Warnings"));
    warnings_->setMarkerShape(QScatterSeries::MarkerShapeRotatedRectangle);
    warnings_->setMarkerSize(9);
    add(warnings_);
}
// The chart with its legend below it.
QWidget* RunPlot::build_plot(const QString& plot_name)
{
    plot_ = new QWidget;
    auto* plot_layout = new QVBoxLayout(plot_);
    plot_layout->setContentsMargins(0, 0, 0, 4);
    view_ = new QChartView(chart_);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(360, 240);
    view_->setAccessibleName(plot_name);
    plot_layout->addWidget(view_, 1);
    // The legend below the plot, wrapping as the plot narrows: every
    // name whole, in any language.
    legend_ = new QWidget;
    legend_->setObjectName(QStringLiteral("legend"));
    legend_->setAccessibleName(tr("Legend"));
    auto* keys = new FlowRow;
    keys->setContentsMargins(8, 0, 8, 0);
    legend_->setLayout(keys);
    for (std::size_t i = 0; i < SERIES; ++i)
        level_keys_[i] = add_key(keys, Swatch::LINE, series_name(i));
    forecast_key_ = add_key(keys, Swatch::LINE, tr("Forecast ahead"));
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i)
        band_keys_[i] = add_key(keys, Swatch::PATCH, line_texts::short_name(static_cast<StopReason>(i)));
    action_key_ = add_key(keys, Swatch::TRIANGLE, tr("Supply actions"));
    warning_key_ = add_key(keys, Swatch::DIAMOND, tr("Warnings"));
    plot_layout->addWidget(legend_);
    return plot_;
}
QWidget* RunPlot::build_table(const QString& table_name)
{
    table_ = new QTableWidget(0, 2);
    table_->setHorizontalHeader(new PlainHeader);
    table_->setHorizontalHeaderLabels({tr("Figure"), tr("Value")});
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A value longer than its column wraps onto a second line rather
    // than being cut off (German's are long).
    table_->setWordWrap(true);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setAccessibleName(table_name);
    return table_;
}
void RunPlot::draw(const RunRecord::Run& run, const std::vector<LevelPoint>& ahead, double now, double unit)
{
    const int columns = std::max(200, static_cast<int>(chart_->plotArea().width()));
    draw_levels(run, ahead, now, unit, columns);
    draw_stops(run, now, unit, columns);
    draw_actions(run, unit);
}

void RunPlot::draw_levels(const RunRecord::Run& run, const std::vector<LevelPoint>& ahead, double now,
                          double unit, int columns)
{
    const std::array<QList<QPointF>, SERIES> levels = level_points(run, now, unit);
    const double start = plot_now(run, now);
    bool ahead_shown = false;
    for (std::size_t s = 0; s < SERIES; ++s) {
        set_points(levels_[s], thin(levels[s], x_->max(), columns));
        QList<QPointF> forecast;
        forecast.reserve(static_cast<qsizetype>(ahead.size()));
        for (const LevelPoint& point : ahead) {
            const double at = (start + point.tick * UPDATE_MS / 1000.0) / unit;
            if (at <= x_->max())
                forecast.append({at, percent(point.levels[s], s)});
        }
        ahead_shown = ahead_shown || !forecast.isEmpty();
        set_points(forecast_[s], forecast);
    }
    forecast_key_.entry->setVisible(ahead_shown);
}

// A band a stop, from the stop to the next Start, in its reason's shade; at
// least a pixel wide, however short the standing. Bands of one reason less
// than two pixels apart show as one: a long run's plot draws a few hundred
// bands at most (each costs the paint dearly), not a week's stops.
void RunPlot::draw_stops(const RunRecord::Run& run, double now, double unit, int columns)
{
    const double pixel = x_->max() / columns;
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
    drawn_bands_.clear();
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
        set_points(band_edges_[i], bands[i]);
        band_keys_[i].entry->setVisible(!bands[i].isEmpty());
        for (qsizetype b = 0; b < bands[i].size(); b += 4)
            drawn_bands_.push_back({bands[i][b].x(), bands[i][b + 2].x(), i});
    }
    place_band_labels();
}

// Each band wide enough for it carries its reason's short name at the top of
// the plot, across the band or, where the band is narrower than the name,
// upright in it; so bands are told apart without their shade. Placed again
// whenever the plot's area changes. There are at most as many names as fit
// side by side across the plot.
void RunPlot::place_band_labels()
{
    const QRectF area = chart_->plotArea();
    const double span = x_->max() - x_->min();
    const QFontMetricsF metrics(column_->font());
    std::size_t used = 0;
    for (const Band& band : drawn_bands_) {
        if (!(span > 0) || area.width() <= 0)
            break;
        const QString name = line_texts::short_name(static_cast<StopReason>(band.reason));
        const double length = metrics.horizontalAdvance(name);
        const double width = (band.to - band.from) / span * area.width();
        const bool across = width >= length + 6;
        if (!across && (width < metrics.height() + 2 || area.height() < length + 8))
            continue;
        if (used == band_labels_.size()) {
            auto* label = new QGraphicsSimpleTextItem(chart_);
            label->setBrush(column_->palette().color(QPalette::Text));
            band_labels_.push_back(label);
        }
        QGraphicsSimpleTextItem* label = band_labels_[used++];
        label->setFont(column_->font());
        label->setText(name);
        const double middle = area.left() + ((band.from + band.to) / 2 - x_->min()) / span * area.width();
        // Upright, the name reads from the bottom up and ends at the top.
        label->setRotation(across ? 0 : -90);
        label->setPos(across ? QPointF(middle - length / 2, area.top() + 2)
                             : QPointF(middle - metrics.height() / 2, area.top() + 4 + length));
        label->show();
    }
    for (; used < band_labels_.size(); ++used)
        band_labels_[used]->hide();
}

// Refills, clearings and pallet replacements: triangles along the top.
// Past the record's bound they are counted but no longer kept: the legend
// says up to when they are marked.
void RunPlot::draw_actions(const RunRecord::Run& run, double unit)
{
    QList<QPointF> actions;
    for (const RunRecord::Action& action : run.actions)
        actions.append({action.at / unit, 100});
    set_points(actions_, actions);
    action_key_.entry->setVisible(!actions.isEmpty());
    // An exercise's debrief: where each box began to warn, along the top
    // below the actions, so that a refill that came too late shows.
    QList<QPointF> warnings;
    if (run.exercise)
        for (const RunRecord::Warning& warning : run.warnings)
            warnings.append({warning.at / unit, 94});
    set_points(warnings_, warnings);
    warning_key_.entry->setVisible(!warnings.isEmpty());
    action_key_.entry->findChild<QLabel*>()->setText(
        run.actions_not_kept > 0 ? tr("Supply actions, marked up to %1").arg(duration(run.actions.back().at))
                                 : tr("Supply actions"));
}

// The plot takes the window's light or dark look. The levels have hues told
// apart with the common colour-vision deficiencies too (Okabe and Ito's), lit
// up on a dark background until they read on it; the IFUs, whose line lies on
// the cases' for most of a run, are twice as wide (dotted or dashed lines
// would tell them apart as well, but cost a week's plot ten times its paint).
// Each forecast is its level's colour, dashed. The stop bands are grey, so
// that no band has a level's colour. The tables write in a text colour that
// reads on their background in every palette state.
void RunPlot::follow_theme(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    chart_->setTheme(base.lightness() < 128 ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart_->setBackgroundBrush(palette.brush(QPalette::Base));
    for (std::size_t i = 0; i < SERIES; ++i) {
        QPen pen(level_colour(static_cast<Series>(i), base), i == IFUS ? 2 : 1);
        levels_[i]->setPen(pen);
        level_keys_[i].swatch->set_pen(pen);
        pen.setStyle(Qt::DashLine);
        pen.setWidth(1);
        forecast_[i]->setPen(pen);
    }
    forecast_key_.swatch->set_pen(QPen(palette.color(QPalette::Text), 1, Qt::DashLine));
    // A mid grey, apart from black and white alike, a shade for each
    // reason; each wide enough band is named on the plot too (a hatching
    // would tell them apart without names, but costs a week's plot more
    // than ten times its paint).
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
        const QColor shade(0x80, 0x80, 0x80, 50 + 18 * static_cast<int>(i));
        bands_[i]->setBrush(shade);
        bands_[i]->setPen(Qt::NoPen);
        band_keys_[i].swatch->set_brush(shade);
    }
    for (QGraphicsSimpleTextItem* label : band_labels_)
        label->setBrush(palette.color(QPalette::Text));
    actions_->setColor(palette.color(QPalette::WindowText));
    actions_->setBorderColor(palette.color(QPalette::WindowText));
    action_key_.swatch->set_brush(palette.color(QPalette::WindowText));
    const QColor warned = warning_colour(palette.color(QPalette::Base));
    warnings_->setColor(warned);
    warnings_->setBorderColor(warned);
    warning_key_.swatch->set_brush(warned);
    // The figures read in a disabled window too.
    table_->setPalette(readable_palette(palette, {QPalette::Active, QPalette::Inactive, QPalette::Disabled}));
}

double RunPlot::set_time_axis(double end)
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
    x_->setTitleText(unit == 1    ? tr("Line time (s)")
                     : unit == 60 ? tr("Line time (min)")
                                  : tr("Line time (h)"));
    x_->setTickType(QValueAxis::TicksDynamic);
    x_->setTickAnchor(0);
    x_->setTickInterval(step);
    x_->setRange(0, std::ceil(span / step) * step);
    return unit;
}

void RunPlot::show_figures(const run_figures::Columns& rows)
{
    table_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        set_cell(table_, static_cast<int>(r), 0, rows[r].first);
        set_cell(table_, static_cast<int>(r), 1, rows[r].second);
    }
    table_->resizeColumnToContents(0);
}
