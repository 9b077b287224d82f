// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QCoreApplication>
#include <QString>

#include "status.h"

class ElidingLabel;
class FlowRow;
class LiveRun;
class ModeRadio;
class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QVBoxLayout;
class ReactionBox;

// The two rows above the boxes: the run's controls (Start, Pause, Reset, the
// speed and its readout, the time scale, Help) and the mode row (the modes,
// the set-up's and the plan's buttons, the operator's switch and reaction
// time). Their buttons stand for the main window's commands; they show the
// mode, the time scale and the operator as the run has them.
class ControlRows {
    Q_DECLARE_TR_FUNCTIONS(TolvaneSimulator)

public:
    // The main window's commands the rows stand for.
    struct Commands {
        QAction* start;
        QAction* pause;
        QAction* reset;
        QAction* faster;
        QAction* slower;
        QAction* faster_time;
        QAction* slower_time;
        std::array<QAction*, 2> modes;  // in the order of PACK_MODES
        QAction* set_up;
        QAction* plan;
        QAction* operate;
        QMenu* help;
    };
    ControlRows(QVBoxLayout* rows, LiveRun& live, const Commands& commands);

    ElidingLabel* speed_label() const { return speed_label_; }
    // The control row, which wraps where the window is narrower than it.
    FlowRow* control_row() const { return control_row_; }
    // The mode radios show the line's mode, however it was chosen.
    void show_mode(tolvane::PackMode mode);
    // The time box shows the run's scale; its text. And the scale it shows.
    QString show_time_scale(int scale);
    int time_scale_shown() const;
    // The switch and the reaction time show the operator as it is,
    // whichever field changed it.
    void show_operator(bool on, double reaction);

private:
    void build_control_row(QVBoxLayout* rows, LiveRun& live, const Commands& commands);
    void build_mode_row(QVBoxLayout* rows, LiveRun& live, const Commands& commands);

    FlowRow* control_row_ = nullptr;
    ElidingLabel* speed_label_ = nullptr;
    QComboBox* time_box_ = nullptr;
    std::array<ModeRadio*, 2> mode_radios_{};
    QAction* operate_ = nullptr;
    ReactionBox* reaction_box_ = nullptr;
};
