// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include "commands.h"
#include "live_run.h"
#include "plan.h"

class QAction;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QProgressBar;
class QScatterSeries;
class QSpinBox;
class ReactionBox;
class QTableWidget;
class QValueAxis;

// The plan: from the set-up in force, over a shift, with an operator of a
// reaction time, one row for each speed from 48 % to 259 % and each mode:
// what the line packs, how long it runs and stands, and why. Answers which
// speed packs the most in a shift, on a plot of the devices against the
// speed, a line a mode, the best of each marked. Worked out in pieces on the
// event loop, showing its progress while it takes longer than a blink.
class PlanWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(PlanWindow)

public:
    // From the set-up in force of `live`, with its operator's reaction time,
    // which the window's field changes too; worked out again as either
    // changes, whichever window changed it.
    PlanWindow(LiveRun& live, QWidget* parent);
    ~PlanWindow() override;

    // Its own commands, Copy and Close, as it makes them and the keyboard
    // shortcuts list names them.
    enum Command { COPY, CLOSE };
    static std::array<CommandText, 2> commands();

    void set_shift(double seconds);

    bool computing() const;
    const tolvane::Plan& plan() const { return *plan_; }
    // The best speed of each mode, in words: the answer to the engineer's question.
    QString answer() const;
    // The table as a spreadsheet takes it (a line of what it is of, a
    // header row, units in the header, the locale's decimal separator), and
    // the plot; both on the clipboard with Copy (Ctrl+C).
    QString heading_text() const;
    QString figures_text() const;
    QImage plot_image() const;
    void copy();
    QTableWidget* table() const { return table_; }
    QChart* chart() const { return chart_; }

private:
    class QHBoxLayout* build_controls(double reaction);
    QChartView* build_chart();
    void recompute();
    void follow_reaction();
    void work();
    void show_plan();
    std::vector<std::pair<QString, QString>> columns(const tolvane::PlanRow& row) const;

    LiveRun& live_;
    std::unique_ptr<tolvane::Plan> plan_;
    QElapsedTimer started_;  // since the plan was asked for
    class DurationBox* shift_box_ = nullptr;
    QString refusal_;  // what was typed in the shift and not taken, until the plan changes
    ReactionBox* reaction_box_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* answer_ = nullptr;
    QLabel* copied_ = nullptr;
    class QPushButton* copy_button_ = nullptr;
    QChartView* view_ = nullptr;
    QChart* chart_ = nullptr;
    QValueAxis* x_ = nullptr;
    QValueAxis* y_ = nullptr;
    std::array<QLineSeries*, 2> lines_{};    // by mode
    std::array<QScatterSeries*, 2> best_{};  // by mode
    QTableWidget* table_ = nullptr;
    bool queued_ = false;  // a piece of work waits on the event loop
};
