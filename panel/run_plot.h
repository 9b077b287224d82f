// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "forecast.h"
#include "run_figures.h"
#include "run_record.h"

class FlowRow;
class QAreaSeries;
class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QPalette;
class QScatterSeries;
class QTableWidget;
class QValueAxis;
class QWidget;
class Swatch;

// A run as the run record shows it, in one column: a plot of its six levels
// over its time (and, for the present run, the forecast ahead), its stops
// as bands in its reasons' shades, its supply actions and an exercise's
// warnings marked along the top, a legend of the program's own below the
// plot, and a table of its figures.
class RunPlot {
    Q_DECLARE_TR_FUNCTIONS(RunRecordWindow)

public:
    // Its plot's and table's names, to screen readers.
    RunPlot(const QString& plot_name, const QString& table_name);

    QWidget* column() const { return column_; }
    // The chart with its legend, as Copy takes it.
    QWidget* plot() const { return plot_; }
    QWidget* legend() const { return legend_; }
    QChart* chart() const { return chart_; }
    QTableWidget* table() const { return table_; }

    // The time axis from 0 to `end` seconds, in seconds, minutes or hours as
    // the runs are long, with some five gridlines a round number apart;
    // returns the unit.
    double set_time_axis(double end);
    // The run as of `now` (line clock), its times in `unit` seconds, with
    // the forecast `ahead` of it.
    void draw(const tolvane::RunRecord::Run& run, const std::vector<tolvane::LevelPoint>& ahead, double now,
              double unit);
    // Its figures, a row each.
    void show_figures(const run_figures::Columns& rows);
    // The window's light or dark look, in `palette`'s colours.
    void follow_theme(const QPalette& palette);
    // Each band wide enough for it named at the top of the plot; again
    // whenever the plot's area changes.
    void place_band_labels();

    // The finished run drawn, if any, and the unit of its time axis.
    int drawn_number = 0;
    double drawn_unit = 0;

private:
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

    static Key add_key(FlowRow* row, int kind, const QString& name);
    void build_chart();
    QWidget* build_plot(const QString& plot_name);
    QWidget* build_table(const QString& table_name);
    void draw_levels(const tolvane::RunRecord::Run& run, const std::vector<tolvane::LevelPoint>& ahead,
                     double now, double unit, int columns);
    void draw_stops(const tolvane::RunRecord::Run& run, double now, double unit, int columns);
    void draw_actions(const tolvane::RunRecord::Run& run, double unit);

    QWidget* column_ = nullptr;
    QWidget* plot_ = nullptr;
    QWidget* legend_ = nullptr;
    QChartView* view_ = nullptr;
    QChart* chart_ = nullptr;
    QValueAxis* x_ = nullptr;
    QValueAxis* y_ = nullptr;
    std::array<QLineSeries*, tolvane::SERIES> levels_{};
    std::array<QLineSeries*, tolvane::SERIES> forecast_{};
    std::array<QLineSeries*, tolvane::STOP_REASON_COUNT> band_edges_{};
    std::array<QAreaSeries*, tolvane::STOP_REASON_COUNT> bands_{};
    QScatterSeries* actions_ = nullptr;
    QScatterSeries* warnings_ = nullptr;  // an exercise's, for the debrief
    QTableWidget* table_ = nullptr;
    // The legend: the levels, the forecast, each reason's stop band, the
    // supply actions and the warnings.
    std::array<Key, tolvane::SERIES> level_keys_{};
    Key forecast_key_;
    std::array<Key, tolvane::STOP_REASON_COUNT> band_keys_{};
    Key action_key_;
    Key warning_key_;
    std::vector<Band> drawn_bands_;
    std::vector<QGraphicsSimpleTextItem*> band_labels_;  // reused from draw to draw
};
