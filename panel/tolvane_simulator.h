// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "countdown.h"
#include "exercise.h"
#include "forecast.h"
#include "run.h"
#include "supplies.h"

class ElidingLabel;
class FittingScrollArea;
class FlowRow;
class LevelBar;
class ModeRadio;
class QAction;
class QComboBox;
class QDialog;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QMainWindow;
class QMenu;
class QMessageBox;
class QPushButton;
class QVBoxLayout;
class RunRecordWindow;
class ScreenFit;
class SetUpWindow;
class PlanWindow;
class QCheckBox;
class QSpinBox;
class ReactionBox;
class Readout;

// The application object: the run of the line, the operator panel in
// `root`, and the timer that wakes the run on the event loop. What the line
// does and when is the run's to decide; the panel shows it and says it.
class TolvaneSimulator {
    Q_DECLARE_TR_FUNCTIONS(TolvaneSimulator)

    // The line, its record, its clocks and its operator; `line` is its.
    tolvane::Run run_;

public:
    // The clock of the run record, in seconds; by default the steady clock.
    explicit TolvaneSimulator(QMainWindow& window, std::function<double()> clock = {});
    ~TolvaneSimulator();
    TolvaneSimulator(const TolvaneSimulator&) = delete;
    TolvaneSimulator& operator=(const TolvaneSimulator&) = delete;

    void wire_run();
    void build_ui();
    void update_display();

    QMainWindow& root;
    tolvane::PackagingLine& line;
    const tolvane::Run& run() const { return run_; }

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

    // How much faster than the wall clock line time runs: x1 (one tick a
    // second, each UPDATE_MS after the last one's work), x2, x5, x10, x30 or
    // x60. Kept across Reset and modes.
    int time_scale() const { return run_.time_scale(); }
    void set_time_scale(int scale);
    void step_time_scale(int steps);
    // F8: to the next warning or stop without waiting; again, to end it.
    void fast_forward();
    bool fast_forwarding() const { return run_.fast_forwarding(); }

    // The one-shot timer that wakes the run: the line's next tick, or the
    // operator's next action on a line that stands; and when (wall seconds)
    // it is due, if it is pending.
    QTimer& tick_timer() { return timer_; }
    std::optional<double> tick_due() const { return timer_.isActive() ? run_.wake() : std::nullopt; }
    // What the timer runs: the run's wake-up. The refresh of the panel that
    // a tick asks for waits until the next tick is scheduled (it follows on
    // the event loop, before the paint), so that neither refreshing nor
    // painting delays the line.
    void timer_tick();
    // The box of the supply or buffer of a stop reason.
    QGroupBox* frame_of(tolvane::StopReason reason) const;
    // The box marked as having stopped the line, if any.
    QGroupBox* marked_frame() const;
    // Shows the forecast of the stop as the status line's tooltip, and says
    // it to screen readers.
    void show_forecast_tip();

    // Asks the desktop to draw the user's attention to the window; tests
    // put an observer in its place.
    std::function<void()> alert;
    static void alert_desktop(QWidget& window);

    // What the line did since start-up: the present run and the last few.
    const tolvane::RunRecord& record() const { return run_.record(); }
    // The line clock the record counts in, in seconds.
    double line_now() const { return run_.line_now(); }
    // Every command, in the order of the keyboard shortcuts list: those of
    // the main window, then the run record's, then Quit.
    QList<QAction*> commands() const;
    // Opens the run record window (F9), or brings it to the front.
    void open_record();
    // The Help menu: the run record, the keyboard shortcuts, About.
    QMenu* help_menu() const { return help_menu_; }
    // The run record window, once it has been opened.
    RunRecordWindow* record_window() const { return record_window_; }
    // The set-up window (Ctrl+E), once opened; and what its Apply does: the
    // set-up in force, the line in its state, a new run.
    void open_set_up();
    SetUpWindow* set_up_window() const { return set_up_window_; }
    // Whether it applied: an exercise under way may be kept on instead.
    bool apply_set_up(const tolvane::SetUp& set_up);

    // An exercise from the set-up (Ctrl+T, or the set-up window's Start
    // Exercise): applied, the brief shown, the trainee the operator.
    void start_exercise(const tolvane::SetUp& set_up);
    // Back to the last moment of the exercise kept before now (Ctrl+B).
    void go_back();
    void show_status_note(const QString& note, long ticks);
    // Asks the user before something ends an exercise under way; whether to
    // go on (the exercise then given up). Tests put an answer in its place.
    std::function<bool(const QString& question)> confirm;

    // The operator who serves the line (Ctrl+O), and its reaction time, the
    // same in the plan window; the record notes it on the run.
    bool operator_on() const { return run_.operator_on(); }
    void set_operator_on(bool on);
    double operator_reaction() const { return run_.reaction(); }
    void set_operator_reaction(double seconds);
    // The plan of shifts for every speed and mode (Ctrl+P), once opened.
    void open_plan();
    PlanWindow* plan_window() const { return plan_window_; }
    // The run record's plot time now: the line time the run has run and stood.
    double plot_now() const { return run_.plot_now(); }

private:
    // A group box as each refresh rewrites it.
    struct Box {
        QGroupBox* frame = nullptr;
        LevelBar* bar = nullptr;
        Readout* label = nullptr;
        // A supply's or buffer's box shows its level; a carton's or case's
        // progress the count, up to the mode's ratio.
        const tolvane::Supply* supply = nullptr;
        int tolvane::Counts::*count = nullptr;
        int (tolvane::PackagingLine::*ratio)() const = nullptr;
        // The readout reads "{count} / {maximum} {unit}"; the infeed's two
        // lines have none.
        QString unit;
        QString measures;  // what its bar shows, for screen readers
        QString caption;
        QPushButton* button = nullptr;  // a supply's or buffer's, if any
        // The warning before the stop its level brings, if it can stop the line.
        Readout* warning = nullptr;
        std::optional<tolvane::StopReason> reason;
        std::optional<tolvane::Note> note;     // as shown; none until first shown
        std::array<int, 3> shown{-1, -1, -1};  // its count, maximum and active tray as shown
    };
    // The forecast in words, as of now: the status line's, and each stop
    // reason's box's; in an exercise that hides the forecasts, that they are
    // hidden, in each.
    struct ForecastTexts {
        QString stop;
        std::array<QString, tolvane::STOP_REASON_COUNT> boxes;
    };

    // The commands, the one home of each one's text, keys and tips.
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
        QAction* copy = nullptr;  // the run record's
        QAction* copy_levels = nullptr;
        QAction* close_record = nullptr;
        QAction* copy_plan = nullptr;  // the plan window's
        QAction* close_plan = nullptr;
        QAction* quit = nullptr;
    };

    QAction* add_command(const QString& text, const QString& does, const QList<QKeySequence>& keys,
                         std::function<void()> run);
    void build_commands();
    void build_run_commands();
    void build_supply_commands();
    void build_set_up_commands();
    void build_operator_commands();
    QWidget* build_operator_switch();
    void show_operator();
    void paste_set_up();
    void build_view_commands();
    void build_record_commands();
    QPushButton* command_button(QAction* action);
    void build_control_row(QVBoxLayout* rows);
    void build_mode_row(QVBoxLayout* rows);
    void build_boxes(QVBoxLayout* rows);
    void build_box_parts(Box& box, const QString& caption, const QString& measures, int maximum,
                         const QStringList& longest);
    QGroupBox* build_progress_box(Box& box, std::size_t which);  // the current carton's (0) or case's
    QGroupBox* build_supply_box(Box& box, const tolvane::Supply& s);
    void build_status_line(QVBoxLayout* outer);

    ForecastTexts forecast_texts() const;
    QString forecast_tip(const QObject* watched) const;
    void set_forecast_tip(QObject* watched, QPoint at);
    void follow_forecast_tip();
    void set_columns(int first_column);
    void follow_width();
    void show_marks(const tolvane::Countdown& countdown);
    void announce_stop();
    void show_countdown(const tolvane::Countdown& countdown);
    void show_note(Box& box, tolvane::Note note, const QString& text);
    QString summary_text(const tolvane::Countdown& countdown) const;
    void bring_into_view(QWidget* frame);
    QString unchanged_text(const Box& box) const;
    void supply_action_done(Box& box, bool changed);
    void announce_reset(const QString& what);
    void announce(const QString& text, QWidget* notice);
    void say_line_news(const QString& text);
    void say_waiting_news();
    void ask_for_attention();
    void add_help(FlowRow* controls);
    void show_shortcuts();
    void show_about();
    void refresh_soon();
    void show_mode();
    bool exercise_may_end();
    void exercise_over();
    void show_exercise();
    void build_exercise_commands();
    static QString hidden_text();
    // Whether durations are said to be line time: it runs faster than the clock.
    bool line_time() const;
    QString fast_forward_note() const;
    void fast_forward_some();
    void fast_forward_ended(tolvane::Leap how);
    void show_time_scale();
    tolvane::Countdown count_down() const;

    QTimer timer_;
    std::function<double()> clock_;  // wall seconds
    QComboBox* time_box_ = nullptr;
    tolvane::CountdownMemory countdown_memory_;  // as the last refresh left it
    RunRecordWindow* record_window_ = nullptr;   // a window of its own, owned by root
    SetUpWindow* set_up_window_ = nullptr;       // likewise
    PlanWindow* plan_window_ = nullptr;          // likewise
    QCheckBox* operator_box_ = nullptr;
    ReactionBox* reaction_box_ = nullptr;
    QLabel* operator_label_ = nullptr;    // beside the status line: who serves the line
    QLabel* exercise_label_ = nullptr;    // beside it: how far an exercise has come
    QPushButton* back_button_ = nullptr;  // and back to its last warning
    tolvane::Moments moments_;            // of the exercise, to go back to
    // A note beside the status (where going back went, where F8 halted),
    // shown until the line has run so many ticks more.
    QString status_note_;
    long status_note_until_ = 0;
    QPointer<QWidget> brief_;  // the exercise's brief, while open
    QPointer<QWidget> score_;  // its score, while open
    QTimer exercise_timer_;    // shows how far it has come while the line stands
    // Receives the window's events (new palette, tooltips) and is the
    // context of every connection to this object; dies with it.
    std::unique_ptr<QObject> window_events_;
    FittingScrollArea* scroll_ = nullptr;
    FlowRow* control_row_ = nullptr;
    // Shown to have screen readers say something: a stop; or the forecast,
    // a new speed, a warning.
    QWidget* stop_notice_ = nullptr;
    QWidget* warning_notice_ = nullptr;
    QWidget* notice_ = nullptr;
    unsigned long announced_stops_ = 0;
    // The line's own news is said at most every few seconds of wall time:
    // when it last said anything, and what waits to be said.
    std::optional<double> said_at_;
    QString waiting_news_;
    QTimer news_timer_;
    // The forecast showing as a tooltip, if any: on which widget, where, and
    // what it says; it follows the line while it shows.
    QWidget* tip_owner_ = nullptr;
    QPoint tip_at_;
    QString tip_text_;
    bool in_timer_tick_ = false;
    bool refresh_pending_ = false;
    std::array<Box, 8> boxes_{};
    std::array<Box*, tolvane::STOP_REASON_COUNT> box_of_{};  // the box of each stop reason
    // The boxes' two columns; the second is empty where one is tall enough.
    std::array<QVBoxLayout*, 2> columns_{};
    int first_column_ = 0;  // boxes in the first
    // As the screen has them fitted, and how wide two columns must be.
    ScreenFit* screen_fit_ = nullptr;
    int fitted_first_column_ = 0;
    int two_columns_width_ = 0;
    ElidingLabel* coming_label_ = nullptr;  // the coming stops, beside the status line
    std::array<std::optional<tolvane::Note>, tolvane::STOP_REASON_COUNT> marks_{};  // as shown
    // The box of each level the line's supplies and buffers have.
    std::array<QGroupBox*, tolvane::SERIES> level_frames_{};
    std::optional<tolvane::StopReason> marked_;
    QMenu* help_menu_ = nullptr;
    QPointer<QDialog> shortcuts_;  // the keyboard shortcuts list, while open
    Commands commands_;
    std::vector<QAction*> listed_;  // every command, in the list's order
    std::array<ModeRadio*, 2> mode_radios_{};
};
