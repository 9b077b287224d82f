// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "commands.h"
#include "forecast.h"
#include "live_run.h"

class QChart;
class QComboBox;
class QGridLayout;
class QLabel;
class QMenu;
class QTableWidget;
class RunPlot;

// The run record: the present run and a finished one side by side, each as
// a plot of the six levels over the run, with its stops, supply actions and
// (for the present run) the forecast, and a table of its figures. Drawn from
// the record once a second while it is shown; never while it is not.
class RunRecordWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(RunRecordWindow)

public:
    // The record of `live`'s run; `help`: the program's Help menu, for the
    // window's Help button.
    RunRecordWindow(const LiveRun& live, QMenu* help, QWidget* parent);
    ~RunRecordWindow() override;

    // Its own commands, as it makes them and the keyboard shortcuts list
    // names them.
    enum Command { COPY, COPY_LEVELS, CLOSE };
    static std::array<CommandText, 3> commands();

    // Redraws both sides from the record as it is now.
    void refresh();
    // Puts both runs' figures on the clipboard as tab-separated text, a
    // header row and a row each, then each exercise's score sheet, and
    // their plots as an image with their titles (Ctrl+C, or Copy); says so
    // beside the button.
    void copy();
    QString copy_text() const;
    QString figures_text() const;
    QImage plots_image() const;
    // This run's levels over time as a spreadsheet takes them, on the
    // clipboard with Copy Levels.
    QString levels_text() const;
    void copy_levels();

    enum Side { PRESENT, COMPARED };
    QChart* chart(Side side) const;
    QTableWidget* table(Side side) const;
    // The legend below a plot: an entry (a swatch and a name) for each thing drawn.
    QWidget* legend(Side side) const;
    QComboBox* compared_run() const { return compare_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build_choice(QMenu* help);
    void draw(RunPlot& plot, const tolvane::RunRecord::Run& run,
              const std::vector<tolvane::LevelPoint>& ahead, double now, double unit);
    const tolvane::RunRecord::Run* chosen_run() const;
    void list_finished_runs();
    void arrange(bool stacked);
    void follow_theme();
    double now() const { return live_.run().line_now(); }
    int base_speed() const { return live_.line().base_line_speed; }

    const LiveRun& live_;
    std::unique_ptr<RunPlot> present_;
    std::unique_ptr<RunPlot> compared_;
    QComboBox* compare_ = nullptr;
    QLabel* no_finished_ = nullptr;
    QLabel* this_run_ = nullptr;
    QWidget* choose_ = nullptr;  // compare with, Copy, Help
    QGridLayout* sides_ = nullptr;
    QTimer refresh_timer_;
    QLabel* copied_ = nullptr;  // what Copy did, for a while
    QTimer copied_timer_;
};
