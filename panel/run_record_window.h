// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <utility>

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "exercise.h"
#include "forecast.h"
#include "run_record.h"

class QAction;
class QAreaSeries;
class QChart;
class QChartView;
class QComboBox;
class QGridLayout;
class QLayout;
class QLabel;
class QLineSeries;
class QMenu;
class QScatterSeries;
class QTableWidget;
class QValueAxis;

// The run record: the present run and a finished one side by side, each as
// a plot of the six levels over the run, with its stops, supply actions and
// (for the present run) the forecast, and a table of its figures. Drawn from
// the record once a second while it is shown; never while it is not.
class RunRecordWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(RunRecordWindow)

public:
    // Each stop reason's supply or buffer: its name, and its forecast in words.
    using SupplyForecast = std::array<std::pair<QString, QString>, tolvane::STOP_REASON_COUNT>;

    // The program's commands that act on this window, whose keys work in it.
    struct Commands {
        QAction* copy;
        QAction* copy_levels;
        QAction* close;
    };
    // `help`: the program's Help menu, for the window's Help button.
    RunRecordWindow(const tolvane::RunRecord& record, const tolvane::PackagingLine& line,
                    std::function<double()> clock, std::function<SupplyForecast()> supply_forecast,
                    Commands commands, QMenu* help, QWidget* parent);
    ~RunRecordWindow() override;

    // Redraws both sides from the record as it is now.
    void refresh();
    // Puts both runs' figures on the clipboard as tab-separated text, a
    // header row and a row each, and their plots as an image with their
    // titles (Ctrl+C, or Copy); says so beside the button.
    void copy();
    // The figures and the image as copy() gives them.
    // What Copy gives as text: the figures, then each exercise's score sheet.
    QString copy_text() const;
    QString figures_text() const;
    // This run's levels over time as a spreadsheet takes them: a row a
    // sample (its line time, the six levels as its last tick left them, the
    // stop then in force), so that a report can draw its own plot; on the
    // clipboard with Copy Levels.
    QString levels_text() const;
    void copy_levels();
    QImage plots_image() const;

    enum Side { PRESENT, COMPARED };
    QChart* chart(Side side) const;
    QTableWidget* table(Side side) const;
    // The legend below a plot: an entry (a swatch and a name) for each thing drawn.
    QWidget* legend(Side side) const;
    QComboBox* compared_run() const { return compare_; }

    // What the plots name a level, in the operator's language.
    static QString series_name(std::size_t series);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build_choice(const Commands& commands, QMenu* help);
    struct RunView;
    double set_time_axis(double end);
    void draw(RunView& view, const tolvane::RunRecord::Run& run,
              const std::vector<tolvane::LevelPoint>& ahead, double now, double unit);
    void draw_levels(RunView& view, const tolvane::RunRecord::Run& run,
                     const std::vector<tolvane::LevelPoint>& ahead, double now, double unit, int columns);
    void draw_stops(RunView& view, const tolvane::RunRecord::Run& run, double now, double unit, int columns);
    void draw_actions(RunView& view, const tolvane::RunRecord::Run& run, double unit);
    void place_band_labels(RunView& view);
    void fill_table(RunView& view, const tolvane::RunRecord::Run& run, double now, bool present);
    // `supplies`: each supply's forecast, in the present run's columns only.
    std::vector<std::pair<QString, QString>> figure_columns(const tolvane::RunRecord::Run& run, double now,
                                                            const SupplyForecast& supplies, bool present,
                                                            bool exercise) const;
    void add_score_columns(std::vector<std::pair<QString, QString>>& columns,
                           const std::optional<tolvane::Score>& score) const;
    const tolvane::RunRecord::Run* chosen_run() const;
    void list_finished_runs();
    void arrange(bool stacked);
    void follow_theme();

    const tolvane::RunRecord& record_;
    const tolvane::PackagingLine& line_;
    std::function<double()> clock_;
    std::function<SupplyForecast()> supply_forecast_;
    std::unique_ptr<RunView> present_;
    std::unique_ptr<RunView> compared_;
    QComboBox* compare_ = nullptr;
    QLabel* no_finished_ = nullptr;
    QLabel* this_run_ = nullptr;
    QWidget* choose_ = nullptr;  // compare with, Copy, Help
    QGridLayout* sides_ = nullptr;
    QTimer refresh_timer_;
    QLabel* copied_ = nullptr;  // what Copy did, for a while
    QTimer copied_timer_;
};
