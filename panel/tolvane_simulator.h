// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "countdown.h"
#include "forecast_tip.h"
#include "live_run.h"

class ControlRows;
class ElidingLabel;
class FittingScrollArea;
class FlowRow;
class LevelBar;
class LineBoxes;
class Notices;
class PlanWindow;
class QAction;
class QDialog;
class QGroupBox;
class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class QVBoxLayout;
class RunRecordWindow;
class ScreenFit;
class SetUpWindow;

// The application object: the operator panel in `root`, and the run of the
// line it shows (`live`). What the line does and when is the run's to
// decide; the panel shows it and says it, and opens the program's other
// windows, which listen to the run themselves.
class TolvaneSimulator {
    Q_DECLARE_TR_FUNCTIONS(TolvaneSimulator)

public:
    // The clock of the run, in wall seconds; by default the steady clock.
    explicit TolvaneSimulator(QMainWindow& window, std::function<double()> clock = {});
    ~TolvaneSimulator();
    TolvaneSimulator(const TolvaneSimulator&) = delete;
    TolvaneSimulator& operator=(const TolvaneSimulator&) = delete;

    void build_ui();
    void update_display();

    QMainWindow& root;
    LiveRun live;
    tolvane::PackagingLine& line;

    ElidingLabel* speed_label = nullptr;
    QGroupBox* infeed_frame = nullptr;
    LevelBar* infeed_bar = nullptr;
    QLabel* infeed_label = nullptr;
    QGroupBox* outfeed_frame = nullptr;
    LevelBar* outfeed_bar = nullptr;
    QLabel* outfeed_label = nullptr;
    QGroupBox* carton_frame = nullptr;
    LevelBar* carton_bar = nullptr;
    QLabel* carton_label = nullptr;
    QGroupBox* ifu_frame = nullptr;
    LevelBar* ifu_bar = nullptr;
    QLabel* ifu_label = nullptr;
    QGroupBox* case_supply_frame = nullptr;
    LevelBar* case_supply_bar = nullptr;
    QLabel* case_supply_label = nullptr;
    QGroupBox* current_carton_frame = nullptr;
    LevelBar* current_carton_bar = nullptr;
    QLabel* current_carton_label = nullptr;
    QGroupBox* current_case_frame = nullptr;
    LevelBar* current_case_bar = nullptr;
    QLabel* current_case_label = nullptr;
    QGroupBox* pallet_frame = nullptr;
    LevelBar* pallet_bar = nullptr;
    QLabel* pallet_label = nullptr;
    QPushButton* pallet_button = nullptr;
    QLabel* status_label = nullptr;

    // F8: to the next warning or stop without waiting; again, to end it.
    void fast_forward();
    // The box marked as having stopped the line, if any.
    QGroupBox* marked_frame() const;
    // Shows the forecast of the stop as the status line's tooltip, and says
    // it to screen readers.
    void show_forecast_tip();

    // Asks the desktop to draw the user's attention to the window; tests
    // put an observer in its place.
    std::function<void()> alert;
    static void alert_desktop(QWidget& window);
    // Asks the user before something ends an exercise under way; whether to
    // go on (the exercise then given up). Tests put an answer in its place.
    std::function<bool(const QString& question)> confirm;

    // The main window's commands, in the order of the keyboard shortcuts
    // list; each other window lists its own.
    QList<QAction*> commands() const;
    // The Help menu: the run record, the keyboard shortcuts, About.
    QMenu* help_menu() const { return help_menu_; }

    // The other windows, opened (or brought to the front) by their commands,
    // and each, once opened.
    void open_record();
    RunRecordWindow* record_window() const { return record_window_; }
    void open_set_up();
    SetUpWindow* set_up_window() const { return set_up_window_; }
    void open_plan();
    PlanWindow* plan_window() const { return plan_window_; }

    // The set-up in force, and the line in its state: a new run; whether it
    // applied (an exercise under way may be kept on instead).
    bool apply_set_up(const tolvane::SetUp& set_up);
    // An exercise from the set-up (Ctrl+T, or the set-up window's Start
    // Exercise): applied, the brief shown, the trainee the operator.
    void start_exercise(const tolvane::SetUp& set_up);
    // The operator who serves the line (Ctrl+O), and its reaction time, the
    // same in the plan window.
    void set_operator_on(bool on);
    void set_operator_reaction(double seconds);

private:
    // The main window's commands, the one home of each one's text, keys and tips.
    struct Commands {
        QAction* start = nullptr;
        QAction* pause = nullptr;
        QAction* reset = nullptr;
        QAction* faster = nullptr;
        QAction* slower = nullptr;
        std::array<QAction*, 2> modes{};                   // in the order of PACK_MODES
        std::array<QAction*, tolvane::SERIES> supplies{};  // a box's button's, by level
        QAction* replace_pallet = nullptr;                 // among them, enabled with a full pallet
        QAction* set_up = nullptr;
        QAction* operate = nullptr;  // checked while the operator serves the line
        QAction* plan = nullptr;
        QAction* exercise = nullptr;  // start one from the set-up in force
        QAction* back = nullptr;      // back to the last moment kept
        QAction* copy_set_up = nullptr;
        QAction* paste_set_up = nullptr;
        QAction* forecast = nullptr;
        QAction* faster_time = nullptr;
        QAction* slower_time = nullptr;
        QAction* fast_forward = nullptr;
        QAction* end_fast_forward = nullptr;
        QAction* record = nullptr;
        QAction* shortcuts = nullptr;
        QAction* about = nullptr;
        QAction* quit = nullptr;
    };

    void listen();
    QAction* add_command(const QString& text, const QString& does, const QList<QKeySequence>& keys,
                         std::function<void()> run);
    void build_commands();
    void build_run_commands();
    void build_supply_commands();
    void build_set_up_commands();
    void build_operator_commands();
    void build_exercise_commands();
    void build_view_commands();
    void build_status_line(QVBoxLayout* outer);
    void fit_to_screen();

    void paste_set_up();
    void show_mode();
    void show_operator();
    void show_time_scale();
    void fast_forward_ended(tolvane::Leap how);
    void supply_action_done(tolvane::StopReason reason, bool changed);
    void announce_reset(const QString& what);
    void announce_stop();
    void show_coming(const tolvane::Countdown& countdown, const QStringList& coming);
    void bring_into_view(QWidget* frame);
    void ask_for_attention();
    void follow_width();
    void set_columns(int first_column);
    QString forecast_tip(const QWidget* widget) const;
    void show_shortcuts();
    // Whether durations are said to be line time: it runs faster than the clock.
    bool line_time() const;
    tolvane::Countdown count_down() const;

    // The main window's part in exercises (exercises.cpp).
    void go_back();
    bool exercise_may_end();
    void exercise_over();
    void show_exercise();
    void show_status_note(const QString& note, long ticks);

    // Receives the window's events (new palette, tooltips) and is the
    // context of every connection to this object; dies with it.
    std::unique_ptr<QObject> window_events_;
    std::unique_ptr<LineBoxes> boxes_;
    std::unique_ptr<Notices> notices_;
    Commands commands_;
    std::vector<QAction*> listed_;  // every command, in the list's order
    std::unique_ptr<ControlRows> rows_;
    QLabel* operator_label_ = nullptr;      // beside the status line: who serves the line
    QLabel* exercise_label_ = nullptr;      // beside it: how far an exercise has come
    QPushButton* back_button_ = nullptr;    // and back to its last warning
    ElidingLabel* coming_label_ = nullptr;  // the coming stops, beside the status line
    FittingScrollArea* scroll_ = nullptr;
    FlowRow* control_row_ = nullptr;
    QMenu* help_menu_ = nullptr;
    RunRecordWindow* record_window_ = nullptr;   // a window of its own, owned by root
    SetUpWindow* set_up_window_ = nullptr;       // likewise
    PlanWindow* plan_window_ = nullptr;          // likewise
    QPointer<QDialog> shortcuts_;                // the keyboard shortcuts list, while open
    QPointer<QWidget> brief_;                    // an exercise's brief, while open
    QPointer<QWidget> score_;                    // its score, while open
    QTimer exercise_timer_;                      // shows how far it has come while the line stands
    tolvane::CountdownMemory countdown_memory_;  // as the last refresh left it
    // A note beside the status (where going back went, where F8 halted),
    // shown until the line has run so many ticks more.
    QString status_note_;
    long status_note_until_ = 0;
    double speed_shown_ = 0;  // the speed factor the speed readout shows
    ForecastTip tip_;         // the forecast showing as a tooltip
    // As the screen has them fitted: the boxes in the first column, and how
    // wide two columns must be.
    ScreenFit* screen_fit_ = nullptr;
    int fitted_first_column_ = 0;
    int two_columns_width_ = 0;
};
